#include "storage/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "storage/regularfile.h"

namespace pelkor {

namespace {

// The file that is really replaced: links are followed to their end.
QFileInfo finalFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info;
}

// The file's name inside a temporary file's name: short enough that the whole stays within the
// 255 bytes a name may have, whatever the file is called.
QString nameInTemporary(const QString& fileName) {
    constexpr qsizetype kLongest = 64;
    qsizetype size = qMin(fileName.size(), kLongest);
    if (size < fileName.size() && fileName.at(size - 1).isHighSurrogate())
        --size;
    return fileName.left(size);
}

// ".pelkor-save.NAME.": hidden, and no person names a file of theirs so.
QString temporaryPrefix(const QString& fileName) {
    return QStringLiteral(".pelkor-save.") + nameInTemporary(fileName) + QLatin1Char('.');
}

QString randomSuffix() {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(
            kCharacters[QRandomGenerator::global()->bounded(int{sizeof kCharacters} - 1)]);
    return suffix;
}

QRegularExpression temporaryNames(const QStringList& fileNames) {
    QStringList alternatives;
    for (const QString& name : fileNames)
        alternatives += QRegularExpression::escape(temporaryPrefix(name));
    return QRegularExpression(
        QStringLiteral("^(%1)[A-Za-z0-9]{6}$").arg(alternatives.join(QLatin1Char('|'))));
}

void removeLeftTemporaries(const QFileInfo& file, const QStringList& siblings) {
    const QDir folder = file.absoluteDir();
    const QRegularExpression own = temporaryNames({file.fileName()});
    const QRegularExpression others = temporaryNames(siblings);
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    // Only regular files: a link of that name may lead anywhere.
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = entry.fileName();
        const bool old = entry.lastModified().toUTC() < aMinuteAgo;
        if (own.match(name).hasMatch() ||
            (!siblings.isEmpty() && old && others.match(name).hasMatch()))
            QFile::remove(entry.absoluteFilePath());
    }
}

// The new content on its way: a file of its own beside the file it replaces, which goes again
// unless it took that file's place.
class NewContent {
  public:
    NewContent() = default;
    NewContent(const NewContent&) = delete;
    NewContent& operator=(const NewContent&) = delete;
    ~NewContent() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }

    // Creates it beside `target` with the target's permissions, or as a new file would get them.
    QString create(const QFileInfo& target) {
        struct stat existing {};
        const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
        const bool exists = ::stat(targetName.constData(), &existing) == 0;
        const QString prefix =
            target.absolutePath() + QLatin1Char('/') + temporaryPrefix(target.fileName());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(prefix + randomSuffix());
            // Unreadable to others until it has the target's permissions.
            descriptor_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                 exists ? 0600 : 0666);
            if (descriptor_ >= 0) {
                name_ = name;
                if (exists && ::fchmod(descriptor_, existing.st_mode & 07777) != 0)
                    return qt_error_string(errno);
                return {};
            }
            if (errno != EEXIST)
                return qt_error_string(errno);
        }
        return qt_error_string(EEXIST);
    }

    // Unbuffered, so that every write reports its own failure.
    QString write(const QByteArray& bytes) {
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t count = ::write(descriptor_, bytes.constData() + written,
                                          static_cast<size_t>(bytes.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return qt_error_string(count < 0 ? errno : ENOSPC);
            written += count;
        }
        return {};
    }

    // On the disk first, so that a power cut after the rename finds the new content whole.
    QString put(const QFileInfo& target) {
        if (::fsync(descriptor_) != 0)
            return qt_error_string(errno);
        const int descriptor = std::exchange(descriptor_, -1);
        if (::close(descriptor) != 0)
            return qt_error_string(errno);
        const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
        if (::rename(name_.constData(), targetName.constData()) != 0)
            return qt_error_string(errno);
        name_.clear();
        return {};
    }

  private:
    QByteArray name_;  // empty once it has taken the target's place
    int descriptor_ = -1;
};

// A file of the player's made read-only stays as it is.
QString writable(const QFileInfo& target) {
    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return {};
    return qt_error_string(errno);
}

// So that the rename itself survives a power cut. Best effort: the file is in place already, and
// a failure here must not make the caller save it a second time.
void syncFolder(const QString& folder) {
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

QString replaceFile(const QString& path, const QByteArray& bytes, const QStringList& siblings) {
    const FileEntry entry = examineFile(path);
    if (entry.kind == FileEntry::Kind::other)
        return notRegularReason(entry.what);
    if (entry.kind == FileEntry::Kind::unreachable)
        return entry.what;

    const QFileInfo target = finalFile(path);
    removeLeftTemporaries(target, siblings);
    if (QString reason = writable(target); !reason.isEmpty())
        return reason;

    NewContent content;
    QString reason = content.create(target);
    if (reason.isEmpty())
        reason = content.write(bytes);
    if (reason.isEmpty())
        reason = content.put(target);
    if (!reason.isEmpty())
        return reason;
    syncFolder(target.absolutePath());
    return {};
}

}  // namespace pelkor
