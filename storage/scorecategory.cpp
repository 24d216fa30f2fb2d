/*
 * Maps a score category to its list's file name and its window caption. Both index fixed tables by
 * a game-mode row, and the file name also by a time-killer column. Diagonal neighbour mode adds a
 * leading D to the name and a suffix to the caption.
 */
#include "storage/scorecategory.h"

namespace pelkor {

namespace {

// An edited state file can bring any game mode; those lists are kept as normal mode's.
int gameModeRow(const ScoreCategory& category) {
    // Modes 1 to 3 give rows 0 to 2; 0, 4 or any negative mode gives row 0.
    return category.gameMode >= 1 && category.gameMode <= 3 ? category.gameMode - 1 : 0;
}

bool diagonal(const ScoreCategory& category) {
    // Only 2 is diagonal; every other value counts as horizontal / vertical.
    return category.neighbourMode == 2;
}

}  // namespace

QString scoreFileName(const ScoreCategory& category) {
    static const char* const names[3][3] = {
        {"score.txt", "k1score.txt", "s2score.txt"},
        {"score2.txt", "k11score.txt", "s22score.txt"},
        {"score3.txt", "k111score.txt", "s222score.txt"},
    };
    // Levels 1 and 2 pick their own column, any other level picks column 0: mode 2 with level 1
    // gives row 1, column 1, "k11score.txt".
    const int killerColumn = category.timeKillerLevel == 1 || category.timeKillerLevel == 2
                                 ? category.timeKillerLevel
                                 : 0;
    const QString name = QLatin1String(names[gameModeRow(category)][killerColumn]);
    // Mode 1, level 0, neighbour mode 2 gives "Dscore.txt".
    return diagonal(category) ? QLatin1Char('D') + name : name;
}

QString scoreCaption(const ScoreCategory& category) {
    static const char* const bases[3] = {
        "Pelkor -  Highscore -- Normal mode",
        "Pelkor -  Highscore -- Shift mode",
        "Pelkor -  Highscore -- Mega shift mode",
    };
    QString caption = QLatin1String(bases[gameModeRow(category)]);
    // Levels other than 1 and 2 add nothing, as they pick column 0 for the file name.
    if (category.timeKillerLevel == 1)
        caption += QLatin1String(" + fast killer mode");
    else if (category.timeKillerLevel == 2)
        caption += QLatin1String(" + slow killer mode");
    if (diagonal(category))
        caption += QLatin1String(" + Diagonal mode");
    return caption;
}

}  // namespace pelkor
