// The sponsor link: the sponsor's home page in the player's web browser.
#include "mainwindow/sponsor.h"

#include <QDesktopServices>
#include <QUrl>

namespace pelkor {

const char* sponsorAddress() {
    return "https://www.example.org";
}

void openSponsorPage() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(sponsorAddress())));
}

}  // namespace pelkor
