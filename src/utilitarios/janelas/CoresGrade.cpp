#include "utilitarios/janelas/CoresGrade.h"

#include <QDate>
#include <QLineEdit>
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

DelegadoGradeDatas::DelegadoGradeDatas(int colunaData, QObject* pai) : DelegadoCoresGrade(pai), m_colunaData(colunaData)
{
}

QString DelegadoGradeDatas::displayText(const QVariant& v, const QLocale& local) const
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return DelegadoCoresGrade::displayText(v, local);
}

QWidget* DelegadoGradeDatas::createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    QWidget* ed = nullptr;
    if (i.column() == m_colunaData) {
        auto* l = new QLineEdit(pai);
        l->setInputMask(QStringLiteral("99/99/9999;0"));
        ed = l;
    } else {
        ed = DelegadoCoresGrade::createEditor(pai, o, i);
    }
    m_editor = ed;
    return ed;
}

void DelegadoGradeDatas::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    if (i.column() != m_colunaData) {
        DelegadoCoresGrade::setEditorData(editor, i);
        return;
    }
    const QVariant v = i.data(Qt::EditRole);
    static_cast<QLineEdit*>(editor)->setText(v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                                             : QStringLiteral("00/00/0000"));
}

void DelegadoGradeDatas::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    if (i.column() != m_colunaData) {
        DelegadoCoresGrade::setModelData(editor, m, i);
        return;
    }
    QString t = static_cast<QLineEdit*>(editor)->displayText();
    t.replace(u' ', u'0');
    if (t == QLatin1String("00/00/0000")) {
        m->setData(i, QVariant(), Qt::EditRole);
        return;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // Data incompleta ou impossível: a célula fica como estava.
    if (d.isValid())
        m->setData(i, d, Qt::EditRole);
}

void DelegadoGradeDatas::destroyEditor(QWidget* editor, const QModelIndex& i) const
{
    if (editor == m_editor)
        m_editor = nullptr;
    DelegadoCoresGrade::destroyEditor(editor, i);
}

void DelegadoGradeDatas::confirmaEdicao()
{
    if (QWidget* ed = m_editor) {
        emit commitData(ed);
        emit closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}
