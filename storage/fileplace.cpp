#include "storage/fileplace.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "storage/paths.h"

namespace pelkor {

namespace {

using Kind = FileEntry::Kind;

// As many links in a row as the kernel itself follows.
constexpr int kMostLinks = 40;

bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FileEntry other(const QString& what, bool throughLink) {
    return {Kind::other, throughLink ? QStringLiteral("a symbolic link to ") + what : what,
            throughLink};
}

FileEntry::Stamp stampOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size,
            qint64{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

FileEntry entryOf(const struct stat& status, bool throughLink) {
    if (!S_ISREG(status.st_mode))
        return other(fileKind(status.st_mode), throughLink);
    FileEntry entry{Kind::regular, {}, throughLink};
    entry.stamp = stampOf(status);
    return entry;
}

// What a look that failed with `error` says of the name.
FileEntry lookFailed(int error, bool throughLink) {
    if (isMissing(error))
        return throughLink ? other(QStringLiteral("nothing"), true) : FileEntry{};
    if (error == ELOOP)
        return {Kind::other, QStringLiteral("a symbolic link that leads round in a circle"), true};
    return {Kind::unreachable, qt_error_string(error), throughLink};
}

QString ownerOf(uid_t uid) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QStringLiteral("the user \"%1\" (uid %2)")
            .arg(QString::fromLocal8Bit(found->pw_name))
            .arg(uid);
    return QStringLiteral("uid %1").arg(uid);
}

FileEntry strangersLink(const QString& link, uid_t owner) {
    return {Kind::strangersLink,
            QStringLiteral("the link \"%1\" belongs to %2, and the game follows only links of "
                           "yours or of root")
                .arg(shownPath(link), ownerOf(owner)),
            true};
}

QString joined(const QString& folder, const QByteArray& name) {
    if (name == ".")
        return folder;
    return (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') +
           QFile::decodeName(name);
}

// Opens a folder as a handle for looking up names in it. On failure the handle is invalid and
// `error` holds the reason.
FolderHandle openFolder(int at, const QByteArray& path, int extraFlags, int& error) {
    const int descriptor =
        ::openat(at, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | extraFlags);
    error = descriptor < 0 ? errno : 0;
    return FolderHandle(descriptor);
}

QByteArray readLink(const FolderHandle& folder, const QByteArray& name, int& error) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length =
        ::readlinkat(folder.descriptor(), name.constData(), target.data(), target.size());
    error = length < 0 ? errno : 0;
    if (length < 0 || length >= target.size()) {
        if (length >= 0)
            error = ENAMETOOLONG;
        return {};
    }
    target.truncate(length);
    return target;
}

// A name in a folder with its links followed, each judged by its owner: where it leads.
struct Followed {
    FileEntry entry;
    FolderHandle folder;  // the folder that holds what the name leads to, when it leads somewhere
    QByteArray name;      // its name there; "." for a folder that a link names whole
    bool isFolder = false;
};

// A name that leads nowhere a file can be.
Followed nowhere(FileEntry entry) {
    return {std::move(entry), {}, {}, false};
}

// The folder at the end of names walked from a folder. `shown` is the path of the last name
// looked at, for messages.
struct FolderFound {
    FolderHandle folder;
    FileEntry trouble;  // why there is no folder: a folder or file missing, a stranger's link...
    QString shown;
};

// One walk through names and links: it counts the links followed, as the kernel does, so that
// links that lead round in a circle end.
class Walk {
  public:
    // The name in the folder followed to what it leads to. A link is followed only when the
    // player or root owns it, and the folders of its target are walked name by name from the
    // link's own folder (or the root), each judged alike.
    Followed follow(FolderHandle folder, QByteArray name, QString shown);

    // The folder that the names lead to from `start`, every link on the way judged. The last
    // `make` names are made when missing.
    FolderFound descend(FolderHandle start, const QString& shownStart,
                        const QList<QByteArray>& names, qsizetype make = 0);

