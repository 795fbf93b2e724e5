// As consultas que rodam numa forma equivalente à do sistema (verificações da geração e
// CONTACONT): as duas formas, lado a lado, devolvem as mesmas linhas em todos os meses, no banco
// de demonstração em duas escalas e numa base pequena com as linhas de borda (datas nulas, fim e
// começo de mês, outro ano, outra entidade, subcontas repetidas).
#include "apoio/apoio.h"

#include "vora-demo/VoraDemo.h"

#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/arquivos/Empenhos.h"
#include "siga/arquivos/MovimentoContabil.h"
#include "siga/arquivos/Pagamentos.h"
#include "siga/arquivos/PlanoContas.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Parametros.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// As formas do sistema, como ele as escreve: a referência das comparações.
QString PagamentoSemRateioOriginal(const QString& ini, const QString& fim)
{
    // Returns the ORDPG of orders with COMP 'S' and DTPAG between ini and fim inclusive whose ID
    // is null after the left join on RATEIO_PAGAMENTO. ini and fim are spliced in as SQL text, so
    // they must already be date literals the engine accepts. In the edge base for March, orders 3
    // (COMP 'N'), 5 (null DTPAG) and 7 (2012) fall outside on COMP or date alone.
    return QStringLiteral("SELECT   ORDPAG.ORDPG FROM   ORDPAG   LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = "
                          "ORDPAG.ORDPG WHERE   ID IS NULL   AND ORDPAG.COMP = 'S'   AND ORDPAG.DTPAG >= ") +
           ini + QStringLiteral(" ") + QStringLiteral("  AND ORDPAG.DTPAG <= ") + fim;
}

// Lists the analytic accounts (TIPO 'A') that have at least one CONDIA_TCE row, using an inner
// join with no date filter. The left join on DESCON adds one row per subaccount, so DISTINCT can
// still leave several rows for one BALCO. The caller therefore reduces the result to a set of
// (BALCO, SEQ_TCE).
QString ContasComLancamentoOriginal()
{
    return QStringLiteral("SELECT DISTINCT  A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C,  C.BANCO, C.AGENCIA, "
                          "C.CONTA FROM   CONPLA_TCE A  INNER JOIN CONDIA_TCE E ON E.BALCO     = A.BALCO  LEFT  JOIN "
                          "DESCON C     ON C.BALCO_TCE = A.BALCO WHERE   A.TIPO = 'A' ");
}

// F is a raw WHERE fragment inserted into both halves of the UNION. MM is compared with
// EXTRACT(MONTH) and no year is checked, so entries from other years count, and rows with a null
// DATAE never satisfy either EXISTS. The first half keeps accounts with a bank subaccount that are
// either new in MM or have a subaccount with DT_INSERIR in [ini, fim]. The second half keeps
// accounts new in MM with BANCO '000'. For March, 1111101 has a February entry and so is not new,
// but it still appears because subaccount C5 was inserted on 15.03.2013.
QString ContaContOriginal(const QString& F, const QString& MM, const QString& ini, const QString& fim)
{
    return QStringLiteral(
               "SELECT DISTINCT   CASE COALESCE(C.BANCO,'000')     WHEN '000' THEN A.BALCO     ELSE "
               "(A.BALCO||'-'||C.CONTA)   END AS BALCO,   A.CODIGO_TCE,   A.SEQ_TCE,   COALESCE(C.NOME_COMPLETO, "
               "A.TITCO) AS TITCO,   A.D_C,   C.FONCODIGO,   COALESCE(C.BANCO,'000') AS BANCO,   C.AGENCIA,   "
               "C.CONTA FROM   CONPLA_TCE A   LEFT  JOIN DESCON C ON C.BALCO_TCE = A.BALCO WHERE   (A.BALCO IS NOT "
               "NULL) AND (A.TIPO = 'A') ") +
           F + QStringLiteral("  AND (COALESCE(C.BANCO,'000') <> '000') ") + QStringLiteral("  AND ((EXISTS( ") +
           QStringLiteral("    SELECT DISTINCT ") + QStringLiteral("      L.BALCO ") + QStringLiteral("    FROM ") +
           QStringLiteral("      CONDIA_TCE L ") + QStringLiteral("    WHERE ") +
           QStringLiteral("      EXTRACT(MONTH FROM L.DATAE) = ") + MM + QStringLiteral("      AND L.BALCO = A.BALCO) ") +
           QStringLiteral("      AND NOT EXISTS (SELECT DISTINCT L.BALCO FROM CONDIA_TCE L WHERE EXTRACT(MONTH FROM "
                          "L.DATAE)<") +
           MM + QStringLiteral(" AND L.BALCO = A.BALCO)) ") + QStringLiteral("      OR (C.DT_INSERIR >= ") + ini +
           QStringLiteral("      AND C.DT_INSERIR <= ") + fim + QStringLiteral(")) ") + QStringLiteral("UNION ") +
           QStringLiteral("SELECT DISTINCT ") + QStringLiteral("  A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C, ") +
           QStringLiteral("  NULL, '000' AS BANCO, NULL, NULL ") + QStringLiteral("  FROM CONPLA_TCE A ") +
           QStringLiteral("  WHERE (A.BALCO IS NOT NULL)  AND (A.TIPO = 'A') ") + F +
           QStringLiteral("    AND EXISTS     (SELECT DISTINCT L.BALCO FROM CONDIA_TCE L WHERE EXTRACT(MONTH FROM "
                          "L.DATAE)=") +
           MM + QStringLiteral(" AND L.BALCO = A.BALCO) ") +
           QStringLiteral("    AND NOT EXISTS (SELECT DISTINCT L.BALCO FROM CONDIA_TCE L WHERE EXTRACT(MONTH FROM "
                          "L.DATAE)<") +
           MM + QStringLiteral(" AND L.BALCO = A.BALCO) ") + QStringLiteral("ORDER BY 1");
}

// A conciliação da demonstração como era antes de ler o livro uma vez só por conta: a
// referência do procedimento CONCILIA_TC do esquema.
const char* const CONCILIA_REFERENCIA = R"SQL(CREATE OR ALTER PROCEDURE CONCILIA_TC_REFERENCIA (DATA DATE)
RETURNS (
  CONTA VARCHAR(12),
  REG INTEGER,
  GRUPO INTEGER,
  NOME VARCHAR(100),
  DTLAN DATE,
  CHEQN VARCHAR(20),
  CREDI NUMERIC(15,2),
  DEBIT NUMERIC(15,2),
  SALDO NUMERIC(15,2),
  ORIGEM_LANCAMENTO VARCHAR(20))
AS
  DECLARE VARIABLE SALDO_LIVRO NUMERIC(15,2);
  DECLARE VARIABLE PENDENTE_DEBITO NUMERIC(15,2);
  DECLARE VARIABLE PENDENTE_CREDITO NUMERIC(15,2);
  DECLARE VARIABLE BANCO_DEBITO NUMERIC(15,2);
  DECLARE VARIABLE BANCO_CREDITO NUMERIC(15,2);
