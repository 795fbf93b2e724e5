// Criação de banco vazio e execução de scripts.
#include "apoio/apoio.h"
#include "db/Consulta.h"
#include "db/CriaBase.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8 literals explicitly, as in the other test files.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TEST(SeparaComandosSql, TerminadoresTextosEComentarios)
{
    struct Caso {
        const char* descricao;
        QString script;
        QStringList esperado;
    };
    // Each script must yield commands with terminators and leading comments removed but inner text
    // kept exactly. Commands such as COMMIT, SET SQL DIALECT, SET NAMES and SET AUTODDL are
    // dropped, while SET GENERATOR stays.
    const Caso casos[] = {
        {"vazio", QString(), {}},
        {"só comentários", QStringLiteral("-- nada;\n/* ; */\n  ;  ;"), {}},
        {"simples", QStringLiteral("CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);"),
         {QStringLiteral("CREATE TABLE A (X INTEGER)"), QStringLiteral("INSERT INTO A VALUES (1)")}},
        {"último sem terminador", QStringLiteral("SELECT 1 FROM RDB$DATABASE;\nDELETE FROM A"),
         {QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("DELETE FROM A")}},
        {"ponto e vírgula em texto e comentário",
         QStringLiteral("INSERT INTO A VALUES ('a;b', 'it''s;'); -- fim; de linha\n"
                        "INSERT INTO A /* x; y */ VALUES (\"C;D\");"),
         {QStringLiteral("INSERT INTO A VALUES ('a;b', 'it''s;')"),
          QStringLiteral("INSERT INTO A /* x; y */ VALUES (\"C;D\")")}},
        {"comentário antes do comando sai",
         QStringLiteral("/* cabeçalho */\n-- tabela A\nCREATE TABLE A (X INTEGER);"),
         {QStringLiteral("CREATE TABLE A (X INTEGER)")}},
        {"SET TERM para procedimentos",
         QStringLiteral("SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO A VALUES (1);\nEND^\n"
                        "SET TERM ; ^\nINSERT INTO A VALUES (2);"),
         {QStringLiteral("CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO A VALUES (1);\nEND"),
          QStringLiteral("INSERT INTO A VALUES (2)")}},
        {"SET TERM colado e em minúsculas",
         QStringLiteral("set term !! ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 1; END!!\n"
                        "set term ;!!\nCOMMIT;"),
         {QStringLiteral("CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 1; END")}},
        {"comandos do isql descartados",
         QStringLiteral("SET SQL DIALECT 3;\nSET NAMES WIN1252;\nSET AUTODDL ON;\nCOMMIT WORK;\n"
                        "SET GENERATOR G TO 5;\nCOMMIT;"),
         {QStringLiteral("SET GENERATOR G TO 5")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // A terminator inside quotes, comments or a SET TERM block must not split a command.
        EXPECT_EQ(SeparaComandosSql(c.script), c.esperado);
    }
}

TEST(CriaBase, CriaBancoVazioEExecutaScript)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath(QStringLiteral("NOVO.FDB"));
    // Created with the default second argument; FalhasDeCriacao passes false.
    CriaBaseDados(arquivo);
    ASSERT_TRUE(QFile::exists(arquivo));

    // The INSERT text holds a semicolon and a doubled quote inside a string literal. The procedure
    // body also has semicolons, which are protected by SET TERM ^.
    const QString script = U(
        "-- esquema de teste\n"
        "CREATE TABLE CIDADE (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));\n"
        "CREATE GENERATOR GEN_CIDADE;\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER CIDADE_BI FOR CIDADE BEFORE INSERT AS\n"
        "BEGIN\n"
        "  IF (NEW.COD IS NULL) THEN NEW.COD = GEN_ID(GEN_CIDADE, 1);\n"
        "END^\n"
        "CREATE PROCEDURE CONTA_CIDADES RETURNS (N INTEGER) AS\n"
        "BEGIN\n"
        "  SELECT COUNT(*) FROM CIDADE INTO :N;\n"
        "  SUSPEND;\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n"
        "INSERT INTO CIDADE (NOME) VALUES ('São João d''Aliança; GO');\n"
        "INSERT INTO CIDADE (NOME) VALUES ('Feira de Santana');\n");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("criabase"));
        ConfiguraConexao(db, arquivo);
        ASSERT_TRUE(db.open());
        ExecutaScript(db, script);
        Consulta c(db, QStringLiteral("SELECT COD, NOME FROM CIDADE ORDER BY COD"));
        ASSERT_EQ(c.quantidade(), 2);
        // The inserts give no COD, so the trigger fills it from the generator, starting at 1.
        EXPECT_EQ(c.inteiro(QStringLiteral("COD")), 1);
        EXPECT_EQ(c.texto(QStringLiteral("NOME")), U("São João d'Aliança; GO"));
        // CONTA_CIDADES uses SUSPEND, so it is read with SELECT like a table.
        EXPECT_EQ(Consulta(db, QStringLiteral("SELECT N FROM CONTA_CIDADES")).inteiro(QStringLiteral("N")), 2);
        Consulta info(db, QStringLiteral("SELECT MON$SQL_DIALECT AS D, MON$PAGE_SIZE AS P, MON$FORCED_WRITES AS F, "
                                         "(SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE) AS CS FROM MON$DATABASE"));
        EXPECT_EQ(info.inteiro(QStringLiteral("D")), 3);
        EXPECT_EQ(info.inteiro(QStringLiteral("P")), 8192);
        // A new database is created with dialect 3, 8192-byte pages, forced writes on and WIN1252.
        EXPECT_EQ(info.inteiro(QStringLiteral("F")), 1);
        EXPECT_EQ(info.texto(QStringLiteral("CS")).trimmed(), QStringLiteral("WIN1252"));

        // O erro nomeia o comando que falhou; os anteriores ficaram confirmados.
        try {
            ExecutaScript(db, QStringLiteral("INSERT INTO CIDADE (NOME) VALUES ('x');\n"
                                             "INSERT INTO NAO_EXISTE VALUES (1);\nINSERT INTO CIDADE (NOME) VALUES ('y');"));
            ADD_FAILURE() << "não lançou";
        } catch (const ErroBanco& e) {
            // The error includes the failing command text as split from the script, not just the
            // server message.
            EXPECT_TRUE(e.texto().contains(QStringLiteral("INSERT INTO NAO_EXISTE VALUES (1)"))) << qPrintable(e.texto());
            EXPECT_TRUE(e.texto().contains(QStringLiteral("NAO_EXISTE"))) << qPrintable(e.texto());
        }
        // The count is 3: two rows from the first script plus 'x', which stays committed. The 'y'
        // insert never runs after the failure.
        EXPECT_EQ(Consulta(db, QStringLiteral("SELECT COUNT(*) AS N FROM CIDADE")).inteiro(QStringLiteral("N")), 3);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("criabase"));
}

