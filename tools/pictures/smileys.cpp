/*
 * Paints the "Smiley" set: the colour code picks one look from a five-entry table, and
 * smileyPicture supersamples a 64-pixel picture on white. The drawing order is fixed: a marked
 * tile, or a contact shadow when unmarked, then any horns, then the sticker body that covers their
 * roots, then the face. Horned looks sit lower and smaller so the horns fit in the square.
 */
#include "art.h"
#include "face.h"
#include "picture_sets.h"

#include <QPainterPath>

#include <array>

// "Smiley": flat sticker faces with a bold outline, each colour with its own expression; the red
// one is a little devil with horns.
namespace pelkor::art {

namespace {

// One colour's look; only the fifth table entry sets horns, all others keep the default false.
struct SmileyLook {
    QColor colour;
    Face face;
    bool horns = false;
};

// Indexed by colour code minus one, so codes 1 to 5 take the entries in order.
const std::array<SmileyLook, 5> kSmileys = {{
    {QColor(70, 196, 80), {Eyes::Shades, Mouth::Smile, false}},
    {QColor(58, 138, 250), {Eyes::Wink, Mouth::Tongue, true}},
    {QColor(255, 208, 30), {Eyes::Hearts, Mouth::Grin, false}},
    {QColor(164, 94, 229), {Eyes::Happy, Mouth::Laugh, true}},
    {QColor(240, 64, 64), {Eyes::Round, Mouth::Teeth, false}, true},
}};

void paintSticker(QPainter& p, QPointF centre, double r, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient centre sits up and left of the head and spans 1.3 radii, so the light falls
    // from the top left and the rim darkens.
    QRadialGradient body(centre + QPointF(-0.25 * r, -0.35 * r), 1.3 * r);
    body.setColorAt(0.0, mix(colour, Qt::white, 0.35));
    body.setColorAt(0.6, colour);
    body.setColorAt(1.0, mix(colour, Qt::black, 0.25));
    p.setBrush(body);
    // The outline width scales with the radius: at r = 25 it is about 2.1 pixels.
    p.setPen(QPen(mix(colour, Qt::black, 0.65), 0.085 * r));
    p.drawEllipse(centre, r, r);
    // A flat, cartoon-like shine rather than a glossy one.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.save();
    p.translate(centre + QPointF(-0.42 * r, -0.50 * r));
    p.rotate(-40);
    p.drawEllipse(QPointF(0, 0), 0.24 * r, 0.11 * r);
    p.restore();
    p.restore();
}

// Little horns at the top of the head, drawn before it so the head covers their roots.
void paintHorns(QPainter& p, QPointF centre, double r, const QColor& colour) {
    p.save();
    p.setPen(
        QPen(mix(colour, Qt::black, 0.65), 0.085 * r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(mix(colour, Qt::black, 0.2));
    // The sign of side mirrors each horn; its base starts 0.82 r above the centre, inside the
    // head, and the tip reaches 1.2 r.
    for (double side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(centre + QPointF(side * 0.25 * r, -0.82 * r));
        horn.quadTo(centre + QPointF(side * 0.55 * r, -1.0 * r),
                    centre + QPointF(side * 0.62 * r, -1.2 * r));
        horn.quadTo(centre + QPointF(side * 0.78 * r, -0.9 * r),
                    centre + QPointF(side * 0.72 * r, -0.55 * r));
        horn.closeSubpath();
        p.drawPath(horn);
    }
    p.restore();
}

}  // namespace

QImage smileyPicture(int colourCode, bool marked) {
    const SmileyLook& look = kSmileys.at(static_cast<size_t>(colourCode - 1));
    const QSize size(kSetPictureSide, kSetPictureSide);
    return supersampled(size, Qt::white, [&](QPainter& p) {
        // With horns the head moves down to y = 34.5 and shrinks by 2: a marked red smiley gets r
        // = 24.5, an unmarked green one r = 25 at y = 31.
        const QPointF centre(size.width() / 2.0, size.height() / 2.0 + (look.horns ? 2.5 : -1));
        const double r = (marked ? 26.5 : 25.0) - (look.horns ? 2.0 : 0);
        if (marked) {
            paintMarkedTile(p, size);
        } else {
            paintContactShadow(p, centre, r);
        }
        if (look.horns) {
            paintHorns(p, centre, r, look.colour);
        }
        paintSticker(p, centre, r, look.colour);
        paintFace(p, centre + QPointF(0, 1), r, look.face, mix(look.colour, Qt::black, 0.82));
    });
}

}  // namespace pelkor::art
