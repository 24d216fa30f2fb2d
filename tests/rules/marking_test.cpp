/*
 * Checks how markGroup marks the group of equal balls around a tagged cell under the orthogonal
 * and the diagonal neighbour rule, and how setMarkedLook and clearMarks treat those marks
 * afterwards. Hand-drawn boards pin down single cases: pairs that join under one rule only, lone
 * balls, a winding spiral and zigzag, the board's border, unknown tags and marks left from before.
 * NestedScanMarking rebuilds the marking as a slow scan repeated until nothing changes. A
 * randomized test then requires markGroup to give the same answer and the same marks for every
 * ball on forty boards, under both rules.
 */
#include <random>

#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

constexpr NeighbourRule kOrthogonal = NeighbourRule::orthogonal;
constexpr NeighbourRule kDiagonal = NeighbourRule::diagonal;

class MarkingTest : public RulesTest {};

// One pair standing one above the other, and one touching only at a corner.
const BoardText kPairs = {"...........", "...........", "...........", "...........",
                          "...4.......", "...4.......", "......5....", ".......5...",
                          "...........", "...........", "...........", "..........."};

// kPairs holds 4s at (4,5) and (4,6), which share a side, and 5s at (7,7) and (8,8), which share
// only a corner; coordinates are column then row, both counted from 1.
TEST_F(MarkingTest, OrthogonalPairJoinsOnlyUnderTheOrthogonalRule) {
    load(kPairs);
    // A false answer means the clicked ball found no partner, and no mark may be set.
    EXPECT_FALSE(game.markGroup(tagOf(4, 5), kDiagonal));
    EXPECT_EQ(game.markedCount(), 0);

    EXPECT_TRUE(game.markGroup(tagOf(4, 5), kOrthogonal));
    EXPECT_TRUE(at(4, 5).marked);
    EXPECT_TRUE(at(4, 6).marked);
    EXPECT_EQ(game.markedCount(), 2);
}

TEST_F(MarkingTest, DiagonalPairJoinsOnlyUnderTheDiagonalRule) {
    load(kPairs);
    EXPECT_FALSE(game.markGroup(tagOf(8, 8), kOrthogonal));
    EXPECT_EQ(game.markedCount(), 0);

    EXPECT_TRUE(game.markGroup(tagOf(8, 8), kDiagonal));
    EXPECT_TRUE(at(7, 7).marked);
    EXPECT_TRUE(at(8, 8).marked);
    EXPECT_EQ(game.markedCount(), 2);
}

TEST_F(MarkingTest, LoneBallMarksNothing) {
    load(kPairs);
    // Copying the cell brings its colour and picture along, so the tag is reset to the new place;
    // the 4 at (2,2) has no equal ball on any side or corner.
    at(2, 2) = at(4, 5);
    at(2, 2).tag = tagOf(2, 2);
    for (const NeighbourRule rule : {kOrthogonal, kDiagonal}) {
        EXPECT_FALSE(game.markGroup(tagOf(2, 2), rule));
        EXPECT_EQ(game.markedCount(), 0);
    }
}

// A spiral of 1s that winds back above and to the left of its inner end, with a pair of 1s
// touching its tail only at a corner.
const BoardText kSpiral = {"...........",  //
                           ".1111111...",  //
                           ".1.....1...",  //
                           ".1.111.1...",  //
                           ".1.1.1.1...",  //
                           ".1.1...1...",  //
                           ".1.11111...",  //
                           ".1.........",  //
                           "11.2.......",  //
                           "..1........",  //
                           "..1........",  //
                           "..........."};
const BoardText kSpiralMarks = {"...........",  //
                                ".xxxxxxx...",  //
                                ".x.....x...",  //
                                ".x.xxx.x...",  //
                                ".x.x.x.x...",  //
                                ".x.x...x...",  //
                                ".x.xxxxx...",  //
                                ".x.........",  //
                                "xx.........",  //
                                "...........",  //
                                "...........",  //
                                "..........."};

