// The time killer: a count of seconds between removals, and a penalty when it runs out.
#include "mainwindow/mainwindow.h"

namespace pelkor {

void MainWindow::setTimeBar(int value) {
    // The bar shows a value above its maximum as full.
    timeBar->setValue(qBound(timeBar->minimum(), value, timeBar->maximum()));
}

void MainWindow::timeKillerTick() {
    if (countdown == 0) {
        if (soundOn())
            playSound(QStringLiteral("x.wav"));
        countdown = options().seconds + 3;
        setTimeBar(countdown);
        const std::int32_t score = game_->score;
        const std::int32_t rest = score - 3 * (score / 10);
        game_->score = rest > 0 ? rest : 0;
        scoreLabel->setText(QString::number(game_->score));
    }
    setTimeBar(countdown);
    --countdown;
}

void MainWindow::reapplyTimeKillerState() {
    if (!timerHeld_)
        timeKillerTimer->setEnabled(timeKillerOn);
}

}  // namespace pelkor
