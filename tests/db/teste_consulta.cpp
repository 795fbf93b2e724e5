// Consulta: parâmetros ligados, tipos como o banco devolve, WIN1252, log com valores.
#include "apoio/apoio.h"
#include "db/Consulta.h"
#include "funcoes/Erro.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8 literals explicitly, so accented test text does not depend on how the source is
// read.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// T_TIPOS has one column of each kind the tests read back; each test gets its own copy of the
// database from BaseTeste.
class ConsultaTeste : public BaseTeste {
protected:
    void SetUp() override
    {
        BaseTeste::SetUp();
        executa(QStringLiteral("CREATE TABLE T_TIPOS (ID INTEGER NOT NULL, C CHAR(10), V VARCHAR(60), "
                               "N NUMERIC(15,2), G BIGINT, R DOUBLE PRECISION, D DATE, TS TIMESTAMP, "
                               "M BLOB SUB_TYPE TEXT, B BLOB SUB_TYPE 0)"));
    }
};

}  // namespace

TEST_F(ConsultaTeste, AcentosIdaEVoltaGravadosEmWin1252)
{
    // Every character here exists in WIN1252, which is why the round trip is expected to be exact.
    const QString texto = U("Ação é já? ÇÃÕÊ € “aspas” ‘x’ – — … ñ ü ß ÿ");
    const QString memo = U("Observação\r\nsegunda linha\tcom tabulação");
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, C, V, M) VALUES (1, :C, :V, :M)"),
            {{":C", U("ação")}, {":V", texto}, {":M", memo}});
    Consulta c = consulta(QStringLiteral(
        "SELECT C, V, M, OCTET_LENGTH(V) AS BYTES, CHAR_LENGTH(V) AS CARACTERES FROM T_TIPOS WHERE V = :V"),
        {{":V", texto}});
    ASSERT_EQ(c.quantidade(), 1);
    // CHAR(10) pads to 10 characters: the 4 of "ação" plus 6 spaces.
    EXPECT_EQ(c.texto(QStringLiteral("C")), U("ação      "));
    EXPECT_EQ(c.texto(QStringLiteral("V")), texto);
    EXPECT_EQ(c.texto(QStringLiteral("M")), memo);
    EXPECT_EQ(c.valor(QStringLiteral("M")).typeId(), QMetaType::QString);  // memo já vem como texto
    // Um byte por caractere: o banco guarda WIN1252.
    EXPECT_EQ(c.inteiro(QStringLiteral("BYTES")), texto.size());
    // A 44-character string takes 44 bytes. In UTF-8, characters such as ç or € would take 2 or 3
    // bytes each.
    EXPECT_EQ(c.inteiro(QStringLiteral("CARACTERES")), texto.size());
}

TEST_F(ConsultaTeste, CaractereForaDoWin1252EhErroDeBanco)
{
    // Ω has no WIN1252 code, so the database rejects the value and the failure surfaces as
    // ErroBanco.
    EXPECT_THROW(executa(QStringLiteral("INSERT INTO T_TIPOS (ID, V) VALUES (1, :V)"), {{":V", U("Ω grego")}}),
                 ErroBanco);
}

