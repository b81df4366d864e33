#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and runs every test:
# once as a normal build, then the browser build in headless Chromium, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Formatting first: it takes a second and fails before any build.
bash scripts/format.sh
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
cmake --preset release
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"
# The browser build, its platform tests under node, and its tests in headless
# Chromium against the desktop build just made (tests/web/run.mjs).
web_started=$SECONDS
LIUYAN_JOBS="$jobs" bash scripts/web.sh
ctest --test-dir build/web-cmake --output-on-failure
node tests/web/run.mjs
echo "browser build and tests: $((SECONDS - web_started)) s"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$jobs"
# The content validator reads every template and scene at once.
if [ -x build/release/liuyan ] && build/release/liuyan --help 2>&1 | grep -q -- --validate; then
  build/release/liuyan --validate
fi
# A smoke run of each libFuzzer target, so they keep building and the shipped
# content keeps reading cleanly (scripts/fuzz.sh runs them longer).
bash scripts/fuzz.sh 5
# clang-tidy over every source (scripts/tidy.sh): about 16 CPU-minutes, in
# parallel; LIUYAN_TIDY=0 skips it for a quick local run.
if [ "${LIUYAN_TIDY:-1}" = 1 ]; then
  bash scripts/tidy.sh
fi
