#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

// Small drawing helpers shared by every picture we generate. Everything is deterministic: the
// same build always draws the same pixels.
namespace pelkor::art {

// A tiny deterministic random source (SplitMix64); std distributions differ between libraries.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint64_t state_;
};

// Smooth noise in [0, 1], repeatable for a seed.
double noise1d(double x, std::uint32_t seed);
double noise2d(double x, double y, std::uint32_t seed);
// Several octaves of noise, still in [0, 1].
double fractal1d(double x, std::uint32_t seed, int octaves);
double fractal2d(double x, double y, std::uint32_t seed, int octaves);

// t = 0 gives a, t = 1 gives b; alpha is mixed too.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& c, double alpha);

// Draws at `factor` times the size and scales down smoothly, which antialiases fine details
// (eyes, fur, outlines) far better than drawing small. `draw` works in final-size coordinates.
QImage supersampled(QSize size, const QColor& background,
                    const std::function<void(QPainter&)>& draw, int factor = 4);

// The glossy ball used by several sets: a body lit from the top left, a soft rim light at the
// bottom right and a specular spot.
void paintGlossyBall(QPainter& p, QPointF centre, double radius, const QColor& base);
// A soft oval shadow under a ball, for pictures on an opaque background.
void paintContactShadow(QPainter& p, QPointF centre, double radius);

// The marks that tell colours apart without colour: 1 ring, 2 plus, 3 triangle, 4 diamond,
// 5 star, centred on `centre` and `size` across.
QPainterPath colourMark(int colourCode, QPointF centre, double size);

// The background every marked look of our picture sets shares: a light square with a bright
// glow in the middle and a white frame, so a marked group stands out at a glance.
void paintMarkedTile(QPainter& p, QSize size);

// Writes atomically (via a temporary file). PNG `quality` follows QImageWriter: higher is faster
// and larger. Prints a message naming the file and returns false on failure.
bool savePicture(const QImage& image, const QString& path, int quality = -1);

}  // namespace pelkor::art
