#!/usr/bin/env python3
"""The compile promise measured: for every grammar of a folder and both output styles,
veldorc --check's answer (no error) against the truth (veldorc generates the file and
fpc -Mtp compiles it). Prints the agreement and each grammar where they differ.

Usage: compile_promise.py VELDORC DIR [JOBS]"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile


def judge(veldorc, grammar, unit):
    style = ["--unit"] if unit else []
    check = subprocess.run([veldorc, "--check"] + style + [grammar], capture_output=True)
    predicted = check.returncode == 0
    with tempfile.TemporaryDirectory() as work:
        gen = subprocess.run([veldorc] + style + [os.path.abspath(grammar)], cwd=work,
                             capture_output=True)
        if gen.returncode != 0:
            return predicted, False, "generation: " + gen.stderr.decode("latin-1").strip()
        name = os.path.splitext(os.path.basename(grammar))[0] + ".PAS"
        fpc = subprocess.run(["fpc", "-Mtp", "-FE" + work, "-FU" + work, name], cwd=work,
                             capture_output=True)
        lines = [l for l in fpc.stdout.decode("latin-1").splitlines()
                 if "Error" in l or "Fatal" in l]
        return predicted, fpc.returncode == 0, "; ".join(lines[:2])


def main():
    veldorc, folder = os.path.abspath(sys.argv[1]), sys.argv[2]
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    grammars = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".GRM"))
    tasks = [(g, unit) for g in grammars for unit in (False, True)]
    counts = {(p, a): 0 for p in (True, False) for a in (True, False)}
    wrong = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for (g, unit), (predicted, actual, why) in zip(
                tasks, pool.map(lambda t: judge(veldorc, *t), tasks)):
            counts[(predicted, actual)] += 1
            if predicted != actual:
                wrong.append("%s %s: check says %s, truth %s (%s)" % (
                    g, "unit" if unit else "program", "ok" if predicted else "error",
                    "compiles" if actual else "fails", why))
    for line in wrong:
        print(line)
    total = len(tasks)
    agree = counts[(True, True)] + counts[(False, False)]
    print("%d grammars x 2 styles = %d runs: %d agree (%.2f%%); check ok & compiles %d, "
          "check error & fails %d, check ok but fails %d, check error but compiles %d" % (
              len(grammars), total, agree, 100.0 * agree / max(total, 1),
              counts[(True, True)], counts[(False, False)], counts[(True, False)],
              counts[(False, True)]))
    return 0 if agree == total else 1


if __name__ == "__main__":
    sys.exit(main())
