/*
 * Builds the two monthly budget schedule files, revenue collection targets and disbursement
 * schedule, writing one record per query row through GeraPorConsulta. Each record opens with the
 * managing unit and exercise from Geracao, then one code from the row, then the twelve-month block
 * that both share through BlocoMeses. That block reads values by column name, so each query must
 * expose the columns VJANEIRO through VDEZEMBRO under those exact names.
 */
#include "siga/arquivos/Cronogramas.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

// Each pair is the zero-padded month number followed by its v16 value, so month 3 writes "03" and
// then VMARCO; 12 pairs of 2 + 16 characters give the 216.
void BlocoMeses(Registro& r, const Consulta& q) {
    // The name for month m sits at index m - 1, so this order must stay January through December.
    static const char* const colunas[12] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",
                                            "VMAIO",    "VJUNHO",     "VJULHO",    "VAGOSTO",
                                            "VSETEMBRO", "VOUTUBRO",  "VNOVEMBRO", "VDEZEMBRO"};
    for (int mes = 1; mes <= 12; ++mes) {
        // Um valor mensal nulo sai como zero.
        r.n(2, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')))
         .v16(q.numero(QLatin1String(colunas[mes - 1])));
    }
}

// Only CODRE and the V columns of each PREREC row reach the record; the P columns, totals, ANO and
// FICHA are read by the query but not written.
void GeraMetasArrecada(Geracao& g) {
    // The query has no :UG or date bind, so every PREREC row joined to RECDIS produces a record.
    GeraPorConsulta(g, QStringLiteral("SELECT   R.CODRE, P.TOTAL, P.TOTALCALC, P.PJANEIRO, P.VJANEIRO, P.PFEVEREIRO, P.VFEVEREIRO,"
                       "   P.PMARCO, P.VMARCO, P.PABRIL, P.VABRIL, P.PMAIO, P.VMAIO, P.PJUNHO, P.VJUNHO, P.PJULHO,"
                       "   P.VJULHO, P.PAGOSTO, P.VAGOSTO, P.PSETEMBRO, P.VSETEMBRO, P.POUTUBRO, P.VOUTUBRO,"
                       "   P.PNOVEMBRO, P.VNOVEMBRO, P.PDEZEMBRO, P.VDEZEMBRO, P.ANO, P.FICHA FROM"
                       "   PREREC P   INNER JOIN RECDIS R ON P.CODRE = R.CODRE"),
        {},
        [&](Consulta& q) {
            Registro r;                                  // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                     // 2 unidade gestora
             .n(4, g.Exercicio)                          // 3 exercício
             .classificacao(8, SoNumeros(q.texto("CODRE")));  // 4 receita
            BlocoMeses(r, q);                            // 5 meses 1 a 12
            g.grava(r);                                  // 6 número do registro
        });
}

// COALESCE turns null months into 0 before BlocoMeses reads them, and rows whose VDOTACAO is zero
// or null are left out.
void GeraCronoDesemb(Geracao& g) {
    // O resultado tem duas colunas ORGAO; a leitura por nome acha a primeira (poder e órgão).
    GeraPorConsulta(g, QStringLiteral("SELECT    (CRODES.PODER||CRODES.ORGAO) AS ORGAO,     CRODES.PODER, CRODES.ORGAO, CRODES.UNIDADE,"
                       " CRODES.PROJATIV,     COALESCE(CRODES.VDOTACAO,0) AS \"VDOTACAO\","
                       "     COALESCE(CRODES.VJANEIRO,0) AS \"VJANEIRO\",     COALESCE(CRODES.VFEVEREIRO,0) AS \"VFEVEREIRO\","
                       "     COALESCE(CRODES.VMARCO,0) AS \"VMARCO\",     COALESCE(CRODES.VABRIL,0) AS \"VABRIL\","
                       "     COALESCE(CRODES.VMAIO,0) AS \"VMAIO\",     COALESCE(CRODES.VJUNHO,0) AS \"VJUNHO\","
                       "     COALESCE(CRODES.VJULHO,0) AS \"VJULHO\",     COALESCE(CRODES.VAGOSTO,0) AS \"VAGOSTO\","
                       "     COALESCE(CRODES.VSETEMBRO,0) AS \"VSETEMBRO\",     COALESCE(CRODES.VOUTUBRO,0) AS \"VOUTUBRO\","
                       "     COALESCE(CRODES.VNOVEMBRO,0) AS \"VNOVEMBRO\",     COALESCE(CRODES.VDEZEMBRO,0) AS \"VDEZEMBRO\","
                       "     CRODES.ANO, CRODES.TAG, CRODES.CODLO, CRODES.VINCODIGO, CRODES.VINGRUPO,"
                       "     CRODES.FONGRUPO, CRODES.FONCODIGO, CRODES.CATEGORIA, CRODES.GRUPO,"
                       "     COALESCE(CRODES.TOTAL_MES,0) AS \"TOTAL_MES\",     CRODES.EMPRESA FROM   CRODES WHERE"
                       "   CRODES.VDOTACAO <> 0"),
        {},
        [&](Consulta& q) {
            Registro r;                                  // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                     // 2 unidade gestora
             .n(4, g.Exercicio)                          // 3 exercício
             .n(4, q.texto("ORGAO"));                    // 4 órgão (poder e órgão)
            BlocoMeses(r, q);                            // 5 meses 1 a 12
            g.grava(r);                                  // 6 número do registro
        });
}
