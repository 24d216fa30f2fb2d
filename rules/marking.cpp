#include <cstdint>
#include <utility>

#include "rules/game.h"

namespace pelkor {

bool Game::Marc_four_hor_vert(int column, int row) {
    return neighbour_step(column, row, kOrthogonalNeighbours);
}

bool Game::Marc_four(int column, int row) {
    return neighbour_step(column, row, kDiagonalNeighbours);
}

bool Game::neighbour_step(int column, int row, const NeighbourOffsets& neighbours) {
    const std::int32_t color = cell(column, row).color;
    bool newly_marked = false;
    for (const CellOffset offset : neighbours) {
        const int c = column + offset.columns;
        const int r = row + offset.rows;
        // The ring reads as empty and is never written, even for a caller's empty cell.
        if (!is_play_cell(c, r) || cell(c, r).color != color) {
            continue;
        }
        newly_marked = newly_marked || !cell(c, r).marked;
        cell(c, r).marked = true;
    }
    return newly_marked;
}

void Game::mark_horvert_2() {
    flood(kOrthogonalNeighbours);
}

void Game::mark_diagonal_2() {
    flood(kDiagonalNeighbours);
}

// Spreads the marks until no marked ball has an unmarked neighbour of its colour. Every
// marked cell seeds the queue, and each cell enters it at most once.
void Game::flood(const NeighbourOffsets& neighbours) {
    std::array<std::pair<std::int8_t, std::int8_t>, kCells> queue{};
    std::size_t tail = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            // An empty cell never carries a mark; should one, it must not spread over the
            // empty cells around it.
            if (cell(column, row).marked && cell(column, row).color != color_empty) {
                queue[tail++] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
            }
        }
    }
    for (std::size_t head = 0; head < tail; ++head) {
        const auto [column, row] = queue[head];
        const std::int32_t color = cell(column, row).color;
        for (const CellOffset offset : neighbours) {
            const int c = column + offset.columns;
            const int r = row + offset.rows;
            if (!is_play_cell(c, r)) {
                continue;
            }
            t_Bubble& neighbour = cell(c, r);
            if (neighbour.marked || neighbour.color != color) {
                continue;
            }
            neighbour.marked = true;
            queue[tail++] = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
        }
    }
}

bool Game::mark_horvert_1(std::int32_t tag) {
    return mark_from_tag(tag, kOrthogonalNeighbours);
}

bool Game::mark_diagonal_1(std::int32_t tag) {
    return mark_from_tag(tag, kDiagonalNeighbours);
}

bool Game::mark_group(std::int32_t tag, const RuleOptions& options) {
    return options.orthogonal() ? mark_horvert_1(tag) : mark_diagonal_1(tag);
}

bool Game::mark_from_tag(std::int32_t tag, const NeighbourOffsets& neighbours) {
    // Backwards, so the first match is the last one in row-major order.
    for (int row = kRows; row >= 1; --row) {
        for (int column = kColumns; column >= 1; --column) {
            t_Bubble& found = cell(column, row);
            if (found.tag != tag) {
                continue;
            }
            // An empty cell has no group; marking from it would mark the empty cells around.
            if (found.color == color_empty) {
                return false;
            }
            const bool grouped = neighbour_step(column, row, neighbours);
            if (grouped) {
                found.marked = true;
            }
            flood(neighbours);
            return grouped;
        }
    }
    return false;
}

void Game::set_marked_bitmaps(bool highlighted) {
    const auto& look = highlighted ? palette_.highlighted : palette_.normal;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            t_Bubble& c = cell(column, row);
            if (c.marked && c.color >= color_red && c.color <= color_fuchsia) {
                c.bitmap = look[c.color];
            }
        }
    }
}

void Game::clear_marks() {
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            cell(column, row).marked = false;
        }
    }
}

}  // namespace pelkor
