#!/usr/bin/env python3
"""Grammars whose names are the trouble, for the compile promise of veldorc --check: file
names that Free Pascal reads as the heading (blanks, comments, dots, reserved words, the
names of units it loads by itself, Writeln, long names with long nested rule names) and
key words or punctuation names holding blanks, tabs, comments or control characters.

Usage: name_grammars.py COUNT SEED DIR   writes DIR/NAME.GRM (CR LF, code page 437)."""
import os
import random
import sys

UNITS = ["SI_PRC", "FPINTRES", "UNIX", "BASEUNIX", "TERMIO", "UNIXTYPE", "UNIXUTIL", "SYSCALL",
         "CRT", "SYSTEM", "OBJPAS", "DOS", "STRINGS"]
WORDS = ["Writeln", "WRITELN", "Write", "Readln", "Halt", "Interprete", "LisSymbole", "TString80",
         "TSymbole", "begin", "Program", "Calc", "x", "A1", "Exit"]
PIECES = [" ", "  ", "\t", "{c}", "(*c*)", "{}", "{$R+}", "{ $x}", ".", " . ", "{", "}", "*)",
          "'", "\"", "\\", "#", "-", "\x82", "1"]
KEY_PIECES = [" ", "\t", "{x}", "(*y*)", "{$R+}", "\x00", "\x0b", "\x0c", "}", "{", "*)", "B"]


def file_name(rng):
    kind = rng.randrange(5)
    if kind == 0:
        return rng.choice(UNITS + WORDS)
    if kind == 1:
        return rng.choice(UNITS + WORDS) + "." + rng.choice(["X", "V2", "Writeln", "UNIX"])
    if kind == 2:
        base = rng.choice(WORDS + ["A", "Calc"])
        for _ in range(rng.randrange(1, 3)):
            at = rng.randrange(len(base) + 1)
            base = base[:at] + rng.choice(PIECES) + base[at:]
        return base
    if kind == 3:
        return "A" * rng.choice([100, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 248, 249])
    return rng.choice(["Calc", "P", "Lists", "G"]) + str(rng.randrange(100))


def rule_name(rng, i, long_names):
    letters = "abcdefghijklmnopqrstuvwxyz"
    n = letters[i % 26] * (rng.randrange(20, 81) if long_names else rng.randrange(1, 6))
    return (n + letters[i // 26])[:80]


def key_word(rng):
    word = rng.choice(["A", "Be", "Cat", "Do"])
    if rng.random() < 0.5:
        at = rng.randrange(1, len(word) + 1)
        word = word[:at] + rng.choice(KEY_PIECES) + word[at:]
    return "'" + word.replace("'", "''") + "'"


def grammar(rng, long_names):
    depth = rng.randrange(1, 6)
    names = [rule_name(rng, i, long_names) for i in range(depth)]
    rules = []
    for i, name in enumerate(["s"] + names):
        ways = [names[i] if i < depth else "E"]
        ways += [rng.choice(["B", "C", "D", key_word(rng)]) for _ in range(rng.randrange(0, 3))]
        rules.append(name + " = " + " | ".join(dict.fromkeys(ways)) + " .")
    return "\r\n".join(rules) + "\r\n"


def main():
    count, seed, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    written = set()
    for _ in range(count):
        name = file_name(rng)
        if name in written or "/" in name or "\x00" in name:
            continue
        written.add(name)
        text = grammar(rng, long_names=len(name) > 90 or rng.random() < 0.2)
        with open(os.path.join(folder, name + ".GRM"), "wb") as out:
            out.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
