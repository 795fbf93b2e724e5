/*
 * Edits, entity by entity, the link between the local budget revenue items and the court's revenue
 * specification codes. On the first show it loads the specification file into the model, fills the
 * entity combo and loads the grid. Aplicar reloads the grid for the chosen entity, and
 * Classificação Automática fills codes from a fresh read of the file. Salvar writes the pending
 * edits with aplica, while Voltar or Esc discards them through the rejected signal. F2 opens
 * TFLReceita to pick a code for the current row. The strip under the grid shows the current row's
 * description, refreshed on cell change, data change and key release.
 */
#include "relacionamentos/janelas/TFM9.h"

#include "app/BarraTitulo.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "relacionamentos/janelas/TFLReceita.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "siga/engine/Mensagens.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Cores das células (números de cor do Windows 15134703, 15726583, 255, 10280695).
CoresCelula CoresReceitaOrcamentaria(int papel, int linha, bool selecionada)
{
    // Selection is checked first, so a selected row that lacks a code still shows orange. Only
    // unselected rows whose role is SemCodigo turn red on white, and every other cell alternates
    // by row.
    if (selecionada)
        return {CorLaranjaClaro(), Qt::black};
    if (papel == RelacionamentoReceita::SemCodigo)
        return {QColor(255, 0, 0), QColor(Qt::white)};
    return CoresAlternadas(linha, false);
}

} // namespace

TFM9::TFM9(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFM9"));
    setWindowTitle(QStringLiteral("   Relacionamento da Receita Orçamentária"));
    // Sem botões na barra de título: sai-se só por "&Voltar" ou Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FixaBotoesBarraTitulo(this);
    resize(900, 620);

    auto* painel = new PainelTitulo(QStringLiteral("Relacionamento da Receita Orçamentária"), this);
    painel->rotulo()->setObjectName(QStringLiteral("lblTitulo"));
    auto* grupo = new QGroupBox(QStringLiteral(" Selecione a Entidade"), painel);
    m_cboEnt = new QComboBox(grupo);
    m_cboEnt->setObjectName(QStringLiteral("cboEnt"));
    m_cboEnt->setMaxVisibleItems(12);
    m_cboEnt->setMinimumWidth(280);
    m_aplicar = new QPushButton(QStringLiteral("Aplicar"), grupo);
    auto* lg = new QHBoxLayout(grupo);
    lg->addWidget(m_cboEnt, 1);
    lg->addWidget(m_aplicar);
    auto* azul = new QLabel(QStringLiteral("Preencha a Coluna Plano TCM"), painel);
    azul->setStyleSheet(QStringLiteral("color: #9cc8ff; font-weight: bold"));
    painel->layoutInterno()->addWidget(azul);
    painel->layoutInterno()->addWidget(grupo);

    m_modelo = new RelacionamentoReceita(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("wwDBGrid4"));
    m_grade->setModel(m_modelo);
    m_delegado = new DelegadoCores(CoresReceitaOrcamentaria, m_grade);
    m_grade->setItemDelegate(m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectItems, true);
    // Widths are counted in digit widths. If a '0' is 8 pixels wide, the two code columns get 14 *
    // 8 = 112 pixels and Ficha gets 72.
    const int c = m_grade->fontMetrics().horizontalAdvance(u'0');
    m_grade->setColumnWidth(RelacionamentoReceita::Codre, 14 * c);
    m_grade->setColumnWidth(RelacionamentoReceita::CodTce, 14 * c);
    m_grade->setColumnWidth(RelacionamentoReceita::Ficha, 9 * c);
    m_grade->horizontalHeader()->setSectionResizeMode(RelacionamentoReceita::Nomre, QHeaderView::Stretch);
    // Balco and ExpTce stay in the model but are hidden from the grid.
    m_grade->setColumnHidden(RelacionamentoReceita::Balco, true);
    m_grade->setColumnHidden(RelacionamentoReceita::ExpTce, true);
    m_grade->installEventFilter(this);
    // The grid's actions become its right-click menu: mark all, a separator, unmark all.
    m_grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_marcar = new QAction(QStringLiteral("Marcar Todos os Itens"), m_grade);
    auto* separador = new QAction(m_grade);
    separador->setSeparator(true);
    m_desmarcar = new QAction(QStringLiteral("Desmarcar Todos os Itens"), m_grade);
    m_grade->addActions({m_marcar, separador, m_desmarcar});

    QWidget* faixa = FaixaTCE(this, &m_descricao);
    faixa->setObjectName(QStringLiteral("lblTitulo2"));

    auto* aba = new QWidget(this);
    auto* la = new QVBoxLayout(aba);
    la->setContentsMargins(4, 4, 4, 4);
    la->addWidget(m_grade, 1);
    la->addWidget(faixa);
    m_paginas = new QTabWidget(this);
    m_paginas->addTab(aba, QStringLiteral("RECEITA ORÇAMENTÁRIA"));

    m_automatica = new QPushButton(QStringLiteral("Classificação Automática"), this);
    m_salvar = BotaoConfirma(QStringLiteral("&Salvar"), this);
    m_voltar = BotaoVoltar(this);
    // Neither button is auto-default, so focusing one does not make it the button that Enter
    // presses.
    for (QPushButton* b : {m_aplicar, m_automatica})
        b->setAutoDefault(false);
    m_status = BarraStatus(this);

    connect(m_aplicar, &QPushButton::clicked, this, &TFM9::BitAplicarClick);
    connect(m_automatica, &QPushButton::clicked, this, &TFM9::BitBtn1Click);
    connect(m_salvar, &QPushButton::clicked, this, &TFM9::btnOKClick);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_marcar, &QAction::triggered, this, [this] { marcaTodos(true); });
    connect(m_desmarcar, &QAction::triggered, this, [this] { marcaTodos(false); });
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFM9::atualizaDescricao);
    // A data change, such as a code typed in or written back after F2, also refreshes the
    // description strip.
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, &TFM9::atualizaDescricao);
    // Voltar (e Esc) descarta o que não foi salvo.
    connect(this, &QDialog::rejected, m_modelo, &ListaEditavel::descarta);

    QHBoxLayout* rodape = BarraBotoes({new QLabel(QStringLiteral("Setas de Direção = Navegação"), this),
                                       new QLabel(QStringLiteral("F2 - para Relacionar Receitas do TCM"), this)},
                                      {m_automatica, m_salvar, m_voltar});
    // The spacing goes at index 1, between the two hint labels.
    rodape->insertSpacing(1, 16);
    MontaJanela(this, painel, {{m_paginas, 1}, rodape}, m_status);
}

