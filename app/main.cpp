// my_pelkor: the four windows in their order, the main window shown, then the event loop.
#include <QApplication>

#include <memory>

#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "highscores/tform2.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace pelkor;

    // The windows live until the event loop ends; the dialogs go before the main window.
    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    auto form2 = std::make_unique<TForm2>(form1.get());
    Form2 = form2.get();
    auto form3 = std::make_unique<TForm3>(form1.get());
    Form3 = form3.get();
    auto form4 = std::make_unique<TForm4>(form1.get());
    Form4 = form4.get();

    Form1->show();
    QApplication::exec();

    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    form4.reset();
    form3.reset();
    form2.reset();
    form1.reset();
    return 0;
}
