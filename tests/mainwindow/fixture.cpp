/*
 * Builds the main window for each test inside a sandboxed HOME and drives it as a player would.
 * SetUp creates the home, records every message and lets a subclass prepare files before
 * startWindow. startWindow creates the window with injected services, so modal windows are
 * recorded and not run. It also holds the time killer's timer so it never fires by chance.
 * letTimerTick releases that timer for a counted number of ticks.
 */
#include "fixture.h"

#include <QTest>
#include <QWindow>

#include "support/waituntil.h"
#include "toolkit/messages.h"

namespace pelkor::testing {

void MainWindowTest::SetUp() {
    home = std::make_unique<SandboxedHome>();
    ASSERT_TRUE(home->isValid());
    // The handler captures this, so TearDown clears it before the fixture goes away.
    setMessageHandler([this](MessageKind, const QString& text) { messages << text; });
    ASSERT_NO_FATAL_FAILURE(prepareHome());
    startWindow();
}

void MainWindowTest::startWindow() {
    // Restarting destroys any earlier window first, so only one main window exists at a time.
    window.reset();
    MainWindowServices services;
    services.random = &random;
    services.sound = &sound;
    services.programFolder = programFolder;
    // A modal window is recorded and onModal runs in place of the dialog's own event loop.
    services.showModal = [this](QDialog* dialog) {
        modals.push_back(dialog);
        if (onModal)
            onModal(dialog);
    };
    services.chooseBackgroundFile = [this] { return backgroundChoice; };
    window = std::make_unique<MainWindow>(services);
    // The other windows are the main window's children.
    highScoreWindow = window->findChild<HighScoreWindow*>();
    optionsWindow = window->findChild<OptionsWindow*>();
    helpWindow = window->findChild<HelpWindow*>();
    ASSERT_NE(highScoreWindow, nullptr);
    ASSERT_NE(optionsWindow, nullptr);
    ASSERT_NE(helpWindow, nullptr);
    window->timeKiller().timer().setInterval(kTimerHeld);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::TearDown() {
    setMessageHandler({});
    window.reset();
    home.reset();
}

void MainWindowTest::click(int column, int row) {
    clickControl(image(column, row));
}

void MainWindowTest::doubleClick(int column, int row) {
    const ImageControl* target = image(column, row);
    // QTest sends the click to the window handle, so the control's centre is mapped into main
    // window coordinates.
    const QPoint at = target->mapTo(window.get(), target->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void MainWindowTest::clickControl(const QWidget* control) {
    const QPoint at = control->mapTo(window.get(), control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void MainWindowTest::chooseOptions(const std::function<void(OptionsWindow&)>& choose) {
    const std::function<void(QDialog*)> before = onModal;
    // `choose` is captured by reference and is only used while trigger runs below; the earlier
    // onModal is put back afterwards.
    onModal = [&](const QDialog* dialog) {
        if (dialog == optionsWindow)
            choose(*optionsWindow);
    };
    controls().optionsAction->trigger();
    onModal = before;
}

bool MainWindowTest::letTimerTick(int ticks) {
    Timer* timer = &window->timeKiller().timer();
    int seen = 0;
    // Connected after the window's own handler, so it runs once that tick is done.
    const QMetaObject::Connection counting = QObject::connect(timer, &Timer::tick, [&] {
        // The interval is held again on the last wanted tick, so no extra tick fires before
        // waitUntil notices.
        if (++seen == ticks)
            timer->setInterval(kTimerHeld);
    });
    timer->setInterval(1);
    const bool ticked = waitUntil([&] { return seen >= ticks; });
    QObject::disconnect(counting);
    // The timer is held again even when waitUntil gave up.
    timer->setInterval(kTimerHeld);
    return ticked;
}

}  // namespace pelkor::testing
