#include "storage/filelock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <limits>
#include <utility>

#include "storage/paths.h"

namespace pelkor {

namespace {

// A lock of the game's, or of QLockFile's, is a few short lines; a larger file at a lock's name
// is no lock, and nothing of it past this is ever read.
constexpr qint64 kLargestLock = 1024;
// A save takes milliseconds: a lock that names no owner after this long never will.
constexpr qint64 kOwnerlessAfterMs = 2000;
// QLockFile's own age for a lock whose owner cannot be judged.
constexpr qint64 kStaleAfterMs = 30000;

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

// The program a process runs, by the name of its executable, as QLockFile records it.
QString programOf(qint64 pid) {
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    if (target.endsWith(" (deleted)"))
        target.chop(10);
    return QFileInfo(QFile::decodeName(target)).fileName();
}

bool isRunning(qint64 pid, const QString& program) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    // The process id may have gone to another program since.
    const QString running = programOf(pid);
    return running.isEmpty() || program.isEmpty() || running == program;
}

QByteArray lockContents() {
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + programOf(pid).toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// The owner that the first lines of a lock name: process id, program, host, machine id, boot id.
struct Owner {
    bool named = false;  // a process id in the first line
    bool gone = false;   // named, on this machine, and no longer there
};

Owner ownerNamedIn(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return {};
    bool thisMachine = lines.value(2).isEmpty() ||
                       QString::fromUtf8(lines.value(2)) == QSysInfo::machineHostName();
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!lines.value(3).isEmpty() && !machine.isEmpty())
        thisMachine = lines.value(3) == machine;
    if (!thisMachine)
        return {true, false};
    if (!lines.value(4).isEmpty() && lines.value(4) != QSysInfo::bootUniqueId())
        return {true, true};
    return {true, !isRunning(pid, QString::fromUtf8(lines.value(1)))};
}

// The first KiB of the file at most.
QByteArray headOf(int descriptor) {
    QByteArray head(kLargestLock, Qt::Uninitialized);
    qsizetype read = 0;
    while (read < head.size()) {
        const ssize_t count =
            ::pread(descriptor, head.data() + read, static_cast<size_t>(head.size() - read), read);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        read += count;
    }
    head.truncate(read);
    return head;
}

enum class Judgement { kept, removed, largeAndYoung, notRemovable, notALock };

// Judges the lock file at the name and removes it when its owner is gone. Its owner, and another
// copy taking it over, hold flock on it: while this copy holds it instead, neither can be there,
// and the name cannot change under it. A lock this copy may not read is judged by its age alone.
// notRemovable: stale, but the folder does not let it go; `error` holds the system's reason.
// In a folder of the player's, only what can be a lock of the game's goes: an empty file, or one
// that names its owner; anything else there is notALock and stays.
Judgement removeIfStale(int folder, const QByteArray& name, bool playersFolder,
                        int* error = nullptr) {
    const Descriptor file(::openat(folder, name.constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 && errno != EACCES)
        return Judgement::kept;
    if (file.get() >= 0 && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Judgement::kept;
    struct stat named {};
    struct stat opened {};
    if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode))
        return Judgement::kept;
    if (file.get() >= 0 && (::fstat(file.get(), &opened) != 0 || opened.st_dev != named.st_dev ||
                            opened.st_ino != named.st_ino))
        return Judgement::kept;

    // Either way: a clock set back does not make a lock young.
    const qint64 modified = qint64{named.st_mtim.tv_sec} * 1000 + named.st_mtim.tv_nsec / 1'000'000;
    const qint64 age = qAbs(QDateTime::currentMSecsSinceEpoch() - modified);
    const bool large = named.st_size > kLargestLock;
    const Owner owner = large || file.get() < 0 ? Owner{} : ownerNamedIn(headOf(file.get()));
    if (playersFolder && !owner.named && named.st_size > 0)
        return Judgement::notALock;
    const bool stale = owner.named ? owner.gone || age > kStaleAfterMs : age > kOwnerlessAfterMs;
    if (!stale)
        return large ? Judgement::largeAndYoung : Judgement::kept;
    if (::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT)
        return Judgement::removed;
    if (error != nullptr)
        *error = errno;
    return Judgement::notRemovable;
}

QString writeAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return qt_error_string(count < 0 ? errno : ENOSPC);
        written += count;
    }
    return {};
}

