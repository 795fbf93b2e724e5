// O quadro dos arquivos: cabeçalho, detalhes numerados, rodapé, linha da lista.
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Erro.h"
#include "siga/engine/ArquivoSiga.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Registro.h"
#include "siga/engine/Relogio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// 01/04/2013 14:34:56 UTC
constexpr const char* EPOCA = "1364826896";

// A missing file gives a placeholder, so byte comparisons fail readably instead of matching empty
// content.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<sem arquivo>");
    return f.readAll();
}

// Pads the name on the right to the 100 characters of the header's entity field.
QString nomeEntidade100(const QString& nome) { return nome + QString(100 - nome.size(), QChar(' ')); }

// Each test gets a fresh folder and a Geracao without a database. Every catalog file is selected
// and the period is March 2013, so only the calls that each test makes decide what is written.
class Quadro : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixing SOURCE_DATE_EPOCH pins the header's date and time and the list line's date to
        // 01/04/2013.
        qputenv("SOURCE_DATE_EPOCH", EPOCA);
        ASSERT_TRUE(pasta.isValid());
        g.PastaDestino = pasta.path();
        g.UnidadeGestora = QStringLiteral("0123");
        g.P.nomeEntidade = QStringLiteral("Prefeitura Municipal de São João d'Aliança - BA");
        for (const auto& e : Catalogo()) g.P.selecionados.insert(e.catalogo);
        g.definePeriodo({QDate(2013, 3, 1), QDate(2013, 3, 31)});
    }
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    QStringList arquivosNaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir pasta;
    MensagensGravador msg;
    ObservadorGravador obs;
    LogErros log;
    // g is declared after msg, obs and log because members are built in declaration order, and it
    // receives all three in its constructor.
    Geracao g{QSqlDatabase(), msg, obs, log};
};

// The entity name is upper-cased and stripped of accents, the apostrophe and the hyphen ("SAO JOAO
// DALIANCA BA"), then padded to 100. The last ten characters hold record number 1.
const QByteArray CABECALHO_CARGO =
    "0Cargo          01/04/201314:34:56   1SIGA       123"
    "PREFEITURA MUNICIPAL DE SAO JOAO DALIANCA BA                                                        "
    "         1\r\n";

}  // namespace

// The header is record 1, so three details take 2 to 4 and the footer takes 5; ContadorRegistros
// already reads 5 after GravaRodape.
TEST_F(Quadro, TresDetalhesNumeradosDe2a4ERodapeCom5) {
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    for (const char* t : {"AAA", "BBB", "CCC"}) {
        Registro r;
        r.x(5, QString::fromLatin1(t));
        g.grava(r);
    }
    g.GravaRodape();
    EXPECT_EQ(g.ContadorRegistros, 5);
    ASSERT_TRUE(g.FinalizaArquivo());

    const QByteArray esperado = CABECALHO_CARGO +
                                "1AAA           2\r\n"
                                "1BBB           3\r\n"
                                "1CCC           4\r\n"
                                "9         5\r\n";
    EXPECT_EQ(le(caminho("Cargo.txt")), esperado);
    // 162 characters plus CR LF.
    EXPECT_EQ(CABECALHO_CARGO.size(), 162 + 2);

    ASSERT_EQ(obs.concluidos.size(), 1);
    const LinhaArquivo& l = obs.concluidos[0];
    EXPECT_EQ(l.arquivo, "Cargo.txt");
    EXPECT_EQ(l.tipo, "Cadastro/Cargos");
    EXPECT_EQ(l.status, StatusArquivo::Gerado);
    EXPECT_EQ(l.registros, 5);
    EXPECT_EQ(l.data, "01/04/2013");
    // Size check: the header is 164 bytes, each detail is 1 + 5 + 10 + 2 = 18 bytes (3 × 18 = 54),
    // and the footer is 13 bytes. That gives 231 bytes, and 231 / 1024 ≈ 0.2256 prints as "0,23
    // Kb".
    EXPECT_EQ(l.tamanho, "0,23 Kb");  // 231 bytes
    EXPECT_EQ(l.textoStatus, "");
    // Finishing one file advances the overall progress by one.
    EXPECT_EQ(obs.posicaoGeral, 1);
    // Nada além do arquivo final na pasta: o temporário foi renomeado.
    EXPECT_EQ(arquivosNaPasta(), QStringList{"Cargo.txt"});
}