BEGIN
  FOR SELECT C.CONTA FROM DESCON C
      WHERE COALESCE(C.BANCO, '000') <> '000'
      ORDER BY C.CONTA
      INTO :CONTA
  DO
  BEGIN
    SELECT COALESCE(SUM(COALESCE(O.DEBIT, 0) - COALESCE(O.CREDI, 0)), 0)
      FROM ORDCAI O
      WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA AND O.ORIGEM IS DISTINCT FROM 'EXTRATO'
      INTO :SALDO_LIVRO;
    SELECT COALESCE(SUM(COALESCE(O.DEBIT, 0)), 0), COALESCE(SUM(COALESCE(O.CREDI, 0)), 0)
      FROM ORDCAI O
      WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA AND O.ORIGEM IS DISTINCT FROM 'EXTRATO'
        AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
      INTO :PENDENTE_DEBITO, :PENDENTE_CREDITO;
    SELECT COALESCE(SUM(COALESCE(O.CREDI, 0)), 0), COALESCE(SUM(COALESCE(O.DEBIT, 0)), 0)
      FROM ORDCAI O
      WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA AND O.ORIGEM = 'EXTRATO'
        AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
      INTO :BANCO_DEBITO, :BANCO_CREDITO;

    REG = 0;
    GRUPO = 0;
    NOME = 'SALDO CONFORME EXTRATO BANCARIO';
    DTLAN = :DATA;
    CHEQN = NULL;
    CREDI = 0;
    DEBIT = 0;
    SALDO = :SALDO_LIVRO - :PENDENTE_DEBITO + :PENDENTE_CREDITO - :BANCO_DEBITO + :BANCO_CREDITO;
    ORIGEM_LANCAMENTO = 'EXTRATO';
    SUSPEND;

    FOR SELECT O.REG, O.NOME, O.DTLAN, O.CHEQN, COALESCE(O.CREDI, 0), COALESCE(O.DEBIT, 0),
               CASE WHEN O.ORIGEM = 'EXTRATO' THEN 'EXTRATO' ELSE 'TESOURARIA' END
        FROM ORDCAI O
        WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
          AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
          AND (COALESCE(O.CREDI, 0) <> 0 OR COALESCE(O.DEBIT, 0) <> 0)
        ORDER BY O.DTLAN, O.REG
        INTO :REG, :NOME, :DTLAN, :CHEQN, :CREDI, :DEBIT, :ORIGEM_LANCAMENTO
    DO
    BEGIN
      IF (ORIGEM_LANCAMENTO = 'EXTRATO') THEN
      BEGIN
        IF (CREDI <> 0) THEN GRUPO = 3; ELSE GRUPO = 4;
      END
      ELSE
      BEGIN
        IF (CREDI <> 0) THEN GRUPO = 1; ELSE GRUPO = 2;
      END
      SALDO = :DEBIT - :CREDI;
      SUSPEND;
    END
  END
END)SQL";

// Os saldos a pagar da demonstração como eram antes de deixar as anulações para os empenhos
// ainda não pagos por inteiro: a referência do procedimento CALCULA_APAGAR do esquema.
const char* const CALCULA_APAGAR_REFERENCIA = R"SQL(CREATE OR ALTER PROCEDURE CALCULA_APAGAR_REFERENCIA (DATA DATE)
RETURNS (
  FICHA INTEGER,
  PKEMP INTEGER,
  NEMPG INTEGER,
  DATAE DATE,
  VADEM NUMERIC(15,2))
AS
  DECLARE VARIABLE REFORCADO NUMERIC(15,2);
  DECLARE VARIABLE ANULADO NUMERIC(15,2);
  DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
  FOR SELECT D.FICHA, D.PKEMP, D.NEMPG, D.DATAE, D.VADEM
      FROM DESPES D
      WHERE D.VADEM > 0 AND D.DATAE < :DATA AND D.REFORCO IS DISTINCT FROM 'S'
      ORDER BY D.PKEMP
      INTO :FICHA, :PKEMP, :NEMPG, :DATAE, :VADEM
  DO
  BEGIN
    SELECT COALESCE(SUM(R.VADEM), 0) FROM DESPES R
      WHERE R.NEMPG = :NEMPG AND R.FICHA + 0 = :FICHA AND R.REFORCO = 'S' AND R.VADEM > 0 AND R.DATAE + 0 < :DATA
      INTO :REFORCADO;
    SELECT COALESCE(SUM(A.VADEM), 0) FROM DESPES A
      WHERE A.PKEMPA = :PKEMP AND A.VADEM < 0 AND A.DATAE + 0 < :DATA
      INTO :ANULADO;
    SELECT COALESCE(SUM(P.VALOR), 0) FROM RATEIO_PAGAMENTO P
      WHERE P.PKEMP = :PKEMP AND P.DTLAN + 0 < :DATA
      INTO :PAGO;
    VADEM = :VADEM + :REFORCADO + :ANULADO - :PAGO;
    IF (VADEM > 0) THEN SUSPEND;
  END
END)SQL";

// Sums CREDI and DEBIT per BALCO, IE, year and month inside [ini, fim], for companies whose
// CODAUDESP equals the bound :UG. The inner joins drop entries with a null UG or with a BALCO
// outside the plan or not analytic. For March and unit 1101 in the edge base, 1111101 with IE 1
// takes rows 1001, 1002 and 1003, because companies 1 and 3 share 1101. That gives DEBIT 16.50 and
// CREDI 3.25, since SUM skips the null.
QString MovContaOriginal(const QString& ini, const QString& fim, bool soRelacionadas)
{
    return QStringLiteral("SELECT   A.BALCO, SUM(A.CREDI) AS CREDI, SUM(A.DEBIT) AS DEBIT, A.IE,"
                          "   EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES FROM   CONDIA_TCE A"
                          "   INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO"
                          "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.UG WHERE   Z.CODAUDESP = :UG  AND A.DATAE >= ") +
           ini + QStringLiteral("  AND A.DATAE <= ") + fim + QStringLiteral("   AND B.TIPO = 'A' ") +
           (soRelacionadas ? QStringLiteral(" AND B.SEQ_TCE IS NOT NULL ") : QString()) +
           QStringLiteral("GROUP BY A.BALCO, A.IE, EXTRACT(YEAR FROM A.DATAE), EXTRACT(MONTH FROM A.DATAE) "
                          "ORDER BY A.BALCO, A.IE");
}

// Keeps positive, non-reinforcement commitments ('N' or null REFORCO) on non-extra allocations,
// dated within [ini, fim]. The inner join on DESFOR drops commitments whose supplier has no
// record. Ordering is by NEMPG alone, so rows sharing a number, such as PKEMP 3 and 4 under 40,
// have no fixed order among themselves.
QString EmpenhoOriginal(const QString& ini, const QString& fim)
{
    return QStringLiteral("SELECT   B.UNIDADE, A.NEMPG, A.PROCLIC AS NUMLIC, (B.PODER||B.ORGAO) AS ORGAO,"
                          "   B.PROJATIV, B.FONCODIGO, A.CATEC, A.VADEM, A.PRODU, A.TPEM, A.DATAE,"
                          "   A.CONTRATO, C.NOME, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,"
                          "   C.INSMF, B.ORGAO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, C.CODIF, A.PROC FROM   DESPES A"
                          "   INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                          "   INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE   (Z.CODAUDESP = :UG) "
                          "  AND (A.VADEM > 0) AND (B.EXTRA = 'N') "
                          "  AND ((A.REFORCO = 'N') OR (A.REFORCO IS NULL)) "
                          "  AND (A.DATAE >= ") +
           ini + QStringLiteral(" AND A.DATAE <= ") + fim + QStringLiteral(") ORDER BY A.NEMPG");
}

