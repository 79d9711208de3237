#!/usr/bin/env python3
"""Random grammars for the compile promise of veldorc --check. Three kinds, mixed:
clean grammars built to compile (rules in a tree of first calls, alternatives that lead
with terminals of their own), the same with one trap put in (a call of the first rule, a
procedure hidden by the nesting, a repeated case label, a set past 256 symbols, a name that
is no identifier or that collides, a symbol tested but not declared, a text that no
Pascal string holds, nesting about the compiler's limit, an odd file name), and wild ones
where anything goes.

Usage: random_grammars.py COUNT SEED DIR   writes DIR/NAME.GRM (CR LF, code page 437)."""
import os
import random
import sys

PONCT = [(";", "PointVirgule"), (",", "Virgule"), ("(", "ParGauche"), (")", "ParDroite"),
         (":=", "Affecte"), (":", "DeuxPoints"), ("+", "Plus"), ("-", "Moins"),
         ("*", "Fois"), ("/", "Divise"), ("=", "Egal"), ("<", "Inferieur"),
         ("<=", "InfEgal"), (">", "Superieur"), ("..", "PointPoint"), ("^", "Chapeau"),
         ("#", "Diese"), ("!", "Bang"), ("?", "Question")]
KEY_WORDS = ["BEGIN", "END", "IF", "THEN", "ELSE", "WHILE", "DO", "NUMBER", "IDENT", "NAME",
             "STRING", "VAR", "TYPE", "CONST", "REPEAT", "UNTIL", "CASE", "OF", "FOR", "TO",
             "WRITE", "READ", "CALL", "RETURN", "LOOP", "EXIT", "NEW", "NIL", "AND", "OR"]
TRAPS = ["first_rule_call", "hidden_call", "case_label", "large_set", "punct_name",
         "collision", "fin", "small_quoted", "substring", "rule_letter", "same_scope",
         "deep", "file_name", "line_end", "ctrl_z", "containment", "undefined_ponct",
         "undefined_rule", "left_recursion", "case_collision"]
ODD_TERMINALS = ["'EG'", "'GIN'", "'FIN'", "'INCONNU'", "'Ab'", "'AB'", "'A B'", "'A\x82'",
                 "'begin'", "'_x'", "'X1'", "'Z\x1aZ'", "'Q\r\nQ'", "'" + "L" * 80 + "'",
                 "'TString80'", "'it''s'", "A", "B"]
SMALL = "abcdefghijklmnopqrstuvwxyz"


def rule_name(i):
    name, n = "r", i
    while True:
        name += SMALL[n % 26]
        n //= 26
        if n == 0:
            return name


class Clean:
    """A grammar that compiles: each rule is first called by its parent in a tree, and
    calls only its own children, itself or its ancestors; each list of alternatives leads
    with distinct terminals."""

    def __init__(self, rules, deep=False):
        self.count = rules
        self.names = [rule_name(i) for i in range(rules)]
        if deep:
            self.parent = [-1] + list(range(rules - 1))
        else:
            self.parent = [-1] + [random.randrange(i) for i in range(1, rules)]
        self.children = [[j for j in range(rules) if self.parent[j] == i] for i in range(rules)]
        self.ponct = random.sample(PONCT, random.randint(0, 8))
        self.terminals = ["'%s'" % s for s, _ in self.ponct] + random.sample(KEY_WORDS, 12)
        self.extra_rules = []              # text lines added by traps
        self.extra_ponct = []
        self.force_call = None             # names the first rule calls at its end

    def ancestors(self, i):
        out = []
        while self.parent[i] >= 0:
            i = self.parent[i]
            out.append(i)
        return out

    def element(self, i, depth, pending):
        r = random.random()
        if pending and r < 0.35:
            return self.names[pending.pop(0)]
        if r < 0.55 or depth > 1:
            return random.choice(self.terminals)
        if r < 0.62:
            callees = [a for a in [i] + self.ancestors(i) if a != 0]
            if callees:
                return self.names[random.choice(callees)]
            return random.choice(self.terminals)
        opener, closer = random.choice([("[", "]"), ("{", "}")])
        return "%s %s %s" % (opener, self.alternatives(i, depth + 1, pending), closer)

    def alternatives(self, i, depth, pending):
        n = random.choice([1, 1, 2, 2, 3, 4])
        leads = random.sample(self.terminals, n)
        ways = []
        for lead in leads:
            items = [lead] + [self.element(i, depth, pending) for _ in range(random.randint(0, 3))]
            ways.append(" ".join(items))
        return " | ".join(ways)

    def body(self, i):
        pending = list(self.children[i])   # each child is called first here, in order
        ways = self.alternatives(i, 0, pending).split(" | ")
        ways[0] = " ".join([ways[0]] + [self.names[c] for c in pending])
        return " | ".join(ways)

    def text(self):
        lines = ["'%s' = %s ." % p for p in self.ponct + self.extra_ponct]
        lines += ["%s = %s ." % (self.names[i], self.body(i)) for i in range(self.count)]
        lines += self.extra_rules
        return "\r\n".join(lines) + "\r\n"


