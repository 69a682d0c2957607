#!/usr/bin/env bash
# Configures and builds into build/: the given targets, or everything.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs run at once.
# The build fails when the compiler warns about the project's own code
# (headers outside the project folder, like Qt's and Firebird's, are not ours
# to mend).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ALVOS=()
for alvo in "$@"; do ALVOS+=(--target "$alvo"); done
registro=build/compilacao.log
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${ALVOS[@]}" 2>&1 | tee "$registro"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
raiz=$(pwd)
# "path:line:col: warning:" for a file of the project (absolute, or relative
# to build/ as Ninja names it), or for the compiler
# itself ("cc1plus: warning:"), which also tells of a broken build.
avisos=$(grep -a -E "^(${raiz}/|\.\./|[a-z_]+/)[^: ]+:[0-9]+(:[0-9]+)?: warning:|^cc1plus: warning:" "$registro" |
           grep -v "^${raiz}/build/_deps/" || true)
if [ -n "$avisos" ]; then
  echo "O compilador avisou sobre o código do projeto:" >&2
  echo "$avisos" >&2
  exit 1
fi
