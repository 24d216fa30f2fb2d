#include "rules/game.h"

namespace pelkor {

void Game::removeBall(int column, int row) {
    if (row == 1) {
        emptyCell(column, 1);
        view_.hideCellImage(cell(column, 1).tag);
        return;
    }
    // A marked ball above falls into the cell and goes with the next round; a run can be no
    // longer than the rows above and including this one.
    for (int budget = row; budget > 0 && cell(column, row).marked; --budget) {
        for (int i = row; i >= 2; --i) {
            moveBall(column, i - 1, column, i);
            updateImage(column, i);
        }
        emptyCell(column, 1);
        view_.hideCellImage(cell(column, 1).tag);
    }
}

void Game::closeColumn(int column) {
    for (int row = 1; row <= kRows; ++row) {
        for (int i = column; i <= kColumns - 1; ++i) {
            moveBall(i + 1, row, i, row);
            updateImage(i, row);
        }
        emptyCell(kColumns, row);
        view_.hideCellImage(cell(kColumns, row).tag);
    }
}

void Game::closeEmptyColumnsOnce() {
    for (int column = 1; column <= kColumns; ++column) {
        bool holdsBall = false;
        for (int row = 1; row <= kRows; ++row) {
            holdsBall = holdsBall || cell(column, row).occupied;
        }
        if (!holdsBall) {
            closeColumn(column);
        }
    }
}

void Game::removeMarkedBalls() {
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            if (cell(column, row).marked) {
                removeBall(column, row);
            }
        }
    }
}

void Game::closeEmptyColumns() {
    // A pass never looks again at a column it has just filled, so it only halves a run of empty
    // columns: four passes close the longest run, ten, and the rest find nothing to close.
    for (int pass = 0; pass < 9; ++pass) {
        closeEmptyColumnsOnce();
    }
}

}  // namespace pelkor
