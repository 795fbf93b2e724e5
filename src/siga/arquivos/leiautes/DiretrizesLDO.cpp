/*
 * Describes the budget-guideline tables: the law process, physical targets, fiscal risks, revenue
 * waivers and annual targets. Every table opens with the unit and the year at fields 2 and 3. The
 * annual-target list is built first because loops generate its value fields.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

QVector<Leiaute> LeiautesDiretrizesLDO() {
    using P = Papel;
    QVector<CampoLeiaute> metas = {
        CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
        CampoN(3, 4, "Exercício").com(P::Exercicio),
    };
    static const char* const nomesMetas[8] = {"Meta 1", "Meta 2", "Meta 3", "Meta 4",
                                               "Meta 5", "Meta 6", "Meta 7", "Meta 8"};
    // This loop numbers the eight target values 4 + i, giving fields 4 to 11. The next loop starts
    // at 12, so its three zero fields fill 12 to 14 with no gap.
    for (int i = 0; i < 8; ++i) metas << CampoV(4 + i, 16, nomesMetas[i]);
    for (int i = 0; i < 3; ++i) metas << CampoV(12 + i, 16, "Valor fixo zero");
    // The prebuilt metas list goes last, as METASANUAIS. PROCESSO_LDO marks its two period dates,
    // fields 4 and 5, as non-blank, while its other three dates carry no such mark.
    return {
        Leiaute("PROCESSO_LDO.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Exercício").com(P::Exercicio),
            CampoD(4, "Início do período (01/01 do exercício)").semBranco(),
            CampoD(5, "Fim do período (31/12 do exercício)").semBranco(),
            CampoD(6, "Envio ao legislativo"),
            CampoD(7, "Aprovação"),
            CampoN(8, 36, "Número da lei"),
            CampoD(9, "Publicação"),
        }),
        Leiaute("METASFISICAS.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Exercício").com(P::Exercicio),
            CampoN(4, 6, "Ação"),
            CampoX(5, 250, "Nome da ação"),
            CampoX(6, 250, "Descrição da meta"),
            CampoX(7, 50, "Indicador"),
            CampoX(8, 50, "Unidade de medida"),
            CampoN(9, 1, "Tipo da ação"),
            CampoN(10, 4, "Projeto/atividade"),
        }),
        Leiaute("RISCOSFISCAIS.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Exercício").com(P::Exercicio),
            CampoN(4, 6, "Código do risco"),
            CampoN(5, 4, "Código do risco"),
            CampoX(6, 250, "Descrição do risco"),
            CampoV(7, 16, "Valor do risco"),
            CampoX(8, 250, "Descrição da providência"),
            CampoV(9, 16, "Valor da providência"),
        }),
        Leiaute("RENUNCIARECEITA.TXT", {
            CampoN(2, 4, "Unidade gestora").com(P::UnidadeGestora),
            CampoN(3, 4, "Exercício").com(P::Exercicio),
            CampoN(4, 6, "Código da renúncia"),
            CampoX(5, 250, "Setor ou programa"),
            CampoV(6, 16, "Valor renunciado no ano"),
            CampoX(7, 250, "Compensação"),
            CampoV(8, 16, "Valor fixo zero"),
        }),
        Leiaute("METASANUAIS.TXT", metas),
    };
}
