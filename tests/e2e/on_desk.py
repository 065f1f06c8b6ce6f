"""Runs a test program on a desk of its own: a virtual screen of the given size with a window
manager, where the program's windows are stacked, framed and clamped as on the operator's screen.
Usage: on_desk.py WIDTHxHEIGHT PROGRAM [ARGUMENTS]..."""

import os
import subprocess
import sys
import tempfile

import desk


def main():
    screen, command = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory(prefix="desk-") as home:
        table = desk.Desk(os.path.join(home, "home"), screen)
        try:
            env = dict(table.env, LANG=os.environ.get("LANG", "C.UTF-8"))
            return subprocess.run(command, env=env, timeout=240, preexec_fn=desk._die_with_parent).returncode
        finally:
            table.close()


if __name__ == "__main__":
    sys.exit(main())
