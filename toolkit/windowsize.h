#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace pelkor {

// A window's outer geometry: its frame and title bar included, its top-left being the frame's
// corner on the screen. Setting it fixes the size, so that only the program changes it; the
// window never gets smaller than its minimum size hint.
// The frame is known only once the window is on the screen, and some window managers report it
// later still. What was asked for is applied again whenever the frame turns out different from
// the one it was applied with; a window manager that refuses a place has the last word.
// While the window shows what was asked for, as nearly as whole pixels at the screen's scale
// allow, its outer geometry is what was asked for, so that it gives back exactly that.
QRect outerGeometry(const QWidget* window);
QSize outerSize(const QWidget* window);
void setOuterGeometry(QWidget* window, const QRect& outer);

// These keep the top-left corner where the player sees it. Before the window is first shown,
// and without an outer geometry set, the window manager chooses the place.
void setOuterSize(QWidget* window, int width, int height);
void setOuterWidth(QWidget* window, int width);
void setOuterHeight(QWidget* window, int height);

}  // namespace pelkor
