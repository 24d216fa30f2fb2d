/*
 * Paints a dusk scene by a lake (sky, sun, hills, water, jetty, reeds) into an image of any size
 * and saves it as the window background. A `Scene` holds the layout in pixels, and every layer
 * reads it. The sky and the water are computed pixel by pixel on the image's scanlines, and the
 * other layers are drawn with a painter. The order is fixed: the water pass mirrors whatever lies
 * above the horizon, so the sky, stars, sun and land have to be there before it, and the birds,
 * jetty, reeds and vignette go over it afterwards. Every random choice comes from a generator or
 * noise function with a fixed seed, so each size always gives the same picture.
 */
#include "background.h"

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pelkor::art {

namespace {

// Channels are kept as doubles so chained blends keep their fractions until toRgb rounds them
// once.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb lerp(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Light added the way a glow adds to a photograph: it brightens without blowing out.
Rgb screen(const Rgb& base, const Rgb& light, double amount) {
    // A screen blend: 255 − (255 − c)(255 − l·amount)/255. It never darkens a channel, and its
    // result stays at or below 255. With c = 100, l = 255 and amount 0.5 it gives 255 − 155 ×
    // 127.5 / 255 = 177.5. The amount is clamped to [0, 1], so the sun glow's peak above 1 counts
    // as 1.
    auto one = [amount](double c, double l) {
        return 255.0 - (255.0 - c) * (255.0 - l * std::clamp(amount, 0.0, 1.0)) / 255.0;
    };
    return {one(base.r, light.r), one(base.g, light.g), one(base.b, light.b)};
}

Rgb fromRgb(QRgb c) {
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

QRgb toRgb(const Rgb& c) {
    auto ch = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// Needs hi ≠ lo. x is clamped into the range first, so values outside it give exactly 0 or 1.
double smoothstep(double lo, double hi, double x) {
    const double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct SkyStop {
    double at = 0;
    Rgb colour;
};

// From the deep blue of the zenith to the glowing horizon.
const std::array<SkyStop, 7> kSky = {{
    {0.00, {8, 12, 42}},
    {0.24, {26, 32, 88}},
    {0.48, {78, 58, 132}},
    {0.66, {168, 84, 142}},
    {0.80, {236, 118, 118}},
    {0.91, {252, 162, 98}},
    {1.00, {255, 204, 126}},
}};

// Finds the first stop at or past t and eases between it and the one before it. At t = 0.36,
// halfway between 0.24 and 0.48, the colour is the midpoint (52, 45, 110). A t below 0 clamps to
// the first colour, and one past 1 gets the last.
Rgb skyColour(double t) {
    for (size_t i = 1; i < kSky.size(); ++i) {
        if (t <= kSky[i].at) {
            const double f = (t - kSky[i - 1].at) / (kSky[i].at - kSky[i - 1].at);
            return lerp(kSky[i - 1].colour, kSky[i].colour, smoothstep(0, 1, f));
        }
    }
    return kSky.back().colour;
}

const Rgb kGlow{255, 176, 88};
const Rgb kDeepWater{8, 12, 34};
const QColor kSilhouette(14, 10, 24);

// The layout of the scene, in pixels of the picture being drawn.
struct Scene {
    double width;
    double height;
    double horizon;
    QPointF sun;
    double sunRadius;

    // The horizon is rounded so it falls on a whole row; the sun's y repeats that rounded value,
    // so the sun sits 1.8% of the width above that row. Its radius is 4.2% of the width, so its
    // lower part dips below the horizon, and the water pass later writes over it.
    explicit Scene(QSize size)
        : width(size.width()),
          height(size.height()),
          horizon(std::round(size.height() * 0.57)),
          sun(size.width() * 0.60, std::round(size.height() * 0.57) - size.width() * 0.018),
          sunRadius(size.width() * 0.042) {}

    // How much of the sun's glow reaches a point of the sky.
    double glow(double x, double y) const {
        // Both offsets are divided by the width so the glow keeps its shape at any size; the
        // vertical one is stretched by 1.8, making the glow wider than tall.
        const double dx = (x - sun.x()) / width;
        const double dy = (y - sun.y()) / width * 1.8;
        const double d2 = dx * dx + dy * dy;
        // A broad halo plus a tight core; at the sun's centre they add up to 1.2.
        return 0.55 * std::exp(-d2 / 0.06) + 0.65 * std::exp(-d2 / 0.0035);
    }
};

// Writes 32-bit pixels straight into the scanlines, so the image must be in a 32-bit RGB format;
// only rows above the horizon are touched.
void paintSky(QImage& image, const Scene& s) {
    const int horizon = static_cast<int>(s.horizon);
    for (int y = 0; y < horizon; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = y / s.horizon;
        const Rgb base = skyColour(t);
        // Thin clouds lie in a band above the horizon, lit pink and orange from below.
        const double band = smoothstep(0.22, 0.42, t) * (1 - smoothstep(0.78, 0.92, t));
        const Rgb cloudShadow = lerp({58, 40, 92}, {150, 70, 120}, smoothstep(0.3, 0.9, t));
        for (int x = 0; x < image.width(); ++x) {
            const double g = s.glow(x, y);
            Rgb c = screen(base, kGlow, g);
            if (band > 0) {
                // The noise is sampled far more finely along y than along x, so clouds come out as
                // thin horizontal streaks.
                const double n = fractal2d(x / (s.width * 0.16), y / (s.height * 0.022), 11, 4);
                const double density = smoothstep(0.5, 0.72, n) * band;
                if (density > 0) {
                    // Clouds are lit more where the sun's glow is strong and lower down towards
                    // the horizon.
                    const double lit = std::clamp(0.35 + 1.2 * g + 0.6 * (t - 0.5), 0.0, 1.0);
                    const Rgb cloud = lerp(cloudShadow, {255, 150, 120}, lit);
                    c = lerp(c, cloud, density * 0.85);
                }
            }
            line[x] = toRgb(c);
        }
    }
}

void paintStars(QPainter& p, const Scene& s) {
    // The fixed seed and the order of the four draws per star fix every star; adding or moving a
    // draw changes all of them.
    Rng rng(42);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        const double x = rng.unit() * s.width;
        const double t = rng.unit();
        // Squaring a uniform value packs stars towards the top, and all of them stay within the
        // upper 45% of the sky.
        const double y = t * t * s.horizon * 0.45;
        const double fade = 1 - y / (s.horizon * 0.45);
        // About 8% of the stars are drawn at twice the usual size.
        const double size = s.width * (rng.unit() < 0.08 ? 0.0011 : 0.0005);
        // Alpha runs from 60 to 240, and lower stars get less of the random part because `fade`
        // drops to 0 at their lowest limit.
        p.setBrush(QColor(255, 250, 235, static_cast<int>(60 + 180 * fade * rng.unit())));
        p.drawEllipse(QPointF(x, y), size, size);
    }
}

void paintSun(QPainter& p, const Scene& s) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient disc(s.sun, s.sunRadius);
    disc.setColorAt(0.0, QColor(255, 252, 230));
    disc.setColorAt(0.7, QColor(255, 230, 160));
    disc.setColorAt(1.0, QColor(255, 186, 100));
    p.setBrush(disc);
    p.drawEllipse(s.sun, s.sunRadius, s.sunRadius);
    // Stops below 0.4 take that stop's colour, so the halo is evenly tinted out to 40% of its
    // radius and fades beyond it.
    QRadialGradient halo(s.sun, s.sunRadius * 2.2);
    halo.setColorAt(0.4, QColor(255, 230, 170, 110));
    halo.setColorAt(1.0, QColor(255, 200, 120, 0));
    p.setBrush(halo);
    p.drawEllipse(s.sun, s.sunRadius * 2.2, s.sunRadius * 2.2);
    p.restore();
}

// A ridge line standing on the horizon; `height` gives its height above it for each x.
template <typename Height>
QPainterPath ridge(const Scene& s, Height height) {
    // The outline starts and ends one pixel below the horizon, so the fill also covers the horizon
    // row itself.
    QPainterPath path(QPointF(0, s.horizon + 1));
    // 400 steps give 401 samples, the last at exactly x = width.
    const int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        const double x = s.width * i / steps;
        path.lineTo(x, s.horizon - height(x));
    }
    path.lineTo(s.width, s.horizon + 1);
    path.closeSubpath();
    return path;
}

// Conifers along a ridge: a narrow spire with drooping layers, as a silhouette.
void addTree(QPainterPath& path, QPointF foot, double height) {
    // Five layers, each wider than the one above it: every layer has an outer point at 0.5 × width
    // × f and a notch at 0.28 × width × f. The trunk is 12% of the width. The left side retraces
    // the right side's points in reverse.
    const double w = height * 0.32;
    const int layers = 5;
    path.moveTo(foot.x(), foot.y() - height);
    for (int i = 1; i <= layers; ++i) {
        const double f = double(i) / layers;
        path.lineTo(foot.x() + w * f * 0.5, foot.y() - height * (1 - f) + height * 0.02);
        path.lineTo(foot.x() + w * f * 0.28, foot.y() - height * (1 - f) - height * 0.04);
    }
    path.lineTo(foot.x() + w * 0.06, foot.y());
    path.lineTo(foot.x() - w * 0.06, foot.y());
    for (int i = layers; i >= 1; --i) {
        const double f = double(i) / layers;
        path.lineTo(foot.x() - w * f * 0.28, foot.y() - height * (1 - f) - height * 0.04);
        path.lineTo(foot.x() - w * f * 0.5, foot.y() - height * (1 - f) + height * 0.02);
    }
    path.closeSubpath();
}

void paintLand(QPainter& p, const Scene& s) {
    p.save();
    p.setPen(Qt::NoPen);
    const double H = s.height;
    const double W = s.width;
    // Flattens the far hills near the sun, down to a quarter of their height just below it and to
    // about 72% at 16% of the width away, so the sun stays clear of them.
    auto sunGap = [&](double x) {
        const double d = (x - s.sun.x()) / (W * 0.16);
        return 1 - 0.75 * std::exp(-d * d);
    };

    // Far hills, hazy in the glow.
    const QPainterPath far = ridge(s, [&](double x) {
        return (0.018 * H + 0.05 * H * fractal1d(x / (W * 0.22), 3, 3)) * sunGap(x);
    });
    QLinearGradient farFill(0, s.horizon - 0.07 * H, 0, s.horizon);
    farFill.setColorAt(0.0, QColor(132, 72, 118));
    farFill.setColorAt(1.0, QColor(196, 110, 112));
    p.setBrush(farFill);
    p.drawPath(far);

    // A wooded ridge on the left, nearer and darker.
    auto leftHeight = [&](double x) {
        const double reach = 1 - smoothstep(0.30 * W, 0.52 * W, x);
        return (0.03 * H + 0.07 * H * fractal1d(x / (W * 0.18), 5, 3)) * reach;
    };
    // Layers are drawn from far to near, each covering the ones behind it.
    QPainterPath middle = ridge(s, leftHeight);
    // One generator feeds both the spacing and the heights of the trees here and then on the shore
    // below, so the order of these loops is part of the picture.
    Rng rng(7);
    for (double x = 0; x < 0.52 * W; x += W * rng.range(0.004, 0.011)) {
        const double h = leftHeight(x);
        // Skips trees where the ridge has faded to almost nothing. Each foot is set slightly below
        // the ridge line so its trunk sinks into the hill.
        if (h > 0.006 * H) {
            addTree(middle, QPointF(x, s.horizon - h + 0.004 * H), H * rng.range(0.025, 0.05));
        }
    }
    p.setBrush(QColor(52, 32, 66));
    p.drawPath(middle);

    // Low hills on the far right, behind the jetty.
    const QPainterPath right = ridge(s, [&](double x) {
        const double reach = smoothstep(0.74 * W, 0.9 * W, x);
        return (0.015 * H + 0.04 * H * fractal1d(x / (W * 0.12), 9, 3)) * reach;
    });
    p.setBrush(QColor(70, 40, 78));
    p.drawPath(right);

    // The nearest shore: tall dark trees at the left edge.
    auto shoreHeight = [&](double x) {
        const double reach = 1 - smoothstep(0.08 * W, 0.24 * W, x);
        return (0.02 * H + 0.05 * H * fractal1d(x / (W * 0.1), 13, 2)) * reach;
    };
    QPainterPath shore = ridge(s, shoreHeight);
    // Starting just left of the edge lets a tree overhang the picture's left border.
    for (double x = -0.01 * W; x < 0.24 * W; x += W * rng.range(0.007, 0.016)) {
        const double h = shoreHeight(x);
        if (h > 0.004 * H) {
            addTree(shore, QPointF(x, s.horizon - h + 0.01 * H), H * rng.range(0.08, 0.17));
        }
    }
    p.setBrush(kSilhouette);
    p.drawPath(shore);

    // Mist lying on the water's edge.
    QLinearGradient mist(0, s.horizon - 0.03 * H, 0, s.horizon);
    mist.setColorAt(0.0, QColor(255, 190, 150, 0));
    mist.setColorAt(1.0, QColor(255, 190, 150, 70));
    p.setBrush(mist);
    // The mist fades from clear at 3% of the height above the horizon to alpha 70 on it.
    p.drawRect(QRectF(0, s.horizon - 0.03 * H, W, 0.03 * H));
    p.restore();
}

void paintBirds(QPainter& p, const Scene& s) {
    p.save();
    const double W = s.width;
    p.setPen(QPen(QColor(30, 20, 40, 220), W * 0.0013, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const std::array<QPointF, 5> birds = {
        {{0.70, 0.30}, {0.735, 0.28}, {0.76, 0.315}, {0.79, 0.295}, {0.43, 0.22}}};
    const std::array<double, 5> sizes = {0.010, 0.008, 0.007, 0.006, 0.006};
    for (size_t i = 0; i < birds.size(); ++i) {
        const QPointF at(birds[i].x() * W, birds[i].y() * s.height);
        const double w = sizes[i] * W;
        // Each bird is two curves meeting at `at`, a shallow V with raised wing tips; positions
        // and sizes are fractions of the picture.
        QPainterPath bird(at + QPointF(-w, -w * 0.25));
        bird.quadTo(at + QPointF(-w * 0.45, -w * 0.55), at);
        bird.quadTo(at + QPointF(w * 0.45, -w * 0.55), at + QPointF(w, -w * 0.2));
        p.drawPath(bird);
    }
    p.restore();
}

// Copies the sky and land into the water below the horizon as a rippled, darkened reflection
// with streaks and the sun's glittering path.
void paintWater(QImage& image, const Scene& s) {
    // Reads only rows above the horizon and writes only rows from the horizon down, so a pixel is
    // never read after this pass has written it.
    const int horizon = static_cast<int>(s.horizon);
    const double depthRange = s.height - s.horizon;
    for (int y = horizon; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // d runs from 0 at the horizon to nearly 1 at the bottom row.
        const double d = (y - s.horizon) / depthRange;
        // Nearer water gets larger waves (up to seven times), less reflection (0.9 down to 0.48),
        // more sideways sway and a wider sun path.
        const double ripple = 1 + 6 * d;
        const double reflectivity = 0.9 - 0.42 * d;
        const double sway = s.width * (0.0015 + 0.012 * d);
        const double glitterWidth = s.sunRadius * (0.7 + 3.2 * d);
        for (int x = 0; x < image.width(); ++x) {
            const double wave =
                noise2d(x / (s.width * 0.05 * ripple), y / (s.height * 0.0025 * ripple), 21);
            // The source column is clamped into the picture.
            const double sx = std::clamp(x + (wave - 0.5) * sway, 0.0, s.width - 1);
            const double mirrored =
                s.horizon - 1 - (y - s.horizon) * 0.92 - (wave - 0.5) * s.height * 0.004 * ripple;
            const int sy = std::clamp(static_cast<int>(mirrored), 0, horizon - 1);
            const Rgb seen = fromRgb(
                reinterpret_cast<const QRgb*>(image.constScanLine(sy))[static_cast<int>(sx)]);

            const double streak =
                fractal2d(x / (s.width * 0.09 * ripple), y / (s.height * 0.0018 * ripple), 31, 3);
            // Streak noise varies the brightness of the reflection between 53% and 103%.
            const double shimmer = 0.78 + 0.5 * (streak - 0.5);
            Rgb c = lerp(kDeepWater, {seen.r * shimmer, seen.g * shimmer, seen.b * shimmer},
                         reflectivity);

            const double off = (x - s.sun.x()) / glitterWidth;
            const double column = std::exp(-off * off);
            // Skips the sparkle where the sun path's Gaussian has fallen below 1%.
            if (column > 0.01) {
                // Only the brighter streaks sparkle, and less of it towards the bottom.
                const double sparkle = smoothstep(0.55, 0.78, streak) * column * (1 - 0.55 * d);
                c = screen(c, {255, 214, 150}, sparkle * 1.1);
            }
            // Light streaks across the whole water, strongest far out where it mirrors the glow.
            const double sheen = smoothstep(0.6, 0.8, wave) * (1 - d) * 0.18;
            c = screen(c, {255, 190, 160}, sheen);
            line[x] = toRgb(c);
        }
    }
}

// A jetty reaching from the bottom right into the water, with a lamp at its end. It is placed on
// the water plane of a camera standing on the shore, so perspective comes out right by itself.
class Jetty {
  public:
    // The focal length is tied to the width so the jetty scales with the picture.
    explicit Jetty(const Scene& s) : s_(s), focal_(0.9 * s.width) {}

    // Drawn back to front: the reflection and posts first, then the deck and the lamp over them.
    void paint(QPainter& p) const {
        p.save();
        p.setPen(Qt::NoPen);
        paintReflection(p);
        paintPosts(p);
        paintDeck(p);
        paintLamp(p);
        p.restore();
    }

  private:
    static constexpr double kNear = 3.0;  // metres from the camera
    static constexpr double kFar = 30.0;
    static constexpr double kWidth = 1.8;
    static constexpr double kCamera = 2.0;   // camera height above the water
    static constexpr double kDeck = 0.6;     // deck height above the water
    static constexpr double kBoards = 0.16;  // deck thickness

    // The near edge lies 2.2 m right of the camera at 4 m depth and moves 0.12 m further right per
    // metre, so the jetty angles off to the right: at 30 m it is at 5.32 m.
    double leftX(double z) const { return 2.2 + 0.12 * (z - 4); }
    QPointF project(double x, double z, double height) const {
        // A pinhole camera kCamera above the water: anything at camera height projects onto the
        // horizon row. A point on the water 10 m away lands 0.18 × width below it, about 346 px at
        // a width of 1920.
        return {s_.width / 2 + focal_ * x / z, s_.horizon + focal_ * (kCamera - height) / z};
    }
    QPointF left(double z, double height) const { return project(leftX(z), z, height); }
    QPointF right(double z, double height) const { return project(leftX(z) + kWidth, z, height); }

    // A band along the jetty between two edges, from the near end to the far end.
    template <typename EdgeA, typename EdgeB>
    QPainterPath band(EdgeA a, EdgeB b) const {
        QPainterPath path;
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            const double z = kNear + (kFar - kNear) * i / steps;
            i == 0 ? path.moveTo(a(z)) : path.lineTo(a(z));
        }
        for (int i = steps; i >= 0; --i) {
            path.lineTo(b(kNear + (kFar - kNear) * i / steps));
        }
        path.closeSubpath();
        return path;
    }

    void paintReflection(QPainter& p) const {
        // The jetty mirrored in the water below its posts, faint and broken by the ripples.
        const double mirror = -kDeck - kBoards;
        QPainterPath shadow = band([&](double z) { return left(z, mirror); },
                                   [&](double z) { return right(z, mirror); });
        p.setBrush(QColor(14, 10, 24, 90));
        p.drawPath(shadow);
        // One wavy stroke under each post, 0.05 m inside each edge and every 2 m from 4 m to the
        // far end; phase shifts with depth so neighbouring strokes do not wiggle in step.
        for (double z = 4; z <= kFar; z += 2) {
            for (double x : {leftX(z) + 0.05, leftX(z) + kWidth - 0.05}) {
                const QPointF top = project(x, z, 0);
                const double length = focal_ * (kDeck + 0.3) / z;
                const double width = focal_ * 0.14 / z;
                QPainterPath wobble(top);
                for (int i = 1; i <= 8; ++i) {
                    const double f = i / 8.0;
                    wobble.lineTo(top + QPointF(std::sin(f * 8 + z) * width * f, f * length));
                }
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(14, 10, 24, 120), width));
                p.drawPath(wobble);
                p.setPen(Qt::NoPen);
            }
        }
    }

    // Posts run from the deck down to just below the water, 0.14 m wide, narrowing with distance.
    void paintPosts(QPainter& p) const {
        p.setBrush(kSilhouette);
        for (double z = 4; z <= kFar; z += 2) {
            for (double x : {leftX(z) + 0.05, leftX(z) + kWidth - 0.05}) {
                const QPointF top = project(x, z, kDeck);
                const QPointF foot = project(x, z, -0.05);
                const double width = focal_ * 0.14 / z;
                p.drawRect(QRectF(top.x() - width / 2, top.y(), width, foot.y() - top.y()));
            }
        }
    }

    void paintDeck(QPainter& p) const {
        // The side facing us and the far end, in shadow.
        p.setBrush(kSilhouette);
        // The left edge faces the camera, so its side is the only one seen; it is drawn as a band
        // kBoards deep.
        p.drawPath(band([&](double z) { return left(z, kDeck); },
                        [&](double z) { return left(z, kDeck - kBoards); }));
        QPainterPath end;
        end.moveTo(left(kFar, kDeck));
        end.lineTo(right(kFar, kDeck));
        end.lineTo(right(kFar, kDeck - kBoards));
        end.lineTo(left(kFar, kDeck - kBoards));
        end.closeSubpath();
        p.drawPath(end);

        // The boards on top catch a little of the sky's light, more towards the far end.
        QLinearGradient top(left(kNear, kDeck), left(kFar, kDeck));
        top.setColorAt(0.0, QColor(30, 22, 38));
        top.setColorAt(1.0, QColor(92, 58, 78));
        p.setBrush(top);
        p.drawPath(band([&](double z) { return left(z, kDeck); },
                        [&](double z) { return right(z, kDeck); }));
        p.setBrush(Qt::NoBrush);
        // A board seam every half metre, with a pen that thins with distance.
        for (double z = kNear; z < kFar; z += 0.5) {
            p.setPen(QPen(QColor(10, 8, 16, 140), focal_ * 0.02 / z));
            p.drawLine(left(z, kDeck), right(z, kDeck));
        }
        p.setPen(Qt::NoPen);

        // Bollards along the edges.
        p.setBrush(kSilhouette);
        // Bollards, 0.45 m tall, stand every 4 m at the same insets as the posts.
        for (double z = 4; z <= kFar; z += 4) {
            for (double x : {leftX(z) + 0.05, leftX(z) + kWidth - 0.05}) {
                const QPointF foot = project(x, z, kDeck);
                const QPointF head = project(x, z, kDeck + 0.45);
                const double width = focal_ * 0.16 / z;
                p.drawRect(QRectF(foot.x() - width / 2, head.y(), width, foot.y() - head.y()));
            }
        }
    }

    void paintLamp(QPainter& p) const {
        // The lamp stands 0.4 m before the far end, 0.3 m in from the near edge, with its head 2.4
        // m above the deck.
        const double z = kFar - 0.4;
        const double x = leftX(z) + 0.3;
        const QPointF foot = project(x, z, kDeck);
        const QPointF lamp = project(x, z, kDeck + 2.4);
        p.setPen(QPen(kSilhouette, focal_ * 0.09 / z));
        p.drawLine(foot, lamp);
        p.setPen(Qt::NoPen);
        // The glow's radius is a fixed share of the width, not scaled by distance.
        const double glow = s_.width * 0.04;
        QRadialGradient light(lamp, glow);
        light.setColorAt(0.0, QColor(255, 240, 190));
        light.setColorAt(0.1, QColor(255, 214, 130, 210));
        light.setColorAt(1.0, QColor(255, 170, 80, 0));
        p.setBrush(light);
        p.drawEllipse(lamp, glow, glow);

        // Its light broken into short strokes on the water below.
        const QPointF water = project(x, z, 0);
        Rng rng(99);
        // Sixteen strokes step down from the water below the lamp, each wider and fainter than the
        // last (alpha 150 down to 30) and shifted sideways at random.
        for (int i = 0; i < 16; ++i) {
            const double y = water.y() + i * s_.height * 0.007;
            const double w = s_.width * rng.range(0.002, 0.007) * (1 + i * 0.12);
            p.setBrush(QColor(255, 210, 130, 150 - i * 8));
            p.drawRoundedRect(QRectF(water.x() - w / 2 + rng.range(-1, 1) * s_.width * 0.002, y, w,
                                     s_.height * 0.0018),
                              s_.height * 0.0009, s_.height * 0.0009);
        }
    }

    // Only a reference, so the Jetty must not outlive the Scene it was built from; duskWaterside
    // paints it as a temporary.
    const Scene& s_;
    double focal_;
};

// Reeds at the bottom left, dark against the water.
void paintReeds(QPainter& p, const Scene& s) {
    p.save();
    const double W = s.width;
    const double H = s.height;
    Rng rng(5);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 70; ++i) {
        // Raising a uniform value to the power 1.6 crowds the reeds towards the left edge, between
        // −1% and 21% of the width.
        const double x = W * 0.22 * std::pow(rng.unit(), 1.6) - W * 0.01;
        // Reeds get shorter further right.
        const double height = H * rng.range(0.10, 0.26) * (1 - x / (W * 0.3));
        const double lean = rng.range(-0.25, 0.35) * height;
        // The feet lie just below the bottom edge, so stems rise from outside the picture.
        const QPointF foot(x, H * 1.01);
        const QPointF tip = foot + QPointF(lean, -height);
        QPainterPath stem(foot);
        stem.quadTo(foot + QPointF(lean * 0.1, -height * 0.6), tip);
        p.setPen(QPen(kSilhouette, W * rng.range(0.0012, 0.0026), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stem);
        // Every sixth reed, 12 of the 70, gets a cattail head, turned by the stem's lean converted
        // to degrees.
        if (i % 6 == 0) {
            // A cattail head just below the tip.
            const QPointF head = foot + (tip - foot) * 0.86;
            p.save();
            p.translate(head);
            p.rotate(std::atan2(lean, height) * 180 / std::numbers::pi);
            p.setPen(Qt::NoPen);
            p.setBrush(kSilhouette);
            p.drawRoundedRect(QRectF(-W * 0.0032, -H * 0.02, W * 0.0064, H * 0.04), W * 0.003,
                              W * 0.003);
            p.restore();
        }
    }
    p.restore();
}

void paintVignette(QPainter& p, const Scene& s) {
    // Clear inside 60% of a radius that is 0.6 of the diagonal, centred just below the middle, and
    // darkening towards the corners.
    QRadialGradient shade(QPointF(s.width / 2, s.height * 0.55),
                          std::hypot(s.width, s.height) * 0.6);
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 20, 110));
    p.fillRect(QRectF(0, 0, s.width, s.height), shade);
}

}  // namespace

QImage duskWaterside(QSize size) {
    const Scene scene(size);
    // RGB32 is needed by the passes that write 32-bit pixels into scanlines.
    QImage image(size, QImage::Format_RGB32);
    paintSky(image, scene);
    {
        // This painter ends with its scope, before the water pass reads back the land it drew.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintStars(p, scene);
        paintSun(p, scene);
        paintLand(p, scene);
    }
    paintWater(image, scene);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBirds(p, scene);
        Jetty(scene).paint(p);
        paintReeds(p, scene);
        paintVignette(p, scene);
    }
    return image;
}

bool writeBackground(const QString& folder) {
    // A JPEG decodes at a half, a quarter or an eighth of its size for a fraction of the time
    // and memory, which is all the window needs; at this quality the sky shows no banding.
    const int jpegQuality = 90;
    // The ".jpg" suffix makes savePicture write a JPEG at this quality.
    return savePicture(duskWaterside(), folder + QStringLiteral("/background.jpg"), jpegQuality);
}

}  // namespace pelkor::art
