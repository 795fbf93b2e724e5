// A geração noutra thread vista de quem a dispara: mensagens e anúncios na thread dele, o
// parar que vale mesmo antes de a thread começar, a conexão própria que não fica para trás.
#include "apoio/apoio.h"
#include "db/Tdm.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/GeracaoEmSegundoPlano.h"
#include "siga/engine/Registro.h"
#include "siga/engine/TabelaTCE.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// XML data packet that declares two string fields, ANO and CODIGO, and has no rows. SetUp writes
// it into every TCE table file, so each table the generation reads exists but is empty.
const QByteArray PACOTE_VAZIO =
    "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>";

// Guarda as mensagens com a thread em que chegaram; responde às perguntas com `resposta`.
struct MensagensComThread : MensagensGravador {
    // Holds one entry per message call, in call order. Each entry is the thread that made the
    // call, so a test can check that dialogs ran on the thread that started the generation.
    QVector<QThread*> threads;
    void informacao(const QString& t, const QString& x) override {
        threads << QThread::currentThread();
        MensagensGravador::informacao(t, x);
    }
    void aviso(const QString& t, const QString& x) override {
        threads << QThread::currentThread();
        MensagensGravador::aviso(t, x);
    }
    void erro(const QString& t, const QString& x) override {
        threads << QThread::currentThread();
        MensagensGravador::erro(t, x);
    }
    bool pergunta(const QString& t, const QString& x) override {
        threads << QThread::currentThread();
        // The answer comes from the base recorder, which the test sets through respostaPergunta
        // before each run.
        return MensagensGravador::pergunta(t, x);
    }
};

// Pergunta ao usuário no meio do arquivo e grava a resposta.
void GeraComPergunta(Geracao& g) {
    // If the file cannot be opened, nothing is written: no header, record or footer.
    if (!g.IniciaArquivo()) return;
    g.GravaCabecalho();
    Registro r;
    // The answer becomes a one-character X field in record type 1. With answer true the detail
    // line reads "1S" followed by the record number right-aligned, "         2".
    r.x(1, g.mensagens().pergunta(QStringLiteral("Atenção"), QStringLiteral("Incluir os estornos?")) ? "S" : "N");
    g.grava(r);
    g.GravaRodape();
    g.FinalizaArquivo();
}

// Sized so the test can see progress signals being thinned. The final progress must be (5000,
// 5000) while fewer than 1000 signals arrive.
constexpr int LINHAS_RAPIDAS = 5000;
void GeraMuitasLinhas(Geracao& g) {
    GeraPorLista(
        g, [] { return QVector<int>(LINHAS_RAPIDAS, 0); },
        [&](int) {
            Registro r;
            r.x(3, QStringLiteral("ABC"));
            g.grava(r);
        });
}

// Writing 100000 lines with a 1 ms pause each would take far longer than the cancel test's 30 s
// wait. The run can finish in time only if cancela stops it.
void GeraLinhasLentas(Geracao& g) {
    GeraPorLista(
        g, [] { return QVector<int>(100000, 0); },
        [&](int) {
            Registro r;
            r.x(3, QStringLiteral("ABC"));
            g.grava(r);
            QThread::msleep(1);
        });
}

// Copies the catalog entry found by name, swaps in the test's generator and zeroes tamanhoDetalhe.
// Every other catalog setting stays as catalogued.
EntradaCatalogo comGerador(const char* catalogo, Gerador gerador) {
    EntradaCatalogo e = *EntradaPorNome(QString::fromLatin1(catalogo));
    e.gerador = gerador;
    e.tamanhoDetalhe = 0;
    return e;
}

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    // A missing file yields a marker text instead of empty bytes, so a comparison fails showing
    // the cause.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

