#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the game and starts it
# (with --web: builds the browser build and serves it on http://127.0.0.1:8080/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The browser build, served on this machine only: open the address it prints.
if [ "${1:-}" = "--web" ]; then
  bash scripts/web.sh
  exec node tools/webserve/serve.mjs --port 8080 build/web
fi
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/liuyan "$@"
