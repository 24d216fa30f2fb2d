#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The five picture sets the game finds in its "style" folder. Each set has ten pictures: the
// normal look of colour codes 1 to 5 (numbers 1 to 5) and their marked look (11 to 55).
namespace pelkor::art {

// Every colour of a set also has its own shape or mark, for players who cannot tell colours apart.
using SetPainter = QImage (*)(int colourCode, bool marked);

struct PictureSet {
    const char* stem;
    const char* extension;
    SetPainter paint;
};

// Smiley "x", Sesamstrasse "y", Kugel "k", Spycho "a", Puzzle "puzzle".
const std::vector<PictureSet>& pictureSets();

// For example "x1.jpg" or "puzzle55.png".
QString setFileName(const PictureSet& set, int colourCode, bool marked);

// Writes all fifty pictures into `folder`.
bool writePictureSets(const QString& folder);

// The side of every set picture, in pixels: a little above the largest cell, so no board size
// has to enlarge it much.
inline constexpr int kSetPictureSide = 64;

QImage smileyPicture(int colourCode, bool marked);
QImage monsterPicture(int colourCode, bool marked);
QImage spherePicture(int colourCode, bool marked);
QImage swirlPicture(int colourCode, bool marked);
QImage puzzlePicture(int colourCode, bool marked);

}  // namespace pelkor::art
