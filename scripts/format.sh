#!/usr/bin/env bash
# Checks that every C++ source in the tree is formatted (.clang-format); any
# difference fails and is shown. A second or two, so the test command runs
# it first.
#   bash scripts/format.sh        # check
#   bash scripts/format.sh -i     # reformat in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
  find engine game app tests bench tools fuzz cmake -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = -i ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror ||
  { echo "format: run bash scripts/format.sh -i"; exit 1; }
echo "format: ${#files[@]} files clean"
