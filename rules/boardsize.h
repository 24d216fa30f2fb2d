#pragma once

#include <array>
#include <optional>

#include "rules/options.h"

namespace pelkor {

// One of the four board sizes the player can choose: the pitch of the grid, the window's outer
// size that fits it, and the game mode its button switches to (none for the largest size).
struct BoardSize {
    int cellSize = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<GameMode> mode;
};

inline constexpr std::array<BoardSize, 4> kBoardSizes{{
    {30, 420, 580, GameMode::normal},
    {40, 580, 680, GameMode::shift},
    {60, 800, 950, GameMode::megaShift},
    {70, 930, 1060, std::nullopt},
}};

// The size a first start uses.
inline constexpr const BoardSize& kFirstBoardSize = kBoardSizes[0];

}  // namespace pelkor
