/*
 * Paints the utility grids and edits the date column. DelegadoCoresGrade picks each cell's
 * background: selection, highlight, or alternating record colours. DelegadoGradeDatas adds a
 * masked line edit for the date column and remembers the open editor and its index in m_editor and
 * m_indiceEditor. This lets the window call confirmaEdicao or descartaEdicao before saving or
 * closing. destroyEditor clears that pointer so it never outlives the widget.
 */
#include "utilitarios/janelas/CoresGrade.h"

#include "app/JanelaGrade.h"

#include <QDate>
#include <QLineEdit>
#include <QPainter>

#include <optional>

QColor CorWindows(unsigned int bgr)
{
    // The low byte becomes red, the next byte green and the third blue. For example, 0x00FF00
    // gives pure green.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

DelegadoCoresGrade::DelegadoCoresGrade(QObject* pai) : QStyledItemDelegate(pai) {}

QColor DelegadoCoresGrade::fundo(const QModelIndex& i) const
{
    // The highlight rule wins over the alternating colours but not over selection, because paint
    // only asks fundo for unselected cells.
    if (m_destaque && m_destaque(i))
        return CorWindows(COR_DATA_VAZIA);
    // Número do registro = linha + 1.
    return CorWindows(i.row() % 2 == 0 ? COR_REGISTRO_IMPAR : COR_REGISTRO_PAR);
}

void DelegadoCoresGrade::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const
{
    QStyleOptionViewItem o(opcao);
    // A focused cell is painted like a selected one, even when it is not selected.
    const bool selecionada = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QColor cor = selecionada ? CorWindows(COR_SELECIONADA) : fundo(i);
    p->fillRect(o.rect, cor);
    // Removing these flags stops the base style from drawing its own highlight over the colour
    // filled above.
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
        // Every position takes a digit, and ";0" makes '0' the blank character, so an untouched
        // field reads 00/00/0000.
        l->setInputMask(QStringLiteral("99/99/9999;0"));
        ed = l;
    } else {
        ed = DelegadoCoresGrade::createEditor(pai, o, i);
        LimitaAoTamanho(ed, i);
    }
    // Recorded so confirmaEdicao and descartaEdicao can reach the editor that is open now.
    m_editor = ed;
    m_indiceEditor = i;
    return ed;
}

namespace {

// O texto do editor de data com os brancos da máscara como zeros; nada quando o campo está vazio.
std::optional<QDate> DataDoTexto(QString t)
{
    // Masked blanks become zeros, so "  /  /    " counts as the empty field, and "3 /02/2013" is
    // read as "30/02/2013", which is invalid.
    t.replace(u' ', u'0');
    if (t == QLatin1String("00/00/0000"))
        return std::nullopt;
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

bool DelegadoGradeDatas::dataDoEditorInvalida() const
{
    auto* l = qobject_cast<QLineEdit*>(m_editor);
    // Only a line edit on the date column is checked. Any other editor never blocks a commit.
    if (!l || m_indiceEditor.column() != m_colunaData)
        return false;
    const std::optional<QDate> d = DataDoTexto(l->displayText());
    // Empty text (nullopt) is not invalid. Only a non-empty text that does not parse, such as
    // 31/02/2013, is.
    return d && !d->isValid();
}

void DelegadoGradeDatas::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    if (i.column() != m_colunaData) {
        DelegadoCoresGrade::setEditorData(editor, i);
        return;
    }
    const QVariant v = i.data(Qt::EditRole);
    // The cast relies on createEditor having made a QLineEdit for this column. A null or non-date
    // value shows as the empty mask.
    static_cast<QLineEdit*>(editor)->setText(v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                                             : QStringLiteral("00/00/0000"));
}

void DelegadoGradeDatas::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    if (i.column() != m_colunaData) {
        DelegadoCoresGrade::setModelData(editor, m, i);
        return;
    }
    const std::optional<QDate> d = DataDoTexto(static_cast<QLineEdit*>(editor)->displayText());
    if (!d) {
        // An invalid QVariant clears the date in the model.
        m->setData(i, QVariant(), Qt::EditRole);
        return;
    }
    if (d->isValid()) {
        m->setData(i, *d, Qt::EditRole);
        return;
    }
    // Data incompleta ou impossível: a célula fica como estava, e a pessoa fica sabendo (como no
    // campo de data de cima). O aviso espera o fim do tratamento do foco.
    if (m_avisoDataInvalida)
        QMetaObject::invokeMethod(const_cast<DelegadoGradeDatas*>(this), [aviso = m_avisoDataInvalida] { aviso(); },
                                  Qt::QueuedConnection);
}

void DelegadoGradeDatas::destroyEditor(QWidget* editor, const QModelIndex& i) const
{
    // Only the tracked editor is forgotten, so closing some other editor leaves the pointer alone.
    if (editor == m_editor)
        m_editor = nullptr;
    DelegadoCoresGrade::destroyEditor(editor, i);
}

bool DelegadoGradeDatas::confirmaEdicao()
{
    QWidget* ed = m_editor;
    if (!ed)
        return true;
    if (dataDoEditorInvalida()) {
        // The editor closes without commitData, so setModelData never runs and the model keeps its
        // old value. The warning is shown at once here.
        emit closeEditor(ed, QAbstractItemDelegate::NoHint);
        if (m_avisoDataInvalida)
            m_avisoDataInvalida();
        return false;
    }
    // commitData makes the view call setModelData before closeEditor destroys the editor.
    emit commitData(ed);
    emit closeEditor(ed, QAbstractItemDelegate::NoHint);
    return true;
}

void DelegadoGradeDatas::descartaEdicao()
{
    if (QWidget* ed = m_editor)
        emit closeEditor(ed, QAbstractItemDelegate::NoHint);
}
