/*
 * Reads and writes the option controls for the main window. options() turns the current control
 * states into a GameOptions value, while checkModeButton, uncheckModeButtons and setTimeKiller set
 * controls from code. Only player actions reach secondsChanged and timeKillerClicked, which both
 * refresh the scoring-rule label from the seconds list's text through kScoringRules.
 */
#include "dialogs/optionswindow.h"

#include <array>

#include "toolkit/radiobuttons.h"

namespace pelkor {

namespace {

struct ScoringRule {
    const char* seconds;
    const char* text;
};

// Looked up by the seconds list's text, matched exactly as a string.
constexpr std::array<ScoringRule, 4> kScoringRules{{
    {"3", "All points * 3 except for bonus points "},
    {"6", "All points * 2 except for bonus points "},
    {"9", "All points + 10 except for bonus points "},
    {"15", "All points + 5 except for bonus points "},
}};

const QLatin1String kHorizontalVerticalMode("Horizontal / Vertical mode");

}  // namespace

OptionsWindow::OptionsWindow(QWidget* parent) : QDialog(parent) {
    createControls();
    connect(secondsList, &DropDownList::playerChanged, this, &OptionsWindow::secondsChanged);
    // clicked, unlike toggled, comes from the player only, by mouse or space key.
    connect(timeKillerBox, &QCheckBox::clicked, this, &OptionsWindow::timeKillerClicked);
    connect(exitButton, &QPushButton::clicked, this, &OptionsWindow::close);
}

GameOptions OptionsWindow::options() const {
    GameOptions options;
    if (shiftModeButton->isChecked())
        options.mode = GameMode::shift;
    else if (megaShiftModeButton->isChecked())
        options.mode = GameMode::megaShift;
    // Any text other than the orthogonal item, an empty list included, yields the diagonal rule.
    options.neighbourRule = neighbourRuleList->currentText() == kHorizontalVerticalMode
                                ? NeighbourRule::orthogonal
                                : NeighbourRule::diagonal;
    options.timeKiller = timeKillerBox->isChecked();
    // The items are digit strings, so "3" gives 3; text that is no number gives 0.
    options.seconds = secondsList->currentText().toInt();
    return options;
}

// Normal mode, and any value outside the listed cases, maps to the normal button.
QRadioButton* OptionsWindow::modeButton(GameMode mode) const {
    switch (mode) {
        case GameMode::shift:
            return shiftModeButton;
        case GameMode::megaShift:
            return megaShiftModeButton;
        case GameMode::normal:
            break;
    }
    return normalModeButton;
}

void OptionsWindow::checkModeButton(GameMode mode) {
    modeButton(mode)->setChecked(true);
}

void OptionsWindow::uncheckModeButtons() {
    for (QRadioButton* button : {normalModeButton, shiftModeButton, megaShiftModeButton})
        uncheck(button);
}

void OptionsWindow::setTimeKiller(bool on) {
    timeKillerBox->setChecked(on);
}

void OptionsWindow::secondsChanged() {
    showScoringRule();
}

void OptionsWindow::timeKillerClicked() {
    // The label hides while the box is unchecked, yet its text is still refreshed, so it is
    // current when shown again.
    scoringRuleLabel->setVisible(timeKillerBox->isChecked());
    showScoringRule();
}

void OptionsWindow::showScoringRule() {
    const QString seconds = secondsList->currentText();
    for (const ScoringRule& rule : kScoringRules) {
        // For "6" the second rule matches, and its text replaces the label's.
        if (seconds == QLatin1String(rule.seconds)) {
            scoringRuleLabel->setText(QString::fromLatin1(rule.text));
            return;
        }
    }
    // Seconds without a rule of their own leave the label as it was.
}

}  // namespace pelkor
