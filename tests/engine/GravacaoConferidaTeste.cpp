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
// log do arquivo (TIPO = o arquivo, ID = registro e posição), e o arquivo fica com erros. O
// código de classificação de que o leiaute lê os primeiros dígitos não é anotado: é o leiaute
// funcionando, não um dado errado.
TEST_F(GravacaoConferida, ValorQueNaoCabeVaiParaOLog) {
    struct Caso {
        const char* descricao;
        std::function<void(Registro&)> campo;
        const char* gravado;
        bool estoura;
    };
    const Caso casos[] = {
        {"N(4) com 5 dígitos", [](Registro& r) { r.n(4, QStringLiteral("12345")); }, "1234", true},
        {"N(4) com zeros à esquerda", [](Registro& r) { r.n(4, QStringLiteral("0001234")); }, "1234", false},
        {"N(4) inteiro grande", [](Registro& r) { r.n(4, qint64(99999)); }, "9999", true},
        {"N(8) número de cheque de 10 dígitos", [](Registro& r) { r.n(8, QStringLiteral("1234567890")); },
         "12345678", true},
        {"N(8) número de registro que cabe", [](Registro& r) { r.n(8, qint64(57)); }, "      57", false},
        {"item de receita de 10 dígitos (1112.02.00.00)",
         [](Registro& r) { r.classificacao(8, QStringLiteral("1112020000")); }, "11120200", false},
        {"natureza da despesa com desdobramento (3.3.90.30.01.00)",
         [](Registro& r) { r.classificacao(8, QStringLiteral("3.3.90.30.01.00")); }, "33903001", false},
        {"código de classificação curto", [](Registro& r) { r.classificacao(8, QStringLiteral("1112")); },
         "    1112", false},
        {"V(6) 1234,56 (seis dígitos)", [](Registro& r) { r.v(6, 1234.56); }, "123456", false},
        {"V(6) 12345,67", [](Registro& r) { r.v(6, 12345.67); }, "234567", true},
        {"V(6) negativo -1234,56 (o sinal ocupa uma posição)", [](Registro& r) { r.v(6, -1234.56); }, "023456",
         true},
        {"V(6) negativo -123,45", [](Registro& r) { r.v(6, -123.45); }, "012345", false},
        {"Z(3) 1234", [](Registro& r) { r.z(3, QStringLiteral("1234")); }, "234", true},
        {"Z(3) 007", [](Registro& r) { r.z(3, QStringLiteral("007")); }, "007", false},
        {"X(3) texto longo é cortado sem aviso", [](Registro& r) { r.x(3, QStringLiteral("ABCDEF")); }, "ABC",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Registro r;
        c.campo(r);
        EXPECT_EQ(r.texto(), QStringLiteral("1") + QString::fromUtf8(c.gravado));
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
    // Em maiúsculas, como as demais entradas do log.
    EXPECT_EQ(log.entradas()[0].ERRO, QStringLiteral("O VALOR 12345 NÃO CABE NO CAMPO DE 4 POSIÇÕES (POSIÇÃO 6 DO "
                                                     "REGISTRO 2) E FOI GRAVADO COMO 1234"));
    for (const auto& e : log.entradas()) {
        EXPECT_EQ(e.ERRO, e.ERRO.toUpper());
        EXPECT_EQ(e.SOLUCAO, e.SOLUCAO.toUpper());
    }
    EXPECT_EQ(g->linhas().last().status, StatusArquivo::ComErros);
}

// O tamanho declarado é conferido nos bytes gravados: um registro que foge do leiaute para a
// geração e não deixa arquivo.
TEST_F(GravacaoConferida, TamanhoConferidoEmBytesGravados) {
    entrada.tamanhoDetalhe = 16;
    Registro certo;
    certo.x(5, QStringLiteral("ABCDE"));
    Registro curto;
    curto.literal(QStringLiteral("ABCD"));
    EXPECT_NO_THROW(gera({certo}));
    EXPECT_THROW(gera({curto}), std::logic_error);
    EXPECT_FALSE(QFile::exists(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt"))));
}

// Um caractere fora do plano básico (um emoji num nome) são dois caracteres UTF-16 e um único
// "?" no arquivo: o campo conta como o Windows-1252 grava, o registro e o cabeçalho mantêm o
// tamanho e a geração segue.
TEST_F(GravacaoConferida, EmojiContaComoUmCaractere) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    g->P.nomeEntidade = QStringLiteral("PREFEITURA ") + emoji + QString(100, QChar(u'X'));
    entrada.tamanhoDetalhe = 1 + 5 + 4 + 10;
    Registro r;
    r.x(5, QStringLiteral("ABC") + emoji + QStringLiteral("DE")).e(4, emoji + QStringLiteral("Z"));
    ASSERT_NO_THROW(gera({r}));
    const QByteArray bytes = Le(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt")));
    EXPECT_EQ(bytes, "0Cargo          01/04/201314:34:56   1SIGA       123PREFEITURA ?" + QByteArray(88, 'X') +
                         "         1\r\n"
                         "1ABC?D  ?Z         2\r\n"
                         "9         3\r\n");
    EXPECT_EQ(g->linhas().last().status, StatusArquivo::Gerado);
}

// Todo caractere de controle vindo do banco (NUL, TAB, ESC, DEL, os de C1) vira branco no
// arquivo, como CR e LF; o resto do texto fica como está.
TEST_F(GravacaoConferida, CaracteresDeControleViramBranco) {
    entrada.tamanhoDetalhe = 1 + 9 + 10;
    QString texto = QStringLiteral("A_B_C_D_E");
    for (const auto& [posicao, controle] : {std::pair{1, char16_t(0x00)}, {3, char16_t(0x09)}, {5, char16_t(0x1B)},
                                           {7, char16_t(0x7F)}})
        texto[posicao] = QChar(controle);
    Registro r;
    r.x(9, texto.left(8) + QChar(char16_t(0x85)));  // NEL, de uma coluna UTF8
    gera({r});
    const QList<QByteArray> linhas = Le(QDir(saida.path()).filePath(QStringLiteral("Cargo.txt"))).split('\n');
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[1], QByteArray("1A B C D           2\r"));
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
