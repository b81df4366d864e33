#!/usr/bin/env python3
"""The browser build's check for tail calls into a popped frame, against what
the browser build's compiler really makes of a few small functions.

    byval_tail_calls_test.py CHECKER [EMXX]
"""
import os
import pathlib
import subprocess
import sys
import tempfile

COMMON = """
struct Color { float r, g, b, a; };
struct Kind { Color bright, dark; };
void Sink(int, Color, Color);
void SinkRef(int, const Color&, const Color&);
int Next(int);
"""

# (what, source, flagged)
CASES = [
    ("two colours by value, called last", "void F(Kind* k, int i) { Sink(i, k->bright, k->dark); }", True),
    ("the same by const reference", "void F(Kind* k, int i) { SinkRef(i, k->bright, k->dark); }", False),
    # The frame is popped before a tail call that passes nothing of it.
    ("by value first, then a plain value last",
     "int F(Kind* k, int i) { Sink(i, k->bright, k->dark); return Next(i); }", False),
]


def main() -> int:
    checker = sys.argv[1]
    emxx = sys.argv[2] if len(sys.argv) > 2 else "em++"
    env = dict(os.environ, EMCC_SKIP_SANITY_CHECK="1")
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n, (what, body, flagged) in enumerate(CASES):
            src = pathlib.Path(tmp) / f"case{n}.cpp"
            obj = src.with_suffix(".o")
            src.write_text(COMMON + body + "\n")
            subprocess.run([emxx, "-O2", "-mtail-call", "-c", str(src), "-o", str(obj)], check=True, env=env)
            r = subprocess.run([sys.executable, checker, str(obj)], capture_output=True, text=True)
            if (r.returncode != 0) != flagged:
                failures += 1
                print(f"FAIL {what}: expected {'a finding' if flagged else 'none'}, got exit {r.returncode}\n"
                      f"{r.stderr}")
            else:
                print(f"ok   {what}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
