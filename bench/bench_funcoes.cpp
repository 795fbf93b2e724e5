// Micro-benchmarks das funções de campo: rodam em cada campo de cada registro de cada
// arquivo, então uma alocação a mais aqui multiplica-se por milhões numa geração grande.
//
//   bench_funcoes [--benchmark_filter=Limpa] [--benchmark_min_time=0.2]
#include "funcoes/Funcoes.h"
#include "siga/engine/Registro.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// ---------------------------------------------------------------- largura e preenchimento

void BM_PreencheDireita_Curto(benchmark::State& state) {
    const QString texto = U("SECRETARIA MUNICIPAL DE SAUDE");
    for (auto _ : state) benchmark::DoNotOptimize(PreencheDireita(50, texto));
}
BENCHMARK(BM_PreencheDireita_Curto);

void BM_PreencheDireita_Corta(benchmark::State& state) {
    // Texto maior que o campo: é cortado.
    const QString texto = U("FUNDO MUNICIPAL DE MANUTENCAO E DESENVOLVIMENTO DA EDUCACAO BASICA E VALORIZACAO");
    for (auto _ : state) benchmark::DoNotOptimize(PreencheDireita(50, texto));
}
BENCHMARK(BM_PreencheDireita_Corta);

void BM_PreencheDireita_Exato(benchmark::State& state) {
    // Já na largura: o caso dos campos que vêm de NumeroAlinhado/FormataValor.
    const QString texto = QStringLiteral("0000000123456789");
    for (auto _ : state) benchmark::DoNotOptimize(PreencheDireita(16, texto));
}
BENCHMARK(BM_PreencheDireita_Exato);

void BM_NumeroAlinhado(benchmark::State& state) {
    const QString texto = QStringLiteral("000123");
    for (auto _ : state) benchmark::DoNotOptimize(NumeroAlinhado(texto, 10));
}
BENCHMARK(BM_NumeroAlinhado);

void BM_NumeroAlinhado_ComPontos(benchmark::State& state) {
    // Conta contábil com pontos, cortada à largura.
    const QString texto = QStringLiteral("1.1.1.1.1.01.00.00.00.00.0001");
    for (auto _ : state) benchmark::DoNotOptimize(NumeroAlinhado(texto, 20));
}
BENCHMARK(BM_NumeroAlinhado_ComPontos);

// ---------------------------------------------------------------- números

void BM_FormataValor_FormataDecimal(benchmark::State& state) {
    const double valores[] = {1234567.891, -98765.4, 0.0, 12.5, 4000000.0, -0.001, 87.63, 1500.5};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormataValor(FormataDecimal(2, valores[i]), 16));
        i = (i + 1) % (sizeof valores / sizeof *valores);
    }
}
BENCHMARK(BM_FormataValor_FormataDecimal);

void BM_FormataDecimal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormataDecimal(2, 1234567.891));
}
BENCHMARK(BM_FormataDecimal);

// ---------------------------------------------------------------- textos

void BM_LimpaTexto_Acentos(benchmark::State& state) {
    const QString texto = U("  Aquisição de Material   de Expediente - \"Secretaria\" d'Água/São João\r  ");
    for (auto _ : state) benchmark::DoNotOptimize(LimpaTexto(texto));
}
BENCHMARK(BM_LimpaTexto_Acentos);

void BM_LimpaTexto_JaLimpo(benchmark::State& state) {
    const QString texto = U("PREFEITURA MUNICIPAL DE SAO JOAO");
    for (auto _ : state) benchmark::DoNotOptimize(LimpaTexto(texto));
}
BENCHMARK(BM_LimpaTexto_JaLimpo);

// ---------------------------------------------------------------- datas

void BM_FormataData(benchmark::State& state) {
    const QDate data(2013, 3, 15);
    for (auto _ : state) benchmark::DoNotOptimize(FormataData(data));
}
BENCHMARK(BM_FormataData);

void BM_FormataData_Nula(benchmark::State& state) {
    const QDate nula(1899, 12, 30);
    for (auto _ : state) benchmark::DoNotOptimize(FormataData(nula));
}
BENCHMARK(BM_FormataData_Nula);

// ---------------------------------------------------------------- Windows-1252

// Um registro de 655 caracteres (o tamanho do maior leiaute) com acentos e os caracteres
// 0x80..0x9F do Windows-1252 no meio.
QString Registro655() {
    QString r = QStringLiteral("1201300010001");
    const QString trecho = U("CONSTRUÇÃO DE ESCOLA NO POVOADO DE SÃO JOSÉ – “AÇÃO” € ");
    while (r.size() < 655) r += trecho;
    r.truncate(655);
    return r;
}