TEST(CriaBase, FalhasDeCriacao)
{
    QTemporaryDir dir;
    const QString existente = dir.filePath(QStringLiteral("EXISTE.FDB"));
    CriaBaseDados(existente, false);
    // An existing file is never overwritten; the call throws ErroBanco.
    EXPECT_THROW(CriaBaseDados(existente), ErroBanco);  // não sobrescreve
    try {
        // A missing parent folder is not created; the error names the path that was tried.
        CriaBaseDados(dir.filePath(QStringLiteral("sem/pasta/NOVO.FDB")));
        ADD_FAILURE() << "não lançou";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("sem/pasta/NOVO.FDB"))) << qPrintable(e.texto());
    }
}

TEST_F(BaseTeste, ModeloTemOEsquemaDaSuite)
{
    // Qt resource path to the suite schema compiled into the test binary.
    QFile f(QStringLiteral(":/suite/schema.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString esquema = QString::fromUtf8(f.readAll());
    // Captures each table name at the start of a line, in any case, across the whole multi-line
    // script.
    static const QRegularExpression reTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList tabelas;
    for (auto it = reTabela.globalMatch(esquema); it.hasNext();)
        tabelas << it.next().captured(1).toUpper();
    // User tables only: the system flag filter drops system relations and RDB$VIEW_BLR IS NULL
    // drops views. TRIM removes the CHAR padding.
    Consulta c = consulta(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                                         "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    QStringList noBanco;
    for (c.primeiro(); !c.fim(); c.proximo())
        noBanco << c.texto(QStringLiteral("NOME"));
    // Both lists are sorted because the script order and the catalogue order need not match.
    tabelas.sort();
    noBanco.sort();
    EXPECT_EQ(noBanco, tabelas);
}

TEST_F(BaseTeste, CadaTesteTemSuaCopia)
{
    // Se a cópia fosse compartilhada, a tabela de um teste apareceria no outro.
    executa(QStringLiteral("CREATE TABLE T_COPIA (N INTEGER)"));
    BancoTeste outro;
    EXPECT_NE(outro.arquivo(), banco().arquivo());
    // T_COPIA was created in this fixture's copy, so querying it from a separate BancoTeste must
    // fail.
    EXPECT_THROW(outro.consulta(QStringLiteral("SELECT * FROM T_COPIA")), ErroBanco);
}
