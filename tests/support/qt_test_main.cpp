// The main of every GoogleTest suite that needs a QApplication. Windows are offscreen, and HOME
// is a folder of the run's own from the first moment, so not even listing the tests can touch
// the real home folder.
#include <QApplication>

#include <gtest/gtest.h>

#include "support/sandboxedhome.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const pelkor::testing::SandboxedHome home;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
