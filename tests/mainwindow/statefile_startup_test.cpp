// What the state file changes in the start-up, and how closing writes it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <sys/stat.h>

#include "fixture.h"
#include "storage/statefile.h"
#include "toolkit/windowsize.h"

namespace pelkor::testing {
namespace {

QString today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

bool writeState(const SandboxedHome& home, const QByteArray& text) {
    QDir(home.path()).mkpath("Pelkor/HighScore");
    QFile file(home.filePath("Pelkor/pelkor.ini"));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

const QString kNormalCaption = QStringLiteral(
    "Pelkor normal mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - Non "
    "au racisme ");
const QString kShiftCaption = QStringLiteral(
    "Pelkor shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - Non au "
    "racisme ");
const QString kMegaShiftCaption = QStringLiteral(
    "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - "
    "Non au racisme ");

QByteArray stateText(int size, int gameMode, int pictureSet = 1, int top = 40, int left = 50) {
    return QByteArray::number(top) + "\n" + QByteArray::number(left) + "\n" +
           QByteArray::number(size) + "\n" + QByteArray::number(pictureSet) + "\n" +
           QByteArray::number(gameMode) + "\n0\n125\nxxxx\n" + today().toLocal8Bit() +
           "\n7\n500\n600\n";
}

struct StartCase {
    const char* name;
    int size;  // 0: no file
    int gameMode;
    int games;
    QSize window;
    int sizeButton;  // index of the board-size button
    QRadioButton* OptionsWindow::*modeButton;
    QString caption;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartWithStateFile : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {
  protected:
    void prepareHome() override {
        if (GetParam().size != 0) {
            ASSERT_TRUE(writeState(*home, stateText(GetParam().size, GetParam().gameMode)));
        }
    }
};

TEST_P(StartWithStateFile, FollowsTheTable) {
    const StartCase c = GetParam();
    EXPECT_EQ(random.reseeds, c.games);
    EXPECT_EQ(outerSize(window.get()), c.window);
    if (c.sizeButton >= 0) {
        EXPECT_TRUE(controls().boardSizeButtons[c.sizeButton]->isChecked());
    }
    EXPECT_TRUE((optionsWindow->*c.modeButton)->isChecked());
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(imagesShowBoard());
    if (c.size != 0) {
        EXPECT_EQ(window->settings().cellSize, c.size);
        EXPECT_EQ(window->settings().totalPlayTime, 125);
        EXPECT_EQ(window->settings().dayValue, 7);
        EXPECT_EQ(window->settings().category.gameMode, c.gameMode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartWithStateFile,
    ::testing::Values(
        StartCase{
            "NoFile", 0, 1, 2, {420, 580}, 0, &OptionsWindow::normalModeButton, kNormalCaption},
        StartCase{
            "Size30Shift", 30, 2, 2, {500, 600}, 0, &OptionsWindow::shiftModeButton, kShiftCaption},
        StartCase{"Size40Normal",
                  40,
                  1,
                  4,
                  {580, 680},
                  1,
                  &OptionsWindow::normalModeButton,
                  kNormalCaption},
        StartCase{"Size60MegaShift",
                  60,
                  3,
                  4,
                  {800, 950},
                  2,
                  &OptionsWindow::megaShiftModeButton,
                  kMegaShiftCaption},
        StartCase{"Size70Shift",
                  70,
                  2,
                  4,
                  {930, 1060},
                  3,
                  &OptionsWindow::shiftModeButton,
                  kShiftCaption},
        StartCase{"Size50Normal",
                  50,
                  1,
                  2,
                  {500, 600},
                  -1,
                  &OptionsWindow::normalModeButton,
                  kNormalCaption},
        // No mode button for a stored mode of 7: the size handler's stays.
        StartCase{"Size40Mode7",
                  40,
                  7,
                  4,
                  {580, 680},
                  1,
                  &OptionsWindow::shiftModeButton,
                  kShiftCaption}),
    [](const auto& info) { return std::string(info.param.name); });

class StartWithOtherPictureSet : public MainWindowTest {
  protected:
    void prepareHome() override { ASSERT_TRUE(writeState(*home, stateText(30, 1, 2))); }
};

TEST_F(StartWithOtherPictureSet, LeavesThePaletteEmpty) {
    EXPECT_EQ(window->settings().pictureSet, 2);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(palette().normal[1]->pixmap.isNull());
}

// The state of a first start, as the table's first row has it.
void expectFirstStart(MainWindow& window, const CountingRandom& random) {
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(outerSize(&window), QSize(420, 580));
    EXPECT_TRUE(window.controls().boardSizeButtons[0]->isChecked());
    EXPECT_TRUE(window.findChild<OptionsWindow*>()->normalModeButton->isChecked());
    EXPECT_EQ(window.windowTitle(), kNormalCaption);
    EXPECT_EQ(window.settings().cellSize, 30);
    EXPECT_EQ(window.settings().pictureSet, 1);
    EXPECT_EQ(window.settings().category.gameMode, 1);
    EXPECT_EQ(window.settings().totalPlayTime, 0);
    EXPECT_EQ(window.settings().dayValue, 0);
    EXPECT_FALSE(window.game().palette().normal[1]->pixmap.isNull());
}

// A file that would change every setting, broken at one line: none of it is applied.
struct BrokenCase {
    int line;  // 0: the file as a whole
    QByteArray broken;
    QString reason;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << "line " << c.line;
}

class StartWithBrokenStateFile : public MainWindowTest,
                                 public ::testing::WithParamInterface<BrokenCase> {
  protected:
    void prepareHome() override {
        QByteArray text = stateText(40, 3, 2);
        if (GetParam().line == 0) {
            text += GetParam().broken;
        } else {
            QList<QByteArray> lines = text.split('\n');
            lines[GetParam().line - 1] = GetParam().broken;
            text = lines.join('\n');
        }
        ASSERT_TRUE(writeState(*home, text));
    }
};

TEST_P(StartWithBrokenStateFile, StartsAsAtAFirstStartAndClosingRepairsTheFile) {
    const BrokenCase& c = GetParam();
    expectFirstStart(*window, random);
    ASSERT_EQ(messages.size(), 1);
    const QString where =
        c.line > 0 ? QStringLiteral("\", line %1: ").arg(c.line) : QStringLiteral("\": ");
    EXPECT_TRUE(messages[0].startsWith("Could not read the state file \"" +
                                       home->filePath("Pelkor/pelkor.ini") + where + c.reason))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith("the file will be rewritten when the game closes."))
        << messages[0].toStdString();

    // Closing writes what is in effect, without a second message; the run's time counts.
    window->move(60, 70);
    window->close();
    EXPECT_EQ(messages.size(), 1);
    const StoredState written = readStateFile();
    ASSERT_TRUE(written.values) << written.error->message().toStdString();
    EXPECT_EQ(written.values->cellSize, 30);
    EXPECT_EQ(written.values->pictureSet, 1);
    EXPECT_EQ(written.values->gameMode, 1);
    EXPECT_EQ(written.values->totalPlayTime, window->settings().runPlayTime());
    EXPECT_EQ(written.values->top, 70);
    EXPECT_EQ(written.values->left, 60);
    EXPECT_EQ(QSize(written.values->width, written.values->height), QSize(420, 580));

    // The next start is clean.
    messages.clear();
    startWindow();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->pos(), QPoint(60, 70));
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StartWithBrokenStateFile,
    ::testing::Values(BrokenCase{1, "top", "invalid numeric input"},
                      BrokenCase{3, "4O", "invalid numeric input"},
                      BrokenCase{4, "$", "invalid numeric input"},
                      BrokenCase{5, "--3", "invalid numeric input"},
                      BrokenCase{7, "2147483648", "invalid numeric input"},
                      BrokenCase{10, "7.5", "invalid numeric input"},
                      BrokenCase{12, "600px", "invalid numeric input"},
                      BrokenCase{0, QByteArray(1 << 20, ' '), "the file is larger than 1 MiB"}),
    [](const auto& info) { return "line_" + std::to_string(info.param.line); });

class StartWithAPipeAsStateFile : public MainWindowTest {
  protected:
    void prepareHome() override {
        QDir(home->path()).mkpath("Pelkor");
        ASSERT_EQ(mkfifo(QFile::encodeName(home->filePath("Pelkor/pelkor.ini")).constData(), 0600),
                  0);
    }
};

TEST_F(StartWithAPipeAsStateFile, NamesItOnceThenStartsPlaysAndClosesWithoutTouchingIt) {
    expectFirstStart(*window, random);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The state file \"" + home->filePath("Pelkor/pelkor.ini") +
                               "\" is a named pipe (FIFO), not a regular file: the game neither "
                               "reads nor replaces it. The game starts as at its first start.");
    controls().newGameAction->trigger();
    EXPECT_EQ(random.reseeds, 3);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages.size(), 1);
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(home->filePath("Pelkor/pelkor.ini")).constData(), &status),
              0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

class StartWithEmptyStateFile : public MainWindowTest {
  protected:
    void prepareHome() override { ASSERT_TRUE(writeState(*home, "")); }
};

TEST_F(StartWithEmptyStateFile, AppliesZerosButKeepsTheBoardSizeButtonsInReach) {
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->settings().cellSize, 0);
    EXPECT_EQ(window->settings().pictureSet, 0);
    EXPECT_EQ(window->settings().category.gameMode, 0);
    EXPECT_GE(window->centralWidget()->height(), 106);
    EXPECT_GE(window->centralWidget()->width(), controls().timeBar->geometry().right());
    clickControl(controls().boardSizeButtons[1]);
    EXPECT_EQ(outerSize(window.get()), QSize(580, 680));
}

using Closing = MainWindowTest;

TEST_F(Closing, WritesTheTwelveLinesAndAddsThisRunsTime) {
    clickControl(controls().boardSizeButtons[1]);
    chooseOptions([](OptionsWindow& options) { options.megaShiftModeButton->click(); });
    window->close();
    QFile file(home->filePath("Pelkor/pelkor.ini"));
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
    EXPECT_TRUE(QDir(home->filePath("Pelkor/HighScore")).exists());
    EXPECT_TRUE(messages.isEmpty());
}

class ClosingAfterARun : public MainWindowTest {
  protected:
    void prepareHome() override { ASSERT_TRUE(writeState(*home, stateText(30, 1))); }
};

TEST_F(ClosingAfterARun, TheTotalGrowsByThePlayTimeOfTheRun) {
    QTest::qWait(1100);
    EXPECT_GE(window->settings().runPlayTime(), 1);
    // "Statistik" counts the run so far: the total never shows less than the run.
    controls().statisticsAction->trigger();
    const HighScoreShowing shown = highScoreWindow->showing();
    EXPECT_GE(shown.runPlayTime, 1);
    EXPECT_EQ(shown.totalPlayTime, 125 + shown.runPlayTime);

    controls().exitAction->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_GE(window->settings().totalPlayTime, 126);
    const StoredState stored = readStateFile();
    ASSERT_TRUE(stored.values);
    EXPECT_EQ(stored.values->totalPlayTime, window->settings().totalPlayTime);
}

class ClosingAtTheLimit : public MainWindowTest {
  protected:
    void prepareHome() override {
        QByteArray text = stateText(30, 1);
        text.replace("\n125\n", "\n2147483647\n");
        ASSERT_TRUE(writeState(*home, text));
    }
};

TEST_F(ClosingAtTheLimit, TheTotalStaysAtTheLargestNumber) {
    QTest::qWait(1100);
    controls().statisticsAction->trigger();
    EXPECT_EQ(highScoreWindow->showing().totalPlayTime, 2147483647);
    window->close();
    EXPECT_EQ(window->settings().totalPlayTime, 2147483647);
    EXPECT_EQ(readStateFile().values->totalPlayTime, 2147483647);
    EXPECT_TRUE(messages.isEmpty());
}

class ClosingWhileAnotherCopyRuns : public MainWindowTest {
  protected:
    void prepareHome() override { ASSERT_TRUE(writeState(*home, stateText(30, 1))); }
};

TEST_F(ClosingWhileAnotherCopyRuns, KeepsTheOtherCopysRun) {
    // Another copy started on the same 125 seconds and closed after 300 of its own.
    StateValues other = readStateFile().values.value();
    ASSERT_EQ(saveStateFile(other, 300).failure, std::nullopt);
    window->close();
    EXPECT_EQ(readStateFile().values->totalPlayTime, 425 + window->settings().runPlayTime());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Closing, AFileBrokenDuringTheRunIsReportedAndReplaced) {
    ASSERT_TRUE(writeState(*home, "1\n2\nthirty\n"));
    window->close();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Could not read the state file \"" +
                               home->filePath("Pelkor/pelkor.ini") +
                               "\", line 3: invalid numeric input (I/O error 106). It is replaced "
                               "with the settings in effect.");
    EXPECT_TRUE(readStateFile().values);
}

TEST_F(Closing, AFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    // A folder where the file should be: it can be neither replaced nor written.
    QDir(home->path()).mkpath("Pelkor/pelkor.ini");
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("pelkor.ini"));
}

TEST_F(Closing, RunsTheCloseHandlerOnce) {
    window->close();
    ASSERT_TRUE(QFile::remove(home->filePath("Pelkor/pelkor.ini")));
    window->close();
    EXPECT_FALSE(QFile::exists(home->filePath("Pelkor/pelkor.ini")));
}

}  // namespace
}  // namespace pelkor::testing
