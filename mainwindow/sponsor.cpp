// The sponsor link: the sponsor's home page in the player's web browser.
#include <QDesktopServices>
#include <QUrl>

#include "mainwindow/mainwindow.h"
#include "toolkit/messages.h"

namespace pelkor {

const char* MainWindow::sponsorAddress() {
    return "https://www.example.org";
}

void MainWindow::openInBrowser(const QString& address) {
    // Without a browser the command would do nothing at all; the player is told, and can open
    // the page by hand.
    if (!QDesktopServices::openUrl(QUrl(address)))
        showStandardError(
            QStringLiteral("No web browser could be started to open \"%1\".").arg(address));
}

void MainWindow::openSponsorPage() {
    openInBrowser(QString::fromLatin1(sponsorAddress()));
}

}  // namespace pelkor