# Traps made of rules the first rule calls at its end: the rules' lines, then the calls.
RULE_TRAPS = {
    "first_rule_call": (["xfirst = 'XA' FIRST | 'XB' ."], "xfirst"),
    # xhid is nested in xone's procedure, which calls it first; xtwo cannot see it
    "hidden_call": (["xhid = 'XH' .", "xone = 'XO' xhid .", "xtwo = 'XT' xhid ."], "xone xtwo"),
    "case_label": (["xcase = 'XC' 'A' | 'XD' | 'XC' 'B' ."], "xcase"),
    "fin": (["xfin = FIN | 'Fin' | INCONNU ."], "xfin"),
    "small_quoted": (["xsmall = 'begin' | '_x' | '\x82t\x82' | 'x1' ."], "xsmall"),
    "substring": (["xsub = 'XBEGINX' | 'EGI' | 'XBEG' ."], "xsub"),
    "rule_letter": (["x\x82t = 'XE' ."], "x\x82t"),
    "same_scope": (["xab = 'XAB' .", "xAb = 'XAC' ."], "xab xAb"),
    "line_end": (["xline = 'XL' 'Q\r\nQ' ."], "xline"),
    "ctrl_z": (["xctrl = [ 'Z\x1aZ' ] 'XZ' ."], "xctrl"),
    "containment": (["xcolon = { ':' | ':=' 'XX' } 'XY' ."], "xcolon"),
    "undefined_ponct": (["xund = 'XU' '%' ."], "xund"),
    "undefined_rule": ([], "xmissing"),
    "left_recursion": (["xleft = xleft 'XP' | 'XQ' ."], "xleft"),
    "case_collision": (["xcc = 'XAB' | 'Xab' ."], "xcc"),
}
ODD_FILE_NAMES = ["BEGIN", "LISSYMBOLE", "CRT", "SYSTEM", "TSYMBOLE", "SYMBFIN", "INTERPRETE",
                  "1X", "A-B", "END", "TRAITERA", "TYPESYMBOLE", "EXPORTS", "ABSOLUTE", "SELF",
                  "OBJPAS", "TSTRING80"]


def inject(g, trap):
    """Puts one trap into the clean grammar g; gives the file name to use or None."""
    if trap in RULE_TRAPS:
        lines, calls = RULE_TRAPS[trap]
        g.extra_rules += [line.replace("FIRST", g.names[0]) for line in lines]
        g.force_call = calls
        if trap == "containment":
            g.extra_ponct.insert(0, (":=", "Affecte"))
            g.extra_ponct.append((":", "DeuxPoints"))
    elif trap == "large_set":
        words = ["K" + "".join(random.choice("ABCDEFGH") for _ in range(7)) for _ in range(270)]
        g.extra_rules.append("xset = { %s } 'XEND' ." % " | ".join(words))
        g.force_call = "xset"
    elif trap == "punct_name":
        g.extra_ponct.append(("~", random.choice(["'A-B'", "'a b'", "'1x'", "[", "'\x82t'"])))
    elif trap == "collision":
        g.extra_ponct.append(("~", random.choice(g.terminals[-12:]).strip("'")))
    elif trap == "file_name":
        return random.choice(ODD_FILE_NAMES)
    return None


def grammar_of(kind):
    if kind == "wild":
        return Wild().grammar(), None
    g = Clean(random.randint(1, 12))
    name = None
    if kind != "clean":
        trap = random.choice(TRAPS)
        if trap == "deep":
            g = Clean(random.randint(29, 33), deep=True)
        else:
            name = inject(g, trap)
    text = g.text()
    if g.force_call:
        lines = text.split("\r\n")
        k = len(g.ponct) + len(g.extra_ponct)
        lines[k] = lines[k][:-2] + " " + g.force_call + " ."
        text = "\r\n".join(lines)
    return text, name


class Wild:
    """Anything goes: references anywhere, odd names, odd terminals."""

    def __init__(self):
        self.ponct = random.sample(PONCT, random.randint(0, 10))
        self.terminals = ["'%s'" % s for s, _ in self.ponct] + random.sample(KEY_WORDS, 8)
        self.terminals += random.sample(ODD_TERMINALS, random.randint(0, 3))

    def sequence(self, rules, depth):
        items = []
        for _ in range(random.randint(1, 4)):
            r = random.random()
            if r < 0.5:
                items.append(random.choice(self.terminals))
            elif r < 0.75 or depth > 2:
                items.append(random.choice(rules))
            else:
                opener, closer = random.choice([("[", "]"), ("{", "}")])
                items.append("%s %s %s" % (opener, self.alternatives(rules, depth + 1), closer))
        return " ".join(items)

    def alternatives(self, rules, depth):
        return " | ".join(self.sequence(rules, depth) for _ in range(random.choice([1, 1, 2, 3])))

    def grammar(self):
        rules = [rule_name(i) for i in range(random.randint(1, 10))]
        lines = ["'%s' = %s ." % p for p in self.ponct]
        lines += ["%s = %s ." % (r, self.alternatives(rules, 0)) for r in rules]
        return "\r\n".join(lines) + "\r\n"


def main():
    count, seed, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    random.seed(seed)
    os.makedirs(folder, exist_ok=True)
    used = set()
    for i in range(count):
        kind = random.choices(["clean", "trap", "wild"], [4, 5, 1])[0]
        text, name = grammar_of(kind)
        if name is None or name in used:
            name = "G%05d" % i
        used.add(name)
        with open(os.path.join(folder, name + ".GRM"), "wb") as out:
            out.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
