#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

namespace pelkor::testing {

// A picture told apart on the screen, and how far the screen is from it: the mean difference
// of a colour channel over the picture's opaque pixels, 0 to 255.
struct SeenPicture {
    QString name;
    double difference = 255;
};

// The pictures that a square place on the screen could show, each stretched over that square
// as the game paints it, and which of them it shows.
class ScreenPictures {
  public:
    explicit ScreenPictures(int side) : side_(side) {}

    // False when the file is no picture.
    bool add(const QString& name, const QString& path);
    std::size_t size() const { return pictures_.size(); }

    // The picture whose opaque pixels are closest to the screen in that square.
    SeenPicture closest(const QImage& screen, QPoint topLeft) const;

  private:
    int side_;
    std::vector<std::pair<QString, QImage>> pictures_;
};

// The runs of columns in a horizontal strip of the screen that hold anything besides the
// strip's background, as the colour at its right end shows it; runs closer than `gap` pixels
// are one. Left to right, as [first column, last column].
std::vector<std::pair<int, int>> inkedRuns(const QImage& screen, int top, int bottom, int gap);

}  // namespace pelkor::testing
