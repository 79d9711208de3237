#!/usr/bin/env python3
"""Random grammars whose loop sets run through shared wide rules, for comparing the
findings of two builds of veldorc --check on loop sets: wide rules that name one another
(the lead finder keeps their walks and replays them inside other sets), loops over rules
that begin with them, terminals that differ only in case (one Pascal name, so a set names
it twice), names met twice in one set, references that name no rule, groups at the start
of an alternative, punctuation defined and undefined (an error the writers set inside a
kept walk), and sets past 256 symbols.

Usage: loop_set_grammars.py COUNT SEED DIR   writes DIR/LNNNNN.GRM (CR LF)."""
import os
import random
import sys

SMALL = "abcdefghijklmnopqrstuvwxyz"


def word(i):
    out, n = "", i
    while True:
        out += SMALL[n % 26]
        n //= 26
        if n == 0:
            return out


def terminal_pool(size):
    """Terminals 'Kab', with now and then a case variant 'KAB' of one already there."""
    pool = []
    for i in range(size):
        if pool and random.random() < 0.05:
            pool.append("'" + random.choice(pool)[1:-1].upper() + "'")
        else:
            pool.append("'K" + word(i) + "'")
    return pool


def grammar():
    wide = random.randint(1, 12)
    loops = random.randint(1, 30)
    pool = terminal_pool(random.choice([40, 120, 300, 600]))
    lines = []
    for i in range(wide):
        ways = random.sample(pool, min(len(pool), random.randint(0, 90)))
        for _ in range(random.randint(0, 3)):
            j = random.randrange(wide)
            if j != i:
                ways.insert(random.randint(0, len(ways)), "w" + word(j))
        if random.random() < 0.02:
            ways.insert(random.randint(0, len(ways)), "undefined" + word(i))
        if random.random() < 0.1:
            ways.insert(random.randint(0, len(ways)), "[ 'Q' ] 'R'")
        if random.random() < 0.1:
            ways.insert(random.randint(0, len(ways)), random.choice(["'+'", "'-'", "'#'"]))
        lines.append("w%s = %s ." % (word(i), " | ".join(ways) or "'E'"))
    body = []
    for i in range(loops):
        ways = ["'X" + word(i) + "'"] if random.random() < 0.7 else []
        ways += ["w" + word(random.randrange(wide)) for _ in range(random.randint(1, 3))]
        if random.random() < 0.2:
            ways.append(random.choice(pool))
        random.shuffle(ways)
        if random.random() < 0.5:
            lines.append("a%s = %s ." % (word(i), " | ".join(ways)))
            body.append("{ a%s }" % word(i))
        else:
            body.append("{ %s }" % " | ".join(ways))
        if random.random() < 0.3:
            body.append(random.choice(pool))
    defined = random.sample(["'+' = Plus .", "'-' = Moins ."], random.randint(0, 2))
    return "\r\n".join(defined + ["s = %s 'END' ." % " ".join(body)] + lines) + "\r\n"


def main():
    count, seed, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    random.seed(seed)
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        with open(os.path.join(folder, "L%05d.GRM" % i), "wb") as out:
            out.write(grammar().encode("latin-1"))


if __name__ == "__main__":
    main()
