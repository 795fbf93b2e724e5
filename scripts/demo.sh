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
# (o passo de geração dos arquivos do SIGA entra aqui)
