/*
 * Builds the main window's caption and the score category from the game options. The mode's name
 * comes first, then a time-killer piece and a diagonal piece when they apply.
 */
#include "mainwindow/captions.h"

namespace pelkor {

QString modeCaption(GameMode mode) {
    switch (mode) {
        case GameMode::shift:
            return caption::kShift;
        case GameMode::megaShift:
            return caption::kMegaShift;
        case GameMode::normal:
            break;
    }
    return caption::kNormal;
}

ModeNames modeNames(const GameOptions& options) {
    ModeNames names;
    names.category.gameMode = gameModeNumber(options.mode);
    names.category.neighbourMode = options.orthogonal() ? 1 : 2;
    names.caption = modeCaption(options.mode);
    if (options.timeKiller) {
        // Only 3 seconds counts as fast, level 1; any other time with the time killer on is slow,
        // level 2.
        const bool fast = options.seconds == 3;
        names.caption += fast ? caption::kTimeKillerFast : caption::kTimeKillerSlow;
        names.category.timeKillerLevel = fast ? 1 : 2;
    } else {
        names.category.timeKillerLevel = 0;
    }
    if (!options.orthogonal())
        names.caption += caption::kDiagonal;
    return names;
}

}  // namespace pelkor
