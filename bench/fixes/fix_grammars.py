#!/usr/bin/env python3
"""Random grammars with findings that quick fixes mend: direct and indirect left recursion,
alternatives that begin alike (at once or through calls), options and loops that begin
with a call, a call of the first rule, unreachable rules, second definitions, a "." left
out and undefined punctuation; one or two planted in a small grammar of few terminals, so
that every sentence up to 8 terminals can be listed.

Usage: fix_grammars.py COUNT SEED DIR   writes DIR/FIXnnnnn.GRM (CR LF)."""
import os
import random
import sys

TERMINALS = ["A", "B", "C", "D", "'+'", "'*'", "'('", "')'"]
PONCT = {"'+'": "Plus", "'*'": "Fois", "'('": "ParG", "')'": "ParD"}
PLANTS = ["direct", "direct_many", "indirect", "common", "common_calls", "option_call",
          "loop_call", "first_call", "unreachable", "twice", "stop", "ponct"]


def pick_terminals():
    return random.sample(TERMINALS, random.randint(2, 4))


def seq(ts, calls, n=None):
    n = n or random.randint(1, 3)
    out = []
    for _ in range(n):
        if calls and random.random() < 0.3:
            out.append(random.choice(calls))
        else:
            out.append(random.choice(ts))
    return " ".join(out)


class Grammar:
    def __init__(self):
        self.ts = pick_terminals()
        self.rules = []                    # (name, body)
        self.defs = True

    def add(self, name, body):
        self.rules.append((name, body))

    def text(self):
        lines = []
        if self.defs:
            used = " ".join(b for _, b in self.rules)
            lines += ["%s = %s ." % (t, PONCT[t]) for t in PONCT if t in used]
        lines += ["%s = %s ." % (n, b) for n, b in self.rules]
        return "\r\n".join(lines) + "\r\n"


def plant(g, kind, base):
    ts = g.ts
    a, b = base + "a", base + "b"
    if kind == "direct":
        g.add(a, "%s %s | %s" % (a, seq(ts, []), seq(ts, [])))
    elif kind == "direct_many":
        g.add(a, "%s %s | %s %s | %s | %s" % (a, seq(ts, []), a, seq(ts, []), seq(ts, []), seq(ts, [])))
    elif kind == "indirect":
        g.add(a, "%s %s | %s" % (b, seq(ts, []), seq(ts, [])))
        g.add(b, "%s %s | %s" % (a, seq(ts, []), seq(ts, [])))
    elif kind == "common":
        head = seq(ts, [], random.randint(1, 2))
        g.add(a, "%s %s | %s %s | %s" % (head, seq(ts, []), head, seq(ts, []), seq(ts, [])))
    elif kind == "common_calls":
        t = random.choice(ts)
        g.add(a, "%s %s | %s %s" % (b, seq(ts, []), t, seq(ts, [])))
        g.add(b, "%s | %s" % (t, seq(ts, [])))
    elif kind == "option_call":
        g.add(a, "[ %s ] %s" % (b, seq(ts, [])))
        g.add(b, "%s | %s" % (seq(ts, []), seq(ts, [])))
    elif kind == "loop_call":
        g.add(a, "{ %s } %s" % (b, seq(ts, [])))
        g.add(b, "%s | %s" % (seq(ts, []), seq(ts, [])))
    else:
        return False
    return True


def make(n):
    g = Grammar()
    kinds = random.sample(PLANTS, random.randint(1, 2))
    top = []
    for i, kind in enumerate(kinds):
        if plant(g, kind, "p" + "xyz"[i]):
            top.append("p" + "xyz"[i] + "a")
    first = "s"
    body = " ".join(top) if top else seq(g.ts, [])
    alts = [body] + ([seq(g.ts, [])] if random.random() < 0.5 else [])
    if "first_call" in kinds:
        g.add("u", "%s | %s %s" % (seq(g.ts, []), random.choice(g.ts), first))
        alts[0] += " u"
    g.rules.insert(0, (first, " | ".join(alts)))
    if "unreachable" in kinds:
        g.add("lost", seq(g.ts, ["s"]))
    if "twice" in kinds:
        name = random.choice([r for r, _ in g.rules])
        g.add(name, seq(g.ts, []))
    if "ponct" in kinds:
        g.defs = False
        g.ts = [t for t in g.ts]
        if not any(t in PONCT for t in g.ts):
            g.rules[0] = (g.rules[0][0], g.rules[0][1] + " '+'")
    text = g.text()
    if "stop" in kinds and len(g.rules) > 1:
        lines = text.split("\r\n")
        cut = random.randrange(len(lines) - 1)
        if lines[cut].endswith(" .") and not lines[cut].startswith("'"):
            lines[cut] = lines[cut][:-2]
        text = "\r\n".join(lines)
    return text


def main():
    count, seed, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    random.seed(seed)
    os.makedirs(out, exist_ok=True)
    for n in range(count):
        with open(os.path.join(out, "FIX%05d.GRM" % n), "wb") as f:
            f.write(make(n).encode("latin-1"))


if __name__ == "__main__":
    main()
