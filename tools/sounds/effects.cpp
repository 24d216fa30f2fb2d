/*
 * Builds the game's four sound effects and lists them with their file names. Each maker starts
 * from a fixed length of silence, layers tones, noise or a computed waveform into it, and passes
 * the result through finish.
 */
#include "effects.h"

#include "synth.h"

#include <cmath>
#include <numbers>

namespace pelkor::sound {

namespace {

constexpr double kTail = 0.15;

// Normalising comes first, then the 2 ms fade-in and the given fade-out taper the ends, and the
// 0.15 s tail is added last so it stays silent.
Samples finish(Samples s, double peak, double fadeOut) {
    normalise(s, peak);
    fade(s, 0.002, fadeOut);
    padWithSilence(s, kTail);
    return s;
}

}  // namespace

Samples softClick() {
    Samples s = silence(0.11);
    addNoiseBurst(s, 0, 0.6, 0.004, 3500, 1);
    addStruckTone(s, 0, 1400, 0.5, {{1.0, 1.0, 0.010}, {2.1, 0.3, 0.005}}, 0.0005);
    addStruckTone(s, 0, 520, 0.6, {{1.0, 1.0, 0.022}}, 0.001);
    return finish(s, 0.45, 0.03);
}

Samples brightArpeggio() {
    Samples s = silence(0.42);
    // C6, E6, G6, C7: a major chord climbing in quick steps.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        // Notes start 65 ms apart, so the top C enters at 0.195 s and rings longer than the
        // others.
        const double ring = i == 3 ? 0.16 : 0.09;
        addStruckTone(s, 0.065 * i, notes[i], 1.0,
                      {{1.0, 1.0, ring}, {2.0, 0.28, ring * 0.5}, {3.0, 0.1, ring * 0.3}});
    }
    return finish(s, 0.5, 0.06);
}

Samples penaltyBuzz() {
    Samples s = silence(0.35);
    const double twoPi = 2 * std::numbers::pi;
    double phaseA = 0;
    double phaseB = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Two slightly detuned, falling tones beat against each other: an unmistakable "wrong".
        const double pitch = 150 - 40 * t / 0.35;
        phaseA += twoPi * pitch / kSampleRate;
        phaseB += twoPi * pitch * 1.06 / kSampleRate;
        double v = 0;
        // Fourteen harmonics at 1/n give each tone a sawtooth-like buzz.
        for (int n = 1; n <= 14; ++n) {
            v += (std::sin(n * phaseA) + std::sin(n * phaseB)) / n;
        }
        // A 10 ms rise, then a 9 Hz tremolo between half and full level.
        const double envelope = std::min(1.0, t / 0.01) * (0.75 + 0.25 * std::cos(twoPi * 9 * t));
        s[i] = v * envelope;
    }
    return finish(s, 0.4, 0.08);
}

Samples endChime() {
    Samples s = silence(1.5);
    // Bell partials: a hum below, the strike tone, a minor third, a fifth and the nominal above.
    const std::initializer_list<Partial> bell = {
        {0.5, 0.35, 0.9}, {1.0, 1.0, 0.65},  {1.19, 0.45, 0.4}, {1.5, 0.3, 0.35},
        {2.0, 0.5, 0.3},  {2.74, 0.2, 0.15}, {4.07, 0.12, 0.08}};
    addStruckTone(s, 0.0, 784.0, 1.0, bell, 0.002);
    // The second stroke starts at 0.42 s, a minor third lower.
    addStruckTone(s, 0.42, 659.3, 1.0, bell, 0.002);
    return finish(s, 0.5, 0.25);
}

const std::vector<Effect>& effects() {
    static const std::vector<Effect> all = {
        {"button.wav", &softClick},
        {"pelkap_x.wav", &brightArpeggio},
        {"x.wav", &penaltyBuzz},
        {"clockchime1.wav", &endChime},
    };
    return all;
}

}  // namespace pelkor::sound
