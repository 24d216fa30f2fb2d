#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

using HintTest = RulesTest;

constexpr GameOptions kOrthogonal{GameMode::normal, NeighbourRule::orthogonal};
constexpr GameOptions kDiagonal{GameMode::normal, NeighbourRule::diagonal};

// Two groups of three in columns 3 and 7, worth the same; a pair elsewhere.
const BoardText kTwoBestGroups = {"12121212121", "21212121212", "12421242121", "21412141212",
                                  "12421242121", "21212121212", "12121212121", "21212121212",
                                  "12121212121", "21212121212", "12121212155", "21212121212"};

TEST_F(HintTest, MarksTheFirstOfTheBestGroupsAndKeepsItsPoints) {
    load(kTwoBestGroups);
    const auto imagesBefore = view.images;

    game.markBestGroup(kOrthogonal);

    EXPECT_EQ(game.markedPoints, 6);
    EXPECT_EQ(game.markedCount(), 3);
    for (int row = 3; row <= 5; ++row) {
        EXPECT_TRUE(at(3, row).marked) << row;
    }
    EXPECT_EQ(board(), text(kTwoBestGroups));
    expectImagesShow(imagesBefore);  // the window shows the marking

    // Again the same, whatever was marked before.
    at(10, 11).marked = true;
    game.markBestGroup(kOrthogonal);
    EXPECT_EQ(game.markedPoints, 6);
    EXPECT_EQ(game.markedCount(), 3);
    EXPECT_FALSE(at(10, 11).marked);
}

// No two equal balls side by side or one above the other.
BoardText checkerboard() {
    BoardText rows;
    for (int row = 0; row < kRows; ++row) {
        rows[row] = row % 2 == 0 ? "12121212121" : "21212121212";
    }
    return rows;
}

TEST_F(HintTest, WithoutAPairNothingIsMarkedUnderThatRule) {
    load(checkerboard());
    game.markedPoints = 99;

    game.markBestGroup(kOrthogonal);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    EXPECT_EQ(game.markedCount(), 0);

    // Corner to corner, every ball has partners: the 66 ones form the first of two equal groups.
    game.markBestGroup(kDiagonal);
    EXPECT_EQ(game.markedPoints, 66 * (66 + 6));
    EXPECT_TRUE(at(1, 1).marked);
    EXPECT_FALSE(at(2, 1).marked);
}

TEST_F(HintTest, FindsAPairLyingWhollyInTheBottomRow) {
    BoardText rows = checkerboard();
    rows[kRows - 1] = "21212121233";
    load(rows);

    game.markBestGroup(kOrthogonal);

    EXPECT_EQ(game.markedPoints, 2);
    EXPECT_EQ(bottomRows(marks(), 2), "...........\n.........xx");
    EXPECT_EQ(game.markedCount(), 2);
}

}  // namespace
}  // namespace pelkor::testing
