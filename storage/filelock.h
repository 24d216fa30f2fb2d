#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace pelkor {

// Keeps other copies of the game away from one of its files while this one reads, changes and
// replaces it: a QLockFile beside the file, named like it with ".lock" added. Held until the
// object goes.
//
// A lock whose owner has died is taken over: at once when its owner can be named and is gone, or
// when no owner can be named at all (an empty or unreadable lock, left by a copy killed between
// creating it and writing into it) and it is older than any save takes. A lock of a live copy is
// waited for, `wait` at most: a save holds it for milliseconds, longer means a copy that hangs.
class FileLock {
  public:
    static constexpr std::chrono::milliseconds kWait{5000};

    explicit FileLock(const QString& path, std::chrono::milliseconds wait = kWait);

    bool held() const { return failure_.isEmpty(); }
    // Why the lock could not be taken, naming the lock file, without a full stop; empty while it
    // is held.
    const QString& failure() const { return failure_; }

  private:
    QLockFile lock_;
    QString failure_;
};

}  // namespace pelkor
