// The start of a run, when the main window is first shown, and its end, when it closes.
#include "dialogs/tform3.h"
#include "mainwindow/captions.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"
#include "toolkit/radiobuttons.h"

namespace pelkor {

void TForm1::FormShow() {
    day_value = 0;
    ImageControl1->hide();
    for (ImageControl* control : {Imagered, Imageyellow, Imagelime, Imageblue, Imagefuchsia,
                                  Imagered2, Imageyellow2, Imagelime2, Imageblue2, Imagefuchsia2})
        control->hide();
    for (ImageControl* control : {a1, a2, a3, a4, a5, a11, a22, a33, a44, a55})
        control->hide();
    Button2->show();
    ProgressBar1->setMaximum(15);
    countdown = 15;
    Form3->timekiller->setChecked(false);
    uncheck(Form3->mode1);
    uncheck(Form3->mode2);
    uncheck(Form3->mode3);
    timekiller_level = 0;
    neighbour_mode = 1;
    Timer1->setEnabled(false);
    game_mode = 1;
    skin = 1;
    total_play_time = 0;
    runClock_.restart();
    bubble_size = 30;
    RadioButton1->setChecked(true);
    applyStateFile();
    if (game_mode == 1)
        Form3->mode1->setChecked(true);
    else if (game_mode == 2)
        Form3->mode2->setChecked(true);
    else if (game_mode == 3)
        Form3->mode3->setChecked(true);
    if (skin == 1)
        Skin11Click();
    game_->merk_apfel_z(Label1->text().toStdString(), Label4->text().toStdString());
    setModeCaption();
}

void TForm1::setModeCaption() {
    QString text = caption::kNormal;
    if (Form3->mode2->isChecked())
        text = caption::kShift;
    if (Form3->mode3->isChecked())
        text = caption::kMegaShift;
    setWindowTitle(text);
}

}  // namespace pelkor
