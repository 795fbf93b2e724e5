// Os comandos de uma geração, para o piso do benchmark: gera o mês numa instalação já montada,
// como "siga-tcmba gerar --mes MM --pasta SAIDA" (todos os grupos e arquivos), e grava cada
// comando que as consultas abriram, com os valores no lugar, num roteiro do isql-fb. Informa as
// linhas lidas do banco e os bytes gravados. Não mede tempo: quem mede é scripts/bench.sh.
//
//   bench_comandos --usar DIR --mes MM --pasta SAIDA --sql ROTEIRO [--arquivos ORGAO.TXT,...] [--tempos]
//
// --tempos lista em stderr o tempo de cada arquivo (do início à conclusão) e o das verificações
// prévias, os maiores primeiro: mostra onde a geração gasta.
#include "ParametrosDemo.h"
#include "config/CaminhoSistema.h"
#include "db/Consulta.h"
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
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {
// Tempo de cada arquivo, medido pelos eventos da geração.
class ObservadorTempos : public ObservadorGeracao {
public:
    ObservadorTempos() { m_relogio.start(); }
    void execucaoIniciada() override { anota(QStringLiteral("(verificações prévias)")); }
    void arquivoIniciado(const LinhaArquivo&) override { m_inicio = m_relogio.nsecsElapsed(); }
    void arquivoConcluido(const LinhaArquivo& l) override { anota(l.arquivo); }
    void imprime() {
        std::sort(m_tempos.begin(), m_tempos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::fprintf(stderr, "total %.3f s\n", m_relogio.nsecsElapsed() / 1e9);
        for (const auto& [s, nome] : m_tempos) std::fprintf(stderr, "%8.3f  %s\n", s, qPrintable(nome));
    }

private:
    void anota(const QString& nome) {
        m_tempos.emplace_back((m_relogio.nsecsElapsed() - m_inicio) / 1e9, nome);
        m_inicio = m_relogio.nsecsElapsed();
    }
    QElapsedTimer m_relogio;
    qint64 m_inicio = 0;
    std::vector<std::pair<double, QString>> m_tempos;
};
}  // namespace


int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Grava os comandos de uma geração num roteiro do isql-fb."));
    parser.addHelpOption();
    const QCommandLineOption oUsar(QStringLiteral("usar"), QStringLiteral("Pasta da instalação."), QStringLiteral("DIR"));
    const QCommandLineOption oMes(QStringLiteral("mes"), QStringLiteral("Mês (01 a 12)."), QStringLiteral("MM"));
    const QCommandLineOption oPasta(QStringLiteral("pasta"), QStringLiteral("Pasta dos arquivos gerados."),
                                    QStringLiteral("SAIDA"));
    const QCommandLineOption oSql(QStringLiteral("sql"), QStringLiteral("Roteiro do isql-fb a gravar."),
                                  QStringLiteral("ARQUIVO"));
    const QCommandLineOption oArquivos(QStringLiteral("arquivos"),
                                       QStringLiteral("Só estes arquivos do catálogo (separados por vírgula)."),
                                       QStringLiteral("LISTA"));
    const QCommandLineOption oTempos(QStringLiteral("tempos"), QStringLiteral("Lista o tempo de cada arquivo em stderr."));
    parser.addOptions({oUsar, oMes, oPasta, oSql, oArquivos, oTempos});
    parser.process(app);
    for (const auto& o : {oUsar, oMes, oPasta, oSql})
        if (!parser.isSet(o)) {
            std::fprintf(stderr, "bench_comandos: faltam opções (--help).\n");
            return 2;
        }

    qputenv("VORA_DIR", QFile::encodeName(QDir(parser.value(oUsar)).absolutePath()));
    qputenv("SOURCE_DATE_EPOCH", "1365595200");
    QStringList comandos;
    DefineRegistroComandos([&](const QString& sql) { comandos << sql; });
    try {
        QSqlDatabase db = Tdm::instancia().conexao();
        ParametrosGeracao p = ParametrosDaDemo(db, parser.value(oMes).toInt(), parser.value(oPasta));
        if (parser.isSet(oArquivos)) {
            p.selecionados.clear();
            for (const QString& n : parser.value(oArquivos).split(u',', Qt::SkipEmptyParts))
                p.selecionados.insert(n.trimmed().toUpper());
        }
        MensagensGravador msg;
        ObservadorTempos obs;
        Execucao exec(db, msg, obs);
        const qint64 linhas0 = LinhasLidas();
        const ResultadoExecucao r = exec.executa(p);
        if (r == ResultadoExecucao::Recusada || r == ResultadoExecucao::Falhou) {
            std::fprintf(stderr, "bench_comandos: a geração não rodou: %s\n", qPrintable(msg.textos().join(u' ')));
            return 1;
        }
        if (parser.isSet(oTempos)) obs.imprime();
        qint64 bytes = 0;
        for (const LinhaArquivo& l : exec.geracao().linhas())
            bytes += QFileInfo(JuntaCaminho(p.pasta, l.arquivo)).size();

        QSaveFile f(parser.value(oSql));
        if (!f.open(QIODevice::WriteOnly)) throw Erro(QStringLiteral("Não foi possível gravar o roteiro"));
        QByteArray texto = "SET HEADING OFF;\nSET LIST OFF;\n";
        for (const QString& c : comandos) texto += c.toUtf8() + ";\n";
        f.write(texto);
        if (!f.commit()) throw Erro(QStringLiteral("Não foi possível gravar o roteiro"));
        std::printf("comandos %lld linhas %lld bytes %lld\n", static_cast<long long>(comandos.size()),
                    static_cast<long long>(LinhasLidas() - linhas0), static_cast<long long>(bytes));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_comandos: %s\n", qPrintable(TextoErro(e)));
        return 1;
    }
    Tdm::instancia().fecha();
    return 0;
}
