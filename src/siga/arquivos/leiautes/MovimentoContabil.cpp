/*
 * Describes monthly account movements and bank reconciliation items. MOVCONTA tags its year with
 * Exercicio and its month with Competencia and carries debit and credit totals. CONCILIA tags its
 * month with AnoMes and leaves its own year field without a role.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesMovimentoContabil() {
    using P = Papel;
    // CONCILIA keeps the item date as an X(8) in ddmmaaaa rather than as a CampoD, and it fixes
    // field 6 to "0".
    return {
        Leiaute("MOVCONTA.TXT", {
            CampoN(2, 4, "Ano").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(4, 34, "Conta contábil"),
            CampoX(5, 1, "Tipo do movimento"),
            CampoN(6, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoV(7, 16, "Débitos"),
            CampoV(8, 16, "Créditos"),
        }),
        Leiaute("CONCILIA.TXT", {
            CampoN(2, 4, "Ano do item"),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(4, 34, "Conta"),
            CampoN(5, 6, "Ano e mês do item (aaaamm)").com(P::AnoMes),
            CampoX(6, 1, "Código fixo \"0\""),
            CampoN(7, 1, "Tipo do item"),
            CampoX(8, 100, "Descrição"),
            CampoX(9, 8, "Data do item (ddmmaaaa)"),
            CampoV(10, 16, "Valor"),
            CampoN(11, 8, "Número do registro de caixa"),
            CampoX(12, 1, "Tipo do documento"),
            CampoN(13, 8, "Número do documento"),
        }),
    };
}
