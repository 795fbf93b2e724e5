/*
 * Dialog over a RelacionamentoPlano member. It loads the relationship list once, on first show,
 * from the shared Tdm connection, and shows it in a grid that is coloured by row role. F2 on the
 * grid opens TFLTCE to pick a tribunal account, and the pick is written to the database at once.
 * The title label follows the current row. The checkbox reloads the list in another view, and the
 * export and import buttons move the relationship through XML files, using file prompts that can
 * be replaced. Every action first commits any open cell editor through DelegadoCores.
 */
#include "relacionamentos/janelas/TFPlanoContas.h"

#include "app/Ambiente.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "relacionamentos/janelas/TFLTCE.h"
#include "siga/engine/Mensagens.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

// Shared text, used both when the tribunal plan can't be read and when antesDeEscolher reports
// SemElenco.
QString MensagemTabdefDesatualizado()
{
    return QStringLiteral("Tabdef está desatualizado! Atualize o Modulo \"Definição das Tabelas\"!\r"
                          "O seguinte erro ocorreu: Arquivo XML não Encontrado");
}

namespace {

// Sintetica rows get teal and light orange, SemRelacionamento rows get red and white, and every
// other role falls back to CoresAlternadas by row and selection.
CoresCelula CoresPlano(int papel, int linha, bool selecionada)
{
    switch (papel) {
    case RelacionamentoPlano::Sintetica: return {CorTeal(), CorLaranjaClaro()};
    case RelacionamentoPlano::SemRelacionamento: return {QColor(255, 0, 0), QColor(Qt::white)};
    }
    return CoresAlternadas(linha, selecionada);
}

// "\r\n" has to be replaced before a lone "\r". In the other order, "A\r\nB" would become "A\n\nB"
// instead of "A\nB".
QString Quebras(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

} // namespace

TFPlanoContas::TFPlanoContas(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFPlanoContas"));
    setWindowTitle(QStringLiteral("(VORA - SIGA)"));
    resize(900, 600);

    auto* painel = new PainelTitulo(Quebras(QStringLiteral("  Relacionamento dos Códigos do \r  Plano de Contas VORA com o SIGA")), this);
    m_exportar = new QPushButton(Quebras(QStringLiteral("Exportar\r\nRelacionamento")), painel);
    m_importar = new QPushButton(Quebras(QStringLiteral("Importar\r\nRelacionamento")), painel);
    painel->layoutInterno()->addWidget(m_exportar);
    painel->layoutInterno()->addWidget(m_importar);

    // FaixaTCE sets m_titulo through the pointer, so m_titulo can only be used after this call.
    QWidget* faixa = FaixaTCE(this, &m_titulo);
    m_titulo->setObjectName(QStringLiteral("lblTitulo2"));

    m_grade = new QTableView(this);
    // The model is the list owned by the m_rel member, so it lives exactly as long as the dialog.
    m_grade->setModel(&m_rel.lista());
    m_delegado = new DelegadoCores(CoresPlano, m_grade);
    m_grade->setItemDelegate(m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, true);
    // Tipo and Grupo stay in the model and are only hidden from the grid.
    m_grade->setColumnHidden(RelacionamentoPlano::Tipo, true);
    m_grade->setColumnHidden(RelacionamentoPlano::Grupo, true);
    m_grade->setColumnWidth(RelacionamentoPlano::Balco, 130);
    m_grade->setColumnWidth(RelacionamentoPlano::CodigoTce, 150);
    m_grade->setColumnWidth(RelacionamentoPlano::SeqTce, 80);
    m_grade->horizontalHeader()->setSectionResizeMode(RelacionamentoPlano::Titco, QHeaderView::Stretch);
    // Routes the grid's key events through eventFilter, which handles F2 and refreshes the title
    // on key release.
    m_grade->installEventFilter(this);

    m_semRelacionamento = new QCheckBox(QStringLiteral("Mostrar Itens sem Relacionamento"), this);
    auto* dica = new QLabel(QStringLiteral("F2 - Localizar Plano de Contas TCM"), this);
    m_salvar = BotaoConfirma(QStringLiteral("&Salvar"), this);
    m_voltar = BotaoVoltar(this);
    m_ajuda = BotaoAjuda(this);
    // Keeps these two buttons from becoming the default button when they get focus.
    for (QPushButton* b : {m_exportar, m_importar})
        b->setAutoDefault(false);
    m_status = BarraStatus(this);

    connect(m_salvar, &QPushButton::clicked, this, &TFPlanoContas::btnOKClick);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2110.htm"), m_msg); });
    connect(m_exportar, &QPushButton::clicked, this, &TFPlanoContas::spExportaClick);
    connect(m_importar, &QPushButton::clicked, this, &TFPlanoContas::spImportarClick);
    connect(m_semRelacionamento, &QCheckBox::clicked, this, &TFPlanoContas::CheckBox1Click);
    // The title is refreshed when the current row moves and when any cell data changes.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFPlanoContas::atualizaTitulo);
    connect(&m_rel.lista(), &QAbstractItemModel::dataChanged, this, &TFPlanoContas::atualizaTitulo);

    pedeArquivoExportacao = [this] {
        QFileDialog d(this, QStringLiteral("Salvando Arquivo XML"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(QStringLiteral("Arquivo XML (*.xml)"));
        d.setDefaultSuffix(QStringLiteral("xml"));
        // An empty string means the user cancelled, and spExportaClick treats it as a reason to
        // stop.
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    pedeArquivoImportacao = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Arquivo XML (*.xml)"));
    };

    QHBoxLayout* rodape = BarraBotoes({m_ajuda, dica}, {m_semRelacionamento, m_salvar, m_voltar});
    rodape->insertSpacing(rodape->indexOf(m_salvar), 16);
    MontaJanela(this, painel, {faixa, {m_grade, 1}, rodape}, m_status);
}

QString TFPlanoContas::textoTitulo() const
{
    return m_titulo->text();
}

QString TFPlanoContas::textoStatus() const
{
    return m_status->currentMessage();
}

int TFPlanoContas::linhaAtual() const
{
    return m_grade->currentIndex().row();
}

// With no rows, the current index stays invalid, so linhaAtual gives -1 and the title is still
// refreshed for that row.
void TFPlanoContas::vaiPrimeira()
{
    if (m_rel.lista().linhas() > 0)
        m_grade->setCurrentIndex(m_rel.lista().index(0, RelacionamentoPlano::CodigoTce));
    atualizaTitulo();
}

void TFPlanoContas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    // Set before loading, so a failed load is not retried when the dialog is shown again.
    m_carregado = true;
    // A conexão compartilhada não é fechada aqui: pode haver uma geração usando-a.
    if (!TentaComAviso(m_msg, [this] { m_rel.carrega(Tdm::instancia().conexao()); }))
        return;
    // An empty list stops here, with no tribunal plan read, no status text and no row selected.
    if (m_rel.lista().linhas() == 0) {
        m_msg.informacao(QStringLiteral("Atenção"),
                         QStringLiteral("É preciso Efetuar os Lançamentos do Diário para fazer o Relacinamento!"));
        return;
    }
    // A plan that fails to load only shows the message: the status text and the first row are
    // still set.
    TentaComAviso(m_msg, [this] {
        if (!m_rel.carregaPlanoTCE())
            m_msg.simples(MensagemTabdefDesatualizado());
    });
    m_status->showMessage(m_rel.textoStatus());
    vaiPrimeira();
}

void TFPlanoContas::atualizaTitulo()
{
    m_titulo->setText(m_rel.tituloLinha(linhaAtual()));
}

bool TFPlanoContas::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_grade) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
            localizaConta();
            // F2 is consumed here, so the grid never receives it.
            return true;
        }
        if (e->type() == QEvent::KeyRelease)
            atualizaTitulo();
    }
    return QDialog::eventFilter(o, e);
}

