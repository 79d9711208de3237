#!/usr/bin/env python3
"""Bytes the workbench writes to its terminal, measured on a pseudo-terminal of 80x25:
the first frame, each typed character in a new editor window, and a menu opening; with the
syntax diagram window open, a cursor move within one rule and one into another rule.

usage: bench/terminal_bytes.py [build/veldor]
"""
import fcntl
import os
import pty
import select
import struct
import sys
import tempfile
import termios
import time


def drain(fd, quiet=0.3):
    """Reads until the program has been silent for `quiet` seconds; returns the byte count."""
    total, last = 0, time.time()
    while True:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                break
            total, last = total + len(data), time.time()
        elif time.time() - last > quiet:
            return total
    return total


def start(program, work):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.chdir(work)
        os.execv(program, [program])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    return pid, fd


DIAGRAM_GRAMMAR = (b"expr = term { '+' term } .\r\n"
                   b"term = Number | '(' expr ')' | [ MINUS ] Ident .\r\n")


def diagram_bytes(program, work):
    """Bytes written for cursor moves while the syntax diagram window follows the editor."""
    with open(os.path.join(work, "G.GRM"), "wb") as f:
        f.write(DIAGRAM_GRAMMAR)
    pid, fd = start(program, work)
    drain(fd)
    os.write(fd, b"\x1bOR")                     # F3: open
    drain(fd)
    os.write(fd, b"G.GRM\r")
    drain(fd)
    os.write(fd, b"\x1bd")                      # Alt+D, Syntax diagram
    drain(fd)
    os.write(fd, b"y")
    drain(fd, 0.6)
    os.write(fd, b"\x1b[17~")                   # F6: back to the text
    drain(fd)
    within = []
    for _ in range(5):                           # along "expr = term ..."
        os.write(fd, b"\x1b[C")
        within.append(drain(fd, 0.4))
    os.write(fd, b"\x1b[B")                     # down into term
    other = drain(fd, 0.6)
    os.write(fd, b"\x1bx")
    drain(fd)
    os.waitpid(pid, 0)
    return within, other


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/veldor")
    work = tempfile.mkdtemp(prefix="veldor-bytes-")
    pid, fd = start(program, work)
    first = drain(fd)
    os.write(fd, b"\x1bf")                       # Alt+F: the File menu
    menu = drain(fd)
    os.write(fd, b"n")                           # New
    drain(fd)
    typed = []
    for ch in b"grammar = ":
        os.write(fd, bytes([ch]))
        typed.append(drain(fd, 0.15))
    os.write(fd, b"\x1bx")                       # Alt+X, then No to the save question
    drain(fd)
    os.write(fd, b"n")
    drain(fd)
    os.waitpid(pid, 0)
    print(f"first frame: {first} bytes")
    print(f"File menu opened: {menu} bytes")
    print(f"typed character: {min(typed)}-{max(typed)} bytes, mean {sum(typed) / len(typed):.0f}")
    within, other = diagram_bytes(program, work)
    print(f"cursor moved within a rule, diagram open: {min(within)}-{max(within)} bytes")
    print(f"cursor moved into another rule: {other} bytes")


if __name__ == "__main__":
    main()
