/*
 * Implements the sample-level building blocks. Tones and noise are added into a buffer from a
 * start time up to its end, and normalise, fade and padWithSilence post-process a finished buffer.
 * Every time converts to an index through sampleAt.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pelkor::sound {

namespace {

// Negative times clamp to 0 and fractional samples are truncated.
std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

}  // namespace

Samples silence(double seconds) {
    return Samples(sampleAt(seconds), 0.0);
}

void addStruckTone(Samples& out, double start, double frequency, double amplitude,
                   std::initializer_list<Partial> partials, double attack) {
    const double twoPi = 2 * std::numbers::pi;
    // Tones never grow the buffer: they are cut at its end, and a start past the end adds nothing.
    for (std::size_t i = sampleAt(start); i < out.size(); ++i) {
        const double t = static_cast<double>(i - sampleAt(start)) / kSampleRate;
        const double rise = std::min(1.0, t / attack);
        double v = 0;
        for (const Partial& partial : partials) {
            const double f = frequency * partial.ratio;
            // Partials at or above half the sample rate are skipped to avoid aliasing.
            if (f < kSampleRate / 2.0) {
                v += partial.amplitude * std::exp(-t / partial.decay) * std::sin(twoPi * f * t);
            }
        }
        out[i] += amplitude * rise * v;
    }
}

void addNoiseBurst(Samples& out, double start, double amplitude, double decay, double cutoff,
                   unsigned seed) {
    const double alpha =
        1 - std::exp(-2 * std::numbers::pi * cutoff / static_cast<double>(kSampleRate));
    std::uint32_t state = seed * 2654435761U + 1U;
    double filtered = 0;
    for (std::size_t i = sampleAt(start); i < out.size(); ++i) {
        const double t = static_cast<double>(i - sampleAt(start)) / kSampleRate;
        state = state * 1664525U + 1013904223U;
        // The top 24 bits of the generator state scale to [-1, 1).
        const double white =
            static_cast<double>(state >> 8) / static_cast<double>(1U << 24) * 2 - 1;
        filtered += alpha * (white - filtered);
        out[i] += amplitude * std::exp(-t / decay) * filtered;
    }
}

void normalise(Samples& s, double peak) {
    double loudest = 0;
    for (double v : s) {
        loudest = std::max(loudest, std::abs(v));
    }
    // A silent buffer is left unchanged instead of dividing by zero.
    if (loudest > 0) {
        std::transform(s.begin(), s.end(), s.begin(), [&](double v) { return v * peak / loudest; });
    }
}

void fade(Samples& s, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(s.size(), sampleAt(fadeIn));
    const std::size_t out = std::min(s.size(), sampleAt(fadeOut));
    for (std::size_t i = 0; i < in; ++i) {
        s[i] *= static_cast<double>(i) / static_cast<double>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        // The last sample is multiplied by 0, so the fade-out ends exactly on silence; the fade-in
        // likewise starts at 0.
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    }
}

void padWithSilence(Samples& s, double seconds) {
    s.resize(s.size() + sampleAt(seconds), 0.0);
}

}  // namespace pelkor::sound
