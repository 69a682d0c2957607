#!/usr/bin/env bash
# Builds the program's test of the notifications with ThreadSanitizer and
# runs it; any report fails. Run by hand (a full build of its own, too long
# for CI): scripts/verifica_tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
PASTA=build-tsan
cmake -S . -B "$PASTA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$PASTA" -j"$(nproc)" --target testes_programa criabanco
# criabanco itself runs uninstrumented: the engine it loads is not ours.
cmake -S . -B build -G Ninja >/dev/null && cmake --build build --target criabanco
cp build/criabanco "$PASTA/criabanco"
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="suppressions=$PWD/tests/support/tsan.supp halt_on_error=0 exitcode=66" \
  "$PASTA/tests/testes_programa" --gtest_filter='TNotificacoes.*'
