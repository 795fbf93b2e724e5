// O esquema do banco do exercício: os objetos que o programa lê, com os tipos de que as
// consultas dependem, e o cálculo da visão e dos dois procedimentos selecionáveis.
#include "apoio/apoio.h"

#include <QSet>
#include <QStringList>

namespace {

// Walks the query from its first row until fim() and collects the trimmed text of one field, so an
// empty result gives an empty list. The trim matters because the catalog name columns read by the
// helpers below are fixed-width and come back padded with blanks; without it, contains("PKEMP")
// and the exact list comparison for CONCILIA_TC would fail.
QStringList Nomes(Consulta c, const QString& campo)
{
    QStringList r;
    for (c.primeiro(); !c.fim(); c.proximo())
        r << c.texto(campo).trimmed();
    return r;
}

// Fixture over BaseTeste, whose consulta, executa and db give every test here the database under
// test; the two helpers read that database's catalog rather than any user table.
class EsquemaTeste : public BaseTeste {
protected:
    // Column names of a table or view in declaration order (RDB$FIELD_POSITION), with the name
    // bound through :T. A relation that does not exist yields an empty list rather than an error,
    // so callers check membership instead of relying on a failure.
    QStringList colunas(const QString& tabela)
    {
        return Nomes(consulta(QStringLiteral("SELECT RDB$FIELD_NAME AS NOME FROM RDB$RELATION_FIELDS "
                                             "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"),
                              {{":T", tabela}}),
                     QStringLiteral("NOME"));
    }
    // Output parameters of a stored procedure in declared order. RDB$PARAMETER_TYPE = 1 keeps only
    // outputs and leaves the inputs (type 0) out, which is what lets the CONCILIA_TC check compare
    // the whole list.
    QStringList saidas(const QString& procedimento)
    {
        return Nomes(consulta(QStringLiteral("SELECT RDB$PARAMETER_NAME AS NOME FROM RDB$PROCEDURE_PARAMETERS "
                                             "WHERE RDB$PROCEDURE_NAME = :P AND RDB$PARAMETER_TYPE = 1 "
                                             "ORDER BY RDB$PARAMETER_NUMBER"),
                              {{":P", procedimento}}),
                     QStringLiteral("NOME"));
    }
};

}  // namespace

