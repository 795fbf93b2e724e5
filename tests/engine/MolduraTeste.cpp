// A moldura comum dos geradores: GeraPorConsulta (linhas de uma consulta) e GeraPorLista
// (linhas em memória).
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Registro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Extends the recording observer so it also keeps every (position, total) pair reported by
// progressoArquivo.
struct ObservadorProgresso : ObservadorGravador {
    QVector<std::pair<int, int>> progresso;
    void progressoArquivo(int p, int m) override { progresso.push_back({p, m}); }
};

class Moldura : public BaseTeste {
protected:
    // The fixture generates Cargo.txt against the database from BaseTeste, with only CARGO.TXT
    // selected.
    void SetUp() override {
        BaseTeste::SetUp();
        // A fixed SOURCE_DATE_EPOCH makes the header's date and time match CABECALHO.
        qputenv("SOURCE_DATE_EPOCH", "1364826896");  // 01/04/2013 14:34:56 UTC
        ASSERT_TRUE(saida.isValid());
        g = std::make_unique<Geracao>(db(), msg, obs, log);
        g->PastaDestino = saida.path();
        g->UnidadeGestora = QStringLiteral("0123");
        g->P.nomeEntidade = QStringLiteral("PREFEITURA");
        g->P.selecionados.insert(QStringLiteral("CARGO.TXT"));
        // Companies 1 and 2 belong to unit 123 and company 3 belongs to 999; a query for 555 finds
        // none.
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'UM', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'DOIS', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'OUTRA UG', 999)");
    }
    void TearDown() override {
        // The Geracao, which was built with db(), is released before the base fixture's teardown
        // runs.
        g.reset();
        qunsetenv("SOURCE_DATE_EPOCH");
        BaseTeste::TearDown();
    }

    // Gera Cargo.txt com as empresas da unidade `ug`: a empresa 1 dá dois registros, a 2
    // nenhum e um erro no log.
    void geraPorConsulta(int ug) {
        // defineArquivo must come first, since GeraPorConsulta works on the current file.
        g->defineArquivo(*g->entrada(QStringLiteral("Cargo.txt")));
        GeraPorConsulta(*g, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE CODAUDESP = :UG ORDER BY EMPRESA"),
            {{QStringLiteral(":UG"), ug}},
            [&] { ++antes; },
            [&](Consulta& q) {
                ++linhas;
                // Company 2 writes no record and logs one error; that alone turns the file's
                // status into ComErros.
                if (q.inteiro("EMPRESA") == 2) {
                    g->RegistraErro(QStringLiteral("CARGO"), q.texto("NOME"), QStringLiteral("ERRO"),
                                    QStringLiteral("SOLUCAO"));
                    return;
                }
                // Two records per row, so company 1 yields the details numbered 2 and 3 and the
                // footer gets 4.
                for (const char* sufixo : {"A", "B"}) {
                    Registro r;
                    r.x(5, q.texto("NOME") + QLatin1String(sufixo));
                    g->grava(r);
                }
            });
    }

    // A missing file returns a readable placeholder, so the comparison fails with a visible
    // message.
    QByteArray le(const QString& nome) const {
        QFile f(QDir(saida.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }

    QTemporaryDir saida;
    MensagensGravador msg;
    ObservadorProgresso obs;
    LogErros log;
    std::unique_ptr<Geracao> g;
    int antes = 0;
    int linhas = 0;
};

// The header is 162 characters plus CR LF. "123" is the unit 0123 right-aligned in its field, and
// the name is padded with 90 spaces to 100.
const QByteArray CABECALHO =
    "0Cargo          01/04/201314:34:56   1SIGA       123PREFEITURA" + QByteArray(90, ' ') + "         1\r\n";

}  // namespace

TEST_F(Moldura, ConsultaComLinhasGravaZeroOuMaisRegistrosPorLinha) {
    geraPorConsulta(123);
    EXPECT_EQ(le("Cargo.txt"), CABECALHO +
                                   "1UMA           2\r\n"
                                   "1UMB           3\r\n"
                                   "9         4\r\n");
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(linhas, 2);
    // The query log shows :UG already replaced by its value 123.
    EXPECT_EQ(obs.consultas.size(), 1);
    EXPECT_TRUE(obs.consultas[0].contains("CODAUDESP = 123")) << obs.consultas[0].toStdString();
    ASSERT_EQ(obs.concluidos.size(), 1);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::ComErros);  // houve RegistraErro
    // Four registros: the header, two details and the footer.
    EXPECT_EQ(obs.concluidos[0].registros, 4);
    EXPECT_TRUE(g->ComErros);
    // Progresso: início e uma posição por linha da consulta; lida só para a frente, o total
    // (0 = ainda desconhecido) só vem na última.
    EXPECT_EQ(obs.progresso, (QVector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 2}}));
}

// Unit 555 matches no company. Neither callback runs, no file is left (hidden files included), and
// the line is SemInformacao.
TEST_F(Moldura, ConsultaVaziaNaoRodaOPassoAntesDoCabecalhoNemDeixaArquivo) {
    geraPorConsulta(555);
    EXPECT_EQ(antes, 0);
    EXPECT_EQ(linhas, 0);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    ASSERT_EQ(obs.concluidos.size(), 1);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::SemInformacao);
}

// Without selection nothing starts: no query is logged and no line is begun.
TEST_F(Moldura, ArquivoNaoSelecionadoNaoConsulta) {
    g->P.selecionados.clear();
    geraPorConsulta(123);
    EXPECT_EQ(antes, 0);
    EXPECT_TRUE(obs.consultas.isEmpty());
    EXPECT_TRUE(obs.iniciados.isEmpty());
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// GeraPorLista calls the loader first and uses the list size as the total from the start.
TEST_F(Moldura, ListaEmMemoria) {
    int carregas = 0;
    const auto gera = [&](const QStringList& itens) {
        g->defineArquivo(*g->entrada(QStringLiteral("Cargo.txt")));
        GeraPorLista(*g, [&] {
                ++carregas;
                return itens;
            },
            [&] { ++antes; },
            [&](const QString& item) {
                Registro r;
                r.x(5, item);
                g->grava(r);
            });
    };

    gera({QStringLiteral("AAA"), QStringLiteral("BBB")});
    EXPECT_EQ(le("Cargo.txt"), CABECALHO +
                                   "1AAA           2\r\n"
                                   "1BBB           3\r\n"
                                   "9         4\r\n");
    EXPECT_EQ(antes, 1);
    // With the size 2 known up front, every progress pair carries 2, unlike the query case where
    // it arrives only at the end.
    EXPECT_EQ(obs.progresso, (QVector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    ASSERT_EQ(obs.concluidos.size(), 1);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::Gerado);

    // An empty list behaves like an empty query: no file and a SemInformacao line.
    gera({});
    EXPECT_EQ(antes, 1);  // lista vazia: nem o passo antes do cabeçalho
    EXPECT_EQ(le("Cargo.txt"), "<sem arquivo>");
    ASSERT_EQ(obs.concluidos.size(), 2);
    EXPECT_EQ(obs.concluidos[1].status, StatusArquivo::SemInformacao);

    // With nothing selected, the loader is not called, so carregas stays at 2.
    g->P.selecionados.clear();
    gera({QStringLiteral("CCC")});
    EXPECT_EQ(carregas, 2);  // não selecionado: nada é carregado
}