void BM_ParaWindows1252_655(benchmark::State& state) {
    const QString registro = Registro655();
    for (auto _ : state) benchmark::DoNotOptimize(ParaWindows1252(registro));
    state.SetBytesProcessed(int64_t(state.iterations()) * registro.size());
}
BENCHMARK(BM_ParaWindows1252_655);

void BM_ParaWindows1252_655_Ascii(benchmark::State& state) {
    QString registro = QStringLiteral("1201300010001");
    while (registro.size() < 655) registro += QStringLiteral("CONSTRUCAO DE ESCOLA 0000012345 ");
    registro.truncate(655);
    for (auto _ : state) benchmark::DoNotOptimize(ParaWindows1252(registro));
    state.SetBytesProcessed(int64_t(state.iterations()) * registro.size());
}
BENCHMARK(BM_ParaWindows1252_655_Ascii);

// ---------------------------------------------------------------- Registro

// O registro de detalhe de ContaCont.txt (184 caracteres com o número do registro): os
// campos chegam como o banco devolve, com brancos de CHAR e acentos nos títulos.
struct LinhaConta {
    QString balco, seqTce, fonte, titulo, dc, banco, agencia, conta;
};

const LinhaConta kLinha{QStringLiteral("1.1.1.1.1.02.00.00.00.00-12345-6"), QStringLiteral("412"),
                        QStringLiteral("01"), U("Banco do Brasil – Conta Movimento Educação/FUNDEB"), QStringLiteral("D"),
                        QStringLiteral("001"), QStringLiteral("3456-7"), QStringLiteral("12345-6")};

Registro MontaContaCont(const LinhaConta& l, const QString& ano, const QString& ug, const QString& anoMes) {
    Registro r;
    r.n(4, ano)
        .n(4, ug)
        .x(34, l.balco)
        .n(1, QStringLiteral("1"))
        .n(6, anoMes)
        .x(34, QString())
        .n(4, l.seqTce)
        .n(4, l.fonte)
        .x(50, LimpaTexto(l.titulo))
        .x(4, QStringLiteral("S"))
        .x(1, l.dc)
        .x(1, QStringLiteral("1"))
        .x(4, PreencheEsquerda(4, l.banco))
        .x(12, LimpaTexto(l.agencia))
        .x(10, LimpaTexto(l.conta));
    return r;
}

void BM_Registro_ContaCont184(benchmark::State& state) {
    const QString ano = QStringLiteral("2013"), ug = QStringLiteral("1234"), anoMes = QStringLiteral("201303");
    int contador = 1;
    for (auto _ : state) {
        const Registro r = MontaContaCont(kLinha, ano, ug, anoMes);
        // Como Geracao::grava: o número do registro fecha a linha.
        const QString linha = r.texto() + PreencheDireita(10, NumeroAlinhado(QString::number(++contador), 10));
        if (linha.size() != 184) {
            state.SkipWithError("registro fora do tamanho de 184");
            break;
        }
        benchmark::DoNotOptimize(linha);
    }
}
BENCHMARK(BM_Registro_ContaCont184);

void BM_Registro_ContaCont184_Bytes(benchmark::State& state) {
    // A linha inteira como vai ao arquivo: registro, número, Windows-1252 e CR LF.
    const QString ano = QStringLiteral("2013"), ug = QStringLiteral("1234"), anoMes = QStringLiteral("201303");
    QByteArray buffer;
    buffer.reserve(1 << 20);
    int contador = 1;
    for (auto _ : state) {
        const Registro r = MontaContaCont(kLinha, ano, ug, anoMes);
        const QString linha = r.texto() + PreencheDireita(10, NumeroAlinhado(QString::number(++contador), 10));
        buffer += ParaWindows1252(linha);
        buffer += "\r\n";
        if (buffer.size() > (1 << 20) - 200) buffer.clear();
    }
    benchmark::DoNotOptimize(buffer);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Registro_ContaCont184_Bytes);

void BM_Registro_Valores(benchmark::State& state) {
    // Registro de valores (empenho/pagamento): números, datas e quatro V(16).
    const QDate data(2013, 3, 15);
    for (auto _ : state) {
        Registro r;
        r.n(4, 2013).n(4, 1234).n(10, QStringLiteral("0000001532")).d8(data).v16(15432.17).v16(-120.5).v16(0.0).v16(
            1234567.89);
        benchmark::DoNotOptimize(r.texto());
    }
}
BENCHMARK(BM_Registro_Valores);

}  // namespace

BENCHMARK_MAIN();
