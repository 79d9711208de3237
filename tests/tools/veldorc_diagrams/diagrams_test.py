#!/usr/bin/env python3
"""veldorc --diagrams as a user runs it: the page of every example and test grammar is
well-formed XML (xmllint) with one diagram per rule in the grammar's order, links that all
land, nothing fetched from outside; the exit codes and messages of each failure; and the
page drawn by headless Chromium, whose picture must hold the boxes of the diagrams.

usage: diagrams_test.py VELDORC EXAMPLES_DIR GRAMMARS_DIR"""
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

SKIP = 77
XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"
TERMINAL_FILL = (0xE4, 0xF3, 0xE4)
RULE_FILL = (0xFF, 0xF4, 0xCC)

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(veldorc, args, cwd):
    return subprocess.run([veldorc] + args, cwd=cwd, capture_output=True, timeout=60)


def last_line(data):
    lines = data.decode("latin-1").rstrip("\n").split("\n")
    return lines[-1] if lines else ""


def rule_names(path):
    """The rules of a grammar file in their order: definitions that begin with a letter."""
    text = open(path, "rb").read().decode("cp437")
    text = re.sub(r"@[^@]*@", " ", text)
    return re.findall(r"(?m)^\s*([A-Za-z\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8"
                      r"\u00ef\u00ee\u00ec\u00c4\u00c5\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2"
                      r"\u00fb\u00f9_]+)\s*=", text)


def check_page(veldorc, grammar, work):
    name = os.path.basename(grammar)
    page = os.path.join(work, name + ".html")
    result = run(veldorc, ["--diagrams", page, grammar], work)
    check(result.returncode == 0, f"{name}: exit {result.returncode}, {result.stderr!r}")
    check(result.stderr == b"", f"{name}: nothing on stderr, got {result.stderr!r}")
    if result.returncode != 0:
        return None
    lint = subprocess.run(["xmllint", "--noout", page], capture_output=True, timeout=60)
    check(lint.returncode == 0, f"{name}: xmllint says {lint.stderr!r}")
    root = ET.parse(page).getroot()
    sections = root.findall(f".//{XHTML}section")
    titles = [s.find(f"{XHTML}h2").text for s in sections]
    check(titles == rule_names(grammar), f"{name}: diagrams {titles} in the grammar's order")
    check(all(s.find(f"{SVG}svg") is not None for s in sections), f"{name}: an svg per rule")
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    check(len(ids) == len(sections), f"{name}: one id per diagram")
    links = [e.get("href") for e in root.iter() if e.get("href") is not None]
    check(all(h.startswith("#") and h[1:] in ids for h in links), f"{name}: every link lands")
    check(not any(e.tag.endswith("script") for e in root.iter()), f"{name}: no script")
    check(not any(e.get("src") for e in root.iter()), f"{name}: nothing loaded from outside")
    index = [a.text for a in root.findall(f".//{XHTML}nav//{XHTML}a")]
    check(index == titles, f"{name}: the index names every rule")
    return page


def check_golden(page, golden):
    """The page of a grammar that has every construct, byte for byte as its golden file
    beside it: the drawing's grid, sizes and places, not only its structure."""
    made = open(page, "rb").read()
    if made != open(golden, "rb").read():
        shutil.copyfile(page, golden.replace(".html", ".actual.html"))
    check(made == open(golden, "rb").read(), f"the page of NESTED.GRM is {golden} (made: .actual.html)")


def check_failures(veldorc, work):
    bad = os.path.join(work, "BAD.GRM")
    with open(bad, "wb") as f:
        f.write(b"a = [ 'x' .\r\n")
    page = os.path.join(work, "bad.html")
    result = run(veldorc, ["--diagrams", page, bad], work)
    check(result.returncode == 1, f"grammar error: exit 1, got {result.returncode}")
    check(re.fullmatch(re.escape(bad) + r":1:\d+: \] or \} expected instead of %",
                       last_line(result.stderr)) is not None,
          f"grammar error: last line PATH:LINE:COL: message, got {last_line(result.stderr)!r}")
    check(not os.path.exists(page), "grammar error: no page written")

    text = os.path.join(work, "NOTES.TXT")
    open(text, "wb").write(b"a = 'x' .\r\n")
    result = run(veldorc, ["--diagrams", page, text], work)
    check(result.returncode == 2, f"a name without .GRM: exit 2, got {result.returncode}")
    result = run(veldorc, ["--diagrams", page, os.path.join(work, "MISSING.GRM")], work)
    check(result.returncode == 2 and b"cannot read" in result.stderr,
          f"an unreadable grammar: exit 2 and why, got {result.returncode} {result.stderr!r}")
    good = os.path.join(work, "GOOD.GRM")
    open(good, "wb").write(b"a = 'x' b .\r\nb = 'y' .\r\n")
    nowhere = os.path.join(work, "no-such-dir", "page.html")
    result = run(veldorc, ["--diagrams", nowhere, good], work)
    check(result.returncode == 2 and b"cannot write" in result.stderr,
          f"an unwritable page: exit 2 and why, got {result.returncode} {result.stderr!r}")
    grammar_text = open(good, "rb").read()
    os.symlink(good, os.path.join(work, "good-link.html"))
    for same in (good, "./GOOD.GRM", "good-link.html"):
        result = run(veldorc, ["--diagrams", same, good], work)
        check(result.returncode == 2 and b"it is the grammar file" in result.stderr,
              f"the page {same} is the grammar: exit 2 and why, got {result.returncode} "
              f"{result.stderr!r}")
        check(open(good, "rb").read() == grammar_text, f"the page {same}: the grammar kept")
    result = run(veldorc, ["--diagrams"], work)
    check(result.returncode == 2 and b"usage" in result.stderr, "--diagrams alone: the usage")
    result = run(veldorc, ["--check", "--diagrams", page, good], work)
    check(result.returncode == 2, "--check with --diagrams: the usage")


