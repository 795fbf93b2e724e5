#!/usr/bin/env bash
# Instala os pacotes Debian de que a compilação, os testes e a demonstração precisam.
# Idempotente: quando tudo já está instalado, termina em segundos sem tocar na rede. Como
# usuário comum não instala nada: diz quais pacotes faltam e o comando que os instala, e sai
# com 1 (o make para ali, em vez de falhar depois na configuração).
set -euo pipefail

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: este sistema não tem dpkg/apt; instale à mão o equivalente destes pacotes do Debian 12:" >&2
  sed -n '/^PACOTES=(/,/^)/p' "$0" | sed '1d;$d' >&2
  exit 1
fi

PACOTES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libgl-dev libxcb1-dev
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
  if command -v sudo >/dev/null 2>&1; then
    comando="sudo apt-get install -y --no-install-recommends ${faltando[*]}"
  else
    comando="su -c 'apt-get install -y --no-install-recommends ${faltando[*]}'"
  fi
  {
    echo "Faltam ${#faltando[@]} pacote(s) para compilar: ${faltando[*]}"
    echo "Instale-os com:"
    echo "  $comando"
    echo "(ou rode o make como root, que instala o que falta) e depois rode o make de novo."
  } >&2
  exit 1
fi

echo "Instalando: ${faltando[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${faltando[@]}"
