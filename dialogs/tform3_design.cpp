#include <QRect>

#include <algorithm>

#include "dialogs/tform3.h"

namespace pelkor {

namespace {

// Where a control sits in the client area; an empty size keeps the control's own size.
struct Placement {
    QWidget* control = nullptr;
    QRect geometry;
};

}  // namespace

void TForm3::createControls() {
    setWindowTitle(QStringLiteral("Form3"));
    resize(217, 297);

    // Created in the order of the fields, which gives the focus order.
    ComboBox1 = new DropDownList(this);
    ComboBox1->addItems({QStringLiteral("6"), QStringLiteral("3")});
    ComboBox1->setCurrentIndex(1);

    // One parent makes the three mode buttons one exclusive group of their own.
    mode1 = new QRadioButton(QStringLiteral("Normale mode"), this);
    mode2 = new QRadioButton(QStringLiteral("Shift mode"), this);
    mode3 = new QRadioButton(QStringLiteral("Mega shift mode"), this);

    ComboBox2 = new DropDownList(this);
    ComboBox2->addItems(
        {QStringLiteral("Horizontal / Vertical mode"), QStringLiteral("Diagonal mode")});
    ComboBox2->setCurrentIndex(0);

    timekiller = new QCheckBox(QStringLiteral("Time killer"), this);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    // The rule texts are longer than the design text; two lines of the window's width hold them.
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button1 = new QPushButton(QStringLiteral("Exit"), this);
    // Enter in a list must not close the window.
    Button1->setAutoDefault(false);

    const Placement placements[] = {
        {ComboBox1, {24, 176, 169, 22}}, {mode1, {24, 64, 0, 0}},
        {mode2, {24, 88, 0, 0}},         {mode3, {24, 112, 0, 0}},
        {ComboBox2, {16, 24, 177, 22}},  {timekiller, {24, 144, 0, 0}},
        {Label1, {24, 208, 169, 34}},    {Button1, {40, 248, 137, 33}},
    };
    for (const Placement& placement : placements) {
        QWidget* control = placement.control;
        const QRect& geometry = placement.geometry;
        control->move(geometry.topLeft());
        if (geometry.isEmpty()) {
            control->resize(control->sizeHint());
            continue;
        }
        // Our fonts run wider than the design's: a control grows rather than cut its text.
        control->resize(std::max(geometry.width(), control->sizeHint().width()), geometry.height());
    }
}

}  // namespace pelkor
