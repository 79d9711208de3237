#!/bin/sh
# The example sentences against the enumeration of every short input (build/example_truth)
# on GRAMMARS random grammars of the try run's generator, as many of
# bench/analysis/random_grammars.py and of bench/try/example_shapes.py, from SEED, with
# --examples COUNT. Prints each disagreement and the figures of each corpus.
# Usage: bench/try/example_differential.sh [GRAMMARS [SEED [COUNT]]]
set -eu
cd "$(dirname "$0")/../.."
GRAMMARS=${1:-300}
SEED=${2:-1}
COUNT=${3:-10}
cmake --preset default >/dev/null
cmake --build --preset default --target example_truth -j "${JOBS:-4}" >/dev/null
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 bench/analysis/random_grammars.py "$GRAMMARS" "$SEED" "$WORK/random" >/dev/null
python3 bench/try/example_shapes.py "$GRAMMARS" "$SEED" "$WORK/shapes"
STATUS=0
build/example_truth "$COUNT" "$GRAMMARS" "$SEED" || STATUS=1
build/example_truth "$COUNT" --files "$WORK"/random/*.GRM || STATUS=1
build/example_truth "$COUNT" --files "$WORK"/shapes/*.GRM || STATUS=1
exit $STATUS
