// What the state file changes in the start-up, and how closing writes it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <sys/stat.h>

#include "fixture.h"
#include "storage/statefile.h"
#include "support/files.h"
#include "support/foreignfiles.h"
#include "support/ordinaryuser.h"
#include "toolkit/windowsize.h"

namespace pelkor::testing {
namespace {

// The date in the system locale's short format, as the game writes it in the ninth line of the
// state file.
QString today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Creates Pelkor/HighScore, and with it Pelkor, and then writes the state file. Returns false if
// the file cannot be opened or if fewer bytes are written than given.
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

// Twelve LF-ended lines: top, left, cell size, picture set, game mode, 0, total play time 125,
// "xxxx", today's date, day value 7, width 500 and height 600.
QByteArray stateText(int size, int gameMode, int pictureSet = 1, int top = 40, int left = 50) {
    return QByteArray::number(top) + "\n" + QByteArray::number(left) + "\n" +
           QByteArray::number(size) + "\n" + QByteArray::number(pictureSet) + "\n" +
           QByteArray::number(gameMode) + "\n0\n125\nxxxx\n" + today().toLocal8Bit() +
           "\n7\n500\n600\n";
}

struct StartCase {
    const char* name;
    // With a size of 0 prepareHome writes no file, which gives a first start.
    int size;  // 0: no file
    int gameMode;
    int games;
    QSize window;
    // -1 for a size that has no button, such as 50.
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
        // Writes the file with the row's size and mode; the other values are the ones stateText
        // gives.
        if (GetParam().size != 0) {
            ASSERT_TRUE(writeState(*home, stateText(GetParam().size, GetParam().gameMode)));
        }
    }
};

// A stored size of 40, 60 or 70 runs that button's handlers, which deal two more games (4 in all)
// and size the window for the board. Size 30 is already checked and 50 has no button, so both keep
// the stored 500 by 600 and the start-up count of 2.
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
        // For Size40Mode7 the stored 7 is kept in the settings even though the shift button stays
        // checked.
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
    // Size 30, mode 1, picture set 2.
    void prepareHome() override { ASSERT_TRUE(writeState(*home, stateText(30, 1, 2))); }
};

TEST_F(StartWithOtherPictureSet, LeavesThePaletteEmpty) {
    EXPECT_EQ(window->settings().pictureSet, 2);
    // One game dealt instead of two, and the palette's first normal picture is null.
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(palette().normal[1]->pixmap.isNull());
}

