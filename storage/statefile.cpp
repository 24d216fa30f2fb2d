#include "storage/statefile.h"

#include "rules/boardsize.h"
#include "rules/cell.h"
#include "storage/atomicfile.h"
#include "storage/lockedplace.h"
#include "storage/paths.h"
#include "storage/playtime.h"
#include "storage/regularfile.h"
#include "storage/statereader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <utility>

namespace pelkor {

namespace {

using Kind = StateFileError::Kind;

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

constexpr int largestBoardCellSize() {
    int largest = 0;
    for (const BoardSize& size : kBoardSizes)
        largest = std::max(largest, size.cellSize);
    return largest;
}

// Cells beyond what the largest screen shows of a whole board only cost memory: the pictures
// and the board grow with them.
int largestCellSize(const StateLimits& limits) {
    const QSize screen = limits.largestWindow;
    return std::max(largestBoardCellSize(),
                    std::min(screen.width() / kColumns, screen.height() / kRows));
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

// A file behind a link that is not laid out as the game writes it: never written through.
StoredState foreignLink(QString reason, const FilePlace& place) {
    StoredState refused = readError(0, std::move(reason), Kind::foreignLink);
    refused.error->linkTarget = place.reachedPath();
    return refused;
}

}  // namespace

StoredState parseStateFile(const QByteArray& bytes, const StateLocale& locale,
                           const StateLimits& limits) {
    const QSize window = limits.largestWindow.expandedTo(largestBoardWindow());
    const Range corner{"window corner", -farthestCorner, farthestCorner};
    // Any pitch up to the largest board size works, 50 or 0 as well as the buttons' own.
    const Range cellSize{"cell size", 0, largestCellSize(limits)};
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
    values.dayValue = integerLine();
    values.width = integerLine(width);
    values.height = integerLine(height);
    if (broken)
        return *broken;
    // The day value lives only until the end of the day of the last closing.
    if (closingDay != locale.today)
        values.dayValue = 0;
    return {values, std::nullopt};
}

namespace {

StoredState readStateAt(const FilePlace& place, const StateLocale& locale,
                        const StateLimits& limits) {
    using Outcome = FileContents::Outcome;
    const FileContents file = readRegularFile(place, largestStateFile);
    switch (file.outcome) {
        case Outcome::missing:
            return {};
        case Outcome::notRegular:
            return readError(0, file.reason, Kind::notRegular);
        case Outcome::strangersLink:
            return readError(0, file.reason, Kind::strangersLink);
        case Outcome::failed:
            return readError(0, file.reason, Kind::refused);
        case Outcome::tooLarge:
            if (file.throughLink)
                return foreignLink(QStringLiteral("the file is larger than 1 MiB"), place);
            return readError(0, QStringLiteral("the file is larger than 1 MiB"));
        case Outcome::read:
            break;
    }
    if (file.throughLink) {
        // The player's link to an empty file is a place for the game's, as a link to nothing is.
        if (file.bytes.isEmpty())
            return {};
        // Only a file laid out as the game writes it is written through a link: the link may
        // lead anywhere, to a file of the player's that merely happens to read as one.
        if (QString unlike = unlikeTheGamesStateFile(file.bytes); !unlike.isEmpty())
            return foreignLink(std::move(unlike), place);
    }
    return parseStateFile(file.bytes, locale, limits);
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
                       "The state file \"%1\" is a link to \"%2\", which does not hold exactly "
                       "what the game writes (%3): \"%2\" is left as it is, and no settings "
                       "are saved through the link.")
                .arg(shownPath(path), shownPath(linkTarget), reason);
        case Kind::strangersLink:
            return QStringLiteral(
                       "The state file \"%1\" is not used: %2. Nothing is read or saved through "
                       "that link.")
                .arg(shownPath(path), reason);
        case Kind::broken:
            break;
    }
    return QStringLiteral("Could not read the state file \"%1\"%2: %3.")
        .arg(shownPath(path), line > 0 ? QStringLiteral(", line %1").arg(line) : QString(), reason);
}

QString unlikeTheGamesStateFile(const QByteArray& bytes) {
    constexpr qsizetype kLines = 12;
    return unlikeTheGamesLines(bytes, kLines, [](qsizetype line, QByteArrayView held) {
        switch (line + 1) {
            case 6:
                return held == "0";
            case 8:
                return held == "xxxx";
            case 9:
                // The day in any locale's short format and code page, "?" for what it lacks.
                return std::none_of(held.cbegin(), held.cend(), [](char byte) {
                    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
                });
            default:
                break;
        }
        const QByteArrayView digits = held.startsWith('-') ? held.sliced(1) : held;
        return !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](char byte) {
            return byte >= '0' && byte <= '9';
        });
    });
}

StoredState readStateFile(const StateLocale& locale, const StateLimits& limits) {
    return readStateAt(findFile(stateFilePath()), locale, limits);
}

ClosingSave saveStateFile(const StateValues& values, qint32 runSeconds, const StateLocale& locale,
                          const StateLimits& limits) {
    ClosingSave saved;
    FilePlace place = findFile(stateFilePath());
    if (place.entry.kind == FileEntry::Kind::strangersLink) {
        saved.failure = readStateAt(place, locale, limits).error;
        return saved;
    }
    if (!place.pathFolder.isValid()) {
        if (QString failure = ensureDataFolder(); !failure.isEmpty()) {
            saved.failure = writeError(std::move(failure));
            return saved;
        }
        place = findFile(stateFilePath());
    }
    // A link that leads nowhere a file can be: reading says why.
    if (!place.folder.isValid()) {
        saved.failure = readStateAt(place, locale, limits).error;
        if (!saved.failure)
            saved.failure = writeError(qt_error_string(ENOENT));
        return saved;
    }
    const LockedPlace locked(place);
    if (!locked.held()) {
        saved.failure = writeError(locked.failure());
        return saved;
    }
    place = locked.place();

    // Another copy may have closed since this one started: its run counts too.
    StoredState onDisk = readStateAt(place, locale, limits);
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
    if (const QString reason = replaceFile(place, stateFileText(written, locale));
        !reason.isEmpty())
        saved.failure = writeError(reason);
    return saved;
}

}  // namespace pelkor
