#include "siga/arquivos/Pagamentos.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <cmath>

namespace {

const QString CONTA_PAGADORA = ContaCorrenteSql(QStringLiteral("E"));

}  // namespace

// O comando de PAGEMP2 (unidade gestora em :UG).
// A ordem de pagamento (sub-select do primeiro rateio do mesmo empenho e data) só depende de
// NEMPG e DTLAN, colunas do agrupamento: agrupa-se primeiro pelas demais e busca-se a ordem uma
// vez por grupo, no lugar de duas por linha do mês (na lista das colunas e na do agrupamento).
// O sub-select é o mesmo, com as mesmas entradas: mesmas linhas na mesma ordem (a do
// agrupamento, que a coluna da ordem não desempata). Regra em Execucao.cpp.
QString SqlPagEmp2() {
    return QStringLiteral("SELECT   P.UNIDADE, P.NEMPG, P.DTPAG, P.TPEM, P.ORGAO, P.TIPO, P.CONTA, P.ANO, P.COMP, P.MES,"
                          "   P.CHEQN, P.NUMSUB,"
                          "   (SELECT FIRST 1      R1.ORDPGSEQ    FROM RATEIO_PAGAMENTO R1"
                          "         INNER JOIN DESPES B1 ON B1.PKEMP = R1.PKEMP    WHERE      (R1.NEMPG = P.NEMPG)"
                          "      AND (R1.DTLAN = P.DTPAG)  ) AS \"ORDPGSEQ\",   P.VALOR FROM ("
                          "SELECT   C.UNIDADE, R.NEMPG, R.DTLAN AS \"DTPAG\", B.TPEM,"
                          "   CASE SUBSTRING(C.BALCO FROM 1 FOR 4)     WHEN '3211' THEN SUBSTRING( B.CODLO_ANT FROM 1 FOR 4)"
                          "     ELSE (C.PODER||C.ORGAO)   END AS \"ORGAO\","
                          "   CASE SUBSTRING(C.BALCO FROM 1 FOR 4)     WHEN '3211' THEN '2'     ELSE '1'   END AS \"TIPO\",   ")
        + CONTA_PAGADORA
        + QStringLiteral(" AS \"CONTA\",   EXTRACT(YEAR FROM B.DATAE) AS ANO,   EXTRACT(YEAR FROM R.DTLAN) AS COMP,"
                         "   EXTRACT(MONTH FROM R.DTLAN) AS MES,   R.CHEQN,"
                         "   CASE     WHEN B.TPEM = 'GL' THEN R.NUMSUB     ELSE R.NEMPG   END AS \"NUMSUB\","
                         "   SUM(R.VALOR) AS VALOR FROM"
                         "   RATEIO_PAGAMENTO R   INNER JOIN DESPES B ON B.PKEMP = R.PKEMP"
                         "   INNER JOIN DESFOR D ON D.CODIF = B.CODIF   INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                         "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   INNER JOIN DESCON E ON E.CONTA = R.CONTA"
                         " WHERE   (Z.CODAUDESP = :UG) "
                         "  AND ((R.DTLAN >= :DI AND R.DTLAN <= :DF)) "
                         "  AND ((R.CHEQN IS NULL) OR (NOT R.CHEQN LIKE 'DESCON%')) "
                         "  AND ((C.EXTRA = 'N') OR (C.BALCO LIKE '3211%')) "
                         "  AND (B.VADEM > 0) "
                         "GROUP BY "
                         "1,2,3,4,5,6,7,8,9,10,11,12) P");
}

