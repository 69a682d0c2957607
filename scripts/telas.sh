#!/usr/bin/env bash
# Writes a PNG of every registered form, in each state the readability test
# shows it, drawn by the X server under Xvfb, to <build folder>/telas/ for a
# reviewer to look at.
# Run as: scripts/telas.sh <build folder>
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
TELAS="$BUILD/telas"
rm -rf "$TELAS"
mkdir -p "$TELAS"
XVFB_PID=""
limpa() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true; }
trap limpa EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1366x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 20 NUMERO <&3 || { echo "Xvfb não iniciou"; exit 1; }

# Drawn by the X server with the screen's own fonts: what is cut here is cut
# for the clerk, so a failed check fails the run.
STATUS=0
DISPLAY=":$NUMERO" QT_QPA_PLATFORM=xcb CARTORIO_TELAS="$TELAS" \
  "$BUILD/tests/testes_programa" --gtest_filter='LegibilidadeFormulariosTest.*' >"$TELAS/saida.txt" 2>&1 || STATUS=$?
QUANTAS=$(find "$TELAS" -name '*.png' | wc -l)
if [ "$QUANTAS" -eq 0 ]; then
  echo "Nenhuma tela gravada."
  tail -30 "$TELAS/saida.txt"
  exit 1
fi
echo "$QUANTAS telas em $TELAS"
if [ "$STATUS" -ne 0 ]; then
  echo "Textos cortados ou cobertos na tela real:"
  grep -E 'precisa de|se sobrep|contraste|falhou|perdeu' "$TELAS/saida.txt" || tail -30 "$TELAS/saida.txt"
  exit "$STATUS"
fi