// A header followed directly by the footer gives the footer the number 2.
TEST_F(Quadro, ConsultaSemDetalheGravaCabecalhoERodapeCom2) {
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    g.GravaRodape();
    g.FinalizaArquivo();
    EXPECT_EQ(le(caminho("Cargo.txt")), CABECALHO_CARGO + "9         2\r\n");
    EXPECT_EQ(obs.concluidos.at(0).registros, 2);
}

// The name field holds the written file name without ".txt", padded or cut to 15:
// "Aplicacao_Alienacao" loses its last four letters.
TEST_F(Quadro, CampoNomeDoCabecalho) {
    struct Caso {
        const char* gravado;
        const char* campo;  // 15 caracteres
    };
    const Caso casos[] = {
        {"Processo_LDO.txt", "Processo_LDO   "},
        {"Aplicacao_Alienacao.txt", "Aplicacao_Alien"},
        {"ContaCont.txt", "ContaCont      "},
    };
    for (const Caso& c : casos) {
        g.defineArquivo(*g.entrada(QString::fromLatin1(c.gravado)));
        ASSERT_TRUE(g.IniciaArquivo()) << c.gravado;
        g.GravaCabecalho();
        g.GravaRodape();
        // The bytes are read through ArquivoAtual before FinalizaArquivo, since these files are
        // never finalized.
        const QByteArray bytes = le(caminho(g.ArquivoAtual));
        EXPECT_EQ(bytes.mid(1, 15), QByteArray(c.campo)) << c.gravado;
    }
}

// The unit "7" is right-aligned in the same field where "0123" appears as "123". The header name
// loses its accents, but the detail writes Ç and Ã as single Windows-1252 bytes, so the
// 6-character field stays 6 bytes.
TEST_F(Quadro, CabecalhoComUnidadeEEntidadeEmWindows1252) {
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    g.UnidadeGestora = QStringLiteral("7");
    g.P.nomeEntidade = QStringLiteral("Câmara de Vereadores");
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    Registro r;
    r.x(6, QStringLiteral("AÇÃO"));  // o detalhe guarda os acentos, em Windows-1252
    g.grava(r);
    g.GravaRodape();
    const QByteArray bytes = le(caminho("Cargo.txt"));
    const QByteArray esperado = QByteArray("0Cargo          01/04/201314:34:56   1SIGA         7") +
                                nomeEntidade100("CAMARA DE VEREADORES").toLatin1() + "         1\r\n" +
                                "1A\xC7\xC3O           2\r\n" + "9         3\r\n";
    EXPECT_EQ(bytes, esperado);
}

// ORGAO's detail is 101 characters. The short record makes 100, throws logic_error, and is not
// counted, so only the header remains.
TEST_F(Quadro, RegistroDeTamanhoErradoERecusado) {
    g.defineArquivo(*g.entrada(QStringLiteral("Orgao.txt")));  // detalhe de 101 caracteres
    ASSERT_TRUE(g.IniciaArquivo());
    EXPECT_EQ(g.TamanhoDetalhe, 101);
    g.GravaCabecalho();
    Registro curto;
    curto.x(89, QStringLiteral("X"));  // 1 + 89 + 10 = 100
    EXPECT_THROW(g.grava(curto), std::logic_error);
    EXPECT_EQ(g.ContadorRegistros, 1);
    // Com o tamanho certo e os campos do leiaute de ORGAO.
    Registro certo;
    // 1 + 4 + 4 + 4 + 50 + 6 + 11 + 1 + 8 + 2 + 10 = 101, with fields in the order and notation
    // that ORGAO's layout requires.
    certo.n(4, QStringLiteral("2013")).n(4, QStringLiteral("1")).n(4, QStringLiteral("101")).x(50, QStringLiteral("X"))
        .n(6, QStringLiteral("1")).x(11, QString()).x(1, QStringLiteral("1")).x(8, QString()).n(2, QStringLiteral("1"));
    EXPECT_NO_THROW(g.grava(certo));
    EXPECT_EQ(g.ContadorRegistros, 2);
}

