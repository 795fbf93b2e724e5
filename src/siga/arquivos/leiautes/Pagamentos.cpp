/*
 * Describes commitment payments, withholdings, payments of withholdings and extra-budget payments.
 * Only PAGEMP2 and RETENCAO link to a commitment through RefEmpenho, with windows AteOMes and
 * Qualquer respectively. PAGRETENCAO carries the commitment number at field 5 with no role, and
 * PAGEXTRAORC has no commitment field.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

// PAGEMP2 tags the value paid, the commitment year and the payment type at field 15, whose label
// gives 2 for restos a pagar. Its payment date at field 5 is non-blank. RETENCAO tags both field 5
// and field 6 with Exercicio.
QVector<Leiaute> LeiautesPagamentos() {
    using P = Papel;
    using J = Janela;
    // PAGRETENCAO has six blank fillers (fields 12, 13, 15, 16, 18 and 19), repeats the value paid
    // at field 20, and follows it with two zero values and the commitment year. PAGEXTRAORC has
    // its own ten-digit payment number at field 4, a fixed type "3" at field 3 and a year tagged
    // Exercicio.
    return {
        Leiaute("PAGEMP2.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::RefEmpenho).na(J::AteOMes),
            CampoD(5, "Data do pagamento").semBranco(),
            CampoN(6, 4, "Ano do empenho").com(P::AnoEmpenho),
            CampoV(7, 16, "Valor pago").com(P::ValorPago),
            CampoX(8, 34, "Conta bancária"),
            CampoX(9, 1, "Código fixo \"2\""),
            CampoN(10, 8, "Cheque ou documento"),
            CampoN(11, 20, "Sequência da ordem de pagamento"),
            CampoN(12, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoN(13, 4, "Órgão"),
            CampoN(14, 10, "Subempenho"),
            CampoX(15, 1, "Tipo do pagamento (2: restos a pagar)").com(P::TipoPagamento),
        }),
        // A retenção é escolhida pela unidade da receita, não pela do empenho: o empenho pode ser
        // de outra unidade gestora, cujas pastas não são dadas.
        Leiaute("RETENCAO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 10, "Número do empenho").com(P::RefEmpenho).na(J::Qualquer),
            CampoN(5, 4, "Ano da retenção").com(P::Exercicio),
            CampoN(6, 4, "Exercício").com(P::Exercicio),
            CampoD(7, "Data da retenção").semBranco(),
            CampoX(8, 34, "Conta da retenção"),
            CampoV(9, 16, "Valor retido"),
            CampoN(10, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoN(11, 4, "Órgão"),
            CampoN(12, 10, "Subempenho"),
        }),
        Leiaute("PAGRETENCAO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Unidade orçamentária"),
            CampoN(4, 4, "Órgão"),
            CampoN(5, 10, "Número do empenho"),
            CampoN(6, 10, "Subempenho"),
            CampoX(7, 34, "Conta"),
            CampoV(8, 16, "Valor pago"),
            CampoN(9, 6, "Mês de referência (aaaamm)").com(P::Competencia),
            CampoD(10, "Data do pagamento").semBranco(),
            CampoX(11, 34, "Conta pagadora"),
            Brancos(12, 34),
            Brancos(13, 34),
            CampoX(14, 1, "Tipo do documento"),
            Brancos(15, 1),
            Brancos(16, 1),
            // Sem número de documento, oito brancos.
            CampoN(17, 8, "Número do documento").ou(Notacao::X),
            Brancos(18, 8),
            Brancos(19, 8),
            CampoV(20, 16, "Valor pago, de novo"),
            CampoV(21, 16, "Valor zero"),
            CampoV(22, 16, "Valor zero"),
            CampoN(23, 4, "Ano do empenho"),
        }),
        Leiaute("PAGEXTRAORC.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoX(3, 1, "Tipo do pagamento (\"3\")"),
            CampoN(4, 10, "Número do pagamento"),
            CampoD(5, "Data do pagamento").semBranco(),
            CampoN(6, 4, "Ano do pagamento").com(P::Exercicio),
            CampoV(7, 16, "Valor pago"),
            CampoX(8, 255, "Descrição"),
            CampoX(9, 50, "Nome do credor"),
            CampoX(10, 14, "CPF/CNPJ do credor"),
            CampoN(11, 1, "Tipo de pessoa"),
            CampoX(12, 34, "Conta bancária"),
            CampoX(13, 1, "Tipo do documento"),
            // Sem número de documento, X(8) de "0".
            CampoN(14, 8, "Número do documento").ou(Notacao::X),
            CampoN(15, 20, "Sequência da ordem de pagamento"),
            CampoN(16, 6, "Mês de referência (aaaamm)").com(P::Competencia),
        }),
    };
}
