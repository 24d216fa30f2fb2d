// my_pelkor: the four windows in their order, the main window shown, then the event loop.
#include <QApplication>

#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const pelkor::Forms forms;
    pelkor::Form1->show();
    QApplication::exec();
    return 0;
}
