/*
 * A dialog built on JanelaDatasEnvio for setting, per current account in m_contas, the date from
 * which that account is sent. The title panel holds an entity combo and an Aplicar button. The
 * grid shows the list directly, with DT_INSERIR as the date column. The first show fills the combo
 * and opens the list. Aplicar reloads the accounts of the chosen entity, and linhasMostradas
 * returns every row, since this window has no filter.
 */
#include "utilitarios/janelas/TfrmContaCorrentePI.h"

#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmContaCorrentePI::TfrmContaCorrentePI(Mensagens& mensagens, QWidget* pai)
    : JanelaDatasEnvio(mensagens, m_contas, QStringLiteral("::/IDH_Topic130.htm"), pai)
{
    setObjectName(QStringLiteral("TfrmContaCorrentePI"));
    setWindowTitle(QStringLiteral("Acerta Conta Corrente para Exportar para o  SIGA"));
    resize(900, 560);

    auto* titulo = new PainelTitulo(QStringLiteral("   Relação de Contas Corrente"), this);
    auto* grupo = new QGroupBox(QStringLiteral(" Selecione a Entidade "), titulo);
    grupo->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"));
    m_cboEnt = new QComboBox(grupo);
    m_cboEnt->setObjectName(QStringLiteral("cboEnt"));
    m_cboEnt->setMaxVisibleItems(12);
    m_cboEnt->setMinimumWidth(300);
    m_aplicar = new QPushButton(QStringLiteral("Aplicar"), grupo);
    m_aplicar->setObjectName(QStringLiteral("BitAplicar"));
    m_aplicar->setAutoDefault(false);
    auto* lg = new QHBoxLayout(grupo);
    lg->addWidget(m_cboEnt, 1);
    lg->addWidget(m_aplicar);
    titulo->layoutInterno()->addWidget(grupo);

    ListaEditavel* l = m_contas.lista();
    // There is no filter model here: the list itself is the grid's model.
    monta(titulo, l, l->coluna(QStringLiteral("DT_INSERIR")));
    const struct {
        const char* coluna;
        int largura;
    } larguras[] = {{"DT_INSERIR", 12}, {"CONTA", 9}, {"BANCO", 3}, {"AGENCIA", 8},
                    {"RECUR", 16},      {"BALCO", 6}, {"EMPRESA", 2}, {"NOME", 41}};
    for (const auto& c : larguras)
        larguraColuna(l->coluna(QString::fromLatin1(c.coluna)), c.largura);
    // A coluna larga fica com o que sobra: numa tela de 1366x768 as outras colunas ficam à vista
    // sem rolar para o lado.
    wwDBGrid1()->horizontalHeader()->setSectionResizeMode(l->coluna(QStringLiteral("NOME")), QHeaderView::Stretch);
    connect(m_aplicar, &QPushButton::clicked, this, &TfrmContaCorrentePI::BitAplicarClick);
}

void TfrmContaCorrentePI::showEvent(QShowEvent* e)
{
    JanelaDatasEnvio::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    TentaComAviso(m_msg, [&] {
        QSqlDatabase db = Tdm::instancia().conexao();
        // Inside one TentaComAviso call, on one connection, the combo is cleared, filled from
        // ItensEntidades and pointed at its first entry, and then the list is opened. An error at
        // any step is reported through m_msg.
        m_cboEnt->clear();
        m_cboEnt->addItems(ItensEntidades(db));
        m_cboEnt->setCurrentIndex(0);
        m_contas.abre(db);
    });
}

bool TfrmContaCorrentePI::BitAplicarClick()
{
    // ok starts false, so a call that throws leaves it false. The slot returns true only when
    // TentaComAviso completes and aplicaEntidade itself returns true.
    bool ok = false;
    return TentaComAviso(m_msg, [&] { ok = m_contas.aplicaEntidade(Tdm::instancia().conexao(), m_cboEnt->currentText(), m_msg); }) && ok;
}

QVector<int> TfrmContaCorrentePI::linhasMostradas() const
{
    // With no filter, every row is shown. For example, three rows in the list give {0, 1, 2}.
    QVector<int> r;
    for (int i = 0; i < m_contas.lista()->linhas(); ++i)
        r << i;
    return r;
}