class GeracaoEmSegundoPlano_ : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Os sinais enfileirados precisam de um laço de eventos na thread do teste.
        if (!QCoreApplication::instance()) {
            // argc and argv are static because QCoreApplication keeps references to them. The
            // instance is never deleted, so it serves the whole test program.
            static int argc = 1;
            static char nome[] = "teste_engine";
            static char* argv[] = {nome, nullptr};
            new QCoreApplication(argc, argv);
        }
    }
    void SetUp() override {
        // Pins the clock the header's date and time are taken from, so the output is repeatable.
        // TearDown removes it again.
        qputenv("SOURCE_DATE_EPOCH", "1364826896");
        // A client row for the year 2013, the same year every call to inicia passes.
        inst.executa("INSERT INTO CADCLI (CODCLI, MEXER, CLNT1) VALUES (1, '2013', 'MUNICIPIO DE TESTE')");
        for (const QString& t : ArquivosTabelasTCE()) {
            QFile f(inst.pastaTabdef() + t);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(PACOTE_VAZIO);
        }
        ASSERT_TRUE(saida.isValid());
        p.mes = QStringLiteral("03 - Março");
        p.responsavel = QStringLiteral("JOSE DA SILVA");
        p.cpf = QStringLiteral("12345678909");
        // Ends with a slash because the tests build file paths by plain concatenation, as in
        // p.pasta + "Fonte.txt".
        p.pasta = saida.path() + QStringLiteral("/");
        p.entidade = QStringLiteral("1");
        p.unidade = QStringLiteral("123");
        p.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL");
        p.grupos = {QStringLiteral("ORC")};
        // Only one file is selected, so overall progress runs from 0/1 to 1/1.
        p.selecionados = {QStringLiteral("FONTE.TXT")};
    }
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    // Hidden files are listed too, so a leftover temporary file would show up.
    QStringList arquivosSaida() const { return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden); }

    // Começa com a tabela `o` e espera o fim; o resultado anunciado.
    ResultadoExecucao roda(GeracaoEmSegundoPlano& g, const QVector<EntradaCatalogo>& o, const QString& local) {
        // The spy is attached before inicia so that a terminou emitted right away is not missed.
        QSignalSpy fim(&g, &GeracaoEmSegundoPlano::terminou);
        // usaOrdem keeps a pointer to o. The caller's vector stays valid because roda waits for
        // terminou before returning.
        g.usaOrdem(&o);
        EXPECT_TRUE(g.inicia(p, local, QStringLiteral("2013")));
        EXPECT_TRUE(fim.wait(60000));
        EXPECT_FALSE(g.emAndamento());
        // If no signal arrived within 60 s, Recusada is returned instead of reading from an empty
        // spy.
        return fim.isEmpty() ? ResultadoExecucao::Recusada : fim.first().first().value<ResultadoExecucao>();
    }

    InstalacaoTeste inst;
    QTemporaryDir saida;
    ParametrosGeracao p;
    MensagensComThread msg;
};

}  // namespace

TEST_F(GeracaoEmSegundoPlano_, PerguntaAbreNaThreadDeQuemDisparaEARespostaChegaAoGerador) {
    const QVector<EntradaCatalogo> o = {comGerador("FONTE.TXT", GeraComPergunta)};
    for (const bool resposta : {true, false}) {
        // A fresh recorder per answer keeps the counts checked below to a single run.
        msg = MensagensComThread();
        msg.respostaPergunta = resposta;
        GeracaoEmSegundoPlano g(msg);
        EXPECT_EQ(roda(g, o, Tdm::instancia().localConexao()), ResultadoExecucao::Sucesso);
        // Two messages are expected: the question and one more. The threads check below shows both
        // were shown on the test thread.
        ASSERT_EQ(msg.textos().size(), 2);
        EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Pergunta);
        EXPECT_EQ(msg.itens[0].texto, QStringLiteral("Incluir os estornos?"));
        EXPECT_EQ(msg.threads, (QVector<QThread*>{QThread::currentThread(), QThread::currentThread()}));
        // Cabeçalho, o registro (tipo 1, a resposta, o número dele), rodapé.
        const QList<QByteArray> linhas = le(p.pasta + QStringLiteral("Fonte.txt")).split('\n');
        // Splitting on '\n' gives header, detail, footer and the empty part after the last line
        // break.
        ASSERT_EQ(linhas.size(), 4);
        EXPECT_EQ(linhas[1], QByteArray(resposta ? "1S" : "1N") + "         2\r");
        // The footer is type 9 and carries the next sequence number, 3.
        EXPECT_EQ(linhas[2], QByteArray("9         3\r"));
    }
}

