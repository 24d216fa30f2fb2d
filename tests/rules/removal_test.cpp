#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

struct PlayCase {
    Game::Mode mode;
    bool orthogonal;
    unsigned seed;
};

// Whole games on dealt boards: every removal must leave the board and its images in step.
class RemovalTest : public RulesTest, public ::testing::WithParamInterface<PlayCase> {
  protected:
    void deal(unsigned seed) {
        seeded_.seed(seed);
        dealt_.set_color(30);
        // The window draws the dealt board.
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                const t_Bubble& c = dealt_.spielfeld[column][row];
                view.images[c.tag] = {c.bitmap, c.occupied};
            }
        }
        game.spielfeld = dealt_.spielfeld;
    }

    // The first ball, column by column, that has a group.
    bool select_first_group(const RuleOptions& options) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                if (at(column, row).color == 0) {
                    continue;
                }
                game.clear_marks();
                if (game.mark_group(tag_of(column, row), options)) {
                    return true;
                }
            }
        }
        game.clear_marks();
        return false;
    }

    void expect_columns_settled() const {
        bool empty_column_seen = false;
        for (int column = 1; column <= kColumns; ++column) {
            bool ball_seen = false;
            for (int row = 1; row <= kRows; ++row) {
                const bool occupied = game.spielfeld[column][row].occupied;
                EXPECT_FALSE(ball_seen && !occupied) << "hole under a ball in column " << column;
                ball_seen = ball_seen || occupied;
            }
            EXPECT_FALSE(empty_column_seen && ball_seen) << "open column before " << column;
            empty_column_seen = empty_column_seen || !ball_seen;
        }
    }

    void expect_rows_packed() const {
        for (int row = 1; row <= kRows; ++row) {
            bool gap_seen = false;
            for (int column = 1; column <= kColumns; ++column) {
                const bool occupied = game.spielfeld[column][row].occupied;
                EXPECT_FALSE(gap_seen && occupied) << "gap before a ball in row " << row;
                gap_seen = gap_seen || !occupied;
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
    const RuleOptions options{play.orthogonal ? kHorizontalVerticalMode : "Diagonal mode"};
    deal(play.seed);
    // The incoming columns come from a source of their own.
    ClockSeededRandom columns;
    columns.seed(play.seed + 1);
    random.fallback = &columns;

    int removals = 0;
    while (select_first_group(options)) {
        const int group = game.marked_count();
        const int balls = game.balls_left();
        game.set_marked_bitmaps(true);
        game.remove_marked();
        game.close_columns();
        game.run_mode_moves(play.mode);
        ++removals;

        EXPECT_EQ(game.marked_count(), 0);
        if (play.mode == Game::Mode::mega_shift) {
            // A column of up to eleven balls may have entered.
            EXPECT_GE(game.balls_left(), balls - group);
            EXPECT_LE(game.balls_left(), balls - group + kRows - 1);
        } else {
            EXPECT_EQ(game.balls_left(), balls - group);
        }
        if (play.mode == Game::Mode::normal) {
            expect_columns_settled();
        } else {
            expect_rows_packed();
        }
        expect_images_show_cells();
        expect_cell_invariants();
        expect_ring_untouched();
        if (HasFailure()) {
            FAIL() << "after removal " << removals << "\n" << board();
        }
        ASSERT_LT(removals, 500);
    }
    EXPECT_GT(removals, 5);
    EXPECT_FALSE(game.move_left(options));
}

INSTANTIATE_TEST_SUITE_P(Modes, RemovalTest,
                         ::testing::Values(PlayCase{Game::Mode::normal, true, 1},
                                           PlayCase{Game::Mode::normal, false, 2},
                                           PlayCase{Game::Mode::shift, true, 3},
                                           PlayCase{Game::Mode::shift, false, 4},
                                           PlayCase{Game::Mode::mega_shift, true, 5},
                                           PlayCase{Game::Mode::mega_shift, false, 6}));

}  // namespace
}  // namespace pelkor::testing
