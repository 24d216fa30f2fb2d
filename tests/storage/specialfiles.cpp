/*
 * Builds the set of entries that are not regular files, which tests put where a game file belongs.
 * Each entry comes with a maker that creates it at a given path through POSIX calls and reports
 * the system's reason when it cannot. All makers funnel their results through one helper that
 * turns a nonzero return into the errno text. linkTo wraps another maker so the target is made
 * first and the link second. makeOrSkip runs a maker, and fileType reads back the kind of an entry
 * without following links.
 */
#include "specialfiles.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pelkor::test {

namespace {

using Maker = std::function<bool(const QString& path, std::string& why)>;

// Takes errno only when the result is nonzero, so it must run straight after the system call,
// before anything else can change errno; on 0 it returns true and leaves why as it was.
bool succeeded(int result, std::string& why) {
    if (result != 0)
        why = std::strerror(errno);
    return result == 0;
}

bool makeFifo(const QString& path, std::string& why) {
    return succeeded(mkfifo(QFile::encodeName(path).constData(), 0600), why);
}

// A twin of /dev/null: the kind of device a link once led the game to replace.
bool makeDevice(const QString& path, std::string& why) {
    return succeeded(mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)),
                     why);
}

bool makeSocket(const QString& path, std::string& why) {
    const int socketHandle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address is zero-filled, so a name shorter than sun_path keeps a terminating zero after
    // the copy; a name of sun_path's size or longer is refused rather than cut short.
    if (socketHandle < 0 || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        why = "no socket";
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), name.size());
    // Binding is what puts the socket entry on disk; the handle is closed at once and the entry
    // stays behind for the test to find.
    const int bound = bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    close(socketHandle);
    return succeeded(bound, why);
}

bool makeFolder(const QString& path, std::string& why) {
    return succeeded(mkdir(QFile::encodeName(path).constData(), 0700), why);
}

// Without a maker: a link into a folder that is not there, so that it leads nowhere a file can be.
Maker linkTo(const Maker& makeTarget) {
    return [makeTarget](const QString& path, std::string& why) {
        const QString target =
            path + (makeTarget ? QStringLiteral(".target") : QStringLiteral(".gone/target"));
        // The target is made before the link, so a target that cannot be made leaves no link, and
        // why holds the target's reason.
        if (makeTarget && !makeTarget(target, why))
            return false;
        return succeeded(
            symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
            why);
    };
}

}  // namespace

std::vector<SpecialFile> specialFiles() {
    const QString link = QStringLiteral("a symbolic link to ");
    return {
        {"fifo", QStringLiteral("a named pipe (FIFO)"), makeFifo},
        {"device", QStringLiteral("a character device"), makeDevice},
        {"socket", QStringLiteral("a socket"), makeSocket},
        {"folder", QStringLiteral("a folder"), makeFolder},
        {"link_to_fifo", link + QStringLiteral("a named pipe (FIFO)"), linkTo(makeFifo)},
        {"link_to_device", link + QStringLiteral("a character device"), linkTo(makeDevice)},
        {"link_to_socket", link + QStringLiteral("a socket"), linkTo(makeSocket)},
        {"link_to_folder", link + QStringLiteral("a folder"), linkTo(makeFolder)},
        {"link_to_nothing", link + QStringLiteral("nothing"), linkTo(nullptr)},
    };
}

void makeOrSkip(const SpecialFile& special, const QString& path) {
    std::string why;
    if (special.make(path, why))
        return;
    // Only entries whose name contains "device" may skip, which covers both the device and the
    // link to one. GTEST_SKIP and FAIL return from this helper only, so the calling test must
    // check for a skip or fatal failure itself before going on.
    if (special.name.find("device") != std::string::npos)
        GTEST_SKIP() << "mknod is not permitted here (" << why << "); CI runs as root";
    FAIL() << "cannot make " << special.name << ": " << why;
}

unsigned fileType(const QString& path) {
    struct stat status {};
    // lstat reports a link as a link rather than as its target. A path that cannot be examined, a
    // missing one for instance, gives 0, which matches no S_IF kind.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

}  // namespace pelkor::test
