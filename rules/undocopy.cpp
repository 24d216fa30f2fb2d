#include "rules/game.h"

namespace pelkor {

void Game::takeUndoCopy() {
    undoCopy.markedPoints = markedPoints;
    undoCopy.scoreShown = scoreShown;
    undoCopy.score = score;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            undoCopy.board[column][row] = board[column][row];
        }
    }
}

void Game::restoreUndoCopy() {
    markedPoints = undoCopy.markedPoints;
    scoreShown = undoCopy.scoreShown;
    score = undoCopy.score;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            board[column][row] = undoCopy.board[column][row];
            updateImage(column, row);
        }
    }
}

bool Game::undo() {
    if (!undoAllowed) {
        return false;
    }
    restoreUndoCopy();
    const std::int32_t cost = score / 10;
    score = score - cost > 0 ? score - cost : 0;
    // The score after the cost shows even where the copy had none shown yet: undoing a game's
    // first removal shows 0.
    scoreShown = true;
    return true;
}

}  // namespace pelkor
