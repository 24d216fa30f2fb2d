#pragma once

#include <string>
#include <vector>

// Sound as the game ships it: 16-bit mono PCM WAV at 44.1 kHz.
namespace pelkor::sound {

inline constexpr int kSampleRate = 44100;

// Samples between -1 and 1.
using Samples = std::vector<double>;

// Writes a temporary file beside `path` and renames it into place, so a build cut short never
// leaves half a file. Prints a message naming the file and returns false on failure.
bool writeWav(const std::string& path, const Samples& samples);

}  // namespace pelkor::sound
