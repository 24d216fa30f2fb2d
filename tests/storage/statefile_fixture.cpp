/*
 * Implements the fixture. SetUp checks that the sandboxed home was made, and writeStateFile
 * creates the Pelkor folder under that home before putting the bytes at stateFilePath(), which
 * stateFileBytes reads back.
 */
#include "statefile_fixture.h"

#include <QDir>

#include "support/scorebytes.h"

namespace pelkor::test {

void StateFileTest::SetUp() {
    ASSERT_TRUE(home_.isValid());
}

void StateFileTest::writeStateFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    ASSERT_TRUE(putBytes(stateFilePath(), bytes));
}

QByteArray StateFileTest::stateFileBytes() const {
    return bytesOf(stateFilePath());
}

StateLocale StateFileTest::germanDay(int day) {
    return StateLocale::at(QLocale(QLocale::German, QLocale::Germany), QDate(2026, 12, day));
}

}  // namespace pelkor::test
