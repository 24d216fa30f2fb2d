// The palette, the drawing of the board and the new game.
#include "dialogs/optionswindow.h"
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::useBuiltInPictures() {
    for (int index = 0; index < 10; ++index)
        fillPalette(index, controls_.builtInPictures[index]->picture());
    newGame();
    settings_.pictureSet = 1;
}

void MainWindow::newGame() {
    const GameOptions chosen = options();
    timeKiller_->startGame(chosen.seconds, chosen.timeKiller);
    for (ImageControl* image : centralWidget()->findChildren<ImageControl*>())
        image->resize(settings_.cellSize, settings_.cellSize);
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

void MainWindow::redrawMarkedCells() {
    for (int n = 1; n <= kCells; ++n) {
        const Cell& cell = game_->board[columnOfTag(n)][rowOfTag(n)];
        if (cell.marked)
            controls_.boardImages[n]->setPicture(pixmapOf(cell.picture));
    }
}

void MainWindow::showMarks() {
    game_->setMarkedLook(true);
    redrawMarkedCells();
}

void MainWindow::clearMarks() {
    game_->setMarkedLook(false);
    redrawMarkedCells();
    game_->clearMarks();
}

}  // namespace pelkor
