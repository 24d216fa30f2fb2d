#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

namespace pelkor::testing {

// Runs the event loop until `done` holds, checking after every pass; false when it still does
// not hold after `limitMs`. The limit only stops a test that would otherwise hang: it is never
// what a test measures.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 10'000) {
    const QDeadlineTimer deadline(limitMs);
    QTimer wakeUp;  // a pass that waits for events ends at least this often
    wakeUp.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace pelkor::testing
