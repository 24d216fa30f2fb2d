/*
 * Checks that each score category (game mode, killer level, neighbour rule) maps to its high-score
 * file name and window caption. It also checks that all eighteen valid combinations give distinct
 * files and that values outside the game fall back to normal mode with no killer. A last test
 * covers player names: each line break, or break pair, becomes one blank and every other character
 * is kept.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

#include "storage/playername.h"
#include "storage/scorecategory.h"

using pelkor::ScoreCategory;

namespace {

struct CategoryCase {
    ScoreCategory category;
    const char* fileName = nullptr;
    const char* caption = nullptr;
};

// In file names, 'D' comes first for the diagonal rule, then 'k' for the fast killer or 's' for
// the slow one. The killer letter's digit is repeated once per game-mode number, and without a
// killer the mode number follows "score" from mode 2 on. For example, {3, 1, 2} gives
// "Dk111score.txt".
const CategoryCase kCategories[] = {
    {{1, 0, 1}, "score.txt", "Pelkor -  Highscore -- Normal mode"},
    {{1, 1, 1}, "k1score.txt", "Pelkor -  Highscore -- Normal mode + fast killer mode"},
    {{1, 2, 1}, "s2score.txt", "Pelkor -  Highscore -- Normal mode + slow killer mode"},
    {{2, 0, 1}, "score2.txt", "Pelkor -  Highscore -- Shift mode"},
    {{2, 1, 1}, "k11score.txt", "Pelkor -  Highscore -- Shift mode + fast killer mode"},
    {{2, 2, 1}, "s22score.txt", "Pelkor -  Highscore -- Shift mode + slow killer mode"},
    {{3, 0, 1}, "score3.txt", "Pelkor -  Highscore -- Mega shift mode"},
    {{3, 1, 1}, "k111score.txt", "Pelkor -  Highscore -- Mega shift mode + fast killer mode"},
    {{3, 2, 1}, "s222score.txt", "Pelkor -  Highscore -- Mega shift mode + slow killer mode"},
    {{1, 0, 2}, "Dscore.txt", "Pelkor -  Highscore -- Normal mode + Diagonal mode"},
    {{1, 1, 2},
     "Dk1score.txt",
     "Pelkor -  Highscore -- Normal mode + fast killer mode + Diagonal mode"},
    {{1, 2, 2},
     "Ds2score.txt",
     "Pelkor -  Highscore -- Normal mode + slow killer mode + Diagonal mode"},
    {{2, 0, 2}, "Dscore2.txt", "Pelkor -  Highscore -- Shift mode + Diagonal mode"},
    {{2, 1, 2},
     "Dk11score.txt",
     "Pelkor -  Highscore -- Shift mode + fast killer mode + Diagonal mode"},
    {{2, 2, 2},
     "Ds22score.txt",
     "Pelkor -  Highscore -- Shift mode + slow killer mode + Diagonal mode"},
    {{3, 0, 2}, "Dscore3.txt", "Pelkor -  Highscore -- Mega shift mode + Diagonal mode"},
    {{3, 1, 2},
     "Dk111score.txt",
     "Pelkor -  Highscore -- Mega shift mode + fast killer mode + Diagonal mode"},
    {{3, 2, 2},
     "Ds222score.txt",
     "Pelkor -  Highscore -- Mega shift mode + slow killer mode + Diagonal mode"},
};

// Only an edited state file brings these: an unknown game mode is kept as normal mode, an
// unknown killer level as off.
const CategoryCase kStrayCategories[] = {
    {{0, 0, 1}, "score.txt", "Pelkor -  Highscore -- Normal mode"},
    {{4, 1, 1}, "k1score.txt", "Pelkor -  Highscore -- Normal mode + fast killer mode"},
    {{-1, 2, 2},
     "Ds2score.txt",
     "Pelkor -  Highscore -- Normal mode + slow killer mode + Diagonal mode"},
    {{2, 3, 1}, "score2.txt", "Pelkor -  Highscore -- Shift mode"},
    {{3, -1, 2}, "Dscore3.txt", "Pelkor -  Highscore -- Mega shift mode + Diagonal mode"},
};

}  // namespace

TEST(ScoreCategory, EachOfTheEighteenListsHasItsFileAndCaption) {
    QStringList names;
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(pelkor::scoreFileName(c.category), QLatin1String(c.fileName));
        EXPECT_EQ(pelkor::scoreCaption(c.category), QLatin1String(c.caption));
        names += pelkor::scoreFileName(c.category);
    }
    names.removeDuplicates();
    // removeDuplicates leaves 18 names only if no two categories share a file.
    EXPECT_EQ(names.size(), 18);
}

TEST(ScoreCategory, ValuesOutsideTheGameFallBackToNormalModeAndNoKiller) {
    // For example, {2, 3, 1} treats killer 3 as off and uses the plain shift file "score2.txt".
    // {-1, 2, 2} treats mode -1 as normal and keeps the slow killer and diagonal rule, giving
    // "Ds2score.txt".
    for (const CategoryCase& c : kStrayCategories) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(pelkor::scoreFileName(c.category), QLatin1String(c.fileName));
        EXPECT_EQ(pelkor::scoreCaption(c.category), QLatin1String(c.caption));
    }
}

TEST(PlayerName, LineBreaksBecomeOneBlankAndEverythingElseStays) {
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("  Anna  "), QStringLiteral("  Anna  ")},
        {QStringLiteral("Anna\nBerg"), QStringLiteral("Anna Berg")},
        {QStringLiteral("Anna\r\nBerg\r\n"), QStringLiteral("Anna Berg ")},
        {QStringLiteral("A\rB\vC\fD"), QStringLiteral("A B C D")},
        {QStringLiteral("A") + QChar(0x2028) + QStringLiteral("B") + QChar(0x2029) + QChar(0x0085) +
             QStringLiteral("C"),
         QStringLiteral("A B C")},
        {QStringLiteral("Tab\tstays"), QStringLiteral("Tab\tstays")},
        {QString(), QString()},
    };
    // "\r\n" gives a single blank, as does U+2029 followed by U+0085. Spaces and tabs stay, and an
    // empty name stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(pelkor::withoutLineBreaks(c.typed), c.kept) << c.typed.toStdString();
}
