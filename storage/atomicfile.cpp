#include "storage/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include "storage/regularfile.h"

namespace pelkor {

namespace {

// The file QSaveFile really replaces: it follows links to their end.
QFileInfo finalFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info;
}

// QSaveFile names its temporary file like the file with "." and six letters or digits added.
QRegularExpression temporaryNames(const QStringList& names) {
    QStringList alternatives;
    for (const QString& name : names)
        alternatives += QRegularExpression::escape(name);
    return QRegularExpression(
        QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(alternatives.join(QLatin1Char('|'))));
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

    QSaveFile file(path);
    // Unbuffered, so that every write reports its own failure: a buffered write that fails only
    // when commit() flushes it goes unnoticed there and leaves a truncated file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return file.errorString();  // the destructor discards the new file
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    syncFolder(target.absolutePath());
    return {};
}

}  // namespace pelkor
