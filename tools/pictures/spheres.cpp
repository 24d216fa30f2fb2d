#include "art.h"
#include "picture_sets.h"

#include <QPainterPath>

#include <array>

// "Kugel": glossy spheres on a clear background, each with its own engraved mark.
namespace pelkor::art {

namespace {

const std::array<QColor, 5> kSphereColours = {{
    QColor(40, 170, 90),
    QColor(30, 110, 220),
    QColor(245, 190, 20),
    QColor(140, 60, 200),
    QColor(220, 40, 50),
}};

void paintEngravedMark(QPainter& p, int colourCode, QPointF centre, double r,
                       const QColor& colour) {
    const QPainterPath mark = colourMark(colourCode, centre + QPointF(0, 0.04 * r), 0.78 * r);
    p.save();
    // A dark lip below and a light face with a dark rim make the mark look set into the glass,
    // and keep it plain on light and dark colours alike.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(mix(colour, Qt::black, 0.7), 0.6));
    p.drawPath(mark.translated(0.03 * r, 0.05 * r));
    p.setBrush(withAlpha(mix(colour, Qt::white, 0.85), 0.95));
    p.setPen(
        QPen(mix(colour, Qt::black, 0.6), 0.05 * r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark);
    p.restore();
}

}  // namespace

QImage spherePicture(int colourCode, bool marked) {
    const QColor colour = kSphereColours.at(static_cast<size_t>(colourCode - 1));
    const QSize size(kSetPictureSide, kSetPictureSide);
    return supersampled(size, Qt::transparent, [&](QPainter& p) {
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        const double r = marked ? 26.0 : 27.5;
        if (marked) {
            paintMarkedTile(p, size);
        }
        paintGlossyBall(p, centre, r, marked ? mix(colour, Qt::white, 0.12) : colour);
        paintEngravedMark(p, colourCode, centre, r, colour);
    });
}

}  // namespace pelkor::art
