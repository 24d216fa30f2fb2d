// The time killer's ticks and the "Modus", "Statistik" and "Hilfe" commands.
#include <QTest>

#include "fixture.h"
#include "mainwindow/captions.h"
#include "toolkit/messages.h"

namespace pelkor::testing {
namespace {

class TimeKiller : public MainWindowTest {
  protected:
    // "Modus" with the options window left as the test set it.
    void applyOptions(bool timekiller, const char* seconds, const char* rule = nullptr) {
        optionsWindow->timeKillerBox->setChecked(timekiller);
        optionsWindow->secondsList->setCurrentIndex(optionsWindow->secondsList->findText(seconds));
        if (rule != nullptr)
            optionsWindow->neighbourRuleList->setCurrentIndex(
                optionsWindow->neighbourRuleList->findText(rule));
        window->showOptions();
    }
    // The ticks that took a penalty: only a penalty leaves the count at the seconds plus two.
    std::vector<int> penaltyTicks(int ticks) {
        std::vector<int> found;
        for (int tick = 1; tick <= ticks; ++tick) {
            window->timeKillerTick();
            if (window->countdown == window->options().seconds + 2)
                found.push_back(tick);
        }
        return found;
    }
};

TEST_F(TimeKiller, PenaltiesComeOnTheRhythmOfTheSeconds) {
    applyOptions(true, "3");
    EXPECT_TRUE(window->timeKillerTimer->isEnabled());
    EXPECT_TRUE(window->timeKillerOn);
    EXPECT_EQ(window->timeBar->maximum(), 3);
    EXPECT_EQ(window->timeBar->value(), 3);
    EXPECT_EQ(penaltyTicks(16), (std::vector<int>{4, 10, 16}));

    applyOptions(true, "6");
    EXPECT_EQ(penaltyTicks(25), (std::vector<int>{7, 16, 25}));
}

TEST_F(TimeKiller, ThePenaltyTakesThreeTenths) {
    applyOptions(false, "3");
    for (auto [before, after] :
         {std::pair{0, 0}, {9, 9}, {10, 7}, {19, 16}, {100, 70}, {1234, 865}}) {
        window->game().score = before;
        window->countdown = 0;
        window->timeKillerTick();
        EXPECT_EQ(window->game().score, after) << before;
        EXPECT_EQ(scoreText(), QString::number(after));
        EXPECT_EQ(window->countdown, 3 + 3 - 1);
        EXPECT_EQ(window->timeBar->value(), window->timeBar->maximum());  // held full
    }
    ASSERT_EQ(sound.played.size(), 6);
    EXPECT_TRUE(sound.played.first().endsWith("/x.wav"));

    window->soundAction->trigger();
    window->countdown = 0;
    window->timeKillerTick();
    EXPECT_EQ(sound.played.size(), 6);
}

TEST_F(TimeKiller, ARemovalSetsTheCountBackWithoutTheExtraThree) {
    applyOptions(true, "3");
    window->timeKillerTick();
    window->timeKillerTick();
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "3..........",
              "12.........", "11........."});
    doubleClick(1, 12);
    EXPECT_EQ(window->countdown, 3);
    // The bar shows it from the next tick on.
    window->timeKillerTick();
    EXPECT_EQ(window->timeBar->value(), 3);
}

TEST_F(TimeKiller, PenaltiesGoOnOverAFinishedBoardUntilANewGame) {
    applyOptions(true, "3");
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11........."});
    window->game().score = 998;
    window->scoreLabel->setText("998");
    bool timerOffAtTheEnd = false;
    onModal = [&](QDialog*) { timerOffAtTheEnd = !window->timeKillerTimer->isEnabled(); };
    doubleClick(1, 12);  // 6 points with the fast time killer, and the 1000 bonus
    EXPECT_TRUE(timerOffAtTheEnd);
    EXPECT_TRUE(scoreText().isEmpty());
    window->repaint();  // the next repaint switches it on again
    EXPECT_TRUE(window->timeKillerTimer->isEnabled());
    for (int tick = 0; tick < 4; ++tick)
        window->timeKillerTick();
    EXPECT_EQ(scoreText(), "1404");

    // With the time killer off, nothing ticks after the end of a game.
    applyOptions(false, "3");
    EXPECT_FALSE(window->timeKillerOn);
    window->repaint();
    EXPECT_FALSE(window->timeKillerTimer->isEnabled());
}

