/*
 * Supports tests of the state file. RecordingTarget acts like a group of four board-size buttons:
 * checking a different button runs the handler of the previously checked button and then that of
 * the new one, logging each call, so the new button's sizes end up in values. StateFileTest points
 * HOME at a fresh temporary folder for each test and restores it afterwards. It also offers
 * helpers that write and read the state file under that home.
 */
#include "statefile_fixture.h"

#include <QDir>
#include <QFile>

#include <array>

namespace pelkor::test {

namespace {

struct BoardSize {
    int bubbleSize;
    int width;
    int height;
};
constexpr std::array<BoardSize, 4> boardSizes{
    {{30, 420, 580}, {40, 580, 680}, {60, 800, 950}, {70, 930, 1060}}};

}  // namespace

void RecordingTarget::checkBoardSizeButton(int number) {
    calls << QStringLiteral("check %1").arg(number);
    // Checking the button that is already checked logs the check but runs no handler.
    if (number == checkedButton)
        return;  // checking the checked button fires nothing
    const int previous = checkedButton;
    checkedButton = number;
    runSizeHandler(previous);
    runSizeHandler(number);
}

void RecordingTarget::runSizeHandler(int number) {
    // Buttons 1..4 map to the table rows; button 3, for example, gives bubble size 60 and 800 by
    // 950. at() throws for any other number.
    const BoardSize& size = boardSizes.at(number - 1);
    calls << QStringLiteral("handler %1").arg(number);
    values.bubbleSize = size.bubbleSize;
    values.width = size.width;
    values.height = size.height;
}

// An earlier HOME is kept so TearDown can put it back; if there was none, TearDown unsets the
// variable.
void StateFileTest::SetUp() {
    ASSERT_TRUE(home_.isValid());
    if (qEnvironmentVariableIsSet("HOME"))
        savedHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_.path()));
}

void StateFileTest::TearDown() {
    if (savedHome_)
        qputenv("HOME", *savedHome_);
    else
        qunsetenv("HOME");
}

void StateFileTest::writeStateFile(const QByteArray& bytes) const {
    // Creates the Pelkor folder under the temporary home first, because the state file is written
    // inside it.
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    QFile file(stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray StateFileTest::stateFileBytes() const {
    QFile file(stateFilePath());
    // A missing or unreadable file yields an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StateLocale StateFileTest::germanDay(int day) {
    return StateLocale::at(QLocale(QLocale::German, QLocale::Germany), QDate(2026, 12, day));
}

}  // namespace pelkor::test
