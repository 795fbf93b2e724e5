#!/usr/bin/env bash
# Benchmark da geração contra o piso: em instalações do vora-demo nas escalas 10, 200 e 1000
# (criadas uma vez em <build>/bench-demo e refeitas só quando o esquema ou o vora-demo mudam),
# mede lado a lado, intercalados, (a) "siga-tcmba gerar" de todos os grupos em março e dezembro,
# e de um arquivo pequeno (o custo fixo da geração), e (b) o piso: o isql-fb executando e lendo
# os mesmos comandos que a geração abriu (com os valores no lugar), saída em /dev/null.
# Imprime por linha: tempo do programa, tempo do piso, pico de memória, linhas lidas, bytes
# gravados e a razão programa/piso; a razão geral por último. Não compila nada: "make bench"
# compila antes de chamar.
# Uso: scripts/bench.sh [PASTA_DO_BUILD]
# Ambiente: BENCH_ESCALAS (padrão "10 200 1000"), BENCH_REPETICOES (padrão 3),
# BENCH_FUNCOES=1 para também rodar as funções de campo (Google Benchmark).
set -euo pipefail

BUILD_DIR="$(cd "${1:-build}" && pwd)"
FONTE="$(cd "$(dirname "$0")/.." && pwd)"
BIN="$BUILD_DIR/siga-tcmba"
DEMO="$BUILD_DIR/vora-demo"
COMANDOS="$BUILD_DIR/bench/bench_comandos"
INST="$BUILD_DIR/bench-demo"
ESCALAS="${BENCH_ESCALAS:-10 200 1000}"
REPETICOES="${BENCH_REPETICOES:-3}"
ISQL="$(command -v isql-fb || command -v isql || true)"

for b in "$BIN" "$DEMO" "$COMANDOS"; do
  [ -x "$b" ] || { echo "bench: $b não existe; compile antes (make bench)." >&2; exit 1; }
done
[ -n "$ISQL" ] || { echo "bench: isql-fb não encontrado (pacote firebird3.0-utils)." >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "bench: /usr/bin/time não encontrado (pacote time)." >&2; exit 1; }

tipo="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)"
if [ -n "$tipo" ] && [ "$tipo" != "Release" ] && [ "$tipo" != "RelWithDebInfo" ]; then
  echo "bench: atenção, build $tipo; os números só valem comparados num build Release." >&2
fi

if [ "${BENCH_FUNCOES:-0}" = 1 ]; then
  echo "== Funções de campo (bench_funcoes)"
  "$BUILD_DIR/bench/bench_funcoes" --benchmark_min_time="${BENCH_MIN_TIME:-0.5}"
  echo
fi

# Credenciais do motor embutido como as do programa (nunca impressas).
export ISC_USER="${ISC_USER:-SYSDBA}"
export ISC_PASSWORD="${ISC_PASSWORD:-masterkey}"
export SOURCE_DATE_EPOCH=1365595200
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

# == Instalações (uma vez por esquema e vora-demo)
marca="$(cat "$FONTE/suite/schema.sql" "$FONTE"/suite/vora-demo/*.cpp "$FONTE"/suite/vora-demo/*.h | sha256sum | cut -c1-16)"
for e in $ESCALAS; do
  pasta="$INST/e$e"
  if [ "$(cat "$pasta/.marca-bench" 2>/dev/null || true)" != "$marca" ]; then
    echo "== Criando a instalação na escala $e em $pasta (só desta vez)" >&2
    mkdir -p "$pasta"
    "$DEMO" --pasta "$pasta" --substituir --escala "$e" >/dev/null
    echo "$marca" > "$pasta/.marca-bench"
  fi
done

mediana() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

# Roda um comando medido por /usr/bin/time; acrescenta "segundos kbytes" ao arquivo $1.
mede() {
  local destino="$1"; shift
  /usr/bin/time -f "%e %M" -o "$TMP/tempo" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$TMP/tempo" >> "$destino"
}

