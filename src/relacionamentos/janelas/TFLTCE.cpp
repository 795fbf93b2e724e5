/*
 * Shows the court's chart of accounts for picking one account that accepts postings. The list
 * comes from the caller through defineTabela or, without one, from the file, read once on the
 * first show. The search text and the "Usar Filtro" checkbox feed aplicaFiltro. That method asks
 * FiltroElencoTCE what to do and then either chooses, or filters and reselects the first row.
 * Choosing goes through escolhe, which rejects rows whose TIPO is not "S". In design mode,
 * Importar sends the visible rows, in display order, to SemeiaPlanoContas.
 */
#include "relacionamentos/janelas/TFLTCE.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/RelacionamentoPlano.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "siga/engine/Mensagens.h"

#include <QCheckBox>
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

// escolhe shows this for any row whose TIPO is not "S".
const QString MSG_TIPO_N = QStringLiteral("CONTAS do Tipo \"N\" não podem Receber Lançamento.!");

} // namespace

TFLTCE::TFLTCE(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFLTCE"));
    setWindowTitle(QStringLiteral("SIGFIS - Elenco de Contas TCM - BA"));
    resize(820, 540);

    auto* painel = new PainelTitulo(QString(), this);
    m_titulo = painel->rotulo();
    m_pesquisa = new QLineEdit(this);
    m_pesquisa->setObjectName(QStringLiteral("edPesquisa"));
    m_chConta = new QCheckBox(QStringLiteral("Filtrar por Conta"), this);
    m_usarFiltro = new QCheckBox(QStringLiteral("Usar Filtro (Conta)"), this);

    m_modelo = new ModeloTabelaTCE({{ModeloTabelaTCE::Codigo, QStringLiteral("CODIGO")},
                                    {ModeloTabelaTCE::Descricao, QStringLiteral("DESCRIÇÃO")},
                                    {ModeloTabelaTCE::Tipo, QStringLiteral("LANÇ."), true},
                                    {ModeloTabelaTCE::Seq, QStringLiteral("SEQ.")}},
                                   true, this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_delegado = new DelegadoCores(CoresTabelaTCE, m_grade);
    m_grade->setItemDelegate(m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, false);
    m_grade->setColumnWidth(0, 130);
    m_grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grade->setColumnWidth(2, 50);
    m_grade->setColumnWidth(3, 60);

    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_voltar = BotaoVoltar(this);
    m_importar = new QPushButton(QStringLiteral("Importar"), this);
    // Importar stays hidden until defineModoDesign(true) is called.
    m_importar->setVisible(false);
    m_importar->setAutoDefault(false);
    m_status = BarraStatus(this);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_importar, &QPushButton::clicked, this, &TFLTCE::importa);
    // Both the checkbox toggle and a text change go through aplicaFiltro with their own event tag.
    // chConta has no signal of its own, so its state takes effect only at the next such event.
    connect(m_usarFiltro, &QCheckBox::toggled, this, [this] { aplicaFiltro(EventoFiltroTCE::UsarFiltro); });
    connect(m_pesquisa, &QLineEdit::textChanged, this, [this] { aplicaFiltro(EventoFiltroTCE::TextoMudou); });
    connect(m_grade, &QTableView::doubleClicked, this, &TFLTCE::escolhe);
    m_pesquisa->installEventFilter(this);
    m_grade->installEventFilter(this);

    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(m_pesquisa, 1);
    linhaPesquisa->addWidget(m_chConta);
    linhaPesquisa->addSpacing(12);
    linhaPesquisa->addWidget(m_usarFiltro);
    MontaJanela(this, painel, {linhaPesquisa, {m_grade, 1}, BarraBotoes({m_importar}, {m_ok, m_voltar})}, m_status);
}

void TFLTCE::defineTitulo(const QString& texto)
{
    m_titulo->setText(texto);
}

void TFLTCE::defineModoDesign(bool sim)
{
    m_importar->setVisible(sim);
}

