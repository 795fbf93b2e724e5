/*
 * Builds the editable list over the FONCODIGO table, with FONCODIGO as the key column and
 * FONCODIGOTCE as the only column flagged editable. Loading reads every row with a plain select
 * through the base list.
 */
#include "relacionamentos/RelacionamentoFontes.h"

// TIPO is loaded for the grid but flagged NaoGrava. An empty tribunal code is flagged VazioNulo.
RelacionamentoFontes::RelacionamentoFontes(QObject* pai)
    : ListaEditavel(QStringLiteral("FONCODIGO"),
                    {{QStringLiteral("FONCODIGO"), QStringLiteral("Código"), ColunaLista::Chave},
                     {QStringLiteral("FONCODIGODESC"), QStringLiteral("  Descrição")},
                     {QStringLiteral("FONCODIGOTCE"), QStringLiteral("Código do TCM"),
                      ColunaLista::Editavel | ColunaLista::VazioNulo},
                     {QStringLiteral("TIPO"), QStringLiteral("TIPO"), ColunaLista::NaoGrava}},
                    pai)
{
    // A coluna tem quatro posições: um código maior só falharia ao gravar.
    defineTamanho(QStringLiteral("FONCODIGOTCE"), 4);
}

void RelacionamentoFontes::carrega(QSqlDatabase db)
{
    ListaEditavel::carrega(db, QStringLiteral("select * from FONCODIGO"));
}
