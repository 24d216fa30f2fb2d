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

TEST_F(HintTest, WithoutAPairNothingIsMarkedUnderThatRule) {
    BoardText checkerboard;
    for (int row = 0; row < kRows; ++row) {
        checkerboard[row] = row % 2 == 0 ? "12121212121" : "21212121212";
    }
    load(checkerboard);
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

}  // namespace
}  // namespace pelkor::testing
