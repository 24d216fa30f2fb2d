#include "rules/endofgame.h"

#include <algorithm>

#include "rules/game.h"

namespace pelkor {

Bonus bonusFor(int ballsLeft) {
    if (ballsLeft < 4) {
        return {1000, "Bonus 1000 Points :-))))"};
    }
    if (ballsLeft < 6) {
        return {500, "Bonus 500 Points :-))))"};
    }
    if (ballsLeft < 12) {
        return {250, "Bonus 250 Points :-))))"};
    }
    return {};
}

bool Game::hasEqualDiagonalNeighbour(int column, int row) const {
    const std::int32_t color = cell(column, row).color;
    return std::any_of(kDiagonalNeighbours.begin(), kDiagonalNeighbours.end(),
                       [&](CellOffset offset) {
                           return cell(column + offset.columns, row + offset.rows).color == color;
                       });
}

bool Game::pairLeft(NeighbourRule rule) const {
    if (rule == NeighbourRule::orthogonal) {
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns - 1; ++column) {
                if (cell(column, row).occupied &&
                    cell(column, row).color == cell(column + 1, row).color) {
                    return true;
                }
            }
        }
        for (int row = 1; row <= kRows - 1; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                if (cell(column, row).occupied &&
                    cell(column, row).color == cell(column, row + 1).color) {
                    return true;
                }
            }
        }
        return false;
    }
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            if (cell(column, row).color != NoBall && hasEqualDiagonalNeighbour(column, row)) {
                return true;
            }
        }
    }
    return false;
}

int Game::ballsLeft() const {
    return countCells([](const Cell& c) { return c.occupied; });
}

std::optional<GameEnd> Game::checkEndOfGame(NeighbourRule rule) {
    if (pairLeft(rule)) {
        return std::nullopt;
    }
    GameEnd end;
    end.ballsLeft = ballsLeft();
    // A game that ends with no score shown yet earns no bonus and offers 0 to the list. The only
    // caller, removeMarkedGroup, shows the removal's score before this test.
    if (scoreShown) {
        end.bonus = bonusFor(end.ballsLeft);
        score += end.bonus.points;
        end.finalScore = score;
    }
    undoAllowed = false;
    // What a finished game leaves on screen. The score stays: penalties may go on over the
    // finished board until a new game.
    markedPoints.reset();
    scoreShown = false;
    return end;
}

}  // namespace pelkor
