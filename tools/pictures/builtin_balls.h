#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The built-in ball pictures the game starts with: smiling balls, a1 green, a2 blue, a3 yellow,
// a4 purple and a5 red on white, and a11 to a55 the same balls on the framed tile of the marked
// look the picture sets use, so a marked group stands out as plainly with either.
namespace pelkor::art {

// "a1" ... "a5" for the normal look, "a11" ... "a55" for the marked look.
QString builtinName(int colourCode, bool marked);
// The pixel size of each picture; they differ by a pixel here and there.
QSize builtinSize(int colourCode, bool marked);
QImage builtinBall(int colourCode, bool marked);

// Writes the ten pictures as PNG files into `folder`.
bool writeBuiltinBalls(const QString& folder);

}  // namespace pelkor::art
