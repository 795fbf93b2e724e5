/*
 * Provides the shared dialog for editing send dates over an editable list. The subclass constructs
 * it, calls monta with its own top widget, model and date column, and then sizes columns with
 * larguraColuna. "Alterar Todas" and "Salvar" first push any cell still being edited through the
 * delegate, then act on the shared AcertoDatasEnvio. Closing discards both the open cell and the
 * pending work in the acerto.
 */
#include "utilitarios/janelas/JanelaDatasEnvio.h"

#include "app/Ambiente.h"
#include "app/EditData.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/AcertoContas.h"
#include "utilitarios/janelas/CoresGrade.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

JanelaDatasEnvio::JanelaDatasEnvio(Mensagens& mensagens, AcertoDatasEnvio& acerto, const QString& topicoAjuda,
                                   QWidget* pai)
    : QDialog(pai), m_msg(mensagens), m_acerto(acerto), m_topico(topicoAjuda)
{
}

void JanelaDatasEnvio::monta(QWidget* topo, QAbstractItemModel* modelo, int colunaData)
{
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("wwDBGrid1"));
    m_grade->setModel(modelo);
    // The delegate is parented to the grid, so it is destroyed together with it.
    m_delegado = new DelegadoGradeDatas(colunaData, m_grade);
    m_delegado->defineDestaque(
        [](const QModelIndex& i) { return i.data(ListaEditavel::PapelCor).toInt() == 1; });
    m_delegado->defineAvisoDataInvalida([this] { m_msg.aviso(QStringLiteral("Aviso"), MensagemDataInvalida()); });
    m_grade->setItemDelegate(m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectItems, true);

    auto* rotulo = new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SIGA"), this);
    m_data = new EditData(this);
    m_data->setObjectName(QStringLiteral("EvDateEdit1"));
    m_alterar = new QPushButton(QStringLiteral("Alterar Todas"), this);
    m_alterar->setObjectName(QStringLiteral("BitAlterar"));
    m_alterar->setAutoDefault(false);
    auto* nota = new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Refêrencia que\n"
                                           "Deseja que Conta seja Exportada para o SIGA."),
                            this);
    nota->setObjectName(QStringLiteral("lblNota"));
    nota->setStyleSheet(QStringLiteral("color: #800000;"));
    auto* painel = new QHBoxLayout;
    auto* campo = new QVBoxLayout;
    campo->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    linha->addWidget(m_data);
    linha->addWidget(m_alterar);
    linha->addStretch(1);
    campo->addLayout(linha);
    painel->addLayout(campo);
    painel->addSpacing(16);
    painel->addWidget(nota, 1);

    m_ajuda = BotaoAjuda(this);
    m_ajuda->setObjectName(QStringLiteral("spHelp"));
    m_ok = BotaoConfirma(QStringLiteral("&Salvar"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_voltar = BotaoVoltar(this);
    m_voltar->setObjectName(QStringLiteral("btncancelar"));
    MontaJanela(this, topo, {{m_grade, 1}, painel, BarraBotoes({m_ajuda}, {m_ok, m_voltar})}, nullptr, 8);

    connect(m_alterar, &QPushButton::clicked, this, &JanelaDatasEnvio::BitAlterarClick);
    connect(m_ok, &QPushButton::clicked, this, &JanelaDatasEnvio::btnOKClick);
    connect(m_voltar, &QPushButton::clicked, this, &JanelaDatasEnvio::reject);
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(m_topico, m_msg); });
}

void JanelaDatasEnvio::larguraColuna(int coluna, int caracteres)
{
    // Nunca mais estreita que o título da coluna.
    const QFontMetrics fm = m_grade->fontMetrics();
    const QString titulo = m_grade->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    // The width is the larger of n zeros and the title, plus 18 px. For example, with 10 zeros at
    // 70 px and a title at 90 px, the column is 108 px wide.
    m_grade->setColumnWidth(coluna, qMax(fm.horizontalAdvance(QString(caracteres, u'0')), fm.horizontalAdvance(titulo)) + 18);
}

bool JanelaDatasEnvio::BitAlterarClick()
{
    // A cell still open is committed first, so its value is not overwritten or lost. An impossible
    // date stops the whole action.
    if (!m_delegado->confirmaEdicao())
        return false;
    if (!m_acerto.alteraTodas(m_data->data(), linhasMostradas(), m_msg)) {
        // Focus goes back to the date field so it can be corrected.
        m_data->setFocus();
        return false;
    }
    return true;
}

bool JanelaDatasEnvio::btnOKClick()
{
    if (!m_delegado->confirmaEdicao())
        return false;
    bool ok = false;
    // The result is true only when TentaComAviso completes and salva itself returns true. If the
    // lambda does not finish, ok stays false.
    return TentaComAviso(m_msg, [&] { ok = m_acerto.salva(Tdm::instancia().conexao(), m_msg); }) && ok;
}

void JanelaDatasEnvio::reject()
{
    // A célula em edição também é descartada.
    if (m_delegado)
        m_delegado->descartaEdicao();
    m_acerto.descarta();
    QDialog::reject();
}
