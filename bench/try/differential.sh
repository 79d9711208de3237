#!/bin/sh
# The large differential run of the try run against the generated parser compiled with
# fpc -Mtp: GRAMMARS random grammars (300) with INPUTS inputs each (60), from FIRST_SEED,
# the expected symbols of LISTS errors (4) of each tried one by one in the program.
# Usage: bench/try/differential.sh [GRAMMARS [INPUTS [FIRST_SEED [LISTS]]]]
set -eu
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target try_differential -j "${JOBS:-4}" >/dev/null
exec build/try_differential "$@"
