/*
 * Tests how balls leave the board and how the gaps close. removeBall takes out the run of marked
 * balls ending at a cell and drops the balls above, so their marks move with them.
 * removeMarkedBalls repeats this until no mark is left. closeEmptyColumnsOnce makes one
 * left-shifting pass, and closeEmptyColumns repeats passes until no gap is left. After each
 * change, the images must show the cells.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class FallingTest : public RulesTest {
  protected:
    // Only column c holds balls: topDown gives rows 1..12, and marks the 'x' rows.
    void loadColumn(int c, std::string_view topDown, std::string_view columnMarks = "") {
        std::array<std::string, kRows> rows;
        BoardText boardRows;
        for (int row = 0; row < kRows; ++row) {
            rows[row] = std::string(kColumns, '.');
            rows[row][c - 1] = topDown[row];
            boardRows[row] = rows[row];
        }
        load(boardRows);
        for (int row = 0; row < static_cast<int>(columnMarks.size()); ++row) {
            at(c, row + 1).marked = columnMarks[row] == 'x';
        }
    }

    // Reads column c from top to bottom, with '.' for colour 0.
    std::string column(int c) const {
        std::string out;
        for (int row = 1; row <= kRows; ++row) {
            const int color = game.board[c][row].color;
            out += color == 0 ? '.' : static_cast<char>('0' + color);
        }
        return out;
    }

    std::string columnMarks(int c) const {
        std::string out;
        for (int row = 1; row <= kRows; ++row) {
            out += game.board[c][row].marked ? 'x' : '.';
        }
        return out;
    }
};

// The top-row ball has nothing above it, so only that cell empties.
TEST_F(FallingTest, BallInTopRowIsRemovedAlone) {
    loadColumn(4, "123451234512", "x...........");
    game.removeBall(4, 1);
    EXPECT_EQ(column(4), ".23451234512");
    expectImagesShowCells();
}

// Removing the bottom ball drops the whole column one row, and the empty top cell moves down with
// it.
TEST_F(FallingTest, ColumnFallsOneRowAndEmptyTopArrivesHidden) {
    loadColumn(2, ".23451234512", "...........x");
    game.removeBall(2, 12);

    EXPECT_EQ(column(2), "..2345123451");
    expectImagesShowCells();
}

// The three marked balls at rows 10..12 form one run, so one call removes all three and the column
// drops three rows.
TEST_F(FallingTest, OneCallRemovesTheRunOfMarkedBallsEndingThere) {
    loadColumn(11, "123451234512", ".........xxx");
    game.removeBall(11, 12);
    EXPECT_EQ(column(11), "...123451234");
    EXPECT_EQ(columnMarks(11), "............");
    expectImagesShowCells();
    expectCellInvariants();
}

// Row 11 is unmarked and stops the run, so only row 12 goes. The marked ball from row 9 falls to
// row 10 with its mark, and removeMarkedBalls then takes it, its '4'.
TEST_F(FallingTest, MarkedBallCutOffByAnUnmarkedOneFallsAndKeepsItsMark) {
    loadColumn(5, "123451234512", "........x..x");
    game.removeBall(5, 12);
    EXPECT_EQ(column(5), ".12345123451");
    EXPECT_EQ(columnMarks(5), ".........x..");

    game.removeMarkedBalls();
    EXPECT_EQ(column(5), "..1234512351");
    EXPECT_EQ(columnMarks(5), "............");
    expectImagesShowCells();
}

TEST_F(FallingTest, WholeMarkedColumnEmptiesInOneCall) {
    loadColumn(1, "111111111111", "xxxxxxxxxxxx");
    game.removeBall(1, 12);
    EXPECT_EQ(column(1), "............");
    expectImagesShowCells();
    expectCellInvariants();
}

// An unmarked ball below the top row is not removed, and nothing is redrawn.
TEST_F(FallingTest, UnmarkedCellBelowTopRowIsLeftAlone) {
    loadColumn(3, "123451234512");
    const auto imagesBefore = view.images;
    game.removeBall(3, 7);
    EXPECT_EQ(column(3), "123451234512");
    expectImagesShow(imagesBefore);
}

TEST_F(FallingTest, RemovalTakesEveryMarkedBallAcrossColumns) {
    load({"...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "....4......",  //
          "..3.2......",  //
          "..222.....1",  //
          "..1.2....12",  //
          "12112...123"});
    // The orthogonal group of 2s from (3, 10) holds six balls: three in row 10 and the rest of
    // column 5 from row 9 down.
    game.markGroup(tagOf(3, 10), NeighbourRule::orthogonal);
    ASSERT_EQ(game.markedCount(), 6);

    // The '4' at the top of column 5 falls four rows to row 12, and the '3' in column 3 falls one
    // row.
    game.removeMarkedBalls();

    EXPECT_EQ(board(), text({"...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "...........",  //
                             "..3.......1",  //
                             "..1......12",  //
                             "12114...123"}));
    EXPECT_EQ(game.markedCount(), 0);
    expectImagesShowCells();
    expectCellInvariants();
}

TEST_F(FallingTest, PassWithoutEmptyColumnChangesNothing) {
    load({"12345123451", "12345123451", "12345123451", "12345123451", "12345123451", "12345123451",
          "12345123451", "12345123451", "12345123451", "12345123451", "12345123451",
          "12345123451"});
    const auto imagesBefore = view.images;
    game.closeEmptyColumnsOnce();
    EXPECT_EQ(board(), text({"12345123451", "12345123451", "12345123451", "12345123451",
                             "12345123451", "12345123451", "12345123451", "12345123451",
                             "12345123451", "12345123451", "12345123451", "12345123451"}));
    expectImagesShow(imagesBefore);
}

// Columns 3 and 4 are both empty. One pass closes only one of them, and a second pass closes the
// other.
TEST_F(FallingTest, PassClosesOnlyOneOfTwoNeighbouringEmptyColumns) {
    const std::string full = "12..3451234";
    BoardText rows;
    rows.fill(full);
    load(rows);

    game.closeEmptyColumnsOnce();
    EXPECT_EQ(board().substr(0, kColumns), "12.3451234.");
    game.closeEmptyColumnsOnce();
    EXPECT_EQ(board().substr(0, kColumns), "123451234..");
    expectImagesShowCells();
    expectCellInvariants();
}

// Each pass roughly halves the gap before the ball, which sits in column 11: the gap goes 10, 5,
// 2, 1, and the fourth pass reaches column 1. closeEmptyColumns reaches the same end in one call.
TEST_F(FallingTest, NinePassesCloseTheLongestRun) {
    loadColumn(11, "..3451234512");
    for (int pass = 1; pass <= 3; ++pass) {
        game.closeEmptyColumnsOnce();
    }
    EXPECT_EQ(column(2), "..3451234512");  // 10, 5, 2, 1 empty columns on the left

    game.closeEmptyColumnsOnce();
    EXPECT_EQ(column(1), "..3451234512");
    for (int c = 2; c <= kColumns; ++c) {
        EXPECT_EQ(column(c), "............") << c;
    }

    loadColumn(11, "..3451234512");
    game.closeEmptyColumns();
    EXPECT_EQ(column(1), "..3451234512");
    expectImagesShowCells();
}

// Closing column 9 drops its '4': columns 10 and 11 move into 9 and 10, and column 11 is left
// empty.
TEST_F(FallingTest, ClosingAColumnMovesEveryColumnRightOfItOnePlaceLeft) {
    BoardText rows;
    rows.fill("1234512345.");
    load(rows);

    game.closeColumn(9);

    BoardText closed;
    closed.fill("123451235..");
    EXPECT_EQ(board(), text(closed));
    expectImagesShowCells();
    expectCellInvariants();
}

// Column 11 has nothing to its right, so closing it only empties it.
TEST_F(FallingTest, ClosingColumnElevenEmptiesItAndHidesItsImages) {
    loadColumn(11, "123451234512");
    game.closeColumn(11);
    EXPECT_EQ(column(11), "............");
    expectImagesShowCells();
}

}  // namespace
}  // namespace pelkor::testing
