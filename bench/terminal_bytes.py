#!/usr/bin/env python3
"""Bytes the workbench writes to its terminal, measured on a pseudo-terminal of 80x25:
the first frame, each typed character in a new editor window, and a menu opening.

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


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/veldor")
    work = tempfile.mkdtemp(prefix="veldor-bytes-")
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.chdir(work)
        os.execv(program, [program])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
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


if __name__ == "__main__":
    main()
