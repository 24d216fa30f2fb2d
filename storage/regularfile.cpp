/*
 * Reads a whole file at a FilePlace found earlier and checks read bytes against the line layout
 * the game writes. readRegularFile first answers from the FileEntry kind the earlier look
 * recorded; only for a regular entry does it open the name inside the place's folder, then check
 * type and size again on the descriptor itself. unlikeTheGamesLines checks the line count, each
 * line through a caller's test, and the final LF. unlikeWhatTheGameWrites builds on it by testing
 * each line against the matching line of the expected bytes.
 */
#include "storage/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace pelkor {

namespace {

// A path part that is not a folder counts as an absent name, so both give Outcome::missing rather
// than failed.
bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FileContents notRead(FileContents::Outcome outcome, QString reason = {}, bool throughLink = false) {
    return {outcome, {}, std::move(reason), throughLink};
}

qsizetype linesIn(const QByteArray& bytes) {
    // LF-ended lines plus an unended last one: "a\nb" and "a\nb\n" both count 2, and empty counts
    // 0.
    return bytes.count('\n') + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);
}

}  // namespace

FileContents readRegularFile(const FilePlace& place, qint64 limit) {
    using Outcome = FileContents::Outcome;
    const FileEntry& entry = place.entry;
    // Every kind but regular is answered from the earlier look, without opening anything.
    switch (entry.kind) {
        case FileEntry::Kind::missing:
            return notRead(Outcome::missing, {}, entry.throughLink);
        case FileEntry::Kind::other:
            return notRead(Outcome::notRegular, entry.what);
        case FileEntry::Kind::strangersLink:
            return notRead(Outcome::strangersLink, entry.what);
        case FileEntry::Kind::unreachable:
            return notRead(Outcome::failed, entry.what);
        case FileEntry::Kind::regular:
            break;
    }

    // Something else may have taken the file's place since the look: opening without waiting
    // and looking again at what was opened keeps even that from blocking or being read.
    const bool link = entry.throughLink;
    // The name is resolved inside the folder descriptor the look produced, not from the full path.
    const int descriptor = ::openat(place.folder.descriptor(), place.name.constData(),
                                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return notRead(isMissing(errno) ? Outcome::missing : Outcome::failed,
                       qt_error_string(errno), link);
    QFile file;
    // Once QFile owns the descriptor with AutoCloseHandle, every later return closes it; only this
    // failed open needs the explicit close.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return notRead(Outcome::failed, file.errorString(), link);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return notRead(Outcome::failed, qt_error_string(errno), link);
    if (!S_ISREG(status.st_mode))
        return notRead(Outcome::notRegular, fileKind(status.st_mode), link);
    // A file already above the limit is refused before any byte is read.
    if (status.st_size > limit)
        return notRead(Outcome::tooLarge, {}, link);

    // Asking for one byte past the limit reveals growth after fstat: with limit 1024, a file now
    // 2000 bytes long yields 1025 bytes and is refused as tooLarge.
    FileContents contents{Outcome::read, file.read(limit + 1), {}, link};
    if (file.error() != QFileDevice::NoError)
        return notRead(Outcome::failed, file.errorString(), link);
    // The file may have grown since the look.
    if (contents.bytes.size() > limit)
        return notRead(Outcome::tooLarge, {}, link);
    return contents;
}

QString unlikeTheGamesLines(const QByteArray& bytes, qsizetype lines,
                            const std::function<bool(qsizetype, QByteArrayView)>& asWritten) {
    // Checked first because linesIn gives 0 for empty bytes, which would otherwise pass for a
    // zero-line expectation.
    if (bytes.isEmpty())
        return QStringLiteral("it is empty");
    const qsizetype held = linesIn(bytes);
    if (held != lines)
        return QStringLiteral("it holds %1 %2, not the %3 the game writes")
            .arg(held)
            .arg(held == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
            .arg(lines);
    qsizetype start = 0;
    for (qsizetype line = 0; line < lines; ++line) {
        const qsizetype end = bytes.indexOf('\n', start);
        // Only the last line can lack a following LF once the counts match, so it runs to the end
        // of the bytes.
        const qsizetype size = (end < 0 ? bytes.size() : end) - start;
        if (!asWritten(line, QByteArrayView(bytes).sliced(start, size)))
            return QStringLiteral("line %1 is not as the game writes it").arg(line + 1);
        start += size + 1;
    }
    // Checked only after every line matched, so a differing line is named before a missing final
    // LF.
    if (!bytes.endsWith('\n'))
        return QStringLiteral("its last line has no line end");
    return {};
}

QString unlikeWhatTheGameWrites(const QByteArray& bytes, const QByteArray& written) {
    if (bytes == written)
        return {};
    // split yields one piece more than the LFs, but at(line) stays below linesIn(written):
    // "a\nb\n" splits into three pieces and only indices 0 and 1 are asked for.
    const QList<QByteArray> writtenLines = written.split('\n');
    return unlikeTheGamesLines(bytes, linesIn(written),
                               [&writtenLines](qsizetype line, QByteArrayView held) {
                                   return held == writtenLines.at(line);
                               });
}

}  // namespace pelkor
