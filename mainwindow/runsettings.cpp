/*
 * Builds a first start's settings, turns the run clock into seconds, and copies settings to and
 * from the state file's values. restore takes back only the fields the state file keeps for the
 * settings. stored adds the window frame's position and size, and writes totalPlayTime as it was
 * restored, without this run's seconds added.
 */
#include "mainwindow/runsettings.h"

#include "rules/boardsize.h"

namespace pelkor {

RunSettings RunSettings::firstStart() {
    RunSettings settings;
    settings.cellSize = kFirstBoardSize.cellSize;
    settings.pictureSet = 1;
    settings.runClock.start();
    return settings;
}

std::int32_t RunSettings::runPlayTime() const {
    // elapsed() gives milliseconds and the division truncates, so 2999 ms reads as 2 seconds.
    return static_cast<std::int32_t>(runClock.elapsed() / 1000);
}

void RunSettings::restore(const StateValues& values) {
    cellSize = values.cellSize;
    pictureSet = values.pictureSet;
    category.gameMode = values.gameMode;
    totalPlayTime = values.totalPlayTime;
    dayValue = values.dayValue;
}

StateValues RunSettings::stored(const QRect& outerFrame) const {
    StateValues values;
    values.top = outerFrame.top();
    values.left = outerFrame.left();
    values.cellSize = cellSize;
    values.pictureSet = pictureSet;
    values.gameMode = category.gameMode;
    values.totalPlayTime = totalPlayTime;  // as known at start
    values.dayValue = dayValue;
    values.width = outerFrame.width();
    values.height = outerFrame.height();
    return values;
}

}  // namespace pelkor