def png_pixels(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), f"PNG depth {depth} colour type {kind}"
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    step = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * step
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = prior[i]
            corner = prior[i - step] if i >= step else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 255
        rows.append(bytes(line))
        prior = line
    return width, height, rows, step


def check_rendering(page, work):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if browser is None:
        return False
    # Chromium's profile and its own temporary files (the socket of its single instance among
    # them, whose path must stay short) in a short directory of its own, whatever $TMPDIR is.
    with tempfile.TemporaryDirectory(prefix="veldor-chromium-", dir="/tmp") as profile:
        shot = os.path.join(profile, "page.png")
        result = subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu",
                                 "--disable-dev-shm-usage", "--hide-scrollbars",
                                 f"--user-data-dir={profile}/user", "--window-size=1000,1400",
                                 f"--screenshot={shot}", "file://" + page],
                                capture_output=True, timeout=120,
                                env=dict(os.environ, TMPDIR=profile))
        check(os.path.exists(shot), f"chromium made a screenshot, {result.stderr[-2000:]!r}")
        if not os.path.exists(shot):
            return True
        width, height, rows, step = png_pixels(shot)
    top, bottom, left, right = height, -1, width, -1
    terminals = rules = 0
    for y, row in enumerate(rows):
        for x in range(0, width, 2):             # every second column is plenty to measure
            r, g, b = row[x * step:x * step + 3]
            if (r, g, b) == TERMINAL_FILL:
                terminals += 1
            elif (r, g, b) == RULE_FILL:
                rules += 1
            else:
                continue
            top, bottom, left, right = min(top, y), max(bottom, y), min(left, x), max(right, x)
    print(f"rendered: {terminals} terminal and {rules} rule-name box pixels, "
          f"boxes within x {left}..{right}, y {top}..{bottom}")
    check(terminals > 2000, "terminal boxes drawn, in their fill")
    check(rules > 2000, "rule-name boxes drawn, in theirs")
    # STATEMNT's eight diagrams run one under another down most of the page.
    check(bottom - top > 700, f"the diagrams fill the page's height, boxes {top}..{bottom}")
    check(right - left > 400, f"and a good part of its width, boxes {left}..{right}")
    return True


def check_control_in_name(veldorc, work):
    """A control character in the grammar's name is a blank in the page's title and heading:
    XML holds no control character."""
    name = b"X\x01Y.GRM"
    with open(os.path.join(work.encode(), name), "wb") as f:
        f.write(b"s = 'A' .\r\n")
    result = subprocess.run([veldorc.encode(), b"--diagrams", b"ctl.html", name], cwd=work,
                            capture_output=True, timeout=60)
    check(result.returncode == 0, f"control in name: exit {result.returncode}, {result.stderr!r}")
    if result.returncode != 0:
        return
    root = ET.parse(os.path.join(work, "ctl.html")).getroot()
    title = root.find(f"{XHTML}head/{XHTML}title").text
    heading = root.find(f".//{XHTML}h1").text
    check(title == heading == "Syntax diagrams of X Y",
          f"control in name: title {title!r}, heading {heading!r}")


def check_ids(veldorc, work):
    """A rule's id is its name where the name is letters and "_", each letter of either case
    kept, down to the first and last of each; any other byte is "-" and its hex digits."""
    with open(os.path.join(work, "IDS.GRM"), "wb") as f:
        f.write(b"s = aAZz | \x82t .\r\naAZz = 'B' .\r\n\x82t = 'C' .\r\n")
    result = run(veldorc, ["--diagrams", "ids.html", "IDS.GRM"], work)
    check(result.returncode == 0, f"ids: exit {result.returncode}, {result.stderr!r}")
    if result.returncode != 0:
        return
    root = ET.parse(os.path.join(work, "ids.html")).getroot()
    ids = [s.get("id") for s in root.iter(f"{XHTML}section")]
    check(ids == ["rule-s", "rule-aAZz", "rule--82t"], f"ids: {ids}")


def main():
    veldorc, examples, grammars = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        pages = {}
        for grammar in sorted(glob.glob(os.path.join(examples, "*.GRM")) +
                              glob.glob(os.path.join(grammars, "*.GRM"))):
            pages[os.path.basename(grammar)] = check_page(veldorc, grammar, work)
        if pages.get("NESTED.GRM"):
            check_golden(pages["NESTED.GRM"], os.path.join(grammars, "NESTED.html"))
        check_failures(veldorc, work)
        check_control_in_name(veldorc, work)
        check_ids(veldorc, work)
        rendered = pages.get("STATEMNT.GRM") and check_rendering(pages["STATEMNT.GRM"], work)
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    if not rendered:
        print("SKIP: the pages are sound, but chromium is not installed to draw one "
              "(tools/ensure-deps.sh installs it)")
        return SKIP
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
