#!/usr/bin/env bash
# Runs the grammar fuzz target built in BUILD_DIR: first every kept regression input and
# every byte-prefix of the example grammars once, then about 60 s of fuzzing from a seed
# corpus of the examples, the golden grammars and the regressions; then the try run's
# target, from the examples with the golden inputs of veldorc --try; then the checks'
# target over the same inputs once and a shorter run from the check fixtures. With
# RELEASE_DIR, the regressions, release/ and the corpus the grammar target grew are then
# replayed through its veldorc, timed.
#
# The fuzzing starts from FUZZ_SEED (1 by default): a run then tries the inputs an earlier,
# longer run of the same seed has tried, so the test's result does not depend on chance.
# Longer searches for new faults set a seed of their own (FUZZ_SEED=0: a random one).
#
# Time bounds: an input is done in 100 ms in the release build. This instrumented build
# (ASan, UBSan, coverage) runs the writers some 10 to 50 times slower, and most inputs
# twice (as a program and as a unit): the slowest kept input, whose output reaches its
# bound, takes about 0.25 s here, and an input whose repetitions test sets of thousands
# of names up to the bound some 2 s. A timeout of 10 s stays clear of that on a loaded
# machine (the timeout counts wall time). The release replay runs every mode of veldorc
# (generation in both styles, --check, --try on a small input, --examples, --diagrams) on
# every input and counts CPU time, which a busy machine stretches far less; it fails past
# RELEASE_LIMIT_MS (250 by default, above what a loaded machine does to 100 ms) in any
# mode, or past LIMIT_MS_CHECK, LIMIT_MS_TRY, ... for that mode (bench/slowest_inputs.sh),
# and lists the slowest runs: the figures for the bounds. It also replays release/, the
# largest grammars of the shapes that were slow for one mode or another, on which the
# instrumented checks take many seconds.
set -euo pipefail
build_dir=${1:?usage: tests/fuzz/run.sh BUILD_DIR [RELEASE_DIR]}
release_dir=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
fuzzer=$(cd "$build_dir" && pwd)/grammar_fuzz
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-10}
seed=${FUZZ_SEED:-1}
[ -x "$fuzzer" ] || { echo "fuzz: $fuzzer not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/checks" "$work/corpus" "$work/found"

# Regression inputs and every prefix of every example, each run once (-runs=0).
cp "$here"/regressions/* "$work/checks/"
for grammar in "$root"/examples/*.GRM; do
  size=$(stat -c %s "$grammar")
  base=$(basename "$grammar" .GRM)
  for ((n = 0; n <= size; n++)); do head -c "$n" "$grammar" >"$work/checks/$base.$n"; done
done
echo "fuzz: $(ls "$work/checks" | wc -l) regression and prefix inputs"
"$fuzzer" -runs=0 -max_len=65520 -timeout="$timeout" -rss_limit_mb=4096 "$work/checks" \
  2>"$work/checks.log" ||
  { tail -40 "$work/checks.log" >&2; echo "fuzz: a regression input failed" >&2; exit 1; }

# The bounded fuzz run; new inputs stay in the scratch corpus, crashes in found/.
cp "$here"/regressions/* "$root"/examples/*.GRM "$work/corpus/"
find "$root/tests/grammar" -name '*.GRM' -exec cp {} "$work/corpus/" \;
"$fuzzer" -seed="$seed" -max_total_time="$seconds" -max_len=65520 -timeout="$timeout" -rss_limit_mb=4096 \
  -dict="$here/grammar.dict" -artifact_prefix="$work/found/" -print_final_stats=1 \
  "$work/corpus" 2>"$work/fuzz.log" ||
  { tail -60 "$work/fuzz.log" >&2
    for crash in "$work"/found/*; do [ -e "$crash" ] && cp "$crash" "$root/tests/fuzz/"; done
    echo "fuzz: failure; the input was copied to tests/fuzz/" >&2; exit 1; }
grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$work/fuzz.log" | tail -2 || true
echo "fuzz: no failure in ${seconds}s"

# The try run: each example grammar with a sample input after a NUL, then a shorter run.
try_fuzzer=$(cd "$build_dir" && pwd)/try_fuzz
try_seconds=${FUZZ_TRY_SECONDS:-20}
[ -x "$try_fuzzer" ] || { echo "fuzz: $try_fuzzer not built" >&2; exit 1; }
mkdir -p "$work/try"
for input in "$root"/tests/try/golden/*.in; do
  base=$(basename "$input" .in)
  { cat "$root/examples/${base%%.*}.GRM"; printf '\0'; cat "$input"; } >"$work/try/$base"
done
"$try_fuzzer" -seed="$seed" -max_total_time="$try_seconds" -max_len=65520 -timeout=20 -rss_limit_mb=4096 \
  -dict="$here/grammar.dict" -artifact_prefix="$work/found/" "$work/try" 2>"$work/try.log" ||
  { tail -60 "$work/try.log" >&2
    for crash in "$work"/found/*; do [ -e "$crash" ] && cp "$crash" "$root/tests/fuzz/"; done
    echo "fuzz: try run failure; the input was copied to tests/fuzz/" >&2; exit 1; }
echo "fuzz: no failure of the try run in ${try_seconds}s"

# The grammar checks: every regression and prefix input once, then a shorter run.
check_fuzzer=$(cd "$build_dir" && pwd)/check_fuzz
check_seconds=${FUZZ_CHECK_SECONDS:-20}
[ -x "$check_fuzzer" ] || { echo "fuzz: $check_fuzzer not built" >&2; exit 1; }
"$check_fuzzer" -runs=0 -max_len=65520 -timeout="$timeout" -rss_limit_mb=4096 "$work/checks" \
  2>"$work/check-inputs.log" ||
  { tail -40 "$work/check-inputs.log" >&2; echo "fuzz: a check of a regression input failed" >&2; exit 1; }
mkdir -p "$work/check"
cp "$root"/examples/*.GRM "$work/check/"
find "$root/tests/analysis/golden" -name '*.GRM' -exec cp {} "$work/check/" \;
"$check_fuzzer" -seed="$seed" -max_total_time="$check_seconds" -max_len=65520 -timeout="$timeout" -rss_limit_mb=4096 \
  -dict="$here/grammar.dict" -artifact_prefix="$work/found/" "$work/check" 2>"$work/check.log" ||
  { tail -60 "$work/check.log" >&2
    for crash in "$work"/found/*; do [ -e "$crash" ] && cp "$crash" "$root/tests/fuzz/"; done
    echo "fuzz: check failure; the input was copied to tests/fuzz/" >&2; exit 1; }
echo "fuzz: no failure of the checks in ${check_seconds}s"

if [ -n "$release_dir" ]; then
  echo "fuzz: release replay in every mode of the regressions, release/ and the grown corpus"
  LIMIT_MS=${RELEASE_LIMIT_MS:-250} KEEP_DIR="$root/tests/fuzz" \
    "$root/bench/slowest_inputs.sh" "$release_dir" -n 5 "$here/regressions" "$here/release" \
      "$work/corpus" ||
    { echo "fuzz: a release run took too long; the input was copied to tests/fuzz/" >&2; exit 1; }
fi
