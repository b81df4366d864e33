#!/usr/bin/env python3
"""Checks that a unity-built target's sources still compile as one batch.

    python3 tools/unity_check.py BUILD_DIR TARGET...

A unity build (cmake/Unity.cmake) compiles a target's sources a batch at a
time, so the names a source keeps to itself (an anonymous namespace, a
`using`) meet those of the other sources in its batch. Which sources share a
batch shifts whenever one is added or removed, so two helpers of the same
name in files far apart would break a later, unrelated change. This parses
all of the target's batches as one file (-fsyntax-only, with the batch's own
command), so such a clash fails now, naming both files.
"""
import json
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile


def batches(build: pathlib.Path, target: str):
    """The target's batches in order, with the command of the first; only
    those of the current configuration (an older batch size leaves files)."""
    unity = build / "CMakeFiles" / f"{target}.dir" / "Unity"
    found = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        path = pathlib.Path(entry["file"])
        if path.parent == unity and re.fullmatch(r"unity_\d+_cxx\.cxx", path.name):
            args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            found[int(re.findall(r"\d+", path.name)[0])] = (path, entry["directory"], args)
    if not found:
        sys.exit(f"{target}: no unity batches in {build}/compile_commands.json (is the unity build on?)")
    ordered = [found[k] for k in sorted(found)]
    return [path for path, _, _ in ordered], ordered[0][1], ordered[0][2]


def check(build: pathlib.Path, target: str) -> bool:
    found, directory, args = batches(build, target)
    # Without the output and the batch's own file; the first argument is the compiler.
    kept, i = [], 0
    while i < len(args):
        if args[i] in ("-o", "-c"):
            i += 2
            continue
        kept.append(args[i])
        i += 1
    with tempfile.TemporaryDirectory() as tmp:
        whole = pathlib.Path(tmp) / f"{target}_all.cxx"
        whole.write_text("".join(f'#include "{b}"\n' for b in found))
        run = subprocess.run(kept + ["-fsyntax-only", str(whole)], cwd=directory, capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{target}: its sources do not compile as one batch:")
        print("\n".join(run.stderr.splitlines()[:60]))
        return False
    print(f"{target}: {len(found)} batches compile as one")
    return True


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    ok = all([check(build, target) for target in sys.argv[2:]])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
