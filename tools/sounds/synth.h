#pragma once

#include "wav.h"

#include <initializer_list>

// A few building blocks for short game sounds.
namespace pelkor::sound {

// One partial of a tone: a multiple of the base frequency, its loudness and how fast it dies
// away (time constant in seconds; longer rings longer).
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

// Room for `seconds` of sound, silent.
Samples silence(double seconds);

// Adds a struck tone starting at `start` seconds: the partials decay exponentially after a short
// attack, so it sounds plucked or rung rather than switched on.
void addStruckTone(Samples& out, double start, double frequency, double amplitude,
                   std::initializer_list<Partial> partials, double attack = 0.003);

// Adds seeded white noise through a one-pole low-pass filter, decaying with `decay`.
void addNoiseBurst(Samples& out, double start, double amplitude, double decay, double cutoff,
                   unsigned seed);

// Scales the sound so its loudest sample reaches `peak`.
void normalise(Samples& s, double peak);

// Ramps the first and last moments in and out, which avoids clicks at the ends.
void fade(Samples& s, double fadeIn, double fadeOut);

// Appends silence. QSoundEffect drops the last moments of a clip, so every sound ends with some.
void padWithSilence(Samples& s, double seconds);

}  // namespace pelkor::sound
