#include "toolkit/design.h"

#include <algorithm>

namespace pelkor {

void placeControl(QWidget* control, const char* name, const QRect& geometry, Fit fit) {
    control->setObjectName(QLatin1String(name));
    switch (fit) {
        case Fit::ownSize:
            control->move(geometry.topLeft());
            control->resize(control->sizeHint());
            break;
        case Fit::growWide:
            // Our fonts run wider than the design's: the control grows rather than cut its text.
            control->setGeometry(geometry.x(), geometry.y(),
                                 std::max(geometry.width(), control->sizeHint().width()),
                                 geometry.height());
            break;
        case Fit::exact:
            if (!geometry.isNull())
                control->setGeometry(geometry);
            break;
    }
}

}  // namespace pelkor
