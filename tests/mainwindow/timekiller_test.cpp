// The time killer's ticks and the "Modus", "Statistik" and "Hilfe" commands.
#include "fixture.h"
#include "mainwindow/captions.h"

namespace pelkor::testing {
namespace {

class TimeKiller : public MainWindowTest {
  protected:
    // "Modus" with the options window left as the test set it.
    void applyOptions(bool timekiller, const char* seconds, const char* rule = nullptr) {
        form3->timekiller->setChecked(timekiller);
        form3->ComboBox1->setCurrentIndex(form3->ComboBox1->findText(seconds));
        if (rule != nullptr)
            form3->ComboBox2->setCurrentIndex(form3->ComboBox2->findText(rule));
        form1->MenuItem2Click();
    }
    // The ticks that took a penalty: only a penalty leaves the count at the seconds plus two.
    std::vector<int> penaltyTicks(int ticks) {
        std::vector<int> found;
        for (int tick = 1; tick <= ticks; ++tick) {
            form1->Timer1Timer();
            if (form1->countdown == form1->seconds() + 2)
                found.push_back(tick);
        }
        return found;
    }
};

TEST_F(TimeKiller, PenaltiesComeOnTheRhythmOfTheSeconds) {
    applyOptions(true, "3");
    EXPECT_TRUE(form1->Timer1->Enabled());
    EXPECT_TRUE(form1->timer_on);
    EXPECT_EQ(form1->ProgressBar1->maximum(), 3);
    EXPECT_EQ(form1->ProgressBar1->value(), 3);
    EXPECT_EQ(penaltyTicks(16), (std::vector<int>{4, 10, 16}));

    applyOptions(true, "6");
    EXPECT_EQ(penaltyTicks(25), (std::vector<int>{7, 16, 25}));
}

TEST_F(TimeKiller, ThePenaltyTakesThreeTenths) {
    applyOptions(false, "3");
    for (auto [before, after] :
         {std::pair{0, 0}, {9, 9}, {10, 7}, {19, 16}, {100, 70}, {1234, 865}}) {
        form1->game().score = before;
        form1->countdown = 0;
        form1->Timer1Timer();
        EXPECT_EQ(form1->game().score, after) << before;
        EXPECT_EQ(label4(), QString::number(after));
        EXPECT_EQ(form1->countdown, 3 + 3 - 1);
        EXPECT_EQ(form1->ProgressBar1->value(), form1->ProgressBar1->maximum());  // held full
    }
    ASSERT_EQ(sound.played.size(), 6);
    EXPECT_TRUE(sound.played.first().endsWith("/x.wav"));

    form1->Sound1->trigger();
    form1->countdown = 0;
    form1->Timer1Timer();
    EXPECT_EQ(sound.played.size(), 6);
}

TEST_F(TimeKiller, ARemovalSetsTheCountBackWithoutTheExtraThree) {
    applyOptions(true, "3");
    form1->Timer1Timer();
    form1->Timer1Timer();
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "3..........",
              "12.........", "11........."});
    doubleClick(1, 12);
    EXPECT_EQ(form1->countdown, 3);
    // The bar shows it from the next tick on.
    form1->Timer1Timer();
    EXPECT_EQ(form1->ProgressBar1->value(), 3);
}

TEST_F(TimeKiller, PenaltiesGoOnOverAFinishedBoardUntilANewGame) {
    applyOptions(true, "3");
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11........."});
    form1->game().score = 998;
    form1->Label4->setText("998");
    bool timerOffAtTheEnd = false;
    onModal = [&](QDialog*) { timerOffAtTheEnd = !form1->Timer1->Enabled(); };
    doubleClick(1, 12);  // 6 points with the fast time killer, and the 1000 bonus
    EXPECT_TRUE(timerOffAtTheEnd);
    EXPECT_TRUE(label4().isEmpty());
    form1->FormPaint();  // the next repaint switches it on again
    EXPECT_TRUE(form1->Timer1->Enabled());
    for (int tick = 0; tick < 4; ++tick)
        form1->Timer1Timer();
    EXPECT_EQ(label4(), "1404");

    // With the time killer off, nothing ticks after the end of a game.
    applyOptions(false, "3");
    EXPECT_FALSE(form1->timer_on);
    form1->FormPaint();
    EXPECT_FALSE(form1->Timer1->Enabled());
}