QString TFM9::textoDescricao() const
{
    return m_descricao->text();
}

QString TFM9::textoStatus() const
{
    return m_status->currentMessage();
}

void TFM9::vaiPrimeira()
{
    // The current cell goes to the CodTce column, the one the user fills in.
    if (m_modelo->linhas() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, RelacionamentoReceita::CodTce));
    // The strip is refreshed even when there are no rows, so it follows whatever the current index
    // now is.
    atualizaDescricao();
}

void TFM9::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    // A missing file only warns. The entities and the grid are still loaded.
    if (ExisteTabelaTCE(QString::fromLatin1(ARQ_ESP_RECEITA))) {
        TentaComAviso(m_msg, [this] { m_modelo->defineReceitaTCE(CarregaTabelaTCE(QString::fromLatin1(ARQ_ESP_RECEITA))); });
    } else {
        m_msg.simples(MensagemTabdefDesatualizado());
    }
    // A conexão compartilhada não é fechada aqui: pode haver uma geração usando-a.
    const bool carregou = TentaComAviso(m_msg, [this] {
        QSqlDatabase db = Tdm::instancia().conexao();
        m_cboEnt->clear();
        // O número da entidade vai como dado do item (entidades 100 e acima também).
        for (const EntidadeLista& ent : RelacionamentoReceita::Entidades(db))
            m_cboEnt->addItem(ent.texto, ent.empresa);
        // No entity is selected at the start, so Aplicar refuses until one is picked. The first
        // grid load uses carrega(db) with no entity.
        m_cboEnt->setCurrentIndex(-1);
        // A lista aberta mostra o nome inteiro de cada entidade, mesmo com o campo mais estreito.
        int largura = 0;
        for (int i = 0; i < m_cboEnt->count(); ++i)
            largura = qMax(largura, m_cboEnt->view()->fontMetrics().horizontalAdvance(m_cboEnt->itemText(i)));
        // The popup is as wide as the widest entity name, plus the scroll bar extent, plus 24
        // pixels.
        m_cboEnt->view()->setMinimumWidth(largura + m_cboEnt->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
        // The field itself is clamped between 280 and 480 pixels. A widest name of 300 gives 340,
        // and one of 500 gives 480.
        m_cboEnt->setMinimumWidth(qBound(280, largura + 40, 480));
        m_modelo->carrega(db);
    });
    // If loading failed, the status bar and the current row are left untouched.
    if (!carregou)
        return;
    m_status->showMessage(m_modelo->textoStatus());
    vaiPrimeira();
}

