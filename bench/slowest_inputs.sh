#!/usr/bin/env bash
# Times whole runs of BUILD_DIR/veldorc, as a program and as a unit, on every grammar
# given (files, or folders whose files are all taken) and lists the slowest: the best of
# three runs each, in milliseconds of CPU time (user and system), which other programs on
# a busy machine do not stretch as they do the wall clock. Exit status 1 when one takes
# longer than LIMIT_MS (default 100), so a release build can replay a corpus against the
# time bound; with KEEP_DIR set, the grammars over it are copied there.
# Usage: bench/slowest_inputs.sh BUILD_DIR [-n COUNT] FILE|DIR...
set -euo pipefail
build_dir=${1:?usage: bench/slowest_inputs.sh BUILD_DIR [-n COUNT] FILE|DIR...}
shift
count=10
if [ "${1:-}" = "-n" ]; then count=${2:?-n needs a count}; shift 2; fi
limit_ms=${LIMIT_MS:-100}
veldorc=$(cd "$build_dir" && pwd)/veldorc
[ -x "$veldorc" ] || { echo "slowest_inputs: $veldorc not built" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CPU nanoseconds (to the millisecond) of the cheapest of three runs of veldorc with the
# given options on IN.GRM.
best_of_three() {
  local best=-1 times user system took
  for _ in 1 2 3; do
    times=$( { TIMEFORMAT='%3U %3S'; time "$veldorc" "$@" IN.GRM >/dev/null 2>&1 || true; } 2>&1 )
    times=${times##*$'\n'}   # the figures come last, after any word of the shell on a crash
    user=${times% *} system=${times#* }
    took=$(( (10#${user/./} + 10#${system/./}) * 1000000 ))
    if [ "$best" -lt 0 ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  echo "$best"
}

inputs=()
for arg in "$@"; do
  arg=$(realpath "$arg")  # the runs take place in $work
  if [ -d "$arg" ]; then
    while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$arg" -type f -print0)
  else
    inputs+=("$arg")
  fi
done

cd "$work"
for input in "${inputs[@]}"; do
  cp "$input" IN.GRM
  for style in program unit; do
    options=()
    [ "$style" = unit ] && options=(--unit)
    echo "$(best_of_three "${options[@]}") $style $input"
  done
done | sort -rn >times.txt

echo "slowest of $(wc -l <times.txt) runs over ${#inputs[@]} grammars (best of three, CPU ms):"
head -n "$count" times.txt | awk '{ printf "%8.1f  %-7s %s\n", $1 / 1e6, $2, $3 }'
worst=$(head -n 1 times.txt | awk '{ print $1 }')
if [ "${worst:-0}" -gt $((limit_ms * 1000000)) ]; then
  echo "slowest_inputs: over the bound of $limit_ms ms" >&2
  if [ -n "${KEEP_DIR:-}" ]; then
    awk -v bound=$((limit_ms * 1000000)) '$1 > bound { print $3 }' times.txt | sort -u |
      while IFS= read -r slow; do cp "$slow" "$KEEP_DIR/"; echo "kept $slow in $KEEP_DIR" >&2; done
  fi
  exit 1
fi
