/*
 * Plays through whole dealt games and single removals to check removeMarkedGroup. RemovalTest
 * deals a board on a separate Game and copies it into the fixture's game and view. It then keeps
 * clicking the first group it finds and removing it, checking after each removal the score, the
 * ball count, the end of the game and the layout each mode has to leave. OneRemovalTest starts
 * from a small fixed board with undo allowed and a shown score of 40, and checks one removal's
 * points, big-group flag, undo copy, mode moves and end bonus.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

// One parameter set: the mode, true for the orthogonal rule, and the seed the board is dealt from;
// the incoming columns use seed + 1.
struct PlayCase {
    GameMode mode;
    bool orthogonal;
    unsigned seed;
};

// Whole games on dealt boards: every removal must leave the board and its images in step.
class RemovalTest : public RulesTest, public ::testing::WithParamInterface<PlayCase> {
  protected:
    void deal(unsigned seed) {
        seeded_.seed(seed);
        dealt_.deal(30);
        // The window draws the dealt board.
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                const Cell& c = dealt_.board[column][row];
                // Copying each cell's picture and occupied flag into view.images by tag makes the
                // fixture's view match the dealt board before the first removal.
                view.images[c.tag] = {c.picture, c.occupied};
            }
        }
        game.board = dealt_.board;
    }

    // A click on the first ball, column by column, that has a group.
    bool markFirstGroup(const GameOptions& options) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                if (at(column, row).color == 0) {
                    continue;
                }
                // Marks are cleared before each try, and again when no group is found at all, so a
                // failed click leaves no mark behind.
                game.clearMarks();
                game.markAndPrice(tagOf(column, row), options);
                if (game.markedPoints) {
                    return true;
                }
            }
        }
        game.clearMarks();
        return false;
    }

    // Normal mode: rows count down from the top, so once a ball is seen in a column every lower
    // cell has to be occupied, and once a column is empty no later column may hold a ball.
    void expectColumnsSettled() const {
        bool emptyColumnSeen = false;
        for (int column = 1; column <= kColumns; ++column) {
            bool ballSeen = false;
            for (int row = 1; row <= kRows; ++row) {
                const bool occupied = game.board[column][row].occupied;
                EXPECT_FALSE(ballSeen && !occupied) << "hole under a ball in column " << column;
                ballSeen = ballSeen || occupied;
            }
            EXPECT_FALSE(emptyColumnSeen && ballSeen) << "open column before " << column;
            emptyColumnSeen = emptyColumnSeen || !ballSeen;
        }
    }

    // Shift modes: in every row no ball may follow an empty cell.
    void expectRowsPacked() const {
        for (int row = 1; row <= kRows; ++row) {
            bool gapSeen = false;
            for (int column = 1; column <= kColumns; ++column) {
                const bool occupied = game.board[column][row].occupied;
                EXPECT_FALSE(gapSeen && occupied) << "gap before a ball in row " << row;
                gapSeen = gapSeen || !occupied;
            }
        }
    }

  private:
    ClockSeededRandom seeded_;
    RecordingView deal_view_;
    // dealt_ is declared after seeded_ and deal_view_ because its constructor takes them, and
    // members are built in declaration order.
    Game dealt_{deal_view_, seeded_, palette};
};

TEST_P(RemovalTest, EveryRemovalKeepsBoardAndImagesInStep) {
    const PlayCase& play = GetParam();
    const NeighbourRule rule =
        play.orthogonal ? NeighbourRule::orthogonal : NeighbourRule::diagonal;
    const GameOptions options{play.mode, rule};
    deal(play.seed);
    game.undoAllowed = true;
    // The incoming columns come from a source of their own.
    ClockSeededRandom columns;
    columns.seed(play.seed + 1);
    random.fallback = &columns;

    int removals = 0;
    std::int32_t score = 0;
    bool ended = false;
    while (markFirstGroup(options)) {
        // A group found after a removal that reported the end fails at once.
        ASSERT_FALSE(ended) << "a group after the end of the game";
        const int group = game.markedCount();
        const int balls = game.ballsLeft();
        const std::int32_t points = *game.markedPoints;
        game.setMarkedLook(true);
        const std::optional<Removal> removal = game.removeMarkedGroup(options);
        ++removals;

        ASSERT_TRUE(removal);
        EXPECT_EQ(removal->points, points);
        ended = removal->end.has_value();
        // The game ends exactly when no pair is left under the rule.
        EXPECT_EQ(ended, !game.pairLeft(rule));
        // The running total adds each removal's points and, on the last removal, the end bonus;
        // game.score has to match it.
        score += points + (ended ? removal->end->bonus.points : 0);
        EXPECT_EQ(game.score, score);
        EXPECT_EQ(game.markedCount(), 0);
        EXPECT_EQ(game.markedPoints, std::nullopt);
        if (play.mode == GameMode::megaShift) {
            // A column of up to eleven balls may have entered.
            EXPECT_GE(game.ballsLeft(), balls - group);
            // An entered column fills at most rows 2 to 12, kRows − 1 = 11 balls, so the count
            // lies between balls − group and that plus 11.
            EXPECT_LE(game.ballsLeft(), balls - group + kRows - 1);
        } else {
            EXPECT_EQ(game.ballsLeft(), balls - group);
        }
        if (play.mode == GameMode::normal) {
            expectColumnsSettled();
        } else {
            expectRowsPacked();
        }
        expectImagesShowCells();
        expectCellInvariants();
        expectRingUntouched();
        // Prints the board once, after the first removal that failed, and stops the test there.
        if (HasFailure()) {
            FAIL() << "after removal " << removals << "\n" << board();
        }
        // Bounds the loop, so a game that never ends fails instead of running on.
        ASSERT_LT(removals, 500);
    }
    // A dealt game has to take more than five removals, and once it has ended undo is no longer
    // allowed.
    EXPECT_GT(removals, 5);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(game.undoAllowed);
}

INSTANTIATE_TEST_SUITE_P(Modes, RemovalTest,
                         ::testing::Values(PlayCase{GameMode::normal, true, 1},
                                           PlayCase{GameMode::normal, false, 2},
                                           PlayCase{GameMode::shift, true, 3},
                                           PlayCase{GameMode::shift, false, 4},
                                           PlayCase{GameMode::megaShift, true, 5},
                                           PlayCase{GameMode::megaShift, false, 6}));

class OneRemovalTest : public RulesTest {
  protected:
    void SetUp() override {
        // Column 1 holds 1 over 2 over 1 in rows 10 to 12, column 2 a 1 in row 12, column 3 two 3s
        // and column 11 a 5 over a 4.
        load({"...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "1..........",  //
              "2.3.......5",  //
              "113.......4"});
        game.undoAllowed = true;
        game.score = 40;
        game.scoreShown = true;
    }
};

TEST_F(OneRemovalTest, OneCallTakesTheCopyRemovesScoresAndClosesTheColumns) {
    // Clicking (2,12) marks it together with (1,12), two 1s worth 2.
    game.markAndPrice(tagOf(2, 12), GameOptions{});
    game.setMarkedLook(true);
    const Board marked = game.board;

    const std::optional<Removal> removal = game.removeMarkedGroup(GameOptions{});

    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->points, 2);
    EXPECT_FALSE(removal->bigGroup);
    EXPECT_EQ(removal->end, std::nullopt);
    // 40 + 2 = 42, still shown.
    EXPECT_EQ(game.score, 42);
    EXPECT_EQ(game.shownScore(), 42);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    // Column 1 falls by one; the empty columns close, and the last column empties.
    EXPECT_EQ(bottomRows(board(), 3), "...........\n135........\n234........");
    expectImagesShowCells();
    expectCellInvariants();
    // The copy holds the position of the moment before, group marked and priced.
    EXPECT_EQ(game.undoCopy.board[1][12].marked, marked[1][12].marked);
    EXPECT_TRUE(game.undoCopy.board[2][12].marked);
    EXPECT_EQ(game.undoCopy.markedPoints, 2);
    EXPECT_EQ(game.undoCopy.score, 40);
    EXPECT_TRUE(game.undoCopy.scoreShown);
}

TEST_F(OneRemovalTest, NothingMarkedRemovesNothingAndTakesNoCopy) {
    game.markAndPrice(tagOf(1, 10), GameOptions{});  // a lone ball
    // 77 is only a sentinel: with nothing marked the copy must not be overwritten, and neither
    // board nor score may change.
    game.undoCopy.score = 77;
    const std::string before = board();

    EXPECT_EQ(game.removeMarkedGroup(GameOptions{}), std::nullopt);

    EXPECT_EQ(board(), before);
    EXPECT_EQ(game.undoCopy.score, 77);
    EXPECT_EQ(game.score, 40);
}

TEST_F(OneRemovalTest, TheMarkedPointsCountNotTheGroupsSizeAndTheRuleSetsTheBigGroup) {
    struct Case {
        NeighbourRule rule;
        std::int32_t points;
        bool big;
    };
    for (const Case& c :
         {Case{NeighbourRule::orthogonal, 20, false}, Case{NeighbourRule::orthogonal, 21, true},
          Case{NeighbourRule::diagonal, 40, false}, Case{NeighbourRule::diagonal, 41, true}}) {
        // SetUp reloads the board for each case. The pair is marked by hand and markedPoints set
        // directly, so the removal credits that number rather than the group's size; the big-group
        // flag turns on above 20 points under the orthogonal rule and above 40 under the diagonal
        // one.
        SetUp();
        at(1, 12).marked = at(2, 12).marked = true;
        game.markedPoints = c.points;

        const std::optional<Removal> removal =
            game.removeMarkedGroup(GameOptions{GameMode::normal, c.rule});

        ASSERT_TRUE(removal);
        EXPECT_EQ(removal->points, c.points);
        EXPECT_EQ(removal->bigGroup, c.big) << c.points;
        // Under the diagonal rule no pair is left: the game ends with a bonus.
        const int bonus = removal->end ? removal->end->bonus.points : 0;
        EXPECT_EQ(game.score, 40 + c.points + bonus) << c.points;
    }
}

TEST_F(OneRemovalTest, TheModeMovesFollowTheOptions) {
    for (auto [mode, after] : {std::pair{GameMode::normal, ".4.........\n3212......."},
                               {GameMode::shift, "4..........\n3212......."}}) {
        load({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "3.4........", "11212......"});
        game.markAndPrice(tagOf(1, 12), GameOptions{});
        ASSERT_TRUE(game.removeMarkedGroup(GameOptions{mode}));
        EXPECT_EQ(bottomRows(board(), 2), after);
        expectImagesShowCells();
    }
}

TEST_F(OneRemovalTest, TheLastRemovalEndsTheGame) {
    load({"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "11........."});
    game.markAndPrice(tagOf(1, 12), GameOptions{});

    const std::optional<Removal> removal = game.removeMarkedGroup(GameOptions{});

    ASSERT_TRUE(removal);
    ASSERT_TRUE(removal->end);
    EXPECT_EQ(removal->end->ballsLeft, 0);
    // Clearing the board earns a bonus of 1000, so 40 + 2 + 1000 = 1042, which pointsOffered also
    // returns; once the game has ended the shown score is empty and undo is no longer allowed.
    EXPECT_EQ(removal->end->bonus.points, 1000);
    EXPECT_EQ(removal->end->pointsOffered(), 1042);
    EXPECT_EQ(game.score, 1042);
    EXPECT_EQ(game.shownScore(), std::nullopt);
    EXPECT_FALSE(game.undoAllowed);
    expectImagesShowCells();
}

}  // namespace
}  // namespace pelkor::testing
