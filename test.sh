#!/usr/bin/env bash
# Builds VELDOR with warnings as errors and runs every test: the main build,
# the ASan+UBSan build, and a bounded fuzz run when clang is present.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
# A test that hangs fails after this many seconds instead of holding the run for ctest's 25
# minutes; the slowest test takes some 10 s on two cores.
test_timeout=300

tools/ensure-deps.sh

echo "== build (warnings as errors)"
cmake --preset default
cmake --build --preset default -j "$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout "$test_timeout"

echo "== ASan+UBSan build and unit tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout "$test_timeout" -L unit

if command -v clang++ >/dev/null && [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "== fuzz"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  tests/fuzz/run.sh build-fuzz build
fi

echo "== all tests passed"