// The state of a first start, as the table's first row has it.
void expectFirstStart(MainWindow& window, const CountingRandom& random) {
    // Two games, 420 by 580, the size-30 button, normal mode and zero play time and day value:
    // none of the file's values took effect.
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
    const char* name;
    int line;  // 0: the file as a whole
    QByteArray broken;
    QString reason;          // the start of it
    bool everyLine = false;  // every integer line holds `broken`
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class StartWithBrokenStateFile : public MainWindowTest,
                                 public ::testing::WithParamInterface<BrokenCase> {
  protected:
    void prepareHome() override {
        const BrokenCase& c = GetParam();
        // The base file would set size 40, mode 3 and picture set 2, so any of those values
        // showing means part of it was applied.
        QByteArray text = stateText(40, 3, 2);
        QList<QByteArray> lines = text.split('\n');
        if (c.everyLine) {
            // Every line but 8 and 9, which hold "xxxx" and the date and are not numbers.
            for (const int line : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
                lines[line - 1] = c.broken;
        } else if (c.line > 0) {
            lines[c.line - 1] = c.broken;
        } else {
            lines.last() = c.broken;
        }
        ASSERT_TRUE(writeState(*home, lines.join('\n')));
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
    // The broken file's 125 seconds were never applied, so the total written is this run's time
    // alone.
    EXPECT_EQ(written.values->totalPlayTime, window->settings().runPlayTime());
    EXPECT_EQ(written.values->top, 70);
    EXPECT_EQ(written.values->left, 60);
    EXPECT_EQ(QSize(written.values->width, written.values->height), QSize(420, 580));

    // The next start is clean.
    messages.clear();
    // Starts the window again from the file written at close; it must give no message and use the
    // saved position and size.
    startWindow();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->pos(), QPoint(60, 70));
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StartWithBrokenStateFile,
    ::testing::Values(
        BrokenCase{"line_1", 1, "top", "invalid numeric input"},
        BrokenCase{"line_3", 3, "4O", "invalid numeric input"},
        BrokenCase{"line_4", 4, "$", "invalid numeric input"},
        BrokenCase{"line_5", 5, "--3", "invalid numeric input"},
        BrokenCase{"line_7", 7, "2147483648", "invalid numeric input"},
        BrokenCase{"line_10", 10, "7.5", "invalid numeric input"},
        BrokenCase{"line_12", 12, "600px", "invalid numeric input"},
        BrokenCase{"huge", 0, QByteArray(1 << 20, ' '), "the file is larger than 1 MiB"},
        // Values that, applied, would take the memory of a picture or window of their size.
        BrokenCase{"cell_size_2147483647", 3, "2147483647",
                   "the cell size 2147483647 lies outside 0 to 70"},
        BrokenCase{"cell_size_minus_1", 3, "-1", "the cell size -1 lies outside 0 to 70"},
        BrokenCase{"width_20000", 11, "20000", "the window width 20000 lies outside 0 to "},
        // Within what any screen could show, but wider than every screen here and than the
        // largest board window, which then bounds it.
        BrokenCase{"width_5000", 11, "5000", "the window width 5000 lies outside 0 to 930."},
        BrokenCase{"height_100000", 12, "100000", "the window height 100000 lies outside 0 to "},
        BrokenCase{"height_minus_600", 12, "-600", "the window height -600 lies outside 0 to "},
        BrokenCase{"left_2147483647", 2, "2147483647",
                   "the window corner 2147483647 lies outside -16777216 to 16777216"},
        BrokenCase{"every_value_2147483647", 1, "2147483647",
                   "the window corner 2147483647 lies outside", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts a named pipe where the state file belongs; the test checks that the game starts and closes
// with the pipe still there.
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
    // A new game still deals normally, so the reseed count rises from 2 to 3.
    controls().newGameAction->trigger();
    EXPECT_EQ(random.reseeds, 3);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages.size(), 1);
    // lstat does not follow links: the path must still be a FIFO after close, not a regular file
    // written over it.
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(home->filePath("Pelkor/pelkor.ini")).constData(), &status),
              0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The state file as a link to a file elsewhere in HOME.
class StartWithLinkedStateFile : public MainWindowTest {
  protected:
    QString target() const { return home->filePath("dotfiles/pelkor.ini"); }
    QString link() const { return home->filePath("Pelkor/pelkor.ini"); }
    // Writes the bytes to a file under dotfiles and makes the state file path a symbolic link to
    // it. Each step is asserted, so a failed step stops the test.
    void linkTo(const QByteArray& bytes) {
        ASSERT_TRUE(QDir(home->path()).mkpath("dotfiles"));
        ASSERT_TRUE(QDir(home->path()).mkpath("Pelkor/HighScore"));
        ASSERT_TRUE(putBytes(target(), bytes));
        ASSERT_TRUE(QFile::link(target(), link()));
    }
    // The link still points at the same target, and dotfiles holds no file besides pelkor.ini.
    void expectLinkKept() const {
        EXPECT_EQ(QFileInfo(link()).symLinkTarget(), target());
        EXPECT_EQ(QDir(home->filePath("dotfiles")).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"pelkor.ini"}));
    }
};

class StartWithStateFileLinkedToADotfile : public StartWithLinkedStateFile {
  protected:
    // Two lines of shell settings, which the message counts against the twelve the game writes.
    static inline const QByteArray kDotfile = "# my shell\nalias ll='ls -l'\n";
    void prepareHome() override { linkTo(kDotfile); }
};

TEST_F(StartWithStateFileLinkedToADotfile, NamesItOnceAndNeverWritesThroughTheLink) {
    expectFirstStart(*window, random);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The state file \"" + link() + "\" is a link to \"" + target() +
                               "\", which does not hold exactly what the game writes (it holds 2 "
                               "lines, not the 12 the game writes): \"" +
                               target() +
                               "\" is left as it is, and no settings are saved through the "
                               "link. The game starts as at its first start.");
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(bytesOf(target()), kDotfile);
    expectLinkKept();

    // It stays so at every start.
    messages.clear();
    // A second start reports the link again, and closing still leaves the target unchanged.
    startWindow();
    EXPECT_EQ(messages.size(), 1);
    window->close();
    EXPECT_EQ(bytesOf(target()), kDotfile);
}

