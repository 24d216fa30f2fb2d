#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The window's background: a waterside at dusk, with a setting sun, hills and a treeline, a
// jetty, and the sky mirrored in rippling water.
namespace pelkor::art {

inline constexpr QSize kBackgroundSize{3264, 2448};

// Any size works; the picture scales with it, so previews can be drawn small and fast.
QImage duskWaterside(QSize size = kBackgroundSize);

// Writes "background.jpg" into `folder`.
bool writeBackground(const QString& folder);

}  // namespace pelkor::art
