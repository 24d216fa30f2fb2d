#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class UndoCopyTest : public RulesTest {
  protected:
    void SetUp() override {
        load({"...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "...........",  //
              "3.........2",  //
              "11........3",  //
              "21135.....4"});
    }

    // What a double click does to the board once the group is marked and highlighted.
    void removeGroupOf(int column, int row) {
        game.markGroup(tagOf(column, row), NeighbourRule::orthogonal);
        game.setMarkedLook(true);
        game.takeUndoCopy("6", "40");
        game.removeMarkedBalls();
        game.score += 6;
        game.closeEmptyColumns();
        game.runModeMoves(GameMode::shift);
    }

    static bool sameCells(const Board& a, const Board& b) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                const Cell& x = a[column][row];
                const Cell& y = b[column][row];
                if (x.color != y.color || x.picture != y.picture || x.top != y.top ||
                    x.left != y.left || x.occupied != y.occupied || x.tag != y.tag ||
                    x.marked != y.marked) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(UndoCopyTest, CopyTakesBoardScoreAndTextsWithoutTouchingImages) {
    game.score = 40;
    game.takeUndoCopy("6", "40");
    EXPECT_TRUE(sameCells(game.undoCopy.board, game.board));
    EXPECT_EQ(game.undoCopy.score, 40);
    EXPECT_EQ(game.undoCopy.pointsText, "6");
    EXPECT_EQ(game.undoCopy.scoreText, "40");
    EXPECT_TRUE(view.calls.empty());

    game.score = 3;
    game.takeUndoCopy("", "");  // each copy replaces the whole of the last
    EXPECT_EQ(game.undoCopy.score, 3);
    EXPECT_EQ(game.undoCopy.pointsText, "");
    EXPECT_EQ(game.undoCopy.scoreText, "");
}

TEST_F(UndoCopyTest, RestoreRightAfterCopyRedrawsEveryCellBottomRowFirst) {
    game.takeUndoCopy("", "");
    const Board before = game.board;
    const auto imagesBefore = view.images;

    game.restoreUndoCopy();

    EXPECT_TRUE(sameCells(game.board, before));
    std::vector<ImageCall> expected;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& c = before[column][row];
            expected.push_back(showCall(c.tag, c.picture, c.occupied));
        }
    }
    EXPECT_EQ(view.calls, expected);
    for (int tag = 1; tag <= kCells; ++tag) {
        EXPECT_EQ(view.images[tag].visible, imagesBefore[tag].visible) << tag;
        if (imagesBefore[tag].visible) {
            EXPECT_EQ(view.images[tag].picture, imagesBefore[tag].picture) << tag;
        }
    }
}

TEST_F(UndoCopyTest, RestoreBringsBackTheRemovedGroupMarkedAndHighlighted) {
    const std::string boardBefore = board();
    removeGroupOf(2, 11);  // the 1s in the bottom left; the 3 above them falls
    ASSERT_NE(board(), boardBefore);
    ASSERT_EQ(game.markedCount(), 0);

    game.restoreUndoCopy();

    EXPECT_EQ(board(), boardBefore);
    EXPECT_EQ(bottomRows(marks(), 2), "xx.........\n.xx........");
    EXPECT_EQ(at(1, 11).picture, highlighted(1));
    EXPECT_EQ(at(3, 12).picture, highlighted(1));
    EXPECT_EQ(at(1, 10).picture, normal(3));
    EXPECT_EQ(game.undoCopy.score, 0);
    expectImagesShowCells();

    // Restoring again gives the same position.
    const Board restored = game.board;
    game.restoreUndoCopy();
    EXPECT_TRUE(sameCells(game.board, restored));
}

TEST_F(UndoCopyTest, RestoreAfterANewDealBringsBackTheCopiedTagsAndPositions) {
    game.takeUndoCopy("", "");
    random.values.assign(kCells, 2);
    game.deal(60);

    game.restoreUndoCopy();

    EXPECT_EQ(at(11, 12).top, 331);
    EXPECT_EQ(at(11, 12).left, 331);
    EXPECT_EQ(at(11, 12).tag, 132);
    expectImagesShowCells();
}

}  // namespace
}  // namespace pelkor::testing
