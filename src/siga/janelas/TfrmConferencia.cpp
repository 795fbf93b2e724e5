/*
 * Checks one folder of SIGA files on a worker thread and shows the findings in a read-only grid
 * backed by ModeloConferencia. A detail pane shows the full texts of the current row, and a print
 * button builds a report. confere disables the buttons, creates a shared result and starts a
 * QThread running ConferePastas. The thread's finished signal brings control back to aoTerminar on
 * the dialog's thread, which hands the result to the model, writes the summary, re-enables the
 * buttons and emits terminou. A non-null m_thread marks a run in progress, and both the destructor
 * and closeEvent wait for it.
 */
#include "siga/janelas/TfrmConferencia.h"

#include "app/Aguarde.h"
#include "app/Icones.h"
#include "config/CaminhoSistema.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/ModeloConferencia.h"
#include "siga/janelas/RelatorioConferencia.h"
#include "utilitarios/DadosCliente.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

namespace {

// As tabelas do TCM da instalação, quando estão lá; sem elas os códigos não são conferidos.
QString PastaTabelas() {
    // Any std::exception from CaminhoSistema gives an empty path, and so does a path that is not
    // an existing directory; in both cases the check runs without tables.
    try {
        const QString td = CaminhoSistema(QStringLiteral("TD"));
        return QFileInfo(td).isDir() ? td : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace

TfrmConferencia::TfrmConferencia(Mensagens& mensagens, const QString& pasta, QWidget* pai)
    : QDialog(pai), m_msg(mensagens) {
    setObjectName(QStringLiteral("TfrmConferencia"));
    setWindowTitle(QStringLiteral("Conferir Arquivos do SIGA"));
    resize(1100, 620);

    auto* rotulo = new QLabel(QStringLiteral(" Pasta dos arquivos: "), this);
    m_edPasta = new QLineEdit(QDir::toNativeSeparators(pasta), this);
    m_edPasta->setObjectName(QStringLiteral("EdPastaConferir"));
    m_btnEscolher = new QPushButton(QStringLiteral("Escolher Pasta..."), this);
    m_btnConferir = new QPushButton(QStringLiteral("Conferir"), this);
    // With autoDefault off, pressing Enter in the folder field does not press either button.
    for (QPushButton* b : {m_btnEscolher, m_btnConferir}) b->setAutoDefault(false);
    connect(m_btnEscolher, &QPushButton::clicked, this, &TfrmConferencia::BtnEscolherClick);
    connect(m_btnConferir, &QPushButton::clicked, this, &TfrmConferencia::confere);

    m_resumo = new QLabel(this);
    m_resumo->setObjectName(QStringLiteral("ResumoConferencia"));

    m_modelo = new ModeloConferencia(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GrdConferencia"));
    m_grade->setModel(m_modelo);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 6);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setWordWrap(false);
    // Widths for the model's first eight columns; the last section still stretches to fill the
    // view.
    const int larguras[] = {30, 95, 90, 110, 55, 50, 120, 360};
    for (int c = 0; c < int(std::size(larguras)); ++c) m_grade->setColumnWidth(c, larguras[c]);
    // Fires for moves made by the user and for the selectRow(0) in aoTerminar, which keeps the
    // detail pane in step with the current row.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { mostraDetalhe(atual.row()); });

    // Os textos inteiros da linha atual, que a grade corta.
    m_detalhe = new QTextBrowser(this);
    m_detalhe->setObjectName(QStringLiteral("DetalheConferencia"));
    // Capped at about seven text lines, so the grid keeps most of the height.
    m_detalhe->setMaximumHeight(m_detalhe->fontMetrics().height() * 7);

    m_btnImprimir = new QPushButton(IconeImpressora(), QStringLiteral("Imprimir"), this);
    m_btnFechar = new QPushButton(IconeSair(), QStringLiteral("Fechar"), this);
    for (QPushButton* b : {m_btnImprimir, m_btnFechar}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }
    // Stays disabled until the first check finishes and aoTerminar enables it, because before that
    // there is no result to print.
    m_btnImprimir->setEnabled(false);
    connect(m_btnImprimir, &QPushButton::clicked, this, &TfrmConferencia::BtnImprimirClick);
    // close() sends a close event, so closeEvent waits for a running check before the dialog goes
    // away.
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::close);

    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo);
    topo->addWidget(m_edPasta, 1);
    topo->addWidget(m_btnEscolher);
    topo->addWidget(m_btnConferir);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(m_resumo, 1);
    baixo->addWidget(m_btnImprimir);
    baixo->addWidget(m_btnFechar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(m_grade, 1);
    l->addWidget(m_detalhe);
    l->addLayout(baixo);
}

TfrmConferencia::~TfrmConferencia() {
    // A thread still set here has not reached aoTerminar; waiting before the delete keeps the
    // QThread from being destroyed while it still runs.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

const ResultadoConferencia& TfrmConferencia::resultado() const { return m_modelo->resultado(); }

void TfrmConferencia::confere() {
    // m_thread doubles as the running flag, so a second call during a run does nothing.
    if (m_thread) return;
    const QString pasta = m_edPasta->text().trimmed();
    if (pasta.isEmpty()) {
        m_msg.informacao(QStringLiteral("Atenção"), QStringLiteral("Escolha a pasta dos arquivos a conferir."));
        return;
    }
    // Resolved on the dialog's thread; the worker receives only copies of the two strings.
    const QString tabelas = PastaTabelas();
    m_btnConferir->setEnabled(false);
    m_btnEscolher->setEnabled(false);
    m_btnImprimir->setEnabled(false);
    m_resumo->setText(QStringLiteral("Conferindo %1 ...").arg(QDir::toNativeSeparators(pasta)));
    // Both the lambda and m_emAndamento hold the result, so it outlives the worker's lambda; the
    // dialog reads it only after the thread has finished.
    auto resultado = std::make_shared<ResultadoConferencia>();
    m_emAndamento = resultado;
    m_thread = QThread::create([resultado, pasta, tabelas] {
        OpcoesConferencia o;
        o.pastaTabelas = tabelas;
        *resultado = ConferePastas({pasta}, o);
    });
    // finished is emitted on the worker thread. With the default connection the slot is queued to
    // this dialog's thread, where changing widgets is allowed.
    connect(m_thread, &QThread::finished, this, &TfrmConferencia::aoTerminar);
    m_thread->start();
}

void TfrmConferencia::aoTerminar() {
    // deleteLater is used instead of delete because this runs from the thread's own finished
    // signal. Clearing m_thread lets confere start a new run.
    m_thread->deleteLater();
    m_thread = nullptr;
    // The model receives the result before m_emAndamento gives up its hold on it.
    m_modelo->define(*m_emAndamento);
    m_emAndamento.reset();
    const ResultadoConferencia& r = m_modelo->resultado();
    QString texto = QStringLiteral("%1 erro(s), %2 aviso(s) em %3 arquivo(s), %4 registro(s).")
                        .arg(r.erros)
                        .arg(r.avisos)
                        .arg(r.arquivos)
                        .arg(r.registros);
    // An unreadable folder replaces the "no errors" sentence, so 0 errors with an unreadable
    // folder never says the files can be sent.
    if (!r.pastasIlegiveis.isEmpty()) texto += QStringLiteral(" A pasta não pôde ser lida.");
    else if (r.erros == 0) texto += QStringLiteral(" Nenhum erro: os arquivos podem ser enviados.");
    // Added on its own, after either of the sentences above.
    if (!r.tabelasConferidas) texto += QStringLiteral(" (Tabelas do TCM não encontradas: códigos não conferidos.)");
    m_resumo->setText(texto);
    m_btnConferir->setEnabled(true);
    m_btnEscolher->setEnabled(true);
    m_btnImprimir->setEnabled(true);
    // Selecting row 0 fills the detail pane through currentRowChanged; an empty result clears the
    // pane directly instead.
    if (m_modelo->rowCount() > 0) m_grade->selectRow(0);
    else mostraDetalhe(-1);
    emit terminou();
}

void TfrmConferencia::mostraDetalhe(int linha) {
    // -1 or a row past the end clears the pane.
    if (linha < 0 || linha >= m_modelo->rowCount()) {
        m_detalhe->clear();
        return;
    }
    const Achado& a = m_modelo->achado(linha);
    // A finding without a file shows its folder. For example, file X with record 4 and field 2
    // named NOME gives "X, registro 4, campo 2 (NOME)".
    QString onde = a.arquivo.isEmpty() ? QDir::toNativeSeparators(a.pasta) : a.arquivo;
    if (a.registro > 0) onde += QStringLiteral(", registro %1").arg(a.registro);
    if (a.campo > 0) onde += QStringLiteral(", campo %1 (%2)").arg(a.campo).arg(a.nomeCampo);
    m_detalhe->setHtml(QStringLiteral("<b>%1 [%2]</b> %3%4<br><b>ERRO:</b> %5<br><b>CORRIGIR:</b> %6")
                           .arg(TextoGravidade(a.gravidade), NomeRegra(a.regra), onde.toHtmlEscaped(),
                                a.valor.isEmpty() ? QString() : QStringLiteral(": \"%1\"").arg(a.valor.toHtmlEscaped()),
                                a.erro.toHtmlEscaped(), a.solucao.toHtmlEscaped()));
}

void TfrmConferencia::BtnEscolherClick() {
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta dos arquivos a conferir"),
                                                            m_edPasta->text().trimmed());
    // An empty path means the folder dialog was cancelled; the field is left as it was.
    if (pasta.isEmpty()) return;
    m_edPasta->setText(QDir::toNativeSeparators(pasta));
    // Picking a folder starts the check at once.
    confere();
}

void TfrmConferencia::BtnImprimirClick() {
    Relatorio r;
    {
        TFrmAguarde aguarde(this);
        aguarde.mostra();
        DadosCliente cliente;
        // Any std::exception while reading the client leaves it default-constructed; the report
        // still prints.
        try {
            cliente = LeCliente(Tdm::instancia().conexao());
        } catch (const std::exception&) {
        }
        // The wait window ends at the closing brace, before the preview opens.
        r = RelatorioConferencia(resultado(), cliente);
    }
    MostraPreviaRelatorio(r, this, m_msg);
}

void TfrmConferencia::closeEvent(QCloseEvent* e) {
    // A conferência em andamento termina antes (ela só lê; termina logo).
    if (m_thread) m_thread->wait();
    // Reached only after any running check has ended, because the wait above blocks until the
    // thread finishes.
    QDialog::closeEvent(e);
}
