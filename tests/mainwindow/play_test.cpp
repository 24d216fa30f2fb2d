// Clicks and double clicks on the board, the sounds they choose and the end of a game.
#include <QDir>
#include <QTest>

#include "fixture.h"
#include "toolkit/messages.h"

namespace pelkor::testing {
namespace {

// A board where only the pair at the bottom left can go; the other balls stand alone.
const BoardRows kLastPair = {"...........", "...........", "...........", "...........",
                             "...........", "...........", "...........", "...........",
                             "...........", "...........", "...........", "11........."};

using Play = MainWindowTest;

// The 1s at (1,1), (1,2) and (2,2) join orthogonally into a group of three, worth 6. The 2 at
// (2,1) stays unmarked.
TEST_F(Play, AClickMarksTheGroupAndShowsItsPoints) {
    setBoard({"12.........", "11.........", "3..........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    click(1, 1);
    EXPECT_EQ(pointsText(), "6");
    for (auto [column, row] : {std::pair{1, 1}, {1, 2}, {2, 2}})
        EXPECT_TRUE(cell(column, row).marked);
    EXPECT_FALSE(cell(2, 1).marked);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(image(2, 2)->picture().cacheKey(), palette().marked[1]->pixmap.cacheKey());

    // A lone ball clears the marks and prices nothing.
    click(1, 3);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), palette().normal[1]->pixmap.cacheKey());
}

TEST_F(Play, ADoubleClickOnALoneBallChangesNothing) {
    setBoard({"12.........", "11.........", "3..........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    const auto before = board();
    // The planted undo-copy score of 77 shows whether the double click touched the undo copy. The
    // countdown of 1 shows whether it restarted the timer. Neither must change.
    const std::int32_t copiedScore = window->game().undoCopy.score = 77;
    window->timeKiller().restartCount(1);
    doubleClick(1, 3);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(window->game().undoCopy.score, copiedScore);
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(window->timeKiller().countdown(), 1);
}

// The pair of 1s at (1,12) and (2,12) is removed for 2 points. The 1 and 2 in column 1 drop one
// row, and empty column 2 and columns 4 to 10 close. Columns 3 and 11 then slide to become columns
// 2 and 3.
TEST_F(Play, ADoubleClickRemovesTheGroupAndClosesColumnsInNormalMode) {
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "1..........",
              "2.3.......5", "113.......4"});
    window->timeKiller().restartCount(0);
    click(2, 12);
    EXPECT_EQ(pointsText(), "2");
    EXPECT_TRUE(imagesShowBoard());
    doubleClick(2, 12);
    EXPECT_EQ(window->game().score, 2);
    EXPECT_EQ(scoreText(), "2");
    EXPECT_TRUE(pointsText().isEmpty());
    // A removal restarts the countdown, here from 0 to 3.
    EXPECT_EQ(window->timeKiller().countdown(), 3);
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played.first().endsWith("/button.wav"));
    // Column 1 falls by one; the empty columns close, and the last column empties.
    EXPECT_EQ(board(), (BoardRows{"...........", "...........", "...........", "...........",
                                  "...........", "...........", "...........", "...........",
                                  "...........", "...........", "135........", "234........"}));
    EXPECT_TRUE(imagesShowBoard());
}

// Shift mode packs every row after the columns close, and never brings in a column, however
// often the last column is empty.
TEST_F(Play, ShiftModePacksEveryRowAndBringsInNothing) {
    // In shift mode, after columns close each row is packed to the left on its own. This is why
    // the 5 ends at column 1 of row 11 even though its column moved to column 3.
    chooseOptions([](OptionsWindow& options) { options.shiftModeButton->click(); });
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              ".3.5.......", "11223344554"});
    // Moves in turn: 1s at columns 1–2 (2 points), then 2s at columns 2–3 (2 points), then the
    // three 3s (6 points), 10 in all.
    const struct {
        int column;
        BoardRows after;
    } moves[] = {
        {1,
         {"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "5..........",
          "3223344554."}},
        {2,
         {"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "5..........",
          "33344554..."}},
        {1,
         {"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "544554....."}},
    };
    for (const auto& move : moves) {
        doubleClick(move.column, 12);
        EXPECT_EQ(board(), move.after);
        EXPECT_TRUE(imagesShowBoard());
    }
    EXPECT_EQ(scoreText(), "10");
}

TEST_F(Play, MegaShiftModeBringsInThePreparedColumnFromTheSecondEntryOn) {
    // The first removal takes the pair of 1s. The board closes and packs, and no ball enters at
    // column 11 because nothing was prepared yet. The same start is dealt again, and the second
    // removal must bring the column prepared after the first into the board.
    chooseOptions([](OptionsWindow& options) { options.megaShiftModeButton->click(); });
    const BoardRows start = {"...........", "...........", "...........", "...........",
                             "...........", "...........", "...........", "...........",
                             "...........", "...........", "3.4........", "11212......"};
    setBoard(start);
    doubleClick(1, 12);
    // Column 11 was empty, but nothing was prepared yet: no ball enters.
    EXPECT_EQ(board()[10], "4..........");
    EXPECT_EQ(board()[11], "3212.......");
    EXPECT_TRUE(imagesShowBoard());
    const NextColumn prepared = window->game().nextColumn;
    ASSERT_NE(prepared[1].color, 0);

    setBoard(start);
    doubleClick(1, 12);
    EXPECT_TRUE(imagesShowBoard());
    int entered = 0;
    // prepared[1] is the bottom ball. Each row, from 12 upwards, should end with prepared[13 −
    // row] until an entry of colour 0 or row 2 is reached.
    for (int row = 12; row >= 2 && prepared[13 - row].color != 0; --row, ++entered) {
        // The entered ball is the rightmost ball of its row after packing, so find_last_not_of
        // gives its 0-based column.
        const int column = static_cast<int>(board()[row - 1].find_last_not_of('.')) + 1;
        EXPECT_EQ(cell(column, row).color, prepared[13 - row].color) << row;
    }
    EXPECT_GT(entered, 0);
    // Row 1 of column 11 stays empty.
    EXPECT_EQ(cell(11, 1).color, 0);
}

// A group of `balls` from the bottom left corner: along the bottom row under the orthogonal rule,
// zigzagging between the two bottom rows under the diagonal one.
struct SoundCase {
    // Used as the test's printed name.
    const char* name;
    const char* rule;
    // The size of the group to build from the bottom left corner.
    int balls;
    // The points the group must show before removal, checked so that the sum really lies on the
    // intended side of the threshold.
    std::int32_t points;
    // The ending that the first sound played must have.
    const char* file;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

// The sums a player reaches on either side of each rule's threshold; the rules' own tests take
// it to the point.
class RemovalSound : public Play, public ::testing::WithParamInterface<SoundCase> {};

// Selects the rule by its shown text. It then builds the group, clicks it to confirm its points,
// and double-clicks to remove it. The cases place the sound's threshold between 20 and 30 for the
// orthogonal rule and between 40 and 55 for the diagonal rule.
TEST_P(RemovalSound, FollowsTheThresholdOfTheRule) {
    const SoundCase c = GetParam();
    optionsWindow->neighbourRuleList->setCurrentIndex(
        optionsWindow->neighbourRuleList->findText(c.rule));
    const bool diagonal = c.rule == std::string("Diagonal mode");
    BoardRows rows(12, std::string(11, '.'));
    for (int column = 1; column <= c.balls; ++column)
        rows[diagonal && column % 2 == 0 ? 10 : 11][column - 1] = '1';
    setBoard(rows);
    click(1, 12);
    ASSERT_EQ(pointsText(), QString::number(c.points));
    doubleClick(1, 12);
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_TRUE(sound.played.first().endsWith(c.file)) << sound.played.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemovalSound,
    ::testing::Values(
        SoundCase{"OrthogonalWorth20", "Horizontal / Vertical mode", 5, 20, "/button.wav"},
        SoundCase{"OrthogonalWorth30", "Horizontal / Vertical mode", 6, 30, "/pelkap_x.wav"},
        SoundCase{"DiagonalWorth40", "Diagonal mode", 4, 40, "/button.wav"},
        SoundCase{"DiagonalWorth55", "Diagonal mode", 5, 55, "/pelkap_x.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play, NoSoundWhileTheSwitchIsOff) {
    // The sound action is a checkable toggle. The test switches it back on at the end so the state
    // does not leak into later checks.
    controls().soundAction->trigger();
    EXPECT_FALSE(controls().soundAction->isChecked());
    setBoard(kLastPair);
    doubleClick(1, 12);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_TRUE(sound.played.isEmpty());
    controls().soundAction->trigger();
    EXPECT_TRUE(controls().soundAction->isChecked());
}

// One row of the bonus table: balls left on the board, and the bonus for that count.
struct BonusCase {
    int ballsLeft;
    int bonus;
};

void PrintTo(const BonusCase& c, std::ostream* out) {
    *out << c.ballsLeft << " balls left";
}

class EndOfGame : public Play, public ::testing::WithParamInterface<BonusCase> {};

// Removing the bottom pair ends the game. The cases show the bonus as 1000 for up to 3 balls left,
// 500 for 4–5, 250 for 6–11 and 0 for 12. The final score is 2 + bonus, and it must be in place
// before both the bonus message and the high-score window.
TEST_P(EndOfGame, GivesTheBonusBeforeTheHighScoreWindowAndEmptiesTheLabels) {
    const BonusCase c = GetParam();
    BoardRows rows(12, std::string(11, '.'));
    rows[11] = "11";
    // Lone balls in a checkerboard of two colours: no pair under the orthogonal rule.
    for (int k = 0; k < c.ballsLeft; ++k) {
        // Ball k goes to row 1 + k / 11 and column 1 + k % 11. For example, k = 11 lands at row 2,
        // column 1.
        const int row = 1 + k / 11;
        const int column = 1 + k % 11;
        rows[row - 1][column - 1] = static_cast<char>('2' + (row + column) % 2);
    }
    // rows[11] was set to "11" and is only 2 wide, so it is padded back to the board's 11 columns.
    rows[11].resize(11, '.');
    setBoard(rows);
    QString scoreWhileMessage;
    QStringList messagesWhileHighScores;
    QStringList labelsWhileHighScores;
    int pointsOffered = -1;
    // Records the score label at the moment the bonus message appears, to prove that the bonus was
    // added first.
    setMessageHandler([&](MessageKind, const QString& text) {
        messages << text;
        scoreWhileMessage = scoreText();
    });
    // Runs when a modal dialog opens. It captures the labels, the messages and the offered points
    // as they stand behind the high-score window. It also requires undo and the timer to be off by
    // then.
    onModal = [&](const QDialog* dialog) {
        EXPECT_EQ(dialog, highScoreWindow);
        messagesWhileHighScores = messages;
        labelsWhileHighScores = {pointsText(), scoreText()};
        pointsOffered = highScoreWindow->showing().points;
        EXPECT_FALSE(window->game().undoAllowed);
        EXPECT_FALSE(window->timeKiller().timer().isEnabled());
    };
    doubleClick(1, 12);
    EXPECT_TRUE(imagesShowBoard());

    ASSERT_EQ(modals.size(), 1u);
    const int score = 2 + c.bonus;
    EXPECT_EQ(pointsOffered, score);
    EXPECT_EQ(window->game().score, score);
    // Behind the high-score window the score label still shows the final score.
    EXPECT_EQ(labelsWhileHighScores, QStringList({"", QString::number(score)}));
    if (c.bonus > 0) {
        const QString message = QStringLiteral("Bonus %1 Points :-))))").arg(c.bonus);
        EXPECT_EQ(messagesWhileHighScores, QStringList{message});
        EXPECT_EQ(scoreWhileMessage, QString::number(score));
    } else {
        EXPECT_TRUE(messagesWhileHighScores.isEmpty());
    }
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(QDir(home->filePath("Pelkor/HighScore")).exists());
    // No option was changed in this test, so the category offered must have both modes equal to 1.
    EXPECT_EQ(highScoreWindow->showing().category.gameMode, 1);
    EXPECT_EQ(highScoreWindow->showing().category.neighbourMode, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, EndOfGame,
                         ::testing::Values(BonusCase{0, 1000}, BonusCase{3, 1000},
                                           BonusCase{4, 500}, BonusCase{5, 500}, BonusCase{6, 250},
                                           BonusCase{11, 250}, BonusCase{12, 0}),
                         [](const auto& info) {
                             return "With" + std::to_string(info.param.ballsLeft) + "BallsLeft";
                         });

// The chime file is looked for in the working directory. The first removal, with no file there,
// plays no chime. Once the file exists and a new game is dealt, the last sound played must be the
// chime.
TEST_F(Play, TheChimeNeedsTheFileInTheWorkingDirectory) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(home->path());
    setBoard(kLastPair);
    doubleClick(1, 12);
    EXPECT_FALSE(sound.played.join(',').contains("clockchime1.wav"));

    QFile chime(home->filePath("clockchime1.wav"));
    ASSERT_TRUE(chime.open(QIODevice::WriteOnly));
    chime.close();
    controls().newGameAction->trigger();
    setBoard(kLastPair);
    sound.played.clear();
    doubleClick(1, 12);
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_TRUE(sound.played.last().endsWith("clockchime1.wav"));
    QDir::setCurrent(before);
}

TEST_F(Play, PressingABallAndReleasingOnAnotherMarksNothing) {
    setBoard(kLastPair);
    // The QTest mouse calls take positions in the window's coordinates, so each image's centre is
    // mapped up to the window.
    const auto centre = [this](int column, int row) {
        return image(column, row)->mapTo(window.get(), image(column, row)->rect().center());
    };
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre(1, 12));
    QTest::mouseMove(window->windowHandle(), centre(2, 12));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre(2, 12));
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_FALSE(cell(1, 12).marked);
    EXPECT_FALSE(cell(2, 12).marked);
}

// (5, 5) is empty in kLastPair, so its image is hidden. A click there must neither mark anything
// nor show points.
TEST_F(Play, AHiddenImageTakesNoClick) {
    setBoard(kLastPair);
    click(5, 5);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_FALSE(cell(5, 5).marked);
    EXPECT_TRUE(imagesShowBoard());
}

}  // namespace
}  // namespace pelkor::testing
