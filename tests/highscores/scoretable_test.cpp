#include <gtest/gtest.h>

#include "highscores/scoretable.h"
#include "scorebytes.h"

using pelkor::ScoreTable;
using pelkor::t_Score;

namespace {

ScoreTable tableOf(const QList<t_Score>& ranks) {
    ScoreTable table;
    table.load(ranks);
    return table;
}

}  // namespace

TEST(ScoreTable, LoadFillsTheFirstSlotsAndEmptiesTheRest) {
    ScoreTable table;
    table.slot(51) = {99, QStringLiteral("left over")};
    table.slot(7) = {5, QStringLiteral("old")};
    table.load({{30, QStringLiteral("Anna")}, {20, QStringLiteral("Bert")}});
    EXPECT_EQ(table.slot(1), (t_Score{30, QStringLiteral("Anna")}));
    EXPECT_EQ(table.slot(2), (t_Score{20, QStringLiteral("Bert")}));
    for (int slot = 3; slot <= 51; ++slot)
        EXPECT_EQ(table.slot(slot), t_Score{}) << slot;
}

TEST(ScoreTable, SortPutsHighestFirstAndKeepsTheOrderOfEqualPoints) {
    ScoreTable table = tableOf({{10, QStringLiteral("a")},
                                {30, QStringLiteral("b")},
                                {10, QStringLiteral("c")},
                                {30, QStringLiteral("d")},
                                {-5, QStringLiteral("e")},
                                {10, QStringLiteral("f")}});
    table.sort();
    const QStringList order = {"b", "d", "a", "c", "f"};
    for (int rank = 1; rank <= order.size(); ++rank)
        EXPECT_EQ(table.slot(rank).name, order.at(rank - 1)) << rank;
    // The empty ranks hold 0 points and so stand above the negative result.
    EXPECT_EQ(table.slot(51).name, QStringLiteral("e"));
}

TEST(ScoreTable, NewEntryStopsBelowEveryEqualEntry) {
    QList<t_Score> ranks = fallingList(1000);
    ranks[20].points = ranks[19].points;  // ranks 20 and 21 tie, rank 22 has fewer
    ScoreTable table = tableOf(ranks);
    table.slot(51) = {ranks[19].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.slot(20).name, QStringLiteral("Player 20"));
    EXPECT_EQ(table.slot(21).name, QStringLiteral("Player 21"));
    EXPECT_EQ(table.slot(22).name, QStringLiteral("new"));
}

TEST(ScoreTable, NewEntryTakesTheFirstRankBelowItsEqualAndPushesRankFiftyOut) {
    const QList<t_Score> ranks = fallingList(1000);
    ScoreTable table = tableOf(ranks);
    table.slot(51) = {ranks[19].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.slot(21).name, QStringLiteral("new"));
    EXPECT_EQ(table.slot(22).name, QStringLiteral("Player 21"));
    EXPECT_EQ(table.slot(51).name, QStringLiteral("Player 50"));
}

TEST(ScoreTable, EntryThatDoesNotBeatRankFiftyStaysOutside) {
    const QList<t_Score> ranks = fallingList(1000);
    ScoreTable table = tableOf(ranks);
    table.slot(51) = {ranks[49].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.ranks(), ranks);
    EXPECT_EQ(table.slot(51).name, QStringLiteral("new"));
}

TEST(ScoreTable, MemoListsFiftyRanksWithNothingTrimmed) {
    ScoreTable table = tableOf({{1200, QStringLiteral("Anna")},
                                {-40, QStringLiteral("  spaced  ")},
                                {0, QStringLiteral("Jürgen")}});
    const QStringList lines = table.memoLines();
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines[0], QStringLiteral("Rang 1:      1200    Anna"));
    EXPECT_EQ(lines[1], QStringLiteral("Rang 2:      -40      spaced  "));
    EXPECT_EQ(lines[2], QStringLiteral("Rang 3:      0    Jürgen"));
    EXPECT_EQ(lines[3], QStringLiteral("Rang 4:      0    "));
    EXPECT_EQ(lines[49], QStringLiteral("Rang 50:      0    "));
}

TEST(ScoreTable, SlotFiftyOneIsNeverListed) {
    ScoreTable table;
    table.slot(51) = {7, QStringLiteral("outside")};
    EXPECT_FALSE(table.memoLines().join('\n').contains(QStringLiteral("outside")));
    EXPECT_EQ(table.ranks().size(), 50);
}
