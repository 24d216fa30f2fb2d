// The main of every GoogleTest suite that runs with Qt: a QApplication with offscreen windows for
// the suites with widgets, a QCoreApplication for the others. HOME is a folder of the run's own
// from the first moment, so not even listing the tests can touch the real home folder.
#ifdef PELKOR_TEST_WIDGETS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

#include <gtest/gtest.h>

#include "support/sandboxedhome.h"

int main(int argc, char** argv) {
    // Offscreen always; a test may give it a screen of its own ("offscreen:configfile=...").
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const pelkor::testing::SandboxedHome home;
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
