/*
 * Builds the fixed-width layouts of the revenue forecast file PREVREC.TXT and the appropriation
 * file DOTACAO.TXT, each a file name and its fields in order with their role tags.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

// In DOTACAO.TXT the year is a CampoX tagged Exercicio, and the conference still checks it by
// role: four digits equal to the folder's year. The FonteTCM field is looked up in the TCM source
// table whenever that table is loaded.
QVector<Leiaute> LeiautesPrevisaoDotacao() {
    using P = Papel;
    return {
        Leiaute("PREVREC.TXT", {
            CampoN(2, 4, "Ano de referência").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 8, "Item de receita local"),
            CampoV(5, 16, "Previsão"),
        }),
        Leiaute("DOTACAO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 8, "Natureza da despesa"),
            CampoN(4, 4, "Unidade orçamentária"),
            CampoX(5, 4, "Ano de referência").com(P::Exercicio),
            CampoX(6, 1, "Tipo do projeto/atividade"),
            CampoN(7, 4, "Projeto/atividade"),
            CampoN(8, 4, "Fonte de recurso no TCM").com(P::FonteTCM),
            CampoN(9, 2, "Função"),
            CampoN(10, 4, "Subfunção"),
            CampoN(11, 4, "Programa"),
            CampoV(12, 16, "Valor da dotação"),
            Brancos(13, 1, "Branco"),
            CampoX(14, 6, "Código fixo \"000000\""),
            CampoX(15, 6, "Código fixo \"000000\""),
            CampoN(16, 4, "Órgão (poder e órgão)"),
        }),
    };
}