// A stale Cargo.txt is removed when the file ends without information, and the line shows 0
// records and an empty size.
TEST_F(Quadro, ArquivoVazioNaoDeixaArquivoEApagaOAntigo) {
    QFile antigo(caminho("Cargo.txt"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.ArquivoVazio();
    EXPECT_EQ(g.StatusAtual, StatusArquivo::SemInformacao);
    g.FinalizaArquivo();
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    ASSERT_EQ(obs.concluidos.size(), 1);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::SemInformacao);
    EXPECT_EQ(obs.concluidos[0].registros, 0);
    EXPECT_EQ(obs.concluidos[0].tamanho, "");
}

// Header and one detail are written, but FinalizaArquivo is never called. The folder must still
// hold nothing, hidden files included.
TEST_F(Quadro, FalhaNoMeioNaoDeixaArquivoPelaMetade) {
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    Registro r;
    r.x(3, QStringLiteral("ABC"));
    g.grava(r);
    // o gerador cai aqui (erro de banco, por exemplo) e nunca chega ao rodapé
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
}

// A destination that does not exist makes IniciaArquivo throw ErroArquivo rather than return
// false.
TEST_F(Quadro, PastaInexistenteLancaErroDeArquivo) {
    g.PastaDestino = caminho("nao/existe");
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    EXPECT_THROW(g.IniciaArquivo(), ErroArquivo);
}

// The old output cannot be removed because a directory has its name, and that is also reported as
// ErroArquivo.
TEST_F(Quadro, ArquivoQueNaoPodeSerApagadoLancaErro) {
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Cargo.txt"));  // uma pasta no lugar do arquivo
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    EXPECT_THROW(g.IniciaArquivo(), ErroArquivo);
}

// One RegistraErro is enough to mark the line "COM ERROS!" and set g.ComErros.
TEST_F(Quadro, StatusComErrosNaLinhaDaLista) {
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    g.RegistraErro("CARGO", "7", "ERRO", "SOLUCAO");
    g.GravaRodape();
    g.FinalizaArquivo();
    ASSERT_EQ(obs.concluidos.size(), 1);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::ComErros);
    EXPECT_EQ(obs.concluidos[0].textoStatus, "COM ERROS!");
    EXPECT_TRUE(g.ComErros);
}

// Removing the catalog name from the selection makes IniciaArquivo return false before any line or
// file exists.
TEST_F(Quadro, ArquivoNaoSelecionadoNaoTemLinhaNemArquivo) {
    g.P.selecionados.remove("CARGO.TXT");
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    EXPECT_FALSE(g.IniciaArquivo());
    EXPECT_TRUE(obs.iniciados.isEmpty());
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    // O rótulo mostra a descrição mesmo assim.
    EXPECT_EQ(obs.rotulos.value(0), "Cadastro/Cargos");
}

// With somentePreenchidos set, the line is begun and then removed, so no line remains and nothing
// is reported as concluded.
TEST_F(Quadro, SomentePreenchidosRemoveALinhaSemInformacao) {
    g.P.somentePreenchidos = true;
    g.defineArquivo(*g.entrada(QStringLiteral("Consumo.txt")));
    GeraSemInformacao(g);
    EXPECT_EQ(obs.iniciados.size(), 1);
    EXPECT_EQ(obs.removidas, 1);
    EXPECT_TRUE(obs.concluidos.isEmpty());
    EXPECT_TRUE(g.linhas().isEmpty());
    EXPECT_EQ(obs.posicaoGeral, 1);  // o progresso geral avança mesmo assim
}

// Consumo.txt goes through GeraSemInformacao, which leaves one SemInformacao line with the catalog
// description and no file or query.
TEST_F(Quadro, StubMostraNenhumaInformacao) {
    g.defineArquivo(*g.entrada(QStringLiteral("Consumo.txt")));
    GeraSemInformacao(g);
    ASSERT_EQ(g.linhas().size(), 1);
    EXPECT_EQ(g.linhas()[0].arquivo, "Consumo.txt");
    EXPECT_EQ(g.linhas()[0].tipo, "Cadastramentos dos arquivos de consumo");
    EXPECT_EQ(g.linhas()[0].status, StatusArquivo::SemInformacao);
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    EXPECT_TRUE(g.logConsultas().isEmpty());  // stub não consulta nada
}

