#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing Pelkor need.
# Skips apt entirely when everything is already there, so a second run takes seconds.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libcanberra-dev libx11-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # running the game and its window tests
  qt6-qpa-plugins libcanberra-pulse fonts-dejavu-core
  # start-up benchmark, screenshots and the window tests under a virtual display with a window
  # manager
  xvfb xauth x11-utils openbox libxtst-dev
  # fuzzing the file readers and the sanitizer build: clang, libFuzzer and the sanitizer
  # runtimes, and llvm-symbolizer for readable reports
  clang libclang-rt-14-dev llvm-14
  # the sound player's test plays through a sound server of its own and records its output
  pulseaudio pulseaudio-utils
)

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
