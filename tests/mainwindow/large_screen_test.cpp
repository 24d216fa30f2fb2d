// On a large screen, a stored cell size larger than any board size's: the board keeps it. Runs on
// an offscreen screen of 1920 x 1440 (see CMakeLists.txt).
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "fixture.h"
#include "support/files.h"
#include "toolkit/windowsize.h"

namespace pelkor::testing {
namespace {

// Reads a settings file whose stored cell size is 100. The test is skipped when the offscreen
// screen is smaller than 1920 × 1440.
class OnALargeScreen : public MainWindowTest {
  protected:
    void SetUp() override {
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        // The test is skipped before MainWindowTest::SetUp runs, so on a small screen no window is
        // set up at all.
        if (screen.width() < 1920 || screen.height() < 1440)
            GTEST_SKIP() << "needs a screen of 1920 x 1440; ctest gives it one";
        MainWindowTest::SetUp();
    }
    void prepareHome() override {
        // The settings file lives under Pelkor in the test's home folder, so the folders are
        // created first.
        ASSERT_TRUE(QDir(home->path()).mkpath("Pelkor/HighScore"));
        const QByteArray today =
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toLocal8Bit();
        // The third line, 100, is the cell size, and the 11th and 12th lines, 1130 and 1260, are
        // the window's outer size; the checks below read back these same positions. The date is
        // written in the system locale's short format.
        ASSERT_TRUE(putBytes(home->filePath("Pelkor/pelkor.ini"),
                             "40\n50\n100\n1\n1\n0\n125\nxxxx\n" + today + "\n7\n1130\n1260\n"));
    }
};

TEST_F(OnALargeScreen, AStoredCellSizeOf100KeepsItsPitchAndIsWrittenBack) {
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(window->settings().cellSize, 100);
    EXPECT_EQ(outerSize(window.get()), QSize(1130, 1260));
    // The distance between the left edges of columns 1 and 2 is the cell size in pixels.
    EXPECT_EQ(image(2, 1)->geometry().left() - image(1, 1)->geometry().left(), 100);
    EXPECT_TRUE(imagesShowBoard());

    window->close();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QList<QByteArray> lines = bytesOf(home->filePath("Pelkor/pelkor.ini")).split('\n');
    // The file holds twelve lines and ends in a newline, so splitting on '\n' gives 13 pieces, the
    // last one empty.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[2], "100");
    EXPECT_EQ(lines[10], "1130");
    EXPECT_EQ(lines[11], "1260");
}

}  // namespace
}  // namespace pelkor::testing
