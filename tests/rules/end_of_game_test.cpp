#include "tests/rules/rules_fixture.h"

namespace pelkor::testing {
namespace {

constexpr NeighbourRule kOrthogonal = NeighbourRule::orthogonal;
constexpr NeighbourRule kDiagonal = NeighbourRule::diagonal;

// Writes down what the end of a game does to the windows, in order.
class RecordingWindow final : public EndOfGameWindow {
  public:
    explicit RecordingWindow(const Game& game) : game_(game) {}

    std::string scoreText() override { return scoreLabel; }
    void setScoreText(const std::string& text) override {
        scoreLabel = text;
        log.push_back("score " + text);
    }
    void showMessage(const std::string& text) override {
        log.push_back("message " + text + " over score " + scoreLabel);
    }
    void setHighScorePoints(int points) override {
        log.push_back("points " + std::to_string(points));
    }
    void fillHighScoreFields() override { log.push_back("fields"); }
    void holdTimer() override { log.push_back("hold timer"); }
    void releaseTimer() override { log.push_back("release timer"); }
    void playChime() override {
        log.push_back(game_.undoAllowed ? "chime, undo on" : "chime, undo off");
    }
    void createDataFolder() override {
        log.push_back(game_.undoAllowed ? "data folder, undo on" : "data folder, undo off");
    }
    void showHighScores() override { log.push_back("high scores"); }
    void clearLabels() override {
        scoreLabel.clear();
        log.push_back("clear labels");
    }

    std::string scoreLabel;
    std::vector<std::string> log;

  private:
    const Game& game_;
};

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
                const bool kept = tagOf(column, row) <= balls;
                storage[row - 1] +=
                    kept ? static_cast<char>('0' + pairlessColor(column, row)) : '.';
            }
            rows[row - 1] = storage[row - 1];
        }
        load(rows);
    }

    void paint(int column, int row, int color) {
        at(column, row).color = color;
        at(column, row).picture = normal(color);
    }

    RecordingWindow window{game};
};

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

TEST_F(EndOfGameTest, EmptyCellsAndTheRingNeverPair) {
    loadPairless(40);  // rows 4..12 empty; the ring and the empty cells all read colour 0
    EXPECT_FALSE(game.pairLeft(kOrthogonal));
    EXPECT_FALSE(game.pairLeft(kDiagonal));
    EXPECT_EQ(game.ballsLeft(), 40);
}

TEST_F(EndOfGameTest, MoveLeftDoesNothingElse) {
    loadPairless();
    paint(5, 5, pairlessColor(6, 5));
    game.score = 50;
    game.undoAllowed = true;
    window.scoreLabel = "50";

    EXPECT_TRUE(game.checkEndOfGame(kOrthogonal, window));

    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(game.score, 50);
    EXPECT_TRUE(game.undoAllowed);
    EXPECT_EQ(window.scoreLabel, "50");
}

TEST_F(EndOfGameTest, FinishedGameRunsTheSequenceWithTheBonusInOrder) {
    loadPairless(3);
    game.score = 120;
    game.undoAllowed = true;
    window.scoreLabel = "120";

    EXPECT_FALSE(game.checkEndOfGame(kOrthogonal, window));

    EXPECT_EQ(window.log, (std::vector<std::string>{
                              "hold timer",
                              "score 1120",
                              "message Bonus 1000 Points :-)))) over score 1120",
                              "points 1120",
                              "fields",
                              "chime, undo on",
                              "data folder, undo off",
                              "high scores",
                              "clear labels",
                              "release timer",
                          }));
    EXPECT_EQ(game.score, 1120);
    EXPECT_FALSE(game.undoAllowed);
    EXPECT_EQ(window.scoreLabel, "");
    EXPECT_EQ(game.ballsLeft(), 3);  // the balls left stay on the board
}

TEST_F(EndOfGameTest, BonusFollowsTheBallsLeftAndReachesTheHighScore) {
    struct Case {
        int balls, score;
    };
    for (const Case& c :
         {Case{0, 1000}, Case{4, 500}, Case{5, 500}, Case{6, 250}, Case{11, 250}, Case{12, 0}}) {
        loadPairless(c.balls);
        game.score = 7;
        window.scoreLabel = "7";
        window.log.clear();

        game.checkEndOfGame(kDiagonal, window);

        EXPECT_EQ(game.score, 7 + c.score) << c.balls;
        EXPECT_EQ(window.log.at(c.score > 0 ? 3 : 1), "points " + std::to_string(7 + c.score))
            << c.balls;
        EXPECT_EQ(window.log.size(), c.score > 0 ? 10u : 8u) << c.balls;
    }
}

TEST_F(EndOfGameTest, HighScorePointsAreReadFromTheScoreLabel) {
    loadPairless(20);
    game.score = 90;
    window.scoreLabel = "95";

    game.checkEndOfGame(kOrthogonal, window);

    EXPECT_EQ(window.log.at(1), "points 95");
    EXPECT_EQ(game.score, 90);
}

TEST_F(EndOfGameTest, EmptyScoreLabelGivesNoBonusAndNoPoints) {
    loadPairless(0);
    game.score = 30;

    EXPECT_FALSE(game.checkEndOfGame(kOrthogonal, window));

    EXPECT_EQ(game.score, 30);
    EXPECT_EQ(window.log.at(1), "points 0");
    EXPECT_EQ(window.log.size(), 8u);
}

TEST_F(EndOfGameTest, TheRuleDecidesWhetherAPairEndsTheGame) {
    loadPairless(20);
    paint(2, 1, pairlessColor(1, 1));  // side by side only
    EXPECT_TRUE(game.checkEndOfGame(kOrthogonal, window));
    EXPECT_FALSE(game.checkEndOfGame(kDiagonal, window));

    loadPairless(20);
    paint(2, 2, pairlessColor(1, 1));  // corner to corner only
    window.log.clear();
    EXPECT_TRUE(game.checkEndOfGame(kDiagonal, window));
    EXPECT_TRUE(window.log.empty());
    EXPECT_FALSE(game.checkEndOfGame(kOrthogonal, window));
}

}  // namespace
}  // namespace pelkor::testing
