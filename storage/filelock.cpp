#include "storage/filelock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/paths.h"
#include "storage/regularfile.h"

namespace pelkor {

namespace {

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

// A save takes milliseconds: a lock that names no owner after this long never will.
constexpr qint64 kOwnerlessAfterMilliseconds = 2000;

class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

qint64 millisecondsSinceEpoch(const struct timespec& time) {
    return qint64{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

// Removes the lock file when QLockFile can name no owner in it and it is older than any save.
// Its owner, and another copy taking it over, hold flock on it (QLockFile does so from the moment
// it creates the file): while this copy holds it instead, neither can be there, and the name
// cannot change under it. A lock this copy may not read is judged by its age alone.
bool removeOwnerlessLock(const QLockFile& lock) {
    const QByteArray name = QFile::encodeName(lock.fileName());
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 && errno != EACCES)
        return false;
    if (file.get() >= 0 && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat looked {};
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    if (file.get() >= 0 && (::fstat(file.get(), &looked) != 0 || looked.st_dev != named.st_dev ||
                            looked.st_ino != named.st_ino))
        return false;
    // Either way: a clock set back does not make a lock young.
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - millisecondsSinceEpoch(named.st_mtim);
    if (qAbs(age) <= kOwnerlessAfterMilliseconds)
        return false;
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (lock.getLockInfo(&pid, &hostName, &application))
        return false;  // QLockFile judges a named owner itself
    return ::unlink(name.constData()) == 0;
}

// QLockFile's own waiting doubles its pauses, so copies that wait together keep trying at the
// same moments and only one of them gets through each time. Short pauses of varying length let
// them all through in turn. On failure `systemError` holds the system's reason for the last try,
// which QLockFile does not keep.
bool tryLockFor(QLockFile& lock, std::chrono::milliseconds wait, int& systemError) {
    const QDeadlineTimer deadline(wait);
    for (;;) {
        errno = 0;
        if (lock.tryLock(0))
            return true;
        systemError = errno;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (removeOwnerlessLock(lock))
            continue;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5 + QRandomGenerator::system()->bounded(20));
    }
}

}  // namespace

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait) : lock_(lockPathOf(path)) {
    const QString lockPath = lockPathOf(path);
    const QString shown = shownPath(lockPath);
    // QLockFile reads a lock file it finds: a named pipe there would block it.
    const FileEntry entry = examineFile(lockPath);
    if (entry.kind == FileEntry::Kind::other) {
        failure_ = QStringLiteral("the lock file \"%1\" cannot be used: %2")
                       .arg(shown, notRegularReason(entry.what));
        return;
    }
    int systemError = 0;
    if (tryLockFor(lock_, wait, systemError))
        return;
    switch (lock_.error()) {
        case QLockFile::LockFailedError:
            failure_ =
                QStringLiteral("another copy of the game keeps the lock file \"%1\"").arg(shown);
            break;
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
            // Permission, a full disk, a folder that is none: the system says which.
            failure_ = QStringLiteral("the lock file \"%1\" cannot be created").arg(shown);
            if (systemError != 0 && systemError != EEXIST)
                failure_ += QStringLiteral(": ") + qt_error_string(systemError);
            break;
        case QLockFile::NoError:
            failure_ = QStringLiteral("the lock file \"%1\" cannot be used").arg(shown);
            break;
    }
}

}  // namespace pelkor
