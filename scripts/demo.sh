#!/usr/bin/env bash
# Demonstração: monta a instalação local de demonstração (banco do exercício de 2013 com um
# município sintético, tabelas do TCM, anexos da LDO e parâmetros da geração) e mostra o que
# ela tem. Chamado por "make demo". Uso: scripts/demo.sh PASTA_DO_BUILD PASTA_DA_DEMO
# DEMO_ESCALA=N multiplica o volume da execução (padrão 1).
set -euo pipefail

BUILD_DIR="${1:?uso: scripts/demo.sh PASTA_DO_BUILD PASTA_DA_DEMO}"
DEMO_DIR="${2:?uso: scripts/demo.sh PASTA_DO_BUILD PASTA_DA_DEMO}"
BUILD_DIR="$(cd "$BUILD_DIR" && pwd)"
mkdir -p "$DEMO_DIR"
DEMO_DIR="$(cd "$DEMO_DIR" && pwd)"

# == Instalação ==
echo "== Instalação de demonstração em $DEMO_DIR"
"$BUILD_DIR/vora-demo" --pasta "$DEMO_DIR" --substituir --escala "${DEMO_ESCALA:-1}"

# == Conteúdo ==
echo
echo "== Arquivos da instalação (bytes)"
(cd "$DEMO_DIR" && find . -type f -not -path './saida/*' | sort | while read -r arquivo; do
  printf '  %-60s %12s\n' "${arquivo#./}" "$(stat -c %s "$arquivo")"
done)

# == Geração ==
# Março de 2013 pela linha de comando, com a tabela dos arquivos no fim. A data e a hora dos
# cabeçalhos são fixas, para que a mesma demonstração dê sempre os mesmos bytes. Erros de dados
# (código 1) fazem parte da demonstração; recusa (2) ou falha (3) param o "make demo".
echo
echo "== Geração: março de 2013 em $DEMO_DIR/saida"
set +e
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1365595200}" VORA_DIR="$DEMO_DIR" \
  "$BUILD_DIR/siga-tcmba" gerar --mes 03 --pasta "$DEMO_DIR/saida"
rc=$?
set -e
case "$rc" in
  0) ;;
  1) echo "(arquivos gerados com erros de dados: o log está acima e em $DEMO_DIR/LOG_ERROS.XML)" ;;
  *) echo "demo: a geração terminou com o código $rc" >&2; exit "$rc" ;;
esac
