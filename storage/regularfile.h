#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "storage/fileplace.h"

namespace pelkor {

// A whole file, read only when it is a regular file of at most `limit` bytes.
struct FileContents {
    enum class Outcome { read, missing, notRegular, strangersLink, tooLarge, failed };
    Outcome outcome = Outcome::missing;
    QByteArray bytes;
    // notRegular: what lies there, as FileEntry::what says it; strangersLink: which link and
    // whose; failed: the system's reason.
    QString reason;
    // The path is a symbolic link: what was read, or failed to be, is the file behind it; a
    // missing file is the name the link gives, in a folder that is there.
    bool throughLink = false;
};

// Reads the file found at the place. Opens without waiting and without following a link, so
// that a named pipe or a device is never opened in a way that can block, a link put there since
// the place was found leads nowhere, and a file larger than the limit is never read into memory.
FileContents readRegularFile(const FilePlace& place, qint64 limit);

// Behind a link, a file counts as one of the game's own only when it holds, byte for byte, what
// the game would write there (`written`): anything else is somebody else's, and replacing it
// would lose what it holds. Answers how the bytes differ, or the empty text.
QString unlikeWhatTheGameWrites(const QByteArray& bytes, const QByteArray& written);

// The same by the lines' form: whether the bytes are `lines` lines, each ended by LF, each one
// as the game writes that line (`asWritten`, given the line's number from 0 and its bytes).
QString unlikeTheGamesLines(const QByteArray& bytes, qsizetype lines,
                            const std::function<bool(qsizetype, QByteArrayView)>& asWritten);

}  // namespace pelkor
