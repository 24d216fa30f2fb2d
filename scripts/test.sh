#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test and then fuzzes the file readers
# briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
# The tests on, whatever the play command left in the build's cache.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
cd ..
scripts/fuzz.sh 20
