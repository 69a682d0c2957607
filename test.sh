#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/instala_dependencias.sh --testes
inicio=$SECONDS
bash scripts/compila.sh
echo "Compilação: $((SECONDS - inicio)) s"

# The Firebird server, for tests that share one database between processes.
bash scripts/servidor_firebird.sh
SENHA_ARQ=/etc/firebird/3.0/SYSDBA.password
if [ -r "$SENHA_ARQ" ]; then
  CARTORIO_TESTE_SENHA=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$SENHA_ARQ")
  export CARTORIO_TESTE_SENHA
  export CARTORIO_TESTE_SERVIDOR=localhost
fi

export QT_QPA_PLATFORM=offscreen
cd build
inicio=$SECONDS
ctest --output-on-failure -j"$(nproc)" --timeout 600
echo "Testes: $((SECONDS - inicio)) s"
cd ..

# The real program under Xvfb: the login window, and a second start.
bash scripts/verifica_programa.sh build

# A picture of every registered form, for the reviewer: build/telas/ (made afresh).
bash scripts/telas.sh build

# The clerk's first start: the login with the forced password change, and
# the cities form, kept as build/telas/cidades.png.
bash scripts/verifica_tela_cidades.sh build
