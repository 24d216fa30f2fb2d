#include "storage/scorefile.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

#include "storage/atomicfile.h"
#include "storage/lockedplace.h"
#include "storage/paths.h"
#include "storage/playername.h"
#include "storage/regularfile.h"
#include "storage/scorecategory.h"

namespace pelkor {

namespace {

constexpr int kLines = 2 * kScoreRanks;

// Hands out the file's lines without their line ends; past the end every line is empty.
class LineReader {
  public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // False when the device failed before its end.
    bool next(QByteArray& line) {
        line.clear();
        if (device_.atEnd())
            return true;
        line = device_.readLine();
        if (line.isEmpty())
            return false;
        if (line.endsWith('\n'))
            line.chop(1);
        line.removeIf([](char c) { return c == '\r'; });
        return true;
    }

  private:
    QIODevice& device_;
};

bool trimmedFromPoints(QChar c) {
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

QStringView trimmedPoints(QStringView text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && trimmedFromPoints(text.at(first)))
        ++first;
    while (end > first && trimmedFromPoints(text.at(end - 1)))
        --end;
    return text.sliced(first, end - first);
}

// An optional sign and decimal digits that fit 32 bits; an empty text is 0.
std::optional<qint32> parsePoints(QStringView text) {
    if (text.isEmpty())
        return 0;
    const bool negative = text.front() == QLatin1Char('-');
    if (negative || text.front() == QLatin1Char('+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    const qint64 limit = negative ? -static_cast<qint64>(std::numeric_limits<qint32>::min())
                                  : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -value : value);
}

QString unreadable(const QString& fileName, const QString& reason) {
    return QStringLiteral("The score file \"%1\" cannot be read: %2")
        .arg(shownPath(fileName), reason);
}

QString unsaved(const QString& path, const QString& reason) {
    return QStringLiteral("The high scores cannot be saved to \"%1\": %2")
        .arg(shownPath(path), reason);
}

// The names of all 18 lists, which share one folder.
QStringList allScoreFileNames() {
    QStringList names;
    for (int gameMode = 1; gameMode <= 3; ++gameMode) {
        for (int timeKillerLevel = 0; timeKillerLevel <= 2; ++timeKillerLevel) {
            for (int neighbourMode = 1; neighbourMode <= 2; ++neighbourMode)
                names += scoreFileName({gameMode, timeKillerLevel, neighbourMode});
        }
    }
    return names;
}

// Makes the list's folder, and the folder above it, when missing: the score folder and the data
// folder are the game's to make, HOME above them is not. Answers the failure or the empty text.
QString makeFolderOf(const QString& path) {
    if (QString failure = makeFolderAndParent(QFileInfo(path).absolutePath()); !failure.isEmpty())
        return unsaved(path, failure + QLatin1Char('.'));
    return {};
}

// The ranks, with the bare reason in `error` when reading stopped early.
ScoreFileContents readRanks(QIODevice& device, const CodePage& codePage) {
    ScoreFileContents contents;
    LineReader reader(device);
    QByteArray nameLine;
    QByteArray pointsLine;
    for (int line = 1; line < kLines; line += 2) {
        if (!reader.next(nameLine) || !reader.next(pointsLine)) {
            contents.error = device.errorString();
            if (contents.error.isEmpty())
                contents.error = QStringLiteral("the device failed");
            return contents;
        }
        const QString pointsText = codePage.decode(pointsLine);
        const std::optional<qint32> points = parsePoints(trimmedPoints(pointsText));
        if (!points) {
            contents.error =
                QStringLiteral("line %1 is not a whole number from -2147483648 to 2147483647.")
                    .arg(line + 1);
            return contents;
        }
        contents.ranks += ScoreEntry{*points, codePage.decode(nameLine)};
    }
    return contents;
}

// A file behind a link that is not a list as the game writes it: nothing is ever saved through
// the link, and nothing is listed from it.
ScoreFileContents foreignLink(const FilePlace& place, QString reason) {
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    const QString target = shownPath(place.reachedPath());
    return {{},
            QStringLiteral("The score file \"%1\" is a link to \"%2\", which does not hold "
                           "exactly what the game writes (%3): \"%2\" is left as it is, and "
                           "nothing is saved through the link.")
                .arg(shownPath(place.path), target, reason)};
}

// Why the ranks, read whole from the bytes, are not a list the game writes: its lines exactly,
// and points that never rise from one rank to the next, since the game ranks before it writes.
QString unlikeTheGamesList(const QByteArray& bytes, const QList<ScoreEntry>& ranks,
                           const CodePage& codePage) {
    if (QString unlike = unlikeWhatTheGameWrites(bytes, scoreListBytes(ranks, codePage));
        !unlike.isEmpty())
        return unlike;
    const auto rise = std::adjacent_find(ranks.cbegin(), ranks.cend(),
                                         [](const ScoreEntry& above, const ScoreEntry& below) {
                                             return below.points > above.points;
                                         });
    if (rise != ranks.cend()) {
        const auto rank = rise - ranks.cbegin() + 1;
        return QStringLiteral("rank %1 has more points than rank %2, and the game ranks its lists")
            .arg(rank + 1)
            .arg(rank);
    }
    return {};
}

ScoreFileContents readScoresAt(const FilePlace& place, const CodePage& codePage) {
    using Outcome = FileContents::Outcome;
    FileContents file = readRegularFile(place, kLargestScoreFile);
    ScoreFileContents contents;  // `error` holds the bare reason until the end
    switch (file.outcome) {
        case Outcome::missing:
            return {QList<ScoreEntry>(kScoreRanks), {}};
        case Outcome::notRegular:
            return {{}, unreadable(place.path, notRegularReason(file.reason) + QLatin1Char('.'))};
        case Outcome::strangersLink:
            return {{}, unreadable(place.path, file.reason + QLatin1Char('.'))};
        case Outcome::failed:
            contents.error = file.reason + QLatin1Char('.');
            break;
        case Outcome::tooLarge:
            contents.error = QStringLiteral(
                                 "it is larger than %1 KiB, larger than any list the "
                                 "game writes.")
                                 .arg(kLargestScoreFile / 1024);
            break;
        case Outcome::read: {
            // The player's link to an empty file is a place for a list, as a link to nothing is.
            if (file.throughLink && file.bytes.isEmpty())
                return {QList<ScoreEntry>(kScoreRanks), {}};
            QBuffer buffer(&file.bytes);
            buffer.open(QIODevice::ReadOnly);
            contents = readRanks(buffer, codePage);
            if (file.throughLink && contents.whole())
                contents.error = unlikeTheGamesList(file.bytes, contents.ranks, codePage);
            break;
        }
    }
    if (contents.whole())
        return contents;
    if (file.throughLink)
        return foreignLink(place, contents.error);
    contents.error = unreadable(place.path, contents.error);
    return contents;
}

// Writes the ranks to the file found at the place; the folders are there.
QString writeScoresAt(const FilePlace& place, const QList<ScoreEntry>& ranks,
                      const CodePage& codePage) {
    const QByteArray bytes = scoreListBytes(ranks, codePage);
    if (bytes.size() > kLargestScoreFile)
        return unsaved(place.path,
                       QStringLiteral("the list would be larger than %1 KiB, too large to be "
                                      "read back. A shorter name fits.")
                           .arg(kLargestScoreFile / 1024));
    if (const QString reason = replaceFile(place, bytes, allScoreFileNames()); !reason.isEmpty())
        return unsaved(place.path, reason);
    return {};
}

}  // namespace

ScoreFileContents readScores(QIODevice& device, const CodePage& codePage, const QString& fileName) {
    ScoreFileContents contents = readRanks(device, codePage);
    if (!contents.whole())
        contents.error = unreadable(fileName, contents.error);
    return contents;
}

QByteArray scoreListBytes(const QList<ScoreEntry>& ranks, const CodePage& codePage) {
    QByteArray bytes;
    for (int rank = 0; rank < kScoreRanks; ++rank) {
        const ScoreEntry entry = rank < ranks.size() ? ranks.at(rank) : ScoreEntry{};
        bytes += codePage.encode(withoutLineBreaks(entry.name));
        bytes += '\n';
        bytes += QByteArray::number(entry.points);
        bytes += '\n';
    }
    return bytes;
}

ScoreFileContents readScoreFile(const QString& path, const CodePage& codePage) {
    return readScoresAt(findFile(path), codePage);
}

QString writeScoreFile(const QString& path, const QList<ScoreEntry>& ranks,
                       const CodePage& codePage) {
    if (QString failure = makeFolderOf(path); !failure.isEmpty())
        return failure;
    return writeScoresAt(findFile(path), ranks, codePage);
}

QString updateScoreFile(const QString& path, const CodePage& codePage,
                        const ScoreListChange& change) {
    // The lock file lives beside the list, so the folder comes first.
    if (QString failure = makeFolderOf(path); !failure.isEmpty())
        return failure;
    FilePlace place = findFile(path);
    // A stranger's link, or a link that leads nowhere a list can be: reading says why.
    if (place.entry.kind == FileEntry::Kind::strangersLink || !place.folder.isValid()) {
        if (QString why = readScoresAt(place, codePage).error; !why.isEmpty())
            return why;
    }
    const LockedPlace locked(place);
    if (!locked.held())
        return unsaved(path, locked.failure() + QLatin1Char('.'));
    place = locked.place();
    const ScoreFileContents onDisk = readScoresAt(place, codePage);
    if (!onDisk.whole())
        return onDisk.error;
    return writeScoresAt(place, change(onDisk.ranks), codePage);
}

}  // namespace pelkor
