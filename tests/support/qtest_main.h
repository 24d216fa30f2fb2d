#pragma once

#include <QApplication>
#include <QTest>

#include "support/sandboxedhome.h"

namespace pelkor::testing {

// The main of a Qt Test suite, as the GoogleTest suites have theirs: offscreen windows and a
// HOME of the run's own.
template <typename TestObject>
int runQtTest(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const SandboxedHome home;
    QApplication application(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace pelkor::testing
