// What the state file changes in the start-up, and how closing writes it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include "fixture.h"
#include "mainwindow/captions.h"
#include "storage/statefile.h"
#include "toolkit/windowsize.h"

namespace pelkor::testing {
namespace {

QString today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void writeState(const QString& home, const QByteArray& text) {
    QDir(home).mkpath("Pelkor/HighScore");
    QFile file(home + "/Pelkor/pelkor.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray stateText(int size, int gameMode, int pictureSet = 1, int top = 40, int left = 50) {
    return QByteArray::number(top) + "\n" + QByteArray::number(left) + "\n" +
           QByteArray::number(size) + "\n" + QByteArray::number(pictureSet) + "\n" +
           QByteArray::number(gameMode) + "\n0\n125\nxxxx\n" + today().toLocal8Bit() +
           "\n7\n500\n600\n";
}

struct StartCase {
    int size;  // 0: no file
    int gameMode;
    int games;
    QSize window;
    int sizeButton;  // index of the board-size button
    QRadioButton* OptionsWindow::*modeButton;
    QString caption;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << "size " << c.size << " mode " << c.gameMode;
}

class StartWithStateFile : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {
  protected:
    void prepareHome() override {
        if (GetParam().size != 0)
            writeState(home.path(), stateText(GetParam().size, GetParam().gameMode));
    }
};

TEST_P(StartWithStateFile, FollowsTheTable) {
    const StartCase c = GetParam();
    EXPECT_EQ(random.reseeds, c.games);
    EXPECT_EQ(outerSize(window.get()), c.window);
    if (c.sizeButton >= 0)
        EXPECT_TRUE(window->boardSizeButtons[c.sizeButton]->isChecked());
    EXPECT_TRUE((optionsWindow->*c.modeButton)->isChecked());
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_TRUE(messages.isEmpty());
    if (c.size != 0) {
        EXPECT_EQ(window->cellSize, c.size);
        EXPECT_EQ(window->totalPlayTime, 125);
        EXPECT_EQ(window->dayValue, 7);
        EXPECT_EQ(window->category.gameMode, c.gameMode);
        EXPECT_EQ(window->boardImages[132]->geometry().topLeft(),
                  QPoint(1 + 11 * c.size, 1 + 11 * c.size));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartWithStateFile,
    ::testing::Values(
        StartCase{0, 1, 2, {420, 580}, 0, &OptionsWindow::normalModeButton, caption::kNormal},
        StartCase{30, 2, 2, {500, 600}, 0, &OptionsWindow::shiftModeButton, caption::kShift},
        StartCase{40, 1, 4, {580, 680}, 1, &OptionsWindow::normalModeButton, caption::kNormal},
        StartCase{
            60, 3, 4, {800, 950}, 2, &OptionsWindow::megaShiftModeButton, caption::kMegaShift},
        StartCase{70, 2, 4, {930, 1060}, 3, &OptionsWindow::shiftModeButton, caption::kShift},
        StartCase{50, 1, 2, {500, 600}, -1, &OptionsWindow::normalModeButton, caption::kNormal},
        // No mode button for a stored mode of 7: the size handler's stays.
        StartCase{40, 7, 4, {580, 680}, 1, &OptionsWindow::shiftModeButton, caption::kShift}));

class StartWithOtherPictureSet : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), stateText(30, 1, 2)); }
};

TEST_F(StartWithOtherPictureSet, LeavesThePaletteEmpty) {
    EXPECT_EQ(window->pictureSet, 2);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(window->palette().normal[1]->pixmap.isNull());
}

class StartWithBrokenStateFile : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), "-20\n-30\n40\nabc\n2\n"); }
};

TEST_F(StartWithBrokenStateFile, KeepsWhatWasReadAndStillStarts) {
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("pelkor.ini"));
    EXPECT_TRUE(messages.first().contains("line 4"));
    // Lines 1 to 3 were applied: cell size 40 was not checked, as the reading stopped first.
    EXPECT_EQ(window->cellSize, 40);
    EXPECT_EQ(window->pictureSet, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), caption::kNormal);
}

class StartWithEmptyStateFile : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), ""); }
};

TEST_F(StartWithEmptyStateFile, AppliesZerosButKeepsTheBoardSizeButtonsInReach) {
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->cellSize, 0);
    EXPECT_EQ(window->pictureSet, 0);
    EXPECT_EQ(window->category.gameMode, 0);
    EXPECT_GE(window->centralWidget()->height(), 106);
    EXPECT_GE(window->centralWidget()->width(), window->timeBar->geometry().right());
    window->boardSizeButtons[1]->setChecked(true);
    EXPECT_EQ(outerSize(window.get()), QSize(580, 680));
}

using Closing = MainWindowTest;

TEST_F(Closing, WritesTheTwelveLinesAndAddsThisRunsTime) {
    window->boardSizeButtons[1]->setChecked(true);
    window->category.gameMode = 3;
    window->pictureSet = 1;
    window->close();
    QFile file(home.filePath("Pelkor/pelkor.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 13);  // twelve lines, each ended by LF
    EXPECT_EQ(lines[1], QByteArray::number(window->x()));
    EXPECT_EQ(lines[0], QByteArray::number(window->y()));
    EXPECT_EQ(lines[2], "40");
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[4], "3");
    EXPECT_EQ(lines[5], "0");
    EXPECT_EQ(lines[7], "xxxx");
    EXPECT_EQ(lines[8], today().toLocal8Bit());
    EXPECT_EQ(lines[10], "580");
    EXPECT_EQ(lines[11], "680");
    EXPECT_TRUE(QDir(home.filePath("Pelkor/HighScore")).exists());
    EXPECT_TRUE(messages.isEmpty());
}

class ClosingAfterARun : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), stateText(30, 1)); }
};

TEST_F(ClosingAfterARun, TheTotalGrowsByThePlayTimeOfTheRun) {
    QTest::qWait(1100);
    EXPECT_GE(window->runPlayTime(), 1);
    window->exitAction->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_GE(window->totalPlayTime, 126);
    const StoredPlayTime stored = readStoredPlayTime();
    EXPECT_FALSE(stored.error);
    EXPECT_EQ(stored.seconds, window->totalPlayTime);
}

TEST_F(Closing, AFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    // A folder where the file should be: it can be neither replaced nor written.
    QDir(home.path()).mkpath("Pelkor/pelkor.ini");
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("pelkor.ini"));
}

TEST_F(Closing, RunsTheCloseHandlerOnce) {
    window->close();
    ASSERT_TRUE(QFile::remove(home.filePath("Pelkor/pelkor.ini")));
    window->close();
    EXPECT_FALSE(QFile::exists(home.filePath("Pelkor/pelkor.ini")));
}

}  // namespace
}  // namespace pelkor::testing
