// my_pelkor: the four windows in their order, the main window shown, then the event loop.
#include <QApplication>

#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "highscores/tform2.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace pelkor;

    TForm1 form1;
    Form1 = &form1;
    TForm2 form2(&form1);
    Form2 = &form2;
    TForm3 form3(&form1);
    Form3 = &form3;
    TForm4 form4(&form1);
    Form4 = &form4;

    Form1->show();
    QApplication::exec();
    return 0;
}