// Compares the expected list against all user relations. Views are listed in the same catalog
// table, which is why VIEWLIQ is looked up in the same set.
TEST_F(EsquemaTeste, TemTodasAsTabelasDoBancoDaSuite)
{
    const QStringList tabelas = {
        "TABEMPRESA", "CADCLI", "TABPODER", "TABORGAO", "TABUNIDADE", "TABPROGRAMA", "TABPROJATIV", "TABCATEC",
        "DESORC", "DESDIS", "DESALD", "CADDECRETO", "CRODES", "RECTAB", "RECORC", "RECDIS", "RECALP", "PREREC",
        "FONCODIGO", "PPA_CADASTRO", "PPA_PROGRAMA", "PPA_PROGALT", "PPA_ACOES", "PPA_ACAOALT", "PPA_METAS",
        "PPA_METAALT", "PPATABPROGRAMAS", "DESPES", "DESFOR", "RATEIO_PAGAMENTO", "ORDPAG", "RECEIT", "NOTA",
        "DESCON", "TRANSFERENCIA", "ORDCAI", "CONPLA_TCE", "CONDIA_TCE", "CONPLA_VORA", "CONPLA", "CADLIC", "PROLIC",
        "CADPRO", "CADEST", "CONTRATOS", "CONTRATOSADITAMENTO", "CADCONV", "CADCONVADITAMENTO", "CADOBRA",
        "CADOBRAFISCAL", "CADOBRAMEDICAO", "CADFISCAL", "PT_CADPAT", "PT_CADPATD", "PT_CADPATS", "PT_MOVBEM",
        "VEICULO", "REQUI", "ICADREQ", "CENTROCUSTO", "DESTINO", "BANCOS"};
    // COALESCE makes a NULL system flag count as a user relation; a plain = 0 would discard rows
    // whose flag is NULL, because NULL = 0 is not true.
    const QSet<QString> existentes = [&] {
        const QStringList l = Nomes(consulta(QStringLiteral("SELECT RDB$RELATION_NAME AS NOME FROM RDB$RELATIONS "
                                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
                                    QStringLiteral("NOME"));
        return QSet<QString>(l.begin(), l.end());
    }();
    // Each expected name is checked on its own and streamed into the failure message, so a run
    // lists every missing table instead of stopping at the first.
    for (const QString& t : tabelas)
        EXPECT_TRUE(existentes.contains(t)) << t.toStdString();
    EXPECT_TRUE(existentes.contains(QStringLiteral("VIEWLIQ")));
}

// VIEWLIQ and CALCULA_APAGAR are checked only for the columns the queries read, so extra columns
// are allowed.
TEST_F(EsquemaTeste, VisaoEProcedimentosTemAsColunasQueOsArquivosLeem)
{
    const QStringList viewliq = colunas(QStringLiteral("VIEWLIQ"));
    for (const char* c : {"PKEMP", "DATAE", "VADEM"})
        EXPECT_TRUE(viewliq.contains(QLatin1String(c))) << c;
    // CONCILIA_TC is compared as an exact ordered list, so adding, dropping or reordering any of
    // its outputs fails this test.
    EXPECT_EQ(saidas(QStringLiteral("CONCILIA_TC")),
              QStringList({"CONTA", "REG", "GRUPO", "NOME", "DTLAN", "CHEQN", "CREDI", "DEBIT", "SALDO",
                           "ORIGEM_LANCAMENTO"}));
    const QStringList apagar = saidas(QStringLiteral("CALCULA_APAGAR"));
    for (const char* c : {"FICHA", "PKEMP", "VADEM"})
        EXPECT_TRUE(apagar.contains(QLatin1String(c))) << c;
}

// Consultas que leem colunas sem qualificar: o nome não pode existir nas duas tabelas.
TEST_F(EsquemaTeste, ColunasSemQualificacaoNaoFicamAmbiguas)
{
    // The pre-check query in VoraDemoTeste joins ORDPAG to RATEIO_PAGAMENTO and filters on a bare
    // ID IS NULL. That name resolves unambiguously only while ID exists in RATEIO_PAGAMENTO alone,
    // where an unmatched LEFT JOIN row has it NULL.
    EXPECT_FALSE(colunas(QStringLiteral("ORDPAG")).contains(QStringLiteral("ID")));
    EXPECT_TRUE(colunas(QStringLiteral("RATEIO_PAGAMENTO")).contains(QStringLiteral("ID")));
    EXPECT_FALSE(colunas(QStringLiteral("PPATABPROGRAMAS")).contains(QStringLiteral("DT_INSERIR")));
}

// The character set comes from RDB$DATABASE, which has a single row. trimmed() strips the padding
// of the fixed-width name.
TEST_F(EsquemaTeste, BancoEmWin1252)
{
    const Consulta c(db(), QStringLiteral("SELECT RDB$CHARACTER_SET_NAME AS CS FROM RDB$DATABASE"));
    EXPECT_EQ(c.texto(QStringLiteral("CS")).trimmed(), QStringLiteral("WIN1252"));
    // Stores accented text through a bound parameter and reads it back untrimmed. The equality
    // holds only if every character survives the round trip through the WIN1252 database and if
    // NOME does not pad the value with blanks.
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, :N, 1101)"),
            {{":N", QString::fromUtf8("Câmara Municipal de Conceição do Coité - São João")}});
    const Consulta n(db(), QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE CODAUDESP = 1101"));
    EXPECT_EQ(n.texto(QStringLiteral("NOME")), QString::fromUtf8("Câmara Municipal de Conceição do Coité - São João"));
}

// As expressões das consultas dos arquivos dependem dos tipos: concatenação de códigos,
// comparação com literais entre aspas, CODAUDESP sem aspas, 3||CATEGORIA... e datas em texto.
TEST_F(EsquemaTeste, TiposAceitamAsExpressoesDasConsultas)
{
    // Rows are inserted with the literal styles the program's queries use. The SELECT below then
    // has to compare and concatenate them without type errors.
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'P', 1101, 1)"));
    // PODER and ORGAO are text, so '02'||'03' keeps the leading zeros and yields "0203"; numeric
    // columns would give "23".
    executa(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '03', 'Educação')"));
    // The natureza parts build the plan code the join needs: 3||'3'||'1'||'90'||'11'||'00' gives
    // "331901100", the BALCO inserted next, with the integer 3 turned into text by the
    // concatenation. DT_INSERIR is stored from an ISO literal but filtered below with dd.mm.yyyy
    // literals and EXTRACT(MONTH ...) = 03.
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CATEGORIA, GRUPO, MODALIDADE, "
                           "ELEMENTO, DESDOBRO, EXTRA, DT_INSERIR, DOTAC) "
                           "VALUES (7, 1, '02', '03', '01', '3', '1', '90', '11', '00', 'N', '2013-03-05', 10)"));
    executa(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('331901100', 'A')"));
    // Z.EMPRESA = '1' compares the column with a quoted literal, while CODAUDESP = 1101 is
    // unquoted; both must match the same row. COD_TCE is never set, so COD comes back as the
    // COALESCE default.
    const Consulta c(db(),
                     QStringLiteral("SELECT (A.PODER||A.ORGAO) AS ORGAO, C.TIPO, COALESCE(A.COD_TCE, '') AS COD "
                                    "FROM DESDIS A INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA "
                                    "INNER JOIN CONPLA_TCE C ON C.BALCO = "
                                    "(3||A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO||A.DESDOBRO) "
                                    "WHERE (Z.CODAUDESP = 1101) AND A.EXTRA = 'N' AND Z.EMPRESA = '1' "
                                    "AND A.DT_INSERIR >= '01.03.2013' AND A.DT_INSERIR <= '31.03.2013' "
                                    "AND EXTRACT(MONTH FROM A.DT_INSERIR) = 03"));
    // ASSERT stops here when the join finds nothing, so the field reads below never run on an
    // empty result.
    ASSERT_EQ(c.quantidade(), 1);
    EXPECT_EQ(c.texto(QStringLiteral("ORGAO")), QStringLiteral("0203"));
    EXPECT_EQ(c.texto(QStringLiteral("TIPO")), QStringLiteral("A"));
    EXPECT_EQ(c.texto(QStringLiteral("COD")), QString());
}

