// O que vai para o disco: nenhuma quebra de linha dentro de um registro, valores que não cabem
// no campo anotados no log, o tamanho conferido em bytes gravados (cabeçalho inclusive) e a
// gravação que falha no meio (disco cheio) sem arquivo quebrado com o nome final.
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"
#include "funcoes/Erro.h"
#include "funcoes/GravacaoSegura.h"
#include "siga/engine/ArquivoSiga.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Registro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Arquivos na pasta, ocultos inclusive (um temporário esquecido aparece aqui).
QStringList Todos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Falha de gravação simulada (ENOSPC) enquanto o objeto existe.
struct DiscoCheio {
    explicit DiscoCheio(int erro = ENOSPC) {
        DefineFalhaGravacaoTeste([erro](const QString&) { return erro; });
    }
    ~DiscoCheio() { DefineFalhaGravacaoTeste({}); }
};

class GravacaoConferida : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        qputenv("SOURCE_DATE_EPOCH", "1364826896");  // 01/04/2013 14:34:56 UTC
        ASSERT_TRUE(saida.isValid());
        g = std::make_unique<Geracao>(db(), msg, obs, log);
        g->PastaDestino = saida.path();
        g->UnidadeGestora = QStringLiteral("0123");
        g->P.nomeEntidade = QStringLiteral("PREFEITURA");
        g->P.selecionados.insert(QStringLiteral("CARGO.TXT"));
        entrada = *g->entrada(QStringLiteral("Cargo.txt"));
        entrada.seqLog = 7;
        entrada.tamanhoDetalhe = 0;
    }
    void TearDown() override {
        g.reset();
        qunsetenv("SOURCE_DATE_EPOCH");
        BaseTeste::TearDown();
    }

    // Cargo.txt com os registros dados, pela moldura de lista.
    void gera(const QVector<Registro>& registros) {
        g->defineArquivo(entrada);
        GeraPorLista(*g, [&] { return registros; }, [&](const Registro& r) { g->grava(r); });
    }

    QTemporaryDir saida;
    MensagensGravador msg;
    ObservadorGravador obs;
    LogErros log;
    EntradaCatalogo entrada;
    std::unique_ptr<Geracao> g;
};

const QByteArray CABECALHO =
    "0Cargo          01/04/201314:34:56   1SIGA       123PREFEITURA" + QByteArray(90, ' ') + "         1\r\n";

}  // namespace

// Uma quebra de linha num texto (nome da entidade, descrição) vira branco: a linha continua com
// a largura do leiaute e o arquivo com um registro por linha.
TEST_F(GravacaoConferida, QuebraDeLinhaNuncaChegaAoRegistro) {
    g->P.nomeEntidade = QStringLiteral("PREFEITURA\nMUNICIPAL\r\nDE TESTE");
    entrada.tamanhoDetalhe = 21;
    Registro r;
    r.x(5, QStringLiteral("A\nB\rC"));
    r.literal(QStringLiteral("\r\n\n\r\r"));
    gera({r});
    const QByteArray bytes = Le(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt")));
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 4) << bytes.constData();  // cabeçalho, detalhe, rodapé e o fim
    // LimpaTexto tira o CR do nome; o LF que ela deixa vira branco.
    EXPECT_EQ(linhas[0] + '\n', "0Cargo          01/04/201314:34:56   1SIGA       123PREFEITURA MUNICIPAL DE TESTE" +
                                    QByteArray(71, ' ') + "         1\r\n");
    EXPECT_EQ(linhas[1] + '\n', QByteArray("1A B C     ") + "         2\r\n");
    EXPECT_EQ(linhas[2] + '\n', QByteArray("9         3\r\n"));
}

