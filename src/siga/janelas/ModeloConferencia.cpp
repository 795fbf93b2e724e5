/*
 * Presents a ResultadoConferencia as a flat Qt table, one row per finding and one column per
 * Coluna value. define swaps the whole result inside a model reset so attached views re-read
 * everything. data picks text, tooltip, background colour and alignment for each cell.
 */
#include "siga/janelas/ModeloConferencia.h"

#include <QColor>
#include <QFileInfo>

void ModeloConferencia::define(const ResultadoConferencia& r) {
    beginResetModel();
    m_r = r;
    endResetModel();
}

QVariant ModeloConferencia::data(const QModelIndex& indice, int papel) const {
    // Rows past the end yield an empty value instead of indexing achados out of range.
    if (!indice.isValid() || indice.row() >= m_r.achados.size()) return {};
    const Achado& a = m_r.achados[indice.row()];
    if (papel == Qt::BackgroundRole)
        // Como a linha "COM ERROS!" da lista de arquivos; o aviso, amarelo claro.
        return a.gravidade == Gravidade::Erro ? QColor(255, 230, 230) : QColor(255, 250, 220);
    if (papel == Qt::TextAlignmentRole && (indice.column() == Registro_ || indice.column() == Campo_))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Any other role, such as font or check state, gets an empty value.
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    switch (indice.column()) {
    case Gravidade_: return a.gravidade == Gravidade::Erro ? QStringLiteral("E") : QStringLiteral("A");
    case Regra_: return NomeRegra(a.regra);
    // The cell shows only the folder's last name; the tooltip carries the full path.
    case Pasta_: return papel == Qt::ToolTipRole ? a.pasta : QFileInfo(a.pasta).fileName();
    case Arquivo_: return a.arquivo;
    // Zero or negative numbers display as a blank cell rather than 0.
    case Registro_: return a.registro > 0 ? QVariant(a.registro) : QVariant();
    case Campo_:
        if (a.campo <= 0) return {};
        // Example: campo 5 named "VALOR" shows 5 in the cell and "5 VALOR" in the tooltip.
        return papel == Qt::ToolTipRole ? QVariant(QStringLiteral("%1 %2").arg(a.campo).arg(a.nomeCampo)) : QVariant(a.campo);
    case Valor_: return a.valor;
    case Erro_: return a.erro;
    case Corrigir_: return a.solucao;
    default: return {};
    }
}

QVariant ModeloConferencia::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    // The titles must stay in the order of the Coluna enum, since secao indexes this array
    // directly.
    static const char* const titulos[Colunas] = {"...", "REGRA", "PASTA", "ARQUIVO", "REG.", "CAMPO", "VALOR", "ERRO", "CORRIGIR"};
    return secao >= 0 && secao < Colunas ? QString::fromUtf8(titulos[secao]) : QVariant();
}
