// Geração de ponta a ponta: monta uma instalação de demonstração com o vora-demo numa pasta
// temporária e mede a geração completa de março de 2013 (todos os grupos, todos os arquivos)
// pelo mesmo caminho da linha de comando: Tdm pelo VORA_DIR, parâmetros do TCEBAPARAM.INI,
// Execucao::executa. Repete a geração e informa a mediana.
//
//   bench_geracao [--escala N] [--repeticoes R] [--top K] [--vora-demo BIN] [--manter DIR]
//   bench_geracao --usar DIR        (instalação já montada: só a geração, p.ex. sob perf)
#include "ParametrosDemo.h"
#include "config/CaminhoSistema.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/Parametros.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <exception>
#include <map>
#include <vector>

#ifndef VORA_DEMO_BIN
// When the build does not define VORA_DEMO_BIN, --vora-demo defaults to an empty path. main then
// refuses to run unless --usar is given or --vora-demo names an executable.
#define VORA_DEMO_BIN ""
#endif

namespace {

// One buffered stream on stdout serves all output. Callers flush after each progress line and
// before returning, so lines show up as each round ends.
QTextStream& saida() {
    static QTextStream s(stdout);
    return s;
}

// Takes the vector by value, so sorting leaves the caller's copy untouched. An empty vector gives
// 0. An odd count takes the middle value: {5,1,3} gives 3. An even count averages the two middle
// values: {3,1,2,4} sorts to 1,2,3,4, m is 2, and the result is (2+3)/2 = 2.5.
double mediana(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// CPU do processo (o motor embutido do Firebird roda em threads dele): numa máquina ocupada
// o tempo de parede inclui a espera pela CPU, este não.
double cpuProcesso() {
    // CLOCK_PROCESS_CPUTIME_ID adds up the CPU time of every thread in the process. The absolute
    // value means nothing; only differences between two readings are used.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Converts seconds to milliseconds with one decimal, for example 0.01234 becomes "12.3 ms".
QString ms(double segundos) { return QString::number(segundos * 1000.0, 'f', 1) + QStringLiteral(" ms"); }

// Tempo de parede de cada arquivo: do fim do anterior (ou do início da geração) até a sua
// conclusão na lista. O tempo de um gerador que grava em partes antes da primeira parte
// (a consulta) fica com o nome do arquivo do catálogo.
class ObservadorCronometro : public ObservadorGeracao {
public:
    // One entry per closed interval: the file name, the wall seconds and the CPU seconds since the
    // previous mark.
    struct Tempo {
        QString arquivo;
        double segundos = 0.0;
        double cpu = 0.0;
    };
    std::vector<Tempo> tempos;
    double verificacoes = 0.0;  // do início de executa() até o primeiro arquivo
    // Counts consultaRegistrada events during one executa call.
    int consultas = 0;

    // Must be called just before executa, because the first interval, the checks, is measured from
    // this mark.
    void inicia() {
        m_relogio.start();
        m_marca = 0;
        m_marcaCpu = cpuProcesso();
        m_comecou = false;
    }
    // Only the first call with posicao 0 closes the checks interval. It also moves both marks, so
    // the first file's time excludes the checks. If that call never arrives, verificacoes stays 0
    // and the checks are charged to the first file.
    void progressoGeral(int posicao, int maximo) override {
        if (!m_comecou && posicao == 0) {
            m_comecou = true;
            verificacoes = segundosDesde(0);
            m_marca = m_relogio.nsecsElapsed();
            m_marcaCpu = cpuProcesso();
        }
    }
    // Keeps the name of the last started file, because ultimaLinhaRemovida receives no line of its
    // own.
    void arquivoIniciado(const LinhaArquivo& linha) override { m_atual = linha.arquivo; }
    void arquivoConcluido(const LinhaArquivo& linha) override { fecha(linha.arquivo); }
    // Closes the current interval under the name of the file last started.
    void ultimaLinhaRemovida() override { fecha(m_atual); }
    void consultaRegistrada(const QString&) override { ++consultas; }

private:
    double segundosDesde(qint64 marca) const { return double(m_relogio.nsecsElapsed() - marca) / 1e9; }
    // Reads the CPU once and uses that reading both for the entry and for the new mark, so
    // consecutive CPU intervals neither overlap nor leave a gap. The wall mark is read again after
    // push_back.
    void fecha(const QString& arquivo) {
        const double cpu = cpuProcesso();
        tempos.push_back({arquivo, segundosDesde(m_marca), cpu - m_marcaCpu});
        m_marca = m_relogio.nsecsElapsed();
        m_marcaCpu = cpu;
    }
    QElapsedTimer m_relogio;
    qint64 m_marca = 0;
    double m_marcaCpu = 0.0;
    bool m_comecou = false;
    QString m_atual;
};

// What one executa call produced. main keeps only the rounds that were neither refused nor failed.
struct Rodada {
    double total = 0.0;
    double cpu = 0.0;
    double verificacoes = 0.0;
    qint64 registros = 0;  // linhas gravadas, com cabeçalho e rodapé
    qint64 bytes = 0;
    int arquivosGravados = 0;
    int arquivosVazios = 0;
    int consultas = 0;
    // gera always overwrites this default with the value executa returns.
    ResultadoExecucao resultado = ResultadoExecucao::Falhou;
    std::vector<ObservadorCronometro::Tempo> tempos;
    // Holds only the files that were written. main reads it from the last round alone.
    QHash<QString, int> registrosPorArquivo;
};

// Falhou, and any value outside the listed cases, ends up as "falhou".
QString nomeResultado(ResultadoExecucao r) {
    switch (r) {
    case ResultadoExecucao::Sucesso: return QStringLiteral("sucesso");
    case ResultadoExecucao::ComErros: return QStringLiteral("com erros de dados");
    case ResultadoExecucao::Recusada: return QStringLiteral("recusada");
    case ResultadoExecucao::Cancelada: return QStringLiteral("cancelada");
    case ResultadoExecucao::Falhou: break;
    }
    return QStringLiteral("falhou");
}

// Builds a new observer, message recorder and Execucao for each round, so counters never carry
// over between rounds. The observer mark is set first, then the CPU reading, then the wall clock.
// A refused or failed round prints its messages and returns without file totals.
Rodada gera(QSqlDatabase db, const ParametrosGeracao& p) {
    ObservadorCronometro obs;
    MensagensGravador msg;
    Execucao exec(db, msg, obs);
    Rodada r;
    QElapsedTimer relogio;
    obs.inicia();
    const double cpu0 = cpuProcesso();
    relogio.start();
    r.resultado = exec.executa(p);
    r.total = double(relogio.nsecsElapsed()) / 1e9;
    r.cpu = cpuProcesso() - cpu0;
    r.verificacoes = obs.verificacoes;
    r.tempos = obs.tempos;
    r.consultas = obs.consultas;
    if (r.resultado == ResultadoExecucao::Recusada || r.resultado == ResultadoExecucao::Falhou) {
        for (const auto& m : msg.itens) saida() << "  mensagem: " << m.texto << '\n';
        return r;
    }
    for (const LinhaArquivo& l : exec.geracao().linhas()) {
        // ArquivoEscrito splits the generation's lines into written files, which count toward
        // records and bytes, and files with no information.
        if (ArquivoEscrito(l.status)) {
            ++r.arquivosGravados;
            r.registros += l.registros;
            r.registrosPorArquivo.insert(l.arquivo, l.registros);
            // Takes the size of the file on disk in the output folder, not a count kept by the
            // generation.
            r.bytes += QFileInfo(JuntaCaminho(p.pasta, l.arquivo)).size();
        } else {
            ++r.arquivosVazios;
        }
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_geracao"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede a geração completa de março de 2013 numa instalação de demonstração."));
    parser.addHelpOption();
    const QCommandLineOption oEscala(QStringLiteral("escala"), QStringLiteral("Escala do vora-demo (padrão 20)."),
                                     QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption oRepeticoes(QStringLiteral("repeticoes"), QStringLiteral("Gerações medidas (padrão 3)."),
                                         QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption oTop(QStringLiteral("top"), QStringLiteral("Arquivos mais lentos listados (padrão 10)."),
                                  QStringLiteral("K"), QStringLiteral("10"));
    const QCommandLineOption oBin(QStringLiteral("vora-demo"), QStringLiteral("Executável do vora-demo."),
                                  QStringLiteral("BIN"), QStringLiteral(VORA_DEMO_BIN));
    const QCommandLineOption oManter(QStringLiteral("manter"),
                                     QStringLiteral("Monta a instalação nesta pasta (que não pode existir) e a mantém."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption oUsar(QStringLiteral("usar"),
                                   QStringLiteral("Usa a instalação já montada nesta pasta, sem chamar o vora-demo."),
                                   QStringLiteral("DIR"));
    parser.addOptions({oEscala, oRepeticoes, oTop, oBin, oManter, oUsar});
    parser.process(app);

    // Each option is parsed with an ok flag, so text that is not a number is rejected. --escala
    // and --repeticoes must be at least 1, while --top may be 0, which prints only the table
    // header.
    bool ok1 = false, ok2 = false, ok3 = false;
    const int escala = parser.value(oEscala).toInt(&ok1);
    const int repeticoes = parser.value(oRepeticoes).toInt(&ok2);
    const int top = parser.value(oTop).toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || escala < 1 || repeticoes < 1 || top < 0) {
        std::fprintf(stderr, "bench_geracao: --escala, --repeticoes e --top são inteiros positivos.\n");
        return 2;
    }
    const bool usar = parser.isSet(oUsar);
    const QString bin = parser.value(oBin);
    // The vora-demo executable is checked only when an installation will be built.
    if (!usar && (bin.isEmpty() || !QFileInfo(bin).isExecutable())) {
        std::fprintf(stderr, "bench_geracao: vora-demo não encontrado (%s); use --vora-demo BIN.\n", qPrintable(bin));
        return 2;
    }

    // The temporary folder is always created, but it is used only in the last branch and is
    // removed when main returns. The "/demo" subfolder gives vora-demo a path that does not exist
    // yet, as --manter also requires.
    QTemporaryDir temporaria;
    QString pasta;
    if (usar) {
        pasta = QDir(parser.value(oUsar)).absolutePath();
    } else if (parser.isSet(oManter)) {
        pasta = QDir(parser.value(oManter)).absolutePath();
    } else {
        if (!temporaria.isValid()) {
            std::fprintf(stderr, "bench_geracao: não foi possível criar a pasta temporária.\n");
            return 1;
        }
        pasta = temporaria.path() + QStringLiteral("/demo");
    }

    // ---- a instalação
    double tempoDemo = 0.0;
    if (usar) {
        saida() << "== Instalação já montada: " << pasta << '\n';
    } else {
        saida() << "== Instalação de demonstração (vora-demo --escala " << escala << ")\n";
        QProcess demo;
        demo.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer relogio;
        relogio.start();
        demo.start(bin, {QStringLiteral("--pasta"), pasta, QStringLiteral("--escala"), QString::number(escala)});
        // Allows 30 s for the process to start and 30 min for it to finish; a timeout counts as a
        // failure. Merged channels let readAll return stdout and stderr together for printing.
        const bool terminou = demo.waitForStarted(30000) && demo.waitForFinished(30 * 60 * 1000);
        tempoDemo = double(relogio.nsecsElapsed()) / 1e9;
        const QString textoDemo = QString::fromLocal8Bit(demo.readAll());
        if (!terminou || demo.exitStatus() != QProcess::NormalExit || demo.exitCode() != 0) {
            saida() << textoDemo << "bench_geracao: o vora-demo falhou (código " << demo.exitCode() << ").\n";
            saida().flush();
            return 1;
        }
        QString totalLinhas;
        // If several lines start with "Total:", the last one wins. If there are none, the report
        // prints "?".
        for (const QString& l : textoDemo.split(QChar('\n')))
            if (l.startsWith(QStringLiteral("Total:"))) totalLinhas = l.trimmed();
        saida() << "pasta:          " << pasta << '\n'
                << "tempo:          " << QString::number(tempoDemo, 'f', 2) << " s\n"
                << "banco:          " << (totalLinhas.isEmpty() ? QStringLiteral("?") : totalLinhas) << '\n';
        saida().flush();
    }

    // ---- a geração, como a linha de comando
    qputenv("VORA_DIR", QFile::encodeName(pasta));
    qputenv("SOURCE_DATE_EPOCH", "1365595200");
    std::vector<Rodada> rodadas;
    int codigo = 0;
    try {
        QSqlDatabase db = Tdm::instancia().conexao();
        // The parameters are built once, for month 3, and reused in every round. Output goes to
        // the "saida" subfolder of the installation.
        const ParametrosGeracao p = ParametrosDaDemo(db, 3, pasta + QStringLiteral("/saida/"));
        saida() << "\n== Geração de março de 2013, todos os grupos e arquivos (" << repeticoes << " vezes)\n";
        for (int i = 0; i < repeticoes; ++i) {
            Rodada r = gera(db, p);
            saida() << "rodada " << (i + 1) << ": " << QString::number(r.total, 'f', 3) << " s (CPU "
                    << QString::number(r.cpu, 'f', 3) << " s), "
                    << nomeResultado(r.resultado) << ", " << r.arquivosGravados << " arquivos gravados, "
                    << r.arquivosVazios << " sem informação, " << r.registros << " registros\n";
            saida().flush();
            // The first refused or failed round stops the loop and is not kept, so no later round
            // overwrites the files it left.
            if (r.resultado == ResultadoExecucao::Recusada || r.resultado == ResultadoExecucao::Falhou) {
                codigo = 1;
                break;
            }
            rodadas.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        // Prefers the text of an Erro and falls back to what() for other exceptions.
        const auto* erro = dynamic_cast<const Erro*>(&e);
        saida() << "bench_geracao: " << (erro ? erro->texto() : QString::fromLocal8Bit(e.what())) << '\n';
        codigo = 1;
    }
    // The connection is closed on every path before any report. With no kept rounds, the exit code
    // is nonzero even if codigo was never set.
    Tdm::instancia().fecha();
    if (rodadas.empty()) return codigo ? codigo : 1;

    // ---- resultados
    std::vector<double> totais, cpus, verificacoes;
    for (const Rodada& r : rodadas) {
        totais.push_back(r.total);
        cpus.push_back(r.cpu);
        verificacoes.push_back(r.verificacoes);
    }
    // Mediana por arquivo, na ordem em que aparecem na geração.
    std::vector<QString> ordem;
    std::map<QString, std::vector<double>> porArquivo, cpuPorArquivo;
    for (const Rodada& r : rodadas)
        for (const auto& t : r.tempos) {
            auto& v = porArquivo[t.arquivo];
            if (v.empty() && std::find(ordem.begin(), ordem.end(), t.arquivo) == ordem.end()) ordem.push_back(t.arquivo);
            v.push_back(t.segundos);
            cpuPorArquivo[t.arquivo].push_back(t.cpu);
        }
    struct Linha {
        QString arquivo;
        double segundos;
        double cpu;
        int registros;
    };
    std::vector<Linha> linhas;
    const Rodada& ultima = rodadas.back();
    // The record count comes from the last round only. A file missing from that round's
    // registrosPorArquivo gets 0 and is shown as "-".
    for (const QString& a : ordem) linhas.push_back({a, mediana(porArquivo[a]), mediana(cpuPorArquivo[a]), ultima.registrosPorArquivo.value(a, 0)});
    // stable_sort keeps generation order among files whose medians are equal.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return a.segundos > b.segundos; });

    const double total = mediana(totais);
    saida() << "\nArquivos mais lentos (mediana de " << rodadas.size() << " rodadas):\n";
    saida() << QStringLiteral("  %1  %2  %3  %4  %5\n")
                   .arg(QStringLiteral("Arquivo"), -28)
                   .arg(QStringLiteral("tempo"), 11)
                   .arg(QStringLiteral("CPU"), 11)
                   .arg(QStringLiteral("registros"), 10)
                   .arg(QStringLiteral("reg/s"), 10);
    for (int i = 0; i < top && i < int(linhas.size()); ++i) {
        const Linha& l = linhas[size_t(i)];
        // The rate is truncated to an integer, for example 1200 records in 0.4 s gives 3000. A
        // file with no records or zero time shows "-".
        const QString taxa = l.registros > 0 && l.segundos > 0 ? QString::number(qint64(l.registros / l.segundos)) : QStringLiteral("-");
        saida() << QStringLiteral("  %1  %2  %3  %4  %5\n")
                       .arg(l.arquivo, -28)
                       .arg(ms(l.segundos), 11)
                       .arg(ms(l.cpu), 11)
                       .arg(l.registros > 0 ? QString::number(l.registros) : QStringLiteral("-"), 10)
                       .arg(taxa, 10);
    }
    // This sum of per-file medians can differ from the median total, because each median may come
    // from a different round and the checks are not included.
    double somaArquivos = 0.0;
    for (const Linha& l : linhas) somaArquivos += l.segundos;
    saida() << "\nResumo:\n";
    if (!usar) saida() << "  vora-demo (escala " << escala << "):       " << QString::number(tempoDemo, 'f', 2) << " s\n";
    saida() << "  geração, mediana:           " << QString::number(total, 'f', 3) << " s  (rodadas:";
    for (double t : totais) saida() << ' ' << QString::number(t, 'f', 3);
    saida() << ")\n"
            << "  CPU da geração, mediana:    " << QString::number(mediana(cpus), 'f', 3) << " s\n"
            << "  verificações e parâmetros:  " << ms(mediana(verificacoes)) << '\n'
            << "  soma dos arquivos:          " << QString::number(somaArquivos, 'f', 3) << " s em " << linhas.size()
            << " arquivos\n"
            << "  arquivos gravados:          " << ultima.arquivosGravados << " (e " << ultima.arquivosVazios
            << " sem informação)\n"
            << "  consultas principais:       " << ultima.consultas << '\n'
            << "  registros gravados:         " << ultima.registros << " (linhas, com cabeçalhos e rodapés)\n"
            << "  bytes gravados:             " << ultima.bytes << '\n'
            << "  registros/segundo:          " << qint64(total > 0 ? double(ultima.registros) / total : 0.0) << '\n';
    saida().flush();
    // Returns 1 when an exception or a failing round came after some rounds were kept; the report
    // is still printed.
    return codigo;
}
