#include "mainwindow/timekiller.h"

namespace pelkor {

namespace {

// A first start counts from this until the first new game sets the chosen seconds.
constexpr int kFirstCount = 15;

}  // namespace

TimeKiller::TimeKiller(QProgressBar& bar) : bar_(bar) {}

void TimeKiller::startRun() {
    bar_.setMaximum(kFirstCount);
    countdown_ = kFirstCount;
    timer_.setEnabled(false);
}

void TimeKiller::startGame(int seconds, bool on) {
    countdown_ = seconds;
    timer_.setEnabled(on);
}

void TimeKiller::restartCount(int seconds) {
    countdown_ = seconds;
}

void TimeKiller::choose(int seconds, bool on) {
    bar_.setMaximum(seconds);
    countdown_ = seconds;
    showCount();
    timer_.setEnabled(on);
    on_ = on;
}

void TimeKiller::hold() {
    held_ = true;
    timer_.setEnabled(false);
}

void TimeKiller::release() {
    held_ = false;
}

void TimeKiller::repainted() {
    // A new game switches the timer as the options say and the end of a game switches it off;
    // the next repaint switches it on again as the options left it, so penalties go on over a
    // finished board until a new game. While the end of a game is shown, its message and the
    // high-score window repaint too, and the result they show must not shrink.
    if (!held_)
        timer_.setEnabled(on_);
}

bool TimeKiller::tick(int seconds) {
    // Tested for 0 and set beyond the seconds before counting down: the count never goes below
    // 0, and the bar is full for the first ticks after a penalty.
    const bool penalty = countdown_ == 0;
    if (penalty)
        countdown_ = seconds + 3;
    showCount();
    --countdown_;
    return penalty;
}

void TimeKiller::showCount() {
    // The bar shows a count above its maximum as full.
    bar_.setValue(qBound(bar_.minimum(), countdown_, bar_.maximum()));
}

}  // namespace pelkor
