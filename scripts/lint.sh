#!/usr/bin/env bash
# Checks formatting, clang-tidy and cppcheck on our own code; prints what it finds and fails if
# anything was found. Needs a configured build in build/ (scripts/test.sh makes one).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

# A checker that is missing, or clang-tidy without the build's compile commands, would find
# nothing: that is no clean bill. scripts/install-deps.sh all installs all three checkers.
missing=()
for tool in clang-format clang-tidy cppcheck; do
  command -v "$tool" > /dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "lint: missing ${missing[*]}; scripts/install-deps.sh all installs them" >&2
  exit 1
fi
if [ ! -f build/compile_commands.json ]; then
  echo "lint: no build/compile_commands.json for clang-tidy; scripts/test.sh configures one" >&2
  exit 1
fi

status=0
dirs=(rules storage toolkit mainwindow highscores dialogs resources app tests bench tools fuzz)

mapfile -t sources < <(git ls-files "${dirs[@]/%//*.cpp}" "${dirs[@]/%//*.h}")
unformatted=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1 | grep -E "^[^ ].*: error:" | cut -d: -f1 | sort -u)
[ -n "$unformatted" ] && { printf "not clang-formatted: %s
" $unformatted; status=1; }

mapfile -t units < <(git ls-files "${dirs[@]/%//*.cpp}")
tidy=$(printf '%s\n' "${units[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p build --quiet 2>/dev/null |
       grep -E 'warning:|error:' | sort -u)
[ -n "$tidy" ] && { echo "$tidy"; status=1; }

# cppcheck reads our code without Qt's headers: it cannot see members read through
# std::array::at() or a test's GetParam(), nor Google Benchmark's callback signature.
found=$(cppcheck --enable=warning,style,performance,portability --library=qt --library=googletest \
          --inline-suppr --quiet -j"$(nproc)" -I . -I tests --suppress=missingInclude \
          --suppress=missingIncludeSystem --suppress=unusedStructMember \
          --suppress=constParameterCallback "${dirs[@]}" 2>&1 | grep -E '^[a-z].*:[0-9]+:')
[ -n "$found" ] && { echo "$found"; status=1; }

[ $status -eq 0 ] && echo "lint: clean"
exit $status
