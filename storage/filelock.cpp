#include "storage/filelock.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include "storage/paths.h"
#include "storage/regularfile.h"

namespace pelkor {

namespace {

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

// A save holds the lock for a few milliseconds; longer means a copy that hangs.
constexpr int kWaitMilliseconds = 5000;

// QLockFile's own waiting doubles its pauses, so copies that wait together keep trying at the
// same moments and only one of them gets through each time. Short pauses of varying length let
// them all through in turn.
bool tryLockFor(QLockFile& lock, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5 + QRandomGenerator::system()->bounded(20));
    }
    return true;
}

}  // namespace

FileLock::FileLock(const QString& path) : lock_(lockPathOf(path)) {
    const QString lockPath = lockPathOf(path);
    const QString shown = shownPath(lockPath);
    // QLockFile reads a lock file it finds: a named pipe there would block it.
    const FileEntry entry = examineFile(lockPath);
    if (entry.kind == FileEntry::Kind::other) {
        failure_ = QStringLiteral("the lock file \"%1\" cannot be used: %2")
                       .arg(shown, notRegularReason(entry.what));
        return;
    }
    if (tryLockFor(lock_, kWaitMilliseconds))
        return;
    switch (lock_.error()) {
        case QLockFile::LockFailedError:
            failure_ =
                QStringLiteral("another copy of the game keeps the lock file \"%1\"").arg(shown);
            break;
        case QLockFile::PermissionError:
            failure_ = QStringLiteral("the lock file \"%1\" cannot be created").arg(shown);
            break;
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            failure_ = QStringLiteral("the lock file \"%1\" cannot be used").arg(shown);
            break;
    }
}

}  // namespace pelkor
