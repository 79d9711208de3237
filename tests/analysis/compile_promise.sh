#!/bin/sh
# The compile promise of veldorc --check, on the grammars of tests/analysis/compile (made
# by bench/analysis/random_grammars.py 40 9, with names that Free Pascal reads in its own
# way: Writeln, units it loads by itself, blanks and comments), the check fixtures and
# examples/: in both output styles, --check reports no error exactly when veldorc generates the file and
# Free Pascal (fpc -Mtp) compiles it.
# Usage: compile_promise.sh VELDORC SOURCE_DIR. Exit 77 (skipped) when fpc is not installed.
set -u
veldorc=$1
source_dir=$2

if ! command -v fpc >/dev/null 2>&1; then
  echo "fpc not found: compile promise skipped (install the Debian package fp-compiler)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
runs=0

for grm in "$source_dir"/tests/analysis/compile/*.GRM \
           "$source_dir"/tests/analysis/golden/program/*.GRM \
           "$source_dir"/tests/analysis/golden/unit/*.GRM \
           "$source_dir"/examples/*.GRM; do
  name=$(basename "$grm" .GRM)
  for option in "" --unit; do
    runs=$((runs + 1))
    dir="$work/run$runs"
    mkdir -p "$dir"
    if "$veldorc" --check $option "$grm" 2>/dev/null; then promised=ok; else promised=error; fi
    if (cd "$dir" && "$veldorc" $option "$grm" 2>/dev/null) &&
       fpc -Mtp -FE"$dir" -FU"$dir" "$dir/$name.PAS" >"$dir/log" 2>&1; then
      truth=ok
    else
      truth=error
    fi
    if [ "$promised" != "$truth" ]; then
      echo "DIFFERS $grm ${option:-program}: check says $promised, compiling says $truth"
      [ -f "$dir/log" ] && grep -E 'Error|Fatal' "$dir/log" | head -3
      failed=1
    fi
    rm -rf "$dir"
  done
done

echo "$runs runs"
exit $failed
