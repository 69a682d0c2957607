#!/usr/bin/env bash
# Starts the local Firebird server (listening on localhost only) when it is
# not running. Debian's package does not start it inside a container.
set -euo pipefail
if ss -ltn 2>/dev/null | grep -q '127.0.0.1:3050 '; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO mkdir -p /run/firebird3.0
$SUDO chown firebird:firebird /run/firebird3.0
$SUDO su -s /bin/sh firebird -c '/usr/sbin/fbguard -daemon -forever'
for _ in $(seq 1 50); do
  ss -ltn 2>/dev/null | grep -q ':3050 ' && exit 0
  sleep 0.2
done
echo "O servidor Firebird não iniciou." >&2
exit 1
