#include "siga/arquivos/Saldos.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

#include <cmath>

// COMBUSTIVEL, RESTOPAGAR e MOVRESTOPAGAR não filtram a entidade: leem o banco inteiro, como o
// TCM sempre recebeu.

QString CodigoCombustivelConsumo(const QString& combustivel) {
    const QString c = combustivel.trimmed();
    if (c == QLatin1String("G")) return QStringLiteral("01");
    if (c == QLatin1String("A")) return QStringLiteral("02");
    if (c == QLatin1String("D")) return QStringLiteral("03");
    if (c == QLatin1String("F")) return QStringLiteral("05");
    return QString();
}

double ArredondaCentesimos(double valor) {
    const qint64 milesimos = std::llround(valor * 1000.0);
    const qint64 absoluto = milesimos < 0 ? -milesimos : milesimos;
    const qint64 centavos = (absoluto + 5) / 10;
    return double(milesimos < 0 ? -centavos : centavos) / 100.0;
}

namespace {

// yyyymm de uma data; vazio (campo em branco) sem data.
QString AnoMes(const QDate& d) { return DataNula(d) ? QString() : d.toString(QStringLiteral("yyyyMM")); }

const QString CONTA_CAIXA_OU_BANCO = QStringLiteral("   ") + ContaCorrenteSql(QStringLiteral("B")) + QStringLiteral(" AS CONTA");

}  // namespace

void GeraRegulariza(Geracao& g) {
    // Lançado antes do mês e conciliado no mês. Um lado nulo (crédito ou débito) conta como
    // zero: a soma direta anularia o valor inteiro do lançamento.
    GeraPorConsulta(g, QStringLiteral("SELECT   A.REG, A.DTLAN, A.CHEQN, A.NOME,"
                       " (COALESCE(A.CREDI,0)+COALESCE(A.DEBIT,0)) AS VALOR, A.CONCILIADO, A.DTCONCILIA,") +
                           CONTA_CAIXA_OU_BANCO +
                           QStringLiteral(" FROM   ORDCAI A   INNER JOIN DESCON B     ON B.CONTA   = A.CONTA"
                                          "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                                          "   INNER JOIN CONPLA_TCE P ON P.BALCO   = B.BALCO_TCE WHERE"
                                          "   (Z.CODAUDESP = :UG)   AND (A.DTCONCILIA >= :DI And A.DTCONCILIA <= :DF)   AND (A.DTLAN < :DI)   AND ((A.DEBIT <> 0) OR (A.CREDI <> 0))"),
        {},
        [&](Consulta& q) {
            const QDate lancamento = q.data("DTLAN");
            const QDate conciliacao = q.data("DTCONCILIA");
            Registro r;                                                  //  1 tipo "1"
            r.x(4, g.Exercicio)                                          //  2 exercício
             .n(4, g.UnidadeGestora)                                     //  3 unidade gestora
             .x(34, q.texto("CONTA"))                                    //  4 conta
             .n(6, AnoMes(lancamento))                                   //  5 mês do lançamento
             .x(1, QString())                                            //  6 código fixo (branco)
             .n(1, QStringLiteral("1"))                                  //  7 código fixo
             .d8(lancamento)                                             //  8 data do lançamento
             .d8(conciliacao)                                            //  9 data da conciliação
             .n(8, q.texto("REG"))                                       // 10 número do lançamento
             .n(6, AnoMes(conciliacao))                                  // 11 mês da conciliação
             .x(100, LimpaTexto(q.texto("NOME")))                        // 12 histórico
             .v16(q.numero("VALOR"));                                    // 13 valor (crédito mais débito)
            g.grava(r);                                                  // 14 número do registro
        });
}

