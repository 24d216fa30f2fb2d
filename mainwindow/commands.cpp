// The "Modus", "Statistik" and "Hilfe" commands.
#include <QDialog>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/captions.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::showOptions() {
    showModal(optionsWindow_);
    timeBar->setMaximum(options().seconds);
    countdown = timeBar->maximum();
    setTimeBar(countdown);
    newGame();

    const GameOptions chosen = options();
    category.gameMode = gameModeNumber(chosen.mode);
    category.neighbourMode = chosen.orthogonal() ? 1 : 2;
    QString text = caption::kNormal;
    if (chosen.mode == GameMode::shift)
        text = caption::kShift;
    if (chosen.mode == GameMode::megaShift)
        text = caption::kMegaShift;
    if (chosen.timeKiller) {
        if (chosen.seconds == 3) {
            text += caption::kTimeKillerFast;
            category.timeKillerLevel = 1;
        } else {
            text += caption::kTimeKillerSlow;
            category.timeKillerLevel = 2;
        }
    } else {
        category.timeKillerLevel = 0;
    }
    if (!chosen.orthogonal())
        text += caption::kDiagonal;
    setWindowTitle(text);
    timeKillerTimer->setEnabled(chosen.timeKiller);
    timeKillerOn = timeKillerTimer->isEnabled();
}

void MainWindow::showStatistics() {
    highScoreWindow_->setShowing({0, category, totalPlayTime, runPlayTime()});
    showModal(highScoreWindow_);
}

void MainWindow::showHelp() {
    showModal(helpWindow_);
}

}  // namespace pelkor
