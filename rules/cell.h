#pragma once

#include <array>
#include <cstdint>

namespace pelkor {

// What a picture is belongs to the window side; the rules only pass references around.
struct Picture;

// One cell of the board, of the next column or of the undo copy.
struct Cell {
    std::int32_t color = 0;      // 0 empty, 1..5 a ball
    Picture* picture = nullptr;  // a palette picture, shared and never owned
    std::int32_t top = 0;        // pixel position of the cell's image
    std::int32_t left = 0;
    bool occupied = false;  // a ball is there and its image is visible
    std::int32_t tag = 0;   // tag of the image control that shows the cell
    bool marked = false;    // the cell belongs to the marked group
};

enum BallColor : std::int32_t {
    NoBall = 0,
    Red = 1,
    Yellow = 2,
    Lime = 3,
    Blue = 4,
    Fuchsia = 5,
};

constexpr int kColumns = 11;  // play columns 1..11
constexpr int kRows = 12;     // play rows 1..12
constexpr int kCells = kColumns * kRows;

// Indexed [column 0..12][row 0..13]; the outer ring is never written and reads as an empty cell.
using Board = std::array<std::array<Cell, kRows + 2>, kColumns + 2>;

// Entries 1..11 are used; 0 and 12 never.
using NextColumn = std::array<Cell, kColumns + 2>;

// The tag of the image control that shows cell (column, row).
constexpr std::int32_t tagOf(int column, int row) {
    return column + kColumns * (row - 1);
}
constexpr int columnOfTag(std::int32_t tag) {
    return (tag - 1) % kColumns + 1;
}
constexpr int rowOfTag(std::int32_t tag) {
    return (tag - 1) / kColumns + 1;
}

// The ten palette pictures: the normal and the marked look of each colour code 1..5.
struct Palette {
    std::array<Picture*, 6> normal{};  // index 0 unused
    std::array<Picture*, 6> marked{};  // index 0 unused
};

}  // namespace pelkor
