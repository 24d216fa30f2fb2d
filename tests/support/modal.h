#pragma once

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace pelkor::testing {

// Shows a window modally, as the game's commands do, and runs `whileShown` once it is on
// screen. Gives true when that ended the modal display.
inline bool endsModalDisplay(QDialog& dialog, const std::function<void()>& whileShown) {
    constexpr int kGaveUp = -1;
    // A window that stays open would keep the test waiting forever; the limit is no measure.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] { dialog.done(kGaveUp); });
    bool ranWhileShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        watchdog.start(10'000);
        if (QTest::qWaitForWindowExposed(&dialog)) {
            whileShown();
            ranWhileShown = true;
        }
    });
    const int result = dialog.exec();
    watchdog.stop();
    return ranWhileShown && result != kGaveUp && !dialog.isVisible();
}

// The player closes the window by the close box of its title bar.
inline void pressCloseBox(QDialog& dialog) {
    dialog.windowHandle()->close();
}

}  // namespace pelkor::testing
