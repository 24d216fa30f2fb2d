#include "rules/game.h"

namespace pelkor {

void Game::markBestGroup(const GameOptions& options) {
    // Every ball is tried, column by column and top down within a column. Only more points
    // replace the best, so of equal groups the one whose first ball comes first wins.
    std::int32_t bestPoints = 0;
    std::int32_t bestTag = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const Cell& tried = cell(column, row);
            if (tried.color == NoBall) {
                continue;
            }
            clearMarks();
            markGroup(tried.tag, options.neighbourRule);
            const std::int32_t points = groupPoints(options).value_or(0);
            if (points > bestPoints) {
                bestPoints = points;
                bestTag = tried.tag;
            }
        }
    }
    clearMarks();
    if (bestTag != 0) {
        markGroup(bestTag, options.neighbourRule);
    }
    markedPoints = groupPoints(options);
}

}  // namespace pelkor
