/*
 * A dialog that takes a spreadsheet path and a destination folder and passes both to
 * ImportaTabelaReceita. The path is typed or picked with a file chooser. The destination starts at
 * the system folder for key "TD", and a label below mirrors whatever the field holds. During the
 * run, ObservadorJanela feeds the import's progress and status into the progress bar and the
 * status bar and runs the event loop so both repaint. Gerar stays disabled for the whole call.
 */
#include "utilitarios/janelas/TfrmImportaXLS.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "config/CaminhoSistema.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/ImportaXLS.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// A barra de progresso e a barra de status da janela durante a leitura.
class ObservadorJanela : public ObservadorImportacao {
public:
    // It keeps non-owning pointers to the dialog's own bars. It lives on the stack of BitAgisClick
    // only for one import.
    ObservadorJanela(QProgressBar* barra, QStatusBar* status) : m_barra(barra), m_status(status) {}
    void progresso(int posicao, int maximo) override
    {
        // The maximum is set first; otherwise QProgressBar would ignore a value above the old
        // maximum.
        m_barra->setMaximum(maximo);
        m_barra->setValue(posicao);
    }
    void status(const QString& texto) override
    {
        // Empty text clears the status bar instead of showing a blank message.
        if (texto.isEmpty())
            m_status->clearMessage();
        else
            m_status->showMessage(texto);
    }
    // The import runs on the GUI thread, so this lets the window repaint and take input between
    // steps.
    void processaEventos() override { QApplication::processEvents(); }

private:
    QProgressBar* m_barra;
    QStatusBar* m_status;
};

} // namespace

TfrmImportaXLS::TfrmImportaXLS(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmImportaXLS"));
    setWindowTitle(QStringLiteral("frmImportaXLS"));
    resize(560, 230);

    m_edCaminho = new QLineEdit(this);
    m_edCaminho->setObjectName(QStringLiteral("edCaminho"));
    m_localizar = new QPushButton(IconePasta(), QString(), this);
    m_localizar->setObjectName(QStringLiteral("BitLocalizar"));
    m_localizar->setToolTip(QStringLiteral("Localizar a planilha"));
    m_localizar->setAutoDefault(false);

    // A pasta proposta é a de definição de tabelas, de onde a geração lê a tabela.
    QString pasta;
    // If CaminhoSistema throws Erro, the folder stays empty and the dialog still opens with a
    // blank destination.
    try {
        pasta = QDir::toNativeSeparators(CaminhoSistema(QStringLiteral("TD")));
    } catch (const Erro&) {
    }
    m_edSalvar = new QLineEdit(pasta, this);
    m_edSalvar->setObjectName(QStringLiteral("edSalvar"));
    m_rotuloPasta = new QLabel(pasta, this);
    m_rotuloPasta->setObjectName(QStringLiteral("lblPasta"));
    m_rotuloPasta->setStyleSheet(QStringLiteral("color: #202060;"));

    m_gerar = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("Gerar Arquivos XML"), this);
    m_gerar->setObjectName(QStringLiteral("BitAgis"));
    m_sair = new QPushButton(IconeSair(), QStringLiteral("Sai&r"), this);
    m_sair->setObjectName(QStringLiteral("BitSair"));
    m_gerar->setAutoDefault(false);
    m_sair->setAutoDefault(false);

    m_progresso = new QProgressBar(this);
    // A range of 0..1 at value 0 shows an empty bar until the first progress report.
    m_progresso->setRange(0, 1);
    m_progresso->setValue(0);
    m_status = BarraStatus(this);

    auto* linhaPlanilha = new QHBoxLayout;
    linhaPlanilha->addWidget(m_edCaminho, 1);
    linhaPlanilha->addWidget(m_localizar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_gerar);
    botoes->addWidget(m_sair);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 10, 10, 4);
    corpo->addWidget(new QLabel(QStringLiteral("Selecione o Arquivo XLS"), this));
    corpo->addLayout(linhaPlanilha);
    corpo->addWidget(new QLabel(QStringLiteral("Salvar Arquivo em:"), this));
    corpo->addWidget(m_edSalvar);
    corpo->addWidget(m_rotuloPasta);
    corpo->addStretch(1);
    corpo->addLayout(botoes);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addLayout(corpo, 1);
    l->addWidget(m_progresso);
    l->addWidget(m_status);

    // O rótulo repete a pasta do campo, também depois de trocada.
    connect(m_edSalvar, &QLineEdit::textChanged, m_rotuloPasta, &QLabel::setText);
    connect(m_localizar, &QPushButton::clicked, this, &TfrmImportaXLS::BitLocalizarClick);
    connect(m_gerar, &QPushButton::clicked, this, &TfrmImportaXLS::BitAgisClick);
    connect(m_sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmImportaXLS::BitLocalizarClick()
{
    // The chooser opens in the folder of the typed path, so "/dados/receita.xls" starts it in
    // "/dados". An empty field lets Qt pick the start folder.
    const QString inicio = m_edCaminho->text().trimmed().isEmpty()
        ? QString()
        : QFileInfo(m_edCaminho->text().trimmed()).absolutePath();
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Selecione o Arquivo XLS"), inicio,
        QStringLiteral("Arquivos do Execel (*.xls *.xlsx);;Todos os arquivos (*)"));
    // Cancelling returns an empty name and leaves the field untouched. A chosen file is shown with
    // the platform's separators.
    if (!arquivo.isEmpty())
        m_edCaminho->setText(QDir::toNativeSeparators(arquivo));
    // Focus returns to the path field whether or not a file was picked.
    m_edCaminho->setFocus();
}

bool TfrmImportaXLS::BitAgisClick()
{
    // Cada importação começa do zero: o progresso e o status da anterior não ficam ao lado de
    // uma mensagem nova.
    m_progresso->setRange(0, 1);
    m_progresso->setValue(0);
    m_status->clearMessage();
    ObservadorJanela obs(m_progresso, m_status);
    // Gerar is disabled while the import runs. processEvents in the observer lets clicks through,
    // and this keeps a second import from starting inside the first.
    m_gerar->setEnabled(false);
    const ResultadoImportacao r = ImportaTabelaReceita(m_edCaminho->text(), m_edSalvar->text(), m_msg, &obs);
    m_gerar->setEnabled(true);
    // The caller gets the import's own ok flag. Errors have already been reported through m_msg.
    return r.ok;
}
