#pragma once

#include <QIODevice>
#include <QList>
#include <QString>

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

// The same for the file at `path`. No file there gives 50 empty ranks.
ScoreFileContents readScoreFile(const QString& path, const CodePage& codePage);

// Replaces the file at `path` in one step with the 50 given ranks (missing ones are written
// empty), creating its folder when missing. Returns the reason for a failure, naming the file,
// or an empty text on success; on failure the old file stays as it was.
QString writeScoreFile(const QString& path, const QList<ScoreEntry>& ranks,
                       const CodePage& codePage);

}  // namespace pelkor
