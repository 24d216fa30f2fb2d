// The four board-size buttons. Each runs on every change of its check, also when it loses it.
#include "dialogs/tform3.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"
#include "toolkit/windowsize.h"

namespace pelkor {

void TForm1::boardSizeChange(int size, QRadioButton* modeButton, int width, int height) {
    bubble_size = size;
    if (modeButton != nullptr)
        modeButton->setChecked(true);
    setOuterWidth(this, width);
    setOuterHeight(this, height);
    New1Click();
}

void TForm1::RadioButton1Change() {
    boardSizeChange(30, Form3->mode1, 420, 580);
}
void TForm1::RadioButton2Change() {
    boardSizeChange(40, Form3->mode2, 580, 680);
}
void TForm1::RadioButton3Change() {
    boardSizeChange(60, Form3->mode3, 800, 950);
}
void TForm1::RadioButton4Change() {
    boardSizeChange(70, nullptr, 930, 1060);
}

}  // namespace pelkor
