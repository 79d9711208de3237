#!/usr/bin/env python3
"""The scale benchmark: every family of families.py at 8, 16, 32 and 64 KiB, each veldorc
mode run on it (CPU time and peak memory, the median of REPS runs, through measure_run),
and the syntax diagram's redraw (diagram_redraw_bench). Prints one row per family and
mode, with the growth per doubling of the size.

Usage: scale.py BUILD_DIR [FAMILY...]
Environment: SIZES ("8 16 32 64"), REPS (3), MODES ("check generate try examples diagram"),
LIMIT_S (10: a run past this much CPU time stops, and the larger sizes of that row are not
run), KEEP (a directory to keep the grammars in).
"""
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import families  # noqa: E402


def measure(tool, command, cwd, limit):
    """(CPU ms, peak KiB, status) of one run."""
    out = subprocess.run([tool, "--cpu-limit", str(limit), "--out", os.path.join(cwd, "run.out"),
                          "--"] + command, cwd=cwd, capture_output=True, text=True, check=True)
    ms, kb, status = out.stdout.split(" ", 2)
    return float(ms), int(kb), status.strip()


def median_run(tool, command, cwd, limit, reps):
    """(median CPU ms, largest peak KiB, status); None for the time past the limit or of a
    run that failed (an exit status past 1, a signal), whose status is then given."""
    times, peak = [], 0
    for _ in range(reps):
        ms, kb, status = measure(tool, command, cwd, limit)
        peak = max(peak, kb)
        if status not in ("0", "1"):
            return None, peak, status
        times.append(ms)
    return statistics.median(times), peak, status


def redraw_times(build, paths, every_rule):
    """Milliseconds of CPU per diagram redraw of each grammar file, by path: of the rule at
    its middle, or of every rule."""
    bench = os.path.join(build, "diagram_redraw_bench")
    options = ["--all"] if every_rule else []
    out = subprocess.run([bench, "--benchmark_format=csv"] + options + paths, capture_output=True,
                         text=True, check=False).stdout
    times = {}
    for line in out.splitlines():
        fields = line.split(",")
        if len(fields) > 4 and fields[0].strip('"') in paths:
            try:
                times[fields[0].strip('"')] = float(fields[3])  # cpu_time, in ms
            except ValueError:
                pass
    return times


def modes_of(name):
    """The runs of a family: (label, arguments before the grammar)."""
    runs = [("check", ["--check"]), ("generate", [])]
    if name == "keywords":
        runs += [("try " + label, ["--try", "keywords." + label + ".in"]) for label in families.INPUTS]
    runs.append(("examples", ["--examples", "1000"]))
    return runs


def growth(values):
    """The factors from each size to the next, as text."""
    factors = []
    for a, b in zip(values, values[1:]):
        factors.append("-" if a is None or b is None or a <= 0 else "x%.1f" % (b / a))
    return " ".join(factors)


def cell(ms, status):
    if ms is not None:
        return "%.1f" % ms
    return ">limit" if status == "limit" else "exit " + status


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    names = argv[2:] or list(families.FAMILIES)
    sizes = [int(s) for s in os.environ.get("SIZES", "8 16 32 64").split()]
    reps = int(os.environ.get("REPS", "3"))
    limit = int(os.environ.get("LIMIT_S", "10"))
    wanted = os.environ.get("MODES", "check generate try examples diagram").split()
    tool = os.path.join(build, "measure_run")
    veldorc = os.path.join(build, "veldorc")
    work = os.environ.get("KEEP") or tempfile.mkdtemp(prefix="scale.")
    for size in sizes:
        subprocess.run([sys.executable, os.path.join(HERE, "families.py"), str(size),
                        os.path.join(work, str(size))] + names, check=True)

    print("CPU ms (median of %d runs) at %s KiB; peak MiB at the largest size run; growth per "
          "doubling" % (reps, "/".join(map(str, sizes))))
    header = "%-26s %-10s" % ("family", "mode") + "".join("%10s" % ("%d KiB" % s) for s in sizes)
    print(header + "  %8s  %s" % ("peak MiB", "growth"))
    for name in names:
        for label, options in modes_of(name):
            if label.split()[0] not in wanted:
                continue
            values, cells, peak = [], [], 0
            for size in sizes:
                if values and values[-1] is None:
                    values.append(None)
                    cells.append("-")
                    continue
                cwd = os.path.join(work, str(size))
                ms, kb, status = median_run(tool, [veldorc] + options + [name + ".GRM"], cwd, limit,
                                            reps)
                values.append(ms)
                cells.append(cell(ms, status))
                peak = kb
            print("%-26s %-10s" % (name, label) + "".join("%10s" % c for c in cells) +
                  "  %8.1f  %s" % (peak / 1024, growth(values)), flush=True)
        if "diagram" in wanted:
            paths = [os.path.join(work, str(size), name + ".GRM") for size in sizes]
            for label, every_rule in (("redraw", False), ("redraw all", True)):
                times = redraw_times(build, paths, every_rule)
                values = [times.get(p) for p in paths]
                print("%-26s %-10s" % (name, label) +
                      "".join("%10s" % ("-" if v is None else "%.2f" % v) for v in values) +
                      "  %8s  %s" % ("", growth(values)), flush=True)
    if not os.environ.get("KEEP"):
        subprocess.run(["rm", "-rf", work], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
