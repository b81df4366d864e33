#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and runs every test:
# once as a normal build, then the browser build in headless Chromium, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage prints its wall and CPU time (user + sys of what it ran), so the
# cost of the run on a small machine can be read off one log.
stage() {
  local name=$1
  shift
  local TIMEFORMAT="stage $name: %0R s wall, %0U s user, %0S s sys"
  time "$@"
}
bash scripts/deps.sh
# Formatting first: it takes a second and fails before any build.
stage format bash scripts/format.sh
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
cmake --preset release
stage release-build cmake --build --preset release -j"$jobs"
stage release-tests ctest --preset release -j"$jobs"
# The browser build, its platform tests under node, and its tests in headless
# Chromium against the desktop build just made (tests/web/run.mjs).
LIUYAN_JOBS="$jobs" stage web-build bash scripts/web.sh
stage web-tests ctest --test-dir build/web-cmake --output-on-failure
stage web-browser node tests/web/run.mjs
cmake --preset asan
stage asan-build cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 stage asan-tests ctest --preset asan -j"$jobs"
# The content validator reads every template and scene at once.
if [ -x build/release/liuyan ] && build/release/liuyan --help 2>&1 | grep -q -- --validate; then
  stage validate build/release/liuyan --validate
fi
# A smoke run of each libFuzzer target, so they keep building and the shipped
# content keeps reading cleanly (scripts/fuzz.sh runs them longer).
stage fuzz bash scripts/fuzz.sh 5
# clang-tidy over every source (scripts/tidy.sh): about 16 CPU-minutes, in
# parallel; LIUYAN_TIDY=0 skips it for a quick local run.
if [ "${LIUYAN_TIDY:-1}" = 1 ]; then
  stage tidy bash scripts/tidy.sh
fi
