#pragma once

#include <QRadioButton>

#include <functional>

namespace pelkor {

// Radio buttons of one parent form one group. Checking a button fires the change handler of
// the button that loses the check first, then that of the newly checked one; checking the
// checked button fires nothing. Qt's toggled signal already behaves so.
void onChange(QRadioButton* button, std::function<void()> handler);

// Unchecks a button from code, even the last checked one of its group.
void uncheck(QRadioButton* button);

}  // namespace pelkor
