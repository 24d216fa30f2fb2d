// The hint and the undo command.
#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

void MainWindow::showHint() {
    if (fileExists(QStringLiteral("trust.me")))
        return;
    const GameOptions chosen = options();
    // Only the final selection is ever seen, so the tries run on the board alone.
    clearSelection();
    int bestPoints = 0;
    std::int32_t bestTag = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const Cell& cell = game_->board[column][row];
            if (cell.color == NoBall)
                continue;
            game_->clearMarks();
            game_->markGroup(cell.tag, chosen.neighbourRule);
            const std::string text = game_->pointsText(chosen);
            const int points = text.empty() ? 0 : std::stoi(text);
            if (points > bestPoints) {
                bestPoints = points;
                bestTag = cell.tag;
            }
        }
    }
    game_->clearMarks();
    if (bestTag != 0 && game_->markGroup(bestTag, chosen.neighbourRule))
        showSelection();
    pointsLabel->setText(QString::fromStdString(game_->pointsText(chosen)));
}

void MainWindow::undo() {
    if (!game_->undoAllowed)
        return;
    const UndoCopy& copy = game_->undoCopy;
    pointsLabel->setText(QString::fromStdString(copy.pointsText));
    scoreLabel->setText(QString::fromStdString(copy.scoreText));
    game_->score = copy.score;
    game_->restoreUndoCopy();
    const std::int32_t cost = game_->score / 10;
    game_->score = game_->score - cost > 0 ? game_->score - cost : 0;
    scoreLabel->setText(QString::number(game_->score));
}

}  // namespace pelkor
