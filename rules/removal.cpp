#include "rules/game.h"

namespace pelkor {

namespace {

// Removals worth more than this play the happier sound; the diagonal rule scores higher.
constexpr std::int32_t kBigGroupOrthogonal = 20;
constexpr std::int32_t kBigGroupDiagonal = 40;

}  // namespace

std::optional<Removal> Game::removeMarkedGroup(const GameOptions& options) {
    // Nothing priced, nothing removed: no copy is taken and no points are added.
    if (!markedPoints) {
        return std::nullopt;
    }
    // The copy keeps the group marked and priced, as undo brings it back.
    takeUndoCopy();
    removeMarkedBalls();
    Removal removal;
    removal.points = *markedPoints;
    removal.bigGroup =
        removal.points > (options.orthogonal() ? kBigGroupOrthogonal : kBigGroupDiagonal);
    score += removal.points;
    scoreShown = true;
    markedPoints.reset();
    closeEmptyColumns();
    runModeMoves(options.mode);
    removal.end = checkEndOfGame(options.neighbourRule);
    return removal;
}

}  // namespace pelkor
