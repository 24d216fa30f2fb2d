/*
 * Paints cartoon faces from vector shapes whose positions and pen widths are all multiples of the
 * radius r, so one face works at any ball size. paintFace is the entry point. It paints optional
 * blush cheeks first, then eyes chosen by Face::eyes, then a mouth chosen by Face::mouth. Each
 * helper sets its own pen and brush, and the save/restore around the whole face returns the
 * caller's painter state. Eyes sit 0.30r either side of the centre and 0.18r above it; mouths
 * start 0.14r below the centre.
 */
#include "face.h"

#include "art.h"

#include <QPainterPath>

namespace pelkor::art {

namespace {

const QColor kMouthInside(92, 22, 30);
const QColor kTongue(244, 110, 130);
const QColor kHeart(232, 30, 60);

// The dark oval has radii of 0.10r by 0.15r, which is 2.2 by 3.3 px at r = 22. A small white
// highlight sits above it and to the left.
void paintRoundEye(QPainter& p, QPointF at, double r, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(at, 0.10 * r, 0.15 * r);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(-0.03 * r, -0.06 * r), 0.04 * r, 0.045 * r);
}

// A closed, happy eye: an upturned arc.
void paintHappyEye(QPainter& p, QPointF at, double r, const QColor& ink) {
    QPainterPath arc;
    // The control point is 0.17r above the centre and the ends are 0.05r below it, so the arc
    // peaks halfway between them, at 0.06r above the centre.
    arc.moveTo(at + QPointF(-0.13 * r, 0.05 * r));
    arc.quadTo(at + QPointF(0, -0.17 * r), at + QPointF(0.13 * r, 0.05 * r));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.075 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
}

void paintHeartEye(QPainter& p, QPointF at, double r) {
    // The heart is built from two mirrored cubics that run from its tip, 0.95s below the centre,
    // to the dip between its lobes, 0.45s above the centre.
    const double s = 0.17 * r;
    QPainterPath heart;
    heart.moveTo(at + QPointF(0, s * 0.95));
    heart.cubicTo(at + QPointF(-1.5 * s, -0.1 * s), at + QPointF(-0.8 * s, -1.2 * s),
                  at + QPointF(0, -0.45 * s));
    heart.cubicTo(at + QPointF(0.8 * s, -1.2 * s), at + QPointF(1.5 * s, -0.1 * s),
                  at + QPointF(0, s * 0.95));
    // The outline is the heart colour darkened by 150, and a translucent white ellipse at the
    // upper left gives it shine.
    p.setPen(QPen(kHeart.darker(150), 0.02 * r));
    p.setBrush(kHeart);
    p.drawPath(heart);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(at + QPointF(-0.45 * s, -0.35 * s), 0.22 * s, 0.16 * s);
}

void paintShades(QPainter& p, QPointF centre, double r, const QColor& ink) {
    // The lenses are 0.48r wide and centred at 0.30r either side, so their inner edges are 0.12r
    // apart. The bridge spans that gap from -0.08r to 0.08r and is drawn before the lenses so they
    // cover its ends.
    const double y = centre.y() - 0.17 * r;
    QPainterPath lenses;
    for (double side : {-1.0, 1.0}) {
        const double x = centre.x() + side * 0.30 * r;
        lenses.addRoundedRect(QRectF(x - 0.24 * r, y - 0.13 * r, 0.48 * r, 0.28 * r), 0.1 * r,
                              0.1 * r);
    }
    p.setPen(QPen(ink, 0.06 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centre.x() - 0.08 * r, y - 0.06 * r),
               QPointF(centre.x() + 0.08 * r, y - 0.06 * r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 30));
    p.drawPath(lenses);
    // Clipping to the lenses keeps the glint streaks inside the glass. Clipping is switched off
    // afterwards, and paintFace's restore brings back any clip the caller had set.
    p.setClipPath(lenses);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.06 * r));
    for (double side : {-1.0, 1.0}) {
        const double x = centre.x() + side * 0.30 * r;
        p.drawLine(QPointF(x - 0.16 * r, y + 0.10 * r), QPointF(x - 0.02 * r, y - 0.12 * r));
    }
    p.setClipping(false);
}

// The outline of an open mouth: a flat top and a round bottom.
QPainterPath openMouth(QPointF centre, double r, double width, double depth) {
    QPainterPath mouth;
    const double top = centre.y() + 0.14 * r;
    mouth.moveTo(centre.x() - width * r, top);
    // The control point sits 0.06r above the top edge, so the edge bows up by 0.03r at the middle.
    // Two quads then close the round bottom at depth * r.
    mouth.quadTo(QPointF(centre.x(), top - 0.06 * r), QPointF(centre.x() + width * r, top));
    mouth.quadTo(QPointF(centre.x() + width * 0.9 * r, top + depth * r),
                 QPointF(centre.x(), top + depth * r));
    mouth.quadTo(QPointF(centre.x() - width * 0.9 * r, top + depth * r),
                 QPointF(centre.x() - width * r, top));
    mouth.closeSubpath();
    return mouth;
}

