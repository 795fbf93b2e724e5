#include "siga/arquivos/MovimentoContabil.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <cmath>

QString TipoMovimentoConta(const QString& conta, qint64 ie) {
    if (conta.startsWith(u'5') || conta.startsWith(u'6')) return QStringLiteral("3");
    if (ie <= 1) return QStringLiteral("1");
    if (ie <= 31) return QStringLiteral("3");
    return QStringLiteral("2");
}

QString TipoItemConciliacao(qint64 grupo) {
    switch (grupo) {
    case 0: return QStringLiteral("3");
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("1");
    case 3: return QStringLiteral("4");
    case 4: return QStringLiteral("8");
    default: return QString();
    }
}

QString DataItemConciliacao(const QDate& data, int mes, int ano) {
    if (!DataValida(data)) return FormataData(QDate(ano, mes, UltimoDiaMes(mes, ano)));
    if (data.month() == mes && data.year() == ano) return FormataData(data);
    return FormataData(QDate(ano, mes, 1));
}

namespace {

}  // namespace

// Os lançamentos do mês somados primeiro por entidade, conta, tipo e mês (uma leitura da faixa
// de datas e uma ordenação), e só esses grupos ligados ao plano e à entidade. Forma equivalente
// à do sistema (regra em Execucao.cpp): as junções só dependem de UG e BALCO, que são colunas do
// grupo, então cada grupo entra tantas vezes quanto cada uma das suas linhas entraria, e a soma
// das somas é a soma (NUMERIC é exato; um grupo só de nulos soma nulo, como as linhas nulas).
// A forma do sistema cruzava o índice de UG, que numa entidade grande é a tabela inteira.
QString SqlMovConta(bool soRelacionadas) {
    return QStringLiteral("SELECT   A.BALCO, SUM(A.CREDI) AS CREDI, SUM(A.DEBIT) AS DEBIT, A.IE, A.ANO, A.MES FROM"
                          "   (SELECT L.UG, L.BALCO, L.IE, EXTRACT(YEAR FROM L.DATAE) AS ANO,"
                          " EXTRACT(MONTH FROM L.DATAE) AS MES, SUM(L.CREDI) AS CREDI, SUM(L.DEBIT) AS DEBIT"
                          " FROM CONDIA_TCE L WHERE L.DATAE >= :DI AND L.DATAE <= :DF GROUP BY L.UG, L.BALCO, L.IE, EXTRACT(YEAR FROM L.DATAE), EXTRACT(MONTH FROM L.DATAE)) A"
                         "   INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO"
                         "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.UG WHERE   Z.CODAUDESP = :UG"
                         "   AND B.TIPO = 'A' ")
        + (soRelacionadas ? QStringLiteral(" AND B.SEQ_TCE IS NOT NULL ") : QString())
        + QStringLiteral("GROUP BY A.BALCO, A.IE, A.ANO, A.MES ORDER BY A.BALCO, A.IE");
}

void GeraMovConta(Geracao& g) {
    GeraPorConsulta(
        g,
        SqlMovConta(g.P.ignorarContasSemRelacionamento),
        {},
        [&](Consulta& q) {
            const QString conta = q.texto(QStringLiteral("BALCO"));
            const QString ano = q.texto(QStringLiteral("ANO"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, ano)                                                                      //  2 ano
                .n(4, g.UnidadeGestora)                                                      //  3 unidade gestora
                .x(34, conta)                                                                //  4 conta
                .x(1, TipoMovimentoConta(conta, q.inteiro(QStringLiteral("IE"))))            //  5 tipo do movimento
                .n(6, AnoMesConsulta(q))                                                     //  6 período
                .v16(std::fabs(q.numero(QStringLiteral("DEBIT"))))                           //  7 débitos
                .v16(std::fabs(q.numero(QStringLiteral("CREDI"))));                          //  8 créditos
            g.grava(r);                                                                      //  9 número do registro
        });
}

void GeraConcilia(Geracao& g) {
    const QString contas = g.P.ignorarContasSemRelacionamento ? QStringLiteral("        AND P.SEQ_TCE IS NOT NULL") : QString();
    const int mes = g.MesReferencia().toInt();
    const int ano = g.AnoReferencia().toInt();
    // O valor do item é crédito mais débito; um lado nulo conta zero (sem o COALESCE em cada
    // lado, um lado nulo anularia o item inteiro).
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   ") + ContaCorrenteSql(QStringLiteral("B"))
            + QStringLiteral(" AS CONTA,   COALESCE(A.REG, 0) AS REG, A.GRUPO, A.NOME,"
                             " A.DTLAN, A.CHEQN,   (COALESCE(A.CREDI, 0) + COALESCE(A.DEBIT, 0)) AS VALOR,"
                             " COALESCE(A.SALDO, 0) AS SALDO, A.ORIGEM_LANCAMENTO FROM   CONCILIA_TC(:DF) A "
                             "  INNER JOIN DESCON B ON B.CONTA = A.CONTA "
                             "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                             "  INNER JOIN CONPLA_TCE P ON P.BALCO   = B.BALCO_TCE "
                             "WHERE "
                             "  (Z.CODAUDESP = :UG) "
                             "  AND (A.GRUPO < 5) "
                             "  AND (B.BALCO NOT LIKE '3111%') "
                             "  AND (CAST(A.SALDO AS NUMERIC(14,2)) <> 0) ")
            + contas,
        {},
        [&](Consulta& q) {
            const QString data = DataItemConciliacao(q.data(QStringLiteral("DTLAN")), mes, ano);
            const qint64 grupo = q.inteiro(QStringLiteral("GRUPO"));
            const QString reg = QString::number(q.inteiro(QStringLiteral("REG")));
            const QString cheque = q.texto(QStringLiteral("CHEQN"));
            const bool temCheque = TemDigito(cheque);
            const double valor = grupo <= 0 ? q.numero(QStringLiteral("SALDO")) : q.numero(QStringLiteral("VALOR"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, data.mid(4, 4))                                                           //  2 ano
                .n(4, g.UnidadeGestora)                                                      //  3 unidade gestora
                .x(34, q.texto(QStringLiteral("CONTA")))                                     //  4 conta
                .n(6, data.mid(4, 4) + data.mid(2, 2))                                       //  5 período
                .x(1, QStringLiteral("0"))                                                   //  6 código fixo
                .n(1, TipoItemConciliacao(grupo))                                            //  7 tipo do item
                .x(100, LimpaTexto(q.texto(QStringLiteral("NOME"))))                         //  8 descrição
                .x(8, data)                                                                  //  9 data do item
                .v16(std::fabs(valor))                                                       // 10 valor
                .n(8, reg)                                                                   // 11 número do registro
                .x(1, TipoDocumento(cheque))                                                 // 12 tipo do documento
                .n(8, temCheque ? NumeroDocumento(cheque) : reg);                            // 13 número do documento
            g.grava(r);                                                                      // 14 número do registro
        });
}
