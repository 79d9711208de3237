#!/bin/sh
# Compiles the golden Pascal files and the parsers veldorc generates from examples/ with
# Free Pascal in Turbo Pascal mode (fpc -Mtp), in a temporary directory.
# Usage: pascal_check.sh VELDORC SOURCE_DIR. Exit 77 (skipped) when fpc is not installed.
set -u
veldorc=$1
source_dir=$2

if ! command -v fpc >/dev/null 2>&1; then
  echo "fpc not found: Pascal check skipped (install the Debian package fp-compiler)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# compile FILE.PAS: compiles in a directory of its own, prints the log on failure.
compile() {
  out="$work/out.$$.$(basename "$1" .PAS)"
  mkdir -p "$out"
  if fpc -Mtp -FE"$out" -FU"$out" "$1" >"$out/log" 2>&1; then
    echo "ok      $1"
  else
    echo "FAILED  $1"
    cat "$out/log"
    failed=1
  fi
  rm -rf "$out"
}

for pas in "$source_dir"/tests/grammar/golden/program/*.PAS \
           "$source_dir"/tests/grammar/golden/unit/*.PAS; do
  compile "$pas"
done

for style in program unit; do
  dir="$work/$style"
  mkdir -p "$dir"
  for grm in "$source_dir"/examples/*.GRM; do
    name=$(basename "$grm" .GRM)
    option=""
    [ "$style" = unit ] && option="--unit"
    if (cd "$dir" && "$veldorc" $option "$grm"); then
      compile "$dir/$name.PAS"
    else
      echo "FAILED  veldorc $option $grm"
      failed=1
    fi
  done
done

exit $failed