TEST_F(TimeKiller, ModusStartsAGameAndLeavesTheBarFullWithTheBoxOff) {
    form1->game().score = 50;
    const int games = random.reseeds;
    applyOptions(false, "6");
    EXPECT_EQ(random.reseeds, games + 1);
    EXPECT_EQ(form1->game().score, 0);
    EXPECT_EQ(form1->ProgressBar1->maximum(), 6);
    EXPECT_EQ(form1->ProgressBar1->value(), 6);
    EXPECT_EQ(form1->countdown, 6);
    EXPECT_FALSE(form1->Timer1->Enabled());
    EXPECT_EQ(form1->timekiller_level, 0);
    EXPECT_EQ(modals.front(), form3);
}

struct CaptionCase {
    QRadioButton* TForm3::*mode;
    bool timekiller;
    const char* seconds;
    const char* rule;
    QString caption;
    int game_mode, timekiller_level, neighbour_mode;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << "mode " << c.game_mode << " killer " << c.timekiller_level << " rule "
         << c.neighbour_mode;
}

class ModusCaption : public TimeKiller, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ModusCaption, IsBuiltFromItsPieces) {
    const CaptionCase c = GetParam();
    (form3->*c.mode)->setChecked(true);
    applyOptions(c.timekiller, c.seconds, c.rule);
    EXPECT_EQ(form1->windowTitle(), c.caption);
    EXPECT_TRUE(form1->windowTitle().endsWith(' '));
    EXPECT_EQ(form1->game_mode, c.game_mode);
    EXPECT_EQ(form1->timekiller_level, c.timekiller_level);
    EXPECT_EQ(form1->neighbour_mode, c.neighbour_mode);
}

std::vector<CaptionCase> allCaptions() {
    using namespace caption;
    std::vector<CaptionCase> cases;
    const std::pair<QRadioButton * TForm3::*, QString> modes[] = {
        {&TForm3::mode1, kNormal}, {&TForm3::mode2, kShift}, {&TForm3::mode3, kMegaShift}};
    for (int m = 0; m < 3; ++m) {
        for (int killer = 0; killer < 3; ++killer) {
            for (int diagonal = 0; diagonal < 2; ++diagonal) {
                QString text = modes[m].second;
                if (killer == 1)
                    text += kTimekillerFast;
                if (killer == 2)
                    text += kTimekillerSlow;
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
    form3->mode3->setChecked(true);
    applyOptions(true, "6", "Diagonal mode");
    EXPECT_EQ(form1->windowTitle(),
              "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao "
              "racismo - Non au racisme  + Timekiller slow - Sag nein zu Rassismus  -Di no al "
              "racismo - Diga não ao racismo - Non au racisme   Diagonal mode - Sag nein zu "
              "Rassismus  -Di no al racismo - Diga não ao racismo - Non au racisme ");
}

TEST_F(TimeKiller, StatistikShowsTheCategoryOfGameModeForViewing) {
    form3->mode3->setChecked(true);
    applyOptions(true, "3", "Diagonal mode");
    form1->RadioButton2->setChecked(true);  // checks mode2 without touching game_mode
    form1->game().score = 321;
    form1->total_play_time = 75;
    form1->MenuItem3Click();
    EXPECT_EQ(modals.back(), form2);
    EXPECT_EQ(form2->points, 0);
    EXPECT_EQ(form2->modus, 3);
    EXPECT_EQ(form2->modusx, 1);
    EXPECT_EQ(form2->modusy, 2);
    EXPECT_EQ(form2->playtime, 75);
    EXPECT_EQ(form1->game().score, 321);

    form1->MenuItem12Click();
    EXPECT_EQ(modals.back(), form4);
}

}  // namespace
}  // namespace pelkor::testing