bool TFPlanoContas::grava(bool mostraSucesso)
{
    // Commits the text in the open editor to the model first, so that what is being typed gets
    // saved. mostraSucesso goes to GravaComAviso, and failure details come from textoFalhas.
    m_delegado->confirmaEdicao();
    return GravaComAviso(
        m_msg, [this] { return m_rel.salva(Tdm::instancia().conexao()); }, [this] { return m_rel.lista().textoFalhas(); },
        TextosAlteracao(), mostraSucesso);
}

bool TFPlanoContas::btnOKClick()
{
    return grava(true);
}

void TFPlanoContas::localizaConta()
{
    m_delegado->confirmaEdicao();
    const int linha = linhaAtual();
    // SemElenco and ContaSintetica stop here with a message and never open the picker.
    switch (m_rel.antesDeEscolher(linha)) {
    case RelacionamentoPlano::ResultadoEscolha::SemElenco:
        m_msg.simples(MensagemTabdefDesatualizado());
        return;
    case RelacionamentoPlano::ResultadoEscolha::ContaSintetica:
        m_msg.informacao(QStringLiteral("Atenção"), QStringLiteral("CONTAS do Títulos não podem Receber Lançamento.!"));
        return;
    default:
        break;
    }
    TFLTCE elenco(m_msg, this);
    const QString balco = m_rel.lista().texto(linha, QStringLiteral("BALCO"));
    // The picker is filtered by the first character of BALCO. For example, "1.1.2" gives "1".
    elenco.FILTRO = balco.left(1);
    elenco.defineTitulo(balco + QStringLiteral(" - ") + m_rel.lista().texto(linha, QStringLiteral("TITCO")));
    elenco.defineModoDesign(m_design);
    // O plano do TCM já está lido (antesDeEscolher confere): a janela não relê o arquivo a cada F2.
    elenco.defineTabela(m_rel.planoTCE());
    // A cancelled picker, or a session with no current row (-1), changes nothing.
    if (ExibeModal(&elenco) != QDialog::Accepted || linha < 0)
        return;
    const LinhaTCE* conta = elenco.contaAtual();
    if (!conta)
        return;
    // A TituloTCE result shows a notice and returns before grava.
    if (m_rel.escolhe(linha, *conta) == RelacionamentoPlano::ResultadoEscolha::TituloTCE) {
        m_msg.informacao(QStringLiteral("Atenção"), QStringLiteral("CONTAS do Tipo \"N\" não podem Receber Lançamento.!"));
        return;
    }
    // A escolha vai para o banco na hora, com o resto da lista.
    grava(false);
    atualizaTitulo();
}

