#include "rules/endofgame.h"

#include <algorithm>
#include <charconv>
#include <string>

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

namespace {

// The score label only ever holds the score as decimal text; anything else counts as the score
// itself.
int scoreInLabel(const std::string& text, int fallback) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && rest == end ? value : fallback;
}

}  // namespace

bool Game::checkEndOfGame(NeighbourRule rule, EndOfGameWindow& window) {
    if (pairLeft(rule)) {
        return true;
    }
    const int balls = ballsLeft();
    window.holdTimer();
    if (window.scoreText().empty()) {
        window.setHighScorePoints(0);
    } else {
        const Bonus bonus = bonusFor(balls);
        if (bonus.points > 0) {
            score += bonus.points;
            window.setScoreText(std::to_string(score));
            window.showMessage(bonus.message);
        }
        window.setHighScorePoints(scoreInLabel(window.scoreText(), score));
    }
    window.fillHighScoreFields();
    window.playChime();
    undoAllowed = false;
    window.createDataFolder();
    window.showHighScores();
    window.clearLabels();
    window.releaseTimer();
    return false;
}

}  // namespace pelkor
