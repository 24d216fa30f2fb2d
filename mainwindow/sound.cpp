// Sounds and the sound switch.
#include <QFileInfo>

#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

void MainWindow::playSound(const QString& fileName) {
    const QString inSoundFolder = programFolder + QStringLiteral("sound/") + fileName;
    // A bare name is taken in the working directory.
    const QString path =
        fileExists(inSoundFolder) ? inSoundFolder : QFileInfo(fileName).absoluteFilePath();
    if (sound_ == nullptr) {
        ownSound_ = std::make_unique<CanberraPlayer>();
        sound_ = ownSound_.get();
    }
    sound_->play(path);
}

void MainWindow::toggleSound() {
    soundAction->setChecked(!soundAction->isChecked());
}

}  // namespace pelkor
