#pragma once

#include <QObject>
#include <QTimer>

namespace pelkor {

// A timer whose Enabled, set to the value it already has, changes nothing: a running timer
// keeps its rhythm. Created stopped, with a 1000 ms interval: nothing ticks before its owner
// says so.
class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent = nullptr);

    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int interval() const { return timer_.interval(); }
    // Milliseconds to the next tick; -1 while disabled.
    int remainingTime() const { return timer_.remainingTime(); }
    // Tests let it tick faster; a running timer starts a new interval.
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }

  signals:
    void tick();

  private:
    QTimer timer_;
};

}  // namespace pelkor
