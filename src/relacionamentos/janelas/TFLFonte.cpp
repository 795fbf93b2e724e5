/*
 * Shows the court's funding-source table as a read-only two-column grid and closes with Accepted
 * when the user picks a row. The table is read from its file the first time the dialog is shown.
 * Double-click and Enter on the grid both go through escolheLinhaAtual, which accepts only a row
 * that has a code, while the OK button accepts directly. The caller reads the choice afterwards
 * through fonteAtual, which maps the grid's current row to the model's line.
 */
#include "relacionamentos/janelas/TFLFonte.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

TFLFonte::TFLFonte(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFLFonte"));
    setWindowTitle(QStringLiteral("SIGA - Fonte de Recurso"));
    resize(640, 480);

    auto* painel = new PainelTitulo(QStringLiteral("FONTE DE RECURSO TCM - BA"), this);
    auto* rotulo = RotuloNegrito(QStringLiteral("TCM - BA:"), this);
    m_local = RotuloNegrito(QString(), this);

    m_modelo = new ModeloTabelaTCE({{ModeloTabelaTCE::Codigo, QStringLiteral("CÓDIGO")},
                                    {ModeloTabelaTCE::Descricao, QStringLiteral("DESCRIÇÃO")}},
                                   false, this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_grade->setItemDelegate(new DelegadoCores({}, m_grade));
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, false);
    // The code column is fixed at 90 pixels, and the description column (1) stretches to fill the
    // rest of the width.
    m_grade->setColumnWidth(0, 90);
    m_grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_voltar = BotaoVoltar(this);
    m_status = BarraStatus(this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    // Duplo clique e Enter escolhem só uma linha com código (numa tabela vazia não fazem nada).
    connect(m_grade, &QTableView::doubleClicked, this, &TFLFonte::escolheLinhaAtual);
    // With the filter installed, eventFilter sees the grid's key presses first, so Enter can be
    // routed to escolheLinhaAtual.
    m_grade->installEventFilter(this);

    auto* linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(rotulo);
    linhaLocal->addWidget(m_local, 1);
    MontaJanela(this, painel, {linhaLocal, {m_grade, 1}, BarraBotoes({}, {m_ok, m_voltar})}, m_status);
}

void TFLFonte::escolheLinhaAtual()
{
    const LinhaTCE* l = fonteAtual();
    if (l && !l->CODIGO.isEmpty())
        accept();
}

bool TFLFonte::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses on the grid are handled here. Enter is consumed by returning true even when
    // escolheLinhaAtual does not accept.
    if (o == m_grade && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            escolheLinhaAtual();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFLFonte::defineFonteLocal(const QString& texto)
{
    m_local->setText(texto);
}

QString TFLFonte::textoFonteLocal() const
{
    return m_local->text();
}

QString TFLFonte::textoStatus() const
{
    return m_status->currentMessage();
}

const LinhaTCE* TFLFonte::fonteAtual() const
{
    // With no current index the row is -1, so an empty or unselected grid yields null, not an
    // out-of-range line.
    const int r = m_grade->currentIndex().row();
    return r >= 0 && r < m_modelo->quantidade() ? &m_modelo->linha(r) : nullptr;
}

void TFLFonte::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The load runs once, on the first show. Later shows keep the table and the current row as
    // they were.
    if (m_carregado)
        return;
    m_carregado = true;
    // Sem o arquivo a lista fica vazia e o motivo aparece (a geração também o recusa).
    TentaComAviso(m_msg, [this] { m_modelo->defineTabela(CarregaTabelaTCE(QString::fromLatin1(ARQ_FONTE_RECURSO))); });
    // The count is shown even when loading failed, so an empty list reports zero found.
    m_status->showMessage(TextoRegistrosEncontrados(m_modelo->quantidade()));
    // The first row is made current so Enter and OK act on a row at once.
    if (m_modelo->quantidade() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
}
