#pragma once

#include <QSize>
#include <QWidget>

namespace pelkor {

// A window's outer size, frame and title bar included. Setting it keeps the top-left corner and
// fixes the size, so that only the program changes it. The window never gets smaller than its
// minimum size hint.
// Before the window is mapped the frame is not known yet; the size is then set again once
// the window shows with its frame.
QSize outerSize(const QWidget* window);
void setOuterSize(QWidget* window, int width, int height);
void setOuterWidth(QWidget* window, int width);
void setOuterHeight(QWidget* window, int height);

// Re-applies the last outer size asked for while the frame was unknown. Call after mapping.
void applyPendingOuterSize(QWidget* window);

}  // namespace pelkor