// Sums VALOR per group of the first 13 output columns; ORDPGSEQ is the thirteenth and comes from a
// FIRST 1 subquery over rateios with the same NEMPG and DTLAN. Rows whose BALCO starts with 3211
// take ORGAO from the first four characters of CODLO_ANT and TIPO '2'. A rateio is dropped when
// its CONTA has no DESCON row, as with 'ZZ', or when its CHEQN starts with DESCON. Edge rateios 10
// and 11 (NEMPG 50, 01.03.2013, C1, '123') merge into one row of 15.00.
QString PagEmp2Original(const QString& ini, const QString& fim)
{
    return QStringLiteral("SELECT   C.UNIDADE, R.NEMPG, R.DTLAN AS \"DTPAG\", B.TPEM,"
                          "   CASE SUBSTRING(C.BALCO FROM 1 FOR 4)     WHEN '3211' THEN SUBSTRING( B.CODLO_ANT FROM 1 FOR 4)"
                          "     ELSE (C.PODER||C.ORGAO)   END AS \"ORGAO\","
                          "   CASE SUBSTRING(C.BALCO FROM 1 FOR 4)     WHEN '3211' THEN '2'     ELSE '1'   END AS \"TIPO\",   "
                          "CASE COALESCE(E.BANCO,'000')     WHEN '000' THEN E.BALCO_TCE"
                          "     ELSE (E.BALCO_TCE||'-'||E.CONTA)   END"
                          " AS \"CONTA\",   EXTRACT(YEAR FROM B.DATAE) AS ANO,   EXTRACT(YEAR FROM R.DTLAN) AS COMP,"
                          "   EXTRACT(MONTH FROM R.DTLAN) AS MES,   R.CHEQN,"
                          "   CASE     WHEN B.TPEM = 'GL' THEN R.NUMSUB     ELSE R.NEMPG   END AS \"NUMSUB\","
                          "   (SELECT FIRST 1      R1.ORDPGSEQ    FROM RATEIO_PAGAMENTO R1"
                          "         INNER JOIN DESPES B1 ON B1.PKEMP = R1.PKEMP    WHERE      (R1.NEMPG = R.NEMPG)"
                          "      AND (R1.DTLAN = R.DTLAN)  ) AS \"ORDPGSEQ\",   SUM(R.VALOR) AS VALOR FROM"
                          "   RATEIO_PAGAMENTO R   INNER JOIN DESPES B ON B.PKEMP = R.PKEMP"
                          "   INNER JOIN DESFOR D ON D.CODIF = B.CODIF   INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                          "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   INNER JOIN DESCON E ON E.CONTA = R.CONTA"
                          " WHERE   (Z.CODAUDESP = :UG) "
                          "  AND ((R.DTLAN >= ") +
           ini + QStringLiteral(" AND R.DTLAN <= ") + fim +
           QStringLiteral(")) "
                          "  AND ((R.CHEQN IS NULL) OR (NOT R.CHEQN LIKE 'DESCON%')) "
                          "  AND ((C.EXTRA = 'N') OR (C.BALCO LIKE '3211%')) "
                          "  AND (B.VADEM > 0) "
                          "GROUP BY "
                          "1,2,3,4,5,6,7,8,9,10,11,12,13");
}

// The account expression is built once and used for CONTA, for CONTA_PAG and again in GROUP BY,
// because this query groups by expressions rather than by position. It uses the bank account
// suffix unless BANCO is '000' or null. Only extra allocations count, excluding a BALCO that
// starts with 3211 or 3237. For example, edge rateios 33 and 35 (PKEMP 80, 01.03.2013, C3) sum to
// 7.00, and their CONTA is 1111101 because C3 has BANCO '000'.
QString PagRetencaoOriginal(const QString& ini, const QString& fim)
{
    const QString conta = QStringLiteral("CASE COALESCE(E.BANCO,'000')     WHEN '000' THEN E.BALCO_TCE"
                                         "     ELSE (E.BALCO_TCE||'-'||E.CONTA)   END");
    return QStringLiteral("SELECT   C.UNIDADE, (C.PODER||C.ORGAO) AS \"ORGAO\",   B.NEMPG,"
                          "   EXTRACT(YEAR FROM R.DTLAN) AS \"ANO\",   EXTRACT(YEAR FROM B.DATAE) AS \"ANO_EMP\","
                          "   R.DTLAN AS \"DTPAG\",   E.BALCO,   ") +
           conta + QStringLiteral(" AS CONTA,   ") + conta +
           QStringLiteral(" AS CONTA_PAG,   SUM(R.VALOR) AS \"VALOR\",   EXTRACT(MONTH FROM R.DTLAN) AS \"MES\","
                          "   R.CHEQN, B.TPEM,   CASE WHEN B.TPEM = 'GL' THEN R.NUMSUB ELSE B.NEMPG END AS \"NUMSUB\""
                          " FROM   RATEIO_PAGAMENTO R   INNER JOIN DESPES B ON B.PKEMP = R.PKEMP"
                          "   INNER JOIN DESFOR D ON D.CODIF = B.CODIF   INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                          "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   INNER JOIN DESCON E ON E.CONTA = R.CONTA"
                          " WHERE   (Z.CODAUDESP = :UG) "
                          "  AND ((R.DTLAN >= ") +
           ini + QStringLiteral(" AND R.DTLAN <= ") + fim +
           QStringLiteral(")) "
                          "  AND (C.EXTRA = 'S') "
                          "  AND (B.VADEM > 0) "
                          "  AND ((C.BALCO IS NULL) OR ((NOT C.BALCO LIKE '3211%') "
                          "  AND (NOT C.BALCO LIKE '3237%'))) "
                          "GROUP BY "
                          "  C.UNIDADE, (C.PODER||C.ORGAO), B.NEMPG, EXTRACT(YEAR FROM R.DTLAN), EXTRACT(YEAR FROM B.DATAE), "
                          "  R.DTLAN, E.BALCO, ") +
           conta +
           QStringLiteral(", EXTRACT(MONTH FROM R.DTLAN), R.CHEQN, B.TPEM, "
                          "  CASE WHEN B.TPEM = 'GL' THEN R.NUMSUB ELSE B.NEMPG END");
}

// Linhas na ordem em que vieram, cada coluna como texto ("<nulo>" para NULL).
QVector<QStringList> Linhas(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {})
{
    // Collects every row in cursor order so callers can compare results with ==, which checks both
    // content and order.
    QVector<QStringList> linhas;
    Consulta q(db, sql, parametros);
    // The column count is read once from the field list and used for every row.
    const int n = int(q.campos().size());
    for (; !q.fim(); q.proximo()) {
        QStringList l;
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.valor(i);
            // NULL becomes the marker instead of an empty string, so a null column and one that
            // prints as empty stay distinct in the comparisons.
            l << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
        }
        linhas << l;
    }
    return linhas;
}

