#!/usr/bin/env python3
"""CPU time and peak memory of veldorc --check on the shapes of check_shapes.py at each
size, with the growth per doubling of the size: the median of RUNS runs (5 by default)
of each grammar, user and system time of the child, and its largest resident set.

Usage: check_scale.py BUILD_DIR [SHAPES_DIR]   (without SHAPES_DIR the shapes are written
to a scratch folder at 8, 16, 32 and 64 KiB). Exit status 1 when a run at 64 KiB takes
more than LIMIT_MS (50 by default) or LIMIT_MB (64 by default)."""
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(veldorc, grammar):
    """CPU milliseconds and peak KiB of one veldorc --check run."""
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        os.execv(veldorc, [veldorc, "--check", grammar])
    _, _, usage = os.wait4(pid, 0)
    return (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    veldorc = os.path.join(os.path.abspath(sys.argv[1]), "veldorc")
    runs = int(os.environ.get("RUNS", "5"))
    limit_ms = float(os.environ.get("LIMIT_MS", "50"))
    limit_mb = float(os.environ.get("LIMIT_MB", "64"))
    scratch = None
    if len(sys.argv) > 2:
        shapes = sys.argv[2]
    else:
        scratch = tempfile.TemporaryDirectory()
        shapes = scratch.name
        subprocess.run([sys.executable, os.path.join(HERE, "check_shapes.py"), shapes], check=True)
    table = {}
    for name in sorted(os.listdir(shapes)):
        m = re.fullmatch(r"(.+)_(\d+)\.GRM", name)
        if not m:
            continue
        samples = [run(veldorc, os.path.join(shapes, name)) for _ in range(runs)]
        ms = statistics.median(s[0] for s in samples)
        kib = max(s[1] for s in samples)
        table.setdefault(m.group(1), {})[int(m.group(2))] = (ms, kib)
    over = False
    print("%-30s %s  %s" % ("shape (--check)", "  ".join("%5d KiB ms/MB" % k for k in (8, 16, 32, 64)),
                            "growth"))
    for family, sizes in table.items():
        cells, ratios = [], []
        for kib in sorted(sizes):
            ms, rss = sizes[kib]
            cells.append("%8.1f/%5.1f" % (ms, rss / 1024))
            if kib // 2 in sizes and sizes[kib // 2][0] > 0:
                ratios.append(ms / max(sizes[kib // 2][0], 1.0))
            if kib == 64 and (ms > limit_ms or rss / 1024 > limit_mb):
                over = True
        growth = statistics.geometric_mean(ratios) if ratios else 0
        print("%-30s %s  x%.2f" % (family, "  ".join(cells), growth))
    if over:
        print("check_scale: a 64 KiB shape is over %g ms or %g MB" % (limit_ms, limit_mb),
              file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
