// The yardstick: a bare Qt window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(420, 580);
    window.show();
    return QApplication::exec();
}
