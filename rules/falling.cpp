#include "rules/game.h"

namespace pelkor {

void Game::verschiebe_bubble(int column, int row) {
    if (row == 1) {
        empty_cell(column, 1);
        view_.delete_bubble(cell(column, 1).tag);
        return;
    }
    // A marked ball above falls into the cell and goes with the next round; a run can be no
    // longer than the rows above and including this one.
    for (int budget = row; budget > 0 && cell(column, row).marked; --budget) {
        for (int i = row; i >= 2; --i) {
            move_content(column, i - 1, column, i);
            update_image(column, i);
        }
        empty_cell(column, 1);
        view_.delete_bubble(cell(column, 1).tag);
    }
}

void Game::schiebe_links2(int col) {
    for (int row = 1; row <= kRows; ++row) {
        for (int i = col; i <= kColumns - 1; ++i) {
            move_content(i + 1, row, i, row);
            update_image(i, row);
        }
        empty_cell(kColumns, row);
        view_.delete_bubble(cell(kColumns, row).tag);
    }
}

void Game::schiebe_links1() {
    for (int column = 1; column <= kColumns; ++column) {
        bool holds_ball = false;
        for (int row = 1; row <= kRows; ++row) {
            holds_ball = holds_ball || cell(column, row).occupied;
        }
        if (!holds_ball) {
            schiebe_links2(column);
        }
    }
}

void Game::remove_marked() {
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            if (cell(column, row).marked) {
                verschiebe_bubble(column, row);
            }
        }
    }
}

void Game::close_columns() {
    // One pass halves a run of empty columns; nine close the longest run of ten.
    for (int pass = 0; pass < 9; ++pass) {
        schiebe_links1();
    }
}

}  // namespace pelkor
