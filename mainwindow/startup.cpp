// The start of a run, when the main window is first shown.
#include <QScopedValueRollback>

#include "dialogs/optionswindow.h"
#include "mainwindow/captions.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::startUp() {
    const QScopedValueRollback startingUp(startingUp_, true);
    // Replaces every setting with its first-start value, run clock included, before applyStateFile
    // runs.
    settings_ = RunSettings::firstStart();
    controls_.backgroundLoader->hide();
    for (ImageControl* control : controls_.paletteImages)
        control->hide();
    for (ImageControl* control : controls_.builtInPictures)
        control->hide();
    controls_.hintButton->show();
    timeKiller_->startRun();
    optionsWindow_->setTimeKiller(false);
    optionsWindow_->uncheckModeButtons();
    controls_.boardSizeButtons[0]->setChecked(true);
    applyStateFile();
    // A mode number that names no mode yields nothing, so every mode button stays unchecked.
    if (const std::optional<GameMode> mode = gameModeOfNumber(settings_.category.gameMode))
        optionsWindow_->checkModeButton(*mode);
    // Only picture set 1 loads the built-in pictures; any other leaves the palette controls hidden
    // as above.
    if (settings_.pictureSet == 1)
        useBuiltInPictures();
    game_->takeUndoCopy();
    setModeCaption();
}

void MainWindow::setModeCaption() {
    setWindowTitle(modeCaption(options().mode));
}

}  // namespace pelkor
