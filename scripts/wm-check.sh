#!/usr/bin/env bash
# The restored window under a window manager that decorates it: starts a
# virtual X display with openbox, puts the saved window at X Y (201 70 unless
# given), starts the game three times and leaves fullscreen once, and prints
# where the window stood and what was saved each time. Exit code 1 when the
# window moved off the saved place. Needs xvfb, openbox, xdotool and
# x11-utils (apt-get install them); not part of the test command.
#   bash scripts/wm-check.sh [X Y]
set -uo pipefail
cd "$(dirname "$0")/.."
want_x=${1:-201} want_y=${2:-70}
game=build/release/liuyan
[ -x "$game" ] || { echo "build the release preset first" >&2; exit 2; }
for tool in Xvfb openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb openbox xdotool x11-utils)" >&2; exit 2; }
done
work=$(mktemp -d)
display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
sleep 1
openbox >"$work/openbox.log" 2>&1 &
wm=$!
cleanup() {
  kill "$wm" "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
data=$work/data
settings=$data/config/settings.json
saved() { python3 -c "import json; d = json.load(open('$settings')); print(d['windowX'], d['windowY'])"; }

# One start: wait for the window, optionally go fullscreen and back, close it as a player would (Alt+F4).
start() {
  "$game" --data "$data" >"$work/game.log" 2>&1 &
  local pid=$! win=""
  for _ in $(seq 50); do
    win=$(xdotool search --pid "$pid" 2>/dev/null | tail -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window"; kill "$pid"; return 1; }
  sleep 3
  if [ "${1:-}" = fullscreen ]; then
    xdotool key --window "$win" F11
    sleep 2
    xdotool key --window "$win" F11
    sleep 2
  fi
  local at
  at=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
  xdotool key --window "$win" alt+F4
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$at"
}

# A first start writes the settings; then the saved place is set.
start >/dev/null || exit 1
python3 - "$settings" "$want_x" "$want_y" <<'PY'
import json, sys
path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
d = json.load(open(path))
d["windowX"], d["windowY"] = x, y
json.dump(d, open(path, "w"), indent=1)
PY
fail=0
for run in 1 2 3 fullscreen; do
  if [ "$run" = fullscreen ]; then at=$(start fullscreen); else at=$(start); fi
  now=$(saved)
  echo "start $run: window inside at $at, saved $now"
  [ "$at" = "$want_x $want_y" ] && [ "$now" = "$want_x $want_y" ] || fail=1
done
[ $fail -eq 0 ] && echo "the window stayed at $want_x $want_y" || echo "the window moved off $want_x $want_y"
exit $fail
