#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitised build (the asan preset: clang
# 16, AddressSanitizer and UBSan; the test command has built the rest of it
# already) and runs each for SECONDS (default 5) from seeds made of the
# shipped content, and the inputs kept in the tree (fuzz/corpus/<target>:
# earlier findings, run first every time).
#   bash scripts/fuzz.sh            # the smoke run of the test command
#   bash scripts/fuzz.sh 600        # ten minutes each
#   bash scripts/fuzz.sh 600 save   # one target: save, template, script,
#                                   # replay, hero, journal, settings, play
# New inputs found are kept in build/fuzz/work/<target>; a crash leaves its
# input as build/fuzz/crash-* and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
only="${2:-}"
targets=(save template script replay hero journal settings play)
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p build/fuzz
python3 fuzz/make_corpus.py build/fuzz/corpus
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
for target in "${targets[@]}"; do
  [ -n "$only" ] && [ "$only" != "$target" ] && continue
  mkdir -p "build/fuzz/work/$target"
  kept=()
  [ -d "fuzz/corpus/$target" ] && kept=("fuzz/corpus/$target")
  echo "fuzz: $target for ${seconds}s"
  "build/asan/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "build/fuzz/work/$target" "build/fuzz/corpus/$target" "${kept[@]}" \
    2>"build/fuzz/$target.log" ||
    { tail -40 "build/fuzz/$target.log"; echo "fuzz: $target found a problem"; exit 1; }
  grep -E "stat::number_of_executed_units" "build/fuzz/$target.log" || true
done
