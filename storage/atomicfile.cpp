#include "storage/atomicfile.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

#include "storage/filelock.h"
#include "storage/fileplace.h"

namespace pelkor {

namespace {

// The file's name inside a temporary file's name: short enough that the whole stays within the
// 255 bytes a name may have, whatever the file is called.
QString nameInTemporary(const QString& fileName) {
    constexpr qsizetype kLongest = 64;
    qsizetype size = qMin(fileName.size(), kLongest);
    if (size < fileName.size() && fileName.at(size - 1).isHighSurrogate())
        --size;
    return fileName.left(size);
}

// ".pelkor-save.NAME.": hidden, and no person names a file of theirs so. temporaryNames below
// matches it.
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

// Matches the temporary names of the files, with the file's part of the name in group 1.
QRegularExpression temporaryNames(const QStringList& fileNames) {
    QStringList alternatives;
    for (const QString& name : fileNames)
        alternatives += QRegularExpression::escape(nameInTemporary(name));
    return QRegularExpression(QStringLiteral("^\\.pelkor-save\\.(%1)\\.[A-Za-z0-9]{6}$")
                                  .arg(alternatives.join(QLatin1Char('|'))));
}

// Removes what killed saves of the file left beside it, and what those of its siblings left a
// minute or more ago, each only while that file's lock can be had at once: a save in progress
// holds it. The caller holds the file's own lock.
void removeLeftTemporaries(const FolderHandle& folder, const QString& fileName,
                           const QStringList& siblings, bool playersFolder) {
    const int listing = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    const QRegularExpression own = temporaryNames({fileName});
    const QRegularExpression others = temporaryNames(siblings);
    const qint64 aMinuteAgo = QDateTime::currentSecsSinceEpoch() - 60;
    // The siblings' leftovers, by the sibling's name in them.
    QMap<QString, QList<QByteArray>> ofSiblings;
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const bool ours = own.match(name).hasMatch();
        const QRegularExpressionMatch sibling =
            siblings.isEmpty() ? QRegularExpressionMatch() : others.match(name);
        if (!ours && !sibling.hasMatch())
            continue;
        // Only regular files: a link of that name may lead anywhere.
        struct stat status {};
        if (::fstatat(folder.descriptor(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        if (ours)
            ::unlinkat(folder.descriptor(), entry->d_name, 0);
        else if (status.st_mtim.tv_sec < aMinuteAgo)
            ofSiblings[sibling.captured(1)] += QByteArray(entry->d_name);
    }
    ::closedir(entries);
    for (auto left = ofSiblings.cbegin(); left != ofSiblings.cend(); ++left) {
        const QString& sibling = left.key();
        const auto named = std::find_if(siblings.cbegin(), siblings.cend(), [&](const QString& s) {
            return nameInTemporary(s) == sibling;
        });
        if (named == siblings.cend())
            continue;
        const FileLock lock(folder, QFile::encodeName(*named), *named, playersFolder,
                            std::chrono::milliseconds(0));
        if (!lock.held())
            continue;
        for (const QByteArray& name : left.value())
            ::unlinkat(folder.descriptor(), name.constData(), 0);
    }
}

// The new content on its way: a file of its own beside the file it replaces, in the folder the
// place found, which goes again unless it took that file's place.
class NewContent {
  public:
    explicit NewContent(int folder) : folder_(folder) {}
    NewContent(const NewContent&) = delete;
    NewContent& operator=(const NewContent&) = delete;
    ~NewContent() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!name_.isEmpty())
            ::unlinkat(folder_, name_.constData(), 0);
    }

    // Creates it beside `target` with the target's permissions, or as a new file would get them.
    QString create(const QByteArray& target) {
        struct stat existing {};
        const bool exists =
            ::fstatat(folder_, target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        const QString prefix = temporaryPrefix(QFile::decodeName(target));
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(prefix + randomSuffix());
            // Unreadable to others until it has the target's permissions.
            descriptor_ = ::openat(folder_, name.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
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

    // On the disk first, so that a power cut after the rename finds the new content whole. Takes
    // the place of exactly what was found there: nothing, or the regular file of that stamp.
    QString put(const QByteArray& target, const FileEntry& found) {
        if (::fsync(descriptor_) != 0)
            return qt_error_string(errno);
        const int descriptor = std::exchange(descriptor_, -1);
        if (::close(descriptor) != 0)
            return qt_error_string(errno);
        QString reason = found.kind == FileEntry::Kind::missing ? putWhereNothingIs(target)
                                                                : putInPlaceOf(target, found);
        if (reason.isEmpty())
            name_.clear();
        return reason;
    }

  private:
    QString putInPlaceOf(const QByteArray& target, const FileEntry& found) {
        if (regularFileStamp(folder_, target) != found.stamp)
            return changedMeanwhile();
        if (::renameat(folder_, name_.constData(), folder_, target.constData()) != 0)
            return qt_error_string(errno);
        return {};
    }

    // Whatever has come to stand at the name meanwhile stays.
    QString putWhereNothingIs(const QByteArray& target) {
        if (::renameat2(folder_, name_.constData(), folder_, target.constData(),
                        RENAME_NOREPLACE) == 0)
            return {};
        if (errno == EEXIST)
            return changedMeanwhile();
        if (errno != EINVAL && errno != ENOSYS)
            return qt_error_string(errno);
        // A file system that cannot rename so: a hard link cannot replace either.
        if (::linkat(folder_, name_.constData(), folder_, target.constData(), 0) != 0)
            return errno == EEXIST ? changedMeanwhile() : qt_error_string(errno);
        ::unlinkat(folder_, name_.constData(), 0);
        return {};
    }

    static QString changedMeanwhile() {
        return QStringLiteral("the file changed while the game was saving it");
    }

    int folder_;
    QByteArray name_;  // empty once it has taken the target's place
    int descriptor_ = -1;
};

// A file of the player's made read-only stays as it is.
QString writable(int folder, const QByteArray& target) {
    if (::faccessat(folder, target.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return {};
    return qt_error_string(errno);
}

// So that the rename itself survives a power cut. Best effort: the file is in place already, and
// a failure here must not make the caller save it a second time.
void syncFolder(int folder) {
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

QString replaceFile(const FilePlace& place, const QByteArray& bytes, const QStringList& siblings) {
    switch (place.entry.kind) {
        case FileEntry::Kind::other:
            return notRegularReason(place.entry.what);
        case FileEntry::Kind::strangersLink:
        case FileEntry::Kind::unreachable:
            return place.entry.what;
        case FileEntry::Kind::missing:
        case FileEntry::Kind::regular:
            break;
    }
    if (!place.folder.isValid())
        return qt_error_string(ENOENT);

    const int folder = place.folder.descriptor();
    removeLeftTemporaries(place.folder, QFile::decodeName(place.name), siblings,
                          place.entry.throughLink);
    if (QString reason = writable(folder, place.name); !reason.isEmpty())
        return reason;

    NewContent content(folder);
    QString reason = content.create(place.name);
    if (reason.isEmpty())
        reason = content.write(bytes);
    if (reason.isEmpty())
        reason = content.put(place.name, place.entry);
    if (!reason.isEmpty())
        return reason;
    syncFolder(folder);
    return {};
}

QString replaceFile(const QString& path, const QByteArray& bytes, const QStringList& siblings) {
    return replaceFile(findFile(path), bytes, siblings);
}

}  // namespace pelkor
