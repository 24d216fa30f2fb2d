#include "rules/game.h"

namespace pelkor {

int Game::suche_stein(int i, int j) const {
    int k = i;
    while (k < kColumns) {
        if (cell(k, j).occupied) {
            return k;
        }
        ++k;
    }
    return k;
}

void Game::shift_left() {
    for (int i = 1; i <= kColumns - 1; ++i) {
        for (int j = 1; j <= kRows; ++j) {
            if (cell(i, j).occupied) {
                continue;
            }
            const int k = suche_stein(i, j);
            if (k == i) {
                continue;
            }
            // Column 11 comes over unexamined, so an empty cell may move onto an empty one.
            move_content(k, j, i, j);
            update_image(i, j);
            empty_cell(k, j);
            update_image(k, j);
        }
    }
}

bool Game::check_col12() const {
    for (int row = 1; row <= kRows; ++row) {
        if (cell(kColumns, row).occupied) {
            return true;
        }
    }
    return false;
}

void Game::set_color_2() {
    int n = 0;
    while (n == 0) {
        n = random_.below(12);
    }
    for (int k = 1; k <= kColumns; ++k) {
        next_column[k].color = color_empty;
        next_column[k].occupied = false;
    }
    for (int k = 1; k <= n; ++k) {
        next_column[k].color = draw_color();
        next_column[k].bitmap = palette_.normal[next_column[k].color];
    }
}

void Game::enter_next_column() {
    // Entry 1 lands in the bottom row; row 1 never receives a ball.
    int k = 1;
    for (int row = kRows; row >= 2; --row) {
        const t_Bubble& entry = next_column[k];
        if (entry.color == color_empty) {
            return;
        }
        t_Bubble& target = cell(kColumns, row);
        target.color = entry.color;
        target.bitmap = entry.bitmap;
        target.occupied = true;
        target.marked = false;
        ++k;
        view_.falle_bubble(target.tag, target.bitmap, true);
    }
}

void Game::run_mode_moves(Mode mode) {
    if (mode == Mode::shift) {
        shift_left();
    } else if (mode == Mode::mega_shift) {
        shift_left();
        if (check_col12()) {
            return;
        }
        enter_next_column();
        shift_left();
        set_color_2();
    }
}

}  // namespace pelkor
