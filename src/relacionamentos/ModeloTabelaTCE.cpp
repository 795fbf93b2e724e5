/*
 * Shows a TabelaTCE through a Qt table model whose columns come from the Coluna list given at
 * construction. The table's filter decides which rows are visible. reordena copies that list of
 * row indices into m_ordem, optionally sorted by CODIGO, and every access from a view goes through
 * m_ordem. FiltroElencoTCE turns a screen event into a FiltroTCE that tells the caller what to do.
 */
#include "relacionamentos/ModeloTabelaTCE.h"

#include "db/ListaEditavel.h"

#include <algorithm>

ModeloTabelaTCE::ModeloTabelaTCE(const QVector<Coluna>& colunas, bool ordenaPorCodigo, QObject* pai)
    : QAbstractTableModel(pai), m_colunas(colunas), m_ordenaPorCodigo(ordenaPorCodigo)
{
}

void ModeloTabelaTCE::defineTabela(const TabelaTCE& tabela)
{
    m_tabela = tabela;
    m_carregada = true;
    // A newly set table starts with every row visible before the first ordering.
    m_tabela.FiltraTodos();
    reordena();
}

int ModeloTabelaTCE::filtra(const QString& prefixo, const QString& texto, bool ignoraCaixa)
{
    m_tabela.FiltraTabelaTCE(prefixo, texto, ignoraCaixa);
    reordena();
    return quantidade();
}

int ModeloTabelaTCE::mostraTodos()
{
    m_tabela.FiltraTodos();
    reordena();
    return quantidade();
}

void ModeloTabelaTCE::reordena()
{
    // The whole replacement is wrapped in a reset, so views drop any row positions they had
    // cached.
    beginResetModel();
    m_ordem = m_tabela.visiveis();
    if (m_ordenaPorCodigo) {
        const auto& l = m_tabela.linhas();
        // stable_sort keeps the table's own order among rows with equal CODIGO.
        std::stable_sort(m_ordem.begin(), m_ordem.end(),
                         [&l](int a, int b) { return l.at(a).CODIGO < l.at(b).CODIGO; });
    }
    endResetModel();
}

int ModeloTabelaTCE::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_ordem.size());
}

int ModeloTabelaTCE::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloTabelaTCE::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= m_ordem.size() || i.column() >= m_colunas.size())
        return {};
    const LinhaTCE& l = linha(i.row());
    switch (papel) {
    case Qt::DisplayRole:
        switch (m_colunas[i.column()].campo) {
        case Codigo: return l.CODIGO;
        case Descricao: return l.DESCRICAO;
        case Tipo: return l.TIPO;
        // A row without a sequence shows an empty cell instead of 0.
        case Seq: return l.temSeq ? QVariant(l.SEQ) : QVariant(QString());
        }
        return {};
    case Qt::TextAlignmentRole:
        // A centred column stays centred, even when it shows Seq.
        if (m_colunas[i.column()].centralizada)
            return int(Qt::AlignCenter);
        if (m_colunas[i.column()].campo == Seq)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case ListaEditavel::PapelCor:
        // Rows whose TIPO is "N" get PapelTitulo for the colour role; every other row gets 0.
        return l.TIPO == u"N" ? PapelTitulo : 0;
    }
    return {};
}

QVariant ModeloTabelaTCE::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < m_colunas.size())
        return m_colunas[secao].titulo;
    return QAbstractTableModel::headerData(secao, o, papel);
}

FiltroTCE FiltroElencoTCE(EventoFiltroTCE evento, const QString& filtroConta, const QString& pesquisa,
                          bool usarFiltro, bool filtrarPorConta)
{
    FiltroTCE f;
    switch (evento) {
    // A filter from the button keeps case, and the account prefix applies only when usarFiltro is
    // set.
    case EventoFiltroTCE::UsarFiltro:
        f.filtra = true;
        f.prefixo = usarFiltro ? filtroConta : QString();
        f.texto = pesquisa;
        f.ignoraCaixa = false;
        break;
    case EventoFiltroTCE::TextoMudou:
        // Com "Filtrar por Conta" marcada, digitar não filtra: só o Enter.
        if (filtrarPorConta)
            return f;
        // Typing filters with case ignored, using the same prefix rule as UsarFiltro.
        f.filtra = true;
        f.prefixo = usarFiltro ? filtroConta : QString();
        f.texto = pesquisa;
        f.ignoraCaixa = true;
        break;
    case EventoFiltroTCE::EnterPesquisa:
        // Without "Filtrar por Conta", Enter only asks the caller to pick the current row.
        if (!filtrarPorConta) {
            f.escolhe = true;
            return f;
        }
        f.filtra = true;
        // With it, Enter uses the upper-cased search text as the account prefix, and asks the
        // caller not to update the count.
        f.prefixo = pesquisa.toUpper();
        f.atualizaContagem = false;
        break;
    }
    return f;
}