// One commitment (NEMPG 10) gets reinforcements, annulments and payments on both sides of the
// cutoff, plus two more commitments that must not be listed.
TEST_F(EsquemaTeste, CalculaApagarSomaReforcosEDescontaAnulacoesEPagamentosAnterioresAData)
{
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO) VALUES (1, 10, 7, '2013-01-02', 1000, 'N')"));
    // Reforço antes da data (soma ao empenho 10), reforço depois (não soma).
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO) VALUES (6, 10, 7, '2013-02-01', 250, 'S')"));
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO) VALUES (7, 10, 7, '2013-03-02', 90, 'S')"));
    // Anulação antes da data, anulação depois; pagamento antes, pagamento depois.
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM) VALUES (2, 1, 10, 7, '2013-02-10', -100)"));
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM) VALUES (3, 1, 10, 7, '2013-03-10', -50)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NEMPG, DTLAN, VALOR) VALUES (1, 1, 10, '2013-02-20', 300)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NEMPG, DTLAN, VALOR) VALUES (2, 1, 10, '2013-03-01', 200)"));
    // Pago por inteiro antes da data: não aparece. Empenhado depois da data: não aparece.
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO) VALUES (4, 11, 8, '2013-01-05', 400, 'N')"));
    // Commitment 4 is paid 400 of 400 before the cutoff, leaving 0 to pay.
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NEMPG, DTLAN, VALOR) VALUES (3, 4, 11, '2013-01-30', 400)"));
    // Commitment 5 is dated on the cutoff day itself, and the single expected row shows that this
    // already counts as after it.
    executa(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO) VALUES (5, 12, 8, '2013-03-01', 900, 'N')"));

    // The expected 850 for commitment 1 is 1000 + 250 (reinforcement of 01/02) − 100 (annulment of
    // 10/02) − 300 (payment of 20/02). The 90 reinforcement and the −50 annulment come later. The
    // 200 payment dated 01/03, the cutoff day, is not deducted either, so only items strictly
    // before the date count. Reinforcements and annulments yield no rows of their own.
    const Consulta c(db(), QStringLiteral("SELECT FICHA, PKEMP, VADEM FROM CALCULA_APAGAR('01.03.2013') ORDER BY PKEMP"));
    ASSERT_EQ(c.quantidade(), 1);
    EXPECT_EQ(c.inteiro(QStringLiteral("PKEMP")), 1);
    EXPECT_EQ(c.inteiro(QStringLiteral("FICHA")), 7);
    EXPECT_DOUBLE_EQ(c.numero(QStringLiteral("VADEM")), 850.0);
}

