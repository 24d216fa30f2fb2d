#pragma once

#include <QRect>
#include <QWidget>

namespace pelkor {

// How a control takes its designed size.
enum class Fit {
    exact,     // the designed size as it stands
    growWide,  // at least the designed width, wider when its text needs it
    ownSize,   // its own size hint at the designed position
};

// Every window builds its design the same way: each control is created with its text and parent,
// then placed here under the name of its role. Without a geometry a layout places it.
void placeControl(QWidget* control, const char* name, const QRect& geometry = {},
                  Fit fit = Fit::exact);

template <typename Control>
Control* placed(Control* control, const char* name, const QRect& geometry = {},
                Fit fit = Fit::exact) {
    placeControl(control, name, geometry, fit);
    return control;
}

}  // namespace pelkor
