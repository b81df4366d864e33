#!/usr/bin/env python3
"""What a header costs the build, read from a build tree's dependency files.

    python3 tools/header_reach.py build/release engine/core/GameObject.h ...
        how many compiled files include each header (touching it recompiles them)
    python3 tools/header_reach.py build/release --top 20
        the headers that reach the most files
    python3 tools/header_reach.py build/release --lines game/inhabitants/nature/WallManager.cpp
        the preprocessed size of a source (g++ -E, in lines) and the share of it
        that is the standard library, JSON and the tree's own code
    python3 tools/header_reach.py build/release --own-lines game/inhabitants/nature/WallManager.cpp
        the same without the precompiled header's -include: what the source
        itself includes
"""
import collections
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def dependencies(build: pathlib.Path):
    """Maps every object's dependency file to the tree's headers it names."""
    root = str(ROOT) + "/"
    out = {}
    for d in build.rglob("*.o.d"):
        if "probe" in d.name or "liuyan_probe_" in str(d):
            continue
        text = d.read_text(errors="replace").replace("\\\n", " ")
        if ":" not in text:
            continue
        names = text.split(":", 1)[1].split()
        # Relative names are relative to where the compiler ran: the build
        # folder of the object's CMake directory.
        here = str(d).rsplit("/CMakeFiles/", 1)[0]
        # An object left behind by a source since removed is no longer built.
        if not names or not os.path.exists(os.path.join(here, names[0])):
            continue
        headers = set()
        for p in names:
            real = os.path.realpath(os.path.join(here, p))
            if real.startswith(root) and real.endswith(".h"):
                headers.add(real[len(root):])
        out[str(d)] = headers
    return out


def preprocessed(build: pathlib.Path, source: str, own: bool = False):
    commands = json.loads((build / "compile_commands.json").read_text())
    want = os.path.realpath(ROOT / source)
    entry = next((e for e in commands if os.path.realpath(e["file"]) == want), None)
    if not entry:
        sys.exit(f"{source}: not in {build}/compile_commands.json")
    args = shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    cleaned, skip = [], False
    for i, a in enumerate(args):
        if skip:
            skip = False
        elif a == "-o" or (own and a == "-include" and args[i + 1].endswith("cmake_pch.hxx")):
            skip = True
        elif a != "-c" and not (own and a == "-Winvalid-pch"):
            cleaned.append(a)
    text = subprocess.run(cleaned + ["-E"], cwd=entry["directory"], capture_output=True, text=True, check=True).stdout
    kinds = collections.Counter()
    where = ""
    for line in text.splitlines():
        m = re.match(r'# \d+ "([^"]*)"', line)
        if m:
            where = m.group(1)
        elif "nlohmann" in where:
            kinds["JSON"] += 1
        elif where.startswith("/usr/"):
            kinds["standard library and system"] += 1
        else:
            kinds["the tree's own"] += 1
    total = text.count("\n")
    print(f"{source}: {total} lines preprocessed")
    for k, n in kinds.most_common():
        print(f"  {k}: {n}")


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    if sys.argv[2] in ("--lines", "--own-lines"):
        for source in sys.argv[3:]:
            preprocessed(build, source, own=sys.argv[2] == "--own-lines")
        return 0
    deps = dependencies(build)
    if not deps:
        sys.exit(f"no dependency files under {build}: build it first")
    count = collections.Counter(h for hs in deps.values() for h in hs)
    if sys.argv[2] == "--top":
        for h, n in count.most_common(int(sys.argv[3]) if len(sys.argv) > 3 else 20):
            print(f"{n:5} {h}")
        return 0
    for h in sys.argv[2:]:
        print(f"{h}: {count[h]} of {len(deps)} compiled files ({100 * count[h] / len(deps):.0f}%)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
