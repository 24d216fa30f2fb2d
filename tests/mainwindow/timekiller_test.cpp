// The time killer's ticks and the "Modus", "Statistik" and "Hilfe" commands.
#include <QTest>

#include "fixture.h"
#include "storage/statefile.h"
#include "toolkit/messages.h"

namespace pelkor::testing {
namespace {

void pick(DropDownList* list, const char* text) {
    list->setCurrentIndex(list->findText(text));
}

// Fixture helpers that choose options through the "Modus" window and count the ticks that carried
// a penalty.
class TimeKiller : public MainWindowTest {
  protected:
    // "Modus" with the time-killer box, the seconds and the neighbour rule chosen so.
    void applyOptions(bool timeKiller, const char* seconds,
                      const char* rule = "Horizontal / Vertical mode") {
        // Each call opens "Modus" once and sets all three choices in that same pass.
        chooseOptions([&](OptionsWindow& options) {
            // A click flips the box, so it is clicked only when its state differs; the box then
            // ends as wanted whatever state it started in.
            if (options.timeKillerBox->isChecked() != timeKiller)
                options.timeKillerBox->click();
            pick(options.secondsList, seconds);
            pick(options.neighbourRuleList, rule);
        });
    }
    // The fast time killer, 998 points and a last pair: removing it ends the game with 6 points
    // for the pair and the 1000 bonus.
    void lastPairWithTheFastTimeKiller() {
        // Two '1' balls side by side at the bottom of column 1 and column 2; doubleClick(1, 12)
        // removes them. 998 + 6 = 1004, and the 1000 bonus for an empty board makes the 2004 the
        // tests expect.
        applyOptions(true, "3");
        setBoard({"...........", "...........", "...........", "...........", "...........",
                  "...........", "...........", "...........", "...........", "...........",
                  "...........", "11........."});
        window->game().score = 998;
        window->game().scoreShown = true;
    }
    // The ticks among the next ones that took a penalty.
    std::vector<int> penaltyTicks(int ticks) {
        std::vector<int> found;
        int tick = 0;
        // The lambda holds references to the locals found and tick, so the connection is dropped
        // before they go out of scope.
        const QMetaObject::Connection watching =
            QObject::connect(&window->timeKiller().timer(), &Timer::tick, [&] {
                ++tick;
                if (!sound.played.isEmpty() && sound.played.last().endsWith("/x.wav")) {
                    found.push_back(tick);
                    // Clearing the played list means a later tick without a penalty cannot see
                    // this sound again and be counted twice.
                    sound.played.clear();
                }
            });
        // EXPECT rather than ASSERT, so the disconnect below still runs if the ticks fail.
        EXPECT_TRUE(letTimerTick(ticks));
        QObject::disconnect(watching);
        return found;
    }
};

// The first penalty lands on tick seconds + 1, and later ones every seconds + 3 ticks: 4, 10, 16
// for "3" and 7, 16, 25 for "6".
TEST_F(TimeKiller, PenaltiesComeOnTheRhythmOfTheSeconds) {
    applyOptions(true, "3");
    // After "Modus" the bar's maximum and its value both equal the chosen seconds.
    EXPECT_TRUE(window->timeKiller().timer().isEnabled());
    EXPECT_EQ(controls().timeBar->maximum(), 3);
    EXPECT_EQ(controls().timeBar->value(), 3);
    EXPECT_EQ(penaltyTicks(16), (std::vector<int>{4, 10, 16}));

    applyOptions(true, "6");
    EXPECT_EQ(controls().timeBar->maximum(), 6);
    EXPECT_EQ(penaltyTicks(25), (std::vector<int>{7, 16, 25}));
}

// The penalty is 3 * (score / 10) in integer division. For example, 19 loses 3 and becomes 16,
// 1234 loses 369 and becomes 865, and 9 loses nothing.
TEST_F(TimeKiller, ThePenaltyTakesThreeTenthsAndHoldsTheBarFull) {
    applyOptions(true, "3");
    for (auto [before, after] :
         {std::pair{0, 0}, {9, 9}, {10, 7}, {19, 16}, {100, 70}, {1234, 865}}) {
        window->game().score = before;
        // A count of 0 makes the very next tick take the penalty.
        window->timeKiller().restartCount(0);
        ASSERT_TRUE(letTimerTick(1));
        EXPECT_EQ(window->game().score, after) << before;
        EXPECT_EQ(scoreText(), QString::number(after));
        EXPECT_EQ(controls().timeBar->value(), controls().timeBar->maximum());  // 6 held at 3
    }
    // One sound per loop pass, six in all: the sound plays even for the scores 0 and 9, which lose
    // nothing.
    ASSERT_EQ(sound.played.size(), 6);
    EXPECT_TRUE(sound.played.first().endsWith("/x.wav"));

    // The same without a sound while the switch is off.
    controls().soundAction->trigger();
    window->game().score = 100;
    window->timeKiller().restartCount(0);
    ASSERT_TRUE(letTimerTick(1));
    EXPECT_EQ(scoreText(), "70");
    EXPECT_EQ(sound.played.size(), 6);
}

// The bar reads 2 after two ticks. A removal then sets the count back to the chosen 3, not to 3 +
// 3, as the value 3 one tick later shows.
TEST_F(TimeKiller, ARemovalSetsTheCountBackWithoutTheExtraThree) {
    applyOptions(true, "3");
    ASSERT_TRUE(letTimerTick(2));
    EXPECT_EQ(controls().timeBar->value(), 2);
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "3..........",
              "12.........", "11........."});
    // This removes the two '1' balls at rows 11 and 12 of column 1; the '3' above them falls.
    doubleClick(1, 12);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(controls().timeBar->value(), 2);  // the bar shows it from the next tick on
    ASSERT_TRUE(letTimerTick(1));
    EXPECT_EQ(controls().timeBar->value(), 3);
}

