#!/usr/bin/env bash
# Sets up and builds VELDOR, then starts the workbench in the directory it was called from.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  tools/ensure-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default
)
exec "$root/build/veldor" "$@"
