/*
 * Builds the two monthly payment files, NOTAFISC and FOLHAPGT, as fixed-width records. Each
 * function gives GeraPorConsulta one SQL command, filtered by the managing unit (:UG) and the
 * period (:DI to :DF), plus a lambda that turns each result row into a Registro and writes it with
 * g.grava. The trailing comments number the layout fields in the order the chained calls add them.
 * Amounts go through std::fabs, so every value field is written without a sign.
 */
#include "siga/arquivos/DocumentosPagamento.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <cmath>

// Only non-extra budget entries of the unit are kept, and a note whose number is all zeros is left
// out. Notes are summed per payment group. SUBEM repeats NEMPG unless TPEM is "GL", in which case
// it takes the empenho's own SUBEM.
void GeraNotaFisc(Geracao& g) {
    // Cada nota vai uma vez por dia de pagamento do empenho, com o seu valor: os pagamentos
    // entram como (empenho, número, dia) distintos, e não linha a linha, o que multiplicaria a
    // nota pelo número de linhas de pagamento do dia.
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   (C.PODER||C.ORGAO) AS ORGAO, C.UNIDADE, P.NEMPG, P.DTLAN AS DTPAG, A.NOTA,"
                       "   EXTRACT(YEAR FROM P.DTLAN) AS ANO, EXTRACT(MONTH FROM P.DTLAN) AS MES,"
                       "   A.SERIE, D.INSMF, D.NOME, A.DTLAN, E.TPEM,"
                       "   CASE     WHEN E.TPEM = 'GL' THEN E.SUBEM     ELSE P.NEMPG   END AS \"SUBEM\","
                       "   SUM(A.VALOR) AS VALOR FROM   NOTA A"
                       "   INNER JOIN (SELECT DISTINCT R.PKEMP, R.NEMPG, R.DTLAN FROM RATEIO_PAGAMENTO R"
                       "     WHERE R.DTLAN >= :DI AND R.DTLAN <= :DF AND R.DTLAN IS NOT NULL) P ON P.PKEMP = A.PKEMP"
                             "   INNER JOIN DESPES E ON E.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = E.FICHA"
                             "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   INNER JOIN DESFOR D ON D.CODIF = E.CODIF"
                             " WHERE   (Z.CODAUDESP = :UG) "
                             "  AND (C.EXTRA = 'N') "
                             "  AND (A.NOTA <> '000000000000') "
                             "GROUP BY "
                             "   C.PODER, C.ORGAO, C.UNIDADE, P.NEMPG, P.DTLAN, A.NOTA, "
                             "   A.SERIE, D.INSMF, D.NOME, A.DTLAN, E.TPEM, "
                             "   CASE WHEN E.TPEM = 'GL' THEN E.SUBEM ELSE P.NEMPG END"),
        {},
        [&](Consulta& q) {
            // NEMPG is read once because it serves both the error key and field 4.
            const QString nempg = q.texto(QStringLiteral("NEMPG"));
            // A null VALOR means the SUM found no note value. It is logged below, but the row is
            // not skipped.
            const bool semValor = q.nulo(QStringLiteral("VALOR"));
            // The error is recorded before the record is written. The record is still written,
            // with 0 in field 14.
            if (semValor)
                g.RegistraErro(QStringLiteral("NOTA FISCAL"), nempg,
                               QStringLiteral("O VALOR DA NOTA FISCAL ESTA VÁZIO PARA O EMPRENHO"),
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", \"EMPENHOS\", NA ABA \"NOTA\""));
            // INSMF feeds two fields: its digits only in field 10, and the person type, chosen by
            // TipoPessoa, in field 12.
            const QString insmf = q.texto(QStringLiteral("INSMF"));
            // ANO here is the year of the payment date (P.DTLAN), not of the note.
            const QString ano = q.texto(QStringLiteral("ANO"));
            Registro r;                                                                      //  1 tipo "1"
            // Field 6 drops the first two characters of NOTA and keeps the next ten. For example,
            // "001234567890" becomes "1234567890". Field 18 keeps only the first four characters
            // of PODER||ORGAO.
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(10, nempg)                                                                //  4 número do empenho
                .d8(q.data(QStringLiteral("DTPAG")))                                         //  5 data do pagamento
                .x(10, LimpaTexto(q.texto(QStringLiteral("NOTA")).mid(2, 10)))               //  6 número da nota
                .n(4, ano)                                                                   //  7 ano do pagamento
                .x(3, LimpaTexto(q.texto(QStringLiteral("SERIE"))))                          //  8 série
                .brancos(3)                                                                  //  9 reservado
                .x(14, LimpaTexto(SoNumeros(insmf)))                                         // 10 CPF/CNPJ
                .x(50, LimpaTexto(q.texto(QStringLiteral("NOME"))))                          // 11 fornecedor
                .n(1, Geracao::TipoPessoa(insmf, QStringLiteral("1"), QStringLiteral("2")))  // 12 tipo de pessoa
                .d8(q.data(QStringLiteral("DTLAN")))                                         // 13 data da nota
                .v16(semValor ? 0.0 : std::fabs(q.numero(QStringLiteral("VALOR"))))          // 14 valor da nota
                .brancos(16)                                                                 // 15 reservado
                .brancos(120)                                                                // 16 reservado
                .n(6, AnoMesConsulta(q))                                                     // 17 período
                .n(4, q.texto(QStringLiteral("ORGAO")).left(4))                              // 18 órgão
                .n(10, q.texto(QStringLiteral("SUBEM")));                                    // 19 subempenho
            // One record is written per grouped row, so a note paid on two different days appears
            // twice.
            g.grava(r);                                                                      // 20 número do registro
        });
}

