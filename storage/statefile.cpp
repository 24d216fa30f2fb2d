#include "storage/statefile.h"

#include "rules/boardsize.h"
#include "storage/atomicfile.h"
#include "storage/filelock.h"
#include "storage/paths.h"
#include "storage/playtime.h"
#include "storage/regularfile.h"
#include "storage/statereader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pelkor {

namespace {

using Kind = StateFileError::Kind;

// The lines closing writes.
constexpr qsizetype stateFileLines = 12;

// Far above twelve short lines; keeps a file swapped for something huge from filling memory.
constexpr qint64 largestStateFile = 1 << 20;

// Far beyond any desktop, and far enough from the ends of int that the window's corner plus its
// size and frame is still an int. A corner left of or above the screen is a place like any other.
constexpr int farthestCorner = 1 << 24;

StoredState readError(int line, QString reason, Kind kind = Kind::broken) {
    return {
        std::nullopt,
        StateFileError{
            StateFileError::Action::reading, kind, stateFilePath(), line, std::move(reason), {}}};
}

StateFileError writeError(QString reason) {
    return {
        StateFileError::Action::writing, Kind::broken, stateFilePath(), 0, std::move(reason), {}};
}

// The outer size of the largest board size and the largest cell size: the game's own settings
// always pass the limits.
constexpr QSize largestBoardWindow() {
    QSize largest;
    for (const BoardSize& size : kBoardSizes)
        largest = largest.expandedTo({size.windowWidth, size.windowHeight});
    return largest;
}

constexpr int largestCellSize() {
    int largest = 0;
    for (const BoardSize& size : kBoardSizes)
        largest = std::max(largest, size.cellSize);
    return largest;
}

// What a line may hold, beyond being a number.
struct Range {
    const char* what;
    int lowest;
    int highest;

