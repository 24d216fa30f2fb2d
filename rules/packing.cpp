#include "rules/game.h"

namespace pelkor {

int Game::firstBallFrom(int column, int row) const {
    int k = column;
    while (k < kColumns) {
        if (cell(k, row).occupied) {
            return k;
        }
        ++k;
    }
    return k;
}

void Game::packRows() {
    for (int i = 1; i <= kColumns - 1; ++i) {
        for (int j = 1; j <= kRows; ++j) {
            if (cell(i, j).occupied) {
                continue;
            }
            const int k = firstBallFrom(i, j);
            if (k == i) {
                continue;
            }
            // Column 11 comes over unexamined, so an empty cell may move onto an empty one.
            moveBall(k, j, i, j);
            updateImage(i, j);
            emptyCell(k, j);
            updateImage(k, j);
        }
    }
}

bool Game::rightmostColumnOccupied() const {
    for (int row = 1; row <= kRows; ++row) {
        if (cell(kColumns, row).occupied) {
            return true;
        }
    }
    return false;
}

void Game::prepareNextColumn() {
    int n = 0;
    while (n == 0) {
        n = random_.below(12);
    }
    for (int k = 1; k <= kColumns; ++k) {
        nextColumn[k].color = NoBall;
        nextColumn[k].occupied = false;
    }
    for (int k = 1; k <= n; ++k) {
        nextColumn[k].color = drawColor();
        nextColumn[k].picture = palette_.normal[nextColumn[k].color];
    }
}

void Game::enterNextColumn() {
    // Entry 1 lands in the bottom row; row 1 never receives a ball.
    int k = 1;
    for (int row = kRows; row >= 2; --row) {
        const Cell& entry = nextColumn[k];
        if (entry.color == NoBall) {
            return;
        }
        Cell& target = cell(kColumns, row);
        target.color = entry.color;
        target.picture = entry.picture;
        target.occupied = true;
        target.marked = false;
        ++k;
        view_.showCellImage(target.tag, target.picture, true);
    }
}

void Game::runModeMoves(GameMode mode) {
    if (mode == GameMode::shift) {
        packRows();
    } else if (mode == GameMode::megaShift) {
        packRows();
        if (rightmostColumnOccupied()) {
            return;
        }
        // The column is prepared after each entry and never before the first, nor by a new
        // game: the first entry of a run brings no ball, as it always has, and every later one
        // brings the column its previous entry prepared.
        enterNextColumn();
        packRows();
        prepareNextColumn();
    }
}

}  // namespace pelkor
