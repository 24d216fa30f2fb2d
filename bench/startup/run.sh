#!/usr/bin/env bash
# Start-up of the game next to a bare Qt window, both warm, in turn on the same display:
# exec to the first mapped window, exec to the complete first frame, peak memory; then the
# game's peak memory after a session of play and the time the background command takes.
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
HOME=$(mktemp -d)  # no state file, no score files
export HOME XDG_RUNTIME_DIR=$HOME
timer="$build/bin/startup_timer"
"$timer" 3 300 "$build/bin/bare_window" "$build/game/pelkor" >/dev/null  # warm the caches
"$timer" "$runs" 1000 "$build/bin/bare_window" "$build/game/pelkor"
photo="$HOME/photo.jpg"
"$build/bin/play_session" photo "$photo"
"$build/bin/play_session" play "$build/game" "$photo"
