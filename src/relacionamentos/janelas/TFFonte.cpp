/*
 * Dialog that relates local funding sources to tribunal codes. The grid over RelacionamentoFontes
 * hides the TIPO column and is loaded once, on the first show. F2 on the grid opens the tribunal
 * list and copies the chosen code into the current row, and OK writes the pending changes. Before
 * F2 and before OK, any open cell editor is committed, so typed text reaches the model first.
 */
#include "relacionamentos/janelas/TFFonte.h"

#include "app/Ambiente.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "relacionamentos/janelas/TFLFonte.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFFonte::TFFonte(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFFonte"));
    setWindowTitle(QStringLiteral("(VORA - SIGA)"));
    resize(760, 500);

    auto* titulo = new PainelTitulo(QStringLiteral("  Relacionamento dos Códigos da Fonte de Recurso com os Códigos SIGA"), this);
    auto* instrucao = RotuloNegrito(QStringLiteral("Preencha a Coluna \"Código do TCM\""), this);

    m_modelo = new RelacionamentoFontes(this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    // An empty colour function gives plain alternating colours. The grid is the delegate's parent.
    m_delegado = new DelegadoCores({}, m_grade);
    m_grade->setItemDelegate(m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, true, 8);
    m_grade->setColumnHidden(RelacionamentoFontes::Tipo, true);
    m_grade->setColumnWidth(RelacionamentoFontes::Codigo, 80);
    m_grade->setColumnWidth(RelacionamentoFontes::CodigoTce, 120);
    m_grade->horizontalHeader()->setSectionResizeMode(RelacionamentoFontes::Descricao, QHeaderView::Stretch);
    // The filter sees F2 on the grid before the view handles the key.
    m_grade->installEventFilter(this);

    auto* dica = new QLabel(QStringLiteral("F2 - Localizar o Código da Fonte de Recurso"), this);
    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_voltar = BotaoVoltar(this);
    m_ajuda = BotaoAjuda(this);
    connect(m_ok, &QPushButton::clicked, this, &TFFonte::btnOKClick);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2100.htm"), m_msg); });

    MontaJanela(this, titulo, {instrucao, {m_grade, 1}, BarraBotoes({m_ajuda, dica}, {m_ok, m_voltar})}, nullptr, 8);
}

void TFFonte::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // showEvent runs on every show. The flag keeps a reopened dialog from reloading, which would
    // discard pending edits.
    if (m_carregado)
        return;
    m_carregado = true;
    // A conexão compartilhada não é fechada aqui: pode haver uma geração usando-a.
    if (!TentaComAviso(m_msg, [this] { m_modelo->carrega(Tdm::instancia().conexao()); }))
        return;
    // Puts the cursor on the tribunal code cell of the first row, the only editable column.
    if (m_modelo->linhas() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, RelacionamentoFontes::CodigoTce));
}

bool TFFonte::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_grade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        localizaFonte();
        // Returning true consumes F2, so the grid does not act on it as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFFonte::localizaFonte()
{
    // Commits text still in the editor before the row is read and the list opens.
    m_delegado->confirmaEdicao();
    const int linha = m_grade->currentIndex().row();
    TFLFonte elenco(m_msg, this);
    // The list dialog receives the local code and description, joined by " - ", to show as
    // context.
    elenco.defineFonteLocal(m_modelo->texto(linha, QStringLiteral("FONCODIGO")) + QStringLiteral(" - ") +
                            m_modelo->texto(linha, QStringLiteral("FONCODIGODESC")));
    // Cancelling, or having no current row, leaves the model unchanged. A chosen code stays
    // pending until OK.
    if (ExibeModal(&elenco) != QDialog::Accepted || linha < 0)
        return;
    if (const LinhaTCE* f = elenco.fonteAtual())
        m_modelo->escolhe(linha, f->CODIGO);
}

bool TFFonte::btnOKClick()
{
    m_delegado->confirmaEdicao();
    // Applies the pending edits on the shared connection. The second lambda supplies the failure
    // text, and GravaComAviso's result is returned.
    return GravaComAviso(
        m_msg, [this] { return m_modelo->aplica(Tdm::instancia().conexao()); }, [this] { return m_modelo->textoFalhas(); },
        TextosAlteracao());
}
