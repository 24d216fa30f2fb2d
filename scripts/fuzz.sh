#!/usr/bin/env bash
# Fuzzes the readers of the state file and of the score files with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, each for the given number of seconds
# (default 20, as CI runs it). For a long run on several cores:
#   FUZZ_JOBS=4 scripts/fuzz.sh 3600
# The corpus grows in build-fuzz/corpus/, starting from the seeds in fuzz/corpus/; an input that
# breaks a reader lands in build-fuzz/crashes/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
jobs="${FUZZ_JOBS:-1}"

scripts/install-deps.sh all
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELKOR_FUZZ=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build-fuzz -j4 --target fuzz_statefile fuzz_scorefile

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
repo="$PWD"
cd build-fuzz  # libFuzzer writes the logs of its jobs into the working folder
mkdir -p crashes
for reader in statefile scorefile; do
  mkdir -p "corpus/$reader"
  echo "Fuzzing the $reader reader for $seconds s"
  if ! "bin/fuzz_$reader" -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
      -dict="$repo/fuzz/$reader.dict" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="crashes/$reader-" -print_final_stats=1 \
      "corpus/$reader" "$repo/fuzz/corpus/$reader" > "$reader.log" 2>&1; then
    cat "$reader.log" fuzz-*.log 2>/dev/null || true
    echo "The $reader reader failed on an input now in build-fuzz/crashes/" >&2
    exit 1
  fi
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|^Done" "$reader.log" || tail -n 3 "$reader.log"
done
