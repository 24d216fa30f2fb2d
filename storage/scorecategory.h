#pragma once

#include <QString>

namespace pelkor {

// One high-score list per game mode, time-killer level and neighbour rule.
struct ScoreCategory {
    int gameMode = 1;         // 1 normal, 2 shift, 3 mega shift; anything else counts as normal
    int timeKillerLevel = 0;  // 0 off, 1 fast, 2 slow; anything else counts as off
    int neighbourMode = 1;    // 1 horizontal / vertical, 2 diagonal
};

// The list's file name in the score folder, e.g. "k11score.txt" or "Ds222score.txt".
QString scoreFileName(const ScoreCategory& category);

// The high-score window's caption for the list.
QString scoreCaption(const ScoreCategory& category);

}  // namespace pelkor
