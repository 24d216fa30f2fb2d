/*
 * Checks the five picture sets in the game's style folder, with one instance of every test per
 * set. SetUp loads the set's ten looks into looks before each test. The tests then compare them
 * through the image measures: the marked look against the normal one, and the five colours against
 * each other by middle colour and by shape.
 */
#include "image_measures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace {

using pelkor::test::colourDistance;
using pelkor::test::frameContrast;
using pelkor::test::kCellSides;
using pelkor::test::kPlainFrameContrast;
using pelkor::test::meanDifference;
using pelkor::test::middleColour;
using pelkor::test::shapeDifferenceBeyondColour;

struct SetFiles {
    const char* name;
    const char* stem;
    const char* extension;
    const char* format;  // what the file really holds
};

const std::array<SetFiles, 5> kSets = {{
    {"Smiley", "x", ".jpg", "jpeg"},
    {"Sesamstrasse", "y", ".jpg", "jpeg"},
    {"Kugel", "k", ".png", "png"},
    {"Spycho", "a", ".jpg", "jpeg"},
    {"Puzzle", "puzzle", ".png", "png"},
}};

// The marked look of colour code 3 in the Kugel set, for example, is k33.png.
QString pathOf(const SetFiles& set, int number) {
    return QStringLiteral(PELKOR_GAME_DIR "/style/") + set.stem + QString::number(number) +
           set.extension;
}

class PictureSet : public testing::TestWithParam<SetFiles> {
  protected:
    // Index 0..4 the normal look of colour codes 1..5, 5..9 their marked look.
    std::array<QImage, 10> looks;

    void SetUp() override {
        for (size_t i = 0; i < 5; ++i) {
            const int colour = static_cast<int>(i) + 1;
            looks.at(i) = QImage(pathOf(GetParam(), colour));
            // Marked looks are numbered colour × 11, so 11, 22 up to 55. A missing file leaves a
            // null image here; the first test reports which path is missing.
            looks.at(i + 5) = QImage(pathOf(GetParam(), colour * 11));
        }
    }
};

TEST_P(PictureSet, HasTenFilesBesideTheGameThatDecodeAsTheirExtensionSays) {
    for (int number : {1, 2, 3, 4, 5, 11, 22, 33, 44, 55}) {
        const QString path = pathOf(GetParam(), number);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFile::exists(path));
        QImageReader reader(path);
        // The format the reader reports must equal the set's format field.
        EXPECT_EQ(reader.format().toStdString(), GetParam().format);
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        // Each picture must be square and 50 to 80 pixels across.
        EXPECT_GE(picture.width(), 50);
        EXPECT_LE(picture.width(), 80);
        EXPECT_EQ(picture.width(), picture.height());
    }
}

TEST_P(PictureSet, MarkedLookStandsOutFromTheNormalLook) {
    for (int colour = 0; colour < 5; ++colour) {
        // Over the whole picture the mean channel difference must exceed 30 of 255, and the rim
        // must also pass frameContrast at every cell size.
        const double difference = meanDifference(looks[colour], looks[colour + 5]);
        EXPECT_GT(difference, 30) << "colour code " << colour + 1;
        for (const int side : kCellSides) {
            EXPECT_GT(frameContrast(looks[colour], looks[colour + 5], side), kPlainFrameContrast)
                << "colour code " << colour + 1 << ", cell " << side;
        }
    }
}

TEST_P(PictureSet, FiveColoursDifferClearly) {
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            // Middle colours must lie more than 60 apart in RGB for each of the ten pairs.
            const double distance = colourDistance(middleColour(looks[a]), middleColour(looks[b]));
            EXPECT_GT(distance, 60) << "colour codes " << a + 1 << " and " << b + 1;
        }
    }
}

// For colour-blind players: every two balls differ in their edges (outline, face or mark) by
// clearly more than a ball differs from itself in other colours.
TEST_P(PictureSet, ColoursAlsoDifferInShapeOrMark) {
    for (size_t a = 0; a < 5; ++a) {
        for (size_t b = a + 1; b < 5; ++b) {
            // 0.1 is the margin by which the pair's edges must differ beyond what recolouring
            // alone changes.
            EXPECT_GT(shapeDifferenceBeyondColour(looks[a], looks[b]), 0.1)
                << "colour codes " << a + 1 << " and " << b + 1;
        }
    }
}

// The suffix of each test name is the set's name, such as Smiley.
INSTANTIATE_TEST_SUITE_P(StyleFolder, PictureSet, testing::ValuesIn(kSets),
                         [](const testing::TestParamInfo<SetFiles>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
