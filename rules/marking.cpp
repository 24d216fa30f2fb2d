#include <cstdint>
#include <utility>

#include "rules/game.h"

namespace pelkor {

bool Game::markEqualNeighbours(int column, int row, const NeighbourOffsets& neighbours) {
    const std::int32_t color = cell(column, row).color;
    bool newlyMarked = false;
    for (const CellOffset offset : neighbours) {
        const int c = column + offset.columns;
        const int r = row + offset.rows;
        // The ring reads as empty and is never written, even for a caller's empty cell.
        if (!isPlayCell(c, r) || cell(c, r).color != color) {
            continue;
        }
        newlyMarked = newlyMarked || !cell(c, r).marked;
        cell(c, r).marked = true;
    }
    return newlyMarked;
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
            if (cell(column, row).marked && cell(column, row).color != NoBall) {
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
            if (!isPlayCell(c, r)) {
                continue;
            }
            Cell& neighbour = cell(c, r);
            if (neighbour.marked || neighbour.color != color) {
                continue;
            }
            neighbour.marked = true;
            queue[tail++] = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
        }
    }
}

bool Game::markGroup(std::int32_t tag, NeighbourRule rule) {
    const NeighbourOffsets& neighbours =
        rule == NeighbourRule::orthogonal ? kOrthogonalNeighbours : kDiagonalNeighbours;
    // Every cell bears a tag of its own from the first deal on, so the order does not matter.
    for (int row = kRows; row >= 1; --row) {
        for (int column = kColumns; column >= 1; --column) {
            Cell& found = cell(column, row);
            if (found.tag != tag) {
                continue;
            }
            // An empty cell has no group; marking from it would mark the empty cells around.
            if (found.color == NoBall) {
                return false;
            }
            const bool grouped = markEqualNeighbours(column, row, neighbours);
            if (grouped) {
                found.marked = true;
            }
            flood(neighbours);
            return grouped;
        }
    }
    return false;
}

void Game::markAndPrice(std::int32_t tag, const GameOptions& options) {
    markGroup(tag, options.neighbourRule);
    markedPoints = groupPoints(options);
}

void Game::setMarkedLook(bool marked) {
    const auto& look = marked ? palette_.marked : palette_.normal;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            Cell& c = cell(column, row);
            if (c.marked && c.color >= Red && c.color <= Fuchsia) {
                c.picture = look[c.color];
            }
        }
    }
}

void Game::clearMarks() {
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            cell(column, row).marked = false;
        }
    }
}

}  // namespace pelkor
