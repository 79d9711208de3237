#!/usr/bin/env bash
# The scale benchmark (bench/scale/scale.py): every family of grammar shapes at 8, 16, 32
# and 64 KiB, the CPU time and peak memory of each veldorc mode on it and of the syntax
# diagram's redraw, with the growth per doubling. Builds its two tools first.
# Usage: bench/scale/run.sh BUILD_DIR [FAMILY...]   (SIZES, REPS, MODES, LIMIT_S, KEEP: see scale.py)
set -euo pipefail
build_dir=${1:?usage: bench/scale/run.sh BUILD_DIR [FAMILY...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build_dir" --target veldorc measure_run diagram_redraw_bench -j 4 >/dev/null
exec python3 "$here/scale.py" "$build_dir" "$@"