TEST_F(TimeKiller, TheBonusMessageCostsNoPointsHoweverLongItStaysOpen) {
    applyOptions(true, "3");
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11........."});
    window->game().score = 998;
    window->scoreLabel->setText("998");
    // Ticks every 10 ms: each wait below spans five penalty periods.
    setMessageHandler([&](MessageKind, const QString& text) {
        messages << text;
        window->timeKillerTimer->setInterval(10);
        QTest::qWait(300);
    });
    int offered = -1;
    int scoreAfterTheHighScores = -1;
    onModal = [&](QDialog*) {
        offered = highScoreWindow->showing().points;
        QTest::qWait(300);
        scoreAfterTheHighScores = window->game().score;
    };
    doubleClick(1, 12);  // 6 points with the fast time killer, and the 1000 bonus
    EXPECT_EQ(messages, QStringList{"Bonus 1000 Points :-))))"});
    EXPECT_EQ(offered, 2004);
    EXPECT_EQ(scoreAfterTheHighScores, 2004);
    EXPECT_TRUE(sound.played.filter("/x.wav").isEmpty());
}

TEST_F(TimeKiller, ModusStartsAGameAndLeavesTheBarFullWithTheBoxOff) {
    window->game().score = 50;
    const int games = random.reseeds;
    applyOptions(false, "6");
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(window->game().score, 0);
    EXPECT_EQ(window->timeBar->maximum(), 6);
    EXPECT_EQ(window->timeBar->value(), 6);
    EXPECT_EQ(window->countdown, 6);
    EXPECT_FALSE(window->timeKillerTimer->isEnabled());
    EXPECT_EQ(window->category.timeKillerLevel, 0);
    EXPECT_EQ(modals.front(), optionsWindow);
}

struct CaptionCase {
    QRadioButton* OptionsWindow::*mode;
    bool timekiller;
    const char* seconds;
    const char* rule;
    QString caption;
    int gameMode, timeKillerLevel, neighbourMode;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << "mode " << c.gameMode << " killer " << c.timeKillerLevel << " rule " << c.neighbourMode;
}

class ModusCaption : public TimeKiller, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ModusCaption, IsBuiltFromItsPieces) {
    const CaptionCase c = GetParam();
    (optionsWindow->*c.mode)->setChecked(true);
    applyOptions(c.timekiller, c.seconds, c.rule);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_TRUE(window->windowTitle().endsWith(' '));
    EXPECT_EQ(window->category.gameMode, c.gameMode);
    EXPECT_EQ(window->category.timeKillerLevel, c.timeKillerLevel);
    EXPECT_EQ(window->category.neighbourMode, c.neighbourMode);
}

std::vector<CaptionCase> allCaptions() {
    using namespace caption;
    std::vector<CaptionCase> cases;
    const std::pair<QRadioButton * OptionsWindow::*, QString> modes[] = {
        {&OptionsWindow::normalModeButton, kNormal},
        {&OptionsWindow::shiftModeButton, kShift},
        {&OptionsWindow::megaShiftModeButton, kMegaShift}};
    for (int m = 0; m < 3; ++m) {
        for (int killer = 0; killer < 3; ++killer) {
            for (int diagonal = 0; diagonal < 2; ++diagonal) {
                QString text = modes[m].second;
                if (killer == 1)
                    text += kTimeKillerFast;
                if (killer == 2)
                    text += kTimeKillerSlow;
                if (diagonal == 1)
                    text += kDiagonal;
                cases.push_back({modes[m].first, killer != 0, killer == 2 ? "6" : "3",
                                 diagonal == 1 ? "Diagonal mode" : "Horizontal / Vertical mode",
                                 text, m + 1, killer, diagonal + 1});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(All18, ModusCaption, ::testing::ValuesIn(allCaptions()));

TEST_F(TimeKiller, OneCaptionSpelledOut) {
    optionsWindow->megaShiftModeButton->setChecked(true);
    applyOptions(true, "6", "Diagonal mode");
    EXPECT_EQ(window->windowTitle(),
              "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao "
              "racismo - Non au racisme  + Timekiller slow - Sag nein zu Rassismus  -Di no al "
              "racismo - Diga não ao racismo - Non au racisme   Diagonal mode - Sag nein zu "
              "Rassismus  -Di no al racismo - Diga não ao racismo - Non au racisme ");
}

TEST_F(TimeKiller, StatistikShowsTheListOfTheCategoryForViewing) {
    optionsWindow->megaShiftModeButton->setChecked(true);
    applyOptions(true, "3", "Diagonal mode");
    window->game().score = 321;
    window->totalPlayTime = 75;
    window->showStatistics();
    EXPECT_EQ(modals.back(), highScoreWindow);
    EXPECT_EQ(highScoreWindow->showing().points, 0);
    EXPECT_EQ(highScoreWindow->showing().category.gameMode, 3);
    EXPECT_EQ(highScoreWindow->showing().category.timeKillerLevel, 1);
    EXPECT_EQ(highScoreWindow->showing().category.neighbourMode, 2);
    EXPECT_EQ(highScoreWindow->showing().totalPlayTime,
              75 + highScoreWindow->showing().runPlayTime);
    EXPECT_EQ(window->game().score, 321);

    window->showHelp();
    EXPECT_EQ(modals.back(), helpWindow);
}

}  // namespace
}  // namespace pelkor::testing
