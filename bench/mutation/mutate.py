#!/usr/bin/env python3
"""Single-line mutations of the checks and the veldorc modes, and whether the tests notice.

Each mutant changes one line of one file: a comparison flipped (< and <=, > and >=, == and
!=), a constant moved by one, a statement dropped, && and || swapped, a condition negated.
A copy of the source tree is built once in WORK; each mutant is written into the copy,
rebuilt there (ccache keeps the rest), and the tests run (every test, or those of the
ctest label in $LABEL, such as unit); the line is put back after.

SHARD=K/N judges only the mutants whose place in the shuffled list is K modulo N (K from 0),
COUNT of them, so that N runs in separate WORK directories share one draw between them.
TEST_JOBS and BUILD_JOBS set ctest's and the build's -j (4 each by default).

Usage: [LABEL=unit] [SHARD=K/N] [TEST_JOBS=J] [BUILD_JOBS=J]
       mutate.py SOURCE_DIR WORK COUNT SEED [FILE_GLOB...]
Prints one line per mutant (noticed, survived, or does not build) and the score."""
import glob
import os
import random
import re
import shutil
import subprocess
import sys

DEFAULT_FILES = ["analysis/*.cpp", "tools/veldorc/*_mode.cpp", "tools/veldorc/diagram_html.cpp"]

OPERATORS = [
    ("flip <=", re.compile(r"(?<![<>=!-])<=(?!=)"), "<"),
    ("flip >=", re.compile(r"(?<![<>=!-])>=(?!=)"), ">"),
    ("flip <", re.compile(r"(?<=\s)<(?=\s)"), "<="),
    ("flip >", re.compile(r"(?<=\s)>(?=\s)"), ">="),
    ("flip ==", re.compile(r"=="), "!="),
    ("flip !=", re.compile(r"!="), "=="),
    ("swap &&", re.compile(r"&&"), "||"),
    ("swap ||", re.compile(r"\|\|"), "&&"),
    ("off by one +1", re.compile(r"\+ 1\b"), "+ 2"),
    ("off by one -1", re.compile(r"- 1\b"), "- 2"),
    ("constant", re.compile(r"(?<![\w.])([2-9]|[1-9][0-9]+)(?![\w.'\"])"), None),
]

SKIP = re.compile(r'^\s*(//|#|\*)|"[^"]*$|static_assert')


def candidates(source, patterns):
    found = []
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(source, pattern))):
            rel = os.path.relpath(path, source)
            with open(path, encoding="latin-1") as f:
                lines = f.read().split("\n")
            for number, line in enumerate(lines):
                if SKIP.search(line) or not line.strip():
                    continue
                code = line.split("//")[0]
                for name, regex, repl in OPERATORS:
                    for m in regex.finditer(code):
                        if inside_string(code, m.start()):
                            continue
                        if repl is None:
                            new = str(int(m.group(1)) + 1)
                        else:
                            new = repl
                        mutated = code[:m.start()] + new + code[m.end():] + line[len(code):]
                        found.append((rel, number, name, mutated))
                negated = negate_if(code)
                if negated:
                    found.append((rel, number, "negate if", negated + line[len(code):]))
                # A statement of its own line dropped: calls and assignments, not declarations.
                stripped = code.strip()
                if (stripped.endswith(";") and not stripped.startswith(("return", "const ", "auto ",
                                                                        "std::", "static", "using"))
                        and ("(" in stripped or "=" in stripped or "++" in stripped)
                        and not re.match(r"^[\w:<>,* &]+\s+\w+\s*(=|\(|\{)", stripped)):
                    found.append((rel, number, "drop statement", ""))
    return found


def negate_if(code):
    """The line with the condition of its if negated, or None."""
    m = re.search(r"\bif \(", code)
    if not m:
        return None
    depth = 0
    for i in range(m.end() - 1, len(code)):
        depth += {"(": 1, ")": -1}.get(code[i], 0)
        if depth == 0:
            return code[:m.end()] + "!(" + code[m.end():i] + ")" + code[i:]
    return None


def inside_string(code, at):
    return code[:at].count('"') % 2 == 1


def shard():
    """(K, N) from $SHARD (K/N), or (0, 1) when it is unset."""
    text = os.environ.get("SHARD", "0/1")
    m = re.fullmatch(r"(\d+)/(\d+)", text)
    if not m or int(m.group(2)) == 0 or int(m.group(1)) >= int(m.group(2)):
        sys.exit("SHARD must be K/N with 0 <= K < N, not %r" % text)
    return int(m.group(1)), int(m.group(2))


def run(cmd, cwd, timeout):
    try:
        return subprocess.run(cmd, cwd=cwd, capture_output=True, timeout=timeout).returncode
    except subprocess.TimeoutExpired:
        return -1


def main():
    source, work, count, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    patterns = sys.argv[5:] or DEFAULT_FILES
    part, parts = shard()
    build_jobs = os.environ.get("BUILD_JOBS", "4")
    make = ["cmake", "--build", "build", "-j", build_jobs]
    copy = os.path.join(work, "src")
    build = os.path.join(copy, "build")
    if not os.path.isdir(copy):
        shutil.copytree(source, copy, ignore=shutil.ignore_patterns("build*", ".git"))
    tests = ["ctest", "--test-dir", "build", "-j", os.environ.get("TEST_JOBS", "4"),
             "--timeout", "120"]
    if os.environ.get("LABEL"):
        tests += ["-L", os.environ["LABEL"]]
    if run(["cmake", "--preset", "default"], copy, 600) != 0 or \
            run(make, copy, 3600) != 0:
        print("the unmutated copy does not build")
        return 2
    if run(tests, copy, 1800) != 0:
        print("the unmutated copy fails its tests")
        return 2
    mutants = candidates(copy, patterns)
    rng = random.Random(seed)
    rng.shuffle(mutants)
    mutants = list(enumerate(mutants))[part::parts]
    noticed = survived = stillborn = 0
    for place, (rel, number, name, mutated) in mutants:
        if noticed + survived >= count:
            break
        path = os.path.join(copy, rel)
        with open(path, encoding="latin-1") as f:
            original = f.read()
        lines = original.split("\n")
        before = lines[number]
        lines[number] = mutated
        with open(path, "w", encoding="latin-1") as f:
            f.write("\n".join(lines))
        try:
            if run(make, copy, 1200) != 0:
                stillborn += 1
                verdict = "does not build"
            elif run(tests + ["--stop-on-failure"], copy, 1800) != 0:
                noticed += 1
                verdict = "noticed"
            else:
                survived += 1
                verdict = "SURVIVED"
        finally:
            with open(path, "w", encoding="latin-1") as f:
                f.write(original)
        print("#%-4d %-8s %s:%d %s: %s  =>  %s" % (place, verdict.split()[0], rel, number + 1,
                                                   name, before.strip(),
                                                   mutated.strip() or "(dropped)"), flush=True)
    run(make, copy, 1200)
    total = noticed + survived
    print("%d mutants: %d noticed, %d survived (%.1f%% noticed); %d did not build" % (
        total, noticed, survived, 100.0 * noticed / max(total, 1), stillborn))
    return 0


if __name__ == "__main__":
    sys.exit(main())
