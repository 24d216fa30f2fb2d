#!/usr/bin/env bash
# Start-up of the game next to a bare Qt window, both warm, on the same display.
# Usage: bench/startup/run.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1280x1100x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi
export HOME=$(mktemp -d)  # no state file, no score files
timer="$build/bin/startup_timer"
"$timer" 3 100 "$build/bin/bare_window" >/dev/null  # warm the caches
"$timer" 3 100 "$build/game/pelkor" >/dev/null
bare=$("$timer" "$runs" 1500 "$build/bin/bare_window")
game=$("$timer" "$runs" 1500 "$build/game/pelkor")
echo "$bare"
echo "$game"
awk -v b="$bare" -v g="$game" 'BEGIN {
  split(b, x, "median "); split(x[2], bm, " ");
  split(g, y, "median "); split(y[2], gm, " ");
  printf "start-up ratio game / bare window: %.2f\n", gm[1] / bm[1] }'
