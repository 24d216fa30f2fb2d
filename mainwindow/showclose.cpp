// The start of a run, when the main window is first shown.
#include <QScopedValueRollback>

#include "dialogs/optionswindow.h"
#include "mainwindow/captions.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::startUp() {
    // startingUp_ reads true for the whole start-up and goes back to its former value when startUp
    // returns by any path.
    const QScopedValueRollback startingUp(startingUp_, true);
    dayValue = 0;
    backgroundLoader->hide();
    for (ImageControl* control : paletteImages)
        control->hide();
    for (ImageControl* control : builtInPictures)
        control->hide();
    hintButton->show();
    timeKiller_->startRun();
    optionsWindow_->setTimeKiller(false);
    optionsWindow_->uncheckModeButtons();
    // These defaults are set before applyStateFile, so whatever it leaves alone keeps its
    // first-start value.
    category = ScoreCategory{};
    pictureSet = 1;
    totalPlayTime = 0;
    runClock_.restart();
    cellSize = kFirstBoardSize.cellSize;
    boardSizeButtons[0]->setChecked(true);
    applyStateFile();
    // A number that names no mode yields nothing, and then no mode button is checked, since all
    // were unchecked above.
    if (const std::optional<GameMode> mode = gameModeOfNumber(category.gameMode))
        optionsWindow_->checkModeButton(*mode);
    // Any other picture-set number leaves the palette controls hidden as above.
    if (pictureSet == 1)
        useBuiltInPictures();
    game_->takeUndoCopy();
    setModeCaption();
}

void MainWindow::setModeCaption() {
    setWindowTitle(modeCaption(options().mode));
}

}  // namespace pelkor
