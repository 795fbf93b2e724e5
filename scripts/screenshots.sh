#!/usr/bin/env bash
# Capturas de tela de todas as janelas sobre a instalação de demonstração, depois de uma geração
# com erros: cria a demonstração numa pasta própria e roda a ferramenta de capturas
# (tools/capturas, plataforma offscreen). Os PNG ficam em BUILD_DIR/screenshots/.
set -euo pipefail

BUILD_DIR="${1:-build}"
BUILD_DIR="$(cd "$BUILD_DIR" && pwd)"
SAIDA="$BUILD_DIR/screenshots"
# A pasta da demonstração aparece nas janelas (a pasta de saída, a sequência de importação):
# um caminho neutro, o mesmo em qualquer máquina, em vez da pasta de build de quem capturou.
DEMO="/tmp/siga-tcmba-demo"
if [ -e "$DEMO" ] && [ ! -O "$DEMO" ]; then
  echo "screenshots: $DEMO existe e é de outro usuário; apague-a ou rode como o dono" >&2
  exit 1
fi

for bin in "$BUILD_DIR/vora-demo" "$BUILD_DIR/tools/siga-capturas"; do
  if [ ! -x "$bin" ]; then
    echo "screenshots: falta $bin (rode make screenshots)" >&2
    exit 1
  fi
done

rm -rf "$SAIDA"
mkdir -p "$SAIDA"
"$BUILD_DIR/vora-demo" --pasta "$DEMO" --substituir >/dev/null

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
export VORA_DIR="$DEMO"
# Datas dos arquivos e dos cabeçalhos fixas (10/04/2013), como na demonstração.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1365595200}"
export SIGA_CAPTURAS="$SAIDA"
set +e
"$BUILD_DIR/tools/siga-capturas" --gtest_filter='Capturas.*' >"$SAIDA/capturas.log" 2>&1
rc=$?
set -e
grep -E '^captura:|mensagens da geração|Failure|FAILED|SKIPPED' "$SAIDA/capturas.log" || true
if [ "$rc" -ne 0 ]; then
  echo "screenshots: o modo de captura falhou (veja $SAIDA/capturas.log)" >&2
  exit "$rc"
fi

n=$(find "$SAIDA" -name '*.png' | wc -l)
if [ "$n" -eq 0 ]; then
  echo "screenshots: nenhuma imagem gerada" >&2
  exit 1
fi
echo "screenshots: $n imagens em $SAIDA"
