/*
 * Describes the invoice and payroll payment files. Both link to a commitment through the ten-digit
 * number at field 4 with window AteOMes, and both carry a non-blank payment date at field 5.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesDocumentosPagamento() {
    using P = Papel;
    using J = Janela;
    // NOTAFISC tags the payment year at field 7 with Exercicio. FOLHAPGT tags field 6 with
    // AnoEmpenho and repeats that year at field 8 without a role. The subcommitment is N(10) in
    // NOTAFISC and X(10) in FOLHAPGT.
    return {
        Leiaute("NOTAFISC.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::RefEmpenho).na(J::AteOMes),
            CampoD(5, "Data do pagamento").semBranco(),
            CampoX(6, 10, "Número da nota fiscal"),
            CampoN(7, 4, "Ano do pagamento").com(P::Exercicio),
            CampoX(8, 3, "Série da nota"),
            Brancos(9, 3),
            CampoX(10, 14, "CPF/CNPJ do fornecedor"),
            CampoX(11, 50, "Nome do fornecedor"),
            CampoN(12, 1, "Tipo de pessoa"),
            CampoD(13, "Data da nota"),
            CampoV(14, 16, "Valor da nota"),
            Brancos(15, 16),
            Brancos(16, 120),
            CampoN(17, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoN(18, 4, "Órgão"),
            CampoN(19, 10, "Subempenho"),
        }),
        Leiaute("FOLHAPGT.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::RefEmpenho).na(J::AteOMes),
            CampoD(5, "Data do pagamento").semBranco(),
            CampoN(6, 4, "Ano do empenho").com(P::AnoEmpenho),
            CampoN(7, 2, "Mês do pagamento"),
            CampoN(8, 4, "Ano do empenho, de novo"),
            CampoX(9, 120, "Descrição"),
            CampoV(10, 16, "Valor pago"),
            CampoN(11, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoN(12, 4, "Órgão"),
            CampoX(13, 10, "Subempenho"),
        }),
    };
}