void TFM9::BitAplicarClick()
{
    if (m_cboEnt->currentIndex() < 0) {
        m_msg.informacao(QStringLiteral("ATENÇÃO"), QStringLiteral("Selecione uma Entidade ..."));
        return;
    }
    // This is called first, so an edit still open in a cell reaches the model before the grid is
    // reloaded.
    m_delegado->confirmaEdicao();
    if (!TentaComAviso(m_msg, [this] { m_modelo->carrega(Tdm::instancia().conexao(), m_cboEnt->currentData().toLongLong()); }))
        return;
    m_status->showMessage(m_modelo->textoStatus());
    vaiPrimeira();
}

void TFM9::BitBtn1Click()
{
    m_delegado->confirmaEdicao();
    // The file is read again on each click, and the model's specification is replaced before
    // classifying. Nothing is written until Salvar.
    TabelaTCE receita;
    if (!TentaComAviso(m_msg, [&] { receita = CarregaTabelaTCE(QString::fromLatin1(ARQ_ESP_RECEITA)); }))
        return;
    m_modelo->defineReceitaTCE(receita);
    m_modelo->classificaAutomatico(receita);
    vaiPrimeira();
}

bool TFM9::btnOKClick()
{
    // An open cell edit is confirmed first, so the value being typed is part of what aplica
    // writes.
    m_delegado->confirmaEdicao();
    // A contagem de falhas é desta gravação; nada foi confirmado e tudo continua pendente.
    return GravaComAviso(
        m_msg, [this] { return m_modelo->aplica(Tdm::instancia().conexao()); }, [this] { return m_modelo->textoFalhas(); },
        TextosInformacoes());
}

void TFM9::marcaTodos(bool marca)
{
    m_delegado->confirmaEdicao();
    m_modelo->marcaTodos(marca);
    vaiPrimeira();
    // Marking or unmarking writes at once through btnOKClick, unlike the other edits, which wait
    // for Salvar.
    btnOKClick();
}

void TFM9::localizaItem()
{
    m_delegado->confirmaEdicao();
    const int linha = m_grade->currentIndex().row();
    // With no current cell there is no row to relate, so F2 does nothing.
    if (linha < 0)
        return;
    TFLReceita consulta(m_msg, this);
    consulta.setWindowTitle(QStringLiteral("SIGA - Especificação Receita"));
    const QString codre = m_modelo->texto(linha, QStringLiteral("CODRE"));
    consulta.defineTitulo(codre + QStringLiteral("  -  ") + m_modelo->texto(linha, QStringLiteral("NOMRE")));
    // The search starts from the first four characters of CODRE, and definePesquisa blocks
    // signals, so the filter is applied when the dialog is shown.
    consulta.definePesquisa(codre.left(4));
    // DEVOLVE "SIM" lets double-click and Enter in the consultation accept.
    consulta.DEVOLVE = QStringLiteral("SIM");
    if (ExibeModal(&consulta) == QDialog::Accepted) {
        // A code is written only when the dialog was accepted and has a current item. Its CODIGO
        // goes into CodTce of the row captured before the dialog opened.
        if (const LinhaTCE* item = consulta.itemAtual())
            m_modelo->define(linha, RelacionamentoReceita::CodTce, item->CODIGO);
    }
    consulta.DEVOLVE.clear();
}

void TFM9::atualizaDescricao()
{
    m_descricao->setText(m_modelo->descricao(m_grade->currentIndex().row()));
}

bool TFM9::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_grade) {
        // F2 on the grid is consumed, so it opens the consultation and does not reach the view.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
            localizaItem();
            return true;
        }
        // Key releases refresh the strip after arrow navigation and are passed on, not consumed.
        if (e->type() == QEvent::KeyRelease)
            atualizaDescricao();
    }
    return QDialog::eventFilter(o, e);
}
