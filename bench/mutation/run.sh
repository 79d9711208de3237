#!/bin/sh
# The mutation score of the checks and the veldorc modes: COUNT single-line mutants (60 by
# default) drawn with SEED, each built in a copy of the tree under WORK and judged by the
# tests (all of them, or LABEL=unit for the unit tests alone). Prints each mutant's verdict
# and the share noticed; a mutant the compiler refuses (-Werror) is left out of the share.
# SHARD=K/N, TEST_JOBS and BUILD_JOBS are passed on (see mutate.py).
# Usage: [LABEL=unit] bench/mutation/run.sh [COUNT [SEED [WORK]]] [-- FILE_GLOB...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
count=${1:-60}
seed=${2:-1}
work=${3:-$(mktemp -d /tmp/veldor-mutation-XXXXXX)}
[ $# -ge 3 ] && shift 3 || shift $#
[ "${1:-}" = "--" ] && shift
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/}
exec python3 "$here/mutate.py" "$root" "$work" "$count" "$seed" "$@"
