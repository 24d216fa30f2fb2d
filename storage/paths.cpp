#include "storage/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelkor {

QString homePath() {
    return QString::fromLocal8Bit(qgetenv("HOME"));
}

QString dataFolder() {
    return homePath() + QStringLiteral("/Pelkor");
}

QString scoreFolder() {
    return dataFolder() + QStringLiteral("/HighScore");
}

void ensureDataFolder() {
    if (folderExists(dataFolder()))
        return;
    QDir().mkdir(dataFolder());
    QDir().mkdir(scoreFolder());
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
