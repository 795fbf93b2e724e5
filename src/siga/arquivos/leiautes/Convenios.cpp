/*
 * Describes agreements, their participants and their amendments. CONVENIO tags the agreement
 * number as ChaveConvenio, and PARTCONV and ADCONV carry it as RefConvenio. All three tables set
 * the competence to the signing or amendment month and mark the date it comes from as non-blank.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesConvenios() {
    using P = Papel;
    using J = Janela;
    // PARTCONV is the only table here that puts the reference at field 2, ahead of the unit at
    // field 3, and it limits that reference with window MesmoMes, while ADCONV uses Qualquer.
    // ADCONV has four blank fillers, at fields 5, 7, 11 and 12, with widths of 17, 50, 8 and 50.
    return {
        Leiaute("CONVENIO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 16, "Número do convênio").com(P::ChaveConvenio),
            CampoX(4, 300, "Objeto"),
            CampoD(5, "Data da assinatura").semBranco(),
            CampoD(6, "Data de vencimento"),
            CampoX(7, 50, "Lei autorizativa"),
            Brancos(8, 50),
            CampoD(9, "Data da publicação"),
            CampoV(10, 16, "Valor"),
            CampoN(11, 2, "Código fixo \"1\""),
            CampoN(12, 6, "Competência: assinatura (aaaamm)").com(P::Competencia),
            CampoD(13, "Data da assinatura, de novo").semBranco(),
            CampoX(14, 1, "Código fixo \"N\""),
        }),
        Leiaute("PARTCONV.TXT", {
            CampoX(2, 16, "Número do convênio").com(P::RefConvenio).na(J::MesmoMes),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 1, "Tipo de pessoa do partícipe"),
            CampoX(5, 14, "CPF/CNPJ do partícipe"),
            CampoX(6, 50, "Nome do partícipe"),
            CampoV(7, 16, "Valor"),
            Brancos(8, 112),
            CampoN(9, 6, "Competência: assinatura (aaaamm)").com(P::Competencia),
            CampoX(10, 40, "Papel do partícipe"),
            CampoD(11, "Data da assinatura").semBranco(),
            CampoD(12, "Data de vencimento"),
        }),
        Leiaute("ADCONV.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 16, "Convênio").com(P::RefConvenio).na(J::Qualquer),
            CampoX(4, 16, "Termo aditivo"),
            Brancos(5, 17),
            CampoX(6, 300, "Descrição"),
            Brancos(7, 50),
            CampoD(8, "Data do aditivo").semBranco(),
            CampoD(9, "Data de encerramento"),
            CampoX(10, 100, "Lei autorizativa"),
            Brancos(11, 8),
            Brancos(12, 50),
            CampoD(13, "Data da publicação"),
            CampoV(14, 16, "Valor do aditivo"),
            CampoX(15, 2, "Código fixo \"1\""),
            CampoN(16, 6, "Competência: data do aditivo (aaaamm)").com(P::Competencia),
            CampoD(17, "Data do aditivo, de novo").semBranco(),
        }),
    };
}
