/*
 * Checks the score table and the time text. The table has 51 slots counted from 1: slots 1 to 50
 * are the ranks, and slot 51 holds a candidate entry outside them. Loading fills slots from 1 and
 * empties the rest. Sorting is stable and puts the highest points first, so a candidate that only
 * ties an entry ends up below it. The memo lists the 50 ranks without trimming names.
 */
#include <gtest/gtest.h>

#include "highscores/scoretable.h"
#include "highscores/timetext.h"
#include "support/scorebytes.h"

using pelkor::ScoreEntry;
using pelkor::ScoreTable;

namespace {

// Gives a fresh table whose first slots hold `ranks` in order.
ScoreTable tableOf(const QList<ScoreEntry>& ranks) {
    ScoreTable table;
    table.load(ranks);
    return table;
}

}  // namespace

TEST(ScoreTable, LoadFillsTheFirstSlotsAndEmptiesTheRest) {
    ScoreTable table;
    // Slots 51 and 7 are filled before the load so the test can show that the load empties them
    // too.
    table.slot(51) = {99, QStringLiteral("left over")};
    table.slot(7) = {5, QStringLiteral("old")};
    table.load({{30, QStringLiteral("Anna")}, {20, QStringLiteral("Bert")}});
    EXPECT_EQ(table.slot(1), (ScoreEntry{30, QStringLiteral("Anna")}));
    EXPECT_EQ(table.slot(2), (ScoreEntry{20, QStringLiteral("Bert")}));
    for (int slot = 3; slot <= 51; ++slot)
        EXPECT_EQ(table.slot(slot), ScoreEntry{}) << slot;
}

TEST(ScoreTable, SortPutsHighestFirstAndKeepsTheOrderOfEqualPoints) {
    // Equal points keep their input order: 30 gives b, d and 10 gives a, c, f. Since -5 is below
    // the 0 of the 45 empty ranks, e sinks to slot 51.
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
    QList<ScoreEntry> ranks = fallingList(1000);
    // Index 20 is rank 21, so the candidate with rank 20's points must pass neither of the two
    // tied entries and land at 22.
    ranks[20].points = ranks[19].points;  // ranks 20 and 21 tie, rank 22 has fewer
    ScoreTable table = tableOf(ranks);
    table.slot(51) = {ranks[19].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.slot(20).name, QStringLiteral("Player 20"));
    EXPECT_EQ(table.slot(21).name, QStringLiteral("Player 21"));
    EXPECT_EQ(table.slot(22).name, QStringLiteral("new"));
}

TEST(ScoreTable, NewEntryTakesTheFirstRankBelowItsEqualAndPushesRankFiftyOut) {
    const QList<ScoreEntry> ranks = fallingList(1000);
    ScoreTable table = tableOf(ranks);
    // The candidate ties rank 20 and takes rank 21; everyone below moves down one, so Player 50
    // ends in slot 51.
    table.slot(51) = {ranks[19].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.slot(21).name, QStringLiteral("new"));
    EXPECT_EQ(table.slot(22).name, QStringLiteral("Player 21"));
    EXPECT_EQ(table.slot(51).name, QStringLiteral("Player 50"));
}

TEST(ScoreTable, EntryThatDoesNotBeatRankFiftyStaysOutside) {
    const QList<ScoreEntry> ranks = fallingList(1000);
    ScoreTable table = tableOf(ranks);
    // A candidate that only ties rank 50 does not beat it, so the 50 ranks stay as loaded.
    table.slot(51) = {ranks[49].points, QStringLiteral("new")};
    table.sort();
    EXPECT_EQ(table.ranks(), ranks);
    EXPECT_EQ(table.slot(51).name, QStringLiteral("new"));
}

TEST(ScoreTable, MemoListsFiftyRanksWithNothingTrimmed) {
    ScoreTable table = tableOf({{1200, QStringLiteral("Anna")},
                                {-40, QStringLiteral("  spaced  ")},
                                {0, QStringLiteral("Jürgen")}});
    const QStringList lines = table.listLines();
    ASSERT_EQ(lines.size(), 50);
    // Each line is "Rang N:", six spaces, the points, four spaces and the name as stored.
    EXPECT_EQ(lines[0], QStringLiteral("Rang 1:      1200    Anna"));
    EXPECT_EQ(lines[1], QStringLiteral("Rang 2:      -40      spaced  "));
    EXPECT_EQ(lines[2], QStringLiteral("Rang 3:      0    Jürgen"));
    EXPECT_EQ(lines[3], QStringLiteral("Rang 4:      0    "));
    EXPECT_EQ(lines[49], QStringLiteral("Rang 50:      0    "));
}

TEST(ScoreTable, SlotFiftyOneIsNeverListed) {
    ScoreTable table;
    table.slot(51) = {7, QStringLiteral("outside")};
    EXPECT_FALSE(table.listLines().join('\n').contains(QStringLiteral("outside")));
    // ranks() returns only the 50 ranks, never slot 51.
    EXPECT_EQ(table.ranks().size(), 50);
}

TEST(TimeText, ShowsMinutesAndTwoDigitSeconds) {
    const struct {
        qint32 seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},
        {9, "0:09"},
        {59, "0:59"},
        {60, "1:00"},
        {75, "1:15"},
        {600, "10:00"},
        {3725, "62:05"},
        {-5, "-0:05"},
        {-65, "-1:05"},
        {std::numeric_limits<qint32>::max(), "35791394:07"},
        {std::numeric_limits<qint32>::min(), "-35791394:08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pelkor::timeText(c.seconds), QLatin1String(c.text)) << c.seconds;
}
