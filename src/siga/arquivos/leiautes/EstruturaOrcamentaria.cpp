/*
 * Describes the budget structure: organs, budget units, programs and projects/activities. None of
 * these four tables tags a competence field; each is tied only to a year through Exercicio and to
 * the managing unit.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesEstruturaOrcamentaria() {
    using P = Papel;
    // The year comes first in ORGAO, UNIDORCA and PROJATV, but PROGRAMA puts it at field 7, after
    // the unit at field 6. The fixed "000000" code is a CampoZ in UNIDORCA and a CampoX in
    // PROJATV. PROJATV has three 120-wide blank fillers, at fields 7, 12 and 13. The mandate start
    // in ORGAO is an X(8) in ddmmaaaa rather than a CampoD.
    return {
        Leiaute("ORGAO.TXT", {
            CampoN(2, 4, "Ano de referência").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 4, "Órgão (poder e órgão)"),
            CampoX(5, 50, "Nome do órgão"),
            CampoN(6, 6, "Natureza da entidade"),
            CampoX(7, 11, "CPF do responsável"),
            CampoX(8, 1, "Código fixo \"1\""),
            CampoX(9, 8, "Início do mandato do responsável (ddmmaaaa)"),
            CampoN(10, 2, "Código fixo \"1\""),
        }),
        Leiaute("UNIDORCA.TXT", {
            CampoN(2, 4, "Ano de referência").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 4, "Unidade orçamentária"),
            CampoX(5, 50, "Nome da unidade"),
            CampoZ(6, 6, "Código fixo \"000000\""),
            CampoN(7, 4, "Órgão"),
        }),
        Leiaute("PROGRAMA.TXT", {
            CampoN(2, 4, "Programa"),
            CampoX(3, 1, "Código fixo \"0\""),
            CampoX(4, 1, "Código fixo \"0\""),
            CampoX(5, 50, "Nome do programa"),
            CampoN(6, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(7, 4, "Ano de referência").com(P::Exercicio),
            Brancos(8, 120, "Brancos"),
            CampoV(9, 16, "Total do programa"),
        }),
        Leiaute("PROJATV.TXT", {
            CampoN(2, 4, "Ano de referência").com(P::Exercicio),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 1, "Tipo do projeto/atividade"),
            CampoN(5, 4, "Projeto/atividade"),
            CampoX(6, 255, "Nome"),
            Brancos(7, 120, "Brancos"),
            CampoX(8, 6, "Código fixo \"000000\""),
            CampoN(9, 2, "Função"),
            CampoN(10, 4, "Subfunção"),
            CampoN(11, 4, "Programa"),
            Brancos(12, 120, "Brancos"),
            Brancos(13, 120, "Brancos"),
        }),
    };
}
