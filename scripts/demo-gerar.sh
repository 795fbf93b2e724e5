#!/usr/bin/env bash
# Geração: março de 2013 da instalação de demonstração, pela linha de comando, com a tabela
# dos arquivos no fim. Uso: scripts/demo-gerar.sh PASTA_DO_BUILD PASTA_DA_DEMO
# Erros de dados (código 1) fazem parte da demonstração; recusa (2) ou falha (3) não.
set -euo pipefail

BUILD_DIR="${1:-build}"
DEMO_DIR="${2:-$PWD/demo}"
BIN="$(cd "$BUILD_DIR" && pwd)/siga-tcmba"

# Data e hora fixas nos cabeçalhos: a mesma demonstração dá sempre os mesmos bytes.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1365595200}"   # 10/04/2013 12:00:00 UTC

echo
echo "== Geração: março de 2013 em $DEMO_DIR/saida"
set +e
VORA_DIR="$DEMO_DIR" "$BIN" gerar --mes 03 --pasta "$DEMO_DIR/saida"
rc=$?
set -e
case "$rc" in
  0) ;;
  1) echo "(arquivos gerados com erros de dados: o log de erros está acima e em $DEMO_DIR/LOG_ERROS.XML)" ;;
  *) echo "demo: a geração terminou com o código $rc" >&2; exit "$rc" ;;
esac
