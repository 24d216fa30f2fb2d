#include "toolkit/timer.h"

namespace pelkor {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool on) {
    // start() on a running QTimer would restart its interval.
    if (!on)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

}  // namespace pelkor
