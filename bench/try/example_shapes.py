#!/usr/bin/env python3
"""Small random grammars of the shapes that try the example search: one rule called from
several places, recursion through brackets, options and repetitions whose parts may be
left out, alternatives and loops that begin alike (LL(1) conflicts the generated code
decides one way), two classes written alike (NAME beside IDENT, NUMBER beside the key
word '1'), strings and punctuation, and terminals the generated code ends a sequence at
(']', '}'). Few terminals each, so that every short input can be run.

Usage: example_shapes.py COUNT SEED DIR   writes DIR/S00001.GRM ... (CR LF)."""
import os
import random
import sys

PONCT = {";": "PointVirgule", ",": "Virgule", "(": "ParG", ")": "ParD", "]": "CrochetD",
         "}": "AccoladeD", "1": "Un", "1+": "UnPlus", ":": "DeuxPoints", ":=": "Affecte"}
KINDS = {
    "plain": ["'A'", "'B'", "'C'", "'D'", "';'", "','"],
    "brackets": ["'A'", "'B'", "'('", "')'", "IDENT", "','"],
    "alike": ["IDENT", "NAME", "'A'", "'B'", "NUMBER", "';'"],
    "ties": ["NUMBER", "'1'", "'1+'", "'A'", "';'", "':'", "':='"],
    "strings": ["STRING", "IDENT", "NUMBER", "'A'", "','", "'X'"],
    "cut": ["'A'", "'B'", "']'", "'}'", "';'", "IDENT"],
}


class Shape:
    def __init__(self, kind):
        self.terminals = random.sample(KINDS[kind], random.randint(3, len(KINDS[kind])))
        self.rules = ["s"] + ["r" + chr(ord("a") + i) for i in range(random.randint(1, 4))]

    def terminal(self):
        return random.choice(self.terminals)

    def call(self, rule):
        # a later rule mostly (no left recursion), the rule itself or an earlier one at times
        later = self.rules[rule + 1:]
        if later and random.random() < 0.8:
            return random.choice(later)
        return random.choice(self.rules[1:rule + 1] or self.rules[1:] or ["s"])

    def element(self, rule, depth):
        roll = random.random()
        if roll < 0.3 and len(self.rules) > 1:
            return self.call(rule)
        if roll < 0.55 and depth < 2:
            body = self.alternatives(rule, depth + 1)
            return "[ %s ]" % body if random.random() < 0.5 else "{ %s }" % body
        if roll < 0.62 and "'('" in self.terminals and depth < 2:
            return "'(' %s ')'" % self.sequence(rule, depth + 1)
        return self.terminal()

    def sequence(self, rule, depth, lead=None):
        parts = [lead] if lead else []
        while len(parts) < random.randint(1, 3):
            parts.append(self.element(rule, depth))
        return " ".join(parts)

    def alternatives(self, rule, depth):
        ways = [self.sequence(rule, depth)]
        for _ in range(random.choice([0, 0, 1, 1, 2])):
            first = ways[-1].split()[0]
            alike = random.random() < 0.3 and first not in "[{"  # begins as the one before
            ways.append(self.sequence(rule, depth, first if alike else None))
        return " | ".join(ways)

    def text(self):
        lines = ["'%s' = %s ." % (p, PONCT[p]) for p in PONCT
                 if "'%s'" % p in self.terminals]
        for i, name in enumerate(self.rules):
            lines.append("%s = %s ." % (name, self.alternatives(i, 0)))
        return "\r\n".join(lines) + "\r\n"


def main():
    count, seed, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    random.seed(seed)
    os.makedirs(out, exist_ok=True)
    for i in range(1, count + 1):
        with open(os.path.join(out, "S%05d.GRM" % i), "w", newline="") as f:
            f.write(Shape(random.choice(list(KINDS))).text())


if __name__ == "__main__":
    main()
