#include "rules/game.h"

namespace pelkor {

Game::Game(BoardView& view, RandomSource& random, const Palette& palette)
    : view_(view), random_(random), palette_(palette) {}

int Game::draw_color() {
    int color = 0;
    while (color == color_empty) {
        color = random_.below(6);
    }
    return color;
}

void Game::set_color(int bubble_size) {
    // Column by column, so the draws fill the board top to bottom in each column.
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            t_Bubble& c = cell(column, row);
            c.occupied = true;
            c.marked = false;
            c.color = draw_color();
            c.bitmap = palette_.normal[c.color];
            c.top = 1 + (row - 1) * bubble_size;
            c.left = 1 + column * bubble_size;
        }
    }
    std::int32_t tag = 1;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            cell(column, row).tag = tag++;
            cell(column, row).marked = false;
        }
    }
    view_.show_board_images();
}

void Game::move_content(int from_column, int from_row, int to_column, int to_row) {
    const t_Bubble& from = cell(from_column, from_row);
    t_Bubble& to = cell(to_column, to_row);
    to.color = from.color;
    to.bitmap = from.bitmap;
    to.occupied = from.occupied;
    to.marked = from.marked;
}

void Game::empty_cell(int column, int row) {
    t_Bubble& c = cell(column, row);
    c.color = color_empty;
    c.occupied = false;
    c.marked = false;
}

void Game::update_image(int column, int row) {
    const t_Bubble& c = cell(column, row);
    view_.falle_bubble(c.tag, c.bitmap, c.occupied);
}

}  // namespace pelkor
