// The board-size buttons. Each one's handler runs on every change of its check, also when it
// loses it.
#include "dialogs/optionswindow.h"
#include "mainwindow/mainwindow.h"
#include "toolkit/windowsize.h"

namespace pelkor {

void MainWindow::boardSizeChanged(const BoardSize& size) {
    cellSize = size.cellSize;
    if (size.mode)
        optionsWindow_->checkModeButton(*size.mode);
    setOuterWidth(this, size.windowWidth);
    setOuterHeight(this, size.windowHeight);
    newGame();
}

}  // namespace pelkor
