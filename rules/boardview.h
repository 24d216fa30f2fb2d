#pragma once

#include <cstdint>

#include "rules/cell.h"

namespace pelkor {

// The board's image controls as the rules see them, one control for each tag. Every rule that
// changes a cell brings its image up to date at once through one of these three calls.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // The image control bearing tag takes a copy of picture, then the visibility.
    virtual void showCellImage(std::int32_t tag, Picture* picture, bool visible) = 0;

    // The image control bearing tag is hidden; its picture stays.
    virtual void hideCellImage(std::int32_t tag) = 0;

    // The deal's pass over the window's components: board images get their tags and are shown.
    virtual void tagAndShowBoardImages() = 0;
};

}  // namespace pelkor
