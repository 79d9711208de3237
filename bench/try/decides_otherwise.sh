#!/bin/sh
# The expected lists of the try run proved where they are hardest: random grammars (COUNT
# of each generator, 3000, from SEED: the differential's own and the checks') of which
# veldorc --check says the generated code decides otherwise than the grammar, with the
# fixtures that do so on purpose, each run on INPUTS inputs with every error's expected
# symbols tried one by one in the compiled parser.
# Usage: bench/try/decides_otherwise.sh [COUNT [SEED [INPUTS]]]
set -eu
cd "$(dirname "$0")/../.."
COUNT=${1:-3000}
SEED=${2:-11}
INPUTS=${3:-40}
cmake --preset default >/dev/null
cmake --build --preset default --target veldorc try_differential -j "${JOBS:-4}" >/dev/null
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/all" "$WORK/chosen"
python3 bench/analysis/random_grammars.py "$COUNT" "$SEED" "$WORK/all" >/dev/null
build/try_differential --write "$WORK/all" "$COUNT" "$SEED"
for G in "$WORK"/all/*.GRM; do
  if build/veldorc --check "$G" 2>&1 | grep -q "but the generated code"; then cp "$G" "$WORK/chosen/"; fi
done
for G in tests/try/grammars/*.GRM tests/analysis/golden/program/MISMATCH*.GRM; do cp "$G" "$WORK/chosen/"; done
echo "grammars whose code decides otherwise: $(ls "$WORK/chosen" | wc -l) of $((2 * COUNT)) random ones and the fixtures"
build/try_differential --dir "$WORK/chosen" "$INPUTS" "$INPUTS"
