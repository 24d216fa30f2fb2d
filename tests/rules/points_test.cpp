/*
 * Checks the pricing of marked groups. groupPoints prices the marked play cells from the neighbour
 * rule and the time-killer option with its seconds, and returns no value below two marked balls.
 * markAndPrice marks a clicked group and stores its price in markedPoints, and takeTimePenalty
 * cuts the score while leaving the marked group and its price alone.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class PointsTest : public RulesTest {
  protected:
    // Marks the first n play cells, column by column.
    void mark(int n) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                // n-- > 0 compares before decrementing, so exactly the first n cells in
                // column-major order are marked and every other play cell is cleared, which lets
                // one fixture run every case.
                at(column, row).marked = n-- > 0;
            }
        }
    }
};

constexpr NeighbourRule kOrthogonal = NeighbourRule::orthogonal;
constexpr NeighbourRule kDiagonal = NeighbourRule::diagonal;

TEST_F(PointsTest, FollowsTheRuleAndTheTimeKillerTiers) {
    struct Case {
        int marked = 0;
        NeighbourRule rule = kOrthogonal;
        bool timeKiller = false;
        int seconds = 0;
        std::optional<std::int32_t> points;
    };
    // Without the time killer the table agrees with n × (n − 1) points under the orthogonal rule
    // (2 → 2, 3 → 6) and n × (n + 6) under the diagonal one (2 → 16, 3 → 27, 132 → 18216); the
    // time-killer rows depend on the seconds as well.
    const Case cases[] = {
        {0, kOrthogonal, false, 3, std::nullopt},
        {1, kOrthogonal, false, 3, std::nullopt},
        {1, kDiagonal, true, 3, std::nullopt},
        {2, kOrthogonal, false, 3, 2},
        {2, kDiagonal, false, 3, 16},
        {3, kOrthogonal, false, 6, 6},
        {3, kDiagonal, false, 6, 27},
        {2, kOrthogonal, true, 3, 6},
        {2, kDiagonal, true, 3, 10},
        {2, kOrthogonal, true, 6, 4},
        {2, kDiagonal, true, 6, 8},
        {10, kOrthogonal, true, 9, 100},
        {10, kDiagonal, true, 9, 100},
        {10, kOrthogonal, true, 15, 95},
        {10, kDiagonal, true, 15, 95},
        {132, kDiagonal, true, 3, 86460},
        {132, kDiagonal, false, 3, 18216},
    };
    for (const Case& c : cases) {
        mark(c.marked);
        const GameOptions options{GameMode::normal, c.rule, c.timeKiller, c.seconds};
        EXPECT_EQ(game.groupPoints(options), c.points)
            << c.marked << " marked, orthogonal " << (c.rule == kOrthogonal) << ", time killer "
            << c.timeKiller << " " << c.seconds;
        EXPECT_EQ(game.markedCount(), c.marked);
    }
}

TEST_F(PointsTest, CountsOnlyPlayCells) {
    mark(1);
    // Ring cells are marked but don't count: with one play cell marked there are no points.
    game.board[0][1].marked = true;
    game.board[kColumns + 1][kRows + 1].marked = true;
    EXPECT_EQ(game.groupPoints(GameOptions{}), std::nullopt);
}

TEST_F(PointsTest, AClickKeepsTheGroupsPointsAsOptionsWere) {
    load({"11.........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "2.........."});
    // A pair under the time killer at 3 seconds is worth 6, as in the table, and markedPoints
    // keeps that price.
    game.markAndPrice(tagOf(1, 1), GameOptions{GameMode::normal, kOrthogonal, true, 3});
    EXPECT_EQ(game.markedPoints, 6);
    EXPECT_EQ(game.markedCount(), 2);

    // A lone ball has no points; the caller clears the marks before.
    game.clearMarks();
    game.markAndPrice(tagOf(1, 12), GameOptions{});
    EXPECT_EQ(game.markedPoints, std::nullopt);
    EXPECT_EQ(game.markedCount(), 0);
}

TEST_F(PointsTest, TheTimePenaltyTakesThreeTenthsAndShowsTheScore) {
    for (auto [before, after] :
         {std::pair{0, 0}, {9, 9}, {10, 7}, {19, 16}, {100, 70}, {1234, 865}}) {
        game.score = before;
        game.scoreShown = false;
        game.markedPoints = 4;
        game.takeTimePenalty();
        EXPECT_EQ(game.score, after) << before;
        EXPECT_TRUE(game.scoreShown) << before;
        EXPECT_EQ(game.markedPoints, 4) << before;  // the marked group stays marked and priced
    }
}

}  // namespace
}  // namespace pelkor::testing
