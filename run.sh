#!/usr/bin/env bash
# Installs what is missing, builds the program and the database tool (the
# tests are built by test.sh), makes the office's program folder with an
# embedded database on first run, and starts the program; when it is running
# already, its window comes forward.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/instala_dependencias.sh
bash scripts/compila.sh cartorio criabanco

INSTALACAO="$PWD/instalacao"
BANCO="$INSTALACAO/dados/CARTORIO.FDB"
mkdir -p "$INSTALACAO/dados"
if [ ! -f "$BANCO" ]; then
  ./build/criabanco "$BANCO"
  chmod 600 "$BANCO"
fi
# The installation's own settings, readable by its owner only: the database
# account for a Firebird server and the number the stored texts are
# scrambled with, made once for this office.
CREDENCIAIS="$INSTALACAO/DUXOR_BANCO.INI"
if [ ! -f "$CREDENCIAIS" ]; then
  NUMERO=""
  while [ ${#NUMERO} -lt 14 ]; do NUMERO="$NUMERO$(od -An -N4 -tu4 /dev/urandom | tr -d ' \n')"; done
  NUMERO=${NUMERO:0:14}
  (umask 077; printf '[BANCO]\r\nUSUARIO=SYSDBA\r\nSENHA=\r\n\r\n[CHAVE]\r\nNUMERO_EMPRESA=%s\r\n' "$NUMERO" > "$CREDENCIAIS")
fi
# The seal-check page of the state court goes into the seal's QR code; the
# court publishes it. Empty, the code holds the seal number alone and the
# seal window says so.
if ! grep -q '^\[SELO\]' "$CREDENCIAIS"; then
  printf '\r\n; Endereço da página de consulta de selos do Tribunal de Justiça do estado,\r\n; informado pelo Tribunal (o número do selo é acrescentado ao final).\r\n[SELO]\r\nENDERECO_CONSULTA=\r\n' >> "$CREDENCIAIS"
fi
if [ ! -f "$INSTALACAO/DUXOR_CLIENTE.INI" ]; then
  printf '[CLIENTE]\r\nSERVIDOR=\r\nBANCO=%s\r\n\r\n[GERAL]\r\nLOG_ATIVO=N\r\nDATA_LOG_ATIVO=0\r\nTIPO_LOGIN=SENHA\r\n' \
    "$BANCO" > "$INSTALACAO/DUXOR_CLIENTE.INI"
fi

# The new program file is written beside the old one and renamed over it:
# a running program keeps its own file and is never in the way.
cp build/cartorio "$INSTALACAO/.cartorio.novo"
mv -f "$INSTALACAO/.cartorio.novo" "$INSTALACAO/cartorio"
exec "$INSTALACAO/cartorio"
