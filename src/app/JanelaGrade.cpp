#include "app/JanelaGrade.h"

#include "app/Icones.h"
#include "siga/engine/Mensagens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

void ConfiguraGrade(QTableView* grade, QAbstractItemView::SelectionBehavior selecao, bool editavel, int folga)
{
    grade->setSelectionBehavior(selecao);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                    : QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->setVisible(false);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + folga);
}

namespace {

QPushButton* Botao(const QIcon& icone, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(icone, texto, pai);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

QPushButton* BotaoConfirma(const QString& texto, QWidget* pai)
{
    return Botao(IconeStatusArquivo(IconeArquivo::Gerado), texto, pai);
}

QPushButton* BotaoVoltar(QWidget* pai)
{
    return Botao(IconeSair(), QStringLiteral("&Voltar"), pai);
}

QPushButton* BotaoAjuda(QWidget* pai)
{
    QPushButton* b = Botao(IconeAjuda(), QString(), pai);
    b->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    return b;
}

QHBoxLayout* BarraBotoes(std::initializer_list<QWidget*> esquerda, std::initializer_list<QWidget*> direita)
{
    auto* barra = new QHBoxLayout;
    for (QWidget* w : esquerda)
        if (w) barra->addWidget(w);
    barra->addStretch(1);
    for (QWidget* w : direita)
        if (w) barra->addWidget(w);
    return barra;
}

void MontaJanela(QDialog* janela, QWidget* topo, std::initializer_list<ItemCorpo> itens, QStatusBar* status,
                 int margemInferior)
{
    auto* l = new QVBoxLayout(janela);
    l->setContentsMargins(0, 0, 0, status ? 0 : margemInferior);
    if (topo) l->addWidget(topo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 0);
    for (const ItemCorpo& i : itens) {
        if (i.widget) corpo->addWidget(i.widget, i.estica);
        else if (i.layout) corpo->addLayout(i.layout);
    }
    l->addLayout(corpo, 1);
    if (status) l->addWidget(status);
}

QLabel* RotuloNegrito(const QString& texto, QWidget* pai)
{
    auto* r = new QLabel(texto, pai);
    QFont f = r->font();
    f.setBold(true);
    r->setFont(f);
    return r;
}

QStatusBar* BarraStatus(QWidget* pai)
{
    auto* s = new QStatusBar(pai);
    s->setSizeGripEnabled(false);
    return s;
}
