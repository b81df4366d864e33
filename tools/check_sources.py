#!/usr/bin/env python3
"""Rejects source patterns the build alone does not catch.

Only the engine's SDL backend (engine/backend/, the SDL sound output and the
backend's own tests) and the raw SDL2 reference loop of the sprite-frame
benchmark include SDL, and only engine/platform includes OpenSSL;
everything else goes through the engine's interfaces. The engine's core
includes nothing of the asset readers (engine/assets), which build on it, and
no JSON: components list their fields through engine/core/FieldNode.h, and
only the files that read or write JSON include it.

It also rejects a pattern that compiles but breaks at run time with our
compiler: g++ 12 destroys a lambda's by-value captures twice when the lambda
is written inside a co_await expression (a double free). Name the awaitable
first:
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


INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
# The sprite-frame benchmark's raw SDL2 loop is the reference the engine is measured against.
SDL_ALLOWED = ("engine/backend/", "engine/audio/SdlAudioDevice.cpp", "tests/engine/backend/", "bench/SpriteFrameBench.cpp")
OPENSSL_ALLOWED = ("engine/platform/",)


def check_includes(path: pathlib.Path):
    rel = path.relative_to(ROOT).as_posix()
    text = path.read_text(encoding="utf-8", errors="replace")
    # Comments may name a header; only real include lines count.
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    for m in INCLUDE.finditer(text):
        header = m.group(1)
        line = text.count("\n", 0, m.start()) + 1
        if header.startswith(("SDL", "SDL2/")) and not rel.startswith(SDL_ALLOWED):
            yield f"{rel}:{line}: includes SDL ({header}); only the engine's SDL backend and sound output may"
        if header.startswith("openssl/") and not rel.startswith(OPENSSL_ALLOWED):
            yield f"{rel}:{line}: includes OpenSSL ({header}); use engine/platform/Crypto.h"
        # The build catches this for what core's sources include; a header no
        # core source includes is caught here.
        if header.startswith("engine/assets/") and rel.startswith("engine/core/"):
            yield f"{rel}:{line}: core includes the asset readers ({header}); go through engine/core/ObjectFactory.h"
        if header.startswith("nlohmann/") and rel.startswith("engine/core/"):
            yield f"{rel}:{line}: core includes JSON ({header}); fields go through engine/core/FieldNode.h"


def main() -> int:
    problems = []
    for folder in ("engine", "game", "app", "tests", "bench", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                problems.extend(check(path))
                problems.extend(check_includes(path))
    for p in problems:
        print(p)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed: source check")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