// (6,5) lies at the spiral's inner end, (1,9) at its tail and (8,4) on its outer right side, so
// each start has to reach the whole spiral, including the stretch that winds back up and left.
TEST_F(MarkingTest, OrthogonalGroupIsMarkedWholeFromAnyOfItsBalls) {
    load(kSpiral);
    for (const auto& [column, row] : {std::pair{6, 5}, std::pair{1, 9}, std::pair{8, 4}}) {
        game.clearMarks();
        EXPECT_TRUE(game.markGroup(tagOf(column, row), kOrthogonal));
        EXPECT_EQ(marks(), text(kSpiralMarks)) << "clicked (" << column << ", " << row << ")";
    }
    // The pair touching the tail at a corner is a group of its own.
    game.clearMarks();
    // The pair at (3,10) and (3,11) touches the tail's last ball (2,9) only at a corner, so under
    // the orthogonal rule it stays out of the spiral's group.
    EXPECT_TRUE(game.markGroup(tagOf(3, 11), kOrthogonal));
    EXPECT_EQ(game.markedCount(), 2);
    EXPECT_TRUE(at(3, 10).marked && at(3, 11).marked);
}

// Balls of colour 2 on one parity class winding back up and to the left, with an orthogonal
// neighbour that must stay out.
const BoardText kZigzag = {"...........",  //
                           ".2.........",  //
                           "..2...2....",  //
                           "...2.2.2...",  //
                           "....2...2..",  //
                           ".......2...",  //
                           "......22...",  //
                           "...........",  //
                           "...........",  //
                           "...........",  //
                           "...........",  //
                           "..........."};
const BoardText kZigzagMarks = {"...........",  //
                                ".x.........",  //
                                "..x...x....",  //
                                "...x.x.x...",  //
                                "....x...x..",  //
                                ".......x...",  //
                                "......x....",  //
                                "...........",  //
                                "...........",  //
                                "...........",  //
                                "...........",  //
                                "..........."};

TEST_F(MarkingTest, DiagonalGroupFollowsCornersOnly) {
    load(kZigzag);
    // From (7,7) the group climbs through (8,6) and winds up to (2,2), every step a corner; (8,7),
    // beside the start, stays out although its colour matches.
    EXPECT_TRUE(game.markGroup(tagOf(7, 7), kDiagonal));
    EXPECT_EQ(marks(), text(kZigzagMarks));
    // The ball beside the tail shares no corner with the group.
    game.clearMarks();
    // None of (8,7)'s four corner cells holds a 2, so under the diagonal rule it is a lone ball.
    EXPECT_FALSE(game.markGroup(tagOf(8, 7), kDiagonal));
    EXPECT_EQ(game.markedCount(), 0);
}

TEST_F(MarkingTest, EdgeGroupsNeverReachTheRing) {
    // Colour 3 along the whole border, colour 4 everywhere inside.
    BoardText rows;
    const std::string border(kColumns, '3');
    const std::string inner = "3" + std::string(kColumns - 2, '4') + "3";
    for (int row = 0; row < kRows; ++row) {
        rows[row] = row == 0 || row == kRows - 1 ? border : inner;
    }
    load(rows);

    // (11,12) is the bottom right corner; orthogonally the border of 3s forms one group of 2 × 11
    // + 2 × 10 = 42 balls, and the spread has to stop at the play cells.
    EXPECT_TRUE(game.markGroup(tagOf(11, 12), kOrthogonal));
    EXPECT_EQ(game.markedCount(), 2 * kColumns + 2 * (kRows - 2));
    // Under the diagonal rule the border only pairs up beside the corners.
    game.clearMarks();
    // The corner (1,1) shares a corner only with (2,2), an inner 4, so it has no diagonal partner.
    EXPECT_FALSE(game.markGroup(tagOf(1, 1), kDiagonal));
    // (11,11) and (10,12) share a corner, and neither has another corner neighbour of colour 3 on
    // the board, so the group holds just these two.
    EXPECT_TRUE(game.markGroup(tagOf(11, 11), kDiagonal));
    EXPECT_TRUE(at(10, 12).marked);
    EXPECT_EQ(game.markedCount(), 2);
    expectRingUntouched();
}

TEST_F(MarkingTest, UnknownTagOrEmptyCellMarksNothing) {
    load(kPairs);
    // 0 and -1 lie below the first tag, 133 is one past the 11 × 12 = 132 play cells, and (4,7) is
    // an empty cell.
    for (const std::int32_t tag : {0, -1, 133, tagOf(4, 7)}) {
        EXPECT_FALSE(game.markGroup(tag, kOrthogonal)) << tag;
        EXPECT_FALSE(game.markGroup(tag, kDiagonal)) << tag;
        EXPECT_EQ(game.markedCount(), 0) << tag;
    }
    expectRingUntouched();
}

