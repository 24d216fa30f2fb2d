#include "art.h"
#include "picture_sets.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>

// "Puzzle": jigsaw pieces on a clear background. Each colour has its own arrangement of knobs and
// holes and its own stamped mark.
namespace pelkor::art {

namespace {

struct PieceLook {
    QColor colour;
    // Knob (+1) or hole (-1) on the top, right, bottom and left edge.
    std::array<int, 4> edges{};
};

const std::array<PieceLook, 5> kPieces = {{
    {QColor(60, 165, 70), {1, 1, 1, 1}},
    {QColor(35, 130, 225), {1, -1, 1, -1}},
    {QColor(250, 205, 40), {-1, 1, -1, 1}},
    {QColor(145, 50, 175), {1, 1, -1, -1}},
    {QColor(225, 50, 50), {-1, -1, 1, 1}},
}};

// Appends one edge from `from` to `to`; the knob bulges to the left of the direction of travel
// when `knob` is +1 (the outside, as the outline runs clockwise) and inwards when it is -1.
void appendEdge(QPainterPath& path, QPointF from, QPointF to, int knob) {
    const QPointF along = to - from;
    const QPointF out = QPointF(along.y(), -along.x()) * knob;
    auto at = [&](double t, double h) { return from + along * t + out * h; };
    path.lineTo(at(0.34, 0));
    path.cubicTo(at(0.40, 0.0), at(0.43, 0.05), at(0.39, 0.11));
    path.cubicTo(at(0.33, 0.20), at(0.40, 0.28), at(0.50, 0.28));
    path.cubicTo(at(0.60, 0.28), at(0.67, 0.20), at(0.61, 0.11));
    path.cubicTo(at(0.57, 0.05), at(0.60, 0.0), at(0.66, 0.0));
    path.lineTo(to);
}

QPainterPath piecePath(const PieceLook& look, QRectF body) {
    QPainterPath path(body.topLeft());
    appendEdge(path, body.topLeft(), body.topRight(), look.edges[0]);
    appendEdge(path, body.topRight(), body.bottomRight(), look.edges[1]);
    appendEdge(path, body.bottomRight(), body.bottomLeft(), look.edges[2]);
    appendEdge(path, body.bottomLeft(), body.topLeft(), look.edges[3]);
    path.closeSubpath();
    return path;
}

void paintPiece(QPainter& p, const QPainterPath& piece, int colourCode, const QColor& colour,
                QRectF body) {
    p.save();
    p.setPen(Qt::NoPen);
    // A soft shadow, as if the piece lay on the table.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawPath(piece.translated(0.5 * i, 0.8 * i));
    }
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, mix(colour, Qt::white, 0.35));
    fill.setColorAt(0.5, colour);
    fill.setColorAt(1.0, mix(colour, Qt::black, 0.3));
    p.setBrush(fill);
    p.drawPath(piece);

    // Bevel: a light edge at the top left and a dark one at the bottom right.
    p.setClipPath(piece);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3.0));
    p.drawPath(piece.translated(1.4, 1.4));
    p.setPen(QPen(QColor(0, 0, 0, 90), 3.0));
    p.drawPath(piece.translated(-1.4, -1.4));
    p.setClipping(false);

    const QPainterPath mark = colourMark(colourCode, body.center(), 0.52 * body.width());
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.55));
    p.drawPath(mark.translated(0.6, 0.8));
    p.setBrush(mix(colour, Qt::black, 0.6));
    p.drawPath(mark);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(colour, Qt::black, 0.6), 0.9));
    p.drawPath(piece);
    p.restore();
}

}  // namespace

QImage puzzlePicture(int colourCode, bool marked) {
    const PieceLook& look = kPieces.at(static_cast<size_t>(colourCode - 1));
    const QSize size(kSetPictureSide, kSetPictureSide);
    return supersampled(size, Qt::transparent, [&](QPainter& p) {
        const double inset = 12.5;
        const QRectF body(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
        if (marked) {
            paintMarkedTile(p, size);
        }
        const QColor colour = marked ? mix(look.colour, Qt::white, 0.12) : look.colour;
        paintPiece(p, piecePath(look, body), colourCode, colour, body);
    });
}

}  // namespace pelkor::art
