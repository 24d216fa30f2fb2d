#include <string>

#include "rules/game.h"

namespace pelkor {

void Game::takeUndoCopy(const std::string& pointsText, const std::string& scoreText) {
    undoCopy.pointsText = pointsText;
    undoCopy.scoreText = scoreText;
    undoCopy.score = score;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            undoCopy.board[column][row] = board[column][row];
        }
    }
}

void Game::restoreUndoCopy() {
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            board[column][row] = undoCopy.board[column][row];
            updateImage(column, row);
        }
    }
}

}  // namespace pelkor
