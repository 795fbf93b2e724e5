/*
 * Builds and shows a borderless "Aguarde..." dialog, centred on its parent. A QFrame draws the
 * coloured border, and the label inside it is enlarged and bold. mostra sizes, places and paints
 * the dialog at once, so it is visible before the caller's blocking work starts.
 */
#include "app/Aguarde.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TFrmAguarde::TFrmAguarde(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TFrmAguarde"));
    auto* moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    moldura->setStyleSheet(QStringLiteral("QFrame { background: #fff8dc; border: 2px solid #705010; }"));
    auto* rotulo = new QLabel(QStringLiteral("Aguarde..."), moldura);
    QFont f = rotulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    rotulo->setFont(f);
    rotulo->setAlignment(Qt::AlignCenter);
    // QLabel is itself a QFrame, so without this the frame's "QFrame" style rule would draw a
    // second border around the text.
    rotulo->setStyleSheet(QStringLiteral("border: none;"));
    auto* lm = new QVBoxLayout(moldura);
    lm->setContentsMargins(30, 18, 30, 18);
    lm->addWidget(rotulo);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(moldura);
}

void TFrmAguarde::mostra()
{
    adjustSize();
    // Maps the parent's centre to global coordinates and offsets it by half the dialog's size.
    // Without a parent, the position is left unchanged.
    if (QWidget* p = parentWidget())
        move(p->mapToGlobal(p->rect().center()) - rect().center());
    show();
    raise();
    // Runs pending events so the dialog paints now, but skips user input so no click or key is
    // handled meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
