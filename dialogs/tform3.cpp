#include "dialogs/tform3.h"

#include <array>

namespace pelkor {

namespace {

struct ScoringRule {
    const char* seconds;
    const char* text;
};

constexpr std::array<ScoringRule, 4> kScoringRules{{
    {"3", "All points * 3 except for bonus points "},
    {"6", "All points * 2 except for bonus points "},
    {"9", "All points + 10 except for bonus points "},
    {"15", "All points + 5 except for bonus points "},
}};

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    createControls();
    connect(ComboBox1, &DropDownList::playerChanged, this, &TForm3::ComboBox1Change);
    // clicked, unlike toggled, comes from the player only, by mouse or space key.
    connect(timekiller, &QCheckBox::clicked, this, &TForm3::timekillerClick);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::ComboBox1Change() {
    showRuleText();
}

void TForm3::timekillerClick() {
    Label1->setVisible(timekiller->isChecked());
    showRuleText();
}

void TForm3::Button1Click() {
    close();
}

void TForm3::showRuleText() {
    const QString seconds = ComboBox1->currentText();
    for (const ScoringRule& rule : kScoringRules) {
        if (seconds == QLatin1String(rule.seconds)) {
            Label1->setText(QString::fromLatin1(rule.text));
            return;
        }
    }
    // Seconds without a rule of their own leave the label as it was.
}

}  // namespace pelkor
