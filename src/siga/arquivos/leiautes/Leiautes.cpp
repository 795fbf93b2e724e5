/*
 * Concatenates the tables of every group into one list, which is built once and then shared by
 * reference.
 */
#include "siga/arquivos/leiautes/Leiautes.h"

const QVector<Leiaute>& Leiautes() {
    // The lambda initializes this function-local static on the first call; C++ makes that
    // initialization thread-safe, and later calls skip it.
    static const QVector<Leiaute> todos = [] {
        QVector<Leiaute> t;
        // The order of this list sets the order of the joined result, so moving a group moves all
        // of its files.
        for (const auto& grupo : {LeiautesPlanoContas, LeiautesPlanoPPA, LeiautesEstruturaOrcamentaria,
                                  LeiautesClassificacao, LeiautesPrevisaoDotacao, LeiautesPatrimonioFrota,
                                  LeiautesDiretrizesLDO, LeiautesCronogramas, LeiautesLicitacoes,
                                  LeiautesAlteracoesReceita, LeiautesMovimentoContabil, LeiautesEmpenhos,
                                  LeiautesPagamentos, LeiautesDocumentosPagamento, LeiautesContratos,
                                  LeiautesConvenios, LeiautesObras, LeiautesSaldos})
            t += grupo();
        return t;
    }();
    return todos;
}
