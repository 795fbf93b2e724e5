/*
 * Provides the dialog for choosing and saving the path of the text editor that opens generated
 * files. Each show reloads the saved path into the field. The folder button opens a file dialog
 * that starts in the folder of the current path. "Salvar" writes the field as it stands and
 * confirms. The window keeps only its title and close button and has a fixed size.
 */
#include "utilitarios/janelas/TfrmCaminhoNotas.h"

#include "app/BarraTitulo.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/CaminhoEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCaminhoNotas::TfrmCaminhoNotas(Mensagens& mensagens, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmCaminhoNotas"));
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));

    auto* grupo = new QGroupBox(QStringLiteral(" Salvo Arquivos em: "), this);
    m_edCaminho = new QLineEdit(grupo);
    m_edCaminho->setObjectName(QStringLiteral("edCaminho"));
    m_edCaminho->setMinimumWidth(420);
    m_btnAbrir = new QPushButton(IconePasta(), QString(), grupo);
    m_btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    m_btnAbrir->setToolTip(QStringLiteral("Procurar o aplicativo"));
    m_btnAbrir->setAutoDefault(false);
    auto* lg = new QHBoxLayout(grupo);
    lg->addWidget(m_edCaminho, 1);
    lg->addWidget(m_btnAbrir);

    m_btnOK = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("&Salvar"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));

    auto* ajuda = new QLabel(this);
    ajuda->setObjectName(QStringLiteral("lblAjuda"));
    ajuda->setText(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
                                  "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n"
                                  "\n"
                                  "Ex: C:\\windows\\notepad.exe"));
    ajuda->setStyleSheet(QStringLiteral("color: #202060;"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_btnOK);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grupo);
    l->addWidget(ajuda);
    l->addLayout(botoes);
    // Só o botão de fechar (também no X11) e o tamanho fixo: largo o bastante para o título
    // inteiro, com a fonte da barra de título (em geral maior e em negrito).
    FixaBotoesBarraTitulo(this);
    QFont fonteTitulo = font();
    fonteTitulo.setBold(true);
    // Approximates the title-bar font: bold and 15% larger. For example, a 9 pt font becomes 10.35
    // pt.
    fonteTitulo.setPointSizeF(fonteTitulo.pointSizeF() * 1.15);
    // The title's width plus 100 px sets the group's minimum, so the fixed-size window is never
    // narrower than its title.
    grupo->setMinimumWidth(QFontMetrics(fonteTitulo).horizontalAdvance(windowTitle()) + 100);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_btnOK, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnOKClick);
    connect(m_btnAbrir, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnAbrirClick);
}

void TfrmCaminhoNotas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The field is reloaded on every show, replacing any unsaved text. If reading fails, a warning
    // is shown and the field is left as it was.
    TentaComAviso(m_msg, [&] { m_edCaminho->setText(LeCaminhoEditor()); });
}

QString TfrmCaminhoNotas::FiltroAplicativos()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Aplicativos (*.exe)");
#else
    // An empty filter lets the dialog show every file.
    return QString();
#endif
}

void TfrmCaminhoNotas::btnAbrirClick()
{
    const QString filtro = FiltroAplicativos();
    // A blank field leaves the start folder to the dialog. For "C:\windows\notepad.exe" it starts
    // in C:/windows.
    const QString inicio = m_edCaminho->text().trimmed().isEmpty()
        ? QString()
        : QFileInfo(m_edCaminho->text().trimmed()).absolutePath();
    const QString arquivo = QFileDialog::getOpenFileName(this, windowTitle(), inicio, filtro);
    // Cancelling returns an empty name, so the field stays unchanged. The chosen path is stored
    // with the platform's separators.
    if (!arquivo.isEmpty())
        m_edCaminho->setText(QDir::toNativeSeparators(arquivo));
}

void TfrmCaminhoNotas::btnOKClick()
{
    // Only a successful write reaches the success message. A failure shows TentaComAviso's warning
    // and nothing else.
    if (!TentaComAviso(m_msg, [this] { GravaCaminhoEditor(m_edCaminho->text()); }))
        return;
    m_msg.simples(QStringLiteral("Parâmetro Salvo Com Sucesso!"));
}
