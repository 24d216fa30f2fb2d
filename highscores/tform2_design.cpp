#include <QRect>
#include <QVBoxLayout>

#include <limits>

#include "highscores/tform2.h"

namespace pelkor {

namespace {

// The panels span the window's width; only their heights are designed.
constexpr int kPanel1Height = 41;
constexpr int kPanel2Height = 72;

// A control's name and its place within its parent; the layout places the panels and the memo.
struct Placement {
    QWidget* control = nullptr;
    const char* name = nullptr;
    QRect geometry;
};

QFrame* panel(QWidget* window) {
    auto* frame = new QFrame(window);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QPushButton* button(const QString& text, QWidget* parent) {
    auto* result = new QPushButton(text, parent);
    // Enter in the name field must neither save nor close the window.
    result->setAutoDefault(false);
    return result;
}

}  // namespace

void TForm2::createControls() {
    setWindowTitle(QStringLiteral("Form2"));
    resize(576, 479);

    Panel1 = panel(this);
    playtime1 = new QLabel(QStringLiteral("00:00"), Panel1);
    Label6 = new QLabel(QStringLiteral("00:00"), Panel1);
    Panel2 = panel(this);
    btn_save = button(QStringLiteral("HighScore speichern"), Panel2);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Memo1 = new QPlainTextEdit(this);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label4 = new QLabel(QStringLiteral("Label4"), Panel2);
    Label1 = new QLabel(QStringLiteral("Eingabe Spielername"), Panel2);
    Label2 = new QLabel(QStringLiteral("Score:"), Panel2);
    Button1 = button(QStringLiteral("Schließen"), Panel2);

    const Placement placements[] = {
        {Panel1, "Panel1", {}},
        {playtime1, "playtime1", {8, 8, 305, 25}},
        {Label6, "Label6", {328, 8, 241, 25}},
        {Panel2, "Panel2", {}},
        {btn_save, "btn_save", {208, 40, 145, 22}},
        {Edit1, "Edit1", {8, 40, 169, 22}},
        {Memo1, "Memo1", {}},
        {Label4, "Label4", {256, 16, 81, 17}},
        {Label1, "Label1", {8, 8, 169, 25}},
        {Label2, "Label2", {208, 16, 57, 17}},
        {Button1, "Button1", {424, 40, 128, 22}},
    };
    for (const Placement& placement : placements) {
        placement.control->setObjectName(QLatin1String(placement.name));
        if (!placement.geometry.isEmpty())
            placement.control->setGeometry(placement.geometry);
    }

    // Panel1 along the top, Panel2 along the bottom, the memo in between.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1->setFixedHeight(kPanel1Height);
    Panel2->setFixedHeight(kPanel2Height);
    layout->addWidget(Panel1);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel2);

    setTabOrder(btn_save, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Memo1);
}

}  // namespace pelkor
