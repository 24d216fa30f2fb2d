#include "storage/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelkor {

namespace {

QString kindOf(mode_t mode) {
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
    return QStringLiteral("a special file");
}

FileEntry other(QString what) {
    return {FileEntry::Kind::other, std::move(what)};
}

FileEntry entryOf(const struct stat& status, bool throughLink) {
    if (S_ISREG(status.st_mode))
        return {FileEntry::Kind::regular, {}, throughLink};
    const QString kind = kindOf(status.st_mode);
    return other(throughLink ? QStringLiteral("a symbolic link to ") + kind : kind);
}

bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FileContents notRead(FileContents::Outcome outcome, QString reason = {}, bool throughLink = false) {
    return {outcome, {}, std::move(reason), throughLink};
}

}  // namespace

FileEntry examineFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        if (isMissing(errno))
            return {};
        return {FileEntry::Kind::unreachable, qt_error_string(errno)};
    }
    if (!S_ISLNK(status.st_mode))
        return entryOf(status, false);
    if (::stat(name.constData(), &status) != 0) {
        if (isMissing(errno))
            return other(QStringLiteral("a symbolic link to nothing"));
        if (errno == ELOOP)
            return other(QStringLiteral("a symbolic link that leads round in a circle"));
        return {FileEntry::Kind::unreachable, qt_error_string(errno)};
    }
    return entryOf(status, true);
}

QString notRegularReason(const QString& what) {
    return QStringLiteral("it is %1, not a regular file").arg(what);
}

QString linkTarget(const QString& path) {
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

QString unlikeTheGamesLines(const QByteArray& bytes, qsizetype lines) {
    if (bytes.isEmpty())
        return QStringLiteral("it is empty");
    const qsizetype held = bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
    if (held == lines)
        return {};
    return QStringLiteral("it holds %1 %2, not the %3 the game writes")
        .arg(held)
        .arg(held == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
        .arg(lines);
}

FileContents readRegularFile(const QString& path, qint64 limit) {
    using Outcome = FileContents::Outcome;
    const FileEntry entry = examineFile(path);
    switch (entry.kind) {
        case FileEntry::Kind::missing:
            return notRead(Outcome::missing);
        case FileEntry::Kind::other:
            return notRead(Outcome::notRegular, entry.what);
        case FileEntry::Kind::unreachable:
            return notRead(Outcome::failed, entry.what);
        case FileEntry::Kind::regular:
            break;
    }

    // Something else may have taken the file's place since the look: opening without waiting
    // and looking again at what was opened keeps even that from blocking or being read.
    const bool link = entry.throughLink;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return notRead(isMissing(errno) ? Outcome::missing : Outcome::failed,
                       qt_error_string(errno), link);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return notRead(Outcome::failed, file.errorString(), link);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return notRead(Outcome::failed, qt_error_string(errno), link);
    if (!S_ISREG(status.st_mode))
        return notRead(Outcome::notRegular, entryOf(status, false).what, link);
    if (status.st_size > limit)
        return notRead(Outcome::tooLarge, {}, link);

    FileContents contents{Outcome::read, file.read(limit + 1), {}, link};
    if (file.error() != QFileDevice::NoError)
        return notRead(Outcome::failed, file.errorString(), link);
    // The file may have grown since the look.
    if (contents.bytes.size() > limit)
        return notRead(Outcome::tooLarge, {}, link);
    return contents;
}

}  // namespace pelkor
