/*
 * Lists the five picture sets with their file stem, extension and painter, builds each picture's
 * file name, and writes every set's ten pictures into a folder. writePictureSets walks
 * pictureSets() in order and stops at the first save that fails.
 */
#include "picture_sets.h"

#include "art.h"

#include <string_view>

namespace pelkor::art {

namespace {
// The pictures are tiny, and JPEG artefacts show on flat colour.
constexpr int kJpegQuality = 95;
}  // namespace

const std::vector<PictureSet>& pictureSets() {
    static const std::vector<PictureSet> sets = {
        {"x", ".jpg", &smileyPicture},      {"y", ".jpg", &monsterPicture},
        {"k", ".png", &spherePicture},      {"a", ".jpg", &swirlPicture},
        {"puzzle", ".png", &puzzlePicture},
    };
    return sets;
}

// Marked pictures multiply the code by 11, so colour 3 of set "x" gives "x3.jpg" normal and
// "x33.jpg" marked.
QString setFileName(const PictureSet& set, int colourCode, bool marked) {
    return QString::fromLatin1(set.stem) + QString::number(marked ? colourCode * 11 : colourCode) +
           QString::fromLatin1(set.extension);
}

bool writePictureSets(const QString& folder) {
    for (const PictureSet& set : pictureSets()) {
        for (int colour = 1; colour <= 5; ++colour) {
            for (bool marked : {false, true}) {
                const QString path = folder + QLatin1Char('/') + setFileName(set, colour, marked);
                // Only JPEG sets get kJpegQuality; PNG sets pass -1 instead.
                const int quality = set.extension == std::string_view(".jpg") ? kJpegQuality : -1;
                if (!savePicture(set.paint(colour, marked), path, quality)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace pelkor::art
