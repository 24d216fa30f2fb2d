// The board-size buttons. Each one's handler runs on every change of its check, also when it
// loses it. Three of them switch the mode as well, and the caption and the high-score list follow
// the mode played.
#include "dialogs/optionswindow.h"
#include "mainwindow/mainwindow.h"
#include "toolkit/windowsize.h"

namespace pelkor {

void MainWindow::boardSizeChanged(const BoardSize& size) {
    settings_.cellSize = size.cellSize;
    if (size.mode) {
        optionsWindow_->checkModeButton(*size.mode);
        // At start-up the stored mode, checked after the stored size, wins and names the game.
        if (!startingUp_)
            nameModePlayed();
    }
    setOuterWidth(this, size.windowWidth);
    setOuterHeight(this, size.windowHeight);
    newGame();
}

}  // namespace pelkor