TEST_F(MarkingTest, ChangesOnlyMarksAndNeverClearsOne) {
    load(kSpiral);
    at(4, 9).marked = true;  // a lone 2 left marked by someone
    const Board before = game.board;
    const auto imagesBefore = view.images;

    // Only the marked flags may change: every other field of every cell, the ring included, has to
    // match the copy taken before, and the lone 2 marked beforehand has to keep its mark.
    game.markGroup(tagOf(6, 5), kOrthogonal);

    EXPECT_TRUE(at(4, 9).marked);
    for (int column = 0; column <= kColumns + 1; ++column) {
        for (int row = 0; row <= kRows + 1; ++row) {
            const Cell& was = before[column][row];
            const Cell& c = game.board[column][row];
            EXPECT_TRUE(c.color == was.color && c.picture == was.picture && c.tag == was.tag &&
                        c.occupied == was.occupied && c.top == was.top && c.left == was.left)
                << "(" << column << ", " << row << ")";
        }
    }
    // markGroup shows nothing itself, so the window's images stay as they were.
    expectImagesShow(imagesBefore);
}

TEST_F(MarkingTest, FloodSpreadsFromEveryMarkedBall) {
    load(kSpiral);
    at(1, 9).marked = true;  // one ball of the spiral, marked before

    // The lone 2 finds no partner, so the answer is false, yet the whole spiral ends up marked
    // because the spread starts from every marked ball, not only from the clicked one.
    EXPECT_FALSE(game.markGroup(tagOf(4, 9), kOrthogonal));  // the lone 2

    EXPECT_EQ(marks(), text(kSpiralMarks));
}

// The marking as plain nested scans, each new mark starting the scan again from the top left.
class NestedScanMarking {
  public:
    // Holds references only, so the board and offsets have to outlive the object; mark() writes
    // its marks straight into the board it was given.
    NestedScanMarking(Board& field, const NeighbourOffsets& neighbours)
        : field_(field), neighbours_(neighbours) {}

    // Finds the play cell carrying the tag by scanning all of them. The clicked ball is marked
    // only when step() found a same-coloured neighbour that was not yet marked, and that is also
    // the answer; flood() runs either way, so marks made earlier still spread.
    bool mark(std::int32_t tag) {
        int foundColumn = 0;
        int foundRow = 0;
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                if (field_[column][row].tag == tag) {
                    foundColumn = column;
                    foundRow = row;
                }
            }
        }
        const bool grouped = step(foundColumn, foundRow);
        if (grouped) {
            field_[foundColumn][foundRow].marked = true;
        }
        flood();
        return grouped;
    }

  private:
    // Marks every neighbour under the given offsets whose colour equals this cell's, and answers
    // true if at least one of them was unmarked before; the cell itself is not marked here.
    bool step(int column, int row) {
        bool answer = false;
        for (const CellOffset offset : neighbours_) {
            Cell& neighbour = field_[column + offset.columns][row + offset.rows];
            if (neighbour.color == field_[column][row].color) {
                // The old mark is read before it is set, so a neighbour that was already marked
                // does not count as progress.
                answer = answer || !neighbour.marked;
                neighbour.marked = true;
            }
        }
        return answer;
    }

    // Scans every play cell column by column and, as soon as a marked cell adds a new mark, starts
    // the whole scan again by recursion. It returns only after a full pass adds nothing, so every
    // marked cell's equal neighbours are then marked; that end state is what markGroup is compared
    // against.
    void flood() {
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                if (field_[column][row].marked && step(column, row)) {
                    flood();
                }
            }
        }
    }

    Board& field_;
    const NeighbourOffsets& neighbours_;
};

