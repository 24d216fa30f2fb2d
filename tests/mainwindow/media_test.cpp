// Picture sets, the background picture and where sounds are found.
#include <QDir>
#include <QImage>

#include <cstdlib>

#include "fixture.h"

namespace pelkor::testing {
namespace {

class Media : public MainWindowTest {
  protected:
    // The program folder is set before the base setup runs, and the working directory is moved to
    // home after it. Because of this, the file lookups in these tests go either to the temporary
    // program folder or to home.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        programFolder = folder.path() + "/";
        // Without this, a fatal failure in the base setup would let this setup carry on with a
        // half-built fixture.
        ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
        workingBefore = QDir::currentPath();
        QDir::setCurrent(home->path());
    }
    void TearDown() override {
        // The working directory is restored before the base teardown, the reverse of the order in
        // SetUp.
        QDir::setCurrent(workingBefore);
        MainWindowTest::TearDown();
    }

    // The colour of each palette picture's middle, in loading order: the normal looks of colours
    // 1 to 5, then their marked looks.
    std::vector<QRgb> paletteColours() const {
        // Index 0 to 4 reads normal[1] to normal[5], and index 5 to 9 reads marked[index − 4], so
        // index 9 reads marked[5].
        std::vector<QRgb> colours;
        for (int index = 0; index < 10; ++index) {
            const Picture* picture =
                index < 5 ? palette().normal[index + 1] : palette().marked[index - 4];
            const QImage image = picture->pixmap.toImage();
            // Only the middle pixel is read, which avoids any edge effects from scaling or JPEG.
            colours.push_back(image.pixel(image.width() / 2, image.height() / 2));
        }
        return colours;
    }

