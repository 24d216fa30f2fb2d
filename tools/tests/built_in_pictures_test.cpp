#include "image_measures.h"
#include "resources/resourcepaths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <gtest/gtest.h>

#include <array>

namespace {

using pelkor::test::frameContrast;
using pelkor::test::kCellSides;
using pelkor::test::kPlainFrameContrast;
using pelkor::test::middleHalf;
using pelkor::test::shapeDifferenceBeyondColour;

struct BuiltIn {
    int colourCode = 0;
    bool marked = false;
    QSize size;
    int hue = 0;  // of the ball, in degrees
};

// a1 green, a2 blue, a3 yellow, a4 purple, a5 red; the marked looks a11 to a55.
const std::array<BuiltIn, 10> kBuiltIns = {{
    {1, false, {53, 54}, 120},
    {2, false, {53, 54}, 215},
    {3, false, {53, 54}, 48},
    {4, false, {53, 54}, 278},
    {5, false, {53, 54}, 0},
    {1, true, {53, 53}, 120},
    {2, true, {54, 53}, 215},
    {3, true, {53, 54}, 48},
    {4, true, {53, 53}, 278},
    {5, true, {54, 54}, 0},
}};

int hueDistance(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// The hue of the strongly coloured pixels in the middle, where the ball is, averaged on the
// colour circle.
int ballHue(const QImage& picture) {
    const QImage middle = middleHalf(picture);
    double x = 0;
    double y = 0;
    for (int py = 0; py < middle.height(); ++py) {
        for (int px = 0; px < middle.width(); ++px) {
            const QColor c = middle.pixelColor(px, py);
            if (c.hsvSaturation() > 150 && c.value() > 100) {
                const double angle = c.hsvHue() * M_PI / 180;
                x += std::cos(angle);
                y += std::sin(angle);
            }
        }
    }
    const int hue = static_cast<int>(std::lround(std::atan2(y, x) * 180 / M_PI));
    return (hue + 360) % 360;
}

bool everyPixelOpaque(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

TEST(BuiltInPictures, LoadFromTheResourcesAsOpaqueRgbaOfTheirSize) {
    for (const BuiltIn& b : kBuiltIns) {
        const QString path = pelkor::resources::builtinPicture(b.colourCode, b.marked);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFile::exists(path));
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), b.size);
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(picture.depth(), 32);
        EXPECT_TRUE(everyPixelOpaque(picture));
    }
}

TEST(BuiltInPictures, ShowEachBallInItsColourTheNormalLookOnWhite) {
    for (const BuiltIn& b : kBuiltIns) {
        const QString path = pelkor::resources::builtinPicture(b.colourCode, b.marked);
        SCOPED_TRACE(path.toStdString());
        const QImage picture(path);
        EXPECT_LE(hueDistance(ballHue(picture), b.hue), 20) << "hue " << ballHue(picture);
        if (!b.marked) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, 0)}) {
                EXPECT_EQ(picture.pixelColor(corner), QColor(Qt::white));
            }
        }
    }
}

// A marked group must show at a glance at every board size, as plainly as with a picture set.
TEST(BuiltInPictures, MarkedLookHasAFrameThatShowsAtEveryCellSize) {
    for (int colour = 1; colour <= 5; ++colour) {
        const QImage normal(pelkor::resources::builtinPicture(colour, false));
        const QImage marked(pelkor::resources::builtinPicture(colour, true));
        for (const int side : kCellSides) {
            EXPECT_GT(frameContrast(normal, marked, side), kPlainFrameContrast)
                << "colour code " << colour << ", cell " << side;
        }
    }
}

// For colour-blind players: the faces tell the balls apart, and the frame must not hide them.
TEST(BuiltInPictures, ColoursAlsoDifferInTheirFacesInBothLooks) {
    for (const bool marked : {false, true}) {
        for (int a = 1; a <= 5; ++a) {
            for (int b = a + 1; b <= 5; ++b) {
                const QImage first(pelkor::resources::builtinPicture(a, marked));
                const QImage second(pelkor::resources::builtinPicture(b, marked));
                EXPECT_GT(shapeDifferenceBeyondColour(middleHalf(first), middleHalf(second)), 0.1)
                    << "colour codes " << a << " and " << b << (marked ? ", marked" : "");
            }
        }
    }
}

TEST(BuiltInPictures, BackgroundIsALargeDuskJpegStoredUncompressed) {
    const QString path = pelkor::resources::backgroundPicture();
    const QResource resource(path);
    ASSERT_TRUE(resource.isValid());
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);

    // A JPEG, so that the game can decode it at the reduced size it needs.
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_TRUE(reader.supportsOption(QImageIOHandler::ScaledSize));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(3264, 2448));
    EXPECT_FALSE(picture.hasAlphaChannel());
    // A dark blue sky at the top, a warm glow lower down.
    const QColor top = picture.pixelColor(1632, 20);
    const QColor horizon = picture.pixelColor(2600, 1250);
    EXPECT_GT(top.blue(), top.red());
    EXPECT_LT(top.value(), 90);
    EXPECT_GT(horizon.red(), horizon.blue());
}

TEST(BuiltInPictures, HelpTextIsAmongTheResources) {
    QFile help(pelkor::resources::helpText());
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_FALSE(help.readAll().isEmpty());
}

}  // namespace
