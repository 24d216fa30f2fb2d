#!/usr/bin/env bash
# Start-up of the game with state files whose values would make it allocate or compute by their
# size, next to a start with a good file: for each, exec to the main window mapped and to its
# complete first frame, and the peak memory. The message about a bad file comes first; it is
# answered at once, so that the main window the player then meets is measured too. Then the
# closing, while a sparse file of 1 GiB and of 4 GiB lies at the state file's lock: the close
# request to the game's end, and the peak memory.
# Usage: bench/startup/bad_state_files.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
if [ -z "${DISPLAY:-}" ]; then
  # A display number of its own: other runs may have theirs at the same time.
  number=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1280x1100x24 >"$number" 2>/dev/null &
  xvfb=$!
  trap 'kill $xvfb; rm -f "$number"' EXIT
  until [ -s "$number" ]; do sleep 0.1; done
  export DISPLAY=:$(cat "$number")
fi
timer="$build/bin/startup_timer"
game="$build/game/pelkor"

# name, then the twelve lines
cases=(
  "good_file       40 50 30 1 1 0 0 xxxx - 0 420 580"
  "cell_2147483647 40 50 2147483647 1 1 0 0 xxxx - 0 420 580"
  "size_20000      40 50 30 1 1 0 0 xxxx - 0 20000 20000"
  "size_100000     40 50 30 1 1 0 0 xxxx - 0 100000 100000"
  "all_2147483647  2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 xxxx - 2147483647 2147483647 2147483647"
  "corner_min      -2147483648 -2147483648 30 1 1 0 0 xxxx - 0 420 580"
)
for entry in "${cases[@]}"; do
  read -r name lines <<<"$entry"
  HOME=$(mktemp -d)
  export HOME XDG_RUNTIME_DIR=$HOME
  mkdir -p "$HOME/Pelkor"
  printf '%s\n' $lines >"$HOME/Pelkor/pelkor.ini"
  echo "== $name"
  # The game is ended by a signal: its closing never runs, so every run meets the same file.
  answer=--answer
  [ "$name" = good_file ] && answer=
  "$timer" $answer "$runs" 1500 "$game"
  rm -rf "$HOME"
done

closer="$build/bin/closing_timer"
for size in 1073741824 4294967296; do
  HOME=$(mktemp -d)
  export HOME XDG_RUNTIME_DIR=$HOME
  mkdir -p "$HOME/Pelkor"
  echo "== closing past a lock file of $size bytes"
  "$closer" "$runs" 500 "$HOME/Pelkor/pelkor.ini.lock" "$size" "$game"
  rm -rf "$HOME"
done
