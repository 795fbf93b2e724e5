/*
 * Builds the revenue target table and the disbursement schedule table. The two share the unit and
 * year fields and differ only in field 4, an eight-digit item against a four-digit organ, and then
 * both receive the same twelve-month block.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

namespace {

// O bloco dos meses (campo 5): doze pares número do mês N(2) e valor do mês V(16).
void BlocoMeses(QVector<CampoLeiaute>& campos) {
    static const char* const numeros[12] = {
        "Número do mês 1 (janeiro)",   "Número do mês 2 (fevereiro)", "Número do mês 3 (março)",
        "Número do mês 4 (abril)",     "Número do mês 5 (maio)",      "Número do mês 6 (junho)",
        "Número do mês 7 (julho)",     "Número do mês 8 (agosto)",    "Número do mês 9 (setembro)",
        "Número do mês 10 (outubro)",  "Número do mês 11 (novembro)", "Número do mês 12 (dezembro)"};
    static const char* const valores[12] = {
        "Valor de janeiro", "Valor de fevereiro", "Valor de março",    "Valor de abril",
        "Valor de maio",    "Valor de junho",     "Valor de julho",    "Valor de agosto",
        "Valor de setembro", "Valor de outubro",  "Valor de novembro", "Valor de dezembro"};
    // Each of the 24 appended fields carries field number 5, alternating a two-digit month number
    // with a sixteen-wide value, so the block spans 12 × (2 + 16) = 216 positions.
    for (int m = 0; m < 12; ++m) campos << CampoN(5, 2, numeros[m]) << CampoV(5, 16, valores[m]);
}

}  // namespace

QVector<Leiaute> LeiautesCronogramas() {
    using P = Papel;
    QVector<CampoLeiaute> metas = {
        CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
        CampoN(3, 4, "Exercício").com(P::Exercicio),
        CampoN(4, 8, "Item de receita"),
    };
    // This call must come after the fixed fields are listed, because it appends, which places the
    // month block after field 4.
    BlocoMeses(metas);
    QVector<CampoLeiaute> desembolso = {
        CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
        CampoN(3, 4, "Exercício").com(P::Exercicio),
        CampoN(4, 4, "Órgão (poder e órgão)"),
    };
    BlocoMeses(desembolso);
    return {Leiaute("METASARRECADA.TXT", metas), Leiaute("CRONODESEMB.TXT", desembolso)};
}
