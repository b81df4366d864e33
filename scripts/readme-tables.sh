#!/usr/bin/env bash
# Plays the balance runs the README reports and rewrites its tables between
# their markers (<!-- NAME:begin --> ... <!-- NAME:end -->): the curve of
# area 1, area 2's curve and the campaign. It builds nothing: build first.
#   bash scripts/readme-tables.sh [--jobs N] [--seeds N] [--runs N]
# Defaults: 4 worker processes, 200 seeds a stage, 100 campaigns (about a
# quarter of an hour on 4 cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4 seeds=200 runs=100
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: bash scripts/readme-tables.sh [--jobs N] [--seeds N] [--runs N]"; exit 2 ;;
  esac
done
bin=build/release/liuyan
[ -x "$bin" ] || { echo "build first: cmake --preset release && cmake --build --preset release"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stage outside its band or a campaign outside its own is reported in the
# tables, not a reason to stop: the exit codes of the runs are not checked.
"$bin" --simulate all --seeds "$seeds" --jobs "$jobs" --out "$work/stages.csv" >"$work/stages.txt" || true
"$bin" --campaign --runs "$runs" --jobs "$jobs" --out "$work/campaign.csv" >"$work/campaign.txt" || true
python3 tools/readme_tables.py README.md "$work" "$seeds" "$runs" "$jobs"
