// The time killer: a count of seconds between removals, and a penalty when it runs out.
#include "mainwindow/tform1.h"

namespace pelkor {

void TForm1::setProgress(int value) {
    // The bar shows a value above its maximum as full.
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), value, ProgressBar1->maximum()));
}

void TForm1::Timer1Timer() {
    if (countdown == 0) {
        if (soundOn())
            my_Play(QStringLiteral("x.wav"));
        countdown = seconds() + 3;
        setProgress(countdown);
        const std::int32_t score = game_->score;
        const std::int32_t rest = score - 3 * (score / 10);
        game_->score = rest > 0 ? rest : 0;
        Label4->setText(QString::number(game_->score));
    }
    setProgress(countdown);
    --countdown;
}

void TForm1::FormPaint() {
    Timer1->setEnabled(timer_on);
}

}  // namespace pelkor
