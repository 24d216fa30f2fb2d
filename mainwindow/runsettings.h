#pragma once

#include <QElapsedTimer>
#include <QRect>

#include <cstdint>

#include "storage/scorecategory.h"
#include "storage/statefile.h"

namespace pelkor {

// The settings of one run of the game: what the start-up sets, a state file brings back and
// closing writes, beside the run's clock.
struct RunSettings {
    int cellSize = 0;
    // The picture-set number the state file keeps: 1 at a first start and whenever the built-in
    // pictures are loaded; the style menu's sets leave it as it is. A start with 1 loads the
    // built-in pictures, a start with any other number leaves the palette empty.
    int pictureSet = 0;
    ScoreCategory category;          // the high-score list of the game being played
    std::int32_t dayValue = 0;       // kept in the state file on the day of the last closing
    std::int32_t totalPlayTime = 0;  // as the state file held it at start, until closing
    QElapsedTimer runClock;          // runs from the start-up

    // The settings of a first start, the run's clock started.
    static RunSettings firstStart();
    std::int32_t runPlayTime() const;  // seconds of this run

    // What a state file read at start-up brings back; the rest stays as it is.
    void restore(const StateValues& values);
    // What closing writes, with the window's outer frame.
    StateValues stored(const QRect& outerFrame) const;
};

}  // namespace pelkor
