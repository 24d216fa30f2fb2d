#pragma once

#include <QProgressBar>

#include <cstdint>

#include "toolkit/timer.h"

namespace pelkor {

// The time killer: while it is switched on, a count of seconds runs down between removals; each
// time it runs out a penalty falls due and a longer count begins. The bar shows the count. Every
// switch of its timer goes through here.
class TimeKiller {
  public:
    explicit TimeKiller(QProgressBar& bar);

    Timer& timer() { return timer_; }
    std::int32_t countdown() const { return countdown_; }

    // The start of a run: off, with a count of 15 on a bar of 15.
    void startRun();
    // A new game: the count from the top, the timer as the options say.
    void startGame(int seconds, bool on);
    // A removal: the count starts again; the bar shows it from the next tick on.
    void restartCount(int seconds);
    // The options chosen: the bar's range, the count and a full bar, and the timer switched on
    // or off from now on.
    void choose(int seconds, bool on);
    // The end of a game holds the timer, repaints included, until it is released.
    void hold();
    void release();
    // On every repaint of the window.
    void repainted();
    // One second gone; true when the count had run out and a penalty falls due.
    bool tick(int seconds);

  private:
    void showCount();

    Timer timer_;
    QProgressBar& bar_;
    std::int32_t countdown_ = 0;
    bool on_ = false;    // as the options last left it
    bool held_ = false;  // while the end of a game is shown
};

}  // namespace pelkor
