/*
 * Tests the undo copy in shift mode. takeUndoCopy stores the cells, score, score visibility and
 * marked points without touching any image. restoreUndoCopy puts all of these back and redraws.
 * undo, while undoAllowed is set, restores the copy and keeps nine tenths of its score. Every test
 * starts from the same board, whose bottom left holds a group of four 1s. removeGroupOf removes
 * that group the way the window would: mark it, switch it to its marked look, then remove it. As
 * the restore tests show, that removal leaves a copy of the marked position behind.
 */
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

    static constexpr GameOptions kShift{GameMode::shift, NeighbourRule::orthogonal};

    // A click, as the window shows it, then a double click.
    void removeGroupOf(int column, int row) {
        // Marks the group under the tag and prices it, setting markedPoints. The ASSERT ends the
        // test if nothing was removed.
        game.markAndPrice(tagOf(column, row), kShift);
        game.setMarkedLook(true);
        ASSERT_TRUE(game.removeMarkedGroup(kShift));
    }

    // Compares only the playfield, field by field, and skips the ring.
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

TEST_F(UndoCopyTest, CopyTakesThePositionWithoutTouchingImages) {
    const auto imagesBefore = view.images;
    game.score = 40;
    game.scoreShown = true;
    game.markedPoints = 6;
    // The images must stay as they were, because taking a copy draws nothing.
    game.takeUndoCopy();
    EXPECT_TRUE(sameCells(game.undoCopy.board, game.board));
    EXPECT_EQ(game.undoCopy.score, 40);
    EXPECT_EQ(game.undoCopy.markedPoints, 6);
    EXPECT_TRUE(game.undoCopy.scoreShown);
    expectImagesShow(imagesBefore);

    game.score = 3;
    game.scoreShown = false;
    game.markedPoints.reset();
    game.takeUndoCopy();  // each copy replaces the whole of the last
    EXPECT_EQ(game.undoCopy.score, 3);
    EXPECT_EQ(game.undoCopy.markedPoints, std::nullopt);
    EXPECT_FALSE(game.undoCopy.scoreShown);
}

TEST_F(UndoCopyTest, RestoreRightAfterCopyChangesNothingThatShows) {
    game.takeUndoCopy();
    const Board before = game.board;
    const auto imagesBefore = view.images;

    game.restoreUndoCopy();

    EXPECT_TRUE(sameCells(game.board, before));
    expectImagesShow(imagesBefore);
}

TEST_F(UndoCopyTest, RestoreBringsBackTheRemovedGroupInItsMarkedLook) {
    const std::string boardBefore = board();
    // The four 1s are at (1, 11), (2, 11), (2, 12) and (3, 12). Removing them is worth 12 points,
    // and the 3 at (1, 10) drops.
    removeGroupOf(2, 11);  // the 1s in the bottom left; the 3 above them falls
    ASSERT_NE(board(), boardBefore);
    ASSERT_EQ(game.markedCount(), 0);

    game.restoreUndoCopy();

    EXPECT_EQ(board(), boardBefore);
    // The restored marks match the group: columns 1-2 in row 11 and columns 2-3 in row 12.
    EXPECT_EQ(bottomRows(marks(), 2), "xx.........\n.xx........");
    EXPECT_EQ(at(1, 11).picture, markedLook(1));
    EXPECT_EQ(at(3, 12).picture, markedLook(1));
    EXPECT_EQ(at(1, 10).picture, normal(3));
    EXPECT_EQ(game.markedPoints, 12);
    EXPECT_EQ(game.score, 0);
    // The copy was taken with the score not shown, so after the restore none is shown.
    EXPECT_EQ(game.shownScore(), std::nullopt);
    expectImagesShowCells();

    // Restoring again gives the same position.
    const Board restored = game.board;
    game.restoreUndoCopy();
    EXPECT_TRUE(sameCells(game.board, restored));
}

TEST_F(UndoCopyTest, RestoreAfterANewDealBringsBackTheCopiedTagsAndPositions) {
    game.takeUndoCopy();
    // Every draw returns 2, and deal(60) moves cells to size-60 geometry. The restore has to bring
    // back the size-30 values, for example (11, 12) at top and left 1 + 11 * 30 = 331 with tag
    // 132.
    random.values.assign(kCells, 2);
    game.deal(60);

    game.restoreUndoCopy();

    EXPECT_EQ(at(11, 12).top, 331);
    EXPECT_EQ(at(11, 12).left, 331);
    EXPECT_EQ(at(11, 12).tag, 132);
    expectImagesShowCells();
}

TEST_F(UndoCopyTest, UndoTakesATenthOfTheRestoredScoreAndShowsIt) {
    game.undoAllowed = true;
    // after is restored minus restored / 10 in integer division: 9 gives 9, 95 gives 95 - 9 = 86,
    // and 999 gives 999 - 99 = 900.
    for (auto [restored, after] :
         {std::pair{0, 0}, {9, 9}, {10, 9}, {95, 86}, {100, 90}, {999, 900}}) {
        game.undoCopy.score = restored;
        game.undoCopy.scoreShown = false;  // as after a new game: undo shows "0" all the same
        game.score = 5000;
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.score, after) << restored;
        EXPECT_EQ(game.shownScore(), after) << restored;
    }
}

TEST_F(UndoCopyTest, UndoTakesBackTheRemovalAndThePenaltiesAndCanBeRepeated) {
    const std::string boardBefore = board();
    game.undoAllowed = true;
    game.score = 100;
    game.scoreShown = true;
    // The copy is taken at the removal, holding score 100 and markedPoints 12. The score then
    // becomes 112 and is raised to 150 by hand.
    removeGroupOf(2, 11);  // 12 points
    game.score += 38;
    game.takeTimePenalty();  // 150 down to 105
    ASSERT_EQ(game.score, 105);

    // Both presses restore the same copy of 100 and keep nine tenths, giving 90. The copy is not
    // used up, so a second press gives the same result.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.score, 90) << press;
        EXPECT_EQ(game.shownScore(), 90) << press;
        EXPECT_EQ(game.markedPoints, 12) << press;
        EXPECT_EQ(board(), boardBefore) << press;
        EXPECT_EQ(game.markedCount(), 4) << press;
        expectImagesShowCells();
    }
    EXPECT_TRUE(game.undoAllowed);
}

TEST_F(UndoCopyTest, UndoDoesNothingWhileNotAllowed) {
    removeGroupOf(2, 11);
    const std::string removed = board();
    const auto imagesBefore = view.images;
    game.undoAllowed = false;

    EXPECT_FALSE(game.undo());

    EXPECT_EQ(board(), removed);
    // The removal started from score 0 and earned 12, and the marked points were cleared after it.
    EXPECT_EQ(game.score, 12);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    expectImagesShow(imagesBefore);
}

}  // namespace
}  // namespace pelkor::testing
