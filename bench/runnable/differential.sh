#!/bin/sh
# The large differential run of the runnable program against veldorc --try: the examples,
# the fixtures and GRAMMARS random grammars (300) with INPUTS inputs each (40), from
# FIRST_SEED, every input run with and without -t and -s.
# Usage: bench/runnable/differential.sh [GRAMMARS [INPUTS [FIRST_SEED]]]
set -eu
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target veldorc runnable_differential -j "${JOBS:-4}" >/dev/null
exec build/runnable_differential build/veldorc "$@"
