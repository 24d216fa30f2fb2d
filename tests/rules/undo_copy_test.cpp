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
    void remove_group_of(int column, int row) {
        game.mark_horvert_1(tag_of(column, row));
        game.set_marked_bitmaps(true);
        game.merk_apfel_z("6", "40");
        game.remove_marked();
        game.score += 6;
        game.close_columns();
        game.run_mode_moves(Game::Mode::shift);
    }

    static bool same_cells(const Spielfeld& a, const Spielfeld& b) {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                const t_Bubble& x = a[column][row];
                const t_Bubble& y = b[column][row];
                if (x.color != y.color || x.bitmap != y.bitmap || x.top != y.top ||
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
    game.merk_apfel_z("6", "40");
    EXPECT_TRUE(same_cells(game.apfel_z_spielfeld, game.spielfeld));
    EXPECT_EQ(game.apfel_z_score, 40);
    EXPECT_EQ(game.apfel_z_punkte_text, "6");
    EXPECT_EQ(game.apfel_z_stand_text, "40");
    EXPECT_TRUE(view.calls.empty());

    game.score = 3;
    game.merk_apfel_z("", "");  // each copy replaces the whole of the last
    EXPECT_EQ(game.apfel_z_score, 3);
    EXPECT_EQ(game.apfel_z_punkte_text, "");
    EXPECT_EQ(game.apfel_z_stand_text, "");
}

TEST_F(UndoCopyTest, RestoreRightAfterCopyRedrawsEveryCellBottomRowFirst) {
    game.merk_apfel_z("", "");
    const Spielfeld before = game.spielfeld;
    const auto images_before = view.images;

    game.schreibe_apfel_z();

    EXPECT_TRUE(same_cells(game.spielfeld, before));
    std::vector<ImageCall> expected;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            const t_Bubble& c = before[column][row];
            expected.push_back(falle(c.tag, c.bitmap, c.occupied));
        }
    }
    EXPECT_EQ(view.calls, expected);
    for (int tag = 1; tag <= kCells; ++tag) {
        EXPECT_EQ(view.images[tag].visible, images_before[tag].visible) << tag;
        if (images_before[tag].visible) {
            EXPECT_EQ(view.images[tag].picture, images_before[tag].picture) << tag;
        }
    }
}

TEST_F(UndoCopyTest, RestoreBringsBackTheRemovedGroupMarkedAndHighlighted) {
    const std::string board_before = board();
    remove_group_of(2, 11);  // the 1s in the bottom left; the 3 above them falls
    ASSERT_NE(board(), board_before);
    ASSERT_EQ(game.marked_count(), 0);

    game.schreibe_apfel_z();

    EXPECT_EQ(board(), board_before);
    EXPECT_EQ(bottom_rows(marks(), 2), "xx.........\n.xx........");
    EXPECT_EQ(at(1, 11).bitmap, highlighted(1));
    EXPECT_EQ(at(3, 12).bitmap, highlighted(1));
    EXPECT_EQ(at(1, 10).bitmap, normal(3));
    EXPECT_EQ(game.apfel_z_score, 0);
    expect_images_show_cells();

    // Restoring again gives the same position.
    const Spielfeld restored = game.spielfeld;
    game.schreibe_apfel_z();
    EXPECT_TRUE(same_cells(game.spielfeld, restored));
}

TEST_F(UndoCopyTest, RestoreAfterANewDealBringsBackTheCopiedTagsAndPositions) {
    game.merk_apfel_z("", "");
    random.values.assign(kCells, 2);
    game.set_color(60);

    game.schreibe_apfel_z();

    EXPECT_EQ(at(11, 12).top, 331);
    EXPECT_EQ(at(11, 12).left, 331);
    EXPECT_EQ(at(11, 12).tag, 132);
    expect_images_show_cells();
}

}  // namespace
}  // namespace pelkor::testing
