// Picture sets, the background picture and where sounds are found.
#include <QDir>
#include <QImage>
#include <QPainter>

#include "fixture.h"

namespace pelkor::testing {
namespace {

class Media : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window->programFolder = folder.path() + "/";
        workingBefore = QDir::currentPath();
        QDir::setCurrent(home.path());
    }
    void TearDown() override {
        QDir::setCurrent(workingBefore);
        MainWindowTest::TearDown();
    }

    // A small picture of one colour, so that the palette can be told apart.
    static QImage swatch(QColor color) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    void writePicture(const QString& path, QColor color) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(swatch(color).save(path));
    }
    QRgb paletteColour(int index) const {
        const Picture* picture = index < 5 ? window->palette().normal[index + 1]
                                           : window->palette().highlighted[index - 4];
        return picture->pixmap.toImage().pixel(5, 5);
    }

    QTemporaryDir folder;
    QString workingBefore;
};

TEST_F(Media, AMissingStyleFolderDoesNothing) {
    const auto before = board();
    const int games = random.reseeds;
    for (QAction* set :
         {window->pictureSetActions[0], window->pictureSetActions[1], window->pictureSetActions[2],
          window->pictureSetActions[3], window->pictureSetActions[4]})
        set->trigger();
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Media, OnlyTheFirstFileGivesNineMessagesAndAGameWithOneNewLook) {
    writePicture(folder.filePath("style/puzzle1.png"), Qt::magenta);
    const QRgb builtInLime = paletteColour(2);
    window->game().score = 80;
    const int games = random.reseeds;
    window->pictureSetActions[4]->trigger();
    ASSERT_EQ(messages.size(), 9);
    EXPECT_TRUE(messages[0].contains("puzzle2.png"));
    EXPECT_TRUE(messages[8].contains("puzzle55.png"));
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(window->game().score, 0);
    EXPECT_EQ(paletteColour(0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(paletteColour(2), builtInLime);
    EXPECT_EQ(window->pictureSet, 1);
}

TEST_F(Media, AWholeSetShowsInTheNewGameAndInTheUndoCopy) {
    const int numbers[] = {1, 2, 3, 4, 5, 11, 22, 33, 44, 55};
    for (int index = 0; index < 10; ++index)
        writePicture(folder.filePath(QStringLiteral("style/x%1.jpg").arg(numbers[index])),
                     QColor::fromHsv(index * 36, 255, 255));
    window->pictureSetActions[0]->trigger();
    EXPECT_TRUE(messages.isEmpty());
    for (int n = 1; n <= kCells; ++n) {
        const Cell& c = cell(columnOfTag(n), rowOfTag(n));
        EXPECT_EQ(window->boardImages[n]->picture().cacheKey(), c.picture->pixmap.cacheKey());
    }
    // A picture that is not a picture: one message, the palette keeps what it had.
    QFile broken(folder.filePath("style/k1.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const QRgb before = paletteColour(0);
    window->pictureSetActions[2]->trigger();
    EXPECT_EQ(paletteColour(0), before);
    EXPECT_TRUE(messages.first().contains("k1.png"));

    window->undo();
    const Cell& first = cell(1, 1);
    EXPECT_EQ(image(1, 1)->picture().toImage().pixel(5, 5),
              first.picture->pixmap.toImage().pixel(5, 5));
}

TEST_F(Media, TheBackgroundCommand) {
    const auto before = board();
    window->game().score = 12;
    window->chooseBackgroundFile = [] { return QString(); };
    window->backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());

    writePicture(folder.filePath("lake.png"), Qt::darkCyan);
    window->chooseBackgroundFile = [this] { return folder.filePath("lake.png"); };
    window->backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->background->grab().toImage().pixel(2, 2), QColor(Qt::darkCyan).rgb());

    // A file that is no picture is reported and the background stays.
    window->chooseBackgroundFile = [this] { return folder.filePath("missing.png"); };
    window->backgroundAction->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("missing.png"));
    EXPECT_EQ(window->background->grab().toImage().pixel(2, 2), QColor(Qt::darkCyan).rgb());
    EXPECT_EQ(board(), before);
    EXPECT_EQ(window->game().score, 12);
}

TEST_F(Media, ALargeBackgroundPhotoIsKeptOnlyAsLargeAsTheBackgroundNeeds) {
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(folder.filePath("meadow.jpg")));
    window->chooseBackgroundFile = [this] { return folder.filePath("meadow.jpg"); };
    window->backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());
    const QSize kept = window->backgroundLoader->picture().size();
    const QSize needed = Background::largestSize();
    EXPECT_LT(kept.width(), photo.width());
    EXPECT_GE(kept.width(), needed.width());
    EXPECT_GE(kept.height(), needed.height());
    const QColor shown = window->background->grab().toImage().pixelColor(2, 2);
    EXPECT_LE(qAbs(shown.green() - QColor(Qt::darkGreen).green()), 4);
}

TEST_F(Media, SoundsComeFromTheSoundFolderFirstThenTheWorkingDirectory) {
    QDir(folder.path()).mkpath("sound/x.wav");  // a folder named like the file does not count
    QFile inSoundFolder(folder.filePath("sound/button.wav"));
    ASSERT_TRUE(inSoundFolder.open(QIODevice::WriteOnly));
    inSoundFolder.close();
    window->playSound("button.wav");
    window->playSound("x.wav");
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], folder.filePath("sound/button.wav"));
    EXPECT_EQ(sound.played[1], home.filePath("x.wav"));
}

}  // namespace
}  // namespace pelkor::testing
