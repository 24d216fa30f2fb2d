#pragma once

#include <QString>

#include <chrono>
#include <memory>

#include "storage/filelock.h"
#include "storage/fileplace.h"

namespace pelkor {

// One of the game's files, locked: the lock lies beside the very file that the place reaches, and
// the place is found again once the lock is held. When a link has come to lead elsewhere
// meanwhile, the lock goes and the file it now leads to is locked instead, so that what is read,
// judged and replaced is always the file whose lock this copy holds.
class LockedPlace {
  public:
    explicit LockedPlace(const FilePlace& found, std::chrono::milliseconds wait = FileLock::kWait);

    bool held() const { return lock_ != nullptr; }
    // Why the file could not be locked, without a full stop; empty while it is held.
    const QString& failure() const { return failure_; }
    // The file locked, found under its lock.
    const FilePlace& place() const { return place_; }

  private:
    FilePlace place_;
    std::unique_ptr<FileLock> lock_;
    QString failure_;
};

}  // namespace pelkor
