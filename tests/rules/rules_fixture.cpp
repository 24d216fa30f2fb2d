/*
 * Provides the fakes and helpers that rule tests share. RecordingView keeps, for each image tag,
 * the picture shown and whether it is visible, so tests can compare what the player would see with
 * the cells. ScriptedRandom hands out queued values, logs each bound, and passes draws to a
 * fallback once the queue is empty. RulesTest builds ten numbered pictures into a palette, loads a
 * board from text with the geometry and images a deal at cell size 30 would give, turns cells and
 * marks back into text, and checks the cells, images and outer ring against what load sets up.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {

void RecordingView::showCellImage(std::int32_t tag, Picture* picture, bool visible) {
    // Tags outside 1..kCells are dropped, so slot 0 of images is never written.
    if (tag >= 1 && tag <= kCells) {
        images[tag] = {picture, visible};
    }
}

void RecordingView::hideCellImage(std::int32_t tag) {
    if (tag >= 1 && tag <= kCells) {
        images[tag].visible = false;
    }
}

// Only visibility changes here; each image keeps the picture it last had.
void RecordingView::tagAndShowBoardImages() {
    for (int tag = 1; tag <= kCells; ++tag) {
        images[tag].visible = true;
    }
}

// The bound is logged before anything else, so bounds also lists draws served by the fallback or
// by the empty-queue branch. With no values and no fallback, the test gets a non-fatal failure and
// 1 is returned so the rules can carry on. Each scripted value must lie in [0, bound).
int ScriptedRandom::below(int bound) {
    bounds.push_back(bound);
    if (values.empty() && fallback != nullptr) {
        return fallback->below(bound);
    }
    if (values.empty()) {
        ADD_FAILURE() << "ran out of scripted random values";
        return 1;
    }
    const int value = values.front();
    values.pop_front();
    EXPECT_GE(value, 0);
    EXPECT_LT(value, bound);
    return value;
}

// Normal pictures sit at indices 0..4 with ids 1..5, and marked ones at 5..9 with ids 11..55. For
// example, colour 3 maps to pictures[2] (id 3) when normal and pictures[7] (id 33) when marked.
// Palette slot 0 is left as default.
RulesTest::RulesTest() {
    for (int color = 1; color <= 5; ++color) {
        pictures[color - 1].id = color;
        pictures[color + 4].id = color * 11;
        palette.normal[color] = &pictures[color - 1];
        palette.marked[color] = &pictures[color + 4];
    }
}

void RulesTest::load(const BoardText& rows) {
    for (int row = 1; row <= kRows; ++row) {
        EXPECT_EQ(rows[row - 1].size(), static_cast<std::size_t>(kColumns)) << "row " << row;
        for (int column = 1; column <= kColumns; ++column) {
            const char ball = rows[row - 1][column - 1];
            // Any character but '.' is read as a digit, so '1'..'5' give colours 1..5.
            const int color = ball == '.' ? 0 : ball - '0';
            Cell& c = at(column, row);
            c.color = color;
            // An empty cell keeps whatever picture it had; here that of a red ball.
            c.picture = normal(color == 0 ? 1 : color);
            // Cell (3, 2) gets top 31 and left 91, and cell (11, 12) gets top 331 and left 331,
            // matching a deal at cell size 30.
            c.top = 1 + (row - 1) * 30;
            c.left = 1 + column * 30;
            c.occupied = color != 0;
            c.tag = tagOf(column, row);
            c.marked = false;
            // The image goes visible only for a ball, which is what expectImagesShowCells later
            // demands.
            view.images[c.tag] = {c.picture, c.occupied};
        }
    }
}

// Rows run top to bottom, with columns left to right inside each row. There is no trailing '\n',
// so the text is kRows * (kColumns + 1) - 1 characters long.
std::string RulesTest::board() const {
    std::string out;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const int color = game.board[column][row].color;
            out += color == 0 ? '.' : static_cast<char>('0' + color);
        }
        out += row < kRows ? "\n" : "";
    }
    return out;
}

std::string RulesTest::text(const BoardText& rows) {
    std::string out;
    for (std::string_view row : rows) {
        out += row;
        out += '\n';
    }
    // Drops the last '\n' so the result matches the layout board() and marks() produce.
    out.pop_back();
    return out;
}

std::string RulesTest::bottomRows(const std::string& boardText, int rows) {
    // With two rows of 11 columns this is 2 * 12 - 1 = 23 characters: two rows and the '\n'
    // between them.
    const std::size_t length = static_cast<std::size_t>(rows) * (kColumns + 1) - 1;
    return boardText.substr(boardText.size() - length);
}

std::string RulesTest::marks() const {
    std::string out;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            out += game.board[column][row].marked ? 'x' : '.';
        }
        out += row < kRows ? "\n" : "";
    }
    return out;
}

// Every cell is set, and any character other than 'x' clears the mark. Pictures and images are
// left alone.
void RulesTest::setMarks(const BoardText& rows) {
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            at(column, row).marked = rows[row - 1][column - 1] == 'x';
        }
    }
}

void RulesTest::expectImagesShowCells() const {
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& c = game.board[column][row];
            const auto& image = view.images[tagOf(column, row)];
            EXPECT_EQ(image.visible, c.occupied) << "image of (" << column << ", " << row << ")";
            // A hidden image shows nothing, so its picture is not compared.
            if (c.occupied) {
                EXPECT_EQ(image.picture, c.picture)
                    << "picture of (" << column << ", " << row << ")";
            }
        }
    }
}

// Pictures are compared only where the earlier image was visible; an image that stays hidden may
// have changed picture without the player seeing it.
void RulesTest::expectImagesShow(const std::array<RecordingView::Image, kCells + 1>& before) const {
    for (int tag = 1; tag <= kCells; ++tag) {
        EXPECT_EQ(view.images[tag].visible, before[tag].visible) << "image " << tag;
        if (before[tag].visible) {
            EXPECT_EQ(view.images[tag].picture, before[tag].picture) << "image " << tag;
        }
    }
}

// The board has a ring of cells at columns 0 and kColumns + 1 and rows 0 and kRows + 1. These must
// stay all zero, showing that the rules wrote only inside the playfield.
void RulesTest::expectRingUntouched() const {
    const auto expectEmpty = [this](int column, int row) {
        const Cell& c = game.board[column][row];
        EXPECT_TRUE(c.color == 0 && c.picture == nullptr && c.tag == 0 && !c.occupied &&
                    !c.marked && c.top == 0 && c.left == 0)
            << "ring cell (" << column << ", " << row << ")";
    };
    for (int column = 0; column <= kColumns + 1; ++column) {
        expectEmpty(column, 0);
        expectEmpty(column, kRows + 1);
    }
    for (int row = 1; row <= kRows; ++row) {
        expectEmpty(0, row);
        expectEmpty(kColumns + 1, row);
    }
}

// Checks that occupied holds exactly for colours 1..5, that an empty cell is never marked, and
// that tag and geometry are as load sets them.
void RulesTest::expectCellInvariants() const {
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& c = game.board[column][row];
            EXPECT_EQ(c.occupied, c.color >= 1 && c.color <= 5)
                << "(" << column << ", " << row << ")";
            EXPECT_FALSE(c.color == 0 && c.marked) << "(" << column << ", " << row << ")";
            EXPECT_EQ(c.tag, tagOf(column, row));
            EXPECT_EQ(c.top, 1 + (row - 1) * 30);
            EXPECT_EQ(c.left, 1 + column * 30);
        }
    }
}

}  // namespace pelkor::testing
