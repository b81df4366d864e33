#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over every source of engine, game, app and tools,
# in parallel, from the release build's compile commands. Any finding fails.
# Compiler warnings are the build's business (-w): g++ already makes them errors.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/release/compile_commands.json ] || cmake --preset release >/dev/null
# The release build includes g++'s precompiled header, which clang cannot
# read: clang-tidy gets the same commands without it (build/tidy).
mkdir -p build/tidy
python3 - build/release/compile_commands.json build/tidy/compile_commands.json <<'PY'
import json, re, shlex, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    args = shlex.split(e.pop("command")) if "command" in e else e["arguments"]
    out, i = [], 0
    while i < len(args):
        if args[i] == "-include" and i + 1 < len(args) and re.search(r"cmake_pch\.hxx$", args[i + 1]):
            i += 2
            continue
        if args[i] != "-Winvalid-pch":
            out.append(args[i])
        i += 1
    e["arguments"] = out
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY
run-clang-tidy -quiet -p build/tidy -j "$(nproc)" -extra-arg=-w "$(pwd)/(engine|game|app|tools)/.*\.cpp$"
