#!/usr/bin/env bash
# Builds the browser build (WebAssembly) into build/web/: index.html at its root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Debian's emscripten runs its JavaScript tools with the node modules Debian
# packages (acorn), which node does not look for by itself.
NODE_PATH="$(bash scripts/node-path.sh)"
export NODE_PATH
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake_env=(env EMCC_SKIP_SANITY_CHECK=1)
"${emcmake_env[@]}" cmake --preset web "${launcher[@]}" >/dev/null
"${emcmake_env[@]}" cmake --build --preset web -j"${LIUYAN_JOBS:-$(nproc)}"
echo "browser build: build/web/index.html"
