/*
 * Lists the court's revenue specification items with a search by code, prints them, and, when
 * opened with DEVOLVE set to "SIM", lets the user pick one. The file is read once on the first
 * show. Every change to the search text refilters the model and selects its first row.
 * Double-click and Enter on the grid go through escolhe, which accepts only in the picking mode.
 * The caller then reads itemAtual. Printing builds the report from the model's current rows, so an
 * active filter narrows the printout.
 */
#include "relacionamentos/janelas/TFLReceita.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

} // namespace

// Walks the model's rows in their current order, so a filtered model prints only the matching
// lines. Each cell is HTML-escaped, so a description containing < or & prints as text and does not
// break the table.
Relatorio RelatorioReceitaTCE(const ModeloTabelaTCE& modelo)
{
    Relatorio r;
    r.titulo = QStringLiteral("TABELA DA ESPECIFICAÇÃO DA RECEITA  -  TCM - BA");
    r.mostraEnderecoCnpj = false;
    r.mostraExercicio = false;
    r.previaMaximizada = true;
    r.nomeArquivoPadrao = QStringLiteral("EspecificacaoReceitaTCM.pdf");
    // O cabeçalho da tabela (thead) se repete no alto de cada página.
    QString h = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"
        "<thead><tr><th align=\"center\" width=\"18%\">CÓDIGO</th><th align=\"center\">DESCRIÇÃO</th>"
        "<th align=\"center\" width=\"8%\">LANÇ.</th></tr></thead><tbody>");
    for (int i = 0; i < modelo.quantidade(); ++i) {
        const LinhaTCE& l = modelo.linha(i);
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"center\">%3</td></tr>")
                 .arg(l.CODIGO.toHtmlEscaped(), l.DESCRICAO.toHtmlEscaped(), l.TIPO.toHtmlEscaped());
    }
    h += QStringLiteral("</tbody></table>");
    r.corpoHtml = h;
    return r;
}

TFLReceita::TFLReceita(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFLReceita"));
    resize(820, 560);

    auto* painel = new PainelTitulo(QString(), this);
    m_titulo = painel->rotulo();
    m_pesquisa = new QLineEdit(this);
    m_pesquisa->setObjectName(QStringLiteral("edPesquisa"));
    auto* dica = new QLabel(QStringLiteral("(Digite o Código para Localizar o Item)"), this);

    m_modelo = new ModeloTabelaTCE({{ModeloTabelaTCE::Codigo, QStringLiteral("CÓDIGO")},
                                    {ModeloTabelaTCE::Descricao, QStringLiteral("DESCRIÇÃO")},
                                    {ModeloTabelaTCE::Tipo, QStringLiteral("LANÇ."), true}},
                                   true, this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_grade->setItemDelegate(new DelegadoCores(CoresTabelaTCE, m_grade));
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, false);
    m_grade->setColumnWidth(0, 130);
    m_grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grade->setColumnWidth(2, 50);
    // Both the grid and the search field get the filter, so Enter can be handled differently for
    // each.
    m_grade->installEventFilter(this);
    m_pesquisa->installEventFilter(this);

    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_voltar = BotaoVoltar(this);
    m_imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    // With auto-default off, giving focus to Imprimir does not make it the button that Enter
    // presses.
    m_imprimir->setAutoDefault(false);
    m_status = BarraStatus(this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_imprimir, &QPushButton::clicked, this, &TFLReceita::imprime);
    // Each keystroke refilters through pesquisa.
    connect(m_pesquisa, &QLineEdit::textChanged, this, &TFLReceita::pesquisa);
    connect(m_grade, &QTableView::doubleClicked, this, &TFLReceita::escolhe);

    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(m_pesquisa);
    linhaPesquisa->addWidget(dica, 1);
    MontaJanela(this, painel, {linhaPesquisa, {m_grade, 1}, BarraBotoes({m_imprimir}, {m_ok, m_voltar})}, m_status);
}

void TFLReceita::defineTitulo(const QString& texto)
{
    m_titulo->setText(texto);
}

void TFLReceita::definePesquisa(const QString& texto)
{
    // Signals are blocked, so setting the initial text does not run pesquisa before the table is
    // loaded. showEvent runs the search itself after loading.
    const QSignalBlocker b(m_pesquisa);
    m_pesquisa->setText(texto);
}

QString TFLReceita::textoStatus() const
{
    return m_status->currentMessage();
}

const LinhaTCE* TFLReceita::itemAtual() const
{
    const int r = m_grade->currentIndex().row();
    return r >= 0 && r < m_modelo->quantidade() ? &m_modelo->linha(r) : nullptr;
}

void TFLReceita::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    // Sem o arquivo: o aviso das tabelas desatualizadas e a lista vazia.
    if (!ExisteTabelaTCE(QString::fromLatin1(ARQ_ESP_RECEITA))) {
        m_msg.simples(MensagemTabdefDesatualizado());
    } else {
        TentaComAviso(m_msg, [this] { m_modelo->defineTabela(CarregaTabelaTCE(QString::fromLatin1(ARQ_ESP_RECEITA))); });
    }
    // This applies any text set earlier by definePesquisa, so the list opens already narrowed
    // (TFM9 passes the first four characters of the local code).
    pesquisa();
    m_pesquisa->setFocus();
}

void TFLReceita::pesquisa()
{
    const QString t = m_pesquisa->text();
    // Empty text restores every row. Otherwise the text goes as filtra's first argument, with an
    // empty second argument and false as the third.
    if (t.isEmpty())
        m_modelo->mostraTodos();
    else
        m_modelo->filtra(t, QString(), false);
    m_status->showMessage(TextoRegistrosEncontrados(m_modelo->quantidade()));
    // The first match becomes current, so Enter in the grid right after typing picks it.
    if (m_modelo->quantidade() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
}

void TFLReceita::escolhe()
{
    // Without DEVOLVE equal to "SIM", the window is a browse-only list: double-click and Enter on
    // the grid do nothing.
    if (DEVOLVE == u"SIM")
        accept();
}

bool TFLReceita::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == m_pesquisa)
                pesquisa();
            else if (o == m_grade)
                escolhe();
            // Enter is consumed on both filtered widgets, even when escolhe does not accept.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

Relatorio TFLReceita::relatorio() const
{
    return RelatorioReceitaTCE(*m_modelo);
}

void TFLReceita::imprime()
{
    // The preview is built from relatorio, so it prints exactly the rows visible at the moment of
    // the click.
    MostraPreviaRelatorio(relatorio(), this, m_msg);
}