void paintOpenMouth(QPainter& p, QPointF centre, double r, const QColor& ink, double width,
                    double depth, bool teeth) {
    const QPainterPath mouth = openMouth(centre, r, width, depth);
    p.setPen(Qt::NoPen);
    p.setBrush(kMouthInside);
    p.drawPath(mouth);
    // The save/restore limits the mouth clip to the tongue and teeth. The tongue ellipse is
    // centred on the mouth's bottom, so only its upper half shows.
    p.save();
    p.setClipPath(mouth);
    p.setBrush(kTongue);
    p.drawEllipse(QPointF(centre.x(), centre.y() + (0.14 + depth) * r), width * 0.6 * r,
                  depth * 0.55 * r);
    if (teeth) {
        p.setBrush(Qt::white);
        // The teeth band runs from 0.08r to 0.23r below the centre. The mouth starts at 0.14r, so
        // about 0.09r of white shows under the top edge.
        p.drawRect(QRectF(centre.x() - width * r, centre.y() + 0.08 * r, 2 * width * r, 0.15 * r));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.06 * r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The outline is drawn last so that it covers the clipped edges of the tongue and teeth.
    p.drawPath(mouth);
}

void paintSmile(QPainter& p, QPointF centre, double r, const QColor& ink) {
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-0.40 * r, 0.16 * r));
    // The ends sit 0.16r below the centre and the control point 0.66r below it, so the lowest
    // point is at 0.41r.
    smile.quadTo(centre + QPointF(0, 0.66 * r), centre + QPointF(0.40 * r, 0.16 * r));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.08 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

void paintTongueOut(QPainter& p, QPointF centre, double r, const QColor& ink) {
    QPainterPath tongue;
    // The tongue sits 0.10r right of the centre with its top at 0.30r. It is drawn before the
    // smile so that the smile line passes over it.
    const QPointF root = centre + QPointF(0.10 * r, 0.38 * r);
    tongue.addRoundedRect(QRectF(root.x() - 0.14 * r, root.y() - 0.08 * r, 0.28 * r, 0.34 * r),
                          0.14 * r, 0.14 * r);
    p.setPen(QPen(ink, 0.045 * r));
    p.setBrush(kTongue);
    p.drawPath(tongue);
    p.setPen(QPen(kTongue.darker(140), 0.035 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root + QPointF(0, 0.02 * r), root + QPointF(0, 0.16 * r));
    paintSmile(p, centre, r, ink);
}

}  // namespace

void paintFace(QPainter& p, QPointF centre, double radius, const Face& face, const QColor& ink) {
    const double r = radius;
    p.save();
    // Cheeks are painted before the eyes and mouth so those are drawn over the blush; the gradient
    // fades from alpha 120 to 0.
    if (face.cheeks) {
        p.setPen(Qt::NoPen);
        for (double side : {-1.0, 1.0}) {
            const QPointF at = centre + QPointF(side * 0.52 * r, 0.14 * r);
            QRadialGradient blush(at, 0.16 * r);
            blush.setColorAt(0.0, QColor(255, 90, 110, 120));
            blush.setColorAt(1.0, QColor(255, 90, 110, 0));
            p.setBrush(blush);
            p.drawEllipse(at, 0.16 * r, 0.16 * r);
        }
    }

    const QPointF left = centre + QPointF(-0.30 * r, -0.18 * r);
    const QPointF right = centre + QPointF(0.30 * r, -0.18 * r);
    // Wink pairs a round left eye with a closed right eye. Shades uses the centre, not the eye
    // points. None paints nothing, and so does any value without a case.
    switch (face.eyes) {
        case Eyes::None:
            break;
        case Eyes::Round:
            paintRoundEye(p, left, r, ink);
            paintRoundEye(p, right, r, ink);
            break;
        case Eyes::Happy:
            paintHappyEye(p, left, r, ink);
            paintHappyEye(p, right, r, ink);
            break;
        case Eyes::Wink:
            paintRoundEye(p, left, r, ink);
            paintHappyEye(p, right, r, ink);
            break;
        case Eyes::Hearts:
            paintHeartEye(p, left, r);
            paintHeartEye(p, right, r);
            break;
        case Eyes::Shades:
            paintShades(p, centre, r, ink);
            break;
    }

    // Grin, Teeth and Laugh share one shape with different width and depth; Laugh's 0.48 by 0.46
    // is the widest and deepest.
    switch (face.mouth) {
        case Mouth::Smile:
            paintSmile(p, centre, r, ink);
            break;
        case Mouth::Grin:
            paintOpenMouth(p, centre, r, ink, 0.40, 0.36, false);
            break;
        case Mouth::Teeth:
            paintOpenMouth(p, centre, r, ink, 0.42, 0.34, true);
            break;
        case Mouth::Laugh:
            paintOpenMouth(p, centre, r, ink, 0.48, 0.46, true);
            break;
        case Mouth::Tongue:
            paintTongueOut(p, centre, r, ink);
            break;
    }
    p.restore();
}

}  // namespace pelkor::art
