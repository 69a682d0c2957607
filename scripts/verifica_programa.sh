#!/usr/bin/env bash
# Starts the real program under Xvfb on a database made by criabanco and
# checks that it reaches the login window, and that a second start leaves
# one process (the first one's window comes forward).
# Run as: scripts/verifica_programa.sh <build folder>
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
PASTA=$(mktemp -d)
XVFB_PID=""
PID1=""
limpa() {
  [ -n "$PID1" ] && kill "$PID1" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$PASTA"
}
trap limpa EXIT

# A display of its own, whatever number is free.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 20 NUMERO <&3 || { echo "Xvfb não iniciou"; exit 1; }
export DISPLAY=":$NUMERO"
unset QT_QPA_PLATFORM

cp "$BUILD/cartorio" "$PASTA/cartorio"
"$BUILD/criabanco" "$PASTA/CARTORIO.FDB" >/dev/null
NUMERO_EMPRESA=$(od -An -N8 -tu8 /dev/urandom | tr -d ' \n' | cut -c1-14)
while [ ${#NUMERO_EMPRESA} -lt 14 ]; do NUMERO_EMPRESA="${NUMERO_EMPRESA}7"; done
(umask 077; printf '[BANCO]\r\nUSUARIO=SYSDBA\r\nSENHA=\r\n\r\n[CHAVE]\r\nNUMERO_EMPRESA=%s\r\n' "$NUMERO_EMPRESA" > "$PASTA/DUXOR_BANCO.INI")
printf '[CLIENTE]\r\nSERVIDOR=\r\nBANCO=%s\r\n\r\n[GERAL]\r\nLOG_ATIVO=S\r\nDATA_LOG_ATIVO=%s\r\nTIPO_LOGIN=SENHA\r\n' \
  "$PASTA/CARTORIO.FDB" "$(date +%d/%m/%Y)" > "$PASTA/DUXOR_CLIENTE.INI"

# The login window's title ends with ": Login".
espera_janela() {
  for _ in $(seq 1 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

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
