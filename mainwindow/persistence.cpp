// The state file at start-up and at closing.
#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/mainwindow.h"
#include "storage/statefile.h"
#include "toolkit/messages.h"
#include "toolkit/windowsize.h"

namespace pelkor {

namespace {

QString startMessage(const StateFileError& error) {
    if (!error.replacedAtClosing())
        return error.message() + QStringLiteral(" The game starts as at its first start.");
    return error.message() +
           QStringLiteral(
               " The game starts as at its first start; the file will be rewritten "
               "when the game closes.");
}

// A window larger than every screen only costs memory: the largest screen bounds the stored
// size.
StateLimits stateLimits() {
    StateLimits limits;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return limits;
    limits.largestWindow = QSize();
    for (const QScreen* screen : screens)
        limits.largestWindow = limits.largestWindow.expandedTo(screen->availableSize());
    return limits;
}

}  // namespace

void MainWindow::applyStateFile() {
    // The file is read whole before anything is applied: a file that breaks halfway would
    // leave a window of one size with balls of another.
    const StoredState stored = readStateFile(StateLocale::system(), stateLimits());
    stateFileFault_ = stored.error;
    if (stored.error) {
        showStandardError(startMessage(*stored.error));
        return;
    }
    if (!stored.values)
        return;
    const StateValues& values = *stored.values;
    settings_.restore(values);
    // Top, left, width and height are the frame's, as the file keeps them.
    setOuterGeometry(this, QRect(values.left, values.top, values.width, values.height));
    checkStoredBoardSizeButton();
}

void MainWindow::checkStoredBoardSizeButton() {
    // Checking a button runs change handlers that set the cell size, so each test reads it
    // afresh.
    for (std::size_t i = 0; i < kBoardSizes.size(); ++i) {
        if (settings_.cellSize == kBoardSizes[i].cellSize)
            controls_.boardSizeButtons[i]->setChecked(true);
    }
}

void MainWindow::saveState() {
    const StateValues values = settings_.stored(outerGeometry(this));
    const ClosingSave saved =
        saveStateFile(values, settings_.runPlayTime(), StateLocale::system(), stateLimits());
    settings_.totalPlayTime = saved.totalPlayTime;
    // The window closes all the same. What the start-up reported already is not reported again.
    if (saved.unreadable && saved.unreadable != stateFileFault_)
        showStandardError(saved.unreadable->message() +
                          QStringLiteral(" It is replaced with the settings in effect."));
    if (saved.failure && saved.failure != stateFileFault_)
        showStandardError(saved.failure->message());
}

}  // namespace pelkor
