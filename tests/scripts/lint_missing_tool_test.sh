#!/usr/bin/env bash
# scripts/lint.sh with one of its checkers missing from PATH fails and names it, rather than
# finding nothing and calling the code clean.
set -uo pipefail
lint="$1"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
failed=0
for missing in clang-format clang-tidy cppcheck; do
  rm -f "$bin"/*
  for tool in dirname clang-format clang-tidy cppcheck; do
    [ "$tool" = "$missing" ] || ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  output=$(PATH="$bin" "$BASH" "$lint" 2>&1)
  status=$?
  if [ $status -eq 0 ] || ! grep -q "missing $missing" <<< "$output" || grep -q clean <<< "$output"; then
    echo "without $missing: exit status $status, said: $output"
    failed=1
  fi
done
exit $failed
