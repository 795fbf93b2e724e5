/*
 * Describes contracts and their amendments. CONTRATO tags the contract number as ChaveContrato,
 * and ADCONT refers back through a sixteen-character RefContrato field. Blank fillers sit at fixed
 * positions between the data fields of both tables.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesContratos() {
    using P = Papel;
    using J = Janela;
    // In CONTRATO the competence at field 15 follows the start of validity, which also appears as
    // a full date at field 17 marked non-blank. ADCONT gives its reference the window Qualquer,
    // and its competence follows the amendment date, which is repeated at fields 8 and 14 and
    // marked non-blank both times.
    return {
        Leiaute("CONTRATO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 36, "Processo licitatório"),
            CampoX(4, 16, "Número do contrato").com(P::ChaveContrato),
            CampoN(5, 2, "Código fixo \"1\""),
            CampoX(6, 100, "Objeto"),
            CampoX(7, 1, "Tipo de pessoa do contratado"),
            CampoX(8, 14, "CPF/CNPJ do contratado"),
            CampoX(9, 50, "Nome do contratado"),
            CampoD(10, "Data da assinatura"),
            CampoD(11, "Fim da vigência"),
            CampoX(12, 50, "Veículo de publicação"),
            CampoD(13, "Data da publicação"),
            CampoV(14, 16, "Valor do contrato"),
            CampoN(15, 6, "Competência: início da vigência (aaaamm)").com(P::Competencia),
            Brancos(16, 30),
            CampoD(17, "Início da vigência").semBranco(),
            Brancos(18, 16),
            CampoX(19, 1, "Código fixo \"1\""),
            CampoX(20, 1, "Código fixo \"2\""),
            CampoN(21, 2, "Tipo de contrato"),
            CampoX(22, 1, "Código fixo \"N\""),
            CampoX(23, 1, "Código fixo \"N\""),
        }),
        Leiaute("ADCONT.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 16, "Número do contrato").com(P::RefContrato).na(J::Qualquer),
            Brancos(4, 10),
            CampoX(5, 16, "Termo aditivo"),
            CampoX(6, 50, "Descrição do aditivo"),
            Brancos(7, 50),
            CampoD(8, "Data do aditivo").semBranco(),
            CampoD(9, "Data de encerramento"),
            CampoX(10, 50, "Veículo de publicação"),
            CampoD(11, "Data da publicação"),
            CampoV(12, 16, "Valor do aditivo"),
            CampoX(13, 6, "Competência: data do aditivo (aaaamm)").com(P::Competencia),
            CampoD(14, "Data do aditivo, de novo").semBranco(),
            CampoX(15, 50, "Fundamento legal"),
            CampoX(16, 1, "Código fixo \"1\""),
        }),
    };
}
