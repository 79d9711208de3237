#!/usr/bin/env python3
"""Grammars of the shapes that are hardest for veldorc --check, each grown to a size in
KiB: loops over one wide rule, alternatives whose examples walk long runs of options,
wide decisions, chains of FIRST and FOLLOW sets that grow rule by rule, long undefined
names, deep options, a long line of quoted terminals before an unclosed quote, loops
whose sets pass through many rules, examples whose proofs each run a long way.

Usage: check_shapes.py DIR [KIB...]   writes DIR/FAMILY_KIB.GRM (CR LF) for 8 16 32 64 KiB
by default; a size of 64 stays under 65,000 bytes, what the editor holds."""
import os
import sys

SMALL = "abcdefghijklmnopqrstuvwxyz"
MAX_BYTES = 65000


def letters(i):
    """aa, ab, ..., az, aaa, ...: distinct words of small letters, short for small i."""
    word = ""
    while True:
        word += SMALL[i % 26]
        i //= 26
        if i == 0:
            return word


def fill(budget, piece, sep=""):
    """piece(0) sep piece(1) sep ... while the text stays within budget bytes."""
    parts, size = [], 0
    for i in range(1 << 30):
        p = piece(i)
        grown = size + len(p) + (len(sep) if parts else 0)
        if grown > budget:
            return sep.join(parts)
        parts.append(p)
        size = grown


