// The background picture: the design's picture decoded off the user-interface thread, and a
// picture given before the first show taking its place.
#include <QCoreApplication>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/background.h"
#include "support/qt_print.h"

namespace pelkor::testing {
namespace {

class BackgroundPicture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A picture of one colour, large like the design's.
    QString writePicture(const QString& name, QColor colour) {
        QImage picture(1632, 1224, QImage::Format_RGB32);
        picture.fill(colour);
        QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    static QColor shown(Background& background) {
        return background.grab().toImage().pixelColor(background.width() / 2,
                                                      background.height() / 2);
    }
    static bool near(QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <=
               12;
    }

    QTemporaryDir folder;
};

TEST_F(BackgroundPicture, TheDesignsPictureIsDecodedOnTheFirstShow) {
    Background background(writePicture("design.jpg", Qt::darkBlue));
    background.resize(380, 474);
    EXPECT_FALSE(background.hasPicture());
    background.show();
    background.waitForPicture();
    EXPECT_TRUE(background.hasPicture());
    EXPECT_TRUE(near(shown(background), Qt::darkBlue));
}

TEST_F(BackgroundPicture, ADecodeGivenBeforeTheFirstShowIsReadyWhenItShows) {
    Background background(writePicture("design.jpg", Qt::darkBlue));
    background.resize(380, 474);
    const QSize cover = Background::minimumReadSize();
    background.loadLater(Background::decode(writePicture("early.jpg", Qt::darkRed), cover), cover);
    background.waitForPicture();
    EXPECT_TRUE(background.hasPicture());
    background.show();
    background.waitForPicture();  // the design's picture is not decoded over it
    EXPECT_TRUE(near(shown(background), Qt::darkRed));
}

TEST_F(BackgroundPicture, IsReadNoLargerThanNeededAndAgainWhenItGrows) {
    Background background(writePicture("design.jpg", Qt::darkBlue));
    background.resize(420, 474);
    background.show();
    background.waitForPicture();
    // A few pixels short of the area are stretched unseen.
    const auto nearlyCovers = [](QSize picture, QSize area) {
        return picture.width() >= area.width() * 31 / 32 &&
               picture.height() >= area.height() * 31 / 32;
    };
    EXPECT_LT(background.pictureSize().width(), 1632);
    EXPECT_TRUE(nearlyCovers(background.pictureSize(), Background::minimumReadSize()));

    const QSize larger(1500, 1150);
    background.resize(larger);
    background.waitForPicture();
    EXPECT_TRUE(nearlyCovers(background.pictureSize(), larger));
    EXPECT_TRUE(near(shown(background), Qt::darkBlue));

    // A picture given in its place is kept as it is, whatever the size.
    QImage given(200, 100, QImage::Format_RGB32);
    given.fill(Qt::darkRed);
    background.setPicture(given);
    background.resize(420, 474);
    background.resize(larger + QSize(100, 100));
    background.waitForPicture();
    EXPECT_EQ(background.pictureSize(), QSize(200, 100));
    EXPECT_TRUE(near(shown(background), Qt::darkRed));
}

// The player picks a background picture before the design's picture is decoded; the decode
// that ends afterwards does not take its place, whether the event loop or a paint takes it up.
TEST_F(BackgroundPicture, APictureChosenWhileTheDesignsStillDecodesStays) {
    QImage design(1632, 1224, QImage::Format_RGB32);
    design.fill(Qt::darkBlue);
    QImage chosen(200, 100, QImage::Format_RGB32);
    chosen.fill(Qt::darkRed);
    for (const bool byEventLoop : {true, false}) {
        SCOPED_TRACE(byEventLoop ? "taken up by the event loop" : "waited for");
        Background background(folder.filePath("unused.jpg"));
        background.resize(380, 474);
        QPromise<QImage> decoding;
        const QSize cover = Background::minimumReadSize();
        background.loadLater(decoding.future(), cover);
        background.show();
        background.setPicture(chosen);

        decoding.start();
        decoding.addResult(design);
        decoding.finish();
        if (byEventLoop)
            QCoreApplication::processEvents();
        background.waitForPicture();
        EXPECT_EQ(background.pictureSize(), chosen.size());
        EXPECT_TRUE(near(shown(background), Qt::darkRed));
    }
}

TEST_F(BackgroundPicture, APictureThatCannotBeReadLeavesAPlainDuskColour) {
    Background background(folder.filePath("missing.jpg"));
    background.resize(380, 474);
    background.show();
    background.waitForPicture();
    EXPECT_FALSE(background.hasPicture());
    EXPECT_EQ(background.grab().toImage().pixelColor(5, 5), QColor(34, 40, 89));
}

}  // namespace
}  // namespace pelkor::testing
