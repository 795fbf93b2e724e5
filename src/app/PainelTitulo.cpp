/*
 * Draws a title strip: a white bold label over a horizontal gradient from m_inicio to m_fim,
 * painted in paintEvent. The inner layout is exposed through layoutInterno. AplicaCoresGrade is
 * separate: it sets a grid's palette and turns on alternating rows.
 */
#include "app/PainelTitulo.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

PainelTitulo::PainelTitulo(const QString& texto, QWidget* pai) : QWidget(pai)
{
    m_rotulo = new QLabel(texto, this);
    QFont f = m_rotulo->font();
    // The label is three points above the inherited size; its white text comes from a style sheet,
    // not the palette.
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    m_rotulo->setFont(f);
    m_rotulo->setStyleSheet(QStringLiteral("color: white;"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 6, 8, 6);
    m_layout->addWidget(m_rotulo);
    m_layout->addStretch(1);
    setMinimumHeight(34);
}

void PainelTitulo::defineTexto(const QString& texto)
{
    m_rotulo->setText(texto);
}

QString PainelTitulo::texto() const
{
    return m_rotulo->text();
}

void PainelTitulo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient spans the full current width, so it stretches when the panel is resized.
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, m_inicio);
    g.setColorAt(1, m_fim);
    p.fillRect(rect(), g);
}

void AplicaCoresGrade(QWidget* grade)
{
    QPalette pal = grade->palette();
    // Both Active and Inactive groups are set, so the colors hold when the window loses focus;
    // Disabled keeps its inherited colors.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(grupo, QPalette::Base, QColor(0xEF, 0xEF, 0xE6));
        pal.setColor(grupo, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xEF));
        pal.setColor(grupo, QPalette::Highlight, QColor(0xF7, 0xDE, 0x9C));
        pal.setColor(grupo, QPalette::HighlightedText, Qt::black);
    }
    grade->setPalette(pal);
    // Alternating rows are turned on only when the widget is an item view; any other widget gets
    // just the palette.
    if (auto* v = qobject_cast<QAbstractItemView*>(grade))
        v->setAlternatingRowColors(true);
}
