/*
 * A masked line edit plus a calendar button, forming one date field. Every setter goes through
 * defineData, which writes either a dd/MM/yyyy date or the "00/00/0000" placeholder. The getters
 * read the displayed text back through texto(), so a half-typed value yields an invalid QDate.
 */
#include "app/EditData.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {
const QString VAZIA = QStringLiteral("00/00/0000");

QIcon IconeCalendario()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(70, 70, 70));
    g.setBrush(Qt::white);
    g.drawRect(1, 2, 13, 12);
    g.fillRect(2, 3, 12, 3, QColor(200, 50, 50));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            g.fillRect(x, y, 2, 1, QColor(90, 90, 90));
    return QIcon(p);
}
} // namespace

EditData::EditData(QWidget* pai) : QWidget(pai)
{
    m_editor = new QLineEdit(this);
    // O branco da máscara é o zero: o campo vazio mostra "00/00/0000".
    m_editor->setInputMask(QStringLiteral("99/99/9999;0"));
    m_editor->setText(VAZIA);
    m_botao = new QToolButton(this);
    m_botao->setIcon(IconeCalendario());
    m_botao->setToolTip(QStringLiteral("Calendário"));
    m_botao->setFocusPolicy(Qt::NoFocus);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(m_editor, 1);
    l->addWidget(m_botao);
    // Focus given to the widget goes to the editor; the button takes no focus, so Tab skips it.
    setFocusProxy(m_editor);
    connect(m_botao, &QToolButton::clicked, this, &EditData::abreCalendario);
    // textChanged also fires on setText, so defineData, defineTexto and limpa emit dataAlterada
    // too.
    connect(m_editor, &QLineEdit::textChanged, this, &EditData::dataAlterada);
    // One character wider than a full date, plus 16 pixels of slack.
    const int largura = m_editor->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
    m_editor->setMinimumWidth(largura);
}

QString EditData::texto() const
{
    QString t = m_editor->displayText();
    // O que a máscara deixou em branco aparece como zero.
    t.replace(u' ', u'0');
    return t;
}

bool EditData::vazia() const
{
    return texto() == VAZIA;
}

QDate EditData::data() const
{
    if (vazia())
        return QDate();
    // A complete but impossible date such as "31/02/2024" also parses to an invalid QDate.
    return QDate::fromString(texto(), QStringLiteral("dd/MM/yyyy"));
}

void EditData::defineData(const QDate& d)
{
    m_editor->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : VAZIA);
}

void EditData::limpa()
{
    defineData(QDate());
}

void EditData::defineTexto(const QString& t)
{
    // Surrounding spaces are ignored; text such as "2024-03-05" does not match the format and
    // clears the field.
    defineData(QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")));
}

void EditData::abreCalendario()
{
    // The popup is created on first use and reused afterwards.
    if (!m_calendario) {
        m_calendario = new QCalendarWidget(this);
        // As a Qt::Popup it closes itself when the user clicks outside it.
        m_calendario->setWindowFlags(Qt::Popup);
        m_calendario->setGridVisible(true);
        m_calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        connect(m_calendario, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            defineData(d);
            m_calendario->hide();
            m_editor->setFocus();
        });
    }
    const QDate atual = data();
    // An empty or invalid field opens the calendar on today's date.
    m_calendario->setSelectedDate(atual.isValid() ? atual : QDate::currentDate());
    m_calendario->adjustSize();
    // Placed just below the field's bottom-left corner, in global coordinates.
    m_calendario->move(mapToGlobal(QPoint(0, height())));
    m_calendario->show();
}
