#!/usr/bin/env bash
# Sets up, builds and starts the VELDOR workbench.
set -euo pipefail
cd "$(dirname "$0")"

tools/ensure-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

if [ -x build/veldor ]; then
  exec build/veldor "$@"
fi

# Until the workbench is built, generate the example grammars in batch.
out=build/examples
mkdir -p "$out"
for grm in examples/*.GRM; do
  (cd "$out" && ../veldorc "../../$grm")
done
echo "Generated the examples into $out/"