// Valores numéricos maiores que o campo: gravados como o leiaute manda, mas cada um anotado no
// log do arquivo (TIPO = o arquivo, ID = registro e posição), e o arquivo fica com erros.
TEST_F(GravacaoConferida, ValorQueNaoCabeVaiParaOLog) {
    struct Caso {
        const char* descricao;
        std::function<void(Registro&)> campo;
        bool estoura;
    };
    const Caso casos[] = {
        {"N(4) com 5 dígitos", [](Registro& r) { r.n(4, QStringLiteral("12345")); }, true},
        {"N(4) com zeros à esquerda", [](Registro& r) { r.n(4, QStringLiteral("0001234")); }, false},
        {"N(4) inteiro grande", [](Registro& r) { r.n(4, qint64(99999)); }, true},
        {"V(6) 1234,56 (seis dígitos)", [](Registro& r) { r.v(6, 1234.56); }, false},
        {"V(6) 12345,67", [](Registro& r) { r.v(6, 12345.67); }, true},
        {"V(6) negativo -1234,56 (o sinal ocupa uma posição)", [](Registro& r) { r.v(6, -1234.56); }, true},
        {"V(6) negativo -123,45", [](Registro& r) { r.v(6, -123.45); }, false},
        {"Z(3) 1234", [](Registro& r) { r.z(3, QStringLiteral("1234")); }, true},
        {"Z(3) 007", [](Registro& r) { r.z(3, QStringLiteral("007")); }, false},
        {"X(3) texto longo é cortado sem aviso", [](Registro& r) { r.x(3, QStringLiteral("ABCDEF")); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Registro r;
        c.campo(r);
        EXPECT_EQ(r.estouros().size(), c.estoura ? 1 : 0);
    }

    Registro r;
    r.n(4, QStringLiteral("0123")).n(4, QStringLiteral("12345")).v(6, 12345.67);
    gera({r});
    const QByteArray bytes = Le(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt")));
    // A saída continua a do leiaute: N guarda os primeiros dígitos, V os últimos.
    EXPECT_TRUE(bytes.contains(QByteArray("1 1231234234567         2\r\n"))) << bytes.constData();
    ASSERT_EQ(log.entradas().size(), 2);
    EXPECT_EQ(log.entradas()[0].SEQ, 7);
    EXPECT_EQ(log.entradas()[0].TIPO, QStringLiteral("CARGO.TXT"));
    EXPECT_EQ(log.entradas()[0].ID, QStringLiteral("REGISTRO 2 POSICAO 6"));
    EXPECT_TRUE(log.entradas()[0].ERRO.contains(QStringLiteral("12345"))) << log.entradas()[0].ERRO.toStdString();
    EXPECT_EQ(log.entradas()[1].ID, QStringLiteral("REGISTRO 2 POSICAO 10"));
    EXPECT_EQ(g->linhas().last().status, StatusArquivo::ComErros);
}

// O tamanho declarado é conferido nos bytes gravados: um caractere fora do plano básico são
// dois caracteres UTF-16 mas um único "?" no arquivo.
TEST_F(GravacaoConferida, TamanhoConferidoEmBytesGravados) {
    entrada.tamanhoDetalhe = 16;
    Registro certo;
    certo.x(5, QStringLiteral("ABCDE"));
    Registro curto;
    curto.x(5, QString::fromUtf8("ABC\xF0\x9F\x98\x80"));  // 5 caracteres UTF-16, 4 bytes
    ASSERT_EQ(curto.tamanho(), 6);
    EXPECT_NO_THROW(gera({certo}));
    EXPECT_THROW(gera({curto}), std::logic_error);
    EXPECT_FALSE(QFile::exists(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt"))));
}

// O cabeçalho também é conferido: um nome de entidade com um caractere fora do plano básico
// deixava o cabeçalho com um byte a menos.
TEST_F(GravacaoConferida, CabecalhoConferido) {
    g->P.nomeEntidade = QString::fromUtf8("PREFEITURA \xF0\x9F\x98\x80") + QString(100, QChar(u'X'));
    EXPECT_THROW(gera({Registro()}), std::logic_error);
    EXPECT_FALSE(QFile::exists(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt"))));
}

// Disco cheio no fechamento: erro com a causa, nada com o nome final, nenhum temporário, e o
// arquivo de mesmo nome de uma geração anterior já tinha sido apagado ao começar.
TEST_F(GravacaoConferida, DiscoCheioNaoDeixaArquivoQuebrado) {
    ArquivoSiga a;
    const QString caminho = QDir(saida.path()).filePath(QStringLiteral("Orgao.txt"));
    a.cria(caminho);
    a.gravaLinha(QStringLiteral("0 cabeçalho"));
    {
        DiscoCheio cheio;
        try {
            a.fecha();
            FAIL() << "o disco cheio passou como sucesso";
        } catch (const ErroArquivo& e) {
            EXPECT_TRUE(e.texto().contains(QStringLiteral("não há espaço livre no disco"))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QStringLiteral("Orgao.txt")));
        }
    }
    EXPECT_TRUE(Todos(saida.path()).isEmpty()) << Todos(saida.path()).join(' ').toStdString();
}

// LOG_ERROS.XML: recomeçar ou salvar com o disco cheio nunca destrói o log anterior.
TEST_F(GravacaoConferida, LogAnteriorSobreviveAoDiscoCheio) {
    const QString caminho = QDir(saida.path()).filePath(QStringLiteral("LOG_ERROS.XML"));
    LogErros anterior(caminho);
    anterior.registra(1, QStringLiteral("TIPO"), QStringLiteral("ID"), QStringLiteral("ERRO"), QStringLiteral("SOL"));
    anterior.salva();
    const QByteArray antes = Le(caminho);

    LogErros novo(caminho);
    {
        DiscoCheio cheio;
        EXPECT_THROW(novo.reinicia(), ErroArquivo);
        novo.registra(2, QStringLiteral("T2"), QStringLiteral("I2"), QStringLiteral("E2"), QStringLiteral("S2"));
        EXPECT_THROW(novo.salva(), ErroArquivo);
    }
    EXPECT_EQ(Le(caminho), antes);
    EXPECT_EQ(Todos(saida.path()), QStringList{QStringLiteral("LOG_ERROS.XML")});
}
