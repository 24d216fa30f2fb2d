// Sounds, the sound switch and the sponsor link.
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "mainwindow/tform1.h"
#include "toolkit/paths.h"

namespace pelkor {

void TForm1::my_Play(const QString& fileName) {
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

void TForm1::Sound1Click() {
    Sound1->setChecked(!Sound1->isChecked());
}

const char* TForm1::sponsorAddress() {
    return "https://www.example.org";
}

void TForm1::OpenLinkInDefaultBrowser(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

void TForm1::MenuItem14Click() {
    OpenLinkInDefaultBrowser(QString::fromLatin1(sponsorAddress()));
}

}  // namespace pelkor
