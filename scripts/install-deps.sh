#!/usr/bin/env bash
# Installs the Debian 12 packages that Pelkor needs:
#   scripts/install-deps.sh play   what building and running the game needs, and no more
#   scripts/install-deps.sh all    that and what its tests, benchmarks, fuzzing, sanitizer build
#                                  and lint need (the default)
# Skips apt entirely when everything is already there, so a second run takes seconds.
set -euo pipefail

play=(
  # building the game
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libcanberra-dev libxcb1-dev
  # running it
  qt6-qpa-plugins libcanberra-pulse fonts-dejavu-core
)

development=(
  # the tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # start-up benchmark, screenshots and the window tests under a virtual display with a window
  # manager
  libx11-dev xvfb xauth x11-utils openbox libxtst-dev
  # fuzzing the file readers and the sanitizer build: clang, libFuzzer and the sanitizer
  # runtimes, and llvm-symbolizer for readable reports
  clang libclang-rt-14-dev llvm-14
  # the sound player's test plays through a sound server of its own and records its output
  pulseaudio pulseaudio-utils
  # scripts/lint.sh
  clang-format clang-tidy cppcheck
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  all) packages=("${play[@]}" "${development[@]}") ;;
  *)
    echo "usage: $0 [play|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root to install them." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
