#!/usr/bin/env python3
"""Two builds of veldorc compared on the try modes: for every grammar under the folders
given, --examples 40, and for inputs made from the old build's examples (each as it is,
cut short by a symbol, with its first symbol twice, and the empty input) --try, --try
--trace and --try --tokens; stdout, stderr and the exit status must be the same. Prints
the counts per mode and writes each difference into DIFFS (one block each).

Usage: compare_builds.py OLD_VELDORC NEW_VELDORC DIFFS DIR... [--jobs N]"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

MODES = {"tree": [], "trace": ["--trace"], "tokens": ["--tokens"]}


def run(veldorc, args, cwd):
    try:
        r = subprocess.run([veldorc] + args, cwd=cwd, capture_output=True, timeout=60)
        return r.returncode, r.stdout, r.stderr
    except subprocess.TimeoutExpired:
        return "timeout", b"", b""


def inputs_of(sentences):
    made = [b""]
    for s in sentences[:10]:
        words = s.split(b" ")
        made.append(s)
        if len(words) > 1:
            made.append(b" ".join(words[:-1]))
        if words and words[0]:
            made.append(b" ".join([words[0]] + words))
    seen, unique = set(), []
    for m in made:
        if m not in seen:
            seen.add(m)
            unique.append(m)
    return unique


def compare(old, new, grammar):
    grammar = os.path.abspath(grammar)
    counts, diffs = {}, []

    def both(mode, args, cwd, text=b""):
        a, b = run(old, args, cwd), run(new, args, cwd)
        same = a == b
        counts.setdefault(mode, [0, 0])
        counts[mode][0] += 1
        counts[mode][1] += same
        if not same:
            diffs.append((mode, args, a, b, text))
        return a

    with tempfile.TemporaryDirectory() as work:
        rc, out, _ = both("examples", ["--examples", "40", grammar], work)
        sentences = out.splitlines() if rc == 0 else []
        for i, text in enumerate(inputs_of(sentences)):
            path = os.path.join(work, "in%d" % i)
            with open(path, "wb") as f:
                f.write(text)
            for mode, extra in MODES.items():
                both(mode, ["--try", path] + extra + [grammar], work, text)
    return grammar, counts, diffs


def main():
    args = sys.argv[1:]
    jobs = 4
    if "--jobs" in args:
        i = args.index("--jobs")
        jobs = int(args[i + 1])
        del args[i:i + 2]
    old, new, diffs_path, dirs = args[0], args[1], args[2], args[3:]
    grammars = sorted(os.path.join(root, f) for d in dirs for root, _, files in os.walk(d)
                      for f in files if f.upper().endswith(".GRM"))
    totals, grammars_differing = {}, 0
    with open(diffs_path, "w", encoding="latin-1") as out, \
            concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for grammar, counts, diffs in pool.map(lambda g: compare(old, new, g), grammars):
            for mode, (n, same) in counts.items():
                t = totals.setdefault(mode, [0, 0])
                t[0] += n
                t[1] += same
            grammars_differing += bool(diffs)
            for d in diffs:
                mode, argv, a, b, text = d
                out.write("=== %s %s %s\n" % (grammar, mode, " ".join(argv[:-1])))
                if text:
                    out.write("input: %s\n" % text.decode("latin-1"))
                for name, r in (("old", a), ("new", b)):
                    out.write("--- %s rc=%s\n%s%s" % (name, r[0], r[1].decode("latin-1")[-1500:],
                                                      r[2].decode("latin-1")[-600:]))
    print("grammars %d, with a difference %d" % (len(grammars), grammars_differing))
    for mode, (n, same) in sorted(totals.items()):
        print("%-8s runs %6d  same %6d  different %5d" % (mode, n, same, n - same))


if __name__ == "__main__":
    main()
