/*
 * Builds the fixed-width records for two files: goods acquired in the period and the vehicle
 * fleet. Each function passes a Firebird query to GeraPorConsulta, then fills a Registro for each
 * row it gets and hands it to g.grava. The goods query keeps only goods whose company has
 * CODAUDESP equal to :UG and whose entry date falls between :DI and :DF. The fleet query has no
 * WHERE, so it takes every row of VEICULO. In both queries the value is the sum of all the good's
 * movements, and the write-off date comes from the 'B' movements. CodigoCombustivel turns the
 * vehicle's fuel letter into the two-digit code used in field 6 of the fleet record.
 */
#include "siga/arquivos/PatrimonioFrota.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

// A data de baixa é a da última movimentação de baixa: um bem com mais de uma baixa (uma
// baixa estornada e refeita, por exemplo) não interrompe a geração.

QString CodigoCombustivel(const QString& combustivel) {
    // The letter is trimmed before it is compared, so " D " still gives "03".
    const QString c = combustivel.trimmed();
    if (c == QLatin1String("A"))
        return QStringLiteral("02");
    if (c == QLatin1String("D"))
        return QStringLiteral("03");
    if (c == QLatin1String("F"))
        return QStringLiteral("05");
    return QStringLiteral("01");  // "G" e qualquer outro, vazio inclusive
}

void GeraPatrimonio(Geracao& g) {
    // COALESCE makes VALOR 0 for a good with no movement. MAX over 'B' movements gives a null
    // DATA_BAIXA when the good was never written off. The INNER JOINs drop any good whose current
    // sector, destination or company has no row.
    GeraPorConsulta(g, QStringLiteral("SELECT   P.CODIGO_PAT,   P.DATAE_PAT,   P.CODIGO_TIP_PAT,   P.DISCR_PAT,   P.NEMPG_PAT,"
                       "   S.RESPONSA_SET,   '99999999999' AS \"CPF_RESPONSA\",   (D.PODER_DES||D.ORGAO_DES) AS ORGAO,"
                       "   D.UNIDADE_DES,   COALESCE((SELECT SUM(PT_MOVBEM.VALOR_MOV) FROM PT_MOVBEM"
                       " WHERE (PT_MOVBEM.CODIGO_PAT_MOV = P.CODIGO_PAT)),0) AS VALOR,"
                       "   (SELECT MAX(PT_MOVBEM.DATA_MOV) FROM PT_MOVBEM WHERE (PT_MOVBEM.TIPO_MOV = 'B')"
                       " AND (PT_MOVBEM.CODIGO_PAT_MOV = P.CODIGO_PAT)) AS DATA_BAIXA FROM   PT_CADPAT P"
                       "   INNER JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT"
                       "   INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA    = D.EMPRESA_DES"
                       "   LEFT  JOIN CONPLA_TCE C ON C.BALCO      = P.CODIGO_CPL_PAT WHERE"
                       "   NOT P.CODIGO_PAT IS NULL   AND Z.CODAUDESP = :UG "
                       "  AND (P.DATAE_PAT >= :DI AND P.DATAE_PAT <=:DF) "
                             "ORDER BY P.CODIGO_PAT"),
        {},
        [&](Consulta& q) {
            // The acquisition date is read once because it feeds both the year in field 3 and the
            // full date in field 12.
            const QDate aquisicao = q.data("DATAE_PAT");
            Registro r;                                          //  1 tipo "1"
            // The chained calls lay the fields out in call order, so moving a call shifts every
            // later field. A null acquisition date leaves the year field empty.
            r.n(4, g.UnidadeGestora)                             //  2 unidade gestora
             .x(4, DataNula(aquisicao) ? QString() : aquisicao.toString("yyyy"))  //  3 ano da aquisição
             .x(15, q.texto("CODIGO_PAT"))                       //  4 número do bem
             .n(2, q.texto("CODIGO_TIP_PAT"))                    //  5 tipo do bem
             .x(100, LimpaTexto(q.texto("DISCR_PAT")))           //  6 descrição
             .n(10, q.texto("NEMPG_PAT"))                        //  7 empenho
             .x(1, "2")                                          //  8 código fixo
             .v16(q.numero("VALOR"))                             //  9 valor
             .x(50, LimpaTexto(q.texto("RESPONSA_SET")))         // 10 responsável
             .x(14, LimpaTexto(q.texto("CPF_RESPONSA")))         // 11 CPF do responsável
             .d8(aquisicao)                                      // 12 data da aquisição
             .d8(q.data("DATA_BAIXA"))                           // 13 data da baixa
             .n(4, q.texto("ORGAO"))                             // 14 órgão
             .n(4, q.texto("UNIDADE_DES"));                      // 15 unidade orçamentária
            g.grava(r);                                          // 16 número do registro
        });
}

void GeraFrota(Geracao& g) {
    // The value and write-off date are found by matching VEICULO.CODIGO_BEM_PAR against the
    // movements' CODIGO_PAT_MOV, which links each vehicle to its patrimony good.
    GeraPorConsulta(g, QStringLiteral("SELECT   VEICULO.PLACA, VEICULO.MODELO, VEICULO.COMBUSTIVEL, VEICULO.RENAVAM, VEICULO.CHASSI,"
                       " VEICULO.ANO, VEICULO.AQUISICAO, VEICULO.CODIGO_TIPO_VEI, VEICULO.CODIGO_MARCA_VEI,"
                       "   COALESCE((SELECT SUM(PT_MOVBEM.VALOR_MOV) FROM PT_MOVBEM"
                       " WHERE (PT_MOVBEM.CODIGO_PAT_MOV = VEICULO.CODIGO_BEM_PAR)),0) AS VALOR,"
                       "   (SELECT MAX(PT_MOVBEM.DATA_MOV) FROM PT_MOVBEM WHERE (PT_MOVBEM.TIPO_MOV = 'B')"
                       " AND (PT_MOVBEM.CODIGO_PAT_MOV = VEICULO.CODIGO_BEM_PAR)) AS DATA_BAIXA FROM   VEICULO"),
        {},
        [&](Consulta& q) {
            // As in the goods record, the field positions follow the order of the calls.
            Registro r;                                              //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                 //  2 unidade gestora
             .x(15, q.texto("PLACA"))                                //  3 placa
             .n(2, q.texto("CODIGO_TIPO_VEI"))                       //  4 tipo do veículo
             .n(3, q.texto("CODIGO_MARCA_VEI"))                      //  5 marca
             .n(2, CodigoCombustivel(q.texto("COMBUSTIVEL")))        //  6 combustível
             .x(4, FormataValor("0", 4))                             //  7 valor fixo
             .n(20, q.texto("RENAVAM"))                              //  8 RENAVAM
             .x(25, LimpaTexto(q.texto("CHASSI")))                   //  9 chassi
             .n(4, q.texto("ANO"))                                   // 10 ano do modelo
             .x(1, "N")                                              // 11 código fixo
             .brancos(16)                                            // 12
             .v16(q.numero("VALOR"))                                 // 13 valor
             .x(1, "2")                                              // 14 código fixo
             .n(10, QString())                                       // 15
             .d8(q.data("AQUISICAO"))                                // 16 data da aquisição
             .d8(q.data("DATA_BAIXA"));                              // 17 data da baixa
            g.grava(r);                                              // 18 número do registro
        });
}
