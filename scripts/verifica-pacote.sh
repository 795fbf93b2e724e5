#!/usr/bin/env bash
# Confere o pacote Debian sem tocar na máquina: mostra as dependências e o conteúdo, extrai numa
# pasta temporária e roda dali o --help e uma geração da demonstração. Chamado por
# "make verifica-pacote" e pela CI. Uso: scripts/verifica-pacote.sh PASTA_DO_PACOTE
set -euo pipefail

PASTA="${1:?uso: scripts/verifica-pacote.sh PASTA_DO_PACOTE}"
deb="$(ls -1t "$PASTA"/siga-tcmba_*.deb | head -n 1)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

echo "== $deb"
dpkg-deb --info "$deb"
depende="$(dpkg-deb --field "$deb" Depends)"
for p in libqt6core6 libqt6widgets6 libfbclient2 libqt6sql6-ibase qt6-qpa-plugins firebird3.0-server-core; do
  if ! grep -q "$p" <<<"$depende"; then
    echo "verifica-pacote: falta a dependência $p (Depends: $depende)" >&2
    exit 1
  fi
done

# O mantenedor com um contato de verdade e a descrição sem o ";" de uma lista do CMake.
mantenedor="$(dpkg-deb --field "$deb" Maintainer)"
if [ -z "$mantenedor" ] || grep -qi 'localhost' <<<"$mantenedor"; then
  echo "verifica-pacote: campo Maintainer sem contato de verdade: \"$mantenedor\"" >&2
  exit 1
fi
if dpkg-deb --field "$deb" Description | grep -q ';'; then
  echo "verifica-pacote: a descrição do pacote tem \";\" perdido:" >&2
  dpkg-deb --field "$deb" Description >&2
  exit 1
fi

echo "== Conteúdo"
dpkg-deb --contents "$deb"
for f in ./usr/bin/siga-tcmba ./usr/bin/vora-demo ./usr/share/applications/siga-tcmba.desktop \
         ./usr/share/icons/hicolor/scalable/apps/siga-tcmba.svg ./usr/share/doc/siga-tcmba/copyright; do
  if ! dpkg-deb --contents "$deb" | awk '{print $6}' | grep -qx "$f"; then
    echo "verifica-pacote: o pacote não traz $f" >&2
    exit 1
  fi
done

echo "== Programas extraídos em $tmp"
dpkg-deb -x "$deb" "$tmp/raiz"
bin="$tmp/raiz/usr/bin"
"$bin/siga-tcmba" --help | head -n 3
"$bin/vora-demo" --help | head -n 1
"$bin/vora-demo" --pasta "$tmp/demo" >/dev/null
set +e
SOURCE_DATE_EPOCH=1365595200 VORA_DIR="$tmp/demo" "$bin/siga-tcmba" gerar --mes 03 --pasta "$tmp/demo/saida" \
  --grupos BAS,ORC >"$tmp/geracao.txt" 2>&1
rc=$?
set -e
tail -n 3 "$tmp/geracao.txt"
if [ "$rc" -gt 1 ]; then
  echo "verifica-pacote: a geração da demonstração terminou com o código $rc" >&2
  cat "$tmp/geracao.txt" >&2
  exit 1
fi
n=$(find "$tmp/demo/saida" -type f | wc -l)
echo "verifica-pacote: pacote ok ($n arquivos gerados pela demonstração, código $rc)"