  private:
    int links_ = 0;
};

Followed Walk::follow(FolderHandle folder, QByteArray name, QString shown) {
    bool throughLink = false;
    for (;;) {
        struct stat status {};
        if (::fstatat(folder.descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // A link to a name not there yet, in a folder that is: a place for a file.
            if (throughLink && errno == ENOENT)
                return {{Kind::missing, {}, true}, folder, name};
            return {lookFailed(errno, throughLink), folder, name};
        }
        if (!S_ISLNK(status.st_mode))
            return {entryOf(status, throughLink), folder, name, S_ISDIR(status.st_mode)};
        if (status.st_uid != ::geteuid() && status.st_uid != 0)
            return nowhere(strangersLink(shown, status.st_uid));
        if (++links_ > kMostLinks)
            return nowhere(lookFailed(ELOOP, true));
        throughLink = true;

        int error = 0;
        const QByteArray target = readLink(folder, name, error);
        if (target.isEmpty())
            return nowhere(lookFailed(error == 0 ? ENOENT : error, true));
        QList<QByteArray> names = target.split('/');
        QByteArray last = names.takeLast();
        FolderHandle start = folder;
        QString shownStart = folder.path();
        if (target.startsWith('/')) {
            start = openFolder(AT_FDCWD, "/", 0, error);
            shownStart = QStringLiteral("/");
        }
        const FolderFound found = descend(start, shownStart, names);
        if (!found.folder.isValid()) {
            FileEntry trouble = found.trouble;
            trouble.throughLink = true;
            // A folder named in the target that is missing, or is none: the link leads nowhere.
            if (trouble.kind == Kind::missing || trouble.kind == Kind::regular ||
                trouble.kind == Kind::other)
                trouble = other(QStringLiteral("nothing"), true);
            return nowhere(trouble);
        }
        folder = found.folder;
        if (last.isEmpty() || last == ".")
            last = ".";
        name = last;
        shown = joined(found.shown, name);
    }
}

FolderFound Walk::descend(FolderHandle start, const QString& shownStart,
                          const QList<QByteArray>& names, qsizetype make) {
    FolderFound found;
    found.shown = shownStart;
    if (!start.isValid()) {
        found.trouble = {Kind::unreachable, qt_error_string(ENOENT)};
        return found;
    }
    FolderHandle folder = std::move(start);
    int error = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray& name = names.at(i);
        if (name.isEmpty() || name == ".")
            continue;
        found.shown = joined(found.shown, name);
        if (name == "..") {
            // Never a link: the folder above the one reached, as the kernel takes it.
            folder = openFolder(folder.descriptor(), name, 0, error);
            if (!folder.isValid()) {
                found.trouble = lookFailed(error, false);
                return found;
            }
            found.shown = folder.path();
            continue;
        }
        Followed next = follow(folder, name, found.shown);
        if (next.entry.kind == Kind::missing && !next.entry.throughLink &&
            i >= names.size() - make) {
            // Another copy of the game may make the same folder at the same moment.
            if (::mkdirat(folder.descriptor(), name.constData(), 0777) != 0 && errno != EEXIST) {
                found.trouble = {Kind::unreachable, qt_error_string(errno)};
                return found;
            }
            next = follow(folder, name, found.shown);
        }
        if (!next.isFolder) {
            found.trouble = next.entry;
            return found;
        }
        folder = openFolder(next.folder.descriptor(), next.name, O_NOFOLLOW, error);
        if (!folder.isValid()) {
            found.trouble = lookFailed(error, false);
            return found;
        }
    }
    found.folder = folder;
    return found;
}

// The folder a path starts from and the names below it that are judged.
struct Route {
    QString start;
    QList<QByteArray> names;
};

Route routeTo(const QString& path) {
    const QString home = homePath();
    QString start = QStringLiteral(".");
    QString rest = path;
    if (!home.isEmpty() && path.startsWith(home + QLatin1Char('/'))) {
        start = home;
        rest = path.mid(home.size() + 1);
    } else if (path.startsWith(QLatin1Char('/'))) {
        start = QStringLiteral("/");
    }
    QList<QByteArray> names;
    for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        names += QFile::encodeName(name);
    return {start, names};
}

// The folder at the end of the first `count` names of the route; the last `make` of them are
// made when missing.
FolderFound walk(Walk& walker, const Route& route, qsizetype count, qsizetype make) {
    int error = 0;
    FolderHandle start = openFolder(AT_FDCWD, QFile::encodeName(route.start), 0, error);
    if (!start.isValid())
        return {{}, lookFailed(error, false), route.start};
    return walker.descend(start, route.start, route.names.first(count), make);
}

}  // namespace

FolderHandle::FolderHandle(int descriptor) {
    if (descriptor >= 0)
        descriptor_ = std::shared_ptr<const int>(new int(descriptor), [](const int* handle) {
            ::close(*handle);
            delete handle;
        });
}

QString FolderHandle::path() const {
    if (!isValid())
        return {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(*descriptor_);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size())
        return QFile::decodeName(link);
    target.truncate(length);
    return QFile::decodeName(target);
}

QString FilePlace::reachedPath() const {
    if (!folder.isValid())
        return path;
    return joined(folder.path(), name);
}

QString FilePlace::shownReached() const {
    return entry.throughLink ? reachedPath() : path;
}

bool FilePlace::reachesTheSameAs(const FilePlace& other) const {
    if (!folder.isValid() || !other.folder.isValid() || name != other.name)
        return false;
    struct stat mine {};
    struct stat theirs {};
    return ::fstat(folder.descriptor(), &mine) == 0 &&
           ::fstat(other.folder.descriptor(), &theirs) == 0 && mine.st_dev == theirs.st_dev &&
           mine.st_ino == theirs.st_ino;
}

FilePlace findFile(const QString& path) {
    FilePlace place;
    place.path = path;
    const Route route = routeTo(path);
    if (route.names.isEmpty())
        return place;
    Walk walker;
    const FolderFound found = walk(walker, route, route.names.size() - 1, 0);
    if (!found.folder.isValid()) {
        // A folder on the way that is missing, or is none, holds no file of the game's.
        if (found.trouble.kind == Kind::strangersLink || found.trouble.kind == Kind::unreachable)
            place.entry = found.trouble;
        return place;
    }
    place.pathFolder = found.folder;
    place.pathName = route.names.last();
    return findAgain(place);
}

FilePlace findAgain(const FilePlace& place) {
    FilePlace again;
    again.path = place.path;
    again.entry = place.entry;
    if (!place.pathFolder.isValid())
        return again;
    again.pathFolder = place.pathFolder;
    again.pathName = place.pathName;
    const Followed file = Walk().follow(place.pathFolder, place.pathName, place.path);
    again.entry = file.entry;
    again.folder = file.folder;
    again.name = file.name;
    return again;
}

FileEntry entryAt(const FolderHandle& folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder.descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return lookFailed(errno, false);
    return entryOf(status, false);
}

std::optional<FileEntry::Stamp> regularFileStamp(int folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return stampOf(status);
}

QString makeFolderAndParent(const QString& folder) {
    const Route route = routeTo(folder);
    Walk walker;
    const FolderFound found = walk(walker, route, route.names.size(), 2);
    if (found.folder.isValid())
        return {};
    const FileEntry& trouble = found.trouble;
    QString reason;
    switch (trouble.kind) {
        case Kind::strangersLink:
            return trouble.what;
        case Kind::missing:
            reason = qt_error_string(ENOENT);
            break;
        case Kind::regular:
            reason = QStringLiteral("it is a regular file, not a folder");
            break;
        case Kind::other:
            reason = QStringLiteral("it is %1, not a folder").arg(trouble.what);
            break;
        case Kind::unreachable:
            reason = trouble.what;
            break;
    }
    return QStringLiteral("the folder \"%1\" cannot be created: %2")
        .arg(shownPath(found.shown), reason);
}

QString notRegularReason(const QString& what) {
    return QStringLiteral("it is %1, not a regular file").arg(what);
}

QString fileKind(unsigned mode) {
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("a special file");
}

}  // namespace pelkor
