#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/droplist.h"

namespace pelkor {

// The options window: neighbour rule, game mode, time killer and its seconds. Its controls are
// the one store of these options; the main window reads and sets them directly. Setting a
// control from code never runs the handlers here.
class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    // --- the design, in focus order ---
    DropDownList* ComboBox1 = nullptr;  // time-killer seconds: "6", "3"
    QRadioButton* mode1 = nullptr;      // normal mode
    QRadioButton* mode2 = nullptr;      // shift mode
    QRadioButton* mode3 = nullptr;      // mega shift mode
    DropDownList* ComboBox2 = nullptr;  // neighbour rule
    QCheckBox* timekiller = nullptr;
    QLabel* Label1 = nullptr;  // the scoring rule of the chosen seconds
    QPushButton* Button1 = nullptr;

    // --- the handlers ---
    void ComboBox1Change();  // the player picked other seconds
    void timekillerClick();  // the player clicked the box; it already shows its new state
    void Button1Click();

  private:
    void createControls();
    void showRuleText();
};

}  // namespace pelkor
