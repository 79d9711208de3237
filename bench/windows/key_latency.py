#!/usr/bin/env python3
"""How long a key typed during an analysis waits: build/veldor in tmux at 80x25 opens GRAMMAR
(by default one whose check is slow, bench/windows/loops_grammar.py at 60 KiB; the slow
shapes of bench/scale/families.py fit as well), Alt+F9 is sent (with "examples": Ctrl+F9
opens the Try window, then Alt+M its Examples page, whose search runs), then after DELAY ms
Alt+W, whose Window menu opens whatever window is active; the time from that key to the
menu on the screen is measured by polling the pane. Prints one line per run and the median.
Usage: key_latency.py VELDOR [GRAMMAR [RUNS [DELAY_MS [check|examples]]]]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import loops_grammar  # noqa: E402



def tmux(server, *args):
    return subprocess.run(["tmux", "-L", server] + list(args), check=True,
                          capture_output=True, text=True).stdout


def wait_for(server, text, timeout=60.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if text in tmux(server, "capture-pane", "-p"):
            return time.monotonic()
        time.sleep(0.002)
    raise SystemExit("timed out waiting for %r" % text)


def one_run(veldor, directory, name, delay_ms, run, analysis):
    server = "veldor-latency-%d-%d" % (os.getpid(), run)
    tmux(server, "new-session", "-d", "-x", "80", "-y", "25", "-c", directory, veldor)
    try:
        wait_for(server, "F9 Generate")
        tmux(server, "send-keys", "F3")
        wait_for(server, "Open Grammar File")
        tmux(server, "send-keys", "-l", name)
        tmux(server, "send-keys", "Enter")
        wait_for(server, name + " \u2550")
        time.sleep(0.3)
        if analysis == "examples":
            tmux(server, "send-keys", "C-F9")
            wait_for(server, "Exa")
            time.sleep(0.3)
            tmux(server, "send-keys", "M-m")
        else:
            tmux(server, "send-keys", "M-F9")
        time.sleep(delay_ms / 1000.0)
        sent = time.monotonic()
        tmux(server, "send-keys", "M-w")
        shown = wait_for(server, "Cascade")
        return (shown - sent) * 1000.0
    finally:
        subprocess.run(["tmux", "-L", server, "kill-server"], capture_output=True)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    veldor = os.path.abspath(sys.argv[1])
    grammar = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] != "-" else None
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    delay = int(sys.argv[4]) if len(sys.argv) > 4 else 50
    analysis = sys.argv[5] if len(sys.argv) > 5 else "check"
    directory = tempfile.mkdtemp(prefix="veldor-latency-")
    try:
        if grammar is None:
            name = "LOOPS.GRM"
            with open(os.path.join(directory, name), "w", newline="") as out:
                out.write(loops_grammar.grammar(60))
        else:
            name = os.path.basename(grammar)
            shutil.copy(grammar, os.path.join(directory, name))
        figures = []
        for run in range(runs):
            ms = one_run(veldor, directory, name, delay, run, analysis)
            figures.append(ms)
            print("run %d: key shown %.1f ms after it was sent" % (run + 1, ms))
        print("median %.1f ms over %d runs (%s, key %d ms after %s)"
              % (statistics.median(figures), runs, name, delay,
                 "Alt+M" if analysis == "examples" else "Alt+F9"))
    finally:
        shutil.rmtree(directory, ignore_errors=True)


if __name__ == "__main__":
    main()
