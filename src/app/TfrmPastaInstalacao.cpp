/*
 * Asks for the installation folder when LocalizaInstalacao finds none. GarantePastaInstalacao runs
 * the search and shows the dialog modally only when it fails. The dialog lists the places tried
 * and lets the person type a folder or browse for one. OK accepts only a folder in which
 * VoraIniDaPasta finds vora.ini, and stores it with LembraPastaInstalacao.
 */
#include "app/TfrmPastaInstalacao.h"

#include "app/BarraTitulo.h"
#include "app/Icones.h"
#include "siga/engine/Mensagens.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only the title and close hints leaves the other title-bar buttons out.
TfrmPastaInstalacao::TfrmPastaInstalacao(const BuscaInstalacao& busca, Mensagens& mensagens, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmPastaInstalacao"));
    setWindowTitle(QStringLiteral("TCM-BA - Pasta da Instalação"));

    auto* explica = new QLabel(
        QStringLiteral("<b>A pasta da instalação da suíte VORA não foi encontrada.</b><br>"
                       "Escolha a pasta que contém o arquivo <b>vora.ini</b> (a pasta da suíte, ou a criada "
                       "por <tt>vora-demo --pasta</tt>). A escolha fica guardada para as próximas vezes."),
        this);
    explica->setObjectName(QStringLiteral("lblExplica"));
    explica->setWordWrap(true);

    QStringList lugares;
    // Places with an empty path are left out; e.g. the tries "A" at /x and "B" with no path give
    // "Procurado em: A: /x".
    for (const LugarInstalacao& l : busca.tentados)
        if (!l.pasta.isEmpty())
            lugares << QStringLiteral("%1: %2").arg(l.descricao, QDir::toNativeSeparators(l.pasta));
    auto* tentados = new QLabel(QStringLiteral("Procurado em: ") + lugares.join(QStringLiteral("; ")), this);
    tentados->setObjectName(QStringLiteral("lblTentados"));
    tentados->setWordWrap(true);
    tentados->setStyleSheet(QStringLiteral("color: #505050;"));

    m_edPasta = new QLineEdit(this);
    m_edPasta->setObjectName(QStringLiteral("edPasta"));
    m_edPasta->setMinimumWidth(420);
    m_procurar = new QPushButton(IconePasta(), QStringLiteral("&Procurar..."), this);
    m_procurar->setObjectName(QStringLiteral("btnProcurar"));
    // Procurar and Cancelar are not autoDefault, so Enter in the field presses OK, the only
    // default button.
    m_procurar->setAutoDefault(false);
    m_ok = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancelar = new QPushButton(IconeSair(), QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_cancelar->setAutoDefault(false);

    auto* linha = new QHBoxLayout;
    linha->addWidget(m_edPasta, 1);
    linha->addWidget(m_procurar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(explica);
    l->addWidget(tentados);
    l->addLayout(linha);
    l->addLayout(botoes);

    FixaBotoesBarraTitulo(this);

    connect(m_procurar, &QPushButton::clicked, this, &TfrmPastaInstalacao::btnProcurarClick);
    connect(m_ok, &QPushButton::clicked, this, &TfrmPastaInstalacao::btnOKClick);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPastaInstalacao::btnProcurarClick()
{
    // Browsing starts at the folder typed in the field, or at the home folder when the field is
    // blank.
    const QString inicio = m_edPasta->text().trimmed().isEmpty() ? QDir::homePath() : m_edPasta->text().trimmed();
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta da instalação (com o vora.ini)"),
                                                            inicio);
    // An empty result means the browser was cancelled, and the field keeps its text.
    if (!pasta.isEmpty())
        m_edPasta->setText(QDir::toNativeSeparators(pasta));
}

bool TfrmPastaInstalacao::btnOKClick()
{
    const QString pasta = m_edPasta->text().trimmed();
    // The text is converted back from native separators before the check. A blank field or a
    // folder without vora.ini gives a warning, and the dialog stays open with focus on the field.
    if (pasta.isEmpty() || VoraIniDaPasta(QDir::fromNativeSeparators(pasta)).isEmpty()) {
        // The "\r" separates the two lines of the warning; MensagensJanela turns it into a line
        // break.
        m_msg.aviso(QStringLiteral("Atenção"),
                    (pasta.isEmpty() ? QStringLiteral("Escolha a pasta da instalação.")
                                     : QStringLiteral("A pasta %1 não tem o arquivo vora.ini.").arg(pasta)) +
                        QStringLiteral("\rEscolha a pasta da instalação da suíte: a que contém o vora.ini."));
        m_edPasta->setFocus();
        return false;
    }
    QString erro;
    // Failing to store the choice only warns: the folder is still accepted for this run.
    if (!LembraPastaInstalacao(QDir::fromNativeSeparators(pasta), &erro))
        m_msg.aviso(QStringLiteral("Atenção"),
                    erro + QStringLiteral("\rA pasta vale nesta vez; na próxima abertura ela será pedida de novo."));
    accept();
    return true;
}

bool GarantePastaInstalacao(Mensagens& mensagens)
{
    const BuscaInstalacao busca = LocalizaInstalacao();
    if (!busca.pasta.isEmpty())
        return true;
    TfrmPastaInstalacao janela(busca, mensagens);
    // Only btnOKClick calls accept, so Cancelar or closing the window returns false.
    return janela.exec() == QDialog::Accepted;
}
