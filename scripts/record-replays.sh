#!/usr/bin/env bash
# Records the replays under tests/fixtures/replays again. Run it after an
# intended change of play (rules, timing, randomness or the stages these
# battles use), check the outcomes it prints, and commit the new files.
# Each battle takes the first seed that gives the outcome it stands for.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/liuyan
[ -x "$bin" ] || { echo "build first: cmake --preset release && cmake --build --preset release"; exit 1; }
out=tests/fixtures/replays
mkdir -p "$out"
both=$(mktemp)
trap 'rm -f "$both"' EXIT
echo '{"HPMax": 3, "HP": 3, "Weapon": "IronSword", "Shield": "Buckler"}' >"$both"

# name stage bot outcome [hero file]
record() {
  local name=$1 stage=$2 bot=$3 want=$4 hero=${5:-}
  for seed in $(seq 1 60); do
    local line
    line=$("$bin" --record "$out/$name.json" --stage "$stage" --seed "$seed" --bot "$bot" ${hero:+--hero "$hero"})
    if [[ "$line" == *": $want after"* ]]; then echo "$name: $line"; return; fi
  done
  echo "$name: no seed up to 60 gives a $want on $stage with $bot"; exit 1
}

record tutorial-1-1 1-1 careful win
record win-1-8 1-8 careful win
record loss-1-4 1-4 random loss
record countdown-1-20 1-20 careful win "$both"
