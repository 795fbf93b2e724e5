/*
 * Paints relationship grids from the colour role the model gives each cell. A replaceable function
 * maps role, row and selection to background and text colours. The delegate also remembers the
 * open editor, so the window can push its text into the model before saving or opening F2.
 */
#include "relacionamentos/janelas/DelegadoCores.h"

#include "app/JanelaGrade.h"
#include "db/ListaEditavel.h"
#include "relacionamentos/ModeloTabelaTCE.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

CoresCelula CoresAlternadas(int linha, bool selecionada)
{
    if (selecionada)
        return {CorLaranjaClaro(), Qt::black};
    // Registro n = linha + 1: pares #F7F7EF, ímpares #EFEFE6.
    return {(linha + 1) % 2 == 0 ? QColor(0xF7, 0xF7, 0xEF) : QColor(0xEF, 0xEF, 0xE6), Qt::black};
}

CoresCelula CoresTabelaTCE(int papel, int linha, bool selecionada)
{
    // Title rows stay teal even when selected; only their text changes to light orange instead of
    // white.
    if (papel == ModeloTabelaTCE::PapelTitulo)
        return {CorTeal(), selecionada ? CorLaranjaClaro() : QColor(Qt::white)};
    return CoresAlternadas(linha, selecionada);
}

DelegadoCores::DelegadoCores(FuncaoCores cores, QObject* pai) : QStyledItemDelegate(pai), m_cores(std::move(cores)) {}

CoresCelula DelegadoCores::cores(const QModelIndex& i, bool selecionada) const
{
    const int papel = i.data(ListaEditavel::PapelCor).toInt();
    // Without a colour function, every role paints as plain alternating rows.
    return m_cores ? m_cores(papel, i.row(), selecionada) : CoresAlternadas(i.row(), selecionada);
}

void DelegadoCores::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const
{
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, i);
    // Focus alone counts as selected, so the current cell also shows the selection colours.
    const bool selecionada = (o.state & QStyle::State_Selected) || (o.state & QStyle::State_HasFocus);
    const CoresCelula c = cores(i, selecionada);
    // Clearing these states stops the style from drawing its own highlight over the chosen
    // background.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = c.fundo;
    o.palette.setColor(QPalette::Text, c.texto);
    o.palette.setColor(QPalette::HighlightedText, c.texto);
    p->fillRect(o.rect, c.fundo);
    const QWidget* w = o.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
}

QWidget* DelegadoCores::createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    QWidget* ed = QStyledItemDelegate::createEditor(pai, o, i);
    // The new editor is limited to the column's length before it is shown.
    LimitaAoTamanho(ed, i);
    // Only the latest editor is remembered. destroyEditor clears it when that editor goes away, so
    // confirmaEdicao does not reach a destroyed widget.
    m_editor = ed;
    return ed;
}

void DelegadoCores::destroyEditor(QWidget* editor, const QModelIndex& i) const
{
    if (editor == m_editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, i);
}

void DelegadoCores::confirmaEdicao()
{
    // Does nothing when no editor is open.
    if (QWidget* ed = m_editor) {
        emit commitData(ed);
        emit closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}
