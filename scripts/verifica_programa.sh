#!/usr/bin/env bash
# Starts the real program under Xvfb on a database made by criabanco and
# checks that it reaches the login window, and that a second start leaves
# one process (the first one's window comes forward).
# Run as: scripts/verifica_programa.sh <build folder>
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/programa_xvfb.sh"

XDG_RUNTIME_DIR="$PASTA" "$PASTA/cartorio" >"$PASTA/saida1.txt" 2>&1 &
PID1=$!
if ! espera_janela ': Login"'; then
  echo "O programa não chegou à janela de login."
  xwininfo -root -tree | grep '"' | head -20 || true
  cat "$PASTA/saida1.txt" "$PASTA"/LOG/*.txt 2>/dev/null | tail -40
  exit 1
fi
xwininfo -root -tree | grep -o "\"[^\"]*: Login\"" | head -1
echo "Janela de login exibida."

# A second start ends at once and leaves the first one running.
if ! timeout 20 env XDG_RUNTIME_DIR="$PASTA" "$PASTA/cartorio" >"$PASTA/saida2.txt" 2>&1; then
  echo "O segundo início não terminou sozinho."
  exit 1
fi
kill -0 "$PID1" || { echo "O primeiro processo terminou."; exit 1; }
[ "$(pgrep -c -f "^$PASTA/cartorio")" = "1" ] || { echo "Mais de um processo do programa."; exit 1; }
echo "Segundo início terminou; um processo em execução."
