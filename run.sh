#!/usr/bin/env bash
# Installs what is missing, builds the program and the database tools (the
# tests are built by test.sh), makes the office's program folder with an
# embedded database on first run, and starts the program; when it is running
# already, its window comes forward.
#
# ./run.sh --exemplo does the same in a folder of its own, instalacao_exemplo,
# whose trial database is loaded with the fictitious example office of
# db/exemplo_ficticio and whose MODELOS folder holds example templates. The
# office's own database is never touched by it.
set -euo pipefail
cd "$(dirname "$0")"
EXEMPLO=0
if [ "${1:-}" = "--exemplo" ]; then
  EXEMPLO=1
elif [ -n "${1:-}" ]; then
  echo "Uso: ./run.sh [--exemplo]" >&2
  exit 2
fi
bash scripts/instala_dependencias.sh
bash scripts/compila.sh cartorio criabanco carregadados

INSTALACAO="$PWD/instalacao"
[ "$EXEMPLO" = 1 ] && INSTALACAO="$PWD/instalacao_exemplo"
BANCO="$INSTALACAO/dados/CARTORIO.FDB"
mkdir -p "$INSTALACAO/dados"
if [ ! -f "$BANCO" ]; then
  ./build/criabanco "$BANCO"
  chmod 600 "$BANCO"
  if [ "$EXEMPLO" = 1 ]; then
    ./build/carregadados "$BANCO" db/exemplo_ficticio
    python3 scripts/modelos_exemplo.py "$INSTALACAO"
  fi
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
