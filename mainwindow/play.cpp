// Play: a click marks and prices a group, a double click removes it, the time killer takes its
// penalty, and a game ends. The rules decide; the window plays the sounds and shows the result.
#include <QDialog>

#include "highscores/highscorewindow.h"
#include "mainwindow/mainwindow.h"
#include "storage/paths.h"
#include "toolkit/messages.h"

namespace pelkor {

void MainWindow::markGroupAt(const ImageControl* image) {
    clearMarks();
    game_->markAndPrice(image->tag(), options());
    showMarks();
    showLabels();
}

void MainWindow::removeMarkedGroup() {
    const GameOptions chosen = options();
    const std::optional<Removal> removal = game_->removeMarkedGroup(chosen);
    if (!removal)
        return;
    if (soundOn())
        playSound(removal->bigGroup ? QStringLiteral("pelkap_x.wav")
                                    : QStringLiteral("button.wav"));
    timeKiller_->restartCount(chosen.seconds);
    if (removal->end)
        showEndOfGame(*removal->end);
    else
        showLabels();
}

void MainWindow::timeKillerTick() {
    if (!timeKiller_->tick(options().seconds))
        return;
    if (soundOn())
        playSound(QStringLiteral("x.wav"));
    game_->takeTimePenalty();
    showLabels();
}

void MainWindow::showEndOfGame(const GameEnd& end) {
    timeKiller_->hold();
    // Until the high-score window has closed the score label shows the score the game ended
    // with, bonus included, and then empties as the rules left it.
    showNumbers(std::nullopt, end.finalScore);
    if (end.bonus.message != nullptr)
        pelkor::showMessage(QString::fromLatin1(end.bonus.message));
    highScoreWindow_->setShowing(highScoreShowing(end.pointsOffered()));
    // The chime must lie in the working directory, though one in the sound folder plays first.
    const QString chime = QStringLiteral("clockchime1.wav");
    if (fileExists(chime) && soundOn())
        playSound(chime);
    // Where the high-score window saves. A folder that cannot be made is reported there: saving
    // an entry makes the folders itself and says why it could not.
    static_cast<void>(ensureDataFolder());
    services_.showModal(highScoreWindow_);
    showLabels();
    timeKiller_->release();
}

void MainWindow::redrawMarkedCells() {
    for (int n = 1; n <= kCells; ++n) {
        const Cell& cell = game_->board[columnOfTag(n)][rowOfTag(n)];
        if (cell.marked)
            controls_.boardImages[n]->setPicture(pixmapOf(cell.picture));
    }
}

void MainWindow::showMarks() {
    game_->setMarkedLook(true);
    redrawMarkedCells();
}

void MainWindow::clearMarks() {
    game_->setMarkedLook(false);
    redrawMarkedCells();
    game_->clearMarks();
}

void MainWindow::showLabels() {
    showNumbers(game_->markedPoints, game_->shownScore());
}

void MainWindow::showNumbers(std::optional<std::int32_t> points,
                             std::optional<std::int32_t> score) {
    const auto text = [](std::optional<std::int32_t> number) {
        return number ? QString::number(*number) : QString();
    };
    controls_.pointsLabel->setText(text(points));
    controls_.scoreLabel->setText(text(score));
}

}  // namespace pelkor