// After the last pair the timer is off while the end-of-game dialog is open, and no score is
// shown. The next repaint starts the timer again, and penalties still come off the kept score: on
// tick 4, 2004 loses 600 and becomes 1404.
TEST_F(TimeKiller, PenaltiesGoOnOverAFinishedBoardUntilANewGame) {
    lastPairWithTheFastTimeKiller();
    bool timerOffAtTheEnd = false;
    // onModal runs while a modal dialog is open, so it captures the timer state at that moment.
    onModal = [&](QDialog*) { timerOffAtTheEnd = !window->timeKiller().timer().isEnabled(); };
    doubleClick(1, 12);
    EXPECT_TRUE(timerOffAtTheEnd);
    EXPECT_TRUE(scoreText().isEmpty());
    window->repaint();  // the next repaint switches it on again
    EXPECT_TRUE(window->timeKiller().timer().isEnabled());
    ASSERT_TRUE(letTimerTick(4));
    EXPECT_EQ(scoreText(), "1404");

    // "New game" resets the score to 0 and the count to the chosen 3, with the timer running.
    controls().newGameAction->trigger();
    EXPECT_TRUE(window->timeKiller().timer().isEnabled());
    EXPECT_EQ(window->game().score, 0);
    EXPECT_EQ(window->timeKiller().countdown(), 3);

    // With the time killer off, nothing ticks after the end of a game.
    applyOptions(false, "3");
    window->repaint();
    EXPECT_FALSE(window->timeKiller().timer().isEnabled());
}

// Bonus message and high-score dialog both stay open for 300 ms at a 10 ms tick, which is 30
// ticks, or five 6-tick periods. The score must still be 2004 afterwards, with no penalty sound.
TEST_F(TimeKiller, TheBonusMessageCostsNoPointsHoweverLongItStaysOpen) {
    lastPairWithTheFastTimeKiller();
    // Ticks every 10 ms: each wait below spans five penalty periods.
    setMessageHandler([&](MessageKind, const QString& text) {
        messages << text;
        // The interval is shortened inside the handler so that the wait below would cause
        // penalties if the timer were running.
        window->timeKiller().timer().setInterval(10);
        QTest::qWait(300);
    });
    int offered = -1;
    int scoreAfterTheHighScores = -1;
    onModal = [&](QDialog*) {
        offered = highScoreWindow->showing().points;
        QTest::qWait(300);
        scoreAfterTheHighScores = window->game().score;
        // kTimerHeld puts the interval back once the dialog's wait is over, so later ticks come
        // only from letTimerTick.
        window->timeKiller().timer().setInterval(kTimerHeld);
    };
    doubleClick(1, 12);
    EXPECT_EQ(messages, QStringList{"Bonus 1000 Points :-))))"});
    EXPECT_EQ(offered, 2004);
    EXPECT_EQ(scoreAfterTheHighScores, 2004);
    EXPECT_TRUE(sound.played.filter("/x.wav").isEmpty());
}

// A repaint normally switches the timer back on. Here it happens while the high-score window is
// open, and five penalty periods still cost nothing, on the score or on screen.
TEST_F(TimeKiller, ARepaintBehindTheHighScoreWindowCostsNoPoints) {
    lastPairWithTheFastTimeKiller();
    int offered = -1;
    int scoreWhileOpen = -1;
    QString scoreTextWhileOpen;
    onModal = [&](QDialog*) {
        offered = highScoreWindow->showing().points;
        // A window moved over the board, and off it again: the main window repaints.
        window->repaint();
        window->timeKiller().timer().setInterval(10);
        QTest::qWait(300);  // five penalty periods
        window->timeKiller().timer().setInterval(kTimerHeld);
        scoreWhileOpen = window->game().score;
        scoreTextWhileOpen = scoreText();
    };
    doubleClick(1, 12);
    EXPECT_EQ(offered, 2004);
    EXPECT_EQ(scoreWhileOpen, 2004);
    EXPECT_EQ(scoreTextWhileOpen, "2004");
    EXPECT_TRUE(sound.played.filter("/x.wav").isEmpty());
}

