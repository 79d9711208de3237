#!/usr/bin/env bash
# Times whole runs of BUILD_DIR/veldorc in every mode on every grammar given (files, or
# folders whose files are all taken) and lists the slowest: generation as a program and as
# a unit, --check, --try on a small input, --examples and --diagrams, in milliseconds of CPU
# time (user and system), which other programs on a busy machine do not stretch as they do
# the wall clock. A run past half its bound is run twice more and the best of the three
# counts. Exit status 1 when one takes longer than its bound, so a release build can replay
# a corpus against the time bounds; with KEEP_DIR set, the grammars over one are copied there.
# Bounds: LIMIT_MS (default 100) for every mode, or LIMIT_MS_PROGRAM, LIMIT_MS_UNIT,
# LIMIT_MS_CHECK, LIMIT_MS_TRY, LIMIT_MS_EXAMPLES, LIMIT_MS_DIAGRAMS for one. MODES (default
# "program unit check try examples diagrams") chooses the modes; EXAMPLES the count asked
# of --examples (100). A run is stopped after twenty times its bound of CPU time (at least
# a second), and counts as that long: a mode that never ends fails the replay, not holds it.
# Usage: bench/slowest_inputs.sh BUILD_DIR [-n COUNT] FILE|DIR...
set -euo pipefail
build_dir=${1:?usage: bench/slowest_inputs.sh BUILD_DIR [-n COUNT] FILE|DIR...}
shift
count=10
if [ "${1:-}" = "-n" ]; then count=${2:?-n needs a count}; shift 2; fi
limit_ms=${LIMIT_MS:-100}
modes=${MODES:-program unit check try examples diagrams}
veldorc=$(cd "$build_dir" && pwd)/veldorc
[ -x "$veldorc" ] || { echo "slowest_inputs: $veldorc not built" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'A a 1 ( ) ; + x\n' >"$work/IN.in"   # the small input of --try

# The bound of a mode, in ms.
bound_of() {
  local name="LIMIT_MS_${1^^}"
  echo "${!name:-$limit_ms}"
}

# The options of veldorc in a mode.
options_of() {
  case $1 in
    program) ;;
    unit) echo --unit ;;
    check) echo --check ;;
    try) echo --try IN.in ;;
    examples) echo --examples "${EXAMPLES:-100}" ;;
    diagrams) echo --diagrams IN.html ;;
    *) echo "slowest_inputs: no mode $1" >&2; exit 2 ;;
  esac
}

# CPU nanoseconds (to the millisecond) of one run of veldorc with the given options on IN.GRM,
# stopped past CAP_S seconds of CPU.
one_run() {
  local times user system
  times=$( { TIMEFORMAT='%3U %3S'
             time (ulimit -t "$cap_s"; "$veldorc" "$@" IN.GRM >/dev/null 2>&1) || true; } 2>&1 )
  times=${times##*$'\n'}   # the figures come last, after any word of the shell on a crash
  user=${times% *} system=${times#* }
  echo $(( (10#${user/./} + 10#${system/./}) * 1000000 ))
}

# The cheapest of one run, or of three when the first is past half of BOUND_NS.
best_run() {
  local bound_ns=$1 best took
  shift
  best=$(one_run "$@")
  if [ "$best" -gt $((bound_ns / 2)) ]; then
    for _ in 1 2; do
      took=$(one_run "$@")
      if [ "$took" -lt "$best" ]; then best=$took; fi
    done
  fi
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
  for mode in $modes; do
    bound_ns=$(( $(bound_of "$mode") * 1000000 ))
    cap_s=$(( ($(bound_of "$mode") * 20 + 999) / 1000 ))
    # shellcheck disable=SC2046  # the options are words
    took=$(best_run "$bound_ns" $(options_of "$mode"))
    echo "$took $mode $bound_ns $input"
  done
  rm -f IN.PAS IN.html
done | sort -rn >times.txt

echo "slowest of $(wc -l <times.txt) runs over ${#inputs[@]} grammars (CPU ms, best of three past half the bound):"
head -n "$count" times.txt | awk '{ printf "%8.1f  %-8s %s\n", $1 / 1e6, $2, $4 }'
for mode in $modes; do
  awk -v mode="$mode" '$2 == mode { printf "slowest %-8s %8.1f ms  %s\n", mode, $1 / 1e6, $4; exit }' times.txt
done
awk '$1 > $3' times.txt >over.txt
if [ -s over.txt ]; then
  awk '{ printf "slowest_inputs: %s took %.1f ms, over its bound of %.0f ms: %s\n", $2, $1 / 1e6, $3 / 1e6, $4 }' \
    over.txt >&2
  if [ -n "${KEEP_DIR:-}" ]; then
    awk '{ print $4 }' over.txt | sort -u | while IFS= read -r slow; do
      case $slow in "$KEEP_DIR"/*) continue ;; esac   # kept there already
      cp "$slow" "$KEEP_DIR/"
      echo "kept $slow in $KEEP_DIR" >&2
    done
  fi
  exit 1
fi
