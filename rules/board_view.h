#pragma once

#include <cstdint>

#include "bubble.h"

namespace pelkor {

// The board's image controls as the rules see them. Every rule that changes a cell brings
// its image up to date at once through one of these two calls.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Every image control whose Tag equals tag takes a copy of bitmap, then the visibility.
    virtual void falle_bubble(std::int32_t tag, Picture* bitmap, bool visible) = 0;

    // Every image control whose Tag equals tag is hidden; its picture stays.
    virtual void delete_bubble(std::int32_t tag) = 0;

    // The deal's pass over the window's components: board images get their tags and are shown.
    virtual void show_board_images() = 0;
};

}  // namespace pelkor
