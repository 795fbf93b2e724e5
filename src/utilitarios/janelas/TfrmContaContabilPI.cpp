/*
 * A dialog for setting, per account in the accounting list held in m_elenco, the date from which
 * that account is sent, built on the shared JanelaDatasEnvio grid window. The constructor puts a
 * filter strip into the title panel (account text, a minimum date, Filtrar and Corrigir Datas) and
 * passes it to monta, together with the list's filter model and its DT_INSERIR column. The data
 * loads only on the first show. Filtrar pushes both filter values into the filter model. Corrigir
 * Datas first commits any open cell edit and then runs the January correction. linhasMostradas
 * answers with the rows the filter currently lets through.
 */
#include "utilitarios/janelas/TfrmContaContabilPI.h"

#include "app/EditData.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/janelas/CoresGrade.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TfrmContaContabilPI::TfrmContaContabilPI(Mensagens& mensagens, QWidget* pai)
    : JanelaDatasEnvio(mensagens, m_elenco, QStringLiteral("::/IDH_Topic120.htm"), pai)
{
    setObjectName(QStringLiteral("TfrmContaContabilPI"));
    setWindowTitle(QStringLiteral("Acerta Elenco Contábil para Exportar para o  SIGA"));
    resize(820, 560);

    auto* titulo = new PainelTitulo(QString(), this);
    // The panel gets an empty title and its own label is hidden, so the filter strip inserted at
    // index 0 below is what the title bar shows.
    titulo->rotulo()->hide();
    auto* filtros = new QWidget(titulo);
    auto* rotuloConta = new QLabel(QStringLiteral("Elenco de Conta Contábil "), filtros);
    auto* rotuloData = new QLabel(QStringLiteral("Data Maior que:"), filtros);
    for (QLabel* r : {rotuloConta, rotuloData})
        r->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_edConta = new QLineEdit(filtros);
    m_edConta->setObjectName(QStringLiteral("edConta"));
    m_dataFiltro = new EditData(filtros);
    m_dataFiltro->setObjectName(QStringLiteral("EvDateFiltro"));
    m_filtrar = new QPushButton(QStringLiteral("Filtrar"), filtros);
    m_filtrar->setObjectName(QStringLiteral("BitAplicar"));
    m_corrigir = new QPushButton(QStringLiteral("Corrigir Datas"), filtros);
    m_corrigir->setObjectName(QStringLiteral("BitCorrigir"));
    // With autoDefault off, neither button takes Enter as a click, so Enter in the account field
    // goes only through the returnPressed connection below.
    m_filtrar->setAutoDefault(false);
    m_corrigir->setAutoDefault(false);
    // Each label sits on row 0 above its editor on row 1, and the two buttons sit on row 1 beside
    // the editors.
    auto* g = new QGridLayout(filtros);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(rotuloConta, 0, 0);
    g->addWidget(rotuloData, 0, 1);
    g->addWidget(m_edConta, 1, 0);
    g->addWidget(m_dataFiltro, 1, 1);
    g->addWidget(m_filtrar, 1, 2);
    g->addWidget(m_corrigir, 1, 3);
    titulo->layoutInterno()->insertWidget(0, filtros);

    ListaEditavel* l = m_elenco.lista();
    // The grid's model is the filter, not the bare list, so filtering changes what the grid shows.
    // DT_INSERIR is given as the date column the window edits.
    monta(titulo, m_elenco.filtro(), l->coluna(QStringLiteral("DT_INSERIR")));
    // "DATA", "CONTA", "TITCO", "D_C"; a chave (EMPRESA, BALCO) não aparece.
    wwDBGrid1()->setColumnHidden(l->coluna(QStringLiteral("EMPRESA")), true);
    wwDBGrid1()->setColumnHidden(l->coluna(QStringLiteral("BALCO")), true);
    // One width per column still shown, in the units larguraColuna takes. TITCO gets the largest,
    // and its section is set to stretch below.
    const struct {
        const char* coluna;
        int largura;
    } larguras[] = {{"DT_INSERIR", 12}, {"CONTA", 15}, {"TITCO", 69}, {"D_C", 1}};
    for (const auto& c : larguras)
        larguraColuna(l->coluna(QString::fromLatin1(c.coluna)), c.largura);
    // A coluna larga fica com o que sobra: numa tela de 1366x768 as outras colunas ficam à vista
    // sem rolar para o lado.
    wwDBGrid1()->horizontalHeader()->setSectionResizeMode(l->coluna(QStringLiteral("TITCO")), QHeaderView::Stretch);

    connect(m_filtrar, &QPushButton::clicked, this, &TfrmContaContabilPI::BitAplicarClick);
    connect(m_edConta, &QLineEdit::returnPressed, this, &TfrmContaContabilPI::BitAplicarClick);
    connect(m_corrigir, &QPushButton::clicked, this, &TfrmContaContabilPI::BitCorrigirClick);
}

void TfrmContaContabilPI::showEvent(QShowEvent* e)
{
    JanelaDatasEnvio::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // m_aberta is set before loading, so the list is opened only on the first show even if that
    // load fails. TentaComAviso reports any error through m_msg.
    TentaComAviso(m_msg, [&] { m_elenco.abre(Tdm::instancia().conexao()); });
}

void TfrmContaContabilPI::BitAplicarClick()
{
    // Enter in the account field also lands here. The account text and the date go to the filter
    // in a single call, each as it stands, empty ones included.
    m_elenco.filtro()->define(m_edConta->text(), m_dataFiltro->data());
}

void TfrmContaContabilPI::BitCorrigirClick()
{
    // A cell still being edited must be committed first. If the delegate refuses it, no correction
    // runs.
    if (!delegado()->confirmaEdicao())
        return;
    TentaComAviso(m_msg, [&] { m_elenco.corrigeJaneiro(Tdm::instancia().conexao(), m_msg); });
}

QVector<int> TfrmContaContabilPI::linhasMostradas() const
{
    // The row list comes from the filter, so hidden rows are left out of it.
    return m_elenco.filtro()->linhasVisiveis();
}