TEST_F(MarkingTest, MatchesNestedScansOnRandomBoards) {
    std::mt19937 engine(2024);
    // A draw of 0 becomes '.', an empty cell, so about a quarter of the cells are holes and the
    // other three colours form large groups.
    std::uniform_int_distribution<int> ball(0, 3);  // few colours and some holes: big groups
    std::bernoulli_distribution premarked(0.03);
    for (int board = 0; board < 40; ++board) {
        BoardText rows;
        std::array<std::string, kRows> storage;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int color = ball(engine);
                storage[row] += color == 0 ? '.' : static_cast<char>('0' + color);
            }
            rows[row] = storage[row];
        }
        load(rows);
        for (const bool orthogonal : {true, false}) {
            // Every ball is tried under both rules; empty cells are skipped.
            for (std::int32_t tag = 1; tag <= kCells; ++tag) {
                if (at(columnOfTag(tag), rowOfTag(tag)).color == 0) {
                    continue;
                }
                game.clearMarks();
                // Now and then a ball is left marked, which the flood spreads from too.
                for (int column = 1; column <= kColumns; ++column) {
                    for (int row = 1; row <= kRows; ++row) {
                        // About 3% of the occupied cells start marked, so the spread from old
                        // marks is compared too.
                        at(column, row).marked = at(column, row).occupied && premarked(engine);
                    }
                }
                // The copy is taken after the premarks, so the reference and markGroup start from
                // the same marks.
                Board expected = game.board;
                const bool expectedAnswer =
                    NestedScanMarking(expected,
                                      orthogonal ? kOrthogonalNeighbours : kDiagonalNeighbours)
                        .mark(tag);
                const bool answer = game.markGroup(tag, orthogonal ? kOrthogonal : kDiagonal);
                ASSERT_EQ(answer, expectedAnswer) << "board " << board << " tag " << tag;
                for (int column = 1; column <= kColumns; ++column) {
                    for (int row = 1; row <= kRows; ++row) {
                        ASSERT_EQ(at(column, row).marked, expected[column][row].marked)
                            << "board " << board << " tag " << tag << " orthogonal " << orthogonal
                            << " cell (" << column << ", " << row << ")";
                    }
                }
            }
        }
    }
}

// A diagonal step changes column and row by one each, so (column + row) % 2 never changes inside a
// diagonal group; every ball marked from a tag has to share that tag's parity. The board is dealt
// by a separate Game seeded with 99.
TEST_F(MarkingTest, DiagonalGroupsKeepOneParity) {
    ClockSeededRandom seeded;
    seeded.seed(99);
    Game dealt(view, seeded, palette);
    dealt.deal(30);
    for (std::int32_t tag = 1; tag <= kCells; ++tag) {
        dealt.clearMarks();
        dealt.markGroup(tag, kDiagonal);
        const int parity = (columnOfTag(tag) + rowOfTag(tag)) % 2;
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                if (dealt.board[column][row].marked) {
                    EXPECT_EQ((column + row) % 2, parity) << tag;
                }
            }
        }
    }
}

// The two looks of a marked group.
TEST_F(MarkingTest, MarkedBallsSwitchLooksAndClearingUnmarksAll) {
    load(kPairs);
    at(5, 5).marked = true;  // an empty cell: colour 0 has no picture to switch to
    Picture* const kept = at(5, 5).picture;
    const auto imagesBefore = view.images;  // the window redraws the marked balls itself
    // Marks (4,5) and (4,6).
    game.markGroup(tagOf(4, 5), kOrthogonal);
    at(7, 7).picture = markedLook(5);  // unmarked cells are left alone

    // The second call has to leave the pictures as the first call did.
    game.setMarkedLook(true);
    game.setMarkedLook(true);
    EXPECT_EQ(at(4, 5).picture, markedLook(4));
    EXPECT_EQ(at(4, 6).picture, markedLook(4));
    // The marked empty cell keeps its picture, and the unmarked (7,7) keeps the marked look it was
    // given by hand.
    EXPECT_EQ(at(5, 5).picture, kept);
    EXPECT_EQ(at(7, 7).picture, markedLook(5));

    // Switching back gives the marked balls normal(colour); unmarked cells are again left alone.
    game.setMarkedLook(false);
    EXPECT_EQ(at(4, 5).picture, normal(4));
    EXPECT_EQ(at(4, 6).picture, normal(4));
    EXPECT_EQ(at(7, 7).picture, markedLook(5));

    game.clearMarks();
    EXPECT_EQ(game.markedCount(), 0);
    expectImagesShow(imagesBefore);
}

}  // namespace
}  // namespace pelkor::testing
