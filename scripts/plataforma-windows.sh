#!/usr/bin/env bash
# Compila com o MinGW-w64 (pacote g++-mingw-w64-x86-64-posix) a metade Windows da camada de
# plataforma num programa de console que a exercita: um erro que só o Windows veria reprova aqui.
# Quando o Wine está instalado, o programa também roda. Uso: plataforma-windows.sh [PASTA]
set -euo pipefail
cd "$(dirname "$0")/.."
saida="${1:-build-windows}"
CXX_WIN="${CXX_WIN:-x86_64-w64-mingw32-g++-posix}"
if ! command -v "$CXX_WIN" >/dev/null 2>&1; then
  echo "Falta o compilador $CXX_WIN (pacote g++-mingw-w64-x86-64-posix; make deps o instala)." >&2
  exit 1
fi
mkdir -p "$saida"
fontes=(src/plataforma/*Windows.cpp src/plataforma/SinaisComum.cpp tools/confere-plataforma/ConferePlataforma.cpp)
lancador=()
if command -v ccache >/dev/null 2>&1; then lancador=(ccache); fi
echo "== ${CXX_WIN}: ${fontes[*]}"
"${lancador[@]}" "$CXX_WIN" -std=c++20 -O1 -Wall -Wextra -Wno-unused-parameter -Werror=return-type \
  -DUNICODE -D_UNICODE -Isrc "${fontes[@]}" -static -o "$saida/confere-plataforma.exe"
file "$saida/confere-plataforma.exe" 2>/dev/null || ls -l "$saida/confere-plataforma.exe"
wine_bin="$(command -v wine64 || command -v wine || true)"
if [ -n "$wine_bin" ]; then
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  echo "== rodando no Wine ($wine_bin)"
  WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$tmp/prefixo}" "$wine_bin" "$saida/confere-plataforma.exe" "$tmp/confere"
else
  echo "== Wine ausente: compilado e ligado, não executado"
fi
