// ListaEditavel: leitura com parâmetros, mudanças pendentes, gravação otimista numa transação,
// papel de cor, exportação e importação em pacote.
#include "apoio/apoio.h"
#include "datapacket/PacoteDados.h"
#include "db/ListaEditavel.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Columns in the order the model exposes them, so model column 1 is BALCO, 2 is TITCO and 4 is DT.
// EMPRESA and BALCO are flagged Chave, and a failure's key text is built from them. TITCO has no
// flags, so it is never editable. COD is Editavel with VazioNulo, and blank text is written as
// NULL. NOME comes from the join and is marked NaoGrava. CONTA is computed per row by the lambda.
QVector<ColunaLista> ColunasContas()
{
    return {
        {QStringLiteral("EMPRESA"), QStringLiteral("EP"), ColunaLista::Chave},
        {QStringLiteral("BALCO"), QStringLiteral("CONTA"), ColunaLista::Chave},
        {QStringLiteral("TITCO"), QStringLiteral("TÍTULO")},
        {QStringLiteral("COD"), QStringLiteral("TCM"), ColunaLista::Editavel | ColunaLista::VazioNulo},
        {QStringLiteral("DT"), QStringLiteral("DATA"), ColunaLista::Editavel},
        {QStringLiteral("NOME"), QStringLiteral("ENTIDADE"), ColunaLista::NaoGrava},
        {QStringLiteral("CONTA"), QStringLiteral("CONTA"), ColunaLista::Nenhuma,
         [](const ListaEditavel& l, int i) {
             // BALCO is CHAR(6) and texto keeps its padding. EMPRESA is zero-padded to a minimum
             // width of 2: (1, '1111') gives "1111  01", and (100, '1111') gives "1111  100"
             // because the width is a minimum, not a cut.
             return QVariant(l.texto(i, QStringLiteral("BALCO")) +
                             QStringLiteral("%1").arg(l.valor(i, QStringLiteral("EMPRESA")).toInt(), 2, 10, QChar(u'0')));
         }},
    };
}

// The single named parameter :MIN filters by EMPRESA. ORDER BY fixes the row order: with :MIN 2
// the rows are (2, 1111) then (100, 1111).
const QString SQL_CONTAS = QStringLiteral(
    "SELECT T.EMPRESA, T.BALCO, T.TITCO, T.COD, T.DT, E.NOME FROM T_CONTAS T "
    "INNER JOIN T_EMP E ON E.EMPRESA = T.EMPRESA WHERE T.EMPRESA >= :MIN ORDER BY T.EMPRESA, T.BALCO");