// A copy judging the new lock may hold its flock for a moment: it finds it young and lets go.
// Answers the system's reason when the flock cannot be had, or 0.
int holdFlock(int descriptor) {
    const QDeadlineTimer deadline(kOwnerlessAfterMs);
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return errno;
        QThread::msleep(1);
    }
}

bool sameFile(int folder, const QByteArray& name, int descriptor) {
    struct stat named {};
    struct stat held {};
    return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(descriptor, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

}  // namespace

FileLock::FileLock(const FilePlace& place, std::chrono::milliseconds wait)
    : FileLock(place.folder, place.name, place.shownReached(), place.entry.throughLink, wait) {}

FileLock::FileLock(FolderHandle folder, const QByteArray& fileName, const QString& shownFile,
                   bool playersFolder, std::chrono::milliseconds wait)
    : folder_(std::move(folder)),
      name_(fileName + ".lock"),
      shown_(shownPath(shownFile + QStringLiteral(".lock"))),
      playersFolder_(playersFolder) {
    take(wait);
}

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait)
    : FileLock(findFile(path), wait) {}

FileLock::~FileLock() {
    if (descriptor_ < 0)
        return;
    // Only the lock this copy made: nobody else removes it while its flock is held.
    if (sameFile(folder_.descriptor(), name_, descriptor_))
        ::unlinkat(folder_.descriptor(), name_.constData(), 0);
    ::close(descriptor_);
}

void FileLock::take(std::chrono::milliseconds wait) {
    const QString cannotBeCreated =
        QStringLiteral("the lock file \"%1\" cannot be created: ").arg(shown_);
    if (!folder_.isValid()) {
        failure_ = cannotBeCreated + qt_error_string(ENOENT);
        return;
    }
    const int folder = folder_.descriptor();
    const QDeadlineTimer deadline(wait);
    for (;;) {
        const int made = ::openat(folder, name_.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (made >= 0) {
            QString reason;
            if (const int error = holdFlock(made); error != 0)
                reason = qt_error_string(error);
            if (reason.isEmpty())
                reason = writeAll(made, lockContents());
            if (!reason.isEmpty()) {
                if (sameFile(folder, name_, made))
                    ::unlinkat(folder, name_.constData(), 0);
                ::close(made);
                failure_ = cannotBeCreated + reason;
                return;
            }
            descriptor_ = made;
            // What a killed QLockFile left while it took over a lock blocks nobody here, but
            // need not stay either.
            removeIfStale(folder, name_ + ".rmlock", playersFolder_);
            return;
        }
        if (errno != EEXIST) {
            failure_ = cannotBeCreated + qt_error_string(errno);
            return;
        }
        const FileEntry there = entryAt(folder_, name_);
        if (there.kind == FileEntry::Kind::missing)
            continue;  // gone meanwhile
        if (there.kind == FileEntry::Kind::other) {
            failure_ = QStringLiteral("the lock file \"%1\" cannot be used: %2")
                           .arg(shown_, notRegularReason(there.what));
            return;
        }
        int error = 0;
        switch (removeIfStale(folder, name_, playersFolder_, &error)) {
            case Judgement::removed:
                continue;
            case Judgement::notRemovable:
                failure_ = QStringLiteral(
                               "the lock file \"%1\" is stale, but the folder \"%2\" does not "
                               "let the game remove it: %3")
                               .arg(shown_, shownPath(folder_.path()), qt_error_string(error));
                return;
            case Judgement::notALock:
                failure_ = QStringLiteral(
                               "the file \"%1\" stands where the game puts its lock and is no "
                               "lock of the game's: it is left as it is")
                               .arg(shown_);
                return;
            case Judgement::largeAndYoung:
                failure_ = QStringLiteral(
                               "the lock file \"%1\" is larger than any lock and too new to be "
                               "taken over")
                               .arg(shown_);
                return;
            case Judgement::kept:
                break;
        }
        if (deadline.hasExpired()) {
            failure_ =
                QStringLiteral("another copy of the game keeps the lock file \"%1\"").arg(shown_);
            return;
        }
        // Short pauses of varying length: copies that wait together get through in turn.
        QThread::msleep(5 + QRandomGenerator::system()->bounded(20));
    }
}

}  // namespace pelkor