void GeraCombustivel(Geracao& g) {
    const QString competencia = g.AnoReferencia() + g.MesReferencia();  // aaaamm, a mesma em todo o arquivo
    GeraPorConsulta(g, QStringLiteral("SELECT   VEICULO.PLACA,   VEICULO.COMBUSTIVEL,   SUM(ICADREQ.QUAN2) AS CONSUMO,"
                       "   SUM(ICADREQ.VATO2) AS VALOR FROM   ICADREQ   INNER JOIN REQUI ON ICADREQ.REQUI=REQUI.REQUI"
                       "   INNER JOIN CADEST ON ICADREQ.CADPRO=CADEST.CADPRO"
                       "   INNER JOIN VEICULO ON ICADREQ.PLACA=VEICULO.PLACA"
                       "   INNER JOIN DESTINO ON VEICULO.DESTINO = DESTINO.COD"
                       "   INNER JOIN CENTROCUSTO ON ICADREQ.CODCCUSTO = CENTROCUSTO.CODCCUSTO WHERE"
                       "   (ICADREQ.PLACA IS NOT NULL) AND   (ICADREQ.QUAN2 > 0) AND   (REQUI.DTPAG >= :DI And REQUI.DTPAG <= :DF) GROUP BY VEICULO.PLACA, VEICULO.COMBUSTIVEL ORDER BY VEICULO.PLACA"),
        {},
        [&](Consulta& q) {
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(15, q.texto("PLACA"))                                    //  3 placa
             .n(2, CodigoCombustivelConsumo(q.texto("COMBUSTIVEL")))     //  4 combustível
             .v(7, ArredondaCentesimos(q.numero("CONSUMO")))             //  5 consumo
             .v16(q.numero("VALOR"))                                     //  6 valor
             .n(6, competencia);                                         //  7 competência
            g.grava(r);                                                  //  8 número do registro
        });
}

void GeraRestoPagar(Geracao& g) {
    // Função e subfunção só separam os grupos: o registro leva "00" e "0000".
    const QString competencia = g.AnoReferencia() + g.MesReferencia();  // aaaamm, a mesma em todo o arquivo
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   D.ANO_RESTO,   D.FRC AS \"FONCODIGO\","
                       "   SUBSTRING(COALESCE(D.CFPRO_ANT,'') FROM 1 FOR 2) AS FUNCAO,"
                       "   SUBSTRING(COALESCE(D.CFPRO_ANT,'') FROM 4 FOR 3) AS SUBFUNCAO,"
                       "   SUBSTRING(COALESCE(D.CATEC_ANT,'') FROM 3 FOR 1) AS NATUREZA,   SUM(D.VADEM) AS VALOR FROM"
                       "   CALCULA_APAGAR(:DI) A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA"
                                          "   INNER JOIN DESPES D ON D.PKEMP = A.PKEMP WHERE"
                                          "   (B.BALCO LIKE '3211%')   AND (A.VADEM > 0) GROUP BY 1,2,3,4,5"),
        {},
        [&](Consulta& q) {
            const double valor = q.numero("VALOR");
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .n(6, competencia)                                          //  3 competência
             .n(2, QStringLiteral("1"))                                  //  4 código fixo (branco e 1)
             .n(4, g.FonteTCE(q.texto("FONCODIGO")))                     //  5 fonte do TCM
             .x(2, QStringLiteral("00"))                                 //  6 função (fixo)
             .x(4, QStringLiteral("0000"))                               //  7 subfunção (fixo)
             .n(2, q.texto("NATUREZA"))                                  //  8 natureza
             .n(4, q.texto("ANO_RESTO"))                                 //  9 ano de origem
             .v16(valor)                                                 // 10 valor
             .v16(valor)                                                 // 11 valor, de novo
             .x(16, FormataValor(QStringLiteral("0"), 16));              // 12 zero
            g.grava(r);                                                  // 13 número do registro
        });
}

