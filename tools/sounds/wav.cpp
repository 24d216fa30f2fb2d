/*
 * Writes mono 16-bit PCM WAV files: a 44-byte RIFF header, then little-endian samples, written to
 * a ".part" file that is renamed onto the target only after the stream reports success.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace pelkor::sound {

namespace {

// Low byte first, since WAV fields are little-endian.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const std::string& path, const Samples& samples) {
    const std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write("RIFF", 4);
        // The RIFF size counts what follows its field: 4 bytes for "WAVE", 24 for the format chunk
        // and 8 for the data chunk header, plus the samples.
        put32(out, 36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        put32(out, 16);  // size of the format chunk
        put16(out, 1);   // PCM
        put16(out, 1);   // mono
        put32(out, kSampleRate);
        put32(out, kSampleRate * bytesPerSample);
        put16(out, bytesPerSample);
        put16(out, 16);
        out.write("data", 4);
        put32(out, dataBytes);
        for (double s : samples) {
            const double clipped = std::clamp(s, -1.0, 1.0);
            // Clamped to [-1, 1] and scaled to ±32767; the unsigned cast makes put16 write the
            // two's-complement bytes.
            put16(out, static_cast<std::uint16_t>(
                           static_cast<std::int16_t>(std::lround(clipped * 32767.0))));
        }
        out.close();
        // Checking after close also catches errors that only surface when the file is flushed.
        if (!out) {
            std::fprintf(stderr, "Cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace pelkor::sound
