// The sponsor link: the sponsor's home page in the player's web browser.
#include "mainwindow/sponsor.h"

#include <QDesktopServices>
#include <QUrl>

#include "toolkit/messages.h"

namespace pelkor {

const char* sponsorAddress() {
    return "https://www.example.org";
}

void openSponsorPage() {
    const QString address = QString::fromLatin1(sponsorAddress());
    // Without a browser the command would do nothing at all; the player is told, and can open
    // the page by hand.
    if (!QDesktopServices::openUrl(QUrl(address)))
        showStandardError(
            QStringLiteral("No web browser could be started to open \"%1\".").arg(address));
}

}  // namespace pelkor