void GeraMovRestoPagar(Geracao& g) {
    // A subfunção do registro é a da dotação (B.SUBFUNCAO), par da função que já vem de lá; ela
    // também separa os grupos. O valor é a soma do grupo, a última coluna.
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   A.DATAE,   A.ANO_RESTO,   EXTRACT(YEAR FROM A.DATAE) AS ANO,"
                       "   B.FONCODIGO,   B.FUNCAO,   B.SUBFUNCAO,   B.PROGRAMA,"
                       "   SUBSTRING(COALESCE(A.CATEC,'') FROM 3 FOR 1) AS NATUREZA,   SUM(A.VADEM) FROM   DESPES A"
                       "   INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE   (A.VADEM < 0)   AND (A.DATAE >= :DI AND A.DATAE <= :DF)   AND (B.BALCO LIKE '3211%') GROUP BY 1,2,3,4,5,6,7,8"),
        {},
        [&](Consulta& q) {
            const QDate data = q.data("DATAE");
            const QVariant soma = q.valor(int(q.campos().size()) - 1);
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .n(6, AnoMes(data))                                         //  3 mês da movimentação
             .n(2, QStringLiteral("9"))                                  //  4 código fixo (branco e 9)
             .n(4, q.texto("ANO_RESTO"))                                 //  5 ano de origem
             .n(4, q.texto("ANO"))                                       //  6 ano da movimentação
             .n(4, g.FonteTCE(q.texto("FONCODIGO")))                     //  7 fonte do TCM
             .n(2, q.texto("FUNCAO"))                                    //  8 função
             .n(4, q.texto("SUBFUNCAO"))                                 //  9 subfunção da dotação
             .n(2, q.texto("NATUREZA"))                                  // 10 natureza
             .d8(data)                                                   // 11 data da movimentação
             .v16(soma.isNull() ? 0.0 : soma.toDouble());                // 12 valor (soma do grupo)
            g.grava(r);                                                  // 13 número do registro
        });
}

void GeraMovBancaria(Geracao& g) {
    // Cada transferência do mês dá dois registros (movimentos "8" e "2"), os dois na conta de
    // origem. Dentro da transferência, o "8" (primeira parte da união) vem antes.
    const auto parte = [&](const char* movimento) {
        return QStringLiteral("SELECT   T.NTRANSF, T.DTLAN,") + CONTA_CAIXA_OU_BANCO +
               QStringLiteral(",   B.BALCO, T.VALOR, T.NOME, COALESCE(T.CHEQN, T.NTRANSF) AS CHEQUE,"
                              "   CASE T.TIPODOCFINAN     WHEN 2 THEN 1     WHEN 3 THEN 2     WHEN 5 THEN 3"
                              "     WHEN 6 THEN 4     WHEN 1 THEN 5     ELSE 5   END AS TIPO, '") +
               QLatin1String(movimento) +
               QStringLiteral("' AS MOV FROM   TRANSFERENCIA T   INNER JOIN DESCON B ON B.CONTA = T.CONTAORIGEM"
                              "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA WHERE   (Z.CODAUDESP = :UG)"
                              "   AND (T.DTLAN >= :DI AND T.DTLAN <= :DF) ");
    };
    GeraPorConsulta(g, parte("8") + QStringLiteral(" UNION ") + parte("2") + QStringLiteral("ORDER BY 1, 9 DESC"),
        {},
        [&](Consulta& q) {
            const QDate data = q.data("DTLAN");
            Registro r;                                                  //  1 tipo "1"
            r.x(4, g.Exercicio)                                          //  2 exercício
             .n(4, g.UnidadeGestora)                                     //  3 unidade gestora
             .x(34, q.texto("CONTA"))                                    //  4 conta de origem
             .n(6, AnoMes(data))                                         //  5 mês
             .n(1, q.texto("MOV"))                                       //  6 tipo de movimento
             .x(1, QStringLiteral("0"))                                  //  7 código fixo
             .x(100, LimpaTexto(q.texto("NOME")))                        //  8 histórico
             .d8(data)                                                   //  9 data
             .v16(q.numero("VALOR"))                                     // 10 valor
             .n(8, q.texto("NTRANSF"))                                   // 11 número da transferência
             .n(1, q.texto("TIPO"))                                      // 12 tipo de documento
             .n(8, q.texto("CHEQUE"));                                   // 13 cheque ou documento
            g.grava(r);                                                  // 14 número do registro
        });
}
