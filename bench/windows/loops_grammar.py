#!/usr/bin/env python3
"""Writes a grammar of about SIZE KiB of the shape that checks slowest: a first rule of
repetitions { b } one after another, b a rule of many key words.
Usage: loops_grammar.py SIZE_KIB OUT.GRM"""
import sys


def grammar(size_kib):
    budget = size_kib * 1024
    words = budget * 6 // 10 // 9          # a key word and its " | " in about 9 bytes
    loops = (budget - words * 9) // 6      # " { b }" in 6 bytes
    rule_b = "b = " + " | ".join("'K%d'" % i for i in range(words)) + " .\r\n"
    rule_s = "s =" + " { b }" * loops + " E .\r\n"
    return rule_s + rule_b


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "w", newline="") as out:
        out.write(grammar(int(sys.argv[1])))
