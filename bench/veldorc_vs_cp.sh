#!/usr/bin/env bash
# Whole runs of BUILD_DIR/veldorc on the 64 KB benchmark grammars beside a plain cp of the
# file each writes, side by side in one hyperfine run per grammar, and the ratio of their
# mean times. Installs hyperfine when missing (tools/ensure-deps.sh bench).
# Usage: bench/veldorc_vs_cp.sh BUILD_DIR [KB]
set -euo pipefail
build_dir=$(cd "${1:?usage: bench/veldorc_vs_cp.sh BUILD_DIR [KB]}" && pwd)
kb=${2:-64}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/ensure-deps.sh" bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf "%-8s %12s %12s %10s %7s\n" grammar output_bytes veldorc_ms cp_ms ratio
for kind in mixed wide pascal; do
  name=$(echo "$kind" | tr a-z A-Z)
  "$build_dir/make_bench_grammar" "$name.GRM" "$kb" "$kind"
  "$build_dir/veldorc" "$name.GRM"
  hyperfine -N --warmup 5 --min-runs 40 --export-json "$kind.json" \
    "$build_dir/veldorc $name.GRM" "cp $name.PAS COPY.PAS" >/dev/null
  python3 - "$kind.json" "$kind" "$(stat -c %s "$name.PAS")" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
veldorc, cp = (r["mean"] * 1000 for r in runs)
print(f"{sys.argv[2]:<8} {sys.argv[3]:>12} {veldorc:12.2f} {cp:10.2f} {veldorc / cp:7.2f}")
EOF
done
