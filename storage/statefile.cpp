#include "storage/statefile.h"

#include "storage/atomicfile.h"
#include "storage/paths.h"
#include "storage/statereader.h"

#include <QFile>

#include <utility>

namespace pelkor {

namespace {

// Far above twelve short lines; keeps a file swapped for something huge from filling memory.
constexpr qint64 largestStateFile = 1 << 20;

StateFileError readError(int line, QString reason) {
    return {StateFileError::Action::reading, stateFilePath(), line, std::move(reason)};
}

// The line the reader stands on holds no number by the reading rules.
StateFileError notANumber(const StateReader& reader) {
    return readError(reader.fieldLine(), invalidNumericInput());
}

StateFileError writeError(QString reason) {
    return {StateFileError::Action::writing, stateFilePath(), 0, std::move(reason)};
}

// The whole file, or why it cannot be read.
std::optional<StateFileError> readStateFile(QByteArray& bytes) {
    QFile file(stateFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return readError(0, file.errorString());
    bytes = file.read(largestStateFile + 1);
    if (file.error() != QFileDevice::NoError)
        return readError(0, file.errorString());
    if (bytes.size() > largestStateFile)
        return readError(0, QStringLiteral("the file is larger than 1 MiB"));
    return std::nullopt;
}

// The handlers of the buttons may change the cell size, so each test reads it afresh.
void checkStoredSizeButton(StateTarget& target) {
    for (const BoardSize& size : kBoardSizes) {
        if (target.cellSize() == size.cellSize)
            target.checkBoardSizeButton(size);
    }
}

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

}  // namespace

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
    const QString verb =
        action == Action::reading ? QStringLiteral("read") : QStringLiteral("write");
    const QString where = line > 0 ? QStringLiteral(", line %1").arg(line) : QString();
    return QStringLiteral("Could not %1 the state file \"%2\"%3: %4.")
        .arg(verb, path, where, reason);
}

std::optional<StateFileError> loadStateFile(StateTarget& target, const StateLocale& locale) {
    if (!fileExists(stateFilePath()))
        return std::nullopt;
    QByteArray bytes;
    if (auto error = readStateFile(bytes))
        return error;
    StateReader reader(std::move(bytes), locale.codePage);

    using Setter = void (StateTarget::*)(int);
    // Applies one integer line at once, before the next line is read.
    const auto applyLine = [&reader, &target](Setter setter) -> std::optional<StateFileError> {
        const std::optional<qint32> value = reader.readIntegerLine();
        if (!value)
            return notANumber(reader);
        if (setter != nullptr)
            (target.*setter)(*value);
        return std::nullopt;
    };

    // Line 6 is read and thrown away.
    for (const Setter setter :
         {&StateTarget::setTop, &StateTarget::setLeft, &StateTarget::setCellSize,
          &StateTarget::setPictureSet, &StateTarget::setGameMode, Setter{},
          &StateTarget::setTotalPlayTime}) {
        if (auto error = applyLine(setter))
            return error;
    }
    reader.readTextLine();  // the fixed "xxxx"
    const QString closingDay = reader.readTextLine();
    const std::optional<qint32> dayValue = reader.readIntegerLine();
    if (!dayValue)
        return notANumber(reader);
    // The day value lives only until the end of the day of the last closing.
    target.setDayValue(closingDay == locale.today ? *dayValue : 0);
    for (const Setter setter : {&StateTarget::setWidth, &StateTarget::setHeight}) {
        if (auto error = applyLine(setter))
            return error;
    }

    checkStoredSizeButton(target);
    return std::nullopt;
}

StoredPlayTime readStoredPlayTime() {
    StoredPlayTime stored;
    if (!fileExists(stateFilePath()))
        return stored;
    QByteArray bytes;
    if ((stored.error = readStateFile(bytes)))
        return stored;
    // Only integers are read, so the code page plays no part.
    StateReader reader(std::move(bytes), CodePage());
    for (int line = 1; line <= 7; ++line) {
        const std::optional<qint32> value = reader.readIntegerLine();
        if (!value) {
            stored.error = notANumber(reader);
            return stored;
        }
        stored.seconds = *value;
    }
    return stored;
}

std::optional<StateFileError> saveStateFile(const StateValues& values, const StateLocale& locale) {
    ensureDataFolder();
    const QByteArray text = stateFileText(values, locale);
    if (const QString reason = replaceFile(stateFilePath(), text); !reason.isEmpty())
        return writeError(reason);
    return std::nullopt;
}

}  // namespace pelkor
