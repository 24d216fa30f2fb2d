#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dropdownlist.h"
#include "rules/options.h"

namespace pelkor {

// The options window: neighbour rule, game mode, time killer and its seconds. Its controls are
// the one store of these options; the main window reads them through options() and sets the mode
// and the time killer through the calls below. Setting a control from code never runs the
// handlers here.
class OptionsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    // The options as the controls show them at this moment. No mode button checked is normal
    // mode.
    GameOptions options() const;

    void checkModeButton(GameMode mode);
    void uncheckModeButtons();
    void setTimeKiller(bool on);

    // --- the design, in focus order ---
    DropDownList* secondsList = nullptr;  // the time killer's seconds: "6", "3"
    QRadioButton* normalModeButton = nullptr;
    QRadioButton* shiftModeButton = nullptr;
    QRadioButton* megaShiftModeButton = nullptr;
    DropDownList* neighbourRuleList = nullptr;
    QCheckBox* timeKillerBox = nullptr;
    QLabel* scoringRuleLabel = nullptr;  // how the chosen seconds change the points
    QPushButton* exitButton = nullptr;

  private:
    void createControls();
    void secondsChanged();     // the player picked other seconds
    void timeKillerClicked();  // the player clicked the box; it already shows its new state
    void showScoringRule();
    QRadioButton* modeButton(GameMode mode) const;
};

}  // namespace pelkor
