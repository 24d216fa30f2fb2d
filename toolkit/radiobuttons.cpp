#include "toolkit/radiobuttons.h"

namespace pelkor {

void onChange(QRadioButton* button, std::function<void()> handler) {
    QObject::connect(button, &QRadioButton::toggled, button,
                     [handler = std::move(handler)](bool) { handler(); });
}

void uncheck(QRadioButton* button) {
    if (!button->isChecked())
        return;
    // An auto-exclusive group refuses to lose its last check.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

}  // namespace pelkor
