#include "statefile_fixture.h"

#include <QDir>
#include <QFile>

namespace pelkor::test {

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
