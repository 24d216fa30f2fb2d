#include "rules/game.h"

namespace pelkor {

int Game::markedCount() const {
    return countCells([](const Cell& c) { return c.marked; });
}

namespace {

// n × (n − 1) is the base of every tier except the diagonal rule without the time killer.
int pointsFor(int n, const GameOptions& options) {
    const int pairs = n * (n - 1);
    if (!options.timeKiller) {
        return options.orthogonal() ? pairs : n * (n + 6);
    }
    if (options.seconds == 3) {
        return (options.orthogonal() ? 3 : 5) * pairs;
    }
    if (options.seconds == 6) {
        return (options.orthogonal() ? 2 : 4) * pairs;
    }
    if (options.seconds == 9) {
        return pairs + 10;
    }
    return pairs + 5;
}

}  // namespace

std::optional<std::int32_t> Game::groupPoints(const GameOptions& options) const {
    const int n = markedCount();
    if (n < 2) {
        return std::nullopt;
    }
    return pointsFor(n, options);
}

void Game::takeTimePenalty() {
    const std::int32_t rest = score - 3 * (score / 10);
    score = rest > 0 ? rest : 0;
    // Shown even where a new game or the end of a game had left no score on screen: a penalty
    // before the first removal shows 0, and after the end the lowered final score.
    scoreShown = true;
}

}  // namespace pelkor
