/*
 * Describes the chart-of-accounts file, with one record per account; the year, unit, competence
 * and TCM funding source fields are tagged with roles.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesPlanoContas() {
    using P = Papel;
    // Field 14, the bank, is written with CampoE, unlike every other field here. Field 7 is a
    // 34-wide blank filler labeled "Vazio".
    return {
        Leiaute("CONTACONT.TXT", {
            CampoN(2, 4, "Ano").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(4, 34, "Conta contábil (conta-banco na subconta bancária)"),
            CampoN(5, 1, "Tipo da conta"),
            CampoN(6, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            Brancos(7, 34, "Vazio"),
            CampoN(8, 4, "Sequência da conta no TCM"),
            CampoN(9, 4, "Fonte de recurso no TCM").com(P::FonteTCM),
            CampoX(10, 50, "Título da conta"),
            CampoX(11, 4, "Constante \"S\""),
            CampoX(12, 1, "Natureza (D, C ou M)"),
            CampoX(13, 1, "Aceita lançamento (\"1\")"),
            CampoE(14, 4, "Banco"),
            CampoX(15, 12, "Agência"),
            CampoX(16, 10, "Conta bancária"),
        }),
    };
}
