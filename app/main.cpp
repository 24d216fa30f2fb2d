// Pelkor: the main window, which creates the other windows, shown; then the event loop.
#include <QApplication>

#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pelkor::MainWindow window;
    window.show();
    return QApplication::exec();
}
