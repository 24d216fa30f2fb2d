#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class PointsTest : public RulesTest {
  protected:
    // Marks the first n play cells, column by column.
    void mark(int n) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                at(column, row).marked = n-- > 0;
            }
        }
    }
};

constexpr const char* kDiagonal = "Diagonal mode";

TEST_F(PointsTest, FollowsTheRuleAndTheTimeKillerTiers) {
    struct Case {
        int marked;
        const char* rule;
        bool timekiller;
        const char* seconds;
        const char* points;
    };
    const Case cases[] = {
        {0, kHorizontalVerticalMode, false, "3", ""},
        {1, kHorizontalVerticalMode, false, "3", ""},
        {1, kDiagonal, true, "3", ""},
        {2, kHorizontalVerticalMode, false, "3", "2"},
        {2, kDiagonal, false, "3", "16"},
        {3, kHorizontalVerticalMode, false, "6", "6"},
        {3, kDiagonal, false, "6", "27"},
        {2, kHorizontalVerticalMode, true, "3", "6"},
        {2, kDiagonal, true, "3", "10"},
        {2, kHorizontalVerticalMode, true, "6", "4"},
        {2, kDiagonal, true, "6", "8"},
        {10, kHorizontalVerticalMode, true, "9", "100"},
        {10, kDiagonal, true, "9", "100"},
        {10, kHorizontalVerticalMode, true, "15", "95"},
        {10, kDiagonal, true, "15", "95"},
        {10, kDiagonal, true, " 3", "95"},                    // compared as text, blanks and all
        {2, "horizontal / vertical mode", false, "3", "16"},  // case matters: diagonal
        {132, kDiagonal, true, "3", "86460"},
        {132, kDiagonal, false, "3", "18216"},
    };
    for (const Case& c : cases) {
        mark(c.marked);
        const RuleOptions options{c.rule, c.timekiller, c.seconds};
        EXPECT_EQ(game.get_points(options), c.points)
            << c.marked << " marked, " << c.rule << ", time killer " << c.timekiller << " "
            << c.seconds;
        EXPECT_EQ(game.marked_count(), c.marked);
    }
}

TEST_F(PointsTest, CountsOnlyPlayCells) {
    mark(1);
    game.spielfeld[0][1].marked = true;
    game.spielfeld[kColumns + 1][kRows + 1].marked = true;
    EXPECT_EQ(game.get_points(RuleOptions{}), "");
}

}  // namespace
}  // namespace pelkor::testing
