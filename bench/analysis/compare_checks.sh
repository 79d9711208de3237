#!/usr/bin/env bash
# Compares the findings of two veldorc builds (--check, as a program and as a unit) on
# every grammar given (files, or folders whose .GRM files are all taken): the output and
# the exit status must be the same. With CLAIMS=skip, the detail lines that say which
# input the generated parser rejects (or that no example was found) are left out of the
# comparison (the lines "on X the generated parser ..."), for builds that word those
# claims differently.
# Usage: bench/analysis/compare_checks.sh OLD_VELDORC NEW_VELDORC FILE|DIR...
set -euo pipefail
old=$(realpath "${1:?usage: compare_checks.sh OLD_VELDORC NEW_VELDORC FILE|DIR...}")
new=$(realpath "${2:?usage: compare_checks.sh OLD_VELDORC NEW_VELDORC FILE|DIR...}")
shift 2

# The findings of one run, with its exit status last.
findings() {
  local out status=0
  out=$(cd "$(dirname "$2")" && timeout 60 "$1" --check ${3:+"$3"} "$(basename "$2")" 2>&1) || status=$?
  if [ "${CLAIMS:-}" = skip ]; then
    out=$(printf '%s\n' "$out" | LC_ALL=C grep -a -v -E '^  on .+ the generated parser ' || true)
  fi
  printf '%s\nstatus %s\n' "$out" "$status"
}

runs=0 differ=0
while IFS= read -r -d '' grammar; do
  for style in "" --unit; do
    runs=$((runs + 1))
    if [ "$(findings "$old" "$grammar" "$style")" != "$(findings "$new" "$grammar" "$style")" ]; then
      differ=$((differ + 1))
      echo "differs: $grammar ${style:-(program)}"
    fi
  done
done < <(for arg in "$@"; do
           if [ -d "$arg" ]; then find "$arg" -name '*.GRM' -print0; else printf '%s\0' "$arg"; fi
         done)
echo "compare_checks: $runs runs, $differ differ"
[ "$differ" -eq 0 ]
