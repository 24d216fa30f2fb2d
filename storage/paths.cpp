#include "storage/paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

#include "storage/fileplace.h"

namespace pelkor {

namespace {

// A handle on a HOME whose name Qt cannot hold. Tests change HOME, so a new name takes a new
// handle; the old one closes.
class HomeHandle {
  public:
    HomeHandle() = default;
    HomeHandle(const HomeHandle&) = delete;
    HomeHandle& operator=(const HomeHandle&) = delete;
    ~HomeHandle() { closeHandle(); }

    // "/proc/self/fd/N", a name made of ASCII that leads into the folder; empty when the folder
    // cannot be opened.
    QString pathFor(const QByteArray& home) {
        const std::lock_guard<std::mutex> guard(mutex_);
        if (home != home_) {
            closeHandle();
            home_ = home;
            descriptor_ = ::open(home.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return descriptor_ < 0 ? QString() : prefix();
    }

    // A path through the handle with HOME's own name in front, decoded as well as it goes.
    QString shown(const QString& path) {
        const std::lock_guard<std::mutex> guard(mutex_);
        if (descriptor_ < 0)
            return path;
        const QString start = prefix();
        if (path != start && !path.startsWith(start + QLatin1Char('/')))
            return path;
        return QFile::decodeName(home_) + path.mid(start.size());
    }

  private:
    QString prefix() const { return QStringLiteral("/proc/self/fd/%1").arg(descriptor_); }
    void closeHandle() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

    std::mutex mutex_;
    QByteArray home_;
    int descriptor_ = -1;
};

HomeHandle& homeHandle() {
    static HomeHandle handle;
    return handle;
}

}  // namespace

QString homePath() {
    const QByteArray bytes = qgetenv("HOME");
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) == bytes)
        return name;
    const QString handle = homeHandle().pathFor(bytes);
    // A HOME that cannot be opened holds no data folder either; its lossy name finds none.
    return handle.isEmpty() ? name : handle;
}

QString shownPath(const QString& path) {
    return homeHandle().shown(path);
}

QString dataFolder() {
    return homePath() + QStringLiteral("/Pelkor");
}

QString scoreFolder() {
    return dataFolder() + QStringLiteral("/HighScore");
}

QString ensureDataFolder() {
    if (folderExists(dataFolder()))
        return {};
    return makeFolderAndParent(scoreFolder());
}

QString executableFolder() {
    const QStringList arguments = QCoreApplication::arguments();
    const QString zero = arguments.isEmpty() ? QString() : arguments.first();
    const qsizetype slash = zero.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        return zero.left(slash + 1);
    // Started through the search path: argument zero names no folder.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString& path) {
    return QFileInfo(path).isDir();
}

}  // namespace pelkor