// The state file and the list of the game's category linked to files of the player's that may
// read as the game's by its lax rules: a whole run, with a game played to its end and a name
// saved, changes neither.
class StartWithLinksToForeignFiles : public StartWithLinkedStateFile,
                                     public ::testing::WithParamInterface<ForeignFile> {
  protected:
    // The score list's target, given the same bytes as the state file's target.
    QString listTarget() const { return home->filePath("notes/list.txt"); }
    void prepareHome() override {
        linkTo(GetParam().bytes);
        ASSERT_TRUE(QDir(home->path()).mkpath("notes"));
        ASSERT_TRUE(putBytes(listTarget(), GetParam().bytes));
        ASSERT_TRUE(QFile::link(listTarget(), home->filePath("Pelkor/HighScore/score.txt")));
    }
};

TEST_P(StartWithLinksToForeignFiles, ChangesNeitherThroughStartPlaySaveAndClose) {
    expectFirstStart(*window, random);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("which does not hold exactly what the game writes"))
        << messages[0].toStdString();

    // Two colour-1 balls in the bottom-left corner; double-clicking them clears the board and ends
    // the game.
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11........."});
    // Runs when the high-score dialog opens modally: it enters a name and saves, so the save path
    // is exercised against the linked list.
    onModal = [this](const QDialog* dialog) {
        ASSERT_EQ(dialog, highScoreWindow);
        highScoreWindow->show();
        highScoreWindow->nameEdit->setText(QStringLiteral("Anna"));
        highScoreWindow->saveButton->click();
        highScoreWindow->hide();
    };
    doubleClick(1, 12);
    ASSERT_EQ(modals.size(), 1U);
    ASSERT_EQ(messages.size(), 3);  // the bonus, and the list that the window does not read
    EXPECT_TRUE(messages[2].startsWith("The score file \"" +
                                       home->filePath("Pelkor/HighScore/score.txt") +
                                       "\" is a link to \"" + listTarget() + "\""))
        << messages[2].toStdString();

    window->close();
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(bytesOf(target()), GetParam().bytes);
    // Both targets keep their bytes after a whole run with a saved name.
    EXPECT_EQ(bytesOf(listTarget()), GetParam().bytes);
    expectLinkKept();
}

INSTANTIATE_TEST_SUITE_P(Files, StartWithLinksToForeignFiles, ::testing::ValuesIn(foreignFiles()),
                         [](const auto& info) { return info.param.name; });

class StartWithStateFileLinkedToAStateFile : public StartWithLinkedStateFile {
  protected:
    // The target holds a real state file: size 30, mode 2, window 500 by 600.
    void prepareHome() override { linkTo(stateText(30, 2)); }
};

