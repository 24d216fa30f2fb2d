#include "foldermademeanwhile.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>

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

// Whether the call for `path` is the one to lose the race.
bool losesTheRace(const char* path) {
    Race& r = race();
    const std::lock_guard<std::mutex> guard(r.mutex);
    if (r.happened || r.path.isEmpty() || r.path != path)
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

// Stands in for the C library's mkdir in this test program, Qt's calls included; mkdirat, which
// it does not replace, makes the folders.
extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    if (pelkor::test::losesTheRace(path)) {
        ::mkdirat(AT_FDCWD, path, mode);
        errno = EEXIST;
        return -1;
    }
    return ::mkdirat(AT_FDCWD, path, mode);
}