void GeraPagEmp2(Geracao& g) {
    // Só o documento que começa com "DESCON" fica de fora: um pagamento sem documento é
    // pagamento (NOT NULL LIKE ... daria nulo e o perderia).
    GeraPorConsulta(
        g,
        SqlPagEmp2(),
        {},
        [&](Consulta& q) {
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  4 número do empenho
                .d8(q.data(QStringLiteral("DTPAG")))                                         //  5 data do pagamento
                .n(4, q.texto(QStringLiteral("ANO")))                                        //  6 ano do empenho
                .v16(std::fabs(q.numero(QStringLiteral("VALOR"))))                           //  7 valor pago, sem sinal
                .x(34, q.texto(QStringLiteral("CONTA")))                                     //  8 conta bancária
                .x(1, QStringLiteral("2"))                                                   //  9 código fixo
                .n(8, q.texto(QStringLiteral("CHEQN")))                                      // 10 cheque ou documento
                .n(20, q.texto(QStringLiteral("ORDPGSEQ")))                                  // 11 ordem de pagamento
                .n(6, q.texto(QStringLiteral("COMP")) + ZerosEsquerda(q.texto(QStringLiteral("MES")), 2))  // 12 período
                .n(4, q.texto(QStringLiteral("ORGAO")).left(4))                              // 13 órgão
                .n(10, q.texto(QStringLiteral("NUMSUB")))                                    // 14 subempenho
                .x(1, q.texto(QStringLiteral("TIPO")));                                      // 15 tipo do pagamento
            g.grava(r);                                                                      // 16 número do registro
        });
}