printf '%-6s %-18s %10s %10s %9s %12s %12s %7s\n' escala geração "programa s" "piso s" "pico MB" "linhas lidas" "bytes" razão
razoes="$TMP/razoes"
: > "$razoes"
for e in $ESCALAS; do
  pasta="$INST/e$e"
  banco="$(find "$pasta/VORA_8" -name 'VORA*.FDB' | head -n 1)"
  for caso in "03 todos" "12 todos" "03 ORGAO.TXT"; do
    set -- $caso
    mes="$1"; arquivos="$2"
    saida="$TMP/saida"; mkdir -p "$saida"
    opcoes=(--mes "$mes" --pasta "$saida")
    [ "$arquivos" = todos ] || opcoes+=(--arquivos "$arquivos")
    # Os comandos da geração (e as linhas e bytes), numa rodada fora da medida.
    contagem="$("$COMANDOS" --usar "$pasta" "${opcoes[@]}" --sql "$TMP/roteiro.sql")"
    linhas="$(echo "$contagem" | awk '{print $4}')"
    bytes="$(echo "$contagem" | awk '{print $6}')"
    a="$TMP/a"; b="$TMP/b"; : > "$a"; : > "$b"
    programa=(env VORA_DIR="$pasta" "$BIN" gerar "${opcoes[@]}")
    piso=("$ISQL" -q -ch UTF8 "$banco" -i "$TMP/roteiro.sql")
    # Um aquecimento de cada, fora da conta; depois intercalados.
    mede "$TMP/aquece" "${programa[@]}"; mede "$TMP/aquece" "${piso[@]}"
    for _ in $(seq "$REPETICOES"); do
      mede "$a" "${programa[@]}"
      mede "$b" "${piso[@]}"
    done
    ta="$(cut -d' ' -f1 "$a" | mediana)"
    tb="$(cut -d' ' -f1 "$b" | mediana)"
    pico="$(cut -d' ' -f2 "$a" | sort -n | tail -n 1)"
    razao="$(awk -v a="$ta" -v b="$tb" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')"
    echo "$razao" >> "$razoes"
    nome="$([ "$arquivos" = todos ] && echo "mês $mes, todos" || echo "mês $mes, $arquivos")"
    printf '%-6s %-17s %10.2f %10.2f %9.1f %12s %12s %7s\n' "$e" "$nome" "$ta" "$tb" \
      "$(awk -v k="$pico" 'BEGIN {print k / 1024}')" "$linhas" "$bytes" "$razao"
  done
done
echo
echo "razão programa/piso (mediana das linhas acima): $(mediana < "$razoes")"

# == Conferência: "siga-tcmba conferir" das doze pastas mensais da instalação na escala 1000
# (geradas uma vez em <instalação>/conferir/MM e refeitas só quando o esquema ou o vora-demo
# mudam) contra o piso "wc -l" sobre os mesmos arquivos, medido na mesma rodada, intercalado;
# e de um mês só (março) contra o "wc -l" dele.
ESCALA_CONF="${BENCH_ESCALA_CONFERIR:-1000}"
pasta="$INST/e$ESCALA_CONF"
if [ "$(cat "$pasta/.marca-bench" 2>/dev/null || true)" != "$marca" ]; then
  echo "== Criando a instalação na escala $ESCALA_CONF em $pasta (só desta vez)" >&2
  mkdir -p "$pasta"
  "$DEMO" --pasta "$pasta" --substituir --escala "$ESCALA_CONF" >/dev/null
  echo "$marca" > "$pasta/.marca-bench"
fi
meses="$pasta/conferir"
if [ "$(cat "$meses/.marca-conferir" 2>/dev/null || true)" != "$marca" ]; then
  echo "== Gerando os doze meses da escala $ESCALA_CONF em $meses (só desta vez)" >&2
  rm -rf "$meses"; mkdir -p "$meses"
  for m in 01 02 03 04 05 06 07 08 09 10 11 12; do
    VORA_DIR="$pasta" "$BIN" gerar --mes "$m" --pasta "$meses/$m" >/dev/null 2>&1 || true
  done
  echo "$marca" > "$meses/.marca-conferir"
fi
echo
printf '%-6s %-17s %10s %10s %9s %12s %12s %7s\n' escala conferência "programa s" "piso s" "pico MB" "linhas lidas" "bytes" razão
for caso in "12 meses" "mês 03"; do
  if [ "$caso" = "12 meses" ]; then
    pastas=("$meses"/0? "$meses"/1?)
  else
    pastas=("$meses/03")
  fi
  arquivos=()
  for p in "${pastas[@]}"; do arquivos+=("$p"/*.txt "$p"/*.TXT); done
  existentes=()
  for f in "${arquivos[@]}"; do [ -f "$f" ] && existentes+=("$f"); done
  linhas="$(cat "${existentes[@]}" | wc -l)"
  bytes="$(cat "${existentes[@]}" | wc -c)"
  a="$TMP/ca"; b="$TMP/cb"; : > "$a"; : > "$b"
  programa=("$BIN" conferir "${pastas[@]}")
  piso=(wc -l "${existentes[@]}")
  mede "$TMP/aquece" "${programa[@]}"; mede "$TMP/aquece" "${piso[@]}"
  for _ in $(seq "$REPETICOES"); do
    mede "$a" "${programa[@]}"
    mede "$b" "${piso[@]}"
  done
  ta="$(cut -d' ' -f1 "$a" | mediana)"
  tb="$(cut -d' ' -f1 "$b" | mediana)"
  pico="$(cut -d' ' -f2 "$a" | sort -n | tail -n 1)"
  razao="$(awk -v a="$ta" -v b="$tb" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')"
  printf '%-6s %-17s %10.2f %10.2f %9.1f %12s %12s %7s\n' "$ESCALA_CONF" "$caso" "$ta" "$tb" \
    "$(awk -v k="$pico" 'BEGIN {print k / 1024}')" "$linhas" "$bytes" "$razao"
done
echo "(metas da conferência: até 3x o piso, menos de 4 s e de 200 MB nos doze meses; um mês em menos de 0,5 s)"
