#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// Cartoon faces for the balls. Every colour gets its own expression, so players who cannot tell
// the colours apart still can tell the balls apart.
namespace pelkor::art {

enum class Eyes { None, Round, Happy, Wink, Hearts, Shades };
enum class Mouth { Smile, Grin, Tongue, Teeth, Laugh };

struct Face {
    Eyes eyes = Eyes::Round;
    Mouth mouth = Mouth::Smile;
    bool cheeks = false;
};

// Paints the face onto a ball of the given centre and radius; `ink` is the colour of lines.
void paintFace(QPainter& p, QPointF centre, double radius, const Face& face, const QColor& ink);

}  // namespace pelkor::art