void GeraRetencao(Geracao& g) {
    const QString conta = QStringLiteral(
        "COALESCE(D.BALCO_TCE, ('4'||SUBSTRING(D.CODRE FROM 1 FOR 4)||SUBSTRING(D.CODRE FROM 6 FOR 2)"
        "||SUBSTRING(D.CODRE FROM 9 FOR 2)))");
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   B.NEMPG, A.DTLAN AS DTPAG,   ") + conta
            + QStringLiteral(" AS \"CONTA\",   (C.PODER||C.ORGAO) AS ORGAO, C.UNIDADE, B.TPEM,"
                             "   EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES,"
                             " EXTRACT(YEAR FROM A.DTLAN) AS EXERCICIO,"
                             "   CASE WHEN B.TPEM = 'GL' THEN A.NUMSUB ELSE B.NEMPG END AS \"NUMSUB\","
                             "   SUM(A.VAREC) AS \"VAREC\" FROM   RECEIT A   INNER JOIN DESCON T ON T.CONTA = A.CONTA"
                             "   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                             "   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA"
                             " WHERE   (Z.CODAUDESP = :UG) "
                             "  AND (A.DTLAN >= :DI AND A.DTLAN <= :DF) "
                             "GROUP BY "
                             "  B.NEMPG, A.DTLAN, ")
            + conta
            + QStringLiteral(", "
                             "  C.PODER, C.ORGAO, C.UNIDADE, B.TPEM, "
                             "  CASE WHEN B.TPEM = 'GL' THEN A.NUMSUB ELSE B.NEMPG END"),
        {},
        [&](Consulta& q) {
            const QString ano = q.texto(QStringLiteral("ANO"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  4 número do empenho
                .n(4, ano)                                                                   //  5 ano
                .n(4, q.texto(QStringLiteral("EXERCICIO")))                                  //  6 exercício
                .d8(q.data(QStringLiteral("DTPAG")))                                         //  7 data da retenção
                .x(34, q.texto(QStringLiteral("CONTA")))                                     //  8 conta da retenção
                .v16(std::fabs(q.numero(QStringLiteral("VAREC"))))                           //  9 valor retido
                .n(6, AnoMesConsulta(q))                                                     // 10 período
                .n(4, q.texto(QStringLiteral("ORGAO")))                                      // 11 órgão, sem cortar antes
                .n(10, q.texto(QStringLiteral("NUMSUB")));                                   // 12 subempenho
            g.grava(r);                                                                      // 13 número do registro
        });
}

// O comando de PAGRETENCAO (unidade gestora em :UG).
// O fornecedor não vai ao arquivo: basta que exista (é a chave de DESFOR, a junção não repetia
// linhas). Como EXISTS que cita a entidade, só é verificado depois dos filtros da dotação e da
// unidade (a igualdade de Z com C é a da própria junção), e não em cada rateio do mês; mesmas
// linhas na mesma ordem (regra em Execucao.cpp).
QString SqlPagRetencao() {
    return QStringLiteral("SELECT   C.UNIDADE, (C.PODER||C.ORGAO) AS \"ORGAO\",   B.NEMPG,"
                          "   EXTRACT(YEAR FROM R.DTLAN) AS \"ANO\",   EXTRACT(YEAR FROM B.DATAE) AS \"ANO_EMP\","
                          "   R.DTLAN AS \"DTPAG\",   E.BALCO,   ")
        + CONTA_PAGADORA + QStringLiteral(" AS CONTA,   ") + CONTA_PAGADORA
        + QStringLiteral(" AS CONTA_PAG,   SUM(R.VALOR) AS \"VALOR\",   EXTRACT(MONTH FROM R.DTLAN) AS \"MES\","
                         "   R.CHEQN, B.TPEM,   CASE WHEN B.TPEM = 'GL' THEN R.NUMSUB ELSE B.NEMPG END AS \"NUMSUB\""
                         " FROM   RATEIO_PAGAMENTO R   INNER JOIN DESPES B ON B.PKEMP = R.PKEMP"
                         "   INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                         "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   INNER JOIN DESCON E ON E.CONTA = R.CONTA"
                         " WHERE   (Z.CODAUDESP = :UG) "
                         "  AND EXISTS (SELECT 1 FROM DESFOR D WHERE D.CODIF = B.CODIF AND Z.EMPRESA = C.EMPRESA) "
                         "  AND ((R.DTLAN >= :DI AND R.DTLAN <= :DF)) "
                         "  AND (C.EXTRA = 'S') "
                         "  AND (B.VADEM > 0) "
                         "  AND ((C.BALCO IS NULL) OR ((NOT C.BALCO LIKE '3211%') "
                         "  AND (NOT C.BALCO LIKE '3237%'))) "
                         "GROUP BY "
                         "  C.UNIDADE, (C.PODER||C.ORGAO), B.NEMPG, EXTRACT(YEAR FROM R.DTLAN), EXTRACT(YEAR FROM B.DATAE), "
                         "  R.DTLAN, E.BALCO, ")
        + CONTA_PAGADORA
        + QStringLiteral(", EXTRACT(MONTH FROM R.DTLAN), R.CHEQN, B.TPEM, "
                         "  CASE WHEN B.TPEM = 'GL' THEN R.NUMSUB ELSE B.NEMPG END");
}

void GeraPagRetencao(Geracao& g) {
    // Toda extraorçamentária que não é 3211 (PAGEMP2) nem 3237 (PAGEXTRAORC) vem para cá,
    // também a de conta nula, que de outro modo não iria a arquivo nenhum.
    GeraPorConsulta(
        g,
        SqlPagRetencao(),
        {},
        [&](Consulta& q) {
            const QString cheque = q.texto(QStringLiteral("CHEQN"));
            const bool temCheque = TemDigito(cheque);
            const double valor = std::fabs(q.numero(QStringLiteral("VALOR")));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(4, q.texto(QStringLiteral("ORGAO")))                                      //  4 órgão
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  5 número do empenho
                .n(10, q.texto(QStringLiteral("NUMSUB")))                                    //  6 subempenho
                .x(34, q.texto(QStringLiteral("CONTA")))                                     //  7 conta
                .v16(valor)                                                                  //  8 valor pago
                .n(6, AnoMesConsulta(q))                                                     //  9 período
                .d8(q.data(QStringLiteral("DTPAG")))                                         // 10 data do pagamento
                .x(34, q.texto(QStringLiteral("CONTA_PAG")))                                 // 11 conta pagadora
                .brancos(34)                                                                 // 12 reservado
                .brancos(34)                                                                 // 13 reservado
                .x(1, TipoDocumento(cheque))                                                 // 14 tipo do documento
                .brancos(1)                                                                  // 15 reservado
                .brancos(1);                                                                 // 16 reservado
            if (temCheque)
                r.n(8, NumeroDocumento(cheque));                                             // 17 número do documento
            else
                r.brancos(8);                                                                // 17 sem documento
            r.brancos(8)                                                                     // 18 reservado
                .brancos(8)                                                                  // 19 reservado
                .v16(valor)                                                                  // 20 valor pago, de novo
                .v16(0)                                                                      // 21 zero
                .v16(0)                                                                      // 22 zero
                .n(4, q.texto(QStringLiteral("ANO_EMP")));                                   // 23 ano do empenho
            g.grava(r);                                                                      // 24 número do registro
        });
}

void GeraPagExtraorc(Geracao& g) {
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   '3' AS \"TIPO\",    R.ORDPGSEQ AS \"PAGAMENTO\",    R.DTLAN AS \"DTPAG\","
                       "    EXTRACT(YEAR FROM R.DTLAN) AS \"ANO\",    EXTRACT(MONTH FROM R.DTLAN) AS \"MES\","
                       "    SUM(R.VALOR) AS \"VALOR\",    D.NOME AS \"FORNCEDOR\",    D.INSMF AS \"CPF_CNPJ\",    E.BALCO,    ")
            + CONTA_PAGADORA
            + QStringLiteral(" AS CONTA,    R.CHEQN  FROM RATEIO_PAGAMENTO R      INNER JOIN DESPES B ON B.PKEMP = R.PKEMP"
                             "      INNER JOIN DESFOR D ON D.CODIF = B.CODIF      INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                             "      INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA      INNER JOIN DESCON E ON E.CONTA = R.CONTA"
                             "      WHERE             (Z.CODAUDESP = :UG) "
                             "        AND ((R.DTLAN >= :DI AND R.DTLAN <= :DF)) "
                             "        AND (C.EXTRA = 'S') "
                             "        AND (B.VADEM > 0) "
                             "        AND (C.BALCO LIKE '3237%') "
                             "GROUP BY "
                             "R.ORDPGSEQ, R.DTLAN, D.NOME, D.INSMF, E.BALCO, ")
            + CONTA_PAGADORA + QStringLiteral(", R.CHEQN"),
        {},
        [&](Consulta& q) {
            const QString cheque = q.texto(QStringLiteral("CHEQN"));
            const bool temCheque = TemDigito(cheque);
            const QString documento = q.texto(QStringLiteral("CPF_CNPJ"));
            const QString pagamento = q.texto(QStringLiteral("PAGAMENTO"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .x(1, q.texto(QStringLiteral("TIPO")))                                       //  3 tipo, sempre "3"
                .n(10, pagamento)                                                            //  4 número do pagamento
                .d8(q.data(QStringLiteral("DTPAG")))                                         //  5 data do pagamento
                .n(4, q.texto(QStringLiteral("ANO")))                                        //  6 ano
                .v16(std::fabs(q.numero(QStringLiteral("VALOR"))))                           //  7 valor pago
                .x(255, QStringLiteral("PAGAMENTO DE DESPESA EXTRA-ORÇAMENTARIA"))           //  8 descrição fixa
                .x(50, LimpaTexto(q.texto(QStringLiteral("FORNCEDOR"))))                     //  9 credor
                .x(14, SoNumeros(documento))                                                 // 10 CPF/CNPJ do credor
                .n(1, Geracao::TipoPessoa(documento, QStringLiteral("1"), QStringLiteral("2")))  // 11 tipo de pessoa
                .x(34, q.texto(QStringLiteral("CONTA")))                                     // 12 conta bancária
                .x(1, TipoDocumento(cheque));                                                // 13 tipo do documento
            if (temCheque)
                r.n(8, NumeroDocumento(cheque));                                             // 14 número do documento
            else
                r.x(8, QStringLiteral("0"));                                                 // 14 sem documento
            r.n(20, pagamento)                                                               // 15 ordem de pagamento
                .n(6, AnoMesConsulta(q));                                                    // 16 período
            g.grava(r);                                                                      // 17 número do registro
        });
}