class ListaEditavelTeste : public BaseTeste {
protected:
    // Seeds four accounts whose COD holds a value ('11'), NULL and an empty string, so the tests
    // can check that NULL and '' compare as equal.
    void SetUp() override
    {
        BaseTeste::SetUp();
        executa(QStringLiteral("CREATE TABLE T_EMP (EMPRESA INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
        // COD VARCHAR(5) is what makes the seven-character value in the conflict test fail in the
        // database.
        executa(QStringLiteral("CREATE TABLE T_CONTAS (EMPRESA INTEGER NOT NULL, BALCO CHAR(6) NOT NULL, "
                               "TITCO VARCHAR(40), COD VARCHAR(5), DT DATE, PRIMARY KEY (EMPRESA, BALCO))"));
        executa(QStringLiteral("INSERT INTO T_EMP VALUES (1, 'PREFEITURA')"));
        executa(QStringLiteral("INSERT INTO T_EMP VALUES (2, 'CAMARA')"));
        executa(QStringLiteral("INSERT INTO T_EMP VALUES (100, 'FUNDO')"));
        executa(QStringLiteral("INSERT INTO T_CONTAS VALUES (1, '1111', 'CAIXA', '11', '01.01.2013')"));
        executa(QStringLiteral("INSERT INTO T_CONTAS VALUES (1, '2222', 'BANCO', NULL, NULL)"));
        executa(QStringLiteral("INSERT INTO T_CONTAS VALUES (2, '1111', 'CAIXA CAMARA', '', NULL)"));
        executa(QStringLiteral("INSERT INTO T_CONTAS VALUES (100, '1111', 'CAIXA FUNDO', NULL, NULL)"));
    }
    // The handle lives in its own block so it is destroyed before removeDatabase; Qt keeps a
    // connection in use while a QSqlDatabase copy of it exists.
    void TearDown() override
    {
        if (QSqlDatabase::contains(QStringLiteral("outra_lista"))) {
            {
                QSqlDatabase o = QSqlDatabase::database(QStringLiteral("outra_lista"), false);
                o.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("outra_lista"));
        }
        BaseTeste::TearDown();
    }
    // Uma segunda conexão ao mesmo banco: "outro usuário".
    QSqlDatabase outra()
    {
        // Passing false to database() avoids opening the connection implicitly. It is opened below
        // on the same file as banco(), so the two connections act as two users of one database.
        QSqlDatabase o = QSqlDatabase::contains(QStringLiteral("outra_lista"))
                             ? QSqlDatabase::database(QStringLiteral("outra_lista"), false)
                             : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("outra_lista"));
        if (!o.isOpen()) {
            ConfiguraConexao(o, banco().arquivo());
            // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
            // returning void.
            EXPECT_TRUE(o.open());
        }
        return o;
    }
    QString noBanco(int empresa, const char* balco, const char* coluna)
    {
        // A column name cannot be a bound parameter, so it is pasted into the SQL text. The value
        // is read straight from the table, bypassing the list.
        Consulta q = consulta(QStringLiteral("SELECT %1 AS V FROM T_CONTAS WHERE EMPRESA = :E AND BALCO = :B")
                                  .arg(QLatin1String(coluna)),
                              {{QStringLiteral(":E"), empresa}, {QStringLiteral(":B"), QLatin1String(balco)}});
        if (q.vazia())
            return QStringLiteral("<sem linha>");
        // The markers tell a missing row and a NULL apart from an empty string.
        return q.nulo(QStringLiteral("V")) ? QStringLiteral("<nulo>") : q.texto(QStringLiteral("V"));
    }
    int linha(const ListaEditavel& l, int empresa, const QString& balco)
    {
        // BALCO is trimmed because CHAR(6) pads "1111" to "1111  ". Returns -1 when no row
        // matches.
        for (int i = 0; i < l.linhas(); ++i)
            if (l.valor(i, QStringLiteral("EMPRESA")).toInt() == empresa &&
                l.texto(i, QStringLiteral("BALCO")).trimmed() == balco)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(ListaEditavelTeste, CarregaComParametroEColunaCalculada)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    // With :MIN 2 only the rows with EMPRESA 2 and 100 are loaded.
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 2}});
    ASSERT_EQ(l.linhas(), 2);
    EXPECT_EQ(l.texto(0, QStringLiteral("TITCO")), QStringLiteral("CAIXA CAMARA"));
    EXPECT_EQ(l.texto(1, QStringLiteral("NOME")), QStringLiteral("FUNDO"));
    // A entidade de três dígitos não é cortada.
    EXPECT_EQ(l.texto(1, QStringLiteral("CONTA")), QStringLiteral("1111  100"));
    // The display role shows BALCO without the CHAR padding, while texto keeps it.
    EXPECT_EQ(l.data(l.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("1111"));  // sem os brancos do CHAR
    // Section 4 is DT, so its header is DATA.
    EXPECT_EQ(l.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("DATA"));
    EXPECT_FALSE(l.pendente());
    // The row set comes only from the query; rows cannot be inserted or removed through the model.
    EXPECT_FALSE(l.insertRows(0, 1));
    EXPECT_FALSE(l.removeRows(0, 1));

    // Coluna pedida que a consulta não traz: erro, e a lista anterior fica.
    EXPECT_THROW(l.carrega(db(), QStringLiteral("SELECT EMPRESA, BALCO FROM T_CONTAS")), Erro);
    EXPECT_EQ(l.linhas(), 2);
}

