// Pelkor: the main window, which creates the other windows, shown; then the event loop.
#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

#include "mainwindow/mainwindow.h"
#include "resources/resourcepaths.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The background picture is decoded while the windows are built, and the window is shown
    // and painted with it in place: the first frame the player sees is the finished one. (Qt's
    // plugins and settings are not ready for other threads before the application object is.)
    // The font list, which the first measurement of a text reads, is read meanwhile as well.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    const QSize cover = pelkor::Background::minimumReadSize();
    const QFuture<QImage> picture =
        pelkor::Background::decode(pelkor::resources::backgroundPicture(), cover);
    pelkor::MainWindow window;
    pelkor::Background* background = window.controls().background;
    background->loadLater(picture, cover);
    window.show();
    // The first paint comes from the event loop; before it, the decode (and, should the last
    // run's board size need more, a larger one) is done.
    background->waitForPicture();
    return QApplication::exec();
}
