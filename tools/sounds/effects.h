#pragma once

#include "wav.h"

#include <vector>

// The game's four sounds, each ending in a moment of silence.
namespace pelkor::sound {

// "button.wav": a soft click for a small removal.
Samples softClick();
// "pelkap_x.wav": a quick rising arpeggio for a big group.
Samples brightArpeggio();
// "x.wav": the time killer's penalty buzz.
Samples penaltyBuzz();
// "clockchime1.wav": a two-stroke bell at the end of a game.
Samples endChime();

struct Effect {
    const char* fileName;
    Samples (*make)();
};

const std::vector<Effect>& effects();

}  // namespace pelkor::sound
