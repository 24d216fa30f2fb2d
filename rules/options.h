#pragma once

#include <optional>

namespace pelkor {

enum class GameMode {
    normal,     // groups go, balls fall, empty columns close
    shift,      // every row is packed to the left as well
    megaShift,  // and a new column comes in when the rightmost one empties
};

// The number a mode has in the state file and the high-score category: 1, 2 or 3.
constexpr int gameModeNumber(GameMode mode) {
    return static_cast<int>(mode) + 1;
}
constexpr std::optional<GameMode> gameModeOfNumber(int number) {
    if (number < 1 || number > 3)
        return std::nullopt;
    return static_cast<GameMode>(number - 1);
}

// Which neighbours count as connected.
enum class NeighbourRule { orthogonal, diagonal };

// The options the player chooses in the options window, as the rules and the main window read
// them at the moment of each call.
struct GameOptions {
    GameMode mode = GameMode::normal;
    NeighbourRule neighbourRule = NeighbourRule::orthogonal;
    bool timeKiller = false;
    int seconds = 3;  // the time killer's count between removals

    bool orthogonal() const { return neighbourRule == NeighbourRule::orthogonal; }
};

}  // namespace pelkor
