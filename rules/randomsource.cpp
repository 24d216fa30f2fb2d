/*
 * Draws uniform integers from a Mersenne Twister engine, reseeded from the clock's nanosecond
 * count split into low and high 32-bit halves.
 */
#include "rules/randomsource.h"

#include <chrono>

namespace pelkor {

int ClockSeededRandom::below(int bound) {
    // bound must be at least 1, or the range is empty.
    std::uniform_int_distribution<int> draw(0, bound - 1);
    return draw(engine_);
}

void ClockSeededRandom::reseedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::seed_seq seeds{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seeds);
}

}  // namespace pelkor
