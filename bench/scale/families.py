#!/usr/bin/env python3
"""The grammar shapes whose cost grew faster than their size, each written at a given size.

Usage: families.py KIB DIR [FAMILY...]   writes DIR/FAMILY.GRM (CR LF line ends), at most
KIB KiB and never over the editor's limit, for every family or those named; the key-word
family also gets its inputs DIR/keywords.1k.in, .10k.in and .100k.in (symbols of input).
families.py --list   prints the names of the families, one a line.

Rule names are small letters only (a name holds no digit), terminals quoted or capitalised.
"""
import os
import random
import sys

LIMIT = 65000  # bytes: below the editor's 65,520 with CR LF line ends


def letters(i, alphabet="abcdefghijklmnopqrstuvwxyz"):
    """A distinct name of letters for each number: a, b, ..., z, ba, bb, ..."""
    text = ""
    while True:
        text = alphabet[i % 26] + text
        i //= 26
        if i == 0:
            return text


def big(i):
    return letters(i, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")


class Text:
    """Lines of a grammar, with their size as written with CR LF."""

    def __init__(self, size):
        self.size = size
        self.lines = []
        self.used = 0

    def room(self, reserve=0):
        return self.size - self.used - reserve

    def add(self, line):
        self.lines.append(line)
        self.used += len(line) + 2

    def grammar(self):
        return "".join(line + "\r\n" for line in self.lines)


def fill_alternatives(head, items, room):
    """head item | item | ... as long as it fits in room bytes; the items are made by number."""
    line, n = head, 0
    while True:
        item = items(n)
        piece = (" " if n == 0 else " | ") + item
        if len(line) + len(piece) + 4 > room:
            return line + " .", n
        line += piece
        n += 1


def loops_over_keywords(size):
    """Loops {b} one after the other, over a rule b of many key words: half and half."""
    t = Text(size)
    loops = " ".join(["{ b }"] * ((size // 2) // 6))
    t.add("s = " + loops + " 'E' .")
    line, _ = fill_alternatives("b =", lambda n: "'K" + letters(n) + "'", t.room())
    t.add(line)
    return t


def clashing_witnesses(size):
    """Alternatives that clash, each beginning with p, a sequence of options alone (p may
    be empty): every conflict's example walks the options."""
    t = Text(size)
    options = max(8, size // 200)
    t.add("p = " + " ".join("[ 'O" + letters(i) + "' ]" for i in range(options)) + " .")
    line, _ = fill_alternatives("s =", lambda n: "p 'K" + letters(n) + "'", t.room())
    t.lines.insert(0, line)
    t.used += len(line) + 2
    return t


def same_alternatives(size):
    """s = b | b | ... with b = [ c ] A: every pair of alternatives clashes."""
    t = Text(size)
    t.add("b = [ c ] A .")
    t.add("c = 'C' .")
    line, _ = fill_alternatives("s =", lambda n: "b", t.room())
    t.lines.insert(0, line)
    return t


def alternatives_by_terminals(size):
    """Many alternatives over many terminals, each terminal leading two of them."""
    t = Text(size)
    line, _ = fill_alternatives("s =", lambda n: "'K" + letters(n // 2) + "'", t.room())
    t.add(line)
    return t


def first_chain(size):
    """A chain of rules each beginning with the next, the last one ending it: the FIRST
    sets flow against the order the rules are written in."""
    t = Text(size)
    n = 0
    while t.room(40) > 0:
        t.add("r" + letters(n) + " = r" + letters(n + 1) + " 'X' | 'T" + letters(n) + "' .")
        n += 1
    t.add("r" + letters(n) + " = 'Z' .")
    return t


def undefined_long_names(size):
    """Rules of 80-letter names, and one rule calling names one letter away from them,
    defined nowhere: each asks which name was meant."""
    t = Text(size)
    names = []
    for i in range(max(4, size // 1300)):
        stem = letters(i)
        names.append(stem + "x" * (80 - len(stem)))
    undefined = [name[:-1] + "y" for name in names]
    t.add("s = " + " ".join(undefined) + " .")
    i = 0
    while t.room(100) > 0:
        stem = letters(len(names) + i)
        name = stem + "q" * (80 - len(stem))
        t.add(name + " = 'K" + letters(i) + "' .")
        i += 1
    return t


def nested_options(size):
    """Options nested as deep as a grammar may nest (999), in as many rules as fit."""
    t = Text(size)
    n = 0
    while True:
        depth = min(999, (t.room() - 20) // 4)
        if depth < 8:
            break
        t.add("r" + letters(n) + " =" + " [" * depth + " 'A" + letters(n) + "'" + " ]" * depth + " .")
        n += 1
    return t


def unclosed_quote(size):
    """One line of 'A' terminals, then a quote that is never closed."""
    t = Text(size)
    t.add("s = " + "'A' " * ((size - 16) // 4) + "'")
    return t


def wide_repetition_sets(size):
    """Loops over distinct rules aX = 'Xn' | b, where b has many terminals: every loop's set
    holds all of them."""
    t = Text(size)
    loops = max(4, size // 80)
    t.add("s = " + " ".join("{ a" + letters(i) + " }" for i in range(loops)) + " .")
    for i in range(loops):
        t.add("a" + letters(i) + " = 'X" + letters(i) + "' | b .")
    line, _ = fill_alternatives("b =", lambda n: "'Y" + letters(n) + "'", t.room())
    t.add(line)
    return t


def overlapping_loops(size):
    """rXX = { <the next 59 rules> | 'Kn' } 'Km' . for as many rules as fit."""
    t = Text(size)
    rules = []
    n = 0
    while True:
        calls = " | ".join("r" + letters(n + k) for k in range(1, 60))
        rules.append("r" + letters(n) + " = { " + calls + " | 'K" + letters(n) + "' } 'M" +
                     letters(n) + "' .")
        if sum(len(r) + 2 for r in rules) + 60 * 24 > size:
            rules.pop()
            break
        n += 1
    for line in rules:
        t.add(line)
    for k in range(n, n + 60):
        t.add("r" + letters(k) + " = 'L" + letters(k) + "' .")
    return t


def loop_walks(size):
    """Distinct loops { ca | Kn } whose set walks pass a tree of rules reached from ca: most
    of each walk meets names that lead to no terminal not written already."""
    t = Text(size)
    tree, n, used = [], 0, 0
    while used < size * 3 // 10:
        rule = "c" + letters(n) + "=c" + letters(2 * n + 1) + "|c" + letters(2 * n + 2) + "."
        tree.append(rule)
        used += len(rule) + 2
        n += 1
    tree += ["c" + letters(m) + "=A." for m in range(n, 2 * n + 1)]
    used = sum(len(r) + 2 for r in tree)
    loops, k = [], 0
    while used + 16 < size:
        loop = "{ca|K" + letters(k) + "}"
        loops.append(loop)
        used += len(loop) + 1
        k += 1
    t.add("s = " + " ".join(loops) + " E .")
    for rule in tree:
        t.add(rule)
    return t


def keywords(size):
    """A loop over one rule of many key words: the shape of the try run and the examples."""
    t = Text(size)
    t.add("s = { w } .")
    line, _ = fill_alternatives("w =", lambda n: "'K" + letters(n) + "'", t.room())
    t.add(line)
    return t


def keyword_input(size, symbols, seed=1):
    """symbols key words of the key-word family at size, drawn at random, 12 to a line."""
    words = ["K" + letters(n) for n in range(count_alternatives(keywords(size).lines[1]))]
    pick = random.Random(seed)
    lines = []
    for start in range(0, symbols, 12):
        lines.append(" ".join(pick.choice(words) for _ in range(min(12, symbols - start))))
    return "".join(line + "\n" for line in lines)


def count_alternatives(line):
    return line.count("|") + 1


FAMILIES = {
    "loops_over_keywords": loops_over_keywords,
    "clashing_witnesses": clashing_witnesses,
    "same_alternatives": same_alternatives,
    "alternatives_by_terminals": alternatives_by_terminals,
    "first_chain": first_chain,
    "undefined_long_names": undefined_long_names,
    "nested_options": nested_options,
    "unclosed_quote": unclosed_quote,
    "wide_repetition_sets": wide_repetition_sets,
    "overlapping_loops": overlapping_loops,
    "loop_walks": loop_walks,
    "keywords": keywords,
}
INPUTS = {"1k": 1000, "10k": 10000, "100k": 100000}


def main(argv):
    if argv[1:] == ["--list"]:
        print("\n".join(FAMILIES))
        return 0
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    size = min(int(argv[1]) * 1024, LIMIT)
    out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name in argv[3:] or FAMILIES:
        text = FAMILIES[name](size).grammar()
        assert len(text) <= LIMIT, (name, len(text))
        with open(os.path.join(out, name + ".GRM"), "w", newline="") as f:
            f.write(text)
        if name == "keywords":
            for label, symbols in INPUTS.items():
                with open(os.path.join(out, "keywords." + label + ".in"), "w") as f:
                    f.write(keyword_input(size, symbols))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
