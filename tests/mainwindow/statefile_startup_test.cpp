// What the state file changes in the start-up, and how closing writes it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include "fixture.h"
#include "mainwindow/captions.h"
#include "mainwindow/statefile.h"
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

QByteArray stateText(int size, int gameMode, int skin = 1, int top = 40, int left = 50) {
    return QByteArray::number(top) + "\n" + QByteArray::number(left) + "\n" +
           QByteArray::number(size) + "\n" + QByteArray::number(skin) + "\n" +
           QByteArray::number(gameMode) + "\n0\n125\nxxxx\n" + today().toLocal8Bit() +
           "\n7\n500\n600\n";
}

struct StartCase {
    int size;  // 0: no file
    int gameMode;
    int games;
    QSize window;
    QRadioButton* TForm1::*sizeButton;
    QRadioButton* TForm3::*modeButton;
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
    EXPECT_EQ(outerSize(form1), c.window);
    if (c.sizeButton != nullptr)
        EXPECT_TRUE((form1->*c.sizeButton)->isChecked());
    EXPECT_TRUE((form3->*c.modeButton)->isChecked());
    EXPECT_EQ(form1->windowTitle(), c.caption);
    EXPECT_TRUE(messages.isEmpty());
    if (c.size != 0) {
        EXPECT_EQ(form1->bubble_size, c.size);
        EXPECT_EQ(form1->total_play_time, 125);
        EXPECT_EQ(form1->day_value, 7);
        EXPECT_EQ(form1->game_mode, c.gameMode);
        EXPECT_EQ(form1->Image[132]->geometry().topLeft(),
                  QPoint(1 + 11 * c.size, 1 + 11 * c.size));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartWithStateFile,
    ::testing::Values(
        StartCase{0, 1, 2, {420, 580}, &TForm1::RadioButton1, &TForm3::mode1, caption::kNormal},
        StartCase{30, 2, 2, {500, 600}, &TForm1::RadioButton1, &TForm3::mode2, caption::kShift},
        StartCase{40, 1, 4, {580, 680}, &TForm1::RadioButton2, &TForm3::mode1, caption::kNormal},
        StartCase{60, 3, 4, {800, 950}, &TForm1::RadioButton3, &TForm3::mode3, caption::kMegaShift},
        StartCase{70, 2, 4, {930, 1060}, &TForm1::RadioButton4, &TForm3::mode2, caption::kShift},
        StartCase{50, 1, 2, {500, 600}, nullptr, &TForm3::mode1, caption::kNormal},
        // No mode button for a stored mode of 7: the size handler's stays.
        StartCase{40, 7, 4, {580, 680}, &TForm1::RadioButton2, &TForm3::mode2, caption::kShift}));

class StartWithOtherPictureSet : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), stateText(30, 1, 2)); }
};

TEST_F(StartWithOtherPictureSet, LeavesThePaletteEmpty) {
    EXPECT_EQ(form1->skin, 2);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(form1->palette().normal[1]->pixmap.isNull());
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
    EXPECT_EQ(form1->bubble_size, 40);
    EXPECT_EQ(form1->skin, 1);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->windowTitle(), caption::kNormal);
}

class StartWithEmptyStateFile : public MainWindowTest {
  protected:
    void prepareHome() override { writeState(home.path(), ""); }
};

TEST_F(StartWithEmptyStateFile, AppliesZerosButKeepsTheBoardSizeButtonsInReach) {
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form1->bubble_size, 0);
    EXPECT_EQ(form1->skin, 0);
    EXPECT_EQ(form1->game_mode, 0);
    EXPECT_GE(form1->centralWidget()->height(), 106);
    EXPECT_GE(form1->centralWidget()->width(), form1->ProgressBar1->geometry().right());
    form1->RadioButton2->setChecked(true);
    EXPECT_EQ(outerSize(form1), QSize(580, 680));
}

using Closing = MainWindowTest;

TEST_F(Closing, WritesTheTwelveLinesAndAddsThisRunsTime) {
    form1->RadioButton2->setChecked(true);
    form1->game_mode = 3;
    form1->skin = 1;
    form1->close();
    QFile file(home.filePath("Pelkor/pelkor.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 13);  // twelve lines, each ended by LF
    EXPECT_EQ(lines[1], QByteArray::number(form1->x()));
    EXPECT_EQ(lines[0], QByteArray::number(form1->y()));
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
    EXPECT_GE(form1->current_play_time(), 1);
    form1->Exit1->trigger();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_GE(form1->total_play_time, 126);
    const StoredPlayTime stored = load_status2();
    EXPECT_FALSE(stored.error);
    EXPECT_EQ(stored.seconds, form1->total_play_time);
}

TEST_F(Closing, AFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    // A folder where the file should be: it can be neither replaced nor written.
    QDir(home.path()).mkpath("Pelkor/pelkor.ini");
    form1->close();
    EXPECT_FALSE(form1->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("pelkor.ini"));
}

TEST_F(Closing, RunsTheCloseHandlerOnce) {
    form1->close();
    ASSERT_TRUE(QFile::remove(home.filePath("Pelkor/pelkor.ini")));
    form1->close();
    EXPECT_FALSE(QFile::exists(home.filePath("Pelkor/pelkor.ini")));
}

}  // namespace
}  // namespace pelkor::testing
