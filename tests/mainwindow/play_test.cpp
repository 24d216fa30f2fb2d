// Clicks and double clicks on the board, the sounds they choose and the end of a game.
#include <QDir>
#include <QStyleHints>
#include <QTest>

#include "fixture.h"
#include "toolkit/messages.h"

namespace pelkor::testing {
namespace {

// A board where only the pair at the bottom left can go; the other balls stand alone.
const std::vector<std::string> kLastPair = {
    "...........", "...........", "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........", "...........", "11........."};

class Play : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Two removals in a row must not merge into one double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4);
    }
};

TEST_F(Play, AClickMarksTheGroupAndShowsItsPoints) {
    setBoard({"12.........", "11.........", "3..........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    click(1, 1);
    EXPECT_EQ(pointsText(), "6");
    for (auto [column, row] : {std::pair{1, 1}, {1, 2}, {2, 2}}) {
        EXPECT_TRUE(cell(column, row).marked);
        EXPECT_EQ(image(column, row)->picture().cacheKey(),
                  window->palette().highlighted[1]->pixmap.cacheKey());
    }
    EXPECT_FALSE(cell(2, 1).marked);

    // A lone ball clears the selection and prices nothing.
    click(1, 3);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), window->palette().normal[1]->pixmap.cacheKey());
}

TEST_F(Play, ADoubleClickOnALoneBallChangesNothing) {
    setBoard({"12.........", "11.........", "3..........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    const auto before = board();
    const std::int32_t copiedScore = window->game().undoCopy.score = 77;
    window->countdown = 1;
    doubleClick(1, 3);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(window->game().undoCopy.score, copiedScore);
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(window->countdown, 1);
}

TEST_F(Play, ADoubleClickRemovesTheGroupAndClosesColumnsInNormalMode) {
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "1..........",
              "2.3........", "113........"});
    window->countdown = 0;
    doubleClick(2, 12);
    EXPECT_EQ(window->game().score, 2);
    EXPECT_EQ(scoreText(), "2");
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_EQ(window->countdown, 3);
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played.first().endsWith("/button.wav"));
    // Column 1 falls by one; the emptied column 2 closes.
    EXPECT_EQ(board(), (std::vector<std::string>{"...........", "...........", "...........",
                                                 "...........", "...........", "...........",
                                                 "...........", "...........", "...........",
                                                 "...........", "13.........", "23........."}));
    EXPECT_FALSE(image(3, 12)->isVisible());
    EXPECT_TRUE(image(2, 12)->isVisible());
}

TEST_F(Play, ShiftModePacksEveryRow) {
    optionsWindow->shiftModeButton->setChecked(true);
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "4..........",
              "1.......5..", "1.2.......3"});
    doubleClick(1, 12);
    EXPECT_EQ(board(), (std::vector<std::string>{"...........", "...........", "...........",
                                                 "...........", "...........", "...........",
                                                 "...........", "...........", "...........",
                                                 "...........", "5..........", "423........"}));
}

TEST_F(Play, MegaShiftModeBringsInThePreparedColumnFromTheSecondEntryOn) {
    optionsWindow->megaShiftModeButton->setChecked(true);
    const std::vector<std::string> start = {
        "...........", "...........", "...........", "...........", "...........", "...........",
        "...........", "...........", "...........", "...........", "3.4........", "11212......"};
    setBoard(start);
    doubleClick(1, 12);
    // Column 11 was empty, but nothing was prepared yet: no ball enters.
    EXPECT_EQ(board()[10], "4..........");
    EXPECT_EQ(board()[11], "3212.......");
    const NextColumn prepared = window->game().nextColumn;
    ASSERT_NE(prepared[1].color, 0);

    setBoard(start);
    doubleClick(1, 12);
    int entered = 0;
    for (int row = 12; row >= 2 && prepared[13 - row].color != 0; --row, ++entered) {
        const int column = static_cast<int>(board()[row - 1].find_last_not_of('.')) + 1;
        EXPECT_EQ(cell(column, row).color, prepared[13 - row].color) << row;
    }
    EXPECT_GT(entered, 0);
    EXPECT_EQ(cell(11, 1).color, 0);
}

struct SoundCase {
    const char* rule;
    const char* points;
    const char* file;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.rule << " " << c.points;
}

class RemovalSound : public Play, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(RemovalSound, FollowsTheThresholdOfTheRule) {
    const SoundCase c = GetParam();
    optionsWindow->neighbourRuleList->setCurrentIndex(
        optionsWindow->neighbourRuleList->findText(c.rule));
    setBoard(kLastPair);
    cell(1, 12).marked = cell(2, 12).marked = true;
    window->pointsLabel->setText(c.points);
    window->removeMarkedGroup();
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_TRUE(sound.played.first().endsWith(c.file)) << sound.played.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemovalSound,
    ::testing::Values(SoundCase{"Horizontal / Vertical mode", "20", "/button.wav"},
                      SoundCase{"Horizontal / Vertical mode", "21", "/pelkap_x.wav"},
                      SoundCase{"Diagonal mode", "40", "/button.wav"},
                      SoundCase{"Diagonal mode", "41", "/pelkap_x.wav"}));

