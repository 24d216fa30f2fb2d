#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
# Without the tests and benchmarks, which need packages a player does not.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)" --target pelkor
exec build/game/pelkor