// Confirming "Modus" starts a new game: one reseed, score 0 and a freshly drawn board. With the
// box off, the bar stays full at 6, the count is 6, the timer is off and the level is 0.
TEST_F(TimeKiller, ModusStartsAGameAndLeavesTheBarFullWithTheBoxOff) {
    window->game().score = 50;
    const int games = random.reseeds;
    applyOptions(false, "6");
    EXPECT_EQ(modals.front(), optionsWindow);
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(window->game().score, 0);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(controls().timeBar->maximum(), 6);
    EXPECT_EQ(controls().timeBar->value(), 6);
    EXPECT_EQ(window->timeKiller().countdown(), 6);
    EXPECT_FALSE(window->timeKiller().timer().isEnabled());
    EXPECT_EQ(window->settings().category.timeKillerLevel, 0);
}

// Every caption "Modus" can give, as the player reads it in the title bar.
struct CaptionCase {
    const char* name;
    QRadioButton* OptionsWindow::*mode;
    bool timeKiller;
    const char* seconds;
    const char* rule;
    QString caption;
    int gameMode, timeKillerLevel, neighbourMode;
};

// Lets the test framework print a case by its name instead of as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.name;
}

class ModusCaption : public TimeKiller, public ::testing::WithParamInterface<CaptionCase> {};

// The mode is clicked in its own "Modus" pass before applyOptions opens a second one. The expected
// gameMode therefore also checks that a pass which leaves the mode alone keeps it.
TEST_P(ModusCaption, NamesTheOptionsAndTheirHighScoreList) {
    const CaptionCase c = GetParam();
    chooseOptions([&](OptionsWindow& options) { (options.*c.mode)->click(); });
    applyOptions(c.timeKiller, c.seconds, c.rule);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_EQ(window->settings().category.gameMode, c.gameMode);
    EXPECT_EQ(window->settings().category.timeKillerLevel, c.timeKillerLevel);
    EXPECT_EQ(window->settings().category.neighbourMode, c.neighbourMode);
}

// Each piece of a caption ends in its own copy of this.
const QString kTail = QStringLiteral(
    " - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - Non au racisme ");
const char* const kOrthogonal = "Horizontal / Vertical mode";
const char* const kDiagonal = "Diagonal mode";
// Pointers to members, so a table row can name which radio button to click.
constexpr auto kNormal = &OptionsWindow::normalModeButton;
constexpr auto kShift = &OptionsWindow::shiftModeButton;
constexpr auto kMegaShift = &OptionsWindow::megaShiftModeButton;