// Account '123-4' has bank '001' and 'CX' has bank '000'. The expected three rows are all traced
// to '123-4' registers, so the CX movement of March produces no row.
TEST_F(EsquemaTeste, ConciliaTcListaSaldoDoExtratoEPendenciasDasContasComBanco)
{
    executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO_TCE) VALUES ('123-4', 1, '001', '111120100')"));
    executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO_TCE) VALUES ('CX', 1, '000', '111110100')"));
    const char* lancamentos[] = {
        // saldo inicial conciliado
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, NOME, CREDI, DEBIT, CONCILIADO, DTCONCILIA) "
        "VALUES (1, '123-4', '2013-01-01', 'SALDO', 0, 1000, 'S', '2013-01-01')",
        // cheque emitido em fevereiro e nunca compensado
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, CONCILIADO) "
        "VALUES (2, '123-4', '2013-02-15', '850001', 'CHEQUE', 200, 0, 'N')",
        // depósito de março creditado pelo banco só em abril
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, NOME, CREDI, DEBIT, CONCILIADO, DTCONCILIA) "
        "VALUES (3, '123-4', '2013-03-30', 'DEPOSITO', 0, 50, 'S', '2013-04-02')",
        // lançamento de abril: fora da data
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, NOME, CREDI, DEBIT, CONCILIADO) "
        "VALUES (4, '123-4', '2013-04-05', 'ABRIL', 70, 0, 'N')",
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, NOME, CREDI, DEBIT, CONCILIADO) "
        "VALUES (5, 'CX', '2013-03-05', 'CAIXA', 10, 0, 'N')",
    };
    for (const char* sql : lancamentos)
        executa(QString::fromLatin1(sql));

    // The cutoff is 31.03.2013. REG 4 is dated in April and REG 1 was reconciled on its own date,
    // so neither is pending. ORDER BY GRUPO, REG fixes the order walked below.
    Consulta r(db(), QStringLiteral("SELECT CONTA, REG, GRUPO, CHEQN, CREDI, DEBIT, SALDO "
                                    "FROM CONCILIA_TC('31.03.2013') ORDER BY GRUPO, REG"));
    ASSERT_EQ(r.quantidade(), 3);
    r.primeiro();
    EXPECT_EQ(r.texto(QStringLiteral("CONTA")), QStringLiteral("123-4"));
    EXPECT_EQ(r.inteiro(QStringLiteral("GRUPO")), 0);
    // livro 850, menos o depósito não creditado (50), mais o cheque não compensado (200)
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("SALDO")), 1000.0);
    r.proximo();
    EXPECT_EQ(r.inteiro(QStringLiteral("GRUPO")), 1);
    EXPECT_EQ(r.inteiro(QStringLiteral("REG")), 2);
    EXPECT_EQ(r.texto(QStringLiteral("CHEQN")), QStringLiteral("850001"));
    // Group 1 holds the cheque that was issued and never cleared; its SALDO is the negative of its
    // 200 credit.
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("SALDO")), -200.0);
    r.proximo();
    // Group 2 holds the deposit booked on 30/03 but reconciled on 02/04, after the cutoff.
    EXPECT_EQ(r.inteiro(QStringLiteral("GRUPO")), 2);
    EXPECT_EQ(r.inteiro(QStringLiteral("REG")), 3);
    // Summing both columns checks the 50 without fixing which side the procedure reports it on.
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("DEBIT")) + r.numero(QStringLiteral("CREDI")), 50.0);
}

// Two notes on one commitment of 500 give two rows. VIEWLIQ takes DATAE from the note's DTLAN
// (05/03, not the commitment's 01/03) and VADEM from the note's VALOR.
TEST_F(EsquemaTeste, ViewliqTemUmaLiquidacaoPorNota)
{
    executa(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (1, 10, 7, '2013-03-01', 500)"));
    executa(QStringLiteral("INSERT INTO NOTA (IDNOTA, PKEMP, NOTA, DTLAN, VALOR) VALUES (1, 1, '000000000123', '2013-03-05', 300)"));
    executa(QStringLiteral("INSERT INTO NOTA (IDNOTA, PKEMP, NOTA, DTLAN, VALOR) VALUES (2, 1, '000000000000', '2013-03-09', 200)"));
    const Consulta c(db(), QStringLiteral("SELECT PKEMP, DATAE, VADEM FROM VIEWLIQ ORDER BY DATAE"));
    ASSERT_EQ(c.quantidade(), 2);
    // The first row is read without primeiro(), as in the character-set check. ORDER BY DATAE puts
    // the 05/03 note of 300 first.
    EXPECT_EQ(c.data(QStringLiteral("DATAE")), QDate(2013, 3, 5));
    EXPECT_DOUBLE_EQ(c.numero(QStringLiteral("VADEM")), 300.0);
}
