#pragma once

#include <cstdint>
#include <optional>

#include "rules/endofgame.h"

namespace pelkor {

// What one double click did, for the window to play and show.
struct Removal {
    std::int32_t points = 0;     // added to the score
    bool bigGroup = false;       // worth the happier sound
    std::optional<GameEnd> end;  // no pair was left: the game is over
};

}  // namespace pelkor