TEST_F(ConsultaTeste, TiposComoOBancoDevolve)
{
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, C, V, N, G, R, D, TS, B) "
                           "VALUES (:ID, :C, :V, :N, :G, :R, :D, :TS, :B)"),
            {{":ID", 7}, {":C", QStringLiteral("ab")}, {":V", QStringLiteral("  com brancos  ")},
             {":N", 1234.56}, {":G", qlonglong(9000000000LL)}, {":R", 0.1}, {":D", QDate(2013, 12, 31)},
             {":TS", QDateTime(QDate(2013, 1, 2), QTime(3, 4, 5, 600))}, {":B", QByteArray("\x00\x01\xff", 3)}});
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID) VALUES (8)"));
    Consulta c = consulta(QStringLiteral("SELECT * FROM T_TIPOS ORDER BY ID"));
    ASSERT_EQ(c.quantidade(), 2);
    // SELECT * returns the columns in table declaration order, including the unset M.
    EXPECT_EQ(c.campos(), (QStringList{"ID", "C", "V", "N", "G", "R", "D", "TS", "M", "B"}));
    EXPECT_EQ(c.texto(QStringLiteral("C")), QStringLiteral("ab        "));  // CHAR mantém os brancos
    EXPECT_EQ(c.texto(QStringLiteral("V")), QStringLiteral("  com brancos  "));
    // NUMERIC(15,2) is read back as a double, not a decimal type.
    EXPECT_EQ(c.valor(QStringLiteral("N")).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(c.numero(QStringLiteral("N")), 1234.56);
    EXPECT_EQ(c.inteiro(QStringLiteral("ID")), 7);
    EXPECT_EQ(c.inteiro(QStringLiteral("G")), 9000000000LL);
    // An exact comparison works because the same double 0.1 is stored in DOUBLE PRECISION and read
    // back unchanged.
    EXPECT_EQ(c.numero(QStringLiteral("R")), 0.1);
    EXPECT_EQ(c.data(QStringLiteral("D")), QDate(2013, 12, 31));
    // data() on a timestamp keeps only the date part.
    EXPECT_EQ(c.data(QStringLiteral("TS")), QDate(2013, 1, 2));
    EXPECT_EQ(c.valor(QStringLiteral("TS")).toDateTime(), QDateTime(QDate(2013, 1, 2), QTime(3, 4, 5, 600)));
    EXPECT_EQ(c.valor(QStringLiteral("B")).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(c.nulo(QStringLiteral("M")));

    c.proximo();
    ASSERT_FALSE(c.fim());
    // Reading null columns gives an empty string and 0.0 rather than throwing.
    for (const char* campo : {"C", "V", "N", "G", "R", "D", "TS", "M", "B"}) {
        SCOPED_TRACE(campo);
        EXPECT_TRUE(c.nulo(QLatin1String(campo)));
        EXPECT_EQ(c.texto(QLatin1String(campo)), QString());
        EXPECT_EQ(c.numero(QLatin1String(campo)), 0.0);
    }
    EXPECT_FALSE(c.data(QStringLiteral("D")).isValid());
    c.proximo();
    EXPECT_TRUE(c.fim());
    // primeiro rewinds to position 0 even after reaching the end.
    c.primeiro();
    EXPECT_EQ(c.posicao(), 0);
    EXPECT_EQ(c.inteiro(QStringLiteral("ID")), 7);
}

TEST_F(ConsultaTeste, CharDeQualquerConjuntoVoltaNoTamanhoDeclarado)
{
    executa(QStringLiteral("CREATE TABLE T_CHAR (N CHAR(10) CHARACTER SET NONE, U CHAR(5) CHARACTER SET UTF8, "
                           "W CHAR(4), L CHAR(6) CHARACTER SET ISO8859_1)"));
    executa(QStringLiteral("INSERT INTO T_CHAR VALUES ('ab', :U, :W, :L)"),
            {{":U", U("çã")}, {":W", U("éç  ")}, {":L", U("ñ")}});
    Consulta c = consulta(QStringLiteral("SELECT N, U, W, L, CAST('ab' AS CHAR(3)) AS K FROM T_CHAR"));
    EXPECT_EQ(c.texto(QStringLiteral("N")), QStringLiteral("ab        "));
    // UTF8 CHAR(5) is padded to 5 characters, not bytes: "çã" plus 3 spaces. Padding follows the
    // declared length whatever the character set.
    EXPECT_EQ(c.texto(QStringLiteral("U")), U("çã   "));
    EXPECT_EQ(c.texto(QStringLiteral("W")), U("éç  "));
    EXPECT_EQ(c.texto(QStringLiteral("L")), U("ñ     "));
    EXPECT_EQ(c.texto(QStringLiteral("K")), QStringLiteral("ab "));
    // Pelo índice da coluna, o mesmo valor.
    const int k = c.coluna(QStringLiteral("k"));
    ASSERT_EQ(k, 4);
    EXPECT_EQ(c.valor(k).toString(), QStringLiteral("ab "));
    // An unknown name gives -1 here, while valor(name) throws Erro.
    EXPECT_EQ(c.coluna(QStringLiteral("NAO_EXISTE")), -1);
}

TEST_F(ConsultaTeste, NomesDeColunaSemDistincaoDeMaiusculas)
{
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, V) VALUES (1, 'x')"));
    Consulta c = consulta(QStringLiteral("SELECT ID, V AS Apelido, ID AS ID2 FROM T_TIPOS"));
    EXPECT_TRUE(c.temCampo(QStringLiteral("apelido")));
    EXPECT_EQ(c.texto(QStringLiteral("APELIDO")), QStringLiteral("x"));
    EXPECT_EQ(c.inteiro(QStringLiteral("id2")), 1);
    EXPECT_FALSE(c.temCampo(QStringLiteral("NAO_EXISTE")));
    EXPECT_THROW(c.valor(QStringLiteral("NAO_EXISTE")), Erro);
}