TEST_F(StartWithStateFileLinkedToAStateFile, FollowsTheLinkBothWays) {
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->settings().category.gameMode, 2);
    EXPECT_EQ(outerSize(window.get()), QSize(500, 600));
    window->move(60, 70);
    window->close();
    EXPECT_TRUE(messages.isEmpty());
    expectLinkKept();
    // Thirteen elements: twelve lines, with the LF after the last line leaving an empty one. The
    // new position went through the link to the target.
    const QList<QByteArray> lines = bytesOf(target()).split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "70");
    EXPECT_EQ(lines[1], "60");
    EXPECT_EQ(lines[4], "2");
}

class StartWithReadProtectedStateFile : public MainWindowTest {};

TEST_F(StartWithReadProtectedStateFile, SaysSoOnceAndPromisesNoRewrite) {
    // The first close writes the file, which is then left with no permissions at all.
    window->close();
    const QString file = home->filePath("Pelkor/pelkor.ini");
    const QByteArray written = bytesOf(file);
    ASSERT_TRUE(QFile::setPermissions(file, {}));
    // As root, the game reads any file: the start must be one that the system refuses.
    runBoundByPermissions([&] {
        ASSERT_TRUE(bytesOf(file).isEmpty());
        messages.clear();
        startWindow();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], "Could not read the state file \"" + file +
                                   "\": Permission denied. The file is left as it is, and no "
                                   "settings are saved in it. The game starts as at its first "
                                   "start.");
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(messages.size(), 1);
    });
    // Read permission is given back only to compare the bytes: the protected file was neither read
    // nor replaced.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    EXPECT_EQ(bytesOf(file), written);
}

class StartWithEmptyStateFile : public MainWindowTest {
  protected:
    void prepareHome() override { ASSERT_TRUE(writeState(*home, "")); }
};

// An empty file gives no message; size, picture set and mode all become 0.
TEST_F(StartWithEmptyStateFile, AppliesZerosButKeepsTheBoardSizeButtonsInReach) {
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->settings().cellSize, 0);
    EXPECT_EQ(window->settings().pictureSet, 0);
    EXPECT_EQ(window->settings().category.gameMode, 0);
    // The window still leaves room for the 106-pixel panel and the time bar, so a board-size
    // button can be clicked and gives the size-40 window.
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
    // Waits just over a second so the run counts at least one second of play.
    QTest::qWait(1100);
    EXPECT_GE(window->settings().runPlayTime(), 1);
    // "Statistik" counts the run so far: the total never shows less than the run.
    controls().statisticsAction->trigger();
    const HighScoreShowing shown = highScoreWindow->showing();
    EXPECT_GE(shown.runPlayTime, 1);
    // The statistics show the stored 125 plus the run so far.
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
        // The stored total becomes the largest int, so adding the run would overflow.
        text.replace("\n125\n", "\n2147483647\n");
        ASSERT_TRUE(writeState(*home, text));
    }
};

TEST_F(ClosingAtTheLimit, TheTotalStaysAtTheLargestNumber) {
    QTest::qWait(1100);
    controls().statisticsAction->trigger();
    // The total stays at 2147483647 on screen, in the settings and in the file.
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
    // Closing adds this run to the total now in the file, 425, not to the 125 read at start.
    EXPECT_EQ(readStateFile().values->totalPlayTime, 425 + window->settings().runPlayTime());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Closing, AFileBrokenDuringTheRunIsReportedAndReplaced) {
    // The file is broken after start, so only closing meets it; the message then comes once and
    // the file is rewritten readable.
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
    // The window closes anyway, and a single message names the file.
    EXPECT_TRUE(messages.first().contains("pelkor.ini"));
}

TEST_F(Closing, RunsTheCloseHandlerOnce) {
    window->close();
    // The file is removed after the first close; a second close that ran the handler again would
    // write it back.
    ASSERT_TRUE(QFile::remove(home->filePath("Pelkor/pelkor.ini")));
    window->close();
    EXPECT_FALSE(QFile::exists(home->filePath("Pelkor/pelkor.ini")));
}

}  // namespace
}  // namespace pelkor::testing