    QTemporaryDir folder;  // the executable's folder
    QString workingBefore;
};

// A small picture of one colour, so that the palette can be told apart.
::testing::AssertionResult writeSwatch(const QString& path, QColor color) {
    // The style folder may not exist yet. image.save does not create folders, so the parent folder
    // is created first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(color);
    if (image.save(path))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
}

// Ten clearly different colours, one for each file of a set.
QColor swatchColour(int index) {
    // Hues 0, 36, …, 324 degrees at full saturation and value, so that no two swatches come near
    // each other within the tolerance.
    return QColor::fromHsv(index * 36, 255, 255);
}

// JPEG keeps a plain colour only nearly.
bool nearColour(QRgb shown, QColor expected) {
    // Each channel may differ by up to 12 out of 255. This is enough for a flat 20 × 20 JPEG,
    // while swatches 36 degrees of hue apart still stay distinct.
    constexpr int kTolerance = 12;
    return std::abs(qRed(shown) - expected.red()) <= kTolerance &&
           std::abs(qGreen(shown) - expected.green()) <= kTolerance &&
           std::abs(qBlue(shown) - expected.blue()) <= kTolerance;
}

// With no style folder, each of the picture-set actions must change nothing. An unchanged reseed
// count shows that no new game was dealt.
TEST_F(Media, AMissingStyleFolderDoesNothing) {
    const BoardRows before = board();
    const int games = random.reseeds;
    for (QAction* set : controls().pictureSetActions)
        set->trigger();
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(messages.isEmpty());
}

// The files of each set, as the game's style folder holds them.
struct PictureSetCase {
    const char* menuItem;
    int action;           // its place among the picture-set items of the style menu
    const char* pattern;  // the file name, %1 its number
};

void PrintTo(const PictureSetCase& c, std::ostream* out) {
    *out << c.menuItem;
}

class PictureSet : public Media, public ::testing::WithParamInterface<PictureSetCase> {};

// Files 1 to 5 are the normal looks and files 11 to 55 the marked looks, matching the order of
// paletteColours. The score of 80 and the reseed count show that loading a set deals a new game
// and resets the score to 0.
TEST_P(PictureSet, LoadsItsTenFilesAndDealsANewGameInThem) {
    const PictureSetCase set = GetParam();
    // Checks that the action index in the table really is the menu item it names before relying on
    // it.
    ASSERT_EQ(controls().pictureSetActions[set.action]->text(), set.menuItem);
    const int numbers[] = {1, 2, 3, 4, 5, 11, 22, 33, 44, 55};
    for (int index = 0; index < 10; ++index)
        ASSERT_TRUE(writeSwatch(
            folder.filePath("style/" + QString::fromLatin1(set.pattern).arg(numbers[index])),
            swatchColour(index)));
    window->game().score = 80;
    const int games = random.reseeds;

    controls().pictureSetActions[set.action]->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const std::vector<QRgb> colours = paletteColours();
    for (int index = 0; index < 10; ++index)
        EXPECT_TRUE(nearColour(colours[index], swatchColour(index))) << "file " << numbers[index];
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(window->game().score, 0);
    EXPECT_TRUE(imagesShowBoard());
    // After loading, the stored picture-set setting is 1, whichever set was chosen.
    EXPECT_EQ(window->settings().pictureSet, 1);
}

// The lambda names each instance after its menu item, so a failure reads as, for example,
// Table/PictureSet.LoadsItsTenFilesAndDealsANewGameInThem/Kugel.
INSTANTIATE_TEST_SUITE_P(Table, PictureSet,
                         ::testing::Values(PictureSetCase{"Smiley", 0, "x%1.jpg"},
                                           PictureSetCase{"Sesamstrasse", 1, "y%1.jpg"},
                                           PictureSetCase{"Kugel", 2, "k%1.png"},
                                           PictureSetCase{"Spycho", 3, "a%1.jpg"},
                                           PictureSetCase{"Puzzle", 4, "puzzle%1.png"}),
                         [](const auto& info) { return std::string(info.param.menuItem); });

// Only puzzle1.png exists, so each of the other nine files gives one message, in loading order
// from puzzle2 to puzzle55. A new game is still dealt. Only the first palette entry changes, and
// the other nine keep their built-in looks.
TEST_F(Media, OnlyTheFirstFileGivesNineMessagesAndAGameWithOneNewLook) {
    ASSERT_TRUE(writeSwatch(folder.filePath("style/puzzle1.png"), Qt::magenta));
    const std::vector<QRgb> builtIn = paletteColours();
    window->game().score = 80;
    const int games = random.reseeds;
    controls().pictureSetActions[4]->trigger();
    ASSERT_EQ(messages.size(), 9);
    EXPECT_TRUE(messages[0].contains("puzzle2.png"));
    EXPECT_TRUE(messages[8].contains("puzzle55.png"));
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(window->game().score, 0);
    std::vector<QRgb> expected = builtIn;
    expected[0] = QColor(Qt::magenta).rgb();
    EXPECT_EQ(paletteColours(), expected);
    EXPECT_TRUE(imagesShowBoard());
}

// k1.png is not a picture and the other nine files do not exist, which gives ten messages, the
// broken file first. Since no file loads, the whole palette is unchanged.
TEST_F(Media, AFileThatIsNoPictureIsReportedAndItsLookStays) {
    QFile broken(folder.filePath("style/k1.png"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("style")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const std::vector<QRgb> before = paletteColours();
    controls().pictureSetActions[2]->trigger();
    ASSERT_EQ(messages.size(), 10);
    EXPECT_TRUE(messages.first().contains("k1.png"));
    EXPECT_EQ(paletteColours(), before);
    EXPECT_TRUE(imagesShowBoard());
}

TEST_F(Media, UndoRightAfterASetDrawsTheCopyInTheNewPictures) {
    // Writes y1 to y5 as the normal looks with swatches 0 to 4. The loop after it writes y11 to
    // y55 as the marked looks, since 11 × (index − 4) runs 11, 22, …, 55 for index 5 to 9.
    for (int index = 0; index < 5; ++index)
        ASSERT_TRUE(writeSwatch(folder.filePath(QStringLiteral("style/y%1.jpg").arg(index + 1)),
                                swatchColour(index)));
    for (int index = 5; index < 10; ++index)
        ASSERT_TRUE(
            writeSwatch(folder.filePath(QStringLiteral("style/y%1.jpg").arg(11 * (index - 4))),
                        swatchColour(index)));
    controls().pictureSetActions[1]->trigger();
    clickControl(controls().undoButton);
    EXPECT_TRUE(imagesShowBoard());
    // Colour c is drawn from normal[c], which carries swatch c − 1. This checks that undo drew the
    // restored board in the new pictures.
    const QImage first = image(1, 1)->picture().toImage();
    EXPECT_TRUE(nearColour(first.pixel(first.width() / 2, first.height() / 2),
                           swatchColour(cell(1, 1).color - 1)));
}

// An empty choice stands for a cancelled dialog and must report nothing. A good file repaints the
// background. A bad file is reported once, and the earlier background, the board and the score all
// stay.
TEST_F(Media, TheBackgroundCommand) {
    const BoardRows before = board();
    window->game().score = 12;
    backgroundChoice.clear();  // the dialog cancelled
    controls().backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());

    ASSERT_TRUE(writeSwatch(folder.filePath("lake.png"), Qt::darkCyan));
    backgroundChoice = folder.filePath("lake.png");
    controls().backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());
    // Pixel (2, 2) of the grabbed background widget shows the chosen picture's flat colour.
    EXPECT_EQ(controls().background->grab().toImage().pixel(2, 2), QColor(Qt::darkCyan).rgb());

    // A file that is no picture is reported and the background stays.
    backgroundChoice = folder.filePath("missing.png");
    controls().backgroundAction->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("missing.png"));
    EXPECT_EQ(controls().background->grab().toImage().pixel(2, 2), QColor(Qt::darkCyan).rgb());
    EXPECT_EQ(board(), before);
    EXPECT_EQ(window->game().score, 12);
}