// Builds the set of one column's values, so duplicates collapse. If a row is shorter than coluna,
// value() yields an empty string instead of failing.
QSet<QString> Conjunto(const QVector<QStringList>& linhas, int coluna)
{
    QSet<QString> s;
    for (const QStringList& l : linhas)
        s.insert(l.value(coluna));
    return s;
}

// As comparações de todos os meses de 2013 numa base, para cada unidade gestora de ugs.
void ComparaFormas(QSqlDatabase db, const std::string& base, const QVector<int>& ugs)
{
    // Verificação das contas: o mesmo conjunto de (conta, sequência) e a mesma recusa.
    {
        // A set comparison ignores order and duplicates, because the original may repeat an
        // account once per subaccount.
        QSet<QString> original, nova;
        for (const QStringList& l : Linhas(db, ContasComLancamentoOriginal()))
            original.insert(l.value(0) + u'|' + l.value(2));
        // The new account query is read with BALCO in column 0 and SEQ_TCE in column 1, while the
        // original has SEQ_TCE in column 2. That is why the two sets are keyed from different
        // indexes, joined with '|'.
        const auto novas = Linhas(db, SqlContaSemRelacionamento());
        for (const QStringList& l : novas)
            nova.insert(l.value(0) + u'|' + l.value(1));
        // Both forms must name the same (account, sequence) pairs.
        EXPECT_EQ(original, nova) << base;
        // The set size equals the row count only when no BALCO repeats in the new form's output.
        EXPECT_EQ(Conjunto(novas, 0).size(), novas.size()) << base << ": conta repetida";
    }

    {
        // The reference procedures are created with CREATE OR ALTER, so running on a base that
        // already has them replaces them. A failed ASSERT here returns from ComparaFormas only,
        // and the calling test goes on.
        QSqlQuery cria(db);
        ASSERT_TRUE(cria.exec(QString::fromUtf8(CONCILIA_REFERENCIA))) << base << ": " << cria.lastError().text().toStdString();
        ASSERT_TRUE(cria.exec(QString::fromUtf8(CALCULA_APAGAR_REFERENCIA))) << base << ": " << cria.lastError().text().toStdString();
    }
    // Each counter counts comparisons whose reference output was not empty: per month for
    // CONTACONT, per date for reconciliation and amounts payable, and per unit (and variant) for
    // the others. The checks at the end demand at least one of each.
    int mesesComPendencias = 0;
    int mesesComMovimento = 0;
    int mesesComEmpenho = 0;
    int mesesComLinhas = 0;
    int mesesComPagamento = 0;
    int mesesComRetencao = 0;
    int mesesComSaldo = 0;
    // Every month of 2013 is compared separately, so entries at month boundaries are seen from
    // both neighbouring months.
    for (int mes = 1; mes <= 12; ++mes) {
        QString ini, fim;
        // The month is zero-padded to two digits, for example 3 becomes "03".
        const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        // ini and fim are SQL text for the original forms, while periodo carries the same bounds
        // as values bound to :DI and :DF in the new forms.
        DatasDoMes(mm, QStringLiteral("2013"), ini, fim);
        const Periodo periodo = PeriodoDoMes(mm, QStringLiteral("2013"));
        const ParametrosSql datas = {{QStringLiteral(":DI"), periodo.inicio}, {QStringLiteral(":DF"), periodo.fim}};
        // The two characters at offset 4 of ini are taken as the month, so this depends on
        // DatasDoMes placing the month there.
        const QString MM = ini.mid(4, 2);
        // Every failure message carries the base and the month, so a mismatch can be located.
        const std::string onde = base + ", mês " + MM.toStdString();

        // Pagamentos sem rateio: só importa se há; a linha achada é uma das da forma original.
        const QSet<QString> semRateio = Conjunto(Linhas(db, PagamentoSemRateioOriginal(ini, fim)), 0);
        // The new form is checked only for existence. It may return at most one row, it must be
        // empty exactly when the original is, and any row it returns must be one of the original's
        // orders.
        const auto primeira = Linhas(db, SqlPagamentoSemRateio(), datas);
        // A fatal check inside the loop stops all remaining months for this base.
        ASSERT_LE(primeira.size(), 1) << onde;
        EXPECT_EQ(primeira.isEmpty(), semRateio.isEmpty()) << onde;
        if (!primeira.isEmpty()) {
            EXPECT_TRUE(semRateio.contains(primeira[0].value(0))) << onde;
        }

        // Conciliação no último dia do mês (e no dia seguinte): as mesmas linhas na mesma ordem.
        for (const QString& data : {fim, QStringLiteral("DATEADD(1 DAY TO CAST(%1 AS DATE))").arg(fim)}) {
            // Column 2 is GRUPO. The header row of each bank account has 0, and pending entries
            // have 1 to 4. For C1 on 31.03.2013 in the edge base, the reference gives a book
            // balance of 1124.00, pending debits of 1070.00 and credits of 56.00, and open
            // statement entries of 12.34 and 43.21. The header SALDO is therefore 1124 − 1070 + 56
            // − 12.34 + 43.21 = 140.87.
            const auto original = Linhas(db, QStringLiteral("SELECT * FROM CONCILIA_TC_REFERENCIA(%1)").arg(data));
            EXPECT_EQ(original, Linhas(db, QStringLiteral("SELECT * FROM CONCILIA_TC(%1)").arg(data))) << onde << ", conciliação em " << data.toStdString();
            if (std::any_of(original.begin(), original.end(), [](const QStringList& l) { return l.value(2) != u"0"; }))
                ++mesesComPendencias;
        }

        // Saldos a pagar no primeiro dia do mês e no último: as mesmas linhas na mesma ordem.
        for (const QString& data : {ini, fim}) {
            // The reference uses strict "< DATA" for the commitment, reinforcement, annulment and
            // payment dates, so entries dated exactly on ini or fim are left out on that day. For
            // PKEMP 3 at 31.03.2013: 30.00 + 100.00 reinforcement (PKEMP 40) − 0 annulled (PKEMP
            // 42 is in April) − 3.00 paid (rateio 14; rateio 16, dated 31.03, is excluded) =
            // 127.00, so the row is emitted.
            const auto original = Linhas(db, QStringLiteral("SELECT * FROM CALCULA_APAGAR_REFERENCIA(%1)").arg(data));
            EXPECT_EQ(original, Linhas(db, QStringLiteral("SELECT * FROM CALCULA_APAGAR(%1)").arg(data)))
                << onde << ", saldos a pagar em " << data.toStdString();
            // Counted per date, so one month can add two.
            if (!original.isEmpty())
                ++mesesComSaldo;
        }

        // MOVCONTA: as mesmas linhas na mesma ordem, com e sem as contas sem sequência.
        for (const int ug : ugs)
            for (const bool so : {false, true}) {
                // :UG is bound for both forms, and the new form also gets the period parameters
                // through ParametrosSql's +.
                const ParametrosSql ugp = {{QStringLiteral(":UG"), ug}};
                // Each unit is run with and without the SEQ_TCE filter, and the two result sets
                // are compared independently.
                const auto original = Linhas(db, MovContaOriginal(ini, fim, so), ugp);
                EXPECT_EQ(original, Linhas(db, SqlMovConta(so), ugp + datas))
                    << onde << ", unidade " << ug << (so ? ", só relacionadas" : "");
                if (!original.isEmpty())
                    ++mesesComMovimento;
            }

        // EMPENHO: a mesma sequência de números de empenho (a ordem do comando) e as mesmas
        // linhas; entre linhas do mesmo número a ordem não é definida em nenhuma das formas.
        for (const int ug : ugs) {
            // The original takes SQL date text and the new form takes bound dates, while the same
            // :UG goes to both.
            const ParametrosSql ugp = {{QStringLiteral(":UG"), ug}};
            auto original = Linhas(db, EmpenhoOriginal(ini, fim), ugp);
            auto nova = Linhas(db, SqlEmpenho(), ugp + datas);
            // Extracts the NEMPG column (index 1) in row order. This checks that both forms agree
            // on the only order the statement defines.
            const auto numeros = [](const QVector<QStringList>& l) {
                QStringList n;
                for (const QStringList& c : l)
                    n << c.value(1);
                return n;
            };
            EXPECT_EQ(numeros(original), numeros(nova)) << onde << ", unidade " << ug;
            // Sorting whole rows lexicographically removes the undefined order within one NEMPG,
            // so the next check compares content only.
            std::sort(original.begin(), original.end());
            std::sort(nova.begin(), nova.end());
            EXPECT_EQ(original, nova) << onde << ", unidade " << ug;
            if (!original.isEmpty())
                ++mesesComEmpenho;
        }

        // PAGEMP2 e PAGRETENCAO: as mesmas linhas na mesma ordem (a do agrupamento).
        for (const int ug : ugs) {
            // Both payment queries use the same unit parameter and are each compared in the order
            // they return.
            const ParametrosSql ugp = {{QStringLiteral(":UG"), ug}};
            const auto original = Linhas(db, PagEmp2Original(ini, fim), ugp);
            EXPECT_EQ(original, Linhas(db, SqlPagEmp2(), ugp + datas)) << onde << ", unidade " << ug;
            if (!original.isEmpty())
                ++mesesComPagamento;
            const auto retencoes = Linhas(db, PagRetencaoOriginal(ini, fim), ugp);
            EXPECT_EQ(retencoes, Linhas(db, SqlPagRetencao(), ugp + datas)) << onde << ", unidade " << ug << ", PAGRETENCAO";
            if (!retencoes.isEmpty())
                ++mesesComRetencao;
        }

        // CONTACONT: as mesmas linhas na mesma ordem, com e sem o filtro das relacionadas.
        for (const QString& F : {QString(), QStringLiteral(" AND (A.SEQ_TCE IS NOT NULL) ")}) {
            // Uses MM taken from ini, so the month test is the same EXTRACT-based one the original
            // expects.
            const auto original = Linhas(db, ContaContOriginal(F, MM, ini, fim));
            EXPECT_EQ(original, Linhas(db, SqlContaCont(F), ParametrosContaCont(periodo))) << onde << (F.isEmpty() ? "" : ", filtro");
            // Only the unfiltered run counts, so mesesComLinhas counts each month at most once.
            if (F.isEmpty() && !original.isEmpty())
                ++mesesComLinhas;
        }
    }
    // These checks fail the base when a query kind never returned rows there, because equal empty
    // results would prove nothing.
    EXPECT_GT(mesesComLinhas, 0) << base << ": nenhum mês com contas novas, a comparação não prova nada";
    EXPECT_GT(mesesComMovimento, 0) << base << ": nenhum movimento da entidade, a comparação não prova nada";
    EXPECT_GT(mesesComEmpenho, 0) << base << ": nenhum empenho da entidade, a comparação não prova nada";
    EXPECT_GT(mesesComPagamento, 0) << base << ": nenhum pagamento da entidade, a comparação não prova nada";
    EXPECT_GT(mesesComRetencao, 0) << base << ": nenhum pagamento extraorçamentário, a comparação não prova nada";
    EXPECT_GT(mesesComSaldo, 0) << base << ": nenhum saldo a pagar, a comparação não prova nada";
    EXPECT_GT(mesesComPendencias, 0) << base << ": nenhuma pendência de conciliação, a comparação não prova nada";
}