// Only positive payments in the period are kept, and only for entries whose CATEC starts with
// "3.1". Values are summed per empenho, payment date and subempenho key. The ORDER BY makes the
// records come out in empenho-number order.
void GeraFolhaPgt(Geracao& g) {
    // Só o documento que começa com "DESCON" fica de fora; o pagamento sem documento fica.
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   B.UNIDADE, (B.PODER||B.ORGAO) AS ORGAO, R.NEMPG, R.DTLAN AS \"DTPAG\","
                       " EXTRACT(YEAR FROM D.DATAE) AS ANO, D.TPEM,   EXTRACT(YEAR FROM R.DTLAN) AS COMP,"
                       " EXTRACT(MONTH FROM R.DTLAN) AS MES,   D.PRODU, SUM(R.VALOR) AS \"VAPAG\","
                       "   CASE WHEN D.TPEM = 'GL' THEN R.NUMSUB ELSE R.NEMPG END AS \"NUMSUB\" FROM   RATEIO_PAGAMENTO R"
                       "   INNER JOIN DESPES D ON D.PKEMP = R.PKEMP   INNER JOIN DESDIS B ON B.FICHA = D.FICHA"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA   INNER JOIN DESFOR F ON F.CODIF = D.CODIF"
                       " WHERE   (Z.CODAUDESP = :UG) "
                       "  AND (R.VALOR > 0 AND B.EXTRA = 'N') "
                       "  AND ((R.DTLAN >= :DI AND R.DTLAN <= :DF)) "
                             "  AND (SUBSTRING(D.CATEC FROM 1 FOR 3) = '3.1') "
                             "  AND ((R.CHEQN IS NULL) OR (NOT R.CHEQN LIKE 'DESCON%')) "
                             "GROUP BY  B.UNIDADE, B.PODER, B.ORGAO, R.NEMPG, R.DTLAN, D.DATAE, D.TPEM, D.PRODU, "
                             "  CASE WHEN D.TPEM = 'GL' THEN R.NUMSUB ELSE R.NEMPG END "
                             "ORDER BY R.NEMPG"),
        {},
        [&](Consulta& q) {
            // Unlike in NOTAFISC, ANO here comes from the empenho date (D.DATAE). It fills both
            // field 6 and field 8, while the month in field 7 comes from the payment date.
            const QString ano = q.texto(QStringLiteral("ANO"));
            // PRODU has its line breaks removed before cleaning, so a multi-line description still
            // fits in the single 120-character field.
            Registro r;                                                                      //  1 tipo "1"
            // Field 11 joins COMP, the payment year, with MES padded to two digits, so MES "3"
            // adds "03". Field 12 passes ORGAO to n(4) uncut, and field 13 goes out as text.
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  4 número do empenho
                .d8(q.data(QStringLiteral("DTPAG")))                                         //  5 data do pagamento
                .n(4, ano)                                                                   //  6 ano do empenho
                .n(2, q.texto(QStringLiteral("MES")))                                        //  7 mês do pagamento
                .n(4, ano)                                                                   //  8 ano do empenho, de novo
                .x(120, LimpaTexto(RemoveQuebras(q.texto(QStringLiteral("PRODU")))))         //  9 descrição
                .v16(std::fabs(q.numero(QStringLiteral("VAPAG"))))                           // 10 valor pago
                .n(6, q.texto(QStringLiteral("COMP")) + ZerosEsquerda(q.texto(QStringLiteral("MES")), 2))  // 11 período
                .n(4, q.texto(QStringLiteral("ORGAO")))                                      // 12 órgão, sem cortar antes
                .x(10, LimpaTexto(q.texto(QStringLiteral("NUMSUB"))));                       // 13 subempenho, à esquerda
            // Each grouped payment row yields exactly one record. No error is logged here, unlike
            // in NOTAFISC.
            g.grava(r);                                                                      // 14 número do registro
        });
}