def loops_over_keywords(n):
    """s = {b}{b}... . b = 'Ka'|'Kb'|... . half the text loops, half key words."""
    loops = fill(n // 2 - 8, lambda i: "{b}")
    words = fill(n - len(loops) - 16, lambda i: "'K" + letters(i) + "'", "|")
    return ["s=" + loops + ".", "b=" + words + "."]


def clashing_option_runs(n):
    """s = u|t|t|... . u = 'B' . t = ['A']... 'B' . each t clashes with u on B, and the
    example of each walks its 332 options to reach B."""
    options = "t=" + "['A']" * 332 + "'B'."
    return ["s=u|" + fill(n - len(options) - 16, lambda i: "t", "|") + ".", "u='B'.", options]


def alternatives_of_option_rule(n):
    """s = b|b|... . b = [c] 'A' . c = 'C' ."""
    tail = ["b=[c]'A'.", "c='C'."]
    return ["s=" + fill(n - 24, lambda i: "b", "|") + "."] + tail


def alternatives_times_terminals(n):
    """s = t|t|... (two thirds of alternatives) . t = 'Ka'|'Kb'|... ."""
    alts = fill(n // 3, lambda i: "t", "|")
    words = fill(n - len(alts) - 16, lambda i: "'K" + letters(i) + "'", "|")
    return ["s=" + alts + ".", "t=" + words + "."]


def backward_chain(n, first, step):
    """s = the last rule; rule 0 is first(0), each later rule I is step(I), which refers to
    the rule defined before it, while the text stays within n bytes."""
    lines, size, i = [], 0, 0
    while True:
        line = first(i) if i == 0 else step(i)
        if size + len(line) + 2 > n - 32:
            break
        lines.append(line)
        size += len(line) + 2
        i += 1
    return ["s=r" + letters(i - 1) + "."] + lines


def first_chain_backwards(n):
    """Each rule is the one defined before it or a key word of its own: FIRST grows by one
    rule a step, against the order in which the rules are defined."""
    return backward_chain(n, lambda i: "r" + letters(i) + "='K" + letters(i) + "'.",
                          lambda i: "r" + letters(i) + "=r" + letters(i - 1) + "|'K" + letters(i) + "'.")


def length_chain_backwards(n):
    """Each rule is the one defined before it and a terminal: the shortest strings grow by
    one a rule, against the order in which the rules are measured."""
    return backward_chain(n, lambda i: "r" + letters(i) + "='K'.",
                          lambda i: "r" + letters(i) + "=r" + letters(i - 1) + "'X'.")


def left_recursion_star(n):
    """One rule whose alternatives call rules that each call it back first: a cycle of
    left recursion through every pair."""
    count = (n - 16) // 18
    return (["s=h.", "h=" + "|".join("l" + letters(i) for i in range(count)) + "."] +
            ["l" + letters(i) + "=h'B'." for i in range(count)])


def first_chain_forwards(n):
    """The same chain defined the other way round: each rule is the next one or a key word."""
    lines, size, i = [], 0, 0
    while size < n - 64:
        line = "r" + letters(i) + "=r" + letters(i + 1) + "|'K" + letters(i) + "'."
        lines.append(line)
        size += len(line) + 2
        i += 1
    return lines + ["r" + letters(i) + "='K" + letters(i) + "'."]


def follow_chain(n):
    """Each rule ends the one before it and is followed there by a key word of its own:
    FOLLOW grows by one key word a step."""
    lines, size, i = ["s=raa."], 8, 0
    while size < n - 64:
        line = ("r" + letters(i) + "='A'r" + letters(i + 1) + "|'B'r" + letters(i + 1) +
                "'K" + letters(i) + "'.")
        lines.append(line)
        size += len(line) + 2
        i += 1
    return lines + ["r" + letters(i) + "='Z'."]


def long_undefined_names(n):
    """Rules of 80-letter names that differ in their last letters, and 50 undefined names
    of 80 letters, each a near miss of a defined one."""
    def name(i, mark):
        tail = letters(i)
        return (mark * (80 - len(tail)))[:80 - len(tail)] + tail
    undefined = [name(i * 7, "a")[:40] + "b" + name(i * 7, "a")[41:] for i in range(50)]
    lines, size, i = [], 0, 0
    while True:
        call = " " + undefined[i] if i < 50 else ""
        line = name(i, "a") + "='K'" + call + "|" + name(i + 1, "a") + "."
        if size + len(line) + 2 > n - 200:
            break
        lines.append(line)
        size += len(line) + 2
        i += 1
    return ["s=" + name(0, "a") + "."] + lines + [name(i, "a") + "='E'."]


def deep_options(n):
    """Rules of 999 nested options, as deep as the parser takes them, each calling the next."""
    deep = "[" * 999 + "'A'" + "]" * 999
    count = max(1, (n - 16) // (len(deep) + 16))
    return ["r" + letters(i) + "=" + deep + ("r" + letters(i + 1) if i + 1 < count else "") + "."
            for i in range(count)]


def quotes_then_unclosed(n):
    """One line of quoted A's, then a quote that is never closed."""
    body = fill(n - 16, lambda i: "'A'", " ")
    return ["s = " + body + " 'A"]


def wide_repetition_sets(n):
    """s = {aa}{ab}... . each aX = 'Xa' | b . b = 'Yaa'|'Yab'|... : every loop's set walks
    the key words of b."""
    count = max(1, n * 840 // 43900)
    loops = "s = " + " ".join("{ a" + letters(i) + " }" for i in range(count)) + " ."
    rules = ["a" + letters(i) + " = 'X" + letters(i) + "' | b ." for i in range(count)]
    size = len(loops) + sum(len(r) + 2 for r in rules) + 16
    words = fill(n - size, lambda i: "'Y" + letters(i) + "'", " | ")
    return [loops] + rules + ["b = " + words + " ."]


def loops_over_next_rules(n):
    """Rules each a loop over the next 59 rules or a key word of its own, then another."""
    def rule(i):
        calls = " | ".join("r" + letters(j) for j in range(i + 1, i + 60))
        return "r" + letters(i) + " = { " + calls + " | 'K" + letters(i) + "' } 'M" + letters(i) + "' ."
    lines, size, i = [], 0, 0
    while True:
        line = rule(i)
        if size + len(line) + 2 + 59 * 40 > n:
            break
        lines.append(line)
        size += len(line) + 2
        i += 1
    return lines + ["r" + letters(j) + " = 'E" + letters(j) + "' ." for j in range(i, i + 59)]


def long_proof_runs(n):
    """Clashes, each in a rule of its own, met after nine rounds of a rule of loops over
    key words of their own: every example differs by its first key word, and its run
    passes every loop (the proofs' bound on work stops them)."""
    count = max(1, min(1000, n // 64))
    alternatives = " | ".join("'D" + letters(i) + "' w x" + letters(i) for i in range(count))
    rules = ["x" + letters(i) + " = 'A' 'B' | 'A' 'C' ." for i in range(count)]
    rounds = "w = t" + " 'M' t" * 8 + " ."
    size = len(alternatives) + sum(len(r) + 2 for r in rules) + len(rounds) + 32
    loops = fill(n - size, lambda i: "{'K" + letters(i) + "'}", " ")
    return ["s = " + alternatives + " .", rounds, "t = " + loops + " ."] + rules


FAMILIES = [loops_over_keywords, clashing_option_runs, alternatives_of_option_rule,
            alternatives_times_terminals, first_chain_backwards, first_chain_forwards,
            length_chain_backwards, left_recursion_star,
            follow_chain, long_undefined_names, deep_options, quotes_then_unclosed,
            wide_repetition_sets, loops_over_next_rules, long_proof_runs]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    sizes = [int(k) for k in sys.argv[2:]] or [8, 16, 32, 64]
    os.makedirs(out, exist_ok=True)
    for family in FAMILIES:
        for kib in sizes:
            text = "\r\n".join(family(min(kib * 1024, MAX_BYTES))) + "\r\n"
            assert len(text) <= MAX_BYTES, (family.__name__, len(text))
            with open(os.path.join(out, "%s_%d.GRM" % (family.__name__, kib)), "wb") as f:
                f.write(text.encode("cp437"))


if __name__ == "__main__":
    main()
