#!/usr/bin/env bash
# Starts the real program under Xvfb on a database made by criabanco, logs in
# as the first administrator with the keyboard (xdotool), through the forced
# change of his password, opens the cities form by its number and keeps a
# picture of the screen in <build folder>/telas/cidades.png.
# Run as: scripts/verifica_tela_cidades.sh <build folder>
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SENHA_ADMIN=inicial
source "$(dirname "$0")/programa_xvfb.sh"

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
# A new office's administrator is told what it has yet to load from its
# other systems (this database has none of it).
confirma_mensagem || falha "O aviso dos dados a carregar não apareceu."
foca 'Registro Civil' || true
tecla F11
escreve 111
tecla Return
sleep 2
foto "$TELAS/cidades.png"
[ -s "$TELAS/cidades.png" ] || falha "A tela não foi gravada."
grep -rqa "FrmCidade FormCreate" "$PASTA/LOG" || falha "O formulário de cidades não abriu."
echo "Formulário de cidades aberto; tela em $TELAS/cidades.png."
