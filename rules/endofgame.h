#pragma once

#include <cstdint>
#include <optional>

namespace pelkor {

struct Bonus {
    int points = 0;                 // 0: no bonus
    const char* message = nullptr;  // nullptr when there is none
};

// The bonus for the balls left on a finished board.
Bonus bonusFor(int ballsLeft);

// A finished game as the window shows it, in this order: the bonus message over the final score,
// then the high-score window offering the points.
struct GameEnd {
    int ballsLeft = 0;
    Bonus bonus;
    // The score the game ended with, bonus included, which the score label shows until the
    // high-score window has closed; none when no score was shown.
    std::optional<std::int32_t> finalScore;

    // What the high-score list is offered.
    std::int32_t pointsOffered() const { return finalScore.value_or(0); }
};

}  // namespace pelkor
