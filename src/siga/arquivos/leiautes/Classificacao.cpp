/*
 * Declares the three classification tables (revenue items, expense natures and funding sources) as
 * lists of numbered fields starting at 2, each with a width and a label. In each table the unit,
 * the TCM code and the year fields are tagged with roles, and the local codes carry none.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesClassificacao() {
    using P = Papel;
    // The revenue and expense tables both end with a one-character acceptance flag at field 7,
    // while FONTE stops at field 6 with the year.
    return {
        Leiaute("ESPREC.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 8, "Item de receita local"),
            CampoX(4, 50, "Nome do item"),
            CampoX(5, 8, "Código da receita no TCM").com(P::ReceitaTCM),
            CampoN(6, 4, "Ano de referência").com(P::Exercicio),
            CampoX(7, 1, "Aceita lançamento"),
        }),
        Leiaute("ESPDESP.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 8, "Natureza da despesa local"),
            CampoN(4, 8, "Código da despesa no TCM").com(P::DespesaTCM),
            CampoX(5, 100, "Nome da natureza"),
            CampoN(6, 4, "Ano de referência").com(P::Exercicio),
            CampoX(7, 1, "Aceita lançamento"),
        }),
        Leiaute("FONTE.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Fonte de recurso no TCM").com(P::FonteTCM),
            CampoN(4, 4, "Fonte de recurso local"),
            CampoX(5, 80, "Descrição"),
            CampoN(6, 4, "Ano de referência").com(P::Exercicio),
        }),
    };
}
