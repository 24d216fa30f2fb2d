#pragma once

#include <QByteArray>
#include <QString>

namespace pelkor {

// What lies where one of the game's files belongs. Only a regular file, reached directly or
// through symbolic links, is ever read or replaced; a named pipe would block the game for good,
// and a device or a folder is no place for a list.
struct FileEntry {
    enum class Kind {
        missing,      // nothing there, or a folder on the way is missing
        regular,      // a regular file, or a link that ends at one
        other,        // anything else: `what` says what, e.g. "a named pipe (FIFO)"
        unreachable,  // the system refuses to say: `what` holds its reason
    };
    Kind kind = Kind::missing;
    QString what;
    bool throughLink = false;  // the path itself is a symbolic link
};

// Looks without opening anything.
FileEntry examineFile(const QString& path);

// "it is a folder, not a regular file", from what an entry of kind `other` is.
QString notRegularReason(const QString& what);

// The file that a link at the path leads to in the end, as an absolute path for messages.
QString linkTarget(const QString& path);

// Behind a link, a file counts as one of the game's own only when it holds exactly the lines the
// game writes there (the last line end may be missing): with fewer or more it is somebody else's,
// an empty one included, and replacing it would lose what it holds. Answers why the bytes are not
// such a file, or the empty text.
QString unlikeTheGamesLines(const QByteArray& bytes, qsizetype lines);

// A whole file, read only when it is a regular file of at most `limit` bytes.
struct FileContents {
    enum class Outcome { read, missing, notRegular, tooLarge, failed };
    Outcome outcome = Outcome::missing;
    QByteArray bytes;
    // notRegular: what lies there, as FileEntry::what says it; failed: the system's reason.
    QString reason;
    // The path is a symbolic link: what was read, or failed to be, is the file behind it.
    bool throughLink = false;
};

// Looks first and opens without waiting, so that a named pipe or a device is never opened in a
// way that can block, and a file larger than the limit is never read into memory.
FileContents readRegularFile(const QString& path, qint64 limit);

}  // namespace pelkor
