#!/usr/bin/env python3
"""Talks to kalko at a pseudo-terminal as a user would: waits for each prompt,
types, and checks what the screen shows. Exit status 0 when every check holds.

    terminal_session.py PATH-TO-KALKO
"""
import os
import pty
import select
import sys
import time

PROMPT = b"> "


def read_until(fd, marker, seconds=20):
    """What the terminal shows until `marker` has appeared, or None in time."""
    seen = b""
    deadline = time.monotonic() + seconds
    while marker not in seen:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return None
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the program has gone
            return None
        if not chunk:
            return None
        seen += chunk
    return seen


def main():
    program = sys.argv[1]
    # Whatever the caller's locale, the session must read what is typed.
    env = dict(os.environ, LC_ALL="C", LANG="C")
    pid, fd = pty.fork()
    if pid == 0:
        os.execve(program, [program], env)
    failures = []

    def answer(typed, want):
        """Types a line at the prompt and checks the lines shown before the next."""
        os.write(fd, typed)
        shown = read_until(fd, b"\n" + PROMPT)
        text = shown.replace(b"\r", b"").decode("utf-8", "replace") if shown else None
        if text is None or want not in text:
            failures.append("typed %r: the terminal showed %r, want %r" % (typed, text, want))

    if read_until(fd, PROMPT) is None:
        failures.append("no prompt")
    else:
        # The same line gives the same answer as an argument or a sheet line.
        answer("2€\r".encode(), "   ^ invalid format")
        answer("é+1\r".encode(), "     ^ invalid format")
        answer(b"3+4\r", "= 7")
        # Ctrl-C gives up the line being typed; the session goes on.
        os.write(fd, b"12+")
        read_until(fd, b"12+")
        answer(b"\x03", "")  # a new prompt
        answer(b"5*5\r", "= 25")
        # The line editor is there: the up arrow brings back the last line.
        answer(b"\x1b[A\r", "= 25")
        os.write(fd, b"\x04")
    _, status = os.waitpid(pid, 0)
    if os.WEXITSTATUS(status) != 0 or os.WIFSIGNALED(status):
        failures.append("the session ended with status %d" % status)
    for failure in failures:
        print("FAIL terminal session: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