TEST_F(ConsultaTeste, ParametroUsadoDuasVezesEDoisPontosEmTexto)
{
    // One value fills both :TXT markers.
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, C, V) VALUES (:ID, :TXT, :TXT)"),
            {{":ID", 1}, {":TXT", U("São")}});
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, C, V) VALUES (2, 'x', 'y')"));
    Consulta c = consulta(QStringLiteral(
        "SELECT ID, ':NAO' AS K, \"ID\" AS Q FROM T_TIPOS /* :COMENTARIO */ WHERE V = :txt OR C = :TXT -- :FIM\n"),
        {{"TXT", U("São")}});
    ASSERT_EQ(c.quantidade(), 1);
    EXPECT_EQ(c.inteiro(QStringLiteral("ID")), 1);
    EXPECT_EQ(c.texto(QStringLiteral("K")), QStringLiteral(":NAO"));
}

TEST_F(ConsultaTeste, TextoVazioNaoViraNulo)
{
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, V) VALUES (1, :V)"), {{":V", QString()}});
    // QString() is stored as empty text and QVariant() as NULL, so only ID 2 matches IS NULL.
    executa(QStringLiteral("INSERT INTO T_TIPOS (ID, V) VALUES (2, :V)"), {{":V", QVariant()}});
    Consulta c = consulta(QStringLiteral("SELECT ID FROM T_TIPOS WHERE V IS NULL"));
    ASSERT_EQ(c.quantidade(), 1);
    EXPECT_EQ(c.inteiro(QStringLiteral("ID")), 2);
}

TEST_F(ConsultaTeste, ErrosDoBancoEParametroFaltando)
{
    try {
        consulta(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
        ADD_FAILURE() << "não lançou";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) << qPrintable(e.texto());
    }
    try {
        // Supplying :OUTRO but not :CODIGO is an error that names the missing marker.
        consulta(QStringLiteral("SELECT * FROM T_TIPOS WHERE ID = :CODIGO"), {{":OUTRO", 1}});
        ADD_FAILURE() << "não lançou";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral(":CODIGO"))) << qPrintable(e.texto());
    }
    // Violação de NOT NULL num comando.
    EXPECT_THROW(executa(QStringLiteral("INSERT INTO T_TIPOS (V) VALUES ('x')")), ErroBanco);
}

TEST_F(ConsultaTeste, ExecutaDevolveLinhasAfetadas)
{
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Consulta::Executa(db(), QStringLiteral("INSERT INTO T_TIPOS (ID) VALUES (:I)"), {{":I", i}}), 1);
    // WHERE ID >= 2 matches rows 2 and 3.
    EXPECT_EQ(Consulta::Executa(db(), QStringLiteral("UPDATE T_TIPOS SET V = 'a' WHERE ID >= :I"), {{":I", 2}}), 2);
    // A leading line comment does not stop the affected-row count.
    EXPECT_EQ(Consulta::Executa(db(), QStringLiteral("-- apaga\nDELETE FROM T_TIPOS")), 3);
    // DDL affects no rows, so 0 is returned.
    EXPECT_EQ(Consulta::Executa(db(), QStringLiteral("CREATE INDEX IX_T_TIPOS_V ON T_TIPOS (V)")), 0);
}

TEST(SqlComValores, MostraOComandoComOsValores)
{
    const ParametrosSql p = {{":NOME", QStringLiteral("O'Brien")}, {":VALOR", 12.5}, {":N", 42},
                             {":DATA", QDate(2013, 3, 1)}, {":NADA", QVariant()}};
    // Text is single-quoted with inner quotes doubled and numbers are written bare. Dates use
    // dd.mm.yyyy and a null value becomes NULL. Markers match without regard to case (:n), and a
    // marker inside quotes stays as written.
    EXPECT_EQ(SqlComValores(QStringLiteral("SELECT * FROM X WHERE NOME = :NOME AND VALOR > :VALOR "
                                           "AND N IN (:N, :n) AND D = :DATA AND Z = :NADA AND T = ':NOME'"),
                            p),
              QStringLiteral("SELECT * FROM X WHERE NOME = 'O''Brien' AND VALOR > 12.5 "
                             "AND N IN (42, 42) AND D = '01.03.2013' AND Z = NULL AND T = ':NOME'"));
    // Sem valor para o nome: o marcador fica como está.
    EXPECT_EQ(SqlComValores(QStringLiteral("A = :FALTA"), p), QStringLiteral("A = :FALTA"));
}

