// Synthesises the game's sounds into a folder.
//
//   pelkor_make_sounds <folder>

#include "effects.h"
#include "wav.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char* argv[]) {
    // Exactly one argument, the output folder; anything else prints usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelkor_make_sounds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    // An existing folder is not an error here, so rerunning into the same place works.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "Cannot create the folder %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    const auto& effects = pelkor::sound::effects();
    // all_of stops at the first effect that fails to write, so later sounds are skipped and the
    // exit code is 1.
    const bool ok = std::all_of(effects.begin(), effects.end(), [&](const auto& effect) {
        return pelkor::sound::writeWav((folder / effect.fileName).string(), effect.make());
    });
    return ok ? 0 : 1;
}