TEST_F(GeracaoEmSegundoPlano_, AnunciosChegamNaThreadDeQuemDisparaEmOrdemEAConexaoNaoFica) {
    const QVector<EntradaCatalogo> o = {comGerador("FONTE.TXT", GeraMuitasLinhas)};
    // Snapshot of connection names. After the run the worker's own connection must be gone,
    // leaving this list unchanged.
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    GeracaoEmSegundoPlano g(msg);
    QStringList eventos;
    QVector<QThread*> threads;
    int avancosArquivo = 0;
    QPair<int, int> ultimoAvanco{-1, -1};
    LinhaArquivo concluida;
    const auto anota = [&](const QString& e) {
        // Consecutive repeats collapse into one event, so a burst of progress signals appears once
        // in eventos. avancosArquivo still counts every signal.
        if (eventos.isEmpty() || eventos.last() != e) eventos << e;
        threads << QThread::currentThread();
    };
    QObject::connect(&g, &GeracaoEmSegundoPlano::execucaoIniciada, [&] { anota("iniciada"); });
    QObject::connect(&g, &GeracaoEmSegundoPlano::arquivoIniciado, [&](const LinhaArquivo& l) {
        anota("inicio " + l.arquivo);
    });
    QObject::connect(&g, &GeracaoEmSegundoPlano::progressoArquivo, [&](int pos, int max) {
        anota("progresso");
        ++avancosArquivo;
        ultimoAvanco = {pos, max};
    });
    QObject::connect(&g, &GeracaoEmSegundoPlano::arquivoConcluido, [&](const LinhaArquivo& l) {
        anota("fim " + l.arquivo);
        concluida = l;
    });
    QObject::connect(&g, &GeracaoEmSegundoPlano::progressoGeral, [&](int pos, int max) {
        anota(QStringLiteral("geral %1/%2").arg(pos).arg(max));
    });
    QObject::connect(&g, &GeracaoEmSegundoPlano::terminou, [&] { anota("terminou"); });

    EXPECT_EQ(roda(g, o, Tdm::instancia().localConexao()), ResultadoExecucao::Sucesso);
    // Overall progress 0/1 comes before the file starts and 1/1 after it ends. All signals are
    // delivered through the test thread's event loop.
    EXPECT_EQ(eventos, (QStringList{"iniciada", "progresso", "geral 0/1", "inicio Fonte.txt", "progresso",
                                    "fim Fonte.txt", "geral 1/1", "terminou"}))
        << eventos.join(" | ").toStdString();
    for (QThread* t : threads) EXPECT_EQ(t, QThread::currentThread());
    // O último avanço é o fim do arquivo; os do meio não enchem a fila da janela.
    EXPECT_EQ(ultimoAvanco, qMakePair(LINHAS_RAPIDAS, LINHAS_RAPIDAS));
    // 5000 lines produced fewer than 1000 per-file progress signals.
    EXPECT_LT(avancosArquivo, LINHAS_RAPIDAS / 5);
    // 5000 detail records plus the header and the footer, 5002 in total.
    EXPECT_EQ(concluida.registros, LINHAS_RAPIDAS + 2);
    EXPECT_EQ(g.fim().pastaDestino, p.pasta);
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
}

TEST_F(GeracaoEmSegundoPlano_, PararAntesDeAThreadComecarValeParaAGeracao) {
    const QVector<EntradaCatalogo> o = {comGerador("FONTE.TXT", GeraLinhasLentas)};
    GeracaoEmSegundoPlano g(msg);
    QSignalSpy fim(&g, &GeracaoEmSegundoPlano::terminou);
    g.usaOrdem(&o);
    ASSERT_TRUE(g.inicia(p, Tdm::instancia().localConexao(), QStringLiteral("2013")));
    // A second start is refused while the first run is still in progress.
    EXPECT_FALSE(g.inicia(p, Tdm::instancia().localConexao(), QStringLiteral("2013")));  // uma de cada vez
    // Cancelling right after inicia may happen before the worker thread runs. The result must
    // still be Cancelada, with no file written.
    g.cancela();
    ASSERT_TRUE(fim.wait(30000));
    EXPECT_EQ(fim.first().first().value<ResultadoExecucao>(), ResultadoExecucao::Cancelada);
    EXPECT_EQ(g.fim().resultado, ResultadoExecucao::Cancelada);
    EXPECT_EQ(arquivosSaida(), QStringList());
    ASSERT_EQ(msg.textos().size(), 1);
    EXPECT_TRUE(msg.textos()[0].startsWith(QStringLiteral("Operação Cancelada!!\r\rNenhum arquivo foi gravado")))
        << msg.textos()[0].toStdString();
}

TEST_F(GeracaoEmSegundoPlano_, BancoQueNaoAbreFalhaSemComecarEDizQualBanco) {
    const QVector<EntradaCatalogo> o = {comGerador("FONTE.TXT", GeraMuitasLinhas)};
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    // A database file that does not exist, passed as the connection location.
    const QString inexistente = inst.pasta() + QStringLiteral("NAO_EXISTE.FDB");
    GeracaoEmSegundoPlano g(msg);
    QSignalSpy iniciadas(&g, &GeracaoEmSegundoPlano::execucaoIniciada);
    EXPECT_EQ(roda(g, o, inexistente), ResultadoExecucao::Falhou);
    // Opening the connection fails before execution begins, so execucaoIniciada is never emitted.
    EXPECT_TRUE(iniciadas.isEmpty());
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
    const QString texto = msg.itens[0].texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("A geração não pôde começar: "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(inexistente)) << texto.toStdString();
    // The error text must not contain "será finalizado", and the same text is kept in
    // fim().erroFalha.
    EXPECT_FALSE(texto.contains(QStringLiteral("será finalizado"))) << texto.toStdString();
    EXPECT_EQ(g.fim().erroFalha, texto);
    EXPECT_EQ(arquivosSaida(), QStringList());
    // The failed attempt must not leave its connection registered either.
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
}
