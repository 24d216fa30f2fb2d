// The "Modus", "Statistik" and "Hilfe" commands.
#include <QDialog>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/captions.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

// Options are read only after the modal window returns; the game restarts before the caption and
// category are renamed.
void MainWindow::showOptions() {
    services_.showModal(optionsWindow_);
    const GameOptions chosen = options();
    timeKiller_->choose(chosen.seconds, chosen.timeKiller);
    newGame();
    nameModePlayed();
}

// Later results are filed under this category, so it is set together with the caption.
void MainWindow::nameModePlayed() {
    const ModeNames names = modeNames(options());
    settings_.category = names.category;
    setWindowTitle(names.caption);
}

void MainWindow::showStatistics() {
    highScoreWindow_->setShowing(highScoreShowing(0));
    services_.showModal(highScoreWindow_);
}

void MainWindow::showHelp() {
    services_.showModal(helpWindow_);
}

}  // namespace pelkor
