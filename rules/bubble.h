#pragma once

#include <array>
#include <cstdint>

namespace pelkor {

// What a picture is belongs to the window side; the rules only pass references around.
struct Picture;

// One cell of the board, of the next column or of the undo copy.
struct t_Bubble {
    std::int32_t color = 0;     // 0 empty, 1..5 a ball
    Picture* bitmap = nullptr;  // a palette picture, shared and never owned
    std::int32_t top = 0;       // pixel position of the cell's image
    std::int32_t left = 0;
    bool occupied = false;  // a ball is there and its image is visible
    std::int32_t tag = 0;   // Tag of the image control that shows the cell
    bool marked = false;    // the cell belongs to the marked group
};

enum ColorCode : std::int32_t {
    color_empty = 0,
    color_red = 1,
    color_yellow = 2,
    color_lime = 3,
    color_blue = 4,
    color_fuchsia = 5,
};

constexpr int kColumns = 11;  // play columns 1..11
constexpr int kRows = 12;     // play rows 1..12
constexpr int kCells = kColumns * kRows;

// Indexed [column 0..12][row 0..13]; the outer ring is never written and reads as an empty cell.
using Spielfeld = std::array<std::array<t_Bubble, kRows + 2>, kColumns + 2>;

// Entries 1..11 are used; 0 and 12 never.
using NextColumn = std::array<t_Bubble, kColumns + 2>;

// The tag of the image control that shows cell (column, row).
constexpr std::int32_t tag_of(int column, int row) {
    return column + kColumns * (row - 1);
}
constexpr int column_of_tag(std::int32_t tag) {
    return (tag - 1) % kColumns + 1;
}
constexpr int row_of_tag(std::int32_t tag) {
    return (tag - 1) / kColumns + 1;
}

// The ten palette pictures: normal and highlighted look of each colour code 1..5.
struct Palette {
    std::array<Picture*, 6> normal{};       // index 0 unused
    std::array<Picture*, 6> highlighted{};  // index 0 unused
};

}  // namespace pelkor
