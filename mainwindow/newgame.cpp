// The new game and the drawing of the board.
#include "dialogs/optionswindow.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::newGame() {
    const GameOptions chosen = options();
    timeKiller_->startGame(chosen.seconds, chosen.timeKiller);
    // findChildren searches recursively, so the palette, built-in and background-loader controls
    // are resized too, not only the board.
    for (ImageControl* image : centralWidget()->findChildren<ImageControl*>())
        image->resize(settings_.cellSize, settings_.cellSize);
    // The rules deal first; drawBoard then reads each cell's new picture and place.
    game_->newGame(settings_.cellSize);
    drawBoard();
    showLabels();
}

void MainWindow::drawBoard() {
    for (int n = 1; n <= kCells; ++n) {
        const Cell& cell = game_->board[columnOfTag(n)][rowOfTag(n)];
        controls_.boardImages[n]->setPicture(pixmapOf(cell.picture));
        controls_.boardImages[n]->move(cell.left, cell.top);
    }
}

}  // namespace pelkor
