#!/bin/sh
# The runnable program's speed on an input of about SIZE bytes (1 MB) for each example
# grammar, beside veldorc --try on the same input: the program without options (the
# verdict alone) and with -t (the tree, as veldorc prints it), with hyperfine, which
# tools/ensure-deps.sh bench installs. The outputs are compared first.
# Usage: bench/runnable/speed.sh [BUILD [SIZE]]
set -eu
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
SIZE=${2:-1000000}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp examples/*.GRM "$WORK"
cd "$WORK"
# A sentence of each grammar as long as SIZE, over many lines.
awk -v n="$SIZE" 'BEGIN { s = "1 + 2 * (3 - x) + abc_1 * 42"; printf "%s", s;
  for (l = length(s); l < n; l += 18) { printf " + (7 * y2 - -4)\r\n"; } print " ;" }' > EXPR.txt
awk -v n="$SIZE" 'BEGIN { printf "PROGRAM demo;\nBEGIN\n  x := 1";
  for (l = 0; l < n; l += 60) printf ";\n  IF x < 10 THEN WRITE(x + 1) ELSE y := x + 2;  (* two *)"; print "\nEND." }' > STATEMNT.txt
# LISTS takes one element a list: lists nested 20,000 deep, and the rest a long comment.
awk -v n="$SIZE" 'BEGIN { for (d = 0; d < 20000; d++) printf "(";
  printf "abc (* "; for (l = 40000; l < n; l += 32) printf "a comment\tof thirty-two bytes\n";
  printf "*)"; for (d = 0; d < 20000; d++) printf ")"; print "" }' > LISTS.txt
for G in EXPR STATEMNT LISTS; do
  "$OLDPWD/$BUILD/veldorc" --runnable $G.GRM
  fpc -Mtp -O2 $G.PAS > /dev/null
  "$OLDPWD/$BUILD/veldorc" --try $G.txt $G.GRM > veldorc.out
  ./$G -t $G.txt > program.out
  cmp -s veldorc.out program.out || { echo "$G: the trees differ"; exit 1; }
  ./$G $G.txt
  echo "$G: $(wc -c < $G.txt) bytes, $(wc -l < program.out) tree lines, accepted by both"
  hyperfine -N --warmup 1 --runs 5 --export-markdown $G.md \
    "./$G $G.txt" "./$G -t $G.txt" "$OLDPWD/$BUILD/veldorc --try $G.txt $G.GRM" > /dev/null
  cat $G.md
done
