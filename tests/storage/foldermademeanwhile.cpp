#include "foldermademeanwhile.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>
#include <string>

namespace pelkor::test {
namespace {

struct Race {
    std::mutex mutex;
    QByteArray path;  // empty while no race is set
    bool happened = false;
};

Race& race() {
    static Race theRace;
    return theRace;
}

// The path a name in a folder has, as the race names it.
QByteArray pathOf(int folder, const char* name) {
    if (name[0] == '/' || folder == AT_FDCWD)
        return name;
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
        return name;
    return QByteArray(target, length) + '/' + name;
}

// Whether the call for the name in the folder is the one to lose the race.
bool losesTheRace(int folder, const char* name) {
    Race& r = race();
    const std::lock_guard<std::mutex> guard(r.mutex);
    if (r.happened || r.path.isEmpty() || r.path != pathOf(folder, name))
        return false;
    r.happened = true;
    return true;
}

}  // namespace

FolderMadeMeanwhile::FolderMadeMeanwhile(const QString& path) {
    const std::lock_guard<std::mutex> guard(race().mutex);
    race().path = QFile::encodeName(path);
    race().happened = false;
}

FolderMadeMeanwhile::~FolderMadeMeanwhile() {
    const std::lock_guard<std::mutex> guard(race().mutex);
    race().path.clear();
}

bool FolderMadeMeanwhile::happened() const {
    const std::lock_guard<std::mutex> guard(race().mutex);
    return race().happened;
}

}  // namespace pelkor::test

// Stands in for the C library's mkdirat and mkdir in this test program, Qt's calls included; the
// system call itself makes the folders.
extern "C" int mkdirat(int folder, const char* name, mode_t mode) noexcept {
    if (pelkor::test::losesTheRace(folder, name)) {
        ::syscall(SYS_mkdirat, folder, name, mode);
        errno = EEXIST;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_mkdirat, folder, name, mode));
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    return mkdirat(AT_FDCWD, path, mode);
}
