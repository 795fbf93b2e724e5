/*
 * Describes procurement and the files that depend on it. LICITACA tags the procurement number as
 * ChaveLicitacao, and five other tables refer to it with different windows: MesmoMes for CONVLIC
 * and COTACAO, Qualquer for PUBLIC, and MesmoMesAdjudicada for ITEMLIC and PARTLIC. Month tagging
 * also differs: LICITACA, CONVLIC, PARTLIC and COTACAO use AnoMes, while PUBLIC and ITEMLIC use
 * Competencia on the publication or homologation month.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesLicitacoes() {
    using P = Papel;
    using J = Janela;
    // In LICITACA only the homologation date at field 19 is marked non-blank; the publication date
    // at field 4 and the procurement date at field 21 are not. Six blank fillers (fields 5, 7, 9,
    // 11, 18 and 20) sit between its data fields. ITEMLIC puts the unit at field 2 ahead of the
    // reference, while CONVLIC, PUBLIC, PARTLIC and COTACAO put the reference first.
    return {
        Leiaute("LICITACA.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 36, "Número da licitação").com(P::ChaveLicitacao),
            CampoD(4, "Data da publicação"),
            Brancos(5, 8),
            CampoX(6, 40, "Referência da publicação"),
            Brancos(7, 50),
            CampoX(8, 300, "Objeto"),
            Brancos(9, 16),
            CampoN(10, 2, "Modalidade"),
            Brancos(11, 18),
            CampoX(12, 16, "Número do processo"),
            CampoN(13, 6, "Ano e mês da licitação (aaaamm)").com(P::AnoMes),
            CampoV(14, 16, "Valor estimado"),
            CampoX(15, 1, "Critério de julgamento"),
            CampoX(16, 1, "Código fixo \"9\""),
            CampoX(17, 1, "Código fixo \"1\""),
            Brancos(18, 16),
            CampoD(19, "Data da homologação").semBranco(),
            Brancos(20, 50),
            CampoD(21, "Data da licitação"),
        }),
        Leiaute("CONVLIC.TXT", {
            CampoX(2, 36, "Número da licitação").com(P::RefLicitacao).na(J::MesmoMes),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 1, "Tipo de pessoa"),
            CampoX(5, 14, "CPF/CNPJ do fornecedor"),
            CampoX(6, 50, "Nome do fornecedor"),
            CampoD(7, "Data da publicação"),
            CampoN(8, 6, "Ano e mês da licitação (aaaamm)").com(P::AnoMes),
        }),
        Leiaute("PUBLIC.TXT", {
            CampoX(2, 36, "Número da licitação").com(P::RefLicitacao).na(J::Qualquer),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoD(4, "Data da publicação").semBranco(),
            CampoN(5, 6, "Sequência da publicação"),
            CampoX(6, 50, "Veículo da publicação"),
            CampoN(7, 6, "Ano e mês da publicação (aaaamm)").com(P::Competencia),
        }),
        // Itens e participantes vão também da licitação homologada sem adjudicação, que LICITACA
        // deixa de fora.
        Leiaute("ITEMLIC.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 36, "Número da licitação").com(P::RefLicitacao).na(J::MesmoMesAdjudicada),
            CampoN(4, 6, "Número do item"),
            CampoX(5, 60, "Descrição do item"),
            CampoD(6, "Data da homologação").semBranco(),
            CampoV(7, 16, "Quantidade"),
            CampoN(8, 6, "Ano e mês da homologação (aaaamm)").com(P::Competencia),
            CampoX(9, 3, "Unidade"),
        }),
        Leiaute("PARTLIC.TXT", {
            CampoX(2, 36, "Número da licitação").com(P::RefLicitacao).na(J::MesmoMesAdjudicada),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(4, 1, "Tipo de pessoa"),
            CampoX(5, 14, "CPF/CNPJ do participante"),
            CampoN(6, 1, "Tipo de participação"),
            CampoX(7, 50, "Nome do participante"),
            Brancos(8, 14),
            CampoN(9, 6, "Ano e mês da licitação (aaaamm)").com(P::AnoMes),
            CampoX(10, 1, "Situação (S ou N)"),
        }),
        Leiaute("COTACAO.TXT", {
            CampoX(2, 36, "Número da licitação").com(P::RefLicitacao).na(J::MesmoMes),
            CampoN(3, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(4, 14, "CPF/CNPJ do licitante"),
            CampoN(5, 6, "Número do item"),
            Brancos(6, 32),
            CampoX(7, 1, "Situação da cotação"),
            CampoN(8, 6, "Ano e mês da licitação (aaaamm)").com(P::AnoMes),
            CampoV(9, 16, "Preço unitário cotado"),
        }),
    };
}
