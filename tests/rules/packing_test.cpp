#include <algorithm>
#include <iterator>

#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

class PackingTest : public RulesTest {
  protected:
    // Prepares the next column with the given colours from entry 1 on.
    void prepare_next_column(std::initializer_list<int> colors) {
        random.values.push_back(static_cast<int>(colors.size()));
        random.values.insert(random.values.end(), colors);
        game.set_color_2();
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
    EXPECT_EQ(game.suche_stein(3, 6), 4);
    EXPECT_EQ(game.suche_stein(5, 6), 7);
    EXPECT_EQ(game.suche_stein(3, 1), 5);
    EXPECT_EQ(game.suche_stein(6, 1), 11);  // column 11 is never examined
    EXPECT_EQ(game.suche_stein(1, 5), 11);  // nor needed to answer 11
    EXPECT_EQ(game.suche_stein(11, 3), 11);
    EXPECT_EQ(game.suche_stein(12, 3), 12);
}

TEST_F(PackingTest, EveryRowIsPackedToTheLeftInOrder) {
    load(kRowsToPack);
    game.shift_left();
    EXPECT_EQ(board(), text({"123........",  //
                             "4..........",  //
                             "12345123451",  //
                             "123........",  //
                             "...........",  //
                             "35.........",  //
                             "...........", "...........", "...........", "...........",
                             "...........", "..........."}));
    expect_images_show_cells();
    expect_cell_invariants();
}

TEST_F(PackingTest, UpdatesComeColumnByColumnAndPackedRowsOnlyReshowHiddenCells) {
    load(kRowsToPack);
    game.shift_left();

    // Each move updates the cell it fills, then hides the cell it came from.
    ASSERT_EQ(view.calls.size() % 2, 0u);
    int last_column = 0;
    for (std::size_t i = 0; i < view.calls.size(); i += 2) {
        const ImageCall& target = view.calls[i];
        const ImageCall& source = view.calls[i + 1];
        EXPECT_EQ(row_of_tag(target.tag), row_of_tag(source.tag));
        EXPECT_GT(column_of_tag(source.tag), column_of_tag(target.tag));
        EXPECT_FALSE(source.visible);
        EXPECT_GE(column_of_tag(target.tag), last_column);
        last_column = column_of_tag(target.tag);
        EXPECT_NE(row_of_tag(target.tag), 3) << "the full row needs no update";
    }
    // The packed row: columns 4..10 each take column 11's empty cell and stay hidden.
    std::vector<ImageCall> row4;
    std::copy_if(view.calls.begin(), view.calls.end(), std::back_inserter(row4),
                 [](const ImageCall& call) { return row_of_tag(call.tag) == 4; });
    ASSERT_EQ(row4.size(), 14u);
    EXPECT_EQ(row4[0], falle(tag_of(4, 4), normal(1), false));
    EXPECT_EQ(row4[1], falle(tag_of(11, 4), normal(1), false));
    EXPECT_EQ(row4[12], falle(tag_of(10, 4), normal(1), false));
}

TEST_F(PackingTest, ColumnElevenCheck) {
    BoardText rows;
    rows.fill("1234512345.");
    load(rows);
    EXPECT_FALSE(game.check_col12());
    at(11, 1).color = 2;
    at(11, 1).occupied = true;
    EXPECT_TRUE(game.check_col12());
}

TEST_F(PackingTest, NextColumnIsALeadingRunOfRandomBalls) {
    random.values = {0, 3, 0, 2, 5, 0, 0, 1};
    game.set_color_2();
    EXPECT_EQ(random.bounds, (std::vector<int>{12, 12, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(game.next_column[1].color, 2);
    EXPECT_EQ(game.next_column[2].color, 5);
    EXPECT_EQ(game.next_column[3].color, 1);
    EXPECT_EQ(game.next_column[2].bitmap, normal(5));

    // A second call replaces the whole column.
    random.values = {1, 4};
    game.set_color_2();
    EXPECT_EQ(game.next_column[1].color, 4);
    for (int k = 2; k <= kColumns; ++k) {
        EXPECT_EQ(game.next_column[k].color, 0) << k;
        EXPECT_FALSE(game.next_column[k].occupied) << k;
    }
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(random.reseeds, 0);
}

TEST_F(PackingTest, NextColumnShapeHoldsForAnyDraws) {
    ClockSeededRandom seeded;
    seeded.seed(3);
    Game own(view, seeded, palette);
    for (int round = 0; round < 200; ++round) {
        own.set_color_2();
        EXPECT_NE(own.next_column[1].color, 0);
        bool emptied = false;
        for (int k = 1; k <= kColumns; ++k) {
            const int color = own.next_column[k].color;
            EXPECT_TRUE(color >= 0 && color <= 5);
            EXPECT_FALSE(emptied && color != 0) << "a ball after an empty entry";
            emptied = emptied || color == 0;
        }
        EXPECT_EQ(own.next_column[0].color, 0);
        EXPECT_EQ(own.next_column[12].color, 0);
    }
}

TEST_F(PackingTest, NextColumnEntersFromTheBottomAndNeverReachesRowOne) {
    BoardText rows;
    rows.fill("1234512345.");
    load(rows);
    prepare_next_column({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1});
    game.enter_next_column();

    std::string column11;
    std::vector<ImageCall> expected;
    for (int row = 1; row <= kRows; ++row) {
        column11 +=
            at(kColumns, row).occupied ? static_cast<char>('0' + at(kColumns, row).color) : '.';
    }
    for (int row = kRows; row >= 2; --row) {
        expected.push_back(falle(tag_of(kColumns, row), at(kColumns, row).bitmap, true));
    }
    EXPECT_EQ(column11, ".15432154321");
    EXPECT_EQ(view.calls, expected);
    expect_images_show_cells();
}

TEST_F(PackingTest, EntryStopsAtTheFirstEmptyEntry) {
    load({"...........", "...........", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "...........",
          "..........."});
    game.next_column[1].color = 2;
    game.next_column[1].bitmap = normal(2);
    game.next_column[3].color = 4;  // cut off by the empty entry 2
    game.next_column[3].bitmap = normal(4);

    game.enter_next_column();

    EXPECT_EQ(bottom_rows(board(), 1), "..........2");
    EXPECT_EQ(game.balls_left(), 1);
    EXPECT_EQ(view.calls.size(), 1u);
}

// Balls in rows 11 and 12 leave column 11 empty once packed.
const BoardText kMegaShift = {"...........", "...........", "...........", "...........",
                              "...........", "...........", "...........", "...........",
                              "...........", "...........", "3..........", ".1.2......."};

TEST_F(PackingTest, ModeMovesFollowTheMode) {
    load(kMegaShift);
    game.run_mode_moves(Game::Mode::normal);
    EXPECT_EQ(board(), text(kMegaShift));
    EXPECT_TRUE(view.calls.empty());

    game.run_mode_moves(Game::Mode::shift);
    EXPECT_EQ(bottom_rows(board(), 2), "3..........\n12.........");
    EXPECT_TRUE(random.bounds.empty());
}

TEST_F(PackingTest, FirstMegaShiftEntryBringsNothingButPreparesTheNext) {
    load(kMegaShift);
    random.values = {2, 5, 3};
    game.run_mode_moves(Game::Mode::mega_shift);
    EXPECT_EQ(bottom_rows(board(), 2), "3..........\n12.........");
    EXPECT_EQ(game.next_column[1].color, 5);
    EXPECT_EQ(game.next_column[2].color, 3);

    // The next entry brings that column in and packs it against the row's balls.
    random.values = {1, 4};
    game.run_mode_moves(Game::Mode::mega_shift);
    EXPECT_EQ(bottom_rows(board(), 2), "33.........\n125........");
    EXPECT_EQ(game.next_column[1].color, 4);
    EXPECT_EQ(game.next_column[2].color, 0);
    expect_images_show_cells();
    expect_cell_invariants();
}

TEST_F(PackingTest, MegaShiftWithABallLeftInColumnElevenEntersNothing) {
    BoardText rows = kMegaShift;
    rows[11] = "1234512345.";
    rows[10] = "12345123452";
    load(rows);
    prepare_next_column({3});
    random.bounds.clear();

    game.run_mode_moves(Game::Mode::mega_shift);

    EXPECT_TRUE(at(kColumns, 11).occupied);
    EXPECT_EQ(game.next_column[1].color, 3);
    EXPECT_TRUE(random.bounds.empty());
    // One packing only: in each of the ten empty rows, ten empty cells move with two updates.
    EXPECT_EQ(view.calls.size(), 200u);
}

}  // namespace
}  // namespace pelkor::testing
