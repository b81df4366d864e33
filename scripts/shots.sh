#!/usr/bin/env bash
# Draws the README's pictures again: runs every fixture script that takes
# screenshots with the release build, each on a fresh data folder (made by
# campsave where its header asks for one), and copies the pictures into
# docs/screenshots, naming those that changed. Build first:
#   cmake --preset release && cmake --build --preset release
#   bash scripts/shots.sh            # draw and copy
#   bash scripts/shots.sh --check    # only say which differ (exit 1 if any)
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
check=0
[ "${1:-}" = --check ] && check=1
game=$root/build/release/liuyan
campsave=$root/build/release/tools/campsave/campsave
[ -x "$game" ] || { echo "shots.sh: build the release preset first ($game missing)" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for script in tests/fixtures/*.txt; do
  grep -q '^shot ' "$script" || continue
  name=$(basename "$script" .txt)
  dir=$scratch/$name
  mkdir -p "$dir/docs/screenshots"
  if grep -q '^#.*campsave' "$script" && ! "$campsave" "$dir/data" >"$dir/campsave.log" 2>&1; then
    echo "FAIL $name: campsave: $(tail -n 1 "$dir/campsave.log")"
    status=1
    continue
  fi
  if ! (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY "$game" --headless --data data --script "$root/$script" \
    >run.log 2>&1); then
    echo "FAIL $name: $(tail -n 1 "$dir/run.log")"
    status=1
    continue
  fi
  for png in "$dir"/docs/screenshots/*.png; do
    [ -e "$png" ] || continue
    shot=docs/screenshots/$(basename "$png")
    if ! cmp -s "$png" "$shot"; then
      echo "changed $shot ($name)"
      if [ "$check" = 1 ]; then status=1; else cp "$png" "$shot"; fi
    fi
  done
done
exit "$status"
