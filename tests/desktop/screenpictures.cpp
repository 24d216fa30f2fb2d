/*
 * Matches squares of a screen grab against reference pictures, and finds titles in a strip of it.
 * add scales each picture to the square's side once; closest then compares pixel by pixel, only
 * where the picture is opaque, and keeps the smallest mean difference. inkedRuns compares each
 * column with the strip's rightmost column.
 */
#include "screenpictures.h"

#include <QImageReader>

#include <cstdlib>

namespace pelkor::testing {

namespace {

int channelDifference(QRgb a, QRgb b) {
    // The sum over the three channels runs from 0 to 765; closest divides by 3 to get a mean per
    // channel.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

bool ScreenPictures::add(const QString& name, const QString& path) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    pictures_.emplace_back(
        name, picture.convertToFormat(QImage::Format_ARGB32)
                  .scaled(side_, side_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return true;
}

SeenPicture ScreenPictures::closest(const QImage& screen, QPoint topLeft) const {
    SeenPicture best;
    // A square reaching past the grab gives no name and a difference of 255, which fails any
    // threshold below 255.
    if (!screen.rect().contains(QRect(topLeft, QSize(side_, side_))))
        return best;
    for (const auto& [name, picture] : pictures_) {
        int sum = 0;
        int opaque = 0;
        for (int y = 0; y < side_; ++y) {
            for (int x = 0; x < side_; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) != 255)
                    continue;
                sum += channelDifference(pixel, screen.pixel(topLeft + QPoint(x, y)));
                ++opaque;
            }
        }
        // A picture must cover a good part of its square to be told apart by it.
        if (4 * opaque < side_ * side_)
            continue;
        // For example, 450 opaque pixels summing to 4050 give 4050 / 1350 = 3.
        const double difference = double(sum) / double(3 * opaque);
        if (difference < best.difference)
            best = {name, difference};
    }
    return best;
}

std::vector<std::pair<int, int>> inkedRuns(const QImage& screen, int top, int bottom, int gap) {
    constexpr int kInk = 60;  // summed over the channels; antialiased text edges count
    std::vector<std::pair<int, int>> runs;
    const int right = screen.width() - 1;
    // x stops before `right`, so the background column itself never starts a run.
    for (int x = 0; x < right; ++x) {
        bool inked = false;
        for (int y = top; y < bottom && !inked; ++y)
            inked = channelDifference(screen.pixel(x, y), screen.pixel(right, y)) > kInk;
        if (!inked)
            continue;
        if (!runs.empty() && x - runs.back().second <= gap)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

}  // namespace pelkor::testing
