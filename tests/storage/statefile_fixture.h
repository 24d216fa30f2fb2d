#pragma once

#include "storage/statefile.h"
#include "support/qt_print.h"
#include "support/sandboxedhome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace pelkor {
inline void PrintTo(const StateFileError& error, std::ostream* out) {
    *out << error.message().toStdString();
}
inline void PrintTo(const StateValues& v, std::ostream* out) {
    *out << "{" << v.top << ", " << v.left << ", " << v.cellSize << ", " << v.pictureSet << ", "
         << v.gameMode << ", " << v.totalPlayTime << ", " << v.dayValue << ", " << v.width << ", "
         << v.height << "}";
}
inline void PrintTo(const StoredState& state, std::ostream* out) {
    if (state.values)
        PrintTo(*state.values, out);
    else
        *out << "no values";
    if (state.error)
        *out << ", " << state.error->message().toStdString();
}
}  // namespace pelkor

namespace pelkor::test {

// HOME in a fresh folder for each test; a test may point HOME elsewhere, and the HOME before it
// comes back afterwards.
class StateFileTest : public ::testing::Test {
  protected:
    void SetUp() override;

    QString home() const { return home_.path(); }
    void writeStateFile(const QByteArray& bytes) const;
    QByteArray stateFileBytes() const;

    // A German locale on 12 December 2026: today's date text is "12.12.26".
    static StateLocale germanDay(int day = 12);

  private:
    pelkor::testing::SandboxedHome home_;
};

}  // namespace pelkor::test