// aoProcessar runs during FinalizaArquivo, so cancelling there makes it return false after the
// file is already in place.
TEST_F(Quadro, CancelarNoFimDeUmArquivoParaOsSeguintes) {
    // O botão "Cancelar" é clicado enquanto o primeiro arquivo termina.
    g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
    ASSERT_TRUE(g.IniciaArquivo());
    g.GravaCabecalho();
    g.GravaRodape();
    obs.aoProcessar = [&] { g.Cancelado = true; };
    EXPECT_FALSE(g.FinalizaArquivo());
    // O arquivo terminado fica; o próximo nem começa (a mensagem é da Execucao, uma vez só).
    g.defineArquivo(*g.entrada(QStringLiteral("Consumo.txt")));
    // The next IniciaArquivo sees Cancelado and refuses, and it adds no message of its own.
    EXPECT_FALSE(g.IniciaArquivo());
    EXPECT_EQ(arquivosNaPasta(), QStringList{"Cargo.txt"});
    EXPECT_TRUE(msg.itens.isEmpty());
}

// Size texts are bytes / 1024 with up to two decimals, a comma, and no trailing zeros: 1536 gives
// 1,5; 236 gives 0,2305, shown as 0,23; 10245 gives 10,005, shown as 10; 2010 gives 1,963, shown
// as 1,96.
TEST(Tamanho, KbEmFormaGeral) {
    // bytes -> coluna "Tamanho"
    struct Caso {
        int bytes;
        const char* texto;
    };
    const Caso casos[] = {{1536, "1,5 Kb"}, {1024, "1 Kb"}, {236, "0,23 Kb"}, {10240 + 5, "10 Kb"}, {2010, "1,96 Kb"}};
    qputenv("SOURCE_DATE_EPOCH", EPOCA);
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        MensagensGravador msg;
        ObservadorGravador obs;
        LogErros log;
        Geracao g(QSqlDatabase(), msg, obs, log);
        g.PastaDestino = pasta.path();
        g.P.selecionados.insert("CARGO.TXT");
        g.defineArquivo(*g.entrada(QStringLiteral("Cargo.txt")));
        ASSERT_TRUE(g.IniciaArquivo());
        g.GravaCabecalho();
        // cabeçalho 164 + rodapé 13; o resto em linhas de preenchimento
        int resta = c.bytes - 164 - 13;
        while (resta > 0) {
            const int largura = std::min(resta - 2, 200);
            Registro r;
            r.x(std::max(0, largura - 11), QString());
            g.grava(r);
            resta -= largura + 2;
        }
        g.GravaRodape();
        ASSERT_EQ(QFileInfo(QDir(pasta.path()).filePath("Cargo.txt")).size(), c.bytes) << c.bytes;
        g.FinalizaArquivo();
        EXPECT_EQ(obs.concluidos.at(0).tamanho, c.texto) << c.bytes;
    }
    qunsetenv("SOURCE_DATE_EPOCH");
}

// AgoraGeracao returns the moment in SOURCE_DATE_EPOCH when the variable is set, and the current
// time once it is unset.
TEST(Relogio, HonraSourceDateEpoch) {
    qputenv("SOURCE_DATE_EPOCH", EPOCA);
    const QDateTime t = AgoraGeracao();
    EXPECT_EQ(t.toString("dd/MM/yyyy HH:mm:ss"), "01/04/2013 14:34:56");
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_LE(qAbs(AgoraGeracao().secsTo(QDateTime::currentDateTime())), 5);
}

// n right-aligns digits with spaces and blanks text that is not digits; x pads or cuts on the
// right; v16 writes cents in 16 zero-padded digits; d8 writes ddMMyyyy, or 8 spaces for an invalid
// date; z keeps only the digits, zero-padded; e right-aligns; brancos and literal append as given.
TEST(RegistroCampos, NotacoesDoLeiaute) {
    Registro r;
    r.n(4, QStringLiteral("0123"))
        .n(4, qint64(2013))
        .n(3, QStringLiteral("sem"))
        .x(5, QStringLiteral("AB"))
        .x(2, QStringLiteral("ABCD"))
        .v16(-1234.5)
        .v16(0)
        .d8(QDate(2013, 3, 5))
        .d8(QDate())
        .z(6, QStringLiteral("12-34"))
        .e(4, QStringLiteral("7"))
        .brancos(2)
        .literal(QStringLiteral("|"));
    EXPECT_EQ(r.texto(), QStringLiteral("1 1232013   AB   AB"
                                        "0000000000123450"
                                        "0000000000000000"
                                        "05032013"
                                        "        "
                                        "001234"
                                        "   7"
                                        "  |"));
    // A record starts with the type character it was built with; the default one starts with "1".
    EXPECT_EQ(Registro(QChar('9')).texto(), "9");
}