TEST_F(ListaEditavelTeste, PendenciasEDescarte)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    ASSERT_EQ(l.linhas(), 4);
    const int banco = linha(l, 1, QStringLiteral("2222"));
    const int camara = linha(l, 2, QStringLiteral("1111"));

    // Nulo e vazio são o mesmo valor; brancos finais também não mudam o texto.
    struct Caso { int linha; const char* coluna; QVariant valor; bool alterada; };
    // Each case starts from a clean state. A null QString or "" on a NULL COD, an invalid QVariant
    // on '', and "11   " on '11' are expected not to mark the row. "12" and a date on a NULL DT
    // are expected to mark it.
    const Caso casos[] = {
        {banco, "COD", QString(), false},
        {banco, "COD", QStringLiteral(""), false},
        {camara, "COD", QVariant(), false},
        {linha(l, 1, QStringLiteral("1111")), "COD", QStringLiteral("11   "), false},
        {linha(l, 1, QStringLiteral("1111")), "COD", QStringLiteral("12"), true},
        {banco, "DT", QDate(2013, 3, 1), true},
    };
    for (const Caso& c : casos) {
        l.descarta();
        // define accepts every one of these values, including those that leave the row unmarked.
        EXPECT_TRUE(l.define(c.linha, QLatin1String(c.coluna), c.valor));
        EXPECT_EQ(l.alterada(c.linha), c.alterada) << c.coluna << " " << c.valor.toString().toStdString();
    }
    l.descarta();
    EXPECT_FALSE(l.pendente());
    // The last case set DT on this row, and descarta restores the loaded NULL.
    EXPECT_EQ(l.valor(banco, QStringLiteral("DT")), QVariant());

    // A calculada acompanha a coluna de que depende, e não é gravável.
    EXPECT_FALSE(l.define(banco, QStringLiteral("CONTA"), QStringLiteral("x")));
    EXPECT_FALSE(l.flags(l.index(banco, l.coluna(QStringLiteral("CONTA")))) & Qt::ItemIsEditable);
}

TEST_F(ListaEditavelTeste, GravaSoAsColunasMudadasEVazioComoNulo)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    const int caixa = linha(l, 1, QStringLiteral("1111"));
    const int fundo = linha(l, 100, QStringLiteral("1111"));
    // Two blanks in the VazioNulo column COD are expected in the table as NULL.
    ASSERT_TRUE(l.define(caixa, QStringLiteral("COD"), QStringLiteral("  ")));   // desfaz o relacionamento
    ASSERT_TRUE(l.define(fundo, QStringLiteral("COD"), QStringLiteral("99")));
    ASSERT_TRUE(l.define(fundo, QStringLiteral("DT"), QDate(2013, 2, 1)));
    // Outro usuário muda uma coluna que esta lista não mudou: não atrapalha.
    Consulta::Executa(outra(), QStringLiteral("UPDATE T_CONTAS SET TITCO = 'NOVO' WHERE EMPRESA = 100"));
    // Three cells changed across two rows: COD on caixa, and COD and DT on fundo.
    EXPECT_EQ(l.linhasAlteradas(), 2);

    EXPECT_TRUE(l.aplica(db()));
    EXPECT_TRUE(l.falhas().isEmpty());
    EXPECT_FALSE(l.pendente());
    EXPECT_EQ(noBanco(1, "1111", "COD"), QStringLiteral("<nulo>"));
    EXPECT_EQ(noBanco(100, "1111", "COD"), QStringLiteral("99"));
    // DT is compared as a QDate, so the value is checked as a date and not as text.
    EXPECT_EQ(consulta(QStringLiteral("SELECT DT FROM T_CONTAS WHERE EMPRESA = 100")).data(QStringLiteral("DT")),
              QDate(2013, 2, 1));
    EXPECT_EQ(noBanco(100, "1111", "TITCO"), QStringLiteral("NOVO"));
    EXPECT_EQ(noBanco(1, "2222", "COD"), QStringLiteral("<nulo>"));  // linha não mudada, intocada
    // Nada pendente: grava de novo sem tocar no banco.
    EXPECT_TRUE(l.aplica(db()));
}

