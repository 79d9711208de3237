#!/usr/bin/env python3
"""The try modes of veldorc on the widest and deepest shapes, at grammars (or inputs) of 8,
16, 32 and 64 KiB: CPU time (median of RUNS whole runs) and peak memory of --try on 1k, 10k
and 100k symbols, of --try --trace on 10k, and of --examples 1000, with the growth per
doubling of the size. The shapes:
  cases     s = { k } .  k = KA | KB | ... .   a case of every key word, in a loop
  casesend  s = { k } Z .  k = KA | KB | ... . the same, then a last key word
  loop      s = { KA | KB | ... } .            the loop's own alternatives
  sequence  s = KA KB ... .                    one alternative of every key word
  nested    EXPR.GRM on ( x N  1  ) x N ;     the input 8 to 64 KiB, nesting N deep

Usage: try_scale.py VELDORC [RUNS]"""
import os
import random
import statistics
import subprocess
import sys
import tempfile

SIZES = [8, 16, 32, 64]
EXPR = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "EXPR.GRM")


def words(count):
    made, n = [], 0
    while len(made) < count:
        name, m = "K", n
        while True:
            name += chr(ord("A") + m % 26)
            m //= 26
            if m == 0:
                break
        made.append(name)
        n += 1
    return made


def grammar(shape, kib):
    limit = kib * 1024
    body, chosen = "", []
    for w in words(limit // 3):
        piece = (" " + w) if shape == "sequence" else ((" | " if chosen else " ") + w)
        if len(body) + len(piece) + 40 > limit:
            break
        body += piece
        chosen.append(w)
    if shape == "cases":
        text = "s = { k } .\r\nk =" + body + " .\r\n"
    elif shape == "casesend":
        text = "s = { k } Z .\r\nk =" + body + " .\r\n"
    elif shape == "loop":
        text = "s = {" + body + " } .\r\n"
    else:
        text = "s =" + body + " .\r\n"
    return text, chosen


def measure(veldorc, args, cwd, runs):
    times = []
    for _ in range(runs):
        child = subprocess.Popen([veldorc] + args, cwd=cwd, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(child.pid, 0)
        child.returncode = 0
        times.append(usage.ru_utime + usage.ru_stime)
    # the peak through /usr/bin/time: a child forked from this process would count its size
    done = subprocess.run(["/usr/bin/time", "-f", "@@ %M", veldorc] + args, cwd=cwd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          errors="replace")
    peak = int(done.stderr[done.stderr.rindex("@@ ") + 3:].split()[0])
    return statistics.median(times) * 1000, peak / 1024


def main():
    veldorc = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    rows = []
    with tempfile.TemporaryDirectory() as work:
        rng = random.Random(7)
        for shape in ["cases", "casesend", "loop", "sequence", "nested"]:
            for kib in SIZES:
                path = os.path.join(work, "G.GRM")
                if shape == "nested":
                    with open(EXPR, "rb") as f:
                        open(path, "wb").write(f.read())
                    depth = (kib * 1024 - 2) // 2
                    inputs = {"deep": "(" * depth + "1" + ")" * depth + ";"}
                else:
                    text, chosen = grammar(shape, kib)
                    open(path, "w").write(text)
                    inputs = {}
                    for n in (1000, 10000, 100000):
                        if shape == "sequence":
                            syms = [chosen[i % len(chosen)] for i in range(min(n, len(chosen)))]
                        else:
                            syms = [rng.choice(chosen) for _ in range(n)]
                        inputs[str(n)] = " ".join(syms)
                for name, text in inputs.items():
                    inp = os.path.join(work, "in" + name)
                    open(inp, "w").write(text)
                    ms, mb = measure(veldorc, ["--try", inp, "G.GRM"], work, runs)
                    rows.append((shape, kib, "--try " + name, ms, mb))
                    if name in ("10000", "deep"):
                        ms, mb = measure(veldorc, ["--try", inp, "--trace", "G.GRM"], work, runs)
                        rows.append((shape, kib, "--trace " + name, ms, mb))
                ms, mb = measure(veldorc, ["--examples", "1000", "G.GRM"], work, runs)
                rows.append((shape, kib, "--examples 1000", ms, mb))
    print("%-9s %-16s %s" % ("shape", "mode", "  ".join("%6d KiB ms/MB" % k for k in SIZES)) + "  growth/doubling")
    keys = []
    for r in rows:
        if (r[0], r[2]) not in keys:
            keys.append((r[0], r[2]))
    for shape, mode in keys:
        cells = {r[1]: r for r in rows if r[0] == shape and r[2] == mode}
        line = "%-9s %-16s " % (shape, mode)
        line += "  ".join("%7.1f /%5.1f" % (cells[k][3], cells[k][4]) if k in cells else "%13s" % "-" for k in SIZES)
        times = [cells[k][3] for k in SIZES if k in cells]
        growth = [b / a for a, b in zip(times, times[1:]) if a > 0.5]
        line += "  x%.2f" % max(growth) if growth else "  -"
        print(line)


if __name__ == "__main__":
    main()
