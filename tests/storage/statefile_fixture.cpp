#include "statefile_fixture.h"

#include <QDir>
#include <QFile>

namespace pelkor::test {

void RecordingTarget::checkBoardSizeButton(const BoardSize& size) {
    calls << QStringLiteral("check %1").arg(size.cellSize);
    if (size.cellSize == checkedSize)
        return;  // checking the checked button fires nothing
    const int previous = checkedSize;
    checkedSize = size.cellSize;
    for (const BoardSize& losing : kBoardSizes) {
        if (losing.cellSize == previous)
            runSizeHandler(losing);
    }
    runSizeHandler(size);
}

void RecordingTarget::runSizeHandler(const BoardSize& size) {
    calls << QStringLiteral("handler %1").arg(size.cellSize);
    values.cellSize = size.cellSize;
    values.width = size.windowWidth;
    values.height = size.windowHeight;
}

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
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    QFile file(stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray StateFileTest::stateFileBytes() const {
    QFile file(stateFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StateLocale StateFileTest::germanDay(int day) {
    return StateLocale::at(QLocale(QLocale::German, QLocale::Germany), QDate(2026, 12, day));
}

}  // namespace pelkor::test
