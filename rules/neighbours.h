#pragma once

#include <array>

#include "rules/cell.h"

namespace pelkor {

struct CellOffset {
    int columns;
    int rows;
};

// The four neighbours of a cell, in the order the rules visit them.
using NeighbourOffsets = std::array<CellOffset, 4>;

// Above, below, right, left.
inline constexpr NeighbourOffsets kOrthogonalNeighbours{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
// Above right, above left, below right, below left.
inline constexpr NeighbourOffsets kDiagonalNeighbours{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

constexpr bool isPlayCell(int column, int row) {
    return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}

}  // namespace pelkor