TEST_F(Play, NoSoundWhileTheSwitchIsOff) {
    window->soundAction->trigger();
    EXPECT_FALSE(window->soundAction->isChecked());
    setBoard(kLastPair);
    doubleClick(1, 12);
    EXPECT_TRUE(sound.played.isEmpty());
    window->soundAction->trigger();
    EXPECT_TRUE(window->soundAction->isChecked());
}

struct BonusCase {
    int ballsLeft;
    int bonus;
};

void PrintTo(const BonusCase& c, std::ostream* out) {
    *out << c.ballsLeft << " balls left";
}

class EndOfGame : public Play, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(EndOfGame, GivesTheBonusBeforeTheHighScoreWindowAndEmptiesTheLabels) {
    const BonusCase c = GetParam();
    std::vector<std::string> rows(12, std::string(11, '.'));
    rows[11] = "11";
    // Lone balls in a checkerboard of two colours: no pair under the orthogonal rule.
    for (int k = 0; k < c.ballsLeft; ++k) {
        const int row = 1 + k / 11;
        const int column = 1 + k % 11;
        rows[row - 1][column - 1] = static_cast<char>('2' + (row + column) % 2);
    }
    rows[11].resize(11, '.');
    setBoard(rows);
    QString scoreWhileMessage;
    QStringList messagesWhileHighScores;
    int pointsOffered = -1;
    setMessageHandler([&](MessageKind, const QString& text) {
        messages << text;
        scoreWhileMessage = scoreText();
    });
    onModal = [&](const QDialog* dialog) {
        EXPECT_EQ(dialog, highScoreWindow);
        messagesWhileHighScores = messages;
        pointsOffered = highScoreWindow->showing().points;
        EXPECT_FALSE(window->game().undoAllowed);
        EXPECT_FALSE(window->timeKillerTimer->isEnabled());
    };
    doubleClick(1, 12);

    ASSERT_EQ(modals.size(), 1u);
    const int score = 2 + c.bonus;
    EXPECT_EQ(pointsOffered, score);
    EXPECT_EQ(window->game().score, score);
    if (c.bonus > 0) {
        const QString message = QStringLiteral("Bonus %1 Points :-))))").arg(c.bonus);
        EXPECT_EQ(messagesWhileHighScores, QStringList{message});
        EXPECT_EQ(scoreWhileMessage, QString::number(score));
    } else {
        EXPECT_TRUE(messagesWhileHighScores.isEmpty());
    }
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(QDir(home.filePath("Pelkor/HighScore")).exists());
    EXPECT_EQ(highScoreWindow->showing().category.gameMode, 1);
    EXPECT_EQ(highScoreWindow->showing().category.neighbourMode, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, EndOfGame,
                         ::testing::Values(BonusCase{0, 1000}, BonusCase{3, 1000},
                                           BonusCase{4, 500}, BonusCase{5, 500}, BonusCase{6, 250},
                                           BonusCase{11, 250}, BonusCase{12, 0}));

TEST_F(Play, TheChimeNeedsTheFileInTheWorkingDirectory) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.path());
    setBoard(kLastPair);
    doubleClick(1, 12);
    EXPECT_FALSE(sound.played.join(',').contains("clockchime1.wav"));

    QFile chime(home.filePath("clockchime1.wav"));
    ASSERT_TRUE(chime.open(QIODevice::WriteOnly));
    chime.close();
    window->newGame();
    setBoard(kLastPair);
    sound.played.clear();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    doubleClick(1, 12);
    EXPECT_TRUE(sound.played.last().endsWith("clockchime1.wav"));
    QDir::setCurrent(before);
}

TEST_F(Play, PressingABallAndReleasingOnAnotherMarksNothing) {
    setBoard(kLastPair);
    const auto centre = [this](int column, int row) {
        return image(column, row)->mapTo(window.get(), image(column, row)->rect().center());
    };
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre(1, 12));
    QTest::mouseMove(window->windowHandle(), centre(2, 12));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre(2, 12));
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_FALSE(cell(1, 12).marked);
    EXPECT_FALSE(cell(2, 12).marked);
}

TEST_F(Play, AHiddenImageTakesNoClick) {
    setBoard(kLastPair);
    click(5, 5);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_FALSE(cell(5, 5).marked);
}

}  // namespace
}  // namespace pelkor::testing
