#include "dialogs/optionswindow.h"
#include "toolkit/design.h"

namespace pelkor {

void OptionsWindow::createControls() {
    // "Form3" and "Label1" are the design's placeholder names. The game has always shown them:
    // the title bar keeps "Form3", and the label "Label1" until the time killer's box or seconds
    // first change.
    setWindowTitle(QStringLiteral("Form3"));
    resize(217, 297);

    // Created in focus order.
    secondsList = new DropDownList(this);
    secondsList->addItems({QStringLiteral("6"), QStringLiteral("3")});
    secondsList->setCurrentIndex(1);
    placeControl(secondsList, "secondsList", {24, 176, 169, 22}, Fit::growWide);

    // One parent makes the three mode buttons one exclusive group of their own.
    normalModeButton = placed(new QRadioButton(QStringLiteral("Normale mode"), this),
                              "normalModeButton", {24, 64, 0, 0}, Fit::ownSize);
    shiftModeButton = placed(new QRadioButton(QStringLiteral("Shift mode"), this),
                             "shiftModeButton", {24, 88, 0, 0}, Fit::ownSize);
    megaShiftModeButton = placed(new QRadioButton(QStringLiteral("Mega shift mode"), this),
                                 "megaShiftModeButton", {24, 112, 0, 0}, Fit::ownSize);

    neighbourRuleList = new DropDownList(this);
    neighbourRuleList->addItems(
        {QStringLiteral("Horizontal / Vertical mode"), QStringLiteral("Diagonal mode")});
    neighbourRuleList->setCurrentIndex(0);
    placeControl(neighbourRuleList, "neighbourRuleList", {16, 24, 177, 22}, Fit::growWide);

    timeKillerBox = placed(new QCheckBox(QStringLiteral("Time killer"), this), "timeKillerBox",
                           {24, 144, 0, 0}, Fit::ownSize);

    scoringRuleLabel = new QLabel(QStringLiteral("Label1"), this);
    // The rule texts are longer than the design text; two lines of the window's width hold them.
    scoringRuleLabel->setWordWrap(true);
    scoringRuleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeControl(scoringRuleLabel, "scoringRuleLabel", {24, 208, 169, 34}, Fit::growWide);

    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    // Enter in a list must not close the window.
    exitButton->setAutoDefault(false);
    placeControl(exitButton, "exitButton", {40, 248, 137, 33}, Fit::growWide);
}

}  // namespace pelkor
