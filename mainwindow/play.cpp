// Play: a click marks and prices a group, a double click removes it with the moves of the mode.
#include <QDialog>

#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/mainwindow.h"
#include "storage/paths.h"
#include "toolkit/messages.h"

namespace pelkor {

namespace {

// Removals worth more than this play the happier sound; the diagonal rule scores higher.
constexpr int kBigGroupOrthogonal = 20;
constexpr int kBigGroupDiagonal = 40;

}  // namespace

void MainWindow::selectGroup(ImageControl* image) {
    clearSelection();
    const GameOptions chosen = options();
    game_->markGroup(image->tag(), chosen.neighbourRule);
    showSelection();
    pointsLabel->setText(QString::fromStdString(game_->pointsText(chosen)));
}

void MainWindow::removeMarkedGroup() {
    if (pointsLabel->text().isEmpty())
        return;
    game_->takeUndoCopy(pointsLabel->text().toStdString(), scoreLabel->text().toStdString());
    game_->removeMarkedBalls();

    const int points = pointsLabel->text().toInt();
    game_->score += points;
    scoreLabel->setText(QString::number(game_->score));

    const GameOptions chosen = options();
    if (soundOn()) {
        const int threshold = chosen.orthogonal() ? kBigGroupOrthogonal : kBigGroupDiagonal;
        playSound(points <= threshold ? QStringLiteral("button.wav")
                                      : QStringLiteral("pelkap_x.wav"));
    }
    countdown = chosen.seconds;
    pointsLabel->setText(QString());
    game_->closeEmptyColumns();
    game_->runModeMoves(chosen.mode);
    game_->checkEndOfGame(options().neighbourRule, *this);
}

// --- the window side of the end of a game ---

void MainWindow::holdTimer() {
    // The message and the high-score window run event loops: a repaint there would switch the
    // timer on again.
    timerHeld_ = true;
    timeKillerTimer->setEnabled(false);
}

std::string MainWindow::scoreText() {
    return scoreLabel->text().toStdString();
}

void MainWindow::setScoreText(const std::string& text) {
    scoreLabel->setText(QString::fromStdString(text));
}

void MainWindow::showMessage(const std::string& text) {
    pelkor::showMessage(QString::fromStdString(text));
}

void MainWindow::setHighScorePoints(int points) {
    offeredPoints_ = points;
}

void MainWindow::fillHighScoreFields() {
    highScoreWindow_->setShowing(highScoreShowing(offeredPoints_));
}

void MainWindow::playChime() {
    const QString chime = QStringLiteral("clockchime1.wav");
    if (fileExists(chime) && soundOn())
        playSound(chime);
}

void MainWindow::createDataFolder() {
    ensureDataFolder();
}

void MainWindow::showHighScores() {
    showModal(highScoreWindow_);
}

void MainWindow::clearLabels() {
    pointsLabel->setText(QString());
    scoreLabel->setText(QString());
}

void MainWindow::releaseTimer() {
    timerHeld_ = false;
}

}  // namespace pelkor
