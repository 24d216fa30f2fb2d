#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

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
                view.images[c.tag] = {c.picture, c.occupied};
            }
        }
        game.board = dealt_.board;
    }

    // The first ball, column by column, that has a group.
    bool selectFirstGroup(NeighbourRule rule) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                if (at(column, row).color == 0) {
                    continue;
                }
                game.clearMarks();
                if (game.markGroup(tagOf(column, row), rule)) {
                    return true;
                }
            }
        }
        game.clearMarks();
        return false;
    }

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
    Game dealt_{deal_view_, seeded_, palette};
};

TEST_P(RemovalTest, EveryRemovalKeepsBoardAndImagesInStep) {
    const PlayCase& play = GetParam();
    const NeighbourRule rule =
        play.orthogonal ? NeighbourRule::orthogonal : NeighbourRule::diagonal;
    deal(play.seed);
    // The incoming columns come from a source of their own.
    ClockSeededRandom columns;
    columns.seed(play.seed + 1);
    random.fallback = &columns;

    int removals = 0;
    while (selectFirstGroup(rule)) {
        const int group = game.markedCount();
        const int balls = game.ballsLeft();
        game.setMarkedLook(true);
        game.removeMarkedBalls();
        game.closeEmptyColumns();
        game.runModeMoves(play.mode);
        ++removals;

        EXPECT_EQ(game.markedCount(), 0);
        if (play.mode == GameMode::megaShift) {
            // A column of up to eleven balls may have entered.
            EXPECT_GE(game.ballsLeft(), balls - group);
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
        if (HasFailure()) {
            FAIL() << "after removal " << removals << "\n" << board();
        }
        ASSERT_LT(removals, 500);
    }
    EXPECT_GT(removals, 5);
    EXPECT_FALSE(game.pairLeft(rule));
}

INSTANTIATE_TEST_SUITE_P(Modes, RemovalTest,
                         ::testing::Values(PlayCase{GameMode::normal, true, 1},
                                           PlayCase{GameMode::normal, false, 2},
                                           PlayCase{GameMode::shift, true, 3},
                                           PlayCase{GameMode::shift, false, 4},
                                           PlayCase{GameMode::megaShift, true, 5},
                                           PlayCase{GameMode::megaShift, false, 6}));

}  // namespace
}  // namespace pelkor::testing
