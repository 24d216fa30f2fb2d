/*
 * Tests how a board is dealt and how a new game starts. deal fills all 132 cells column by column
 * from the scripted random draws, sets each cell's tag and pixel position from the cell size, and
 * makes every board image visible without changing anything else. newGame reseeds once, deals, and
 * resets the score state so that an undo right away returns to the fresh deal.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class DealTest : public RulesTest {
  protected:
    // Colours for all 132 cells, drawn column by column.
    void scriptBoard(int color) { random.values.assign(kCells, color); }
};

// A real seeded generator rather than the script, so the checks hold for any draw: every colour
// falls in 1..5, and the mark set on (4, 4) beforehand is cleared.
TEST_F(DealTest, FillsEveryPlayCellWithAnUnmarkedBallInItsNormalLook) {
    ClockSeededRandom seeded;
    seeded.seed(7);
    Game dealt(view, seeded, palette);
    dealt.board[4][4].marked = true;

    dealt.deal(30);

    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const Cell& c = dealt.board[column][row];
            EXPECT_GE(c.color, 1);
            EXPECT_LE(c.color, 5);
            EXPECT_TRUE(c.occupied);
            EXPECT_FALSE(c.marked);
            EXPECT_EQ(c.picture, normal(c.color));
        }
    }
}

// tag = (row - 1) * 11 + column, top = (row - 1) * size + 1, and left = column * size + 1. For
// example, size 40 at column 3, row 5 gives tag 47, top 161 and left 121.
TEST_F(DealTest, TagsAndPositionsFollowTheCellSize) {
    struct Case {
        int size, column, row, tag, top, left;
    };
    for (const Case& expected : {Case{30, 1, 1, 1, 1, 31}, Case{30, 11, 1, 11, 1, 331},
                                 Case{30, 1, 2, 12, 31, 31}, Case{30, 11, 12, 132, 331, 331},
                                 Case{70, 11, 12, 132, 771, 771}, Case{40, 3, 5, 47, 161, 121}}) {
        scriptBoard(1);
        game.deal(expected.size);
        const Cell& c = at(expected.column, expected.row);
        EXPECT_EQ(c.tag, expected.tag) << expected.size << " " << expected.column;
        EXPECT_EQ(c.top, expected.top) << expected.size << " " << expected.column;
        EXPECT_EQ(c.left, expected.left) << expected.size << " " << expected.column;
    }
}

// The two leading 0 draws are thrown away, so (1, 1) gets the 3. The next 12 values of 5 fill rows
// 2..12 of column 1 and then (2, 1). All 134 scripted values are used, each drawn with the bound
// 6.
TEST_F(DealTest, DrawsColumnByColumnAndRedrawsZero) {
    // Draws below 6; every 0 is drawn again.
    random.values = {0, 0, 3};
    for (int i = 1; i < kCells; ++i) {
        random.values.push_back(i <= 12 ? 5 : 2);
    }

    game.deal(30);

    EXPECT_EQ(at(1, 1).color, 3);
    EXPECT_EQ(at(1, 12).color, 5);  // the twelfth colour is the first column's last
    EXPECT_EQ(at(2, 1).color, 5);   // the thirteenth starts the second column
    EXPECT_EQ(at(2, 2).color, 2);
    EXPECT_TRUE(random.values.empty());
    for (int bound : random.bounds) {
        EXPECT_EQ(bound, 6);
    }
    EXPECT_EQ(random.reseeds, 0);  // the new game reseeds before the deal, not the deal itself
}

// Every image is made visible, but image 1 keeps its old picture, and the score, next column, undo
// copy and ring keep their values.
TEST_F(DealTest, ShowsAllBoardImagesAndTouchesNothingElse) {
    load({"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "1.........."});
    game.score = 77;
    game.nextColumn[1].color = 4;
    game.undoCopy.board[2][2].color = 3;
    scriptBoard(2);

    game.deal(30);

    for (int tag = 1; tag <= kCells; ++tag) {
        EXPECT_TRUE(view.images[tag].visible) << tag;
    }
    // Pictures stay until the window draws the new board.
    EXPECT_EQ(view.images[1].picture, normal(1));
    EXPECT_EQ(game.score, 77);
    EXPECT_EQ(game.nextColumn[1].color, 4);
    EXPECT_EQ(game.undoCopy.board[2][2].color, 3);
    expectRingUntouched();
}

// newGame(40) deals with cell size 40, so (11, 12) sits at top 11 * 40 + 1 = 441. It clears the
// score, hides it, drops the marked price and allows undo.
TEST_F(DealTest, NewGameDealsAfreshWithNothingShownAndUndoOfTheDeal) {
    game.score = 77;
    game.scoreShown = true;
    game.markedPoints = 6;
    game.undoAllowed = false;
    game.nextColumn[1].color = 4;
    scriptBoard(3);

    game.newGame(40);

    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(at(1, 1).color, 3);
    EXPECT_EQ(at(11, 12).top, 441);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.scoreShown);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    EXPECT_TRUE(game.undoAllowed);
    EXPECT_EQ(game.nextColumn[1].color, 4);  // only an entry prepares the next column
    // Undo right away brings back this deal with a score of 0, now shown.
    game.markAndPrice(tagOf(1, 1), GameOptions{});
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.markedCount(), 0);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.shownScore(), 0);
    expectImagesShowCells();
}

}  // namespace
}  // namespace pelkor::testing