QString TFLTCE::textoStatus() const
{
    return m_status->currentMessage();
}

void TFLTCE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    // A table given through defineTabela is used instead of reading the file. The pointer is read
    // only here, on the first show.
    if (m_tabela)
        m_modelo->defineTabela(*m_tabela);
    else
        TentaComAviso(m_msg, [this] { m_modelo->defineTabela(CarregaTabelaTCE(QString::fromLatin1(ARQ_PLANO_CONTAS))); });
    m_status->showMessage(TextoRegistrosEncontrados(m_modelo->quantidade()));
    if (m_modelo->quantidade() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
    m_pesquisa->setFocus();
}

void TFLTCE::aplicaFiltro(EventoFiltroTCE evento)
{
    // FiltroElencoTCE combines the event, the FILTRO class, the text and both checkboxes into
    // flags. This method only carries them out.
    const FiltroTCE f = FiltroElencoTCE(evento, FILTRO, m_pesquisa->text(), m_usarFiltro->isChecked(),
                                        m_chConta->isChecked());
    // A choose request stops here, without refiltering or touching the count.
    if (f.escolhe) {
        escolhe();
        return;
    }
    // When the flags ask for no filtering, the list and the status bar stay as they are.
    if (!f.filtra)
        return;
    // An empty prefix and an empty text mean no filter at all, so every row is restored.
    if (f.prefixo.isEmpty() && f.texto.isEmpty())
        m_modelo->mostraTodos();
    else
        m_modelo->filtra(f.prefixo, f.texto, f.ignoraCaixa);
    // The count is refreshed only when the flags ask for it. Otherwise the status keeps its
    // earlier text, even though the row set may have changed.
    if (f.atualizaContagem)
        m_status->showMessage(TextoRegistrosEncontrados(m_modelo->quantidade()));
    if (m_modelo->quantidade() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
}

const LinhaTCE* TFLTCE::contaAtual() const
{
    const int r = m_grade->currentIndex().row();
    // With no current index (row -1), or a row beyond the model, the result is null and escolhe
    // does nothing.
    if (r < 0 || r >= m_modelo->quantidade())
        return nullptr;
    return &m_modelo->linha(r);
}

void TFLTCE::escolhe()
{
    const LinhaTCE* c = contaAtual();
    if (!c)
        return;
    // Only TIPO "S" accepts. Any other value, including an empty one, shows the warning and keeps
    // the dialog open.
    if (c->TIPO != u"S") {
        m_msg.informacao(QStringLiteral("Atenção"), MSG_TIPO_N);
        return;
    }
    accept();
}

bool TFLTCE::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == m_pesquisa) {
            if (enter) {
                aplicaFiltro(EventoFiltroTCE::EnterPesquisa);
                return true;
            }
            // Up and Down in the search field move keyboard focus to the next or previous child
            // instead of reaching the line edit.
            if (k->key() == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        } else if (o == m_grade && enter) {
            escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFLTCE::importa()
{
    // For each visible row, ordem holds the model's indice, in display order. With a filter active
    // it has fewer entries than the full table.
    QVector<int> ordem;
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        ordem.push_back(m_modelo->indice(i));
    QString erro;
    int n = -1;
    // Failure arrives either as a negative count with erro filled in, or as an Erro exception
    // whose text goes into erro. Both lead to the same message.
    try {
        n = SemeiaPlanoContas(Tdm::instancia().conexao(), m_modelo->tabela(), ordem, &erro);
    } catch (const Erro& e) {
        erro = e.texto();
    }
    if (n < 0) {
        // A \r separates the fixed text from the detail, and the detail is left out when erro is
        // empty.
        m_msg.erro(QStringLiteral("Atenção"), QStringLiteral("Deu Erro...") + (erro.isEmpty() ? QString() : u'\r' + erro));
        return;
    }
    m_msg.informacao(QStringLiteral("Atenção"), QStringLiteral("Importado Com Sucesso!!!..."));
}
