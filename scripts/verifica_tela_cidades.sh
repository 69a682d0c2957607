#!/usr/bin/env bash
# Starts the real program under Xvfb on a database made by criabanco, logs in
# as the first administrator with the keyboard (xdotool), through the forced
# change of his password, opens the cities form by its number and keeps a
# picture of the screen in <build folder>/telas/cidades.png.
# Run as: scripts/verifica_tela_cidades.sh <build folder>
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
CARTORIO_SENHA_ADMIN=inicial "$BUILD/criabanco" "$PASTA/CARTORIO.FDB" >/dev/null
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
espera_janela ': Login"' || { echo "O programa não chegou à janela de login."; exit 1; }
# The first administrator's login, typed as a clerk types it.
TELAS="$BUILD/telas"
mkdir -p "$TELAS"
foto() { import -window root "$1" 2>/dev/null || true; }
falha() {
  echo "$1"
  foto "$TELAS/falha.png"
  xwininfo -root -tree | grep '"' | head -20 || true
  tail -40 "$PASTA"/LOG/*.txt 2>/dev/null || true
  exit 1
}
tecla() { xdotool key --clearmodifiers "$@"; sleep 0.5; }
escreve() { xdotool type --delay 30 "$1"; sleep 0.3; }
foca() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
  [ -n "$id" ] || return 1
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.3
}
# The message window ("DUXOR") answered with its default button.
confirma_mensagem() {
  for _ in $(seq 1 50); do
    if foca '^DUXOR$'; then tecla Return; return 0; fi
    sleep 0.2
  done
  return 1
}

foca ': Login$' || falha "A janela de login não pôde receber o teclado."
escreve ADMINISTRADOR
tecla Return
escreve inicial
tecla Return
# The expired password: the notice, then the change that cannot be skipped.
confirma_mensagem || falha "O aviso de senha expirada não apareceu."
espera_janela ' - Segurança"' || falha "A troca de senha não apareceu."
foca ' - Segurança$' || falha "A troca de senha não pôde receber o teclado."
escreve "nova senha"
tecla Tab
escreve "nova senha"
# Enter goes on to the next control, as everywhere in the program: the
# first takes the save button, the second presses it.
tecla Return
tecla Return
confirma_mensagem || falha "A troca de senha não foi confirmada."
# The main window, maximised; F11 takes the form finder, 111 is the cities form.
espera_janela 'DUXOR Cartório\|Registro Civil' || falha "A janela principal não apareceu."
sleep 3
foca 'Registro Civil' || true
tecla F11
escreve 111
tecla Return
sleep 2
foto "$TELAS/cidades.png"
[ -s "$TELAS/cidades.png" ] || falha "A tela não foi gravada."
grep -rqa "FrmCidade FormCreate" "$PASTA/LOG" || falha "O formulário de cidades não abriu."
echo "Formulário de cidades aberto; tela em $TELAS/cidades.png."
