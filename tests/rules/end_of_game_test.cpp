/*
 * Tests the end of a game: the bonus bands by balls left, whether a pair remains under each
 * neighbour rule, and what checkEndOfGame changes. The fixture's pairless board has no two equal
 * neighbours under either rule, and single balls are repainted to create exactly one pair.
 * checkEndOfGame returns nothing while a pair remains. Otherwise it adds the bonus only when a
 * score is shown, turns off undo and the shown score, and leaves the balls and images as they
 * were.
 */
#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

constexpr NeighbourRule kOrthogonal = NeighbourRule::orthogonal;
constexpr NeighbourRule kDiagonal = NeighbourRule::diagonal;

class EndOfGameTest : public RulesTest {
  protected:
    // No two equal balls are neighbours under either rule: right +1, below +2, corners +1 or +3.
    static int pairlessColor(int column, int row) { return (column + 2 * row) % 5 + 1; }

    // The pairless board with only its first balls (row by row) left.
    void loadPairless(int balls = kCells) {
        std::array<std::string, kRows> storage;
        BoardText rows;
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                // Tags count row by row, so balls = 40 keeps rows 1..3 in full and columns 1..7 of
                // row 4.
                const bool kept = tagOf(column, row) <= balls;
                storage[row - 1] +=
                    kept ? static_cast<char>('0' + pairlessColor(column, row)) : '.';
            }
            rows[row - 1] = storage[row - 1];
        }
        load(rows);
    }

    // Repaints a ball in both colour and picture, so the board stays consistent with what is
    // shown.
    void paint(int column, int row, int color) {
        at(column, row).color = color;
        at(column, row).picture = normal(color);
    }

    // A game under way: this score on screen, a group priced, undo allowed.
    void play(std::int32_t score) {
        game.score = score;
        game.scoreShown = true;
        game.markedPoints = 6;
        game.undoAllowed = true;
    }
};

// The bands by their edges: 0..3 balls give 1000, 4..5 give 500 and 6..11 give 250. From 12 balls
// up there is no bonus, with a null message.
TEST(BonusTest, ShrinksWithTheBallsLeft) {
    struct Case {
        int balls, points;
        const char* message;
    };
    for (const Case& c :
         {Case{0, 1000, "Bonus 1000 Points :-))))"}, Case{3, 1000, "Bonus 1000 Points :-))))"},
          Case{4, 500, "Bonus 500 Points :-))))"}, Case{5, 500, "Bonus 500 Points :-))))"},
          Case{6, 250, "Bonus 250 Points :-))))"}, Case{11, 250, "Bonus 250 Points :-))))"}}) {
        const Bonus bonus = bonusFor(c.balls);
        EXPECT_EQ(bonus.points, c.points) << c.balls;
        ASSERT_NE(bonus.message, nullptr) << c.balls;
        EXPECT_STREQ(bonus.message, c.message) << c.balls;
    }
    for (int balls : {12, 132}) {
        EXPECT_EQ(bonusFor(balls).points, 0);
        EXPECT_EQ(bonusFor(balls).message, nullptr);
    }
}

// Each case copies one neighbour's colour onto a ball. The diagonal rule counts only corner
// neighbours and the orthogonal rule only sides and above/below, so each pair is found under one
// rule alone.
TEST_F(EndOfGameTest, MovesLeftDependOnTheNeighbourRule) {
    struct Case {
        const char* what;
        int column, row, color;  // one ball repainted on the pairless board
        bool orthogonalMove, diagonalMove;
    };
    const Case cases[] = {
        {"no pair at all", 1, 1, pairlessColor(1, 1), false, false},
        {"side by side in the bottom right corner", 11, 12, pairlessColor(10, 12), true, false},
        {"one above the other in column 11", 11, 12, pairlessColor(11, 11), true, false},
        {"corner to corner in the bottom right", 11, 12, pairlessColor(10, 11), false, true},
        {"corner to corner in the top left", 1, 1, pairlessColor(2, 2), false, true},
    };
    for (const Case& c : cases) {
        loadPairless();
        paint(c.column, c.row, c.color);
        EXPECT_EQ(game.pairLeft(kOrthogonal), c.orthogonalMove) << c.what;
        EXPECT_EQ(game.pairLeft(kDiagonal), c.diagonalMove) << c.what;
    }
}

// The ring and the empty cells all hold colour 0 and touch each other, yet they never count as a
// pair.
TEST_F(EndOfGameTest, EmptyCellsAndTheRingNeverPair) {
    loadPairless(40);  // rows 4..12 empty; the ring and the empty cells all read colour 0
    EXPECT_FALSE(game.pairLeft(kOrthogonal));
    EXPECT_FALSE(game.pairLeft(kDiagonal));
    EXPECT_EQ(game.ballsLeft(), 40);
}