// 18 cases: each of the 3 modes crossed with box off, fast or slow, and each neighbour rule. A
// caption is the mode piece, then " + Timekiller fast/slow" when the box is on, then "  Diagonal
// mode" for the diagonal rule, each followed by kTail. The seconds do not matter with the box off.
// The last case spells kTail out in full, so the concatenation is checked against a literal.
INSTANTIATE_TEST_SUITE_P(
    Table, ModusCaption,
    ::testing::Values(
        CaptionCase{"Normal", kNormal, false, "3", kOrthogonal, "Pelkor normal mode" + kTail, 1, 0,
                    1},
        CaptionCase{"NormalDiagonal", kNormal, false, "3", kDiagonal,
                    "Pelkor normal mode" + kTail + "  Diagonal mode" + kTail, 1, 0, 2},
        CaptionCase{"NormalFast", kNormal, true, "3", kOrthogonal,
                    "Pelkor normal mode" + kTail + " + Timekiller fast" + kTail, 1, 1, 1},
        CaptionCase{
            "NormalFastDiagonal", kNormal, true, "3", kDiagonal,
            "Pelkor normal mode" + kTail + " + Timekiller fast" + kTail + "  Diagonal mode" + kTail,
            1, 1, 2},
        CaptionCase{"NormalSlow", kNormal, true, "6", kOrthogonal,
                    "Pelkor normal mode" + kTail + " + Timekiller slow" + kTail, 1, 2, 1},
        CaptionCase{
            "NormalSlowDiagonal", kNormal, true, "6", kDiagonal,
            "Pelkor normal mode" + kTail + " + Timekiller slow" + kTail + "  Diagonal mode" + kTail,
            1, 2, 2},
        CaptionCase{"Shift", kShift, false, "6", kOrthogonal, "Pelkor shift mode" + kTail, 2, 0, 1},
        CaptionCase{"ShiftDiagonal", kShift, false, "3", kDiagonal,
                    "Pelkor shift mode" + kTail + "  Diagonal mode" + kTail, 2, 0, 2},
        CaptionCase{"ShiftFast", kShift, true, "3", kOrthogonal,
                    "Pelkor shift mode" + kTail + " + Timekiller fast" + kTail, 2, 1, 1},
        CaptionCase{
            "ShiftFastDiagonal", kShift, true, "3", kDiagonal,
            "Pelkor shift mode" + kTail + " + Timekiller fast" + kTail + "  Diagonal mode" + kTail,
            2, 1, 2},
        CaptionCase{"ShiftSlow", kShift, true, "6", kOrthogonal,
                    "Pelkor shift mode" + kTail + " + Timekiller slow" + kTail, 2, 2, 1},
        CaptionCase{
            "ShiftSlowDiagonal", kShift, true, "6", kDiagonal,
            "Pelkor shift mode" + kTail + " + Timekiller slow" + kTail + "  Diagonal mode" + kTail,
            2, 2, 2},
        CaptionCase{"MegaShift", kMegaShift, false, "3", kOrthogonal,
                    "Pelkor mega shift mode" + kTail, 3, 0, 1},
        CaptionCase{"MegaShiftDiagonal", kMegaShift, false, "6", kDiagonal,
                    "Pelkor mega shift mode" + kTail + "  Diagonal mode" + kTail, 3, 0, 2},
        CaptionCase{"MegaShiftFast", kMegaShift, true, "3", kOrthogonal,
                    "Pelkor mega shift mode" + kTail + " + Timekiller fast" + kTail, 3, 1, 1},
        CaptionCase{"MegaShiftFastDiagonal", kMegaShift, true, "3", kDiagonal,
                    "Pelkor mega shift mode" + kTail + " + Timekiller fast" + kTail +
                        "  Diagonal mode" + kTail,
                    3, 1, 2},
        CaptionCase{"MegaShiftSlow", kMegaShift, true, "6", kOrthogonal,
                    "Pelkor mega shift mode" + kTail + " + Timekiller slow" + kTail, 3, 2, 1},
        CaptionCase{"MegaShiftSlowDiagonal", kMegaShift, true, "6", kDiagonal,
                    "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não "
                    "ao racismo - Non au racisme  + Timekiller slow - Sag nein zu Rassismus  -Di "
                    "no al racismo - Diga não ao racismo - Non au racisme   Diagonal mode - Sag "
                    "nein zu Rassismus  -Di no al racismo - Diga não ao racismo - Non au racisme ",
                    3, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Earlier runs played 75 seconds.
class Statistik : public TimeKiller {
  protected:
    // Writes the state file before the window reads it, so the window starts with 75 seconds of
    // total play time and normal mode.
    void prepareHome() override {
        StateValues values;
        values.cellSize = 30;
        values.pictureSet = 1;
        values.gameMode = 1;
        values.totalPlayTime = 75;
        values.width = 420;
        values.height = 580;
        ASSERT_EQ(saveStateFile(values, 0).failure, std::nullopt);
    }
};

// "Statistik" opens the high-score window only for viewing, with 0 points offered. It shows the
// category of the current options: mega shift 3, fast 1, diagonal 2. The total time is 75 plus
// this run's time, and the score is left at 321. "Hilfe" then opens help without touching the
// board or the score.
TEST_F(Statistik, ShowsTheListOfTheCategoryForViewing) {
    ASSERT_EQ(window->settings().totalPlayTime, 75);
    chooseOptions([](OptionsWindow& options) { options.megaShiftModeButton->click(); });
    applyOptions(true, "3", "Diagonal mode");
    window->game().score = 321;
    const BoardRows before = board();
    controls().statisticsAction->trigger();
    EXPECT_EQ(modals.back(), highScoreWindow);
    EXPECT_EQ(highScoreWindow->showing().points, 0);
    EXPECT_EQ(highScoreWindow->showing().category.gameMode, 3);
    EXPECT_EQ(highScoreWindow->showing().category.timeKillerLevel, 1);
    EXPECT_EQ(highScoreWindow->showing().category.neighbourMode, 2);
    EXPECT_EQ(highScoreWindow->showing().totalPlayTime,
              75 + highScoreWindow->showing().runPlayTime);
    EXPECT_EQ(window->game().score, 321);

    controls().helpAction->trigger();
    EXPECT_EQ(modals.back(), helpWindow);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(window->game().score, 321);
}

}  // namespace
}  // namespace pelkor::testing
