/*
 * Shared drawing helpers for the picture tools: a seeded SplitMix64 generator, hashed value noise
 * and its octave sums, colour blending, supersampled rendering, a few painted motifs and a file
 * writer. Noise and colour helpers are plain functions of their inputs, and `Rng` holds the only
 * state, a 64-bit counter, so a fixed seed gives the same sequence every run. The painting helpers
 * save and restore the painter, so callers can chain them on one painter. `savePicture` is the
 * last step: it chooses the format from the file suffix and replaces the file only once the whole
 * image is written.
 */
#include "art.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace pelkor::art {

// Each call advances the state by a fixed odd step and scrambles the result with shifts and
// multiplies, so consecutive states give unrelated outputs.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::unit() {
    // Keeps the top 53 bits, which a double holds exactly, and scales them by 2^-53, so the result
    // lies in [0, 1) and never reaches 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

namespace {

// Hashes a lattice corner and the seed into one 64-bit value. Only its low 24 bits are kept and
// divided by their maximum, so corners take values in [0, 1], both ends included.
double lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    auto h = static_cast<std::uint64_t>(x) * 0x8DA6B343ULL ^
             static_cast<std::uint64_t>(y) * 0xD8163841ULL ^
             static_cast<std::uint64_t>(seed) * 0xCB1AB31FULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Eases the blend weight with 3t² − 2t³, which has zero slope at 0 and 1, so neighbouring cells
// meet without a crease; t = 0.25 gives 0.15625 and t = 0.5 stays 0.5.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

int channel(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

// A slice of the 2-D noise along y = 0, so it shares that function's range and repeatability.
double noise1d(double x, std::uint32_t seed) {
    return noise2d(x, 0.0, seed);
}

// Value noise: the four corners of the cell holding (x, y) are blended with eased weights. Each
// blend is convex, so the result stays in [0, 1]. floor() puts negative inputs in the right cell:
// x = −0.3 lies in cell −1 at fraction 0.7.
double noise2d(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy, seed) * (1 - tx) + lattice(ix + 1, iy, seed) * tx;
    const double bottom = lattice(ix, iy + 1, seed) * (1 - tx) + lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractal1d(double x, std::uint32_t seed, int octaves) {
    return fractal2d(x, 0.0, seed, octaves);
}

// Octave i gets weight 2^-i, coordinates 2.03^i times larger and its own seed, i × 101 above the
// base. Dividing by the summed weights keeps the result in [0, 1]: three octaves weigh 1 + 0.5 +
// 0.25 = 1.75. Callers pass at least one octave, since the division needs a nonzero total.
double fractal2d(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * noise2d(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        total += weight;
        weight *= 0.5;
        // With a factor just above 2, the cell edges of one octave do not fall on those of the
        // previous one.
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

// Interpolates each channel, alpha included, then rounds and clamps; red 0 to 255 at t = 0.5 gives
// 127.5, which rounds to 128. A t outside [0, 1] extrapolates and is clamped to 0–255.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(channel(a.red() + (b.red() - a.red()) * t),
                  channel(a.green() + (b.green() - a.green()) * t),
                  channel(a.blue() + (b.blue() - a.blue()) * t),
                  channel(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor withAlpha(const QColor& c, double alpha) {
    QColor out = c;
    out.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return out;
}

// The painter is scaled by `factor`, so `draw` works in final-size units on an image `factor`
// times larger; 64×64 at factor 4 paints on 256×256. The painter's scope closes before the image
// is scaled down, so every stroke is in it. The result is converted from premultiplied to straight
// ARGB32.
QImage supersampled(QSize size, const QColor& background,
                    const std::function<void(QPainter&)>& draw, int factor) {
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(background);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        draw(p);
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

void paintGlossyBall(QPainter& p, QPointF centre, double radius, const QColor& base) {
    const double r = radius;
    p.save();
    p.setPen(Qt::NoPen);

    const QPointF light = centre + QPointF(-0.32 * r, -0.38 * r);
    // The focal point sits at the light spot, so the body is brightest there and darkens towards
    // the lower right.
    QRadialGradient body(light, 1.45 * r, light);
    body.setColorAt(0.0, mix(base, Qt::white, 0.55));
    body.setColorAt(0.30, mix(base, Qt::white, 0.12));
    body.setColorAt(0.70, base);
    body.setColorAt(1.0, mix(base, Qt::black, 0.5));
    p.setBrush(body);
    p.drawEllipse(centre, r, r);

    QPainterPath ball;
    ball.addEllipse(centre, r, r);
    // The clip keeps the rim glow and the shine inside the ball's outline; restore() at the end
    // lifts it.
    p.setClipPath(ball);
    const QPointF bounce = centre + QPointF(0.30 * r, 0.62 * r);
    QRadialGradient rim(bounce, 0.75 * r);
    rim.setColorAt(0.0, withAlpha(mix(base, Qt::white, 0.45), 0.55));
    rim.setColorAt(1.0, withAlpha(base, 0.0));
    p.setBrush(rim);
    p.drawEllipse(bounce, 0.75 * r, 0.75 * r);

    p.translate(centre + QPointF(-0.30 * r, -0.50 * r));
    p.rotate(-28);
    QRadialGradient shine(QPointF(0, 0), 0.42 * r);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(0.55, QColor(255, 255, 255, 110));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    // The vertical squash to 0.55 and the −28° turn make the 0.42r circle a tilted oval about
    // 0.23r tall.
    p.scale(1.0, 0.55);
    p.drawEllipse(QPointF(0, 0), 0.42 * r, 0.42 * r);
    p.restore();
}

void paintContactShadow(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(Qt::NoPen);
    // The shadow sits just below the ball's lowest point, squashed to 22% of its height: 0.85r
    // across, about 0.19r tall.
    const QPointF at = centre + QPointF(0.08 * radius, 0.93 * radius);
    p.translate(at);
    p.scale(1.0, 0.22);
    QRadialGradient shade(QPointF(0, 0), 0.85 * radius);
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawEllipse(QPointF(0, 0), 0.85 * radius, 0.85 * radius);
    p.restore();
}

// Any code other than 1 to 4, 5 included, draws the star.
QPainterPath colourMark(int colourCode, QPointF centre, double size) {
    const double h = size / 2;
    QPainterPath path;
    switch (colourCode) {
        case 1:
            path.addEllipse(centre, h, h);
            path.addEllipse(centre, h * 0.55, h * 0.55);
            // With odd-even filling the inner circle, 55% of the radius, becomes a hole and the
            // shape a ring.
            path.setFillRule(Qt::OddEvenFill);
            break;
        case 2: {
            const double t = h * 0.36;
            QPainterPath bar;
            bar.addRoundedRect(QRectF(centre.x() - h, centre.y() - t, size, 2 * t), t / 2, t / 2);
            QPainterPath post;
            post.addRoundedRect(QRectF(centre.x() - t, centre.y() - h, 2 * t, size), t / 2, t / 2);
            path = bar.united(post);
            break;
        }
        // An equilateral triangle inscribed in a circle of radius h spans −h to h/2 vertically, so
        // it is shifted down by 0.12h.
        case 3: {
            const double s = std::sqrt(3.0) / 2;
            path.moveTo(centre + QPointF(0, -h));
            path.lineTo(centre + QPointF(h * s, h * 0.5));
            path.lineTo(centre + QPointF(-h * s, h * 0.5));
            path.closeSubpath();
            path.translate(0, h * 0.12);
            break;
        }
        case 4:
            path.moveTo(centre + QPointF(0, -h));
            path.lineTo(centre + QPointF(h * 0.85, 0));
            path.lineTo(centre + QPointF(0, h));
            path.lineTo(centre + QPointF(-h * 0.85, 0));
            path.closeSubpath();
            break;
        default:
            // Ten points, 36° apart from the top, alternate between the full reach and 45% of it,
            // giving a five-pointed star.
            for (int i = 0; i < 10; ++i) {
                const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                const double reach = (i % 2 == 0) ? h : h * 0.45;
                const QPointF point =
                    centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
                if (i == 0) {
                    path.moveTo(point);
                } else {
                    path.lineTo(point);
                }
            }
            path.closeSubpath();
            path.translate(0, h * 0.06);
            break;
    }
    return path;
}

void paintMarkedTile(QPainter& p, QSize size) {
    const double w = size.width();
    const double h = size.height();
    const QPointF middle(w / 2, h / 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, w, h), QColor(200, 206, 218));
    QRadialGradient glow(middle, 0.56 * std::max(w, h));
    glow.setColorAt(0.0, QColor(255, 255, 255));
    glow.setColorAt(0.65, QColor(255, 252, 225));
    glow.setColorAt(1.0, QColor(255, 240, 170, 0));
    p.setBrush(glow);
    p.drawRect(QRectF(0, 0, w, h));
    // The frame width follows the tile's width. The outer stroke's rectangle is inset by half the
    // pen width, so the pen's outer edge meets the tile edge: at w = 200 the frame is 11, drawn
    // from 5.5 to 194.5.
    const double frame = 0.055 * w;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 196, 40), frame));
    p.drawRoundedRect(QRectF(frame / 2, frame / 2, w - frame, h - frame), 2 * frame, 2 * frame);
    p.setPen(QPen(QColor(255, 255, 255), frame * 0.5));
    p.drawRoundedRect(QRectF(frame * 1.25, frame * 1.25, w - 2.5 * frame, h - 2.5 * frame),
                      1.5 * frame, 1.5 * frame);
    p.restore();
}

bool savePicture(const QImage& image, const QString& path, int quality) {
    // QSaveFile writes to a temporary file and only commit() replaces `path`; on any earlier
    // return the existing file is left as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    // The writer's format comes from the path's suffix, so ".jpg" writes a JPEG.
    QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
    // A negative quality leaves the format's default.
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    // Huffman tables fitted to the picture: a smaller JPEG that decodes faster, the same pixels.
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    if (!file.commit()) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace pelkor::art
