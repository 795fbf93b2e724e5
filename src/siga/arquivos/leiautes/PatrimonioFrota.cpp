/*
 * Describes the asset register and the vehicle fleet tables, both tagged with the managing unit at
 * field 2.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesPatrimonioFrota() {
    using P = Papel;
    // PATRIMONIO tags its acquisition year, an X(4), with Exercicio. Its commitment number at
    // field 7 carries no reference role, and only its acquisition date is marked non-blank. FROTA
    // tags neither a year nor a competence, and its dates at fields 16 and 17 carry no non-blank
    // mark.
    return {
        Leiaute("PATRIMONIO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 4, "Ano da aquisição").com(P::Exercicio),
            CampoX(4, 15, "Número do bem"),
            CampoN(5, 2, "Tipo do bem"),
            CampoX(6, 100, "Descrição"),
            CampoN(7, 10, "Número do empenho"),
            CampoX(8, 1, "Código fixo \"2\""),
            CampoV(9, 16, "Valor"),
            CampoX(10, 50, "Responsável"),
            CampoX(11, 14, "CPF do responsável"),
            CampoD(12, "Data da aquisição").semBranco(),
            CampoD(13, "Data da baixa"),
            CampoN(14, 4, "Órgão"),
            CampoN(15, 4, "Unidade orçamentária"),
        }),
        Leiaute("FROTA.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 15, "Placa"),
            CampoN(4, 2, "Tipo do veículo"),
            CampoN(5, 3, "Marca"),
            CampoN(6, 2, "Combustível"),
            CampoX(7, 4, "Valor fixo \"0000\""),
            CampoN(8, 20, "RENAVAM"),
            CampoX(9, 25, "Chassi"),
            CampoN(10, 4, "Ano do modelo"),
            CampoX(11, 1, "Código fixo \"N\""),
            Brancos(12, 16, "Brancos"),
            CampoV(13, 16, "Valor"),
            CampoX(14, 1, "Código fixo \"2\""),
            CampoN(15, 10, "Brancos"),
            CampoD(16, "Data da aquisição"),
            CampoD(17, "Data da baixa"),
        }),
    };
}
