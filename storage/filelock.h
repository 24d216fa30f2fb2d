#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

#include "storage/fileplace.h"

namespace pelkor {

// Keeps other copies of the game away from one of its files while this one reads, changes and
// replaces it: a lock file beside the file, named like it with ".lock" added, made by this copy
// alone and held with flock until the object goes. Beside the file itself: a file reached
// through links has its lock beside it, wherever the links start, so that every path to one file
// takes the one lock. Its lines name the owner as Qt's QLockFile
// names one: process id, program, host, machine id and boot id.
//
// What already stands at the lock's name is judged from its first KiB at most, never more, and
// removed only while this copy holds its flock, so that a lock in use or still being made is
// never removed:
// - a lock a live copy holds is waited for, `wait` at most: a save holds it for milliseconds,
//   longer means a copy that hangs;
// - a lock whose owner is named, on this machine, and gone (no such program, another boot) is
//   taken over at once;
// - a lock that names no owner (empty, garbled, unreadable, or larger than any lock) is taken
//   over once it is older than any save takes; a larger one that is younger is refused at once;
// - any other lock is taken over once it is older than 30 s, as QLockFile does, since a process
//   id can be used again;
// - a stale lock in a folder that does not let the player remove it is reported at once, naming
//   the folder and the system's reason: no wait would change that.
// Once the lock is held, a remover's lock that QLockFile may have left beside it (".rmlock") is
// judged alike and removed when it is stale.
//
// Beside a file reached through a link, the folder is the player's: there a file at the lock's
// name that is neither empty nor names its owner is not the game's, is never removed, and is
// reported at once.
class FileLock {
  public:
    static constexpr std::chrono::milliseconds kWait{5000};

    // Beside the file the place reaches, in the folder it was found in.
    explicit FileLock(const FilePlace& place, std::chrono::milliseconds wait = kWait);
    explicit FileLock(const QString& path, std::chrono::milliseconds wait = kWait);
    // Beside the file of that name in the folder; `shownFile` names the file in messages.
    FileLock(FolderHandle folder, const QByteArray& fileName, const QString& shownFile,
             bool playersFolder, std::chrono::milliseconds wait = kWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return descriptor_ >= 0; }
    // Why the lock could not be taken, naming the lock file, without a full stop; empty while it
    // is held.
    const QString& failure() const { return failure_; }

  private:
    void take(std::chrono::milliseconds wait);

    FolderHandle folder_;
    QByteArray name_;
    QString shown_;
    bool playersFolder_ = false;  // reached through a link: see above
    int descriptor_ = -1;
    QString failure_;
};

}  // namespace pelkor