// Each parameter value is a demonstration scale.
class DemoEquivalencia : public ::testing::TestWithParam<int> {};

// Builds a fresh demonstration installation in a temporary folder and compares the two forms on
// it. The folder is removed when temp goes out of scope.
TEST_P(DemoEquivalencia, FormasReescritasDevolvemAsMesmasLinhas)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    OpcoesDemo o;
    o.pasta = temp.path() + QStringLiteral("/demo");
    o.escala = GetParam();
    const ResumoDemo demo = CriaInstalacaoDemo(o);
    // The connection name includes the scale, so the instances for different scales use different
    // Qt connections.
    const QString nome = QStringLiteral("equivalencia_%1").arg(GetParam());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        ConfiguraConexao(db, demo.arquivoBanco);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        // The demonstration is compared for units 1101 and 1102.
        ComparaFormas(db, "demonstração na escala " + std::to_string(GetParam()), {1101, 1102});
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

// Runs the demonstration comparison at scales 1 and 3.
INSTANTIATE_TEST_SUITE_P(Escalas, DemoEquivalencia, ::testing::Values(1, 3));

// Base com as linhas de borda; os comentários dizem o que cada conta exercita.
TEST_F(BaseTeste, FormasReescritasDevolvemAsMesmasLinhasNasBordas)
{
    // Each account becomes one CONPLA_TCE row plus one CONDIA_TCE row per date.
    struct Conta {
        const char* balco;
        const char* tipo;
        const char* seq;  // nullptr = NULL
        // The date strings are spliced raw into SQL, so each must be a quoted literal or NULL.
        QVector<const char*> datas;  // lançamentos ("NULL" = data nula)
    };
    // The accounts cover new-in-month detection across month, year and null-date boundaries, as
    // the per-line notes say.
    const QVector<Conta> contas = {
        {"1111101", "A", "10", {"'28.02.2013'", "'01.03.2013'"}},   // fevereiro e março: não é nova em março
        {"1111102", "A", "11", {"'01.03.2013'"}},                   // primeiro dia do mês
        {"1111103", "A", "12", {"'31.03.2013'", "'01.04.2013'"}},   // último dia de um mês, primeiro do outro
        {"2111101", "A", "13", {"'15.03.2012'"}},                   // março de outro ano (EXTRACT conta)
        {"2111102", "A", "14", {"'10.02.2012'", "'10.03.2013'"}},   // mês anterior em outro ano
        {"2111103", "A", "15", {"'10.03.2014'", "'10.01.2014'"}},   // só no ano seguinte
        {"3111101", "A", "16", {"NULL", "'20.03.2013'"}},           // data nula
        {"3111102", "A", nullptr, {"'20.03.2013'"}},                // sem sequência (nula)
        {"3111103", "A", "  ", {"'05.05.2013'"}},                   // sem sequência (brancos)
        {"4111101", "S", "17", {"'20.03.2013'"}},                   // sintética
        {"4111102", "A", "18", {"'31.12.2012'", "'01.01.2013'"}},   // virada do ano
        {"5111101", "A", "19", {}},                                  // sem lançamento
        {"6111101", "A", "20", {"'29.02.2012'", "'31.12.2013'"}},   // dia 29 e último dia do ano
    };
    // Entry IDs run from 1 across all accounts, 19 in total, staying clear of the 1001+ IDs used
    // by the journal rows below.
    int id = 0;
    for (const Conta& c : contas) {
        executa(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TIPO, TITCO, D_C, CODIGO_TCE, SEQ_TCE) "
                               "VALUES (:B, :T, :TI, 'D', '1.1', :S)"),
                {{":B", QString::fromLatin1(c.balco)},
                 {":T", QString::fromLatin1(c.tipo)},
                 {":TI", QStringLiteral("CONTA ") + QString::fromLatin1(c.balco)},
                 {":S", c.seq ? QVariant(QString::fromLatin1(c.seq)) : QVariant()}});
        for (const char* d : c.datas) {
            // Odd IDs go to company 1 (unit 1101) and even IDs to company 2 (unit 1102). These
            // rows also carry IE 2, so they show up in MOVCONTA as a separate group.
            ++id;
            // Lançamentos de outra entidade (UG 2) em metade deles: as consultas não filtram UG.
            executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, UG, BALCO, DATAE, IE) VALUES (%1, %2, '%3', %4, 2)")
                        .arg(id)
                        .arg(id % 2 ? 1 : 2)
                        .arg(QString::fromLatin1(c.balco), QString::fromLatin1(d)));
        }
    }
    // Subcontas: com banco, duas na mesma conta, caixa ("000" e nulo), cadastradas no mês, no
    // fim do mês, no mesmo mês de outro ano, sem nome completo.
    const char* descon[] = {
        "('C1', 1, '001', '1234', 'BANCO UM', '1111102', '0001', NULL)",
        "('C2', 1, '001', NULL, NULL, '1111102', NULL, '31.03.2013')",
        "('C3', 1, '000', '1', 'CAIXA', '1111101', NULL, '01.03.2013')",
        "('C4', 1, NULL, '1', 'CAIXA NULO', '1111103', NULL, NULL)",
        "('C5', 2, '104', '99', 'OUTRA ENTIDADE', '1111101', '0002', '15.03.2013')",
        "('C6', 1, '237', '7', 'ANO ANTERIOR', '2111102', NULL, '15.03.2012')",
        "('C7', 1, '237', '8', NULL, '5111101', NULL, '01.04.2013')",
        "('C8', 1, '341', '9', 'SEM SEQUENCIA', '3111102', NULL, '28.02.2013')",
    };
    // Each tuple is appended as raw VALUES text in the column order listed.
    for (const char* v : descon)
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, NOME_COMPLETO, BALCO_TCE, "
                               "FONCODIGO, DT_INSERIR) VALUES ") +
                QString::fromLatin1(v));
    // Ordens de pagamento: com e sem rateio, não compensada, nos limites do mês, data nula.
    const char* ordens[] = {
        "(1, 'S', '01.03.2013')", "(2, 'S', '31.03.2013')", "(3, 'N', '15.03.2013')", "(4, 'S', '15.03.2013')",
        "(5, 'S', NULL)",         "(6, 'S', '01.04.2013')", "(7, 'S', '15.03.2012')", "(8, NULL, '10.06.2013')",
    };
    // ORDPAG rows hold only ORDPG, COMP and DTPAG.
    for (const char* v : ordens)
        executa(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES ") + QString::fromLatin1(v));
    // Order 4 gets two rateios, order 6 one, and one rateio has a null ORDPG.
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (1, 4)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (2, 4)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (3, 6)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (4, NULL)"));

    // Livro e extrato das contas com banco: conciliados antes, no dia e depois da data; marca
    // nula ou "N" com data de conciliação; origem nula; valores nulos ou zero; lançamento no
    // último dia, no seguinte, sem data e de outro ano; uma conta de caixa (fica de fora).
    const char* ordcai[] = {
        "(1, 'C1', '10.03.2013', '101', 'CONCILIADO ANTES', NULL, 100.00, 'S', '20.03.2013', 'TESOURARIA')",
        "(2, 'C1', '10.03.2013', '102', 'CONCILIADO NO DIA', 50.00, NULL, 'S', '31.03.2013', NULL)",
        "(3, 'C1', '31.03.2013', '103', 'CONCILIADO DEPOIS', 30.00, 0, 'S', '01.04.2013', 'TESOURARIA')",
        "(20, 'C1', '11.03.2013', '105', 'DEBITO CONCILIADO NO DIA', NULL, 60.00, 'S', '31.03.2013', NULL)",
        "(21, 'C1', '12.03.2013', NULL, 'EXTRATO DEBITADO NO DIA', 7.00, NULL, 'S', '31.03.2013', 'EXTRATO')",
        "(22, 'C1', '13.03.2013', NULL, 'EXTRATO CREDITADO NO DIA', NULL, 6.00, 'S', '31.03.2013', 'EXTRATO')",
        "(4, 'C1', '15.03.2013', NULL, 'MARCA N COM DATA', NULL, 70.00, 'N', '20.03.2013', NULL)",
        "(5, 'C1', '16.03.2013', NULL, 'MARCA NULA', 20.00, NULL, NULL, '20.03.2013', 'TESOURARIA')",
        "(6, 'C1', '17.03.2013', NULL, 'S SEM DATA', 5.00, NULL, 'S', NULL, 'TESOURARIA')",
        "(7, 'C1', '18.03.2013', NULL, 'EXTRATO A DEBITAR', 12.34, NULL, 'N', NULL, 'EXTRATO')",
        "(8, 'C1', '19.03.2013', NULL, 'EXTRATO A CREDITAR', NULL, 43.21, NULL, NULL, 'EXTRATO')",
        "(9, 'C1', '20.03.2013', NULL, 'EXTRATO CONCILIADO', 8.00, NULL, 'S', '25.03.2013', 'EXTRATO')",
        "(10, 'C1', '21.03.2013', NULL, 'VALORES NULOS', NULL, NULL, 'N', NULL, NULL)",
        "(11, 'C1', '22.03.2013', NULL, 'VALORES ZERO', 0, 0, 'N', NULL, 'TESOURARIA')",
        "(12, 'C1', '01.04.2013', NULL, 'DIA SEGUINTE', 9.00, NULL, 'N', NULL, 'TESOURARIA')",
        "(13, 'C1', NULL, NULL, 'SEM DATA', 9.00, NULL, 'N', NULL, 'TESOURARIA')",
        "(14, 'C1', '31.12.2012', '104', 'ANO ANTERIOR', NULL, 1000.00, 'N', NULL, 'TESOURARIA')",
        "(15, 'C1', '10.03.2013', NULL, 'MESMO DIA, REG MAIOR', 1.00, NULL, 'N', NULL, 'TESOURARIA')",
        "(16, 'C5', '05.02.2013', NULL, 'OUTRA ENTIDADE', NULL, 10.00, 'N', NULL, 'TESOURARIA')",
        "(17, 'C6', '05.03.2013', NULL, 'OUTRO BANCO', 3.00, 4.00, 'S', '06.03.2013', 'TESOURARIA')",
        "(18, 'C3', '05.03.2013', NULL, 'CAIXA', 3.00, NULL, 'N', NULL, 'TESOURARIA')",
        "(19, 'C4', '05.03.2013', NULL, 'CAIXA NULO', 3.00, NULL, 'N', NULL, 'TESOURARIA')",
    };
    // Each tuple fills REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, CONCILIADO, DTCONCILIA and
    // ORIGEM in that order.
    for (const char* v : ordcai)
        executa(QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, CONCILIADO, "
                               "DTCONCILIA, ORIGEM) VALUES ") +
                QString::fromLatin1(v));

    // Diário com valores: duas entidades com a mesma unidade gestora, outra unidade, entidade
    // nula, outro tipo de lançamento, nos limites do mês, outro ano, conta sintética, conta nula
    // e fora do plano, valores nulos e negativos.
    for (const char* v : {"(1, 1101)", "(2, 1102)", "(3, 1101)"})
        executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP) VALUES ") + QString::fromLatin1(v));
    // Journal IDs start at 1001, above the IDs given to the per-account entries. Columns are ID,
    // UG, BALCO, DATAE, IE, DEBIT, CREDI.
    const char* diario[] = {
        "(1001, 1, '1111101', '01.03.2013', 1, 10.00, NULL)",  "(1002, 1, '1111101', '31.03.2013', 1, 5.50, 2.25)",
        "(1003, 3, '1111101', '15.03.2013', 1, 1.00, 1.00)",   "(1004, 2, '1111101', '15.03.2013', 1, 100.00, 0)",
        "(1005, NULL, '1111101', '15.03.2013', 1, 7.00, 7.00)", "(1006, 1, '1111101', '15.03.2013', 35, 3.00, NULL)",
        "(1007, 1, '1111101', '15.03.2012', 1, 9.00, 9.00)",   "(1008, 1, '1111101', '01.04.2013', 1, 9.00, 9.00)",
        "(1009, 1, '4111101', '15.03.2013', 1, 9.00, 9.00)",   "(1010, 1, NULL, '15.03.2013', 1, 9.00, 9.00)",
        "(1011, 1, '9999999', '15.03.2013', 1, 9.00, 9.00)",   "(1012, 1, '3111102', '15.03.2013', NULL, -4.00, 4.00)",
        "(1013, 1, '1111102', '28.02.2013', 1, -1.00, NULL)",  "(1014, 3, '3111102', '20.03.2013', NULL, 0.01, NULL)",
    };
    // These rows carry DEBIT and CREDI, unlike the per-account entries, so MOVCONTA sums real
    // values.
    for (const char* v : diario)
        executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES ") +
                QString::fromLatin1(v));

    // Empenhos: descrição nula, longa e com acentos; reforço "S", "N" e nulo; valor zero e
    // negativo; dotação extraorçamentária, de outra entidade e sem entidade; fornecedor sem
    // cadastro; números repetidos; nos limites do mês e em outro ano.
    for (const char* v : {"(10, 1, '02', '01', '0201', 'N')", "(11, 2, '02', '01', '0202', 'N')",
                          "(12, 1, '02', '02', '0203', 'S')", "(13, NULL, '02', '03', '0204', 'N')",
                          "(14, 3, '03', '01', '0301', 'N')"})
        executa(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES ") +
                QString::fromLatin1(v));
    // Supplier 1 has a name and INSMF.
    executa(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'FORNECEDOR UM', '111')"));
    // Supplier 2 has a null name and INSMF, so the joined columns show the null marker in both
    // forms.
    executa(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, NULL, NULL)"));
    // A 993-character non-ASCII description (990 'Ç' plus "FIM") that both forms must return
    // identically.
    const QString longa = QString(u'Ç').repeated(990) + QStringLiteral("FIM");
    // A null reforco is bound as NULL, and a null produ QVariant gives a null description.
    struct Empenho {
        int pkemp, nempg, ficha, codif;
        const char* data;
        const char* valor;
        const char* reforco;
        QVariant produ;
    };
    // Commitments 1 and 2 share NEMPG 50, and 3 and 4 share NEMPG 40, to exercise the undefined
    // order within a number.
    const QVector<Empenho> empenhos = {
        {1, 50, 10, 1, "01.03.2013", "10.00", "N", QStringLiteral("MATERIAL DE LIMPEZA")},
        {2, 50, 14, 2, "31.03.2013", "20.00", nullptr, QVariant()},
        {3, 40, 10, 1, "15.03.2013", "30.00", nullptr, longa},
        {4, 40, 10, 1, "15.03.2013", "31.00", "N", QStringLiteral("SERVIÇO")},
        {5, 60, 10, 1, "16.03.2013", "5.00", "S", QStringLiteral("REFORÇO")},
        {6, 61, 10, 1, "16.03.2013", "0", "N", QStringLiteral("ZERO")},
        {7, 62, 10, 1, "16.03.2013", "-5.00", "N", QStringLiteral("ANULAÇÃO")},
        {8, 63, 11, 1, "16.03.2013", "5.00", "N", QStringLiteral("OUTRA ENTIDADE")},
        {9, 64, 12, 1, "16.03.2013", "5.00", "N", QStringLiteral("EXTRA")},
        {10, 65, 13, 1, "16.03.2013", "5.00", "N", QStringLiteral("SEM ENTIDADE")},
        {11, 66, 10, 9, "16.03.2013", "5.00", "N", QStringLiteral("SEM FORNECEDOR")},
        {12, 67, 10, 1, "28.02.2013", "5.00", "N", QStringLiteral("FEVEREIRO")},
        {13, 68, 10, 1, "01.04.2013", "5.00", "N", QStringLiteral("ABRIL")},
        {14, 69, 10, 1, "16.03.2012", "5.00", "N", QStringLiteral("OUTRO ANO")},
        {15, 10, 14, 2, "20.03.2013", "7.00", "N", QStringLiteral("MESMA UNIDADE, OUTRA ENTIDADE")},
    };
    // The date is quoted and the value is spliced as a numeric literal. REFORCO and PRODU are
    // bound, so null and accented text pass unchanged. Every commitment here gets TPEM 'OR'.
    for (const Empenho& e : empenhos)
        executa(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, REFORCO, PRODU, TPEM) "
                               "VALUES (%1, %2, %3, %4, '%5', %6, :R, :P, 'OR')")
                    .arg(e.pkemp)
                    .arg(e.nempg)
                    .arg(e.ficha)
                    .arg(e.codif)
                    .arg(QString::fromLatin1(e.data), QString::fromLatin1(e.valor)),
                {{":R", e.reforco ? QVariant(QString::fromLatin1(e.reforco)) : QVariant()}, {":P", e.produ}});

    // Rateios dos pagamentos: dois no mesmo empenho e dia (somados, a ordem é a do primeiro;
    // o do dia seguinte gravado antes do último dia do mês),
    // o mesmo empenho e dia noutra entidade da mesma unidade, rateio de empenho sem cadastro
    // (só conta para a ordem), documento "DESCON" (fica de fora, mas dá a ordem), documento e
    // ordem nulos, nos limites do mês, outro ano, outra unidade, dotação extraorçamentária com e
    // sem conta 3211, valor zero, empenho nulo, data nula, conta corrente sem cadastro, global.
    executa(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO) "
                           "VALUES (15, 1, '02', '05', '0205', 'S', '32110101')"));
    // PKEMP 16 uses allocation 15, whose BALCO starts with 3211. In PAGEMP2 it therefore gets
    // ORGAO "0407" (the first four characters of CODLO_ANT) and TIPO '2', even though EXTRA is
    // 'S'.
    executa(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, REFORCO, TPEM, CODLO_ANT) "
                           "VALUES (16, 70, 15, 1, '02.01.2013', 8.00, 'N', 'OR', '0407XX')"));
    // PKEMP 17 is global ('GL'), so NUMSUB comes from the rateio. Rateios 26 and 27 (NUMSUB 3 and
    // 4) stay separate rows in PAGEMP2.
    executa(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, REFORCO, TPEM) "
                           "VALUES (17, 71, 10, 1, '20.12.2012', 9.00, 'N', 'GL')"));
    // Extra allocations with a null BALCO, with a non-3211 BALCO in company 3, and with a 3237
    // BALCO, which PAGRETENCAO excludes.
    for (const char* v : {"(16, 1, '02', '06', '0206', 'S', NULL)", "(17, 3, '02', '07', '0207', 'S', '21880101')",
                          "(18, 1, '02', '08', '0208', 'S', '32370101')"})
        executa(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO) VALUES ") +
                QString::fromLatin1(v));
    // Each tuple is completed by replacing its one ')' with the date, value and reinforcement. For
    // example, "(18, 80, 16, 1, 'OR')" becomes "(18, 80, 16, 1, 'OR', '10.01.2013', 50.00, 'N')".
    for (const char* v : {"(18, 80, 16, 1, 'OR')", "(19, 81, 16, 9, 'OR')", "(20, 82, 17, 2, 'GL')", "(21, 83, 18, 1, 'OR')"})
        executa(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM, REFORCO) VALUES ") +
                QString::fromLatin1(v).replace(QStringLiteral(")"), QStringLiteral(", '10.01.2013', 50.00, 'N')")));
    // Columns are ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, CONTA, CHEQN. Rateio 17
    // is inserted before 16 so insertion order and dates disagree.
    const char* rateios[] = {
        "(10, 11, 101, 1, 50, NULL, '01.03.2013', 10.00, 'C1', '123')",
        "(11, 11, 100, 1, 50, NULL, '01.03.2013', 5.00, 'C1', '123')",
        "(12, 12, 99, 2, 50, NULL, '01.03.2013', 4.00, 'C1', '124')",
        "(13, 13, 7, 999, 40, NULL, '15.03.2013', 3.00, 'C1', NULL)",
        "(14, 13, 8, 3, 40, NULL, '15.03.2013', 3.00, 'C3', NULL)",
        "(15, 13, 9, 4, 40, NULL, '15.03.2013', 2.00, 'C1', 'DESCONTO')",
        "(17, 15, 20, 3, 40, NULL, '01.04.2013', 6.00, 'C2', '5')",
        "(16, 14, NULL, 3, 40, NULL, '31.03.2013', 6.00, 'C2', NULL)",
        "(18, 16, 21, 14, 69, NULL, '16.03.2012', 6.00, 'C1', '6')",
        "(19, 17, 22, 8, 63, NULL, '16.03.2013', 6.00, 'C5', '7')",
        "(20, 18, 23, 9, 64, NULL, '16.03.2013', 6.00, 'C1', '8')",
        "(21, 19, 24, 16, 70, NULL, '17.03.2013', 6.00, 'C6', '9')",
        "(22, 20, 25, 6, 61, NULL, '16.03.2013', 6.00, 'C1', '10')",
        "(23, 21, 26, 1, NULL, NULL, '20.03.2013', 6.00, 'C1', '11')",
        "(24, 22, 27, 1, 50, NULL, NULL, 6.00, 'C1', '12')",
        "(25, 23, 28, 1, 50, NULL, '21.03.2013', 6.00, 'ZZ', '13')",
        "(26, 24, 29, 17, 71, 3, '22.03.2013', 6.00, 'C1', '14')",
        "(27, 24, 30, 17, 71, 4, '22.03.2013', 1.00, 'C1', '14')",
        "(28, 25, 31, 15, 10, NULL, '20.03.2013', 2.50, 'C1', '15')",
        // Extraorçamentárias: conta nula, outra conta, 3237 (de outro arquivo), empenho de
        // fornecedor sem cadastro (fica de fora), global noutra entidade da mesma unidade.
        "(29, 26, 32, 18, 80, NULL, '05.03.2013', 3.00, 'C1', '16')",
        "(30, 27, 33, 19, 81, NULL, '05.03.2013', 3.00, 'C1', '17')",
        "(31, 28, 34, 20, 82, 6, '31.03.2013', 3.00, 'C2', NULL)",
        "(32, 29, 35, 21, 83, NULL, '06.03.2013', 3.00, 'C1', '18')",
        "(33, 30, 36, 18, 80, NULL, '01.03.2013', 3.00, 'C3', '19')",
        "(34, 31, 37, 18, 80, NULL, '01.04.2013', 3.00, 'C1', NULL)",
        "(35, 30, 38, 18, 80, NULL, '01.03.2013', 4.00, 'C3', '19')",
    };
    // Each tuple is appended raw after the fixed column list.
    for (const char* v : rateios)
        executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, "
                               "CONTA, CHEQN) VALUES ") +
                QString::fromLatin1(v));

    // Reforço e anulações: anulação que zera um saldo ainda não pago (some do mês seguinte),
    // anulação parcial, anulação de empenho já pago por inteiro, reforço do mesmo número e
    // ficha, anulação sem data.
    const char* movimentos[] = {
        "(40, NULL, 40, 10, 1, '20.03.2013', 100.00, 'S', 'OR')",
        "(41, 12, 67, 10, 1, '01.03.2013', -5.00, 'N', 'OR')",
        "(42, 3, 40, 10, 1, '05.04.2013', -20.00, 'N', 'OR')",
        "(43, 1, 50, 10, 1, '10.05.2013', -4.00, 'N', 'OR')",
        "(44, 13, 68, 10, 1, NULL, -5.00, 'N', 'OR')",
        "(45, 4, 40, 10, 1, '25.03.2013', -31.00, NULL, 'OR')",
    };
    // PKEMPA links an annulment to the commitment it reduces. PKEMP 41 cancels PKEMP 12 (5.00 on
    // 28.02.2013) on 01.03.2013. At 01.03 the strict "<" still leaves 5.00 payable, but at 31.03
    // the total is 5.00 − 5.00 = 0, so the row is not emitted.
    for (const char* v : movimentos)
        executa(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, REFORCO, TPEM) VALUES ") +
                QString::fromLatin1(v));

    // Unit 1103 has no TABEMPRESA row, so every unit-filtered query for it must come back empty in
    // both forms.
    ComparaFormas(db(), "base de bordas", {1101, 1102, 1103});
}

}  // namespace
