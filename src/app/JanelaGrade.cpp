/*
 * Helpers that give the dialogs a common look: grid setup, buttons with drawn icons, a button bar,
 * a teal title strip, a status bar, and MontaJanela, which stacks an optional top widget, a padded
 * body and an optional status bar. BarraBotoes returns an unparented layout that the caller must
 * place, for instance as a MontaJanela item.
 */
#include "app/JanelaGrade.h"

#include "app/Icones.h"
#include "db/ListaEditavel.h"
#include "siga/engine/Mensagens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

void ConfiguraGrade(QTableView* grade, QAbstractItemView::SelectionBehavior selecao, bool editavel, int folga)
{
    grade->setSelectionBehavior(selecao);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editable grids open the editor on double-click, the platform edit key, any typed key, or a
    // click on an already selected cell.
    grade->setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                    : QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->setVisible(false);
    // Row height is the font's line height plus folga pixels; e.g. a 15-pixel line with folga 4
    // gives 19-pixel rows.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + folga);
}

void LimitaAoTamanho(QWidget* editor, const QModelIndex& indice)
{
    // A missing role reads as 0, and a size of 0 or less leaves the editor unlimited, as do
    // editors that are not QLineEdit.
    const int maximo = indice.data(ListaEditavel::PapelTamanho).toInt();
    if (auto* linha = qobject_cast<QLineEdit*>(editor); linha && maximo > 0)
        linha->setMaxLength(maximo);
}

namespace {

QPushButton* Botao(const QIcon& icone, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(icone, texto, pai);
    // With autoDefault off, Enter in a dialog does not press a button just because it has focus.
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
    // The stretch pushes the second group to the right edge; null entries in either list are
    // skipped.
    barra->addStretch(1);
    for (QWidget* w : direita)
        if (w) barra->addWidget(w);
    return barra;
}

void MontaJanela(QDialog* janela, QWidget* topo, std::initializer_list<ItemCorpo> itens, QStatusBar* status,
                 int margemInferior)
{
    auto* l = new QVBoxLayout(janela);
    // The bottom margin applies only without a status bar, which otherwise sits flush against the
    // edge.
    l->setContentsMargins(0, 0, 0, status ? 0 : margemInferior);
    if (topo) l->addWidget(topo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 0);
    for (const ItemCorpo& i : itens) {
        // An item with a widget ignores its layout; an item with neither adds nothing.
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

QWidget* FaixaTCE(QWidget* pai, QLabel** descricao)
{
    auto* faixa = new QWidget(pai);
    faixa->setAutoFillBackground(true);
    QPalette pf = faixa->palette();
    pf.setColor(QPalette::Window, QColor(0, 128, 128));
    pf.setColor(QPalette::WindowText, QColor(Qt::yellow));
    faixa->setPalette(pf);
    *descricao = RotuloNegrito(QString(), faixa);
    auto* lf = new QHBoxLayout(faixa);
    lf->setContentsMargins(6, 3, 6, 3);
    lf->addWidget(RotuloNegrito(QStringLiteral("TCM-BA: "), faixa));
    lf->addWidget(*descricao, 1);
    return faixa;
}

QStatusBar* BarraStatus(QWidget* pai)
{
    auto* s = new QStatusBar(pai);
    s->setSizeGripEnabled(false);
    return s;
}