void TFPlanoContas::CheckBox1Click()
{
    m_delegado->confirmaEdicao();
    // Answering no keeps the unsaved edits only until the reload below, which discards them. A
    // failed save stops before the reload.
    if (m_msg.pergunta(QStringLiteral("Atenção"),
                       QStringLiteral("Deseja Salvar Alterações da Lista Antes de Alterar a Exibição?"))) {
        if (!grava(false))
            return;
    }
    // Checked shows only the rows without a relationship, and unchecked shows the list with
    // synthetic accounts.
    const auto visao = m_semRelacionamento->isChecked() ? RelacionamentoPlano::Visao::SemRelacionamento
                                                        : RelacionamentoPlano::Visao::ComSinteticas;
    if (!TentaComAviso(m_msg, [&] { m_rel.carrega(Tdm::instancia().conexao(), visao); }))
        return;
    vaiPrimeira();
    m_status->showMessage(m_rel.textoStatus());
}

void TFPlanoContas::spExportaClick()
{
    m_delegado->confirmaEdicao();
    const QString nome = pedeArquivoExportacao ? pedeArquivoExportacao() : QString();
    // A cancelled prompt, or a folder that doesn't exist, returns without any message.
    if (nome.isEmpty() || !QFileInfo(nome).absoluteDir().exists())
        return;
    if (!TentaComAviso(m_msg, [&] { m_rel.exporta(nome); }))
        return;
    m_msg.informacao(QStringLiteral("Informação"),
                     QStringLiteral("Arquivo:\r\n\r\n") + nome + QStringLiteral("\r\n\r\n") + QStringLiteral("Salvo com Sucesso!"));
    vaiPrimeira();
}

void TFPlanoContas::spImportarClick()
{
    m_delegado->confirmaEdicao();
    const QString nome = pedeArquivoImportacao ? pedeArquivoImportacao() : QString();
    if (nome.isEmpty() || !QFileInfo(nome).isFile())
        return;
    // Arquivo que não é um pacote de relacionamento: o aviso, e nada mudou.
    int importados = -1;
    // importados stays -1 when importa throws, and it is negative when the file is refused. In
    // both cases the success message is skipped.
    if (!TentaComAviso(m_msg, [&] { importados = m_rel.importa(nome); }) || importados < 0)
        return;
    m_msg.informacao(QStringLiteral("Informação"), QStringLiteral("Operação Concluída com Sucesso!"));
    vaiPrimeira();
}
