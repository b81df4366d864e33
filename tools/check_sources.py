#!/usr/bin/env python3
"""Rejects source patterns that compile but break at run time with our compiler.

g++ 12 destroys a lambda's by-value captures twice when the lambda is written
inside a co_await expression (a double free). Name the awaitable first:
    auto ready = eng::Until([x] { ... });
    co_await ready;
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(\(|\{|mutable)")


def by_value(captures: str) -> bool:
    for item in captures.split(","):
        item = item.strip()
        if not item or item == "this" or item.startswith("&"):
            continue
        return True
    return False


def strip_comments(text: str) -> str:
    # Blank out comments and strings, keeping line breaks so line numbers hold.
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def check(path: pathlib.Path):
    text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
    for m in re.finditer(r"\bco_await\b", text):
        end = text.find(";", m.end())
        expr = text[m.end(): end if end >= 0 else len(text)]
        for c in CAPTURE.finditer(expr):
            if by_value(c.group(1)):
                line = text.count("\n", 0, m.start()) + 1
                yield f"{path.relative_to(ROOT)}:{line}: a lambda capturing by value inside co_await; name the awaitable first"


def main() -> int:
    problems = []
    for folder in ("engine", "game", "app", "tests", "bench", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                problems.extend(check(path))
    for p in problems:
        print(p)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed: source check")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