// Painting (5, 5) like (6, 5) leaves a pair, so the check returns nothing and leaves score, undo,
// shown score and price untouched.
TEST_F(EndOfGameTest, MoveLeftDoesNothingElse) {
    loadPairless();
    paint(5, 5, pairlessColor(6, 5));
    play(50);

    EXPECT_EQ(game.checkEndOfGame(kOrthogonal), std::nullopt);

    EXPECT_EQ(game.score, 50);
    EXPECT_TRUE(game.undoAllowed);
    EXPECT_EQ(game.shownScore(), 50);
    EXPECT_EQ(game.markedPoints, 6);
}

// Three balls left give the 1000 bonus, so 120 becomes 1120.
TEST_F(EndOfGameTest, FinishedGameGivesTheBonusAndLeavesNothingShown) {
    loadPairless(3);
    play(120);
    const auto imagesBefore = view.images;

    const std::optional<GameEnd> end = game.checkEndOfGame(kOrthogonal);

    ASSERT_TRUE(end);
    EXPECT_EQ(end->ballsLeft, 3);
    EXPECT_EQ(end->bonus.points, 1000);
    EXPECT_STREQ(end->bonus.message, "Bonus 1000 Points :-))))");
    EXPECT_EQ(end->finalScore, 1120);
    EXPECT_EQ(end->pointsOffered(), 1120);
    // The score stays for the penalties that may follow; nothing is shown and undo is off.
    EXPECT_EQ(game.score, 1120);
    EXPECT_FALSE(game.undoAllowed);
    EXPECT_EQ(game.shownScore(), std::nullopt);
    EXPECT_EQ(game.markedPoints, std::nullopt);
    EXPECT_EQ(game.ballsLeft(), 3);  // the balls left stay on the board
    expectImagesShow(imagesBefore);
}

// Each run starts from a shown score of 7, so the score and the points offered are 7 plus the
// band's bonus. With 12 balls that is 7, and the message is null.
TEST_F(EndOfGameTest, BonusFollowsTheBallsLeftAndReachesTheHighScore) {
    struct Case {
        int balls, score;
    };
    for (const Case& c :
         {Case{0, 1000}, Case{4, 500}, Case{5, 500}, Case{6, 250}, Case{11, 250}, Case{12, 0}}) {
        loadPairless(c.balls);
        play(7);

        const std::optional<GameEnd> end = game.checkEndOfGame(kDiagonal);

        ASSERT_TRUE(end) << c.balls;
        EXPECT_EQ(game.score, 7 + c.score) << c.balls;
        EXPECT_EQ(end->pointsOffered(), 7 + c.score) << c.balls;
        EXPECT_EQ(end->bonus.points, c.score) << c.balls;
        EXPECT_EQ(end->bonus.message == nullptr, c.score == 0) << c.balls;
    }
}

// With 20 balls left there is no bonus, and the shown 90 is both the final score and the points
// offered.
TEST_F(EndOfGameTest, PointsOfferedAreTheScoreShownWithoutABonus) {
    loadPairless(20);
    play(90);

    const std::optional<GameEnd> end = game.checkEndOfGame(kOrthogonal);

    ASSERT_TRUE(end);
    EXPECT_EQ(end->finalScore, 90);
    EXPECT_EQ(end->pointsOffered(), 90);
    EXPECT_EQ(game.score, 90);
}

// No play() call leaves the score unshown, so even an empty board earns no bonus. finalScore is
// empty, 0 points are offered, and undo is still turned off.
TEST_F(EndOfGameTest, NoScoreShownGivesNoBonusAndOffersNothing) {
    loadPairless(0);
    game.score = 30;
    game.undoAllowed = true;

    const std::optional<GameEnd> end = game.checkEndOfGame(kOrthogonal);

    ASSERT_TRUE(end);
    EXPECT_EQ(game.score, 30);
    EXPECT_EQ(end->bonus.points, 0);
    EXPECT_EQ(end->bonus.message, nullptr);
    EXPECT_EQ(end->finalScore, std::nullopt);
    EXPECT_EQ(end->pointsOffered(), 0);
    EXPECT_FALSE(game.undoAllowed);
}

// A pair under only one rule keeps the game going under that rule and ends it under the other. The
// check that finds a pair leaves undo allowed.
TEST_F(EndOfGameTest, TheRuleDecidesWhetherAPairEndsTheGame) {
    loadPairless(20);
    paint(2, 1, pairlessColor(1, 1));  // side by side only
    play(10);
    EXPECT_FALSE(game.checkEndOfGame(kOrthogonal));
    EXPECT_TRUE(game.checkEndOfGame(kDiagonal));

    loadPairless(20);
    paint(2, 2, pairlessColor(1, 1));  // corner to corner only
    play(10);
    EXPECT_FALSE(game.checkEndOfGame(kDiagonal));
    EXPECT_TRUE(game.undoAllowed);
    EXPECT_TRUE(game.checkEndOfGame(kOrthogonal));
}

}  // namespace
}  // namespace pelkor::testing
