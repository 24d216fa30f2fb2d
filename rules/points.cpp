#include <string>

#include "rules/game.h"

namespace pelkor {

int Game::marked_count() const {
    return count_cells([](const t_Bubble& c) { return c.marked; });
}

namespace {

// n × (n − 1) is the base of every tier except the diagonal rule without the time killer.
int points_for(int n, const RuleOptions& options) {
    const int pairs = n * (n - 1);
    if (!options.timekiller) {
        return options.orthogonal() ? pairs : n * (n + 6);
    }
    if (options.seconds == "3") {
        return (options.orthogonal() ? 3 : 5) * pairs;
    }
    if (options.seconds == "6") {
        return (options.orthogonal() ? 2 : 4) * pairs;
    }
    if (options.seconds == "9") {
        return pairs + 10;
    }
    return pairs + 5;
}

}  // namespace

std::string Game::get_points(const RuleOptions& options) const {
    const int n = marked_count();
    if (n < 2) {
        return {};
    }
    return std::to_string(points_for(n, options));
}

}  // namespace pelkor
