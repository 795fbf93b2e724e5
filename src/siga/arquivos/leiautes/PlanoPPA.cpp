/*
 * Builds the fixed-width layouts of the plan files PROGRAMAPPA.TXT and INDPROG.TXT, each a file
 * name and its fields in order, made with the CampoN, CampoX, CampoV and Brancos helpers.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

// A field tagged with com() carries a Papel that the conference checks by role; for example,
// UnidadeGestora is compared with the unit in the file's header.
QVector<Leiaute> LeiautesPlanoPPA() {
    using P = Papel;
    return {
        Leiaute("PROGRAMAPPA.TXT", {
            CampoN(2, 4, "Programa"),
            Brancos(3, 2, "Brancos"),
            CampoX(4, 50, "Nome do programa"),
            CampoN(5, 4, "Unidade gestora").com(P::UnidadeGestora),
            Brancos(6, 4, "Brancos"),
            CampoX(7, 120, "Objetivo"),
            CampoV(8, 16, "Total do programa nos quatro anos"),
            CampoN(9, 4, "Primeiro ano do plano"),
            CampoN(10, 4, "Último ano do plano"),
        }),
        Leiaute("INDPROG.TXT", {
            CampoN(2, 6, "Indicador"),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 4, "Programa"),
            CampoX(5, 120, "Descrição do indicador"),
            CampoV(6, 16, "Índice de referência"),
            CampoV(7, 16, "Índice final"),
            CampoN(8, 4, "Primeiro ano do plano"),
            CampoN(9, 4, "Último ano do plano"),
        }),
    };
}
