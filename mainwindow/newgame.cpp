// The palette, the drawing of the board and the new game.
#include "dialogs/optionswindow.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::useBuiltInPictures() {
    for (int index = 0; index < 10; ++index)
        fillPalette(index, builtInPictures[index]->picture());
    newGame();
    pictureSet = 1;
}

void MainWindow::newGame() {
    const GameOptions chosen = options();
    timeKiller_->startGame(chosen.seconds, chosen.timeKiller);
    for (ImageControl* image : centralWidget()->findChildren<ImageControl*>())
        image->resize(cellSize, cellSize);
    game_->newGame(cellSize);
    drawBoard();
    showLabels();
}

void MainWindow::drawBoard() {
    for (int n = 1; n <= kCells; ++n) {
        const Cell& cell = game_->board[columnOfTag(n)][rowOfTag(n)];
        boardImages[n]->setPicture(pixmapOf(cell.picture));
        boardImages[n]->move(cell.left, cell.top);
    }
}

void MainWindow::redrawMarkedCells() {
    for (int n = 1; n <= kCells; ++n) {
        const Cell& cell = game_->board[columnOfTag(n)][rowOfTag(n)];
        if (cell.marked)
            boardImages[n]->setPicture(pixmapOf(cell.picture));
    }
}

void MainWindow::showSelection() {
    game_->setMarkedLook(true);
    redrawMarkedCells();
}

void MainWindow::clearSelection() {
    game_->setMarkedLook(false);
    redrawMarkedCells();
    game_->clearMarks();
}

}  // namespace pelkor
