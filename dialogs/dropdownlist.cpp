#include "dialogs/dropdownlist.h"

namespace pelkor {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // Qt's activated fires on every pick, the selected item included; currentIndexChanged fires
    // for code too. Neither alone means "the player changed the selection".
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index != indexBeforePick_)
            emit playerChanged();
        indexBeforePick_ = index;
    });
}

void DropDownList::showPopup() {
    indexBeforePick_ = currentIndex();
    QComboBox::showPopup();
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
    indexBeforePick_ = currentIndex();
    QComboBox::keyPressEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
    indexBeforePick_ = currentIndex();
    QComboBox::wheelEvent(event);
}

}  // namespace pelkor
