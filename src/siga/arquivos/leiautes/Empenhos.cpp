/*
 * Describes commitments and the two files that follow them. EMPENHO owns the commitment number as
 * ChaveEmpenho, and MOVEMP and LIQEMP point back to it through RefEmpenho with window AteOMes.
 * Each file tags its money field with a separate role (committed, movement or settled value), and
 * MOVEMP also tags the movement type.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesEmpenhos() {
    using P = Papel;
    using J = Janela;
    // EMPENHO tags both the commitment year and the competence month, and it marks its date at
    // field 15 as non-blank. MOVEMP has a year tagged Exercicio but no competence field. LIQEMP,
    // unlike the other two tables, lists the budget unit first and the managing unit at field 4,
    // and it closes with a fixed zero of width 10.
    return {
        Leiaute("EMPENHO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::ChaveEmpenho),
            CampoX(5, 36, "Processo licitatório (nnnn/aa)"),
            CampoN(6, 4, "Ano do empenho").com(P::AnoEmpenho),
            CampoX(7, 1, "Tipo do projeto/atividade"),
            CampoN(8, 4, "Projeto/atividade"),
            CampoN(9, 4, "Fonte de recurso no TCM").com(P::FonteTCM),
            Brancos(10, 14),
            CampoN(11, 8, "Natureza da despesa"),
            CampoV(12, 16, "Valor empenhado").com(P::ValorEmpenhado),
            CampoX(13, 255, "Descrição"),
            CampoX(14, 1, "Tipo do empenho"),
            CampoD(15, "Data do empenho").semBranco(),
            CampoX(16, 16, "Contrato"),
            CampoX(17, 50, "Nome do fornecedor"),
            CampoN(18, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoX(19, 14, "CPF/CNPJ do fornecedor"),
            CampoX(20, 1, "Tipo de pessoa"),
            CampoN(21, 4, "Órgão"),
            CampoX(22, 16, "Processo de dispensa (nnnn/aa)"),
            CampoX(23, 1, "Indicador fixo \"0\""),
            CampoN(24, 2, "Função"),
            CampoN(25, 4, "Subfunção"),
            CampoN(26, 4, "Programa"),
            CampoX(27, 1, "Tem contrato (S ou N)"),
            CampoX(28, 1, "Tem licitação (S ou N)"),
        }),
        Leiaute("MOVEMP.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::RefEmpenho).na(J::AteOMes),
            CampoN(5, 4, "Ano do movimento").com(P::Exercicio),
            CampoN(6, 4, "Órgão"),
            CampoX(7, 1, "Tipo do movimento (A reforço, D anulação)").com(P::TipoMovimento),
            CampoD(8, "Data do movimento").semBranco(),
            CampoV(9, 16, "Valor do movimento").com(P::ValorMovimento),
            CampoX(10, 255, "Descrição"),
        }),
        Leiaute("LIQEMP.TXT", {
            CampoN(2, 4, "Unidade orçamentária"),
            CampoN(3, 10, "Número do empenho").com(P::RefEmpenho).na(J::AteOMes),
            CampoN(4, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoD(5, "Data da liquidação").semBranco(),
            CampoV(6, 16, "Valor liquidado").com(P::ValorLiquidado),
            CampoN(7, 4, "Ano da liquidação").com(P::Exercicio),
            CampoN(8, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoN(9, 4, "Órgão"),
            CampoN(10, 10, "Zero fixo"),
        }),
    };
}