    bool holds(int value) const { return value >= lowest && value <= highest; }
    QString refusal(int value) const {
        return QStringLiteral("the %1 %2 lies outside %3 to %4")
            .arg(QLatin1String(what))
            .arg(value)
            .arg(lowest)
            .arg(highest);
    }
};

constexpr Range anyNumber{"", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A file behind a link that did not read as a state file: never written through.
StoredState foreignLink(const StateFileError& error) {
    StoredState refused = readError(error.line, error.reason, Kind::foreignLink);
    refused.error->linkTarget = linkTarget(stateFilePath());
    return refused;
}

}  // namespace

QByteArray stateFileText(const StateValues& values, const StateLocale& locale) {
    QByteArray text;
    const auto integerLine = [&text](int value) { text += QByteArray::number(value) + '\n'; };
    integerLine(values.top);
    integerLine(values.left);
    integerLine(values.cellSize);
    integerLine(values.pictureSet);
    integerLine(values.gameMode);
    text += "0\n";
    integerLine(values.totalPlayTime);
    text += "xxxx\n";
    text += locale.codePage.encode(locale.today) + '\n';
    integerLine(values.dayValue);
    integerLine(values.width);
    integerLine(values.height);
    return text;
}

QString stateFilePath() {
    return dataFolder() + QStringLiteral("/pelkor.ini");
}

StateLocale StateLocale::at(const QLocale& locale, QDate date) {
    return {locale.toString(date, QLocale::ShortFormat), CodePage(locale)};
}

StateLocale StateLocale::system() {
    return at(QLocale::system(), QDate::currentDate());
}

QString StateFileError::message() const {
    if (action == Action::writing)
        return QStringLiteral("Could not write the state file \"%1\": %2.")
            .arg(shownPath(path), reason);
    switch (kind) {
        case Kind::notRegular:
            return QStringLiteral(
                       "The state file \"%1\" is %2, not a regular file: the game neither reads "
                       "nor replaces it.")
                .arg(shownPath(path), reason);
        case Kind::refused:
            return QStringLiteral(
                       "Could not read the state file \"%1\": %2. The file is left as it is, and "
                       "no settings are saved in it.")
                .arg(shownPath(path), reason);
        case Kind::foreignLink:
            return QStringLiteral(
                       "The state file \"%1\" is a link to \"%2\", which does not read as the "
                       "game's state file (%3%4): \"%2\" is left as it is, and no settings are "
                       "saved through the link.")
                .arg(shownPath(path), shownPath(linkTarget),
                     line > 0 ? QStringLiteral("line %1: ").arg(line) : QString(), reason);
        case Kind::broken:
            break;
    }
    return QStringLiteral("Could not read the state file \"%1\"%2: %3.")
        .arg(shownPath(path), line > 0 ? QStringLiteral(", line %1").arg(line) : QString(), reason);
}

StoredState parseStateFile(const QByteArray& bytes, const StateLocale& locale,
                           const StateLimits& limits) {
    const QSize window = limits.largestWindow.expandedTo(largestBoardWindow());
    const Range corner{"window corner", -farthestCorner, farthestCorner};
    // Any pitch up to the largest board size works, 50 or 0 as well as the buttons' own; beyond
    // it, the pictures and the board grow with the value.
    const Range cellSize{"cell size", 0, largestCellSize()};
    const Range width{"window width", 0, window.width()};
    const Range height{"window height", 0, window.height()};

    StateReader reader(bytes, locale.codePage);
    std::optional<StoredState> broken;
    // The next integer line; the first line that is no number, or one out of its range, goes
    // into `broken`.
    const auto integerLine = [&reader, &broken](const Range& range = anyNumber) -> int {
        const std::optional<qint32> value = reader.readIntegerLine();
        if (broken)
            return 0;
        if (!value)
            broken = readError(reader.fieldLine(), invalidNumericInput());
        else if (!range.holds(*value))
            broken = readError(reader.fieldLine(), range.refusal(*value));
        return value.value_or(0);
    };

    StateValues values;
    values.top = integerLine(corner);
    values.left = integerLine(corner);
    values.cellSize = integerLine(cellSize);
    values.pictureSet = integerLine();
    values.gameMode = integerLine();
    integerLine();  // line 6, always "0"
    values.totalPlayTime = integerLine();
    reader.readTextLine();  // the fixed "xxxx"
    const QString closingDay = reader.readTextLine();
    const int dayValue = integerLine();
    // The day value lives only until the end of the day of the last closing.
    values.dayValue = closingDay == locale.today ? dayValue : 0;
    values.width = integerLine(width);
    values.height = integerLine(height);
    if (broken)
        return *broken;
    return {values, std::nullopt};
}

StoredState readStateFile(const StateLocale& locale, const StateLimits& limits) {
    using Outcome = FileContents::Outcome;
    const FileContents file = readRegularFile(stateFilePath(), largestStateFile);
    StoredState stored;
    switch (file.outcome) {
        case Outcome::missing:
            return {};
        case Outcome::notRegular:
            return readError(0, file.reason, Kind::notRegular);
        case Outcome::failed:
            stored = readError(0, file.reason, Kind::refused);
            break;
        case Outcome::tooLarge:
            stored = readError(0, QStringLiteral("the file is larger than 1 MiB"));
            break;
        case Outcome::read:
            stored = parseStateFile(file.bytes, locale, limits);
            if (file.throughLink && !stored.error) {
                if (QString unlike = unlikeTheGamesLines(file.bytes, stateFileLines);
                    !unlike.isEmpty())
                    stored = readError(0, std::move(unlike));
            }
            break;
    }
    // Only a file that reads as the game's own is written through a link: the link may lead
    // anywhere, to a file of the player's that merely happens to sit there.
    if (file.throughLink && stored.error)
        return foreignLink(*stored.error);
    return stored;
}

ClosingSave saveStateFile(const StateValues& values, qint32 runSeconds, const StateLocale& locale,
                          const StateLimits& limits) {
    ClosingSave saved;
    ensureDataFolder();
    const FileLock lock(stateFilePath());
    if (!lock.held()) {
        saved.failure = writeError(lock.failure());
        return saved;
    }

    // Another copy may have closed since this one started: its run counts too.
    StoredState onDisk = readStateFile(locale, limits);
    qint32 total = values.totalPlayTime;
    if (onDisk.values) {
        total = onDisk.values->totalPlayTime;
    } else if (onDisk.error && !onDisk.error->replacedAtClosing()) {
        saved.failure = std::move(onDisk.error);
        return saved;
    } else {
        saved.unreadable = std::move(onDisk.error);
    }
    saved.totalPlayTime = addPlayTime(total, runSeconds);

    StateValues written = values;
    written.totalPlayTime = saved.totalPlayTime;
    if (const QString reason = replaceFile(stateFilePath(), stateFileText(written, locale));
        !reason.isEmpty())
        saved.failure = writeError(reason);
    return saved;
}

}  // namespace pelkor
