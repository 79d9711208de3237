#!/usr/bin/env bash
# Runs two builds of veldorc on every grammar given (files, or folders whose .GRM files are
# all taken, however deep; every file with ALL_FILES=1, for a fuzz corpus) and compares what each leaves: for generation as a program and
# as a unit, and for --check in both styles, the written file's checksum (or its absence),
# stderr and the exit status. MODES chooses among "program unit check check-unit" (all by
# default). Lists each grammar that differs; exit status 1 when one does.
# Usage: bench/compare_outputs.sh OLD_VELDORC NEW_VELDORC FILE|DIR...
set -euo pipefail
old=$(realpath "${1:?usage: bench/compare_outputs.sh OLD_VELDORC NEW_VELDORC FILE|DIR...}")
new=$(realpath "${2:?usage: bench/compare_outputs.sh OLD_VELDORC NEW_VELDORC FILE|DIR...}")
shift 2
jobs=${JOBS:-4}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for arg in "$@"; do
  if [ -d "$arg" ]; then
    if [ "${ALL_FILES:-0}" = 1 ]; then
      find "$(realpath "$arg")" -type f -print0
    else
      find "$(realpath "$arg")" -type f -name '*.GRM' -print0
    fi
  else
    printf '%s\0' "$(realpath "$arg")"
  fi
done >"$work/inputs"

# One grammar: what every mode leaves with one build, as lines "MODE STATUS SUMS".
outcome() {
  local veldorc=$1 input=$2 dir=$3 mode options status
  mkdir -p "$dir"
  for mode in ${MODES:-program unit check check-unit}; do
    rm -f "$dir"/IN.*
    cp "$input" "$dir/IN.GRM"
    case $mode in
      program) options=() ;;
      unit) options=(--unit) ;;
      check) options=(--check) ;;
      check-unit) options=(--check --unit) ;;
    esac
    status=0
    (cd "$dir" && timeout 60 "$veldorc" "${options[@]}" IN.GRM >stdout 2>stderr) || status=$?
    echo "$mode $status $(cd "$dir" && cat stdout stderr | sha1sum | cut -c1-16)" \
      "$( (cd "$dir" && [ -e IN.PAS ] && sha1sum <IN.PAS | cut -c1-16) || echo none)"
  done
}

compare_one() {
  local input=$1 slot
  slot=$(mktemp -d -p "$work")
  if [ "$(outcome "$old" "$input" "$slot/old")" != "$(outcome "$new" "$input" "$slot/new")" ]; then
    echo "differs: $input"
  fi
  rm -rf "$slot"
}
export -f outcome compare_one
export old new work MODES

xargs -0 -n 1 -P "$jobs" bash -c 'compare_one "$0"' <"$work/inputs" >"$work/report"
count=$(tr -cd '\0' <"$work/inputs" | wc -c)
differing=$(wc -l <"$work/report")
cat "$work/report"
echo "compare_outputs: $count grammars, $(wc -w <<<"${MODES:-program unit check check-unit}") runs each with each build; $differing differ"
[ "$differing" -eq 0 ]
