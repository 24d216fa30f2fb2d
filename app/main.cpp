// Pelkor: the main window, which creates the other windows, shown; then the event loop.
#include <QApplication>

#include "mainwindow/mainwindow.h"
#include "resources/resourcepaths.h"

int main(int argc, char* argv[]) {
    // The background picture is decoded while Qt starts and the windows are built, and the
    // window is shown and painted with it in place: the first frame the player sees is the
    // finished one.
    const QSize cover = pelkor::Background::startSize();
    const QFuture<QImage> picture =
        pelkor::Background::decode(pelkor::resources::backgroundPicture(), cover);
    QApplication application(argc, argv);
    pelkor::MainWindow window;
    window.background->loadLater(picture, cover);
    window.background->waitForPicture();
    window.show();
    // The show applies the last run's board size; a larger one needs the picture decoded again.
    window.background->waitForPicture();
    return QApplication::exec();
}
