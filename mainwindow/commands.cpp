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

    nameModePlayed();
    timeKillerTimer->setEnabled(options().timeKiller);
    timeKillerOn = timeKillerTimer->isEnabled();
}

void MainWindow::nameModePlayed() {
    const ModeNames names = modeNames(options());
    category = names.category;
    setWindowTitle(names.caption);
}

void MainWindow::showStatistics() {
    highScoreWindow_->setShowing(highScoreShowing(0));
    showModal(highScoreWindow_);
}

void MainWindow::showHelp() {
    showModal(helpWindow_);
}

}  // namespace pelkor
