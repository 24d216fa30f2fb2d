// Sounds and the sound switch.
#include <QFileInfo>

#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

void MainWindow::playSound(const QString& fileName) {
    const QString inSoundFolder = services_.programFolder + QStringLiteral("sound/") + fileName;
    // A bare name is taken in the working directory.
    const QString path =
        fileExists(inSoundFolder) ? inSoundFolder : QFileInfo(fileName).absoluteFilePath();
    if (services_.sound == nullptr) {
        ownSound_ = std::make_unique<CanberraPlayer>();
        services_.sound = ownSound_.get();
    }
    services_.sound->play(path);
}

void MainWindow::toggleSound() {
    controls_.soundAction->setChecked(!controls_.soundAction->isChecked());
}

}  // namespace pelkor
