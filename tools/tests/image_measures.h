#pragma once

#include <QColor>
#include <QImage>

#include <array>

// Measures for telling pictures apart the way a player does at a glance.
namespace pelkor::test {

// The picture laid over mid grey at a common size, so transparent parts count as well.
QImage flattened(const QImage& picture, QSize size = {64, 64});

// Mean difference per colour channel, 0 (equal) to 255.
double meanDifference(const QImage& a, const QImage& b);

// The middle half of the picture (half its width and height), where the ball or face is and no
// marked look's frame reaches.
QImage middleHalf(const QImage& picture);

// The average colour of the middle half of the picture.
QColor middleColour(const QImage& picture);

// Distance between two colours in RGB, 0 to about 441.
double colourDistance(const QColor& a, const QColor& b);

// The cell sides of the four board sizes; pictures are scaled to them.
inline constexpr std::array<int, 4> kCellSides = {30, 40, 60, 70};

// How plainly a marked look's frame shows beside the normal look, both shown in a cell `side`
// pixels across: along each edge of the cell, the largest colour distance between the two in the
// outer tenth, averaged along that edge. A frame must show all the way round, so the weakest of
// the four edges counts. 0 for no change at the rim, up to about 441.
double frameContrast(const QImage& normal, const QImage& marked, int side);
// A frame contrast that shows at a glance: a light-grey square on white scores about 76, a
// saturated frame on white or over a picture above 160.
inline constexpr double kPlainFrameContrast = 130;

// How differently two pictures are shaped, whatever their colours: the share of their edges
// (outlines, faces, marks) that only one of them has. 0 for the same shape, 1 for no edge shared.
double shapeDifference(const QImage& a, const QImage& b);

// How much more two pictures differ in shape than either differs from itself with red and blue
// swapped: clearly above 0 when outlines, faces or marks tell them apart without their colours.
double shapeDifferenceBeyondColour(const QImage& a, const QImage& b);

}  // namespace pelkor::test
