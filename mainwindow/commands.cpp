// The "Modus", "Statistik" and "Hilfe" commands.
#include <QDialog>

#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "highscores/tform2.h"
#include "mainwindow/captions.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

namespace pelkor {

void TForm1::MenuItem2Click() {
    showModal(Form3);
    const int n = seconds();
    ProgressBar1->setMaximum(n);
    countdown = ProgressBar1->maximum();
    setProgress(countdown);
    New1Click();

    const RuleOptions rule = options();
    game_mode = 1;
    neighbour_mode = rule.orthogonal() ? 1 : 2;
    QString text = caption::kNormal;
    if (Form3->mode2->isChecked()) {
        text = caption::kShift;
        game_mode = 2;
    }
    if (Form3->mode3->isChecked()) {
        text = caption::kMegaShift;
        game_mode = 3;
    }
    if (Form3->timekiller->isChecked()) {
        // Compared as text, as the scoring does.
        if (rule.seconds == "3") {
            text += caption::kTimekillerFast;
            timekiller_level = 1;
        } else {
            text += caption::kTimekillerSlow;
            timekiller_level = 2;
        }
    } else {
        timekiller_level = 0;
    }
    if (!rule.orthogonal())
        text += caption::kDiagonal;
    setWindowTitle(text);
    Timer1->setEnabled(Form3->timekiller->isChecked());
    timer_on = Timer1->Enabled();
}

void TForm1::fillHighscoreFields(int points) {
    Form2->points = points;
    fill_highscore_fields();
}

void TForm1::MenuItem3Click() {
    fillHighscoreFields(0);
    showModal(Form2);
}

void TForm1::MenuItem12Click() {
    showModal(Form4);
}

}  // namespace pelkor
