#!/usr/bin/env bash
# Instala os pacotes Debian de que a compilação, os testes e a demonstração precisam.
# Idempotente: quando tudo já está instalado, termina em segundos sem tocar na rede.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libgl-dev
  firebird3.0-server-core firebird3.0-server firebird3.0-utils libfbclient2 firebird-dev
  libfreexl-dev libminizip-dev
  libgtest-dev googletest libbenchmark-dev
  poppler-utils qt6-translations-l10n
  fonts-dejavu-core
  dpkg-dev file time
  g++-mingw-w64-x86-64-posix
)

faltando=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltando+=("$p")
  fi
done

if [ ${#faltando[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltam pacotes (${faltando[*]}); rode como root ou com sudo." >&2
  exit 1
fi

echo "Instalando: ${faltando[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${faltando[@]}"
