#pragma once

#include <QLockFile>
#include <QString>

namespace pelkor {

// Keeps other copies of the game away from one of its files while this one reads, changes and
// replaces it: a QLockFile beside the file, named like it with ".lock" added. A lock that a
// killed copy left behind is taken over. Held until the object goes.
class FileLock {
  public:
    explicit FileLock(const QString& path);

    bool held() const { return failure_.isEmpty(); }
    // Why the lock could not be taken, naming the lock file, without a full stop; empty while it
    // is held.
    const QString& failure() const { return failure_; }

  private:
    QLockFile lock_;
    QString failure_;
};

}  // namespace pelkor
