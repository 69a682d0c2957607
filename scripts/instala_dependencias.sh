#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libcurl4-openssl-dev libzip-dev libqrencode-dev qt6-image-formats-plugins
  libfprint-2-dev libglib2.0-dev libxlsxwriter-dev
  libsane-dev libsane1 libsane-common qt6-pdf-dev qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libreoffice-writer libreoffice-l10n-pt-br cups-client qt6-translations-l10n python3
)
if [ "${1:-}" = "--testes" ]; then
  PACOTES+=(firebird3.0-server iproute2 python3-aiosmtpd openssl xvfb x11-utils poppler-utils python3-openpyxl zbar-tools xdotool imagemagick libxml2-utils)
fi

# One query for every package: a package dpkg does not know is missing too.
instalados=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACOTES[@]}" 2>/dev/null |
               awk '$NF == "installed" && $(NF-1) == "ok" {print $1}' || true)
faltam=()
for p in "${PACOTES[@]}"; do
  grep -qx -- "$p" <<<"$instalados" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
