// The palette, the drawing of the board and the new game.
#include "dialogs/tform3.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

namespace pelkor {

void TForm1::Skin11Click() {
    const std::array<ImageControl*, 10> builtIn = {a1, a2, a3, a4, a5, a11, a22, a33, a44, a55};
    for (int index = 0; index < 10; ++index)
        fillPalette(index, builtIn[index]->picture());
    New1Click();
    skin = 1;
}

void TForm1::New1Click() {
    game_->apfel_z_ok = true;
    game_->score = 0;
    Label1->setText(QString());
    Label4->setText(QString());
    countdown = seconds();
    Timer1->setEnabled(Form3->timekiller->isChecked());
    for (ImageControl* image : centralWidget()->findChildren<ImageControl*>())
        image->resize(bubble_size, bubble_size);
    random_->reseed_from_clock();
    game_->set_color(bubble_size);
    set_picture();
    // Undo right after a new game brings back this deal, never the previous game.
    game_->merk_apfel_z(Label1->text().toStdString(), Label4->text().toStdString());
}

void TForm1::set_picture() {
    for (int n = 1; n <= kCells; ++n) {
        const t_Bubble& cell = game_->spielfeld[column_of_tag(n)][row_of_tag(n)];
        Image[n]->setPicture(pixmapOf(cell.bitmap));
        Image[n]->move(cell.left, cell.top);
    }
}

void TForm1::drawSelection() {
    for (int n = 1; n <= kCells; ++n) {
        const t_Bubble& cell = game_->spielfeld[column_of_tag(n)][row_of_tag(n)];
        if (cell.marked)
            Image[n]->setPicture(pixmapOf(cell.bitmap));
    }
}

void TForm1::set_picture_selection() {
    game_->set_marked_bitmaps(true);
    drawSelection();
}

void TForm1::del_picture_selection() {
    game_->set_marked_bitmaps(false);
    drawSelection();
    game_->clear_marks();
}

}  // namespace pelkor
