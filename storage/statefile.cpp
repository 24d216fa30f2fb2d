#include "storage/statefile.h"

#include "storage/atomicfile.h"
#include "storage/filelock.h"
#include "storage/paths.h"
#include "storage/playtime.h"
#include "storage/regularfile.h"
#include "storage/statereader.h"

#include <utility>

namespace pelkor {

namespace {

// Far above twelve short lines; keeps a file swapped for something huge from filling memory.
constexpr qint64 largestStateFile = 1 << 20;

StoredState readError(int line, QString reason, bool regularFile = true) {
    return {std::nullopt, StateFileError{StateFileError::Action::reading, stateFilePath(), line,
                                         std::move(reason), regularFile}};
}

StateFileError writeError(QString reason) {
    return {StateFileError::Action::writing, stateFilePath(), 0, std::move(reason)};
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
    if (!regularFile)
        return QStringLiteral(
                   "The state file \"%1\" is %2, not a regular file: the game neither reads nor "
                   "replaces it.")
            .arg(shownPath(path), reason);
    const QString verb =
        action == Action::reading ? QStringLiteral("read") : QStringLiteral("write");
    const QString where = line > 0 ? QStringLiteral(", line %1").arg(line) : QString();
    return QStringLiteral("Could not %1 the state file \"%2\"%3: %4.")
        .arg(verb, shownPath(path), where, reason);
}

StoredState parseStateFile(const QByteArray& bytes, const StateLocale& locale) {
    StateReader reader(bytes, locale.codePage);
    std::optional<StoredState> broken;
    // The next integer line; the first line that is no number goes into `broken`.
    const auto integerLine = [&reader, &broken]() -> int {
        const std::optional<qint32> value = reader.readIntegerLine();
        if (!value && !broken)
            broken = readError(reader.fieldLine(), invalidNumericInput());
        return value.value_or(0);
    };

    StateValues values;
    values.top = integerLine();
    values.left = integerLine();
    values.cellSize = integerLine();
    values.pictureSet = integerLine();
    values.gameMode = integerLine();
    integerLine();  // line 6, always "0"
    values.totalPlayTime = integerLine();
    reader.readTextLine();  // the fixed "xxxx"
    const QString closingDay = reader.readTextLine();
    const int dayValue = integerLine();
    // The day value lives only until the end of the day of the last closing.
    values.dayValue = closingDay == locale.today ? dayValue : 0;
    values.width = integerLine();
    values.height = integerLine();
    if (broken)
        return *broken;
    return {values, std::nullopt};
}

StoredState readStateFile(const StateLocale& locale) {
    using Outcome = FileContents::Outcome;
    const FileContents file = readRegularFile(stateFilePath(), largestStateFile);
    switch (file.outcome) {
        case Outcome::missing:
            return {};
        case Outcome::notRegular:
            return readError(0, file.reason, false);
        case Outcome::tooLarge:
            return readError(0, QStringLiteral("the file is larger than 1 MiB"));
        case Outcome::failed:
            return readError(0, file.reason);
        case Outcome::read:
            break;
    }
    return parseStateFile(file.bytes, locale);
}

ClosingSave saveStateFile(const StateValues& values, qint32 runSeconds, const StateLocale& locale) {
    ClosingSave saved;
    ensureDataFolder();
    const FileLock lock(stateFilePath());
    if (!lock.held()) {
        saved.failure = writeError(lock.failure());
        return saved;
    }

    // Another copy may have closed since this one started: its run counts too.
    StoredState onDisk = readStateFile(locale);
    qint32 total = values.totalPlayTime;
    if (onDisk.values) {
        total = onDisk.values->totalPlayTime;
    } else if (onDisk.error && !onDisk.error->regularFile) {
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
