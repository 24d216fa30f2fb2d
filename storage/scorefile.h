#pragma once

#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

#include "storage/codepage.h"

namespace pelkor {

// One high-score entry.
struct ScoreEntry {
    qint32 points = 0;
    QString name;

    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

// The number of ranks a list keeps.
inline constexpr int kScoreRanks = 50;

// The largest score file the game reads. Fifty ranks with names of 600 characters, at two bytes
// a character, stay below it; a larger file is no list of the game's, and reading it whole would
// only stall the game.
inline constexpr qint64 kLargestScoreFile = qint64{64} * 1024;

// A score file is 100 lines of 8-bit text in the locale's code page, each ended by LF: for each
// of the 50 ranks the name, exactly as entered, then the points in decimal.

struct ScoreFileContents {
    QList<ScoreEntry> ranks;  // rank 1 first
    QString error;            // why reading stopped before the end of the list; empty if it did not

    bool whole() const { return error.isEmpty(); }
};

// Reads the 50 ranks from the device. Lines missing at the end read as empty, so a short file
// gives empty names and 0 points; lines after the hundredth are never read. A CR is never part
// of a line. A points line is trimmed of blanks and control characters and may then be empty
// (0) or a decimal 32-bit number. Reading stops at the first line that breaks these rules, and
// the error names `fileName` and the line; `ranks` then holds the ranks before it.
ScoreFileContents readScores(QIODevice& device, const CodePage& codePage, const QString& fileName);

// The same for the file at `path`. No file there gives 50 empty ranks. Anything but a regular
// file (a folder, a named pipe, a device, a socket, a link to one of them) and a file larger
// than kLargestScoreFile are not read: the error names the file and says why, and no rank is
// given. A link that neither the player nor root owns is not followed. Behind the player's own
// link, a name not there yet or an empty file is a place for a list: 50 empty ranks. Any other
// file behind a link counts as a list only when it holds, byte for byte, the 100 lines the game
// writes for the ranks it holds, with points never rising from one rank to the next; otherwise
// the error names that file too, no rank is given, and updateScoreFile never writes through the
// link.
ScoreFileContents readScoreFile(const QString& path, const CodePage& codePage);

// Replaces the file at `path` in one step with the 50 given ranks (missing ones are written
// empty), creating its folder, and the folder above that, when missing; nothing higher up. It
// looks at no file on disk: the game saves through updateScoreFile.
// Returns the reason for a failure, naming the file, or an empty text on success; on failure
// the old file stays as it was. A list that would be larger than kLargestScoreFile is not
// written, since it could not be read back.
QString writeScoreFile(const QString& path, const QList<ScoreEntry>& ranks,
                       const CodePage& codePage);

// The 100 lines that writeScoreFile writes: names without line breaks, in the code page.
QByteArray scoreListBytes(const QList<ScoreEntry>& ranks, const CodePage& codePage);

// Changes the list at `path` so that no other copy of the game loses an entry to it: under the
// lock beside the file reached, whatever path reaches it, reads the list as it is on disk now,
// hands it to `change` and writes the 50 ranks that `change` returns. The list is found once, its
// links followed then: what is read and what is replaced is that one file. A list on disk that does
// not read whole is never written over. Returns the reason for a failure, naming the file, or an
// empty text on success.
using ScoreListChange = std::function<QList<ScoreEntry>(const QList<ScoreEntry>& onDisk)>;
QString updateScoreFile(const QString& path, const CodePage& codePage,
                        const ScoreListChange& change);

}  // namespace pelkor
