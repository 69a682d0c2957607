#!/usr/bin/env bash
# Configures and builds into build/: the given targets, or everything.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ALVOS=()
for alvo in "$@"; do ALVOS+=(--target "$alvo"); done
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${ALVOS[@]}"
