#include "image_measures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelkor::test {

namespace {

// Where the picture has edges: its outlines, eyes, mouths and marks, whatever their colour.
std::vector<bool> edges(const QImage& picture) {
    const QImage flat = flattened(picture);
    const int w = flat.width();
    const int h = flat.height();
    auto grey = [&](int x, int y) {
        return static_cast<double>(
            qGray(flat.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1))));
    };
    std::vector<double> strength(static_cast<size_t>(w) * static_cast<size_t>(h));
    double strongest = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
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
        edge[i] = strength[i] > 0.2 * strongest;
    }
    return edge;
}

}  // namespace

QImage flattened(const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_RGB32);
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
    return sum / (3.0 * fa.width() * fa.height());
}

QColor middleColour(const QImage& picture) {
    const QImage flat = flattened(picture);
    double r = 0;
    double g = 0;
    double b = 0;
    int count = 0;
    for (int y = flat.height() / 4; y < flat.height() * 3 / 4; ++y) {
        for (int x = flat.width() / 4; x < flat.width() * 3 / 4; ++x) {
            const QRgb p = flat.pixel(x, y);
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

double shapeDifference(const QImage& a, const QImage& b) {
    const std::vector<bool> ea = edges(a);
    const std::vector<bool> eb = edges(b);
    int both = 0;
    int either = 0;
    for (size_t i = 0; i < ea.size(); ++i) {
        both += (ea[i] && eb[i]) ? 1 : 0;
        either += (ea[i] || eb[i]) ? 1 : 0;
    }
    return either == 0 ? 0.0 : 1.0 - static_cast<double>(both) / either;
}

}  // namespace pelkor::test
