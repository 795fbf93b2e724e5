/*
 * A lookup dialog made of a search box, a result grid over ModeloPesquisaCadastro, and OK and back
 * buttons. The caller sets a PesquisaCadastro with definePesquisa before the dialog is shown. The
 * first show runs the search with empty text. Each Pesquisar click, or Enter in the box, runs it
 * again with the typed text. A double-click on a row acts as OK. After accept, codigoEscolhido
 * reads the configured column from the current row.
 */
#include "utilitarios/janelas/TfrmCosulta.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/janelas/CoresGrade.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmCosulta::TfrmCosulta(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmCosulta"));
    setWindowTitle(QStringLiteral("Cosulta ..."));
    resize(640, 420);

    m_ed = new QLineEdit(this);
    m_ed->setObjectName(QStringLiteral("ED"));
    m_pesquisar = new QPushButton(IconePesquisa(), QStringLiteral("Pesquisar"), this);
    m_pesquisar->setObjectName(QStringLiteral("SpeedButton1"));
    m_pesquisar->setAutoDefault(false);

    m_cds = new ModeloPesquisaCadastro(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setModel(m_cds);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, false);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    // The last section stretches, but resizeColumnsToContents in abre cannot widen any column past
    // 320 pixels.
    m_grade->horizontalHeader()->setMaximumSectionSize(320);
    m_grade->setItemDelegate(new DelegadoCoresGrade(m_grade));

    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancelar = BotaoVoltar(this);
    m_cancelar->setObjectName(QStringLiteral("btncancelar"));

    connect(m_pesquisar, &QPushButton::clicked, this, &TfrmCosulta::SpeedButton1Click);
    // Enter na busca pesquisa (e não fecha a janela com o botão padrão).
    connect(m_ed, &QLineEdit::returnPressed, this, &TfrmCosulta::SpeedButton1Click);
    // A double-click goes through the OK button's click, so it takes the same accept path as
    // pressing OK.
    connect(m_grade, &QTableView::doubleClicked, this, [this] { m_ok->click(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* busca = new QHBoxLayout;
    busca->addWidget(m_ed, 1);
    busca->addWidget(m_pesquisar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(busca);
    l->addWidget(m_grade, 1);
    l->addLayout(botoes);
}

void TfrmCosulta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // The first search uses empty text, and focus then goes to the search box so typing can start
    // at once.
    abre(QString());
    m_ed->setFocus();
}

void TfrmCosulta::SpeedButton1Click()
{
    abre(m_ed->text());
}

void TfrmCosulta::abre(const QString& texto)
{
    // If the search throws, the error is reported and the grid is left without resizing or a new
    // selection.
    if (!TentaComAviso(m_msg, [&] { m_cds->pesquisa(Tdm::instancia().conexao(), m_pesquisa, texto); }))
        return;
    m_grade->resizeColumnsToContents();
    // Selecting row 0 makes the first result current, so OK with no click returns its code. An
    // empty result selects nothing.
    if (m_cds->rowCount() > 0)
        m_grade->selectRow(0);
}

QString TfrmCosulta::codigoEscolhido() const
{
    const QModelIndex i = m_grade->currentIndex();
    // With no current row this returns an empty string. Otherwise it returns the value in column
    // m_pesquisa.coluna of the current row.
    return i.isValid() ? m_cds->valor(i.row(), m_pesquisa.coluna) : QString();
}
