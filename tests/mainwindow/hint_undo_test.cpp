// The hint button and the undo command.
#include <QDir>
#include <QFile>

#include "fixture.h"

namespace pelkor::testing {
namespace {

using HintAndUndo = MainWindowTest;

// Two groups of three in columns 3 and 7, worth the same; a pair elsewhere.
const BoardRows kTwoBestGroups = {"12121212121", "21212121212", "12421242121", "21412141212",
                                  "12421242121", "21212121212", "12121212121", "21212121212",
                                  "12121212121", "21212121212", "12121212155", "21212121212"};

// The pair at (10, 11) is marked first, and the countdown, score and undo copy are given known
// values. After the hint the test checks that the hint has changed none of them. Columns 3 and 7
// each hold three balls of colour 4 in rows 3 to 5, and the hint must choose column 3. A group of
// three is shown as 6 points; the tests' figures fit n × (n − 1) under the orthogonal rule.
TEST_F(HintAndUndo, TheHintPicksTheFirstOfTheBestGroups) {
    setBoard(kTwoBestGroups);
    click(10, 11);  // the pair is marked first
    window->timeKiller().restartCount(2);
    window->game().score = 40;
    // Taken before the hint, so that the checks below can show that the hint did not refresh the
    // undo copy.
    const UndoCopy copy = window->game().undoCopy;
    clickControl(controls().hintButton);
    EXPECT_EQ(pointsText(), "6");
    for (int row = 3; row <= 5; ++row) {
        EXPECT_TRUE(cell(3, row).marked) << row;
        EXPECT_FALSE(cell(7, row).marked) << row;
    }
    EXPECT_FALSE(cell(10, 11).marked);
    EXPECT_EQ(board(), kTwoBestGroups);
    EXPECT_TRUE(imagesShowBoard());
    // Comparing cache keys checks that the cell shows the palette's own marked picture for colour
    // 4, not just some picture.
    EXPECT_EQ(image(3, 3)->picture().cacheKey(), palette().marked[4]->pixmap.cacheKey());
    // The pair that was marked before the hint is back in its normal look for colour 5, so the
    // hint cleared the old marks as well as setting new ones.
    EXPECT_EQ(image(10, 11)->picture().cacheKey(), palette().normal[5]->pixmap.cacheKey());
    // The hint is free and gives the same answer twice.
    EXPECT_EQ(window->timeKiller().countdown(), 2);
    EXPECT_EQ(window->game().score, 40);
    EXPECT_EQ(window->game().undoCopy.score, copy.score);
    EXPECT_EQ(window->game().undoCopy.markedPoints, copy.markedPoints);
    // Asking a second time, with the group of column 3 already marked, must give the same group
    // and not move on to column 7.
    clickControl(controls().hintButton);
    EXPECT_EQ(pointsText(), "6");
    EXPECT_TRUE(cell(3, 3).marked);
    EXPECT_TRUE(imagesShowBoard());
}

// A checkerboard of colours 1 and 2 gives no ball an orthogonal neighbour of its own colour. The
// stale markedPoints of 99 checks that the hint empties the points label rather than showing a
// leftover value.
TEST_F(HintAndUndo, NoPairLeavesNothingMarked) {
    setBoard({"12121212121", "21212121212", "12121212121", "21212121212", "12121212121",
              "21212121212", "12121212121", "21212121212", "12121212121", "21212121212",
              "12121212121", "21212121212"});
    window->game().markedPoints = 99;
    clickControl(controls().hintButton);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(imagesShowBoard());
    // Under the diagonal rule every ball has partners.
    optionsWindow->neighbourRuleList->setCurrentIndex(1);
    clickControl(controls().hintButton);
    // On the checkerboard, all 66 balls of one colour touch corner to corner and form one group.
    // That group is worth 66 × (66 + 6) = 4752, the same n × (n + 6) pattern as the sound cases' 4
    // → 40 and 5 → 55.
    EXPECT_EQ(pointsText(), QString::number(66 * (66 + 6)));
    EXPECT_TRUE(imagesShowBoard());
}

// The marker file is looked for in the working directory, so the test moves there first. With the
// file present, the hint leaves the earlier pair marked at 2 points and does not mark the best
// group in column 3.
TEST_F(HintAndUndo, TrustMeSwitchesTheHintOff) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(home->path());
    QFile marker(home->filePath("trust.me"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    setBoard(kTwoBestGroups);
    click(10, 11);
    clickControl(controls().hintButton);
    EXPECT_EQ(pointsText(), "2");
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_TRUE(cell(10, 11).marked);
    EXPECT_FALSE(cell(3, 3).marked);
    // Puts the process's working directory back for the tests that run afterwards.
    QDir::setCurrent(before);
}

// Score 100, then removing the group of three gives 106. Undo restores the board and marks from
// before the removal and the copied score of 100. It then takes a tenth: 100 − 10 = 90.
TEST_F(HintAndUndo, UndoBringsBackTheGroupMarkedAndTakesATenth) {
    setBoard(kTwoBestGroups);
    window->game().score = 100;
    window->game().scoreShown = true;
    click(3, 4);
    const BoardRows before = board();
    doubleClick(3, 4);
    EXPECT_EQ(window->game().score, 106);
    EXPECT_TRUE(imagesShowBoard());
    clickControl(controls().undoButton);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(cell(3, 4).marked);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(image(3, 4)->picture().cacheKey(), palette().marked[4]->pixmap.cacheKey());
    EXPECT_EQ(pointsText(), "6");
    EXPECT_EQ(scoreText(), "90");
    // The copy is not used up: again the same.
    clickControl(controls().undoButton);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(scoreText(), "90");
    EXPECT_EQ(window->game().score, 90);
}

// A new game refreshes the undo copy, so undo gives back the fresh deal with score 0 instead of
// the removal made in the game before.
TEST_F(HintAndUndo, UndoAfterNewBringsBackTheNewDealNotThePreviousGame) {
    setBoard(kTwoBestGroups);
    doubleClick(3, 4);
    ASSERT_EQ(scoreText(), "6");
    controls().newGameAction->trigger();
    const BoardRows dealt = board();
    EXPECT_TRUE(imagesShowBoard());
    clickControl(controls().undoButton);
    EXPECT_EQ(board(), dealt);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(window->game().score, 0);
}

// Each case puts a score in the undo copy and checks what undo leaves. The results fit a tenth
// rounded down: 9 → 9 − 0 = 9, 10 → 10 − 1 = 9, 95 → 95 − 9 = 86, 999 → 999 − 99 = 900.
TEST_F(HintAndUndo, TheCostOfUndo) {
    for (auto [restored, after] :
         {std::pair{0, 0}, {9, 9}, {10, 9}, {95, 86}, {100, 90}, {999, 900}}) {
        window->game().undoCopy.score = restored;
        clickControl(controls().undoButton);
        EXPECT_EQ(window->game().score, after) << restored;
        EXPECT_EQ(scoreText(), QString::number(after));
    }
}

// Removing the only pair ends the game and clears undoAllowed. After that, the undo button leaves
// both the board and the empty score label untouched.
TEST_F(HintAndUndo, UndoDoesNothingAfterTheEndOfAGame) {
    setBoard({"...........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "11........."});
    doubleClick(1, 12);
    ASSERT_FALSE(window->game().undoAllowed);
    const BoardRows finished = board();
    clickControl(controls().undoButton);
    EXPECT_EQ(board(), finished);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_TRUE(scoreText().isEmpty());
}

}  // namespace
}  // namespace pelkor::testing
