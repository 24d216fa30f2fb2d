#pragma once

#include <QColor>
#include <QImage>

// Measures for telling pictures apart the way a player does at a glance.
namespace pelkor::test {

// The picture laid over mid grey at a common size, so transparent parts count as well.
QImage flattened(const QImage& picture, QSize size = {64, 64});

// Mean difference per colour channel, 0 (equal) to 255.
double meanDifference(const QImage& a, const QImage& b);

// The average colour of the middle half of the picture, where the ball or face is.
QColor middleColour(const QImage& picture);

// Distance between two colours in RGB, 0 to about 441.
double colourDistance(const QColor& a, const QColor& b);

// How differently two pictures are shaped, whatever their colours: the share of their edges
// (outlines, faces, marks) that only one of them has. 0 for the same shape, 1 for no edge shared.
double shapeDifference(const QImage& a, const QImage& b);

}  // namespace pelkor::test