// A 3000 × 2000 photo must be scaled down, but never below the largest size the background can
// need. The shown colour may drift by at most 4 in green, because of JPEG.
TEST_F(Media, ALargeBackgroundPhotoIsKeptOnlyAsLargeAsTheBackgroundNeeds) {
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(folder.filePath("meadow.jpg")));
    backgroundChoice = folder.filePath("meadow.jpg");
    controls().backgroundAction->trigger();
    EXPECT_TRUE(messages.isEmpty());
    const QSize kept = controls().backgroundLoader->picture().size();
    const QSize needed = Background::largestSize();
    EXPECT_LT(kept.width(), photo.width());
    EXPECT_GE(kept.width(), needed.width());
    EXPECT_GE(kept.height(), needed.height());
    const QColor shown = controls().background->grab().toImage().pixelColor(2, 2);
    EXPECT_LE(qAbs(shown.green() - QColor(Qt::darkGreen).green()), 4);
}

TEST_F(Media, SoundsComeFromTheSoundFolderFirstThenTheWorkingDirectory) {
    // A folder named sound/x.wav is not a file, so the lookup for x.wav must fall through to the
    // working directory, which SetUp made home.
    QDir(folder.path()).mkpath("sound/x.wav");  // a folder named like the file does not count
    QFile inSoundFolder(folder.filePath("sound/button.wav"));
    ASSERT_TRUE(inSoundFolder.open(QIODevice::WriteOnly));
    inSoundFolder.close();
    // Turns the time killer on so that a countdown of 0 gives a penalty on the next tick.
    chooseOptions([](OptionsWindow& options) { options.timeKillerBox->click(); });
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11.22......"});
    doubleClick(1, 12);  // a removal plays "button.wav"
    window->timeKiller().restartCount(0);
    ASSERT_TRUE(letTimerTick(1));  // a penalty plays "x.wav"
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], folder.filePath("sound/button.wav"));
    // button.wav came from the sound folder and x.wav from home, showing the two places and their
    // order.
    EXPECT_EQ(sound.played[1], home->filePath("x.wav"));
}

}  // namespace
}  // namespace pelkor::testing
