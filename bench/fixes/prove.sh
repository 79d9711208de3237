#!/bin/sh
# The proof of the quick fixes at scale: COUNT random grammars of fix_grammars.py, every
# fix on each proved by fix_proof (short sentences alike, random long ones accepted both
# ways, the finding gone, no error added, the result generates), and the code of every
# grammar whose fixes end without error compiled by fpc -Mtp.
# Usage: bench/fixes/prove.sh BUILD [COUNT [SEED]]   (e.g. build 3000 1)
set -eu
build=$1
count=${2:-3000}
seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$0")
mkdir "$work/grm" "$work/pas"
python3 "$here/fix_grammars.py" "$count" "$seed" "$work/grm"
status=0
"$build/fix_proof" --goal 90 --pas "$work/pas" "$work"/grm/*.GRM || status=1
if command -v fpc > /dev/null 2>&1; then
  compiled=0 failed=0
  for pas in "$work"/pas/*.PAS; do
    [ -e "$pas" ] || continue
    if (cd "$work/pas" && fpc -Mtp -o"$work/pas/prog" "$pas" > "$work/fpc.log" 2>&1); then
      compiled=$((compiled + 1))
    else
      failed=$((failed + 1))
      echo "fpc -Mtp refuses $(basename "$pas"):"
      tail -3 "$work/fpc.log"
      status=1
    fi
  done
  echo "fpc -Mtp: $compiled compiled, $failed refused"
else
  echo "fpc is not installed: the generated code was not compiled"
fi
exit $status
