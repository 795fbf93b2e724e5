// As consultas que rodam numa forma equivalente à do sistema (verificações da geração e
// CONTACONT): as duas formas, lado a lado, devolvem as mesmas linhas em todos os meses, no banco
// de demonstração em duas escalas e numa base pequena com as linhas de borda (datas nulas, fim e
// começo de mês, outro ano, outra entidade, subcontas repetidas).
#include "apoio/apoio.h"

#include "vora-demo/VoraDemo.h"

#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/arquivos/PlanoContas.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Parametros.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <memory>

namespace {

// As formas do sistema, como ele as escreve: a referência das comparações.
QString PagamentoSemRateioOriginal(const QString& ini, const QString& fim)
{
    return QStringLiteral("SELECT   ORDPAG.ORDPG FROM   ORDPAG   LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = "
                          "ORDPAG.ORDPG WHERE   ID IS NULL   AND ORDPAG.COMP = 'S'   AND ORDPAG.DTPAG >= ") +
           ini + QStringLiteral(" ") + QStringLiteral("  AND ORDPAG.DTPAG <= ") + fim;
}

QString ContasComLancamentoOriginal()
{
    return QStringLiteral("SELECT DISTINCT  A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C,  C.BANCO, C.AGENCIA, "
                          "C.CONTA FROM   CONPLA_TCE A  INNER JOIN CONDIA_TCE E ON E.BALCO     = A.BALCO  LEFT  JOIN "
                          "DESCON C     ON C.BALCO_TCE = A.BALCO WHERE   A.TIPO = 'A' ");
}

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

// Linhas na ordem em que vieram, cada coluna como texto ("<nulo>" para NULL).
QVector<QStringList> Linhas(QSqlDatabase db, const QString& sql)
{
    QVector<QStringList> linhas;
    Consulta q(db, sql);
    const int n = int(q.campos().size());
    for (; !q.fim(); q.proximo()) {
        QStringList l;
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.valor(i);
            l << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
        }
        linhas << l;
    }
    return linhas;
}

QSet<QString> Conjunto(const QVector<QStringList>& linhas, int coluna)
{
    QSet<QString> s;
    for (const QStringList& l : linhas)
        s.insert(l.value(coluna));
    return s;
}

// As comparações de todos os meses de 2013 numa base.
void ComparaFormas(QSqlDatabase db, const std::string& base)
{
    // Verificação das contas: o mesmo conjunto de (conta, sequência) e a mesma recusa.
    {
        QSet<QString> original, nova;
        for (const QStringList& l : Linhas(db, ContasComLancamentoOriginal()))
            original.insert(l.value(0) + u'|' + l.value(2));
        const auto novas = Linhas(db, SqlContaSemRelacionamento());
        for (const QStringList& l : novas)
            nova.insert(l.value(0) + u'|' + l.value(1));
        EXPECT_EQ(original, nova) << base;
        EXPECT_EQ(Conjunto(novas, 0).size(), novas.size()) << base << ": conta repetida";
    }

    int mesesComLinhas = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        QString ini, fim;
        DatasDoMes(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')), QStringLiteral("2013"), ini, fim);
        const QString MM = ini.mid(4, 2);
        const std::string onde = base + ", mês " + MM.toStdString();

        // Pagamentos sem rateio: só importa se há; a linha achada é uma das da forma original.
        const QSet<QString> semRateio = Conjunto(Linhas(db, PagamentoSemRateioOriginal(ini, fim)), 0);
        const auto primeira = Linhas(db, SqlPagamentoSemRateio(ini, fim));
        ASSERT_LE(primeira.size(), 1) << onde;
        EXPECT_EQ(primeira.isEmpty(), semRateio.isEmpty()) << onde;
        if (!primeira.isEmpty())
            EXPECT_TRUE(semRateio.contains(primeira[0].value(0))) << onde;

        // CONTACONT: as mesmas linhas na mesma ordem, com e sem o filtro das relacionadas.
        for (const QString& F : {QString(), QStringLiteral(" AND (A.SEQ_TCE IS NOT NULL) ")}) {
            const auto original = Linhas(db, ContaContOriginal(F, MM, ini, fim));
            EXPECT_EQ(original, Linhas(db, SqlContaCont(F, MM, ini, fim))) << onde << (F.isEmpty() ? "" : ", filtro");
            if (F.isEmpty() && !original.isEmpty())
                ++mesesComLinhas;
        }
    }
    EXPECT_GT(mesesComLinhas, 0) << base << ": nenhum mês com contas novas, a comparação não prova nada";
}

class DemoEquivalencia : public ::testing::TestWithParam<int> {};

TEST_P(DemoEquivalencia, FormasReescritasDevolvemAsMesmasLinhas)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    OpcoesDemo o;
    o.pasta = temp.path() + QStringLiteral("/demo");
    o.escala = GetParam();
    const ResumoDemo demo = CriaInstalacaoDemo(o);
    const QString nome = QStringLiteral("equivalencia_%1").arg(GetParam());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        ConfiguraConexao(db, demo.arquivoBanco);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        ComparaFormas(db, "demonstração na escala " + std::to_string(GetParam()));
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

INSTANTIATE_TEST_SUITE_P(Escalas, DemoEquivalencia, ::testing::Values(1, 3));

// Base com as linhas de borda; os comentários dizem o que cada conta exercita.
TEST_F(BaseTeste, FormasReescritasDevolvemAsMesmasLinhasNasBordas)
{
    struct Conta {
        const char* balco;
        const char* tipo;
        const char* seq;  // nullptr = NULL
        QVector<const char*> datas;  // lançamentos ("NULL" = data nula)
    };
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
    int id = 0;
    for (const Conta& c : contas) {
        executa(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TIPO, TITCO, D_C, CODIGO_TCE, SEQ_TCE) "
                               "VALUES (:B, :T, :TI, 'D', '1.1', :S)"),
                {{":B", QString::fromLatin1(c.balco)},
                 {":T", QString::fromLatin1(c.tipo)},
                 {":TI", QStringLiteral("CONTA ") + QString::fromLatin1(c.balco)},
                 {":S", c.seq ? QVariant(QString::fromLatin1(c.seq)) : QVariant()}});
        for (const char* d : c.datas) {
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
    for (const char* v : descon)
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, NOME_COMPLETO, BALCO_TCE, "
                               "FONCODIGO, DT_INSERIR) VALUES ") +
                QString::fromLatin1(v));
    // Ordens de pagamento: com e sem rateio, não compensada, nos limites do mês, data nula.
    const char* ordens[] = {
        "(1, 'S', '01.03.2013')", "(2, 'S', '31.03.2013')", "(3, 'N', '15.03.2013')", "(4, 'S', '15.03.2013')",
        "(5, 'S', NULL)",         "(6, 'S', '01.04.2013')", "(7, 'S', '15.03.2012')", "(8, NULL, '10.06.2013')",
    };
    for (const char* v : ordens)
        executa(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES ") + QString::fromLatin1(v));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (1, 4)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (2, 4)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (3, 6)"));
    executa(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG) VALUES (4, NULL)"));

    ComparaFormas(db(), "base de bordas");
}

}  // namespace
