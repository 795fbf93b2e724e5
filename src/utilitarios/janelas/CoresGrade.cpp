#include "utilitarios/janelas/CoresGrade.h"

#include <QPainter>

QColor CorWindows(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

DelegadoCoresGrade::DelegadoCoresGrade(QObject* pai) : QStyledItemDelegate(pai) {}

QColor DelegadoCoresGrade::fundo(const QModelIndex& i) const
{
    if (m_destaque && m_destaque(i))
        return CorWindows(COR_DATA_VAZIA);
    // Número do registro = linha + 1.
    return CorWindows(i.row() % 2 == 0 ? COR_REGISTRO_IMPAR : COR_REGISTRO_PAR);
}

void DelegadoCoresGrade::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const
{
    QStyleOptionViewItem o(opcao);
    const bool selecionada = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QColor cor = selecionada ? CorWindows(COR_SELECIONADA) : fundo(i);
    p->fillRect(o.rect, cor);
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = cor;
    o.palette.setColor(QPalette::Text, Qt::black);
    o.palette.setColor(QPalette::HighlightedText, Qt::black);
    QStyledItemDelegate::paint(p, o, i);
}