TEST_F(ConsultaTeste, TextoComValoresGuardadoNaConsulta)
{
    Consulta c = consulta(QStringLiteral("SELECT ID FROM T_TIPOS WHERE V = :V"), {{":V", U("ação")}});
    // The substituted text shown is kept on the Consulta after it runs.
    EXPECT_EQ(c.textoComValores(), U("SELECT ID FROM T_TIPOS WHERE V = 'ação'"));
    EXPECT_TRUE(c.vazia());
    EXPECT_TRUE(c.fim());
    // With no rows, valor gives a null QVariant instead of throwing.
    EXPECT_TRUE(c.valor(QStringLiteral("ID")).isNull());
}

namespace {
// N linhas numeradas de 1 a N, sem tabela (recursão limitada a 1024 níveis pelo Firebird).
const char* SQL_NUMEROS = "WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                          "SELECT I + 1 FROM N WHERE I < :ATE) SELECT I FROM N";
}  // namespace

// Um resultado maior que um lote é lido aos poucos: todas as linhas, em ordem, uma vez; voltar
// ao começo depois de avançar executa de novo; contar lê o resto.
TEST_F(ConsultaTeste, ResultadoGrandeLidoSoParaAFrente)
{
    // Sizes just below, at and above 256 probe where one read batch ends and the next starts; 1
    // and 1000 cover a single row and several batches.
    for (const int ate : {1, 255, 256, 257, 1000}) {
        Consulta c(db(), QString::fromLatin1(SQL_NUMEROS), {{":ATE", ate}});
        EXPECT_FALSE(c.vazia()) << ate;
        int esperado = 1;
        for (; !c.fim(); c.proximo(), ++esperado) {
            ASSERT_EQ(c.inteiro(QStringLiteral("I")), esperado) << ate;
            ASSERT_EQ(c.posicao(), esperado - 1);
        }
        // The loop stops with esperado one past the last row, so esperado - 1 is the number of
        // rows read.
        EXPECT_EQ(esperado - 1, ate);
        EXPECT_FALSE(c.vazia()) << ate;  // vazia não depende da posição
        EXPECT_TRUE(c.valor(QStringLiteral("I")).isNull()) << ate;  // depois do fim não há linha
        c.primeiro();
        ASSERT_FALSE(c.fim());
        EXPECT_EQ(c.inteiro(QStringLiteral("I")), 1) << ate;
        // Counting after the rewind reads the remaining rows without moving the cursor, as the
        // next check confirms.
        EXPECT_EQ(c.quantidade(), ate);
        EXPECT_EQ(c.inteiro(QStringLiteral("I")), 1) << ate;  // contar não move a posição
    }
}

// O mesmo comando preparado uma vez serve a consultas seguidas com outros valores, e uma segunda
// consulta do mesmo texto enquanto a primeira ainda está sendo lida ganha um comando próprio.
TEST_F(ConsultaTeste, ComandosPreparadosReaproveitados)
{
    ComandosPreparados preparados;
    for (const int ate : {3, 600, 2}) {
        // The three runs share one cache; 600 rows spans more than one batch between the small
        // runs.
        Consulta c(db(), QString::fromLatin1(SQL_NUMEROS), {{":ATE", ate}}, &preparados);
        EXPECT_EQ(c.quantidade(), ate);
    }
    Consulta fora(db(), QString::fromLatin1(SQL_NUMEROS), {{":ATE", 700}}, &preparados);
    int soma = 0, linhas = 0;
    for (; !fora.fim(); fora.proximo(), ++linhas) {
        // At rows 0, 300 and 600, an inner query with the same text runs while the outer one is
        // mid-read. If it reused the outer command, the outer results would be disturbed.
        if (linhas % 300 == 0) {
            Consulta dentro(db(), QString::fromLatin1(SQL_NUMEROS), {{":ATE", 400}}, &preparados);
            EXPECT_EQ(dentro.quantidade(), 400);
        }
        soma += int(fora.inteiro(QStringLiteral("I")));
    }
    EXPECT_EQ(linhas, 700);
    // 1 + … + 700 = 245350, so any skipped or repeated outer row after an inner query changes the
    // sum.
    EXPECT_EQ(soma, 700 * 701 / 2);
}