TEST_F(ListaEditavelTeste, LinhaMudadaPorOutroFalhaENadaEhConfirmado)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    const int caixa = linha(l, 1, QStringLiteral("1111"));
    const int camara = linha(l, 2, QStringLiteral("1111"));
    ASSERT_TRUE(l.define(caixa, QStringLiteral("COD"), QStringLiteral("21")));
    ASSERT_TRUE(l.define(camara, QStringLiteral("COD"), QStringLiteral("22")));
    // Outro usuário relacionou a conta da câmara depois da leitura.
    Consulta::Executa(outra(), QStringLiteral("UPDATE T_CONTAS SET COD = '77' WHERE EMPRESA = 2"));

    // One conflicting row makes aplica fail for all of them: caixa's '21' is not written either,
    // as the checks below show.
    EXPECT_FALSE(l.aplica(db()));
    ASSERT_EQ(l.falhas().size(), 1);
    EXPECT_EQ(l.falhas()[0].linha, camara);
    // The key text is each Chave column as "NAME = value", joined by ", ", with BALCO trimmed.
    EXPECT_EQ(l.falhas()[0].chave, QStringLiteral("EMPRESA = 2, BALCO = 1111"));
    EXPECT_TRUE(l.textoFalhas().startsWith(QStringLiteral("EMPRESA = 2, BALCO = 1111: alterada")));
    EXPECT_EQ(noBanco(1, "1111", "COD"), QStringLiteral("11"));   // a linha boa também não foi
    EXPECT_EQ(noBanco(2, "1111", "COD"), QStringLiteral("77"));
    // After a failure both changed rows stay pending and keep their edited values.
    EXPECT_EQ(l.linhasAlteradas(), 2);                             // tudo continua pendente
    EXPECT_EQ(l.texto(caixa, QStringLiteral("COD")), QStringLiteral("21"));

    // Erro do banco (texto maior que a coluna): a mensagem do banco fica na falha desta gravação.
    l.descarta();
    // Seven characters do not fit COD VARCHAR(5), so this time the database itself rejects the
    // update.
    ASSERT_TRUE(l.define(caixa, QStringLiteral("COD"), QStringLiteral("1234567")));
    EXPECT_FALSE(l.aplica(db()));
    // falhas holds only the failures of the last aplica.
    ASSERT_EQ(l.falhas().size(), 1);  // a falha anterior não se acumula
    EXPECT_EQ(l.falhas()[0].chave, QStringLiteral("EMPRESA = 1, BALCO = 1111"));
    EXPECT_FALSE(l.falhas()[0].erro.isEmpty());
    EXPECT_EQ(noBanco(1, "1111", "COD"), QStringLiteral("11"));

    // Lida de novo, grava.
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    ASSERT_TRUE(l.define(linha(l, 2, QStringLiteral("1111")), QStringLiteral("COD"), QStringLiteral("22")));
    EXPECT_TRUE(l.aplica(db()));
    EXPECT_TRUE(l.falhas().isEmpty());
    EXPECT_EQ(noBanco(2, "1111", "COD"), QStringLiteral("22"));
}

TEST_F(ListaEditavelTeste, PapelDeCorEdicaoPelaGradeEValidacao)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    // The callback gets the list, the row and the column, but it ignores the column. PapelCor
    // therefore gives 2 on every cell of a row with a blank COD, as column 0 of the banco row
    // shows, and 0 otherwise.
    l.definePapel([](const ListaEditavel& x, int i, int) {
        return x.texto(i, QStringLiteral("COD")).trimmed().isEmpty() ? 2 : 0;
    });
    // A conta 2222 não aceita digitação; o código só aceita dígitos.
    l.definePodeEditar([](const ListaEditavel& x, int i, int) { return x.texto(i, QStringLiteral("BALCO")).trimmed() != u"2222"; });
    // The validator gets the value by reference and may rewrite it. " 7 " is stored as "7" and
    // "1a" is refused. An empty string has no characters to reject, so it passes.
    l.defineValida([](const ListaEditavel&, int, int, QVariant& v) {
        const QString t = v.toString().trimmed();
        for (QChar c : t)
            if (!c.isDigit())
                return false;
        v = t;
        return true;
    });
    const int caixa = linha(l, 1, QStringLiteral("1111"));
    const int banco = linha(l, 1, QStringLiteral("2222"));
    const int cod = l.coluna(QStringLiteral("COD"));
    EXPECT_EQ(l.data(l.index(caixa, cod), ListaEditavel::PapelCor).toInt(), 0);
    EXPECT_EQ(l.data(l.index(banco, 0), ListaEditavel::PapelCor).toInt(), 2);

    EXPECT_FALSE(l.flags(l.index(banco, cod)) & Qt::ItemIsEditable);
    EXPECT_FALSE(l.setData(l.index(banco, cod), QStringLiteral("5"), Qt::EditRole));
    EXPECT_FALSE(l.flags(l.index(caixa, 2)) & Qt::ItemIsEditable);  // TITCO
    EXPECT_FALSE(l.setData(l.index(caixa, cod), QStringLiteral("1a"), Qt::EditRole));
    EXPECT_TRUE(l.setData(l.index(caixa, cod), QStringLiteral(" 7 "), Qt::EditRole));
    EXPECT_EQ(l.texto(caixa, QStringLiteral("COD")), QStringLiteral("7"));
    EXPECT_TRUE(l.setData(l.index(caixa, cod), QString(), Qt::EditRole));
    // Clearing COD through the grid turns the row's colour role to 2.
    EXPECT_EQ(l.data(l.index(caixa, cod), ListaEditavel::PapelCor).toInt(), 2);
    // Only caixa counts as changed, because every edit on the banco row was refused.
    EXPECT_EQ(l.linhasAlteradas(), 1);
}

