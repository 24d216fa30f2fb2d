/*
 * Paints the "Spycho" set by evaluating a per-colour wave at every pixel of an image four times
 * the final side, mapping it through three colours and a corner vignette, and drawing that image
 * into the 64-pixel tile. Unmarked pictures fill the tile and get a thin dark border; marked ones
 * draw the marked tile and show the pattern only inside a clipped disc ringed in white.
 */
#include "art.h"
#include "picture_sets.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

// "Spycho": psychedelic swirls. Each colour has its own pattern: a spiral, wavy rings, a
// sunburst, a flower and a twisted chessboard.
namespace pelkor::art {

namespace {

struct SwirlLook {
    QColor dark;
    QColor bright;
    QColor flash;
};

const std::array<SwirlLook, 5> kSwirls = {{
    {QColor(0, 70, 40), QColor(60, 220, 60), QColor(230, 255, 120)},
    {QColor(10, 30, 130), QColor(30, 150, 255), QColor(150, 250, 255)},
    {QColor(200, 80, 0), QColor(255, 215, 0), QColor(255, 255, 190)},
    {QColor(60, 10, 120), QColor(190, 70, 240), QColor(255, 170, 250)},
    {QColor(90, 0, 20), QColor(240, 30, 50), QColor(255, 170, 120)},
}};

// A wave in [-1, 1] for a point in the unit square around the middle.
double pattern(int colourCode, double x, double y) {
    // r is 0 at the middle and about 1.41 at the corners; a is the angle in radians.
    const double r = std::hypot(x, y);
    const double a = std::atan2(y, x);
    switch (colourCode) {
        case 1:
            return std::sin(2 * a + 11 * r);
        case 2:
            return std::sin(16 * r + 1.3 * std::sin(6 * a));
        case 3:
            // The rays fade in over r < 0.25, and a flat +1 inside r < 0.18 lights a sun disc in
            // the middle.
            return std::sin(12 * a + 2.5 * r) * std::min(1.0, 4 * r) + (r < 0.18 ? 1.0 : 0.0);
        case 4:
            return std::sin(11 * r - 2.2 * std::cos(5 * a));
        default:
            // Codes outside 1 to 4 land here; the factor 1.6 can push the result past 1, which
            // shade clamps.
            return std::sin(8 * a + 7 * r) * std::sin(12 * r) * 1.6;
    }
}

QColor shade(const SwirlLook& look, double wave) {
    // Below t = 0.45 dark blends into bright, up to 0.8 it stays bright, then it blends to flash;
    // a wave of 0.8 gives t = 0.9, half way from bright to flash.
    const double t = std::clamp((wave + 1) / 2, 0.0, 1.0);
    if (t < 0.45) {
        return mix(look.dark, look.bright, t / 0.45);
    }
    if (t < 0.8) {
        return look.bright;
    }
    return mix(look.bright, look.flash, (t - 0.8) / 0.2);
}

QImage swirl(int colourCode, int side) {
    const SwirlLook& look = kSwirls.at(static_cast<size_t>(colourCode - 1));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < side; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < side; ++px) {
            // Pixel centres map into [-1, 1]: with side 256, px = 0 gives about -0.996.
            const double x = (px + 0.5) / side * 2 - 1;
            const double y = (py + 0.5) / side * 2 - 1;
            QColor c = shade(look, pattern(colourCode, x, y));
            // Darker towards the corners, which sets the tiles apart on the board.
            const double vignette = std::clamp((std::hypot(x, y) - 0.85) * 0.9, 0.0, 0.45);
            c = mix(c, Qt::black, vignette);
            line[px] = c.rgba();
        }
    }
    return image;
}

}  // namespace

QImage swirlPicture(int colourCode, bool marked) {
    const QSize size(kSetPictureSide, kSetPictureSide);
    const int factor = 4;
    const QImage pattern = swirl(colourCode, kSetPictureSide * factor);
    return supersampled(
        size, Qt::black,
        [&](QPainter& p) {
            const QRectF tile(0, 0, size.width(), size.height());
            if (!marked) {
                p.drawImage(tile, pattern);
                p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(tile.adjusted(0.6, 0.6, -0.6, -0.6));
                return;
            }
            paintMarkedTile(p, size);
            QPainterPath disc;
            const QPointF centre = tile.center();
            // About 25 pixels on a 64-pixel tile; restore drops the clip before the ring is
            // stroked.
            const double r = 0.39 * size.width();
            disc.addEllipse(centre, r, r);
            p.save();
            p.setClipPath(disc);
            p.drawImage(tile, pattern);
            p.restore();
            p.setPen(QPen(Qt::white, 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(disc);
        },
        factor);
}

}  // namespace pelkor::art
