/*
 * Tells pictures apart by numbers, after first laying every picture over mid grey at a common size
 * with flattened so that pixel loops can walk two pictures side by side. meanDifference and
 * middleColour compare colours, and frameContrast compares only the rim of two looks scaled to one
 * cell. shapeDifference compares Sobel edge maps from the private edges helper, and
 * shapeDifferenceBeyondColour subtracts from one pair's shape difference the larger change that a
 * red and blue swap alone causes.
 */
#include "image_measures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelkor::test {

namespace {

// Where the picture has edges: its outlines, eyes, mouths and marks, whatever their colour.
std::vector<bool> edges(const QImage& picture) {
    // Always 64 by 64, so two edge maps have the same length and shapeDifference can compare them
    // index by index.
    const QImage flat = flattened(picture);
    const int w = flat.width();
    const int h = flat.height();
    // Clamping repeats the border pixels, so the 3 by 3 kernel never reads outside the picture.
    auto grey = [&](int x, int y) {
        return static_cast<double>(
            qGray(flat.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1))));
    };
    std::vector<double> strength(static_cast<size_t>(w) * static_cast<size_t>(h));
    double strongest = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sobel gradients in x and y on the grey values; their length is the edge strength.
            const double gx = grey(x + 1, y - 1) + 2 * grey(x + 1, y) + grey(x + 1, y + 1) -
                              grey(x - 1, y - 1) - 2 * grey(x - 1, y) - grey(x - 1, y + 1);
            const double gy = grey(x - 1, y + 1) + 2 * grey(x, y + 1) + grey(x + 1, y + 1) -
                              grey(x - 1, y - 1) - 2 * grey(x, y - 1) - grey(x + 1, y - 1);
            const double s = std::hypot(gx, gy);
            strength[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = s;
            strongest = std::max(strongest, s);
        }
    }
    std::vector<bool> edge(strength.size());
    for (size_t i = 0; i < strength.size(); ++i) {
        // The cut is relative to this picture's own strongest edge, so faint and bold drawings
        // both yield outlines; a picture of one flat colour has strongest 0 and no edges at all.
        edge[i] = strength[i] > 0.2 * strongest;
    }
    return edge;
}

}  // namespace

QImage flattened(const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    // Transparent pixels end up this grey rather than black or white.
    out.fill(QColor(128, 128, 128));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), picture);
    return out;
}

double meanDifference(const QImage& a, const QImage& b) {
    const QImage fa = flattened(a);
    const QImage fb = flattened(b);
    double sum = 0;
    for (int y = 0; y < fa.height(); ++y) {
        for (int x = 0; x < fa.width(); ++x) {
            const QRgb pa = fa.pixel(x, y);
            const QRgb pb = fb.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
        }
    }
    // Divides by three channels of every pixel, 3 × 64 × 64 = 12288 at the default size.
    return sum / (3.0 * fa.width() * fa.height());
}

QImage middleHalf(const QImage& picture) {
    return picture.copy(picture.width() / 4, picture.height() / 4, picture.width() / 2,
                        picture.height() / 2);
}

QColor middleColour(const QImage& picture) {
    // Flattening first makes the middle 32 by 32 pixels, so count is 1024 and never zero.
    const QImage middle = middleHalf(flattened(picture));
    double r = 0;
    double g = 0;
    double b = 0;
    int count = 0;
    for (int y = 0; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x) {
            const QRgb p = middle.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++count;
        }
    }
    return QColor(static_cast<int>(r / count), static_cast<int>(g / count),
                  static_cast<int>(b / count));
}

double colourDistance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

double frameContrast(const QImage& normal, const QImage& marked, int side) {
    const QImage a = flattened(normal, QSize(side, side));
    const QImage b = flattened(marked, QSize(side, side));
    // The outer tenth, but at least 2 pixels: 3 for a 30 pixel cell, 7 for a 70 pixel one.
    const int depth = std::max(2, side / 10);
    auto distance = [&](int x, int y) {
        return colourDistance(a.pixelColor(x, y), b.pixelColor(x, y));
    };
    // Steps inward from each edge: top, bottom, left, right.
    auto pixelOf = [side](int edge, int along, int in) {
        switch (edge) {
            case 0:
                return QPoint(along, in);
            case 1:
                return QPoint(along, side - 1 - in);
            case 2:
                return QPoint(in, along);
            default:
                return QPoint(side - 1 - in, along);
        }
    };
    // Starts above the largest possible distance of about 441, so the first edge always replaces
    // it.
    double weakest = 1000;
    for (int edge = 0; edge < 4; ++edge) {
        double sum = 0;
        for (int along = 0; along < side; ++along) {
            double strongest = 0;
            // Only the strongest change across the depth counts at each position, so a thin frame
            // line anywhere in the outer tenth scores fully.
            for (int in = 0; in < depth; ++in) {
                const QPoint at = pixelOf(edge, along, in);
                strongest = std::max(strongest, distance(at.x(), at.y()));
            }
            sum += strongest;
        }
        // A frame missing on one side pulls the result down to that side's average.
        weakest = std::min(weakest, sum / side);
    }
    return weakest;
}

double shapeDifference(const QImage& a, const QImage& b) {
    const std::vector<bool> ea = edges(a);
    const std::vector<bool> eb = edges(b);
    int both = 0;
    int either = 0;
    for (size_t i = 0; i < ea.size(); ++i) {
        both += (ea[i] && eb[i]) ? 1 : 0;
        either += (ea[i] || eb[i]) ? 1 : 0;
    }
    // One minus shared edge pixels over edge pixels in either picture: 30 shared of 100 gives 0.7.
    // Two pictures with no edges count as the same shape.
    return either == 0 ? 0.0 : 1.0 - static_cast<double>(both) / either;
}

double shapeDifferenceBeyondColour(const QImage& a, const QImage& b) {
    // rgbSwapped changes the grey values and so moves some edges; this baseline is how much colour
    // alone changes an edge map.
    const double recoloured =
        std::max(shapeDifference(a, a.rgbSwapped()), shapeDifference(b, b.rgbSwapped()));
    return shapeDifference(a, b) - recoloured;
}

}  // namespace pelkor::test
