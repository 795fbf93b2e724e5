#!/usr/bin/env bash
# Benchmarks: as funções de campo (Google Benchmark) e a geração de ponta a ponta sobre uma
# instalação de demonstração. Não compila nada: "make bench" compila antes de chamar.
# Uso: scripts/bench.sh [PASTA_DO_BUILD]
# Ambiente: BENCH_ESCALA (padrão 20), BENCH_REPETICOES (padrão 3), BENCH_FILTRO (filtro do
# Google Benchmark, padrão todos), BENCH_MIN_TIME (segundos por micro-benchmark, padrão 0.5).
set -euo pipefail

BUILD_DIR="${1:-build}"
BENCH_DIR="$(cd "$BUILD_DIR" && pwd)/bench"

for b in bench_funcoes bench_geracao; do
  if [ ! -x "$BENCH_DIR/$b" ]; then
    echo "bench: $BENCH_DIR/$b não existe; compile antes (make bench)." >&2
    exit 1
  fi
done

tipo="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)"
if [ -n "$tipo" ] && [ "$tipo" != "Release" ] && [ "$tipo" != "RelWithDebInfo" ]; then
  echo "bench: atenção, build $tipo; os números só valem comparados num build Release." >&2
fi

echo "== Funções de campo (bench_funcoes)"
"$BENCH_DIR/bench_funcoes" --benchmark_min_time="${BENCH_MIN_TIME:-0.5}" \
  ${BENCH_FILTRO:+--benchmark_filter="$BENCH_FILTRO"}

echo
"$BENCH_DIR/bench_geracao" --escala "${BENCH_ESCALA:-20}" --repeticoes "${BENCH_REPETICOES:-3}"