TEST_F(ListaEditavelTeste, ExportaEImportaPeloPacote)
{
    ListaEditavel l(QStringLiteral("T_CONTAS"), ColunasContas());
    l.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    // Each entry gives the field name in the package, its width and the list column it is filled
    // from; the computed CONTA can be a source too.
    const QVector<CampoExportacao> campos{{QStringLiteral("BALCO"), 20, QStringLiteral("BALCO")},
                                          {QStringLiteral("SIGFIS"), 30, QStringLiteral("COD")},
                                          {QStringLiteral("CONTA"), 10, QStringLiteral("CONTA")}};
    ASSERT_TRUE(l.define(linha(l, 1, QStringLiteral("2222")), QStringLiteral("COD"), QStringLiteral("33")));
    // Só as linhas com código, pendentes incluídas, na ordem da lista.
    const PacoteDados p = l.exporta(campos, [&](int i) { return !l.texto(i, QStringLiteral("COD")).trimmed().isEmpty(); });
    ASSERT_EQ(p.campos.size(), 3);
    EXPECT_EQ(p.campos[1].nome, QStringLiteral("SIGFIS"));
    EXPECT_EQ(p.campos[1].largura, 30);
    EXPECT_EQ(p.campos[1].tipo, QStringLiteral("string"));
    ASSERT_EQ(p.linhas.size(), 2);
    EXPECT_EQ(p.valor(0, QStringLiteral("SIGFIS")).toString(), QStringLiteral("11"));
    EXPECT_EQ(p.valor(1, QStringLiteral("SIGFIS")).toString(), QStringLiteral("33"));
    EXPECT_EQ(p.valor(1, QStringLiteral("CONTA")).toString(), QStringLiteral("2222  01"));  // a calculada também sai

    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("rel.xml"));
    // The package goes through an XML file in a temporary folder, so both writing and reading are
    // covered.
    GravaPacote(arq, p);

    // Numa lista nova, lida do banco: o arquivo volta como estava; uma linha do arquivo cuja
    // conta não está listada é ignorada.
    PacoteDados lido = LePacote(arq);
    // The values follow the package's field order BALCO, SIGFIS, CONTA; this BALCO matches no
    // listed row.
    lido.linhas.push_back({{QStringLiteral("9999  "), QStringLiteral("44"), QVariant()}, 0});
    ListaEditavel nova(QStringLiteral("T_CONTAS"), ColunasContas());
    nova.carrega(db(), SQL_CONTAS, {{QStringLiteral(":MIN"), 0}});
    // Arguments are the package field and list column to match on, the map of package fields to
    // list columns, and the file name for errors. The test expects 2, one for each file row whose
    // BALCO is listed; the 9999 row is not counted.
    EXPECT_EQ(nova.importa(lido, QStringLiteral("BALCO"), QStringLiteral("BALCO"),
                           {{QStringLiteral("SIGFIS"), QStringLiteral("COD")}}, arq),
              2);
    EXPECT_EQ(nova.texto(linha(nova, 1, QStringLiteral("2222")), QStringLiteral("COD")), QStringLiteral("33"));
    // Only 2222 changes, from NULL to '33'; 1111 already held '11'.
    EXPECT_EQ(nova.linhasAlteradas(), 1);  // 1111 já tinha 11
    EXPECT_EQ(nova.procura(QStringLiteral("BALCO"), QStringLiteral("9999  ")), -1);
    // Importing never adds rows: the unmatched row is not in the list and the list still has 4
    // rows.
    EXPECT_EQ(nova.linhas(), 4);
    nova.descarta();
    l.descarta();
    auto& outra = nova;

    // Arquivo sem os campos: erro com o nome do arquivo e nada muda.
    outra.descarta();
    // A package without the SIGFIS field the map asks for.
    PacoteDados ruim;
    ruim.campos.push_back({QStringLiteral("OUTRO"), QStringLiteral("string"), 10, -1, QString()});
    ruim.linhas.push_back({{QStringLiteral("1111  ")}, 0});
    try {
        outra.importa(ruim, QStringLiteral("BALCO"), QStringLiteral("BALCO"), {{QStringLiteral("SIGFIS"), QStringLiteral("COD")}}, arq);
        ADD_FAILURE() << "devia recusar";
    } catch (const ErroArquivo& e) {
        EXPECT_TRUE(e.texto().contains(arq));
        EXPECT_TRUE(e.texto().contains(QStringLiteral("SIGFIS")));
    }
    EXPECT_FALSE(outra.pendente());
}
