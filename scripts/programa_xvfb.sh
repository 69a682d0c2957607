# Sourced by the scripts that start the real program under Xvfb: a display of
# its own, a folder with the program, a database made by criabanco and the
# two settings files, and the wait for a window by its title. The caller sets
# BUILD (the build folder) and may set SENHA_ADMIN (the first administrator's
# password, chosen by criabanco when empty). Leaves PASTA, DISPLAY and PID1
# (the caller's first program, killed at the end with the display).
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
if [ -n "${SENHA_ADMIN:-}" ]; then
  CARTORIO_SENHA_ADMIN="$SENHA_ADMIN" "$BUILD/criabanco" "$PASTA/CARTORIO.FDB" >/dev/null
else
  "$BUILD/criabanco" "$PASTA/CARTORIO.FDB" >/dev/null
fi
NUMERO_EMPRESA=$(od -An -N8 -tu8 /dev/urandom | tr -d ' \n' | cut -c1-14)
while [ ${#NUMERO_EMPRESA} -lt 14 ]; do NUMERO_EMPRESA="${NUMERO_EMPRESA}7"; done
(umask 077; printf '[BANCO]\r\nUSUARIO=SYSDBA\r\nSENHA=\r\n\r\n[CHAVE]\r\nNUMERO_EMPRESA=%s\r\n' "$NUMERO_EMPRESA" > "$PASTA/DUXOR_BANCO.INI")
printf '[CLIENTE]\r\nSERVIDOR=\r\nBANCO=%s\r\n\r\n[GERAL]\r\nLOG_ATIVO=S\r\nDATA_LOG_ATIVO=%s\r\nTIPO_LOGIN=SENHA\r\n' \
  "$PASTA/CARTORIO.FDB" "$(date +%d/%m/%Y)" > "$PASTA/DUXOR_CLIENTE.INI"

# Waits up to 30 s for a window whose title matches (xwininfo's quoted form).
espera_janela() {
  for _ in $(seq 1 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
