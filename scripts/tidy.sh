#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over every source of engine, game, app and tools,
# in parallel, from the release build's compile commands. Any finding fails.
# Compiler warnings are the build's business (-w): g++ already makes them errors.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/release/compile_commands.json ] || cmake --preset release >/dev/null
run-clang-tidy -quiet -p build/release -j "$(nproc)" -extra-arg=-w "$(pwd)/(engine|game|app|tools)/.*\.cpp$"
