/*
 * Checks the row packing and the incoming column used by the shift modes. firstBallFrom finds the
 * next ball to the right in a row, packRows moves each row's balls left in their order,
 * prepareNextColumn fills nextColumn from random draws, and enterNextColumn pushes that column
 * into column 11 from the bottom. runModeMoves combines these by GameMode: nothing in normal mode,
 * packing in shift mode, and in megaShift packing plus entering the prepared column and preparing
 * the next one. The fixture's scripted random source records every bound asked of it, so the tests
 * can see which draws were made.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class PackingTest : public RulesTest {
  protected:
    // Prepares the next column with the given colours from entry 1 on.
    void prepareNextColumn(std::initializer_list<int> colors) {
        // The count goes first, then the colours in order; none of them is 0, so each scripted
        // draw is taken as it comes, without a redraw.
        random.values.push_back(static_cast<int>(colors.size()));
        random.values.insert(random.values.end(), colors);
        game.prepareNextColumn();
    }
};

const BoardText kRowsToPack = {".1..2.....3",  // balls in 2, 5 and 11
                               "..........4",  // a ball only in column 11
                               "12345123451",  // full
                               "123........",  // already packed
                               "...........",  // empty
                               "...3..5....",  //
                               "...........", "...........", "...........",
                               "...........", "...........", "..........."};

TEST_F(PackingTest, SearchFindsTheNextBallUpToColumnTen) {
    load(kRowsToPack);
    // Row 6 holds balls in columns 4 and 7. The search returns the first occupied column from the
    // start up to 10; finding none it returns 11, or the start itself once the start is past 10,
    // as (11,3) → 11 and (12,3) → 12 show.
    EXPECT_EQ(game.firstBallFrom(3, 6), 4);
    EXPECT_EQ(game.firstBallFrom(5, 6), 7);
    EXPECT_EQ(game.firstBallFrom(3, 1), 5);
    EXPECT_EQ(game.firstBallFrom(6, 1), 11);  // column 11 is never examined
    EXPECT_EQ(game.firstBallFrom(1, 5), 11);  // nor needed to answer 11
    EXPECT_EQ(game.firstBallFrom(11, 3), 11);
    EXPECT_EQ(game.firstBallFrom(12, 3), 12);
}

TEST_F(PackingTest, EveryRowIsPackedToTheLeftInOrder) {
    load(kRowsToPack);
    // Each row keeps its balls' order: row 1's 1, 2 and 3 from columns 2, 5 and 11 end in columns
    // 1 to 3.
    game.packRows();
    EXPECT_EQ(board(), text({"123........",  //
                             "4..........",  //
                             "12345123451",  //
                             "123........",  //
                             "...........",  //
                             "35.........",  //
                             "...........", "...........", "...........", "...........",
                             "...........", "..........."}));
    expectImagesShowCells();
    expectCellInvariants();
}

TEST_F(PackingTest, RowsThatNeedNoPackingLookAsBefore) {
    load(kRowsToPack);
    const auto imagesBefore = view.images;
    game.packRows();

    // The full row, the packed one and the empty one: column 11's empty cell moves over empty
    // cells, and their images stay hidden.
    for (int row : {3, 4, 5}) {
        for (int column = 1; column <= kColumns; ++column) {
            const std::int32_t tag = tagOf(column, row);
            EXPECT_EQ(view.images[tag].visible, imagesBefore[tag].visible) << column << ", " << row;
            if (imagesBefore[tag].visible) {
                EXPECT_EQ(view.images[tag].picture, imagesBefore[tag].picture)
                    << column << ", " << row;
            }
        }
    }
    expectImagesShowCells();
}

TEST_F(PackingTest, ColumnElevenCheck) {
    BoardText rows;
    rows.fill("1234512345.");
    load(rows);
    // Only column 11 counts: every row is full through column 10, yet the answer is false until
    // (11,1) holds a ball.
    EXPECT_FALSE(game.rightmostColumnOccupied());
    at(11, 1).color = 2;
    at(11, 1).occupied = true;
    EXPECT_TRUE(game.rightmostColumnOccupied());
}

TEST_F(PackingTest, NextColumnIsALeadingRunOfRandomBalls) {
    const auto imagesBefore = view.images;
    // Zeros are redrawn: the count draw (bound 12) gives 0 and then 3, and the colour draws (bound
    // 6) give 0, 2, 5, 0, 0 and 1, so the three entries are 2, 5 and 1.
    random.values = {0, 3, 0, 2, 5, 0, 0, 1};
    game.prepareNextColumn();
    EXPECT_EQ(random.bounds, (std::vector<int>{12, 12, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(game.nextColumn[1].color, 2);
    EXPECT_EQ(game.nextColumn[2].color, 5);
    EXPECT_EQ(game.nextColumn[3].color, 1);
    EXPECT_EQ(game.nextColumn[2].picture, normal(5));

    // A second call replaces the whole column.
    random.values = {1, 4};
    // {1, 4} yields one ball of colour 4, and entries 2 to 11 have to be emptied rather than kept
    // from the three-ball column.
    game.prepareNextColumn();
    EXPECT_EQ(game.nextColumn[1].color, 4);
    for (int k = 2; k <= kColumns; ++k) {
        EXPECT_EQ(game.nextColumn[k].color, 0) << k;
        EXPECT_FALSE(game.nextColumn[k].occupied) << k;
    }
    // Preparing shows no image and never reseeds the source.
    expectImagesShow(imagesBefore);
    EXPECT_EQ(random.reseeds, 0);
}

TEST_F(PackingTest, NextColumnShapeHoldsForAnyDraws) {
    ClockSeededRandom seeded;
    seeded.seed(3);
    Game own(view, seeded, palette);
    // With real draws, entry 1 always holds a ball, colours stay within 0 to 5, the balls form one
    // run from entry 1, and entries 0 and 12 stay empty.
    for (int round = 0; round < 200; ++round) {
        own.prepareNextColumn();
        EXPECT_NE(own.nextColumn[1].color, 0);
        bool emptied = false;
        for (int k = 1; k <= kColumns; ++k) {
            const int color = own.nextColumn[k].color;
            EXPECT_TRUE(color >= 0 && color <= 5);
            EXPECT_FALSE(emptied && color != 0) << "a ball after an empty entry";
            emptied = emptied || color == 0;
        }
        EXPECT_EQ(own.nextColumn[0].color, 0);
        EXPECT_EQ(own.nextColumn[12].color, 0);
    }
}

TEST_F(PackingTest, NextColumnEntersFromTheBottomAndNeverReachesRowOne) {
    BoardText rows;
    rows.fill("1234512345.");
    load(rows);
    // Entry k lands in row 13 − k: entry 1 (colour 1) in row 12, entry 2 (colour 2) in row 11, and
    // so on up to entry 11 in row 2, which reads top down as .15432154321; with eleven entries at
    // most, row 1 stays empty.
    prepareNextColumn({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1});
    game.enterNextColumn();

    std::string column11;
    for (int row = 1; row <= kRows; ++row) {
        column11 +=
            at(kColumns, row).occupied ? static_cast<char>('0' + at(kColumns, row).color) : '.';
    }
    EXPECT_EQ(column11, ".15432154321");
    expectImagesShowCells();
}

TEST_F(PackingTest, EntryStopsAtTheFirstEmptyEntry) {
    load({"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "..........."});
    game.nextColumn[1].color = 2;
    game.nextColumn[1].picture = normal(2);
    game.nextColumn[3].color = 4;  // cut off by the empty entry 2
    game.nextColumn[3].picture = normal(4);

    game.enterNextColumn();

    EXPECT_EQ(bottomRows(board(), 1), "..........2");
    // Only the ball before the gap entered.
    EXPECT_EQ(game.ballsLeft(), 1);
    expectImagesShowCells();
}

// Balls in rows 11 and 12 leave column 11 empty once packed.
const BoardText kMegaShift = {"...........", "...........", "...........", "...........",
                              "...........", "...........", "...........", "...........",
                              "...........", "...........", "3..........", ".1.2......."};

TEST_F(PackingTest, ModeMovesFollowTheMode) {
    load(kMegaShift);
    const auto imagesBefore = view.images;
    // Normal mode changes neither the board nor any image; shift then packs the bottom rows to 3
    // and 12 without drawing any random value.
    game.runModeMoves(GameMode::normal);
    EXPECT_EQ(board(), text(kMegaShift));
    expectImagesShow(imagesBefore);

    game.runModeMoves(GameMode::shift);
    EXPECT_EQ(bottomRows(board(), 2), "3..........\n12.........");
    EXPECT_TRUE(random.bounds.empty());
}

TEST_F(PackingTest, FirstMegaShiftEntryBringsNothingButPreparesTheNext) {
    load(kMegaShift);
    // Nothing is prepared yet, so the first megaShift run only packs and then draws count 2 with
    // colours 5 and 3 for the next entry.
    random.values = {2, 5, 3};
    game.runModeMoves(GameMode::megaShift);
    EXPECT_EQ(bottomRows(board(), 2), "3..........\n12.........");
    EXPECT_EQ(game.nextColumn[1].color, 5);
    EXPECT_EQ(game.nextColumn[2].color, 3);

    // The next entry brings that column in and packs it against the row's balls.
    random.values = {1, 4};
    // The 5 and 3 enter column 11 in rows 12 and 11 and are then packed next to each row's balls,
    // giving 12 + 5 and 3 + 3; the draws {1, 4} prepare the following column.
    game.runModeMoves(GameMode::megaShift);
    EXPECT_EQ(bottomRows(board(), 2), "33.........\n125........");
    EXPECT_EQ(game.nextColumn[1].color, 4);
    EXPECT_EQ(game.nextColumn[2].color, 0);
    expectImagesShowCells();
    expectCellInvariants();
}

TEST_F(PackingTest, MegaShiftWithABallLeftInColumnElevenEntersNothing) {
    BoardText rows = kMegaShift;
    rows[11] = "1234512345.";
    rows[10] = "12345123452";
    load(rows);
    prepareNextColumn({3});
    // Clearing the bounds after preparing leaves only the draws made by runModeMoves to be
    // checked, and there may be none: the ball at (11,11) blocks the entry, so the prepared 3 has
    // to wait.
    random.bounds.clear();

    game.runModeMoves(GameMode::megaShift);

    EXPECT_TRUE(at(kColumns, 11).occupied);
    EXPECT_EQ(game.nextColumn[1].color, 3);
    EXPECT_TRUE(random.bounds.empty());
    EXPECT_EQ(board(), text(rows));  // packed already
    expectImagesShowCells();
}

}  // namespace
}  // namespace pelkor::testing
