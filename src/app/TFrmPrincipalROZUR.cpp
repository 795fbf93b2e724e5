/*
 * Builds the main window: a black title strip with Sair, a side bar with the generation and help
 * buttons, an MDI area that holds at most one generation subwindow, a menu built from the static
 * Menu() table, and three status panels. Menu entries open modal dialogs through
 * FabricaJanelaMenu. The first showEvent fills the status panels from the database and copies the
 * TCE codes. While a generation runs, the menu and side bar are disabled. Sair and closing the
 * window both try to close the subwindow first, and it may refuse.
 */
#include "app/TFrmPrincipalROZUR.h"

#include "app/Ambiente.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/JanelasMenu.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/CodigosTCE.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"
#include "utilitarios/DadosCliente.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// One menu line. When both fields are null it is a separator; text with a null class is an entry
// shown disabled.
struct EntradaMenu {
    const char* texto;   // nullptr: separador
    const char* classe;  // janela aberta; nullptr: sem ação
};

// A top-level menu; the leading spaces in titulo are part of the text shown in the menu bar.
struct GrupoMenu {
    const char* titulo;
    std::vector<EntradaMenu> entradas;
};

const std::vector<GrupoMenu>& Menu()
{
    // The order here is the order of the menu. A class with no factory in FabricaJanelaMenu still
    // appears, but montaMenu disables it.
    static const std::vector<GrupoMenu> menu{
        {"      Relacionamento das Tabelas",
         {{"Relacionamento das Entidades Contábeis", "TFSIGFISEntidade"},
          {nullptr, nullptr},
          {"Relacionamento das Fontes de Recurso", "TFFonte"},
          {nullptr, nullptr},
          {"Relacionamento da Receita", "TFM9"},
          {nullptr, nullptr},
          {"Relacionamento do Plano de Contas", "TFPlanoContas"}}},
        {"      Tabelas TCM - BA", {{"Consulta Tabela de Itens de Receita", "TFLReceita"}}},
        {"      Utilitários",
         {{"Acertar Envio do Elenco Contábil", "TfrmContaContabilPI"},
          {nullptr, nullptr},
          {"Acertar Envio das Contas Correntes", "TfrmContaCorrentePI"},
          {nullptr, nullptr},
          {"Acerta Informações Gerais para Importação", "TfrmAcerto"},
          {nullptr, nullptr},
          {"Acerta Cadastros Duplicador  (Fornecedores)", nullptr},
          {nullptr, nullptr},
          {"Caminho do Editor de Texto (Bloco de Notas)", "TfrmCaminhoNotas"},
          {"Importar Tabelas de XLS", "TfrmImportaXLS"}}},
    };
    return menu;
}

// Compared by text in montaMenu and acaoMenu to tie this entry to design mode, so it must stay
// identical to the text in the Menu() table.
const char* IMPORTAR_XLS = "Importar Tabelas de XLS";

} // namespace

TFrmPrincipalROZUR::TFrmPrincipalROZUR(const QStringList& argumentos, Mensagens& mensagens, QWidget* pai)
    : QMainWindow(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFrmPrincipalROZUR"));
    setWindowTitle(QStringLiteral("TCM - BA"));
    // Só o segundo argumento exatamente "design" (com maiúsculas e minúsculas) liga o modo.
    m_design = argumentos.size() > 1 && argumentos.at(1) == QLatin1String("design");

    // Title strip on top, with the side bar and the MDI area side by side below it; the area gets
    // stretch 1, so it takes the extra width and height.
    auto* central = new QWidget(this);
    auto* lc = new QVBoxLayout(central);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    lc->addWidget(montaFaixaTitulo());
    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(0, 0, 0, 0);
    meio->setSpacing(0);
    m_lateral = montaBarraLateral();
    meio->addWidget(m_lateral);
    m_area = new QMdiArea(central);
    m_area->setBackground(QColor(96, 110, 130));
    meio->addWidget(m_area, 1);
    lc->addLayout(meio, 1);
    setCentralWidget(central);

    // Builds the menu after the central widget; menuBar() creates the bar on its first call.
    montaMenu();

    // Panel 0 gets the exercicio, 1 the version and 2 the client name (all filled in showEvent);
    // only panel 2 has stretch 1, so it takes the leftover width.
    for (int i = 0; i < 3; ++i) {
        m_paineis[i] = new QLabel(this);
        m_paineis[i]->setFrameShape(QFrame::StyledPanel);
        m_paineis[i]->setFrameShadow(QFrame::Sunken);
        m_paineis[i]->setContentsMargins(6, 0, 6, 0);
        statusBar()->addPermanentWidget(m_paineis[i], i == 2 ? 1 : 0);
    }
    m_paineis[0]->setMinimumWidth(60);
    m_paineis[1]->setMinimumWidth(150);
}

TFrmPrincipalROZUR::~TFrmPrincipalROZUR() = default;

QWidget* TFrmPrincipalROZUR::montaFaixaTitulo()
{
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("FaixaTitulo"));
    // Without autoFillBackground the black Window color of the palette would not be painted.
    faixa->setAutoFillBackground(true);
    QPalette p = faixa->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    faixa->setPalette(p);
    auto* figura = new QLabel(faixa);
    figura->setPixmap(FiguraTitulo(52));
    auto* texto = new QLabel(QStringLiteral("TCM - BA   ·   S I G A"), faixa);
    QFont f = texto->font();
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    texto->setFont(f);
    texto->setStyleSheet(QStringLiteral("color: white;"));
    m_btnSair = new QToolButton(faixa);
    m_btnSair->setObjectName(QStringLiteral("BtnSair"));
    m_btnSair->setText(QStringLiteral("Sair"));
    m_btnSair->setIcon(IconeSair());
    m_btnSair->setIconSize(QSize(28, 28));
    m_btnSair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnSair->setAutoRaise(true);
    m_btnSair->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; }"
                                            "QToolButton:hover { background: #303030; }"));
    connect(m_btnSair, &QToolButton::clicked, this, &TFrmPrincipalROZUR::BtnSairClick);
    auto* l = new QHBoxLayout(faixa);
    l->setContentsMargins(8, 4, 8, 4);
    l->addWidget(figura);
    l->addSpacing(10);
    l->addWidget(texto);
    l->addStretch(1);
    l->addWidget(m_btnSair);
    return faixa;
}

QWidget* TFrmPrincipalROZUR::montaBarraLateral()
{
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("BarraLateral"));
    barra->setFixedWidth(150);
    barra->setAutoFillBackground(true);
    QPalette p = barra->palette();
    p.setColor(QPalette::Window, QColor(222, 228, 238));
    barra->setPalette(p);

    auto* grupo = new QLabel(QStringLiteral("S I G A"), barra);
    grupo->setAlignment(Qt::AlignCenter);
    grupo->setMinimumHeight(26);
    grupo->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; "
                                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1a3c8c, "
                                        "stop:1 #5a82c8); }"));

    // Builds side-bar buttons of one style; the Expanding horizontal policy makes each button fill
    // the 150-pixel width of the bar.
    auto botao = [barra](const QString& texto, const QIcon& icone, const QString& dica) {
        auto* b = new QToolButton(barra);
        b->setText(texto);
        b->setIcon(icone);
        b->setIconSize(QSize(32, 32));
        b->setToolTip(dica);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    m_btnGerar = botao(QStringLiteral("Gerar Arquivos"), IconeGerarArquivos(), QStringLiteral("Impressão dos Anexos"));
    m_btnGerar->setObjectName(QStringLiteral("BtnGerarArquivos"));
    m_btnAjuda = botao(QStringLiteral("Arquivo de Help"), IconeAjuda(), QStringLiteral("Abrir Arquivo de Ajuda"));
    m_btnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    connect(m_btnGerar, &QToolButton::clicked, this, &TFrmPrincipalROZUR::BtnGerarArquivosClick);
    connect(m_btnAjuda, &QToolButton::clicked, this, &TFrmPrincipalROZUR::BtnAjudaClick);

    auto* l = new QVBoxLayout(barra);
    l->setContentsMargins(4, 4, 4, 8);
    l->addWidget(grupo);
    l->addWidget(m_btnGerar);
    // The stretch pushes the help button to the bottom of the bar.
    l->addStretch(1);
    l->addWidget(m_btnAjuda);
    return barra;
}

void TFrmPrincipalROZUR::montaMenu()
{
    for (const GrupoMenu& g : Menu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(g.titulo));
        for (const EntradaMenu& e : g.entradas) {
            if (!e.texto) {
                menu->addSeparator();
                continue;
            }
            const QString texto = QString::fromUtf8(e.texto);
            QAction* a = menu->addAction(texto);
            // An entry with no class gets the object name "AcertaDuplicador", so every action
            // still has a name to look up.
            a->setObjectName(e.classe ? QString::fromLatin1(e.classe) : QStringLiteral("AcertaDuplicador"));
            // The XLS import entry follows m_design here; showEvent sets it again through
            // acaoMenu.
            if (qstrcmp(e.texto, IMPORTAR_XLS) == 0)
                a->setVisible(m_design);
            if (!e.classe) {
                // A entrada existe no menu e não tem ação.
                a->setEnabled(false);
                continue;
            }
            const QString classe = QString::fromLatin1(e.classe);
            // The action is enabled only when a factory exists; e.g. "TfrmAcerto" has none in
            // FabricaJanelaMenu, so that entry stays disabled.
            a->setEnabled(bool(FabricaJanelaMenu(classe)));
            // classe is captured by value, so each action opens its own window.
            connect(a, &QAction::triggered, this, [this, classe] { abreJanela(classe); });
        }
    }
}

QAction* TFrmPrincipalROZUR::acaoMenu(const QString& texto) const
{
    // Searches only the submenus, in menu order, and returns the first non-separator action whose
    // text is exactly equal.
    for (QAction* topo : menuBar()->actions()) {
        if (!topo->menu())
            continue;
        for (QAction* a : topo->menu()->actions())
            if (!a->isSeparator() && a->text() == texto)
                return a;
    }
    return nullptr;
}

QLabel* TFrmPrincipalROZUR::painelStatus(int i) const
{
    // An index outside 0..2 gives null instead of reading past the array.
    return i >= 0 && i < 3 ? m_paineis[i] : nullptr;
}

int TFrmPrincipalROZUR::abreJanela(const QString& classe)
{
    // An unknown class returns 0 without building anything.
    const FabricaJanela fabrica = FabricaJanelaMenu(classe);
    if (!fabrica)
        return 0;
    // The unique_ptr deletes the dialog when ExibeModal returns, so each opening builds a fresh
    // dialog even though this window is also its Qt parent.
    std::unique_ptr<QDialog> janela(fabrica(m_msg, this));
    return ExibeModal(janela.get());
}

void TFrmPrincipalROZUR::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Runs the setup below only on the first show event; later show events return here.
    if (m_mostrada)
        return;
    m_mostrada = true;
    // Each database step has its own try, so a failure reading the client still lets the title,
    // the version panel and the code copy go ahead.
    try {
        QSqlDatabase db = Tdm::instancia().conexao();
        const DadosCliente c = LeCliente(db);
        m_paineis[0]->setText(c.exercicio);
        m_paineis[2]->setText(c.nome);
    } catch (const Erro& erro) {
        m_msg.erro(QStringLiteral("Atenção"), erro.texto());
    }
    setWindowTitle(QStringLiteral("Tribunal de Contas do Estado da Bahia - Versão: ") + VersaoPrograma());
    m_paineis[1]->setText(QStringLiteral("Versão: ") + VersaoPrograma());
    // Looks the import action up by its text and applies design mode to it again.
    if (QAction* a = acaoMenu(QString::fromLatin1(IMPORTAR_XLS)))
        a->setVisible(m_design);
    try {
        CopiaCodigosTCE(Tdm::instancia().conexao());
    } catch (const Erro& erro) {
        m_msg.erro(QStringLiteral("Atenção"), erro.texto());
    }
}

QMdiSubWindow* TFrmPrincipalROZUR::filhaAberta() const
{
    // m_filha is a QPointer, so it becomes null once the WA_DeleteOnClose subwindow is deleted; a
    // subwindow that exists but is hidden counts as not open.
    if (m_filha && m_filha->isVisible())
        return m_filha;
    return nullptr;
}

TfrmGeraArquivoTXT* TFrmPrincipalROZUR::janelaGeracao() const
{
    return m_filha ? qobject_cast<TfrmGeraArquivoTXT*>(m_filha->widget()) : nullptr;
}

void TFrmPrincipalROZUR::BtnGerarArquivosClick()
{
    // Only one generation subwindow is kept: an open one must close first, and if it refuses,
    // nothing new is opened.
    if (QMdiSubWindow* aberta = filhaAberta()) {
        if (!aberta->close())
            return;
    }
    // Painting is suspended while the subwindow is added and maximized, then turned back on at the
    // end.
    setUpdatesEnabled(false);
    // Created without a parent; setWidget hands it to the subwindow, and WA_DeleteOnClose deletes
    // both when the subwindow closes.
    auto* janela = new TfrmGeraArquivoTXT(m_msg);
    auto* sub = new QMdiSubWindow;
    sub->setWidget(janela);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(janela->windowTitle());
    sub->setWindowIcon(IconeGerarArquivos());
    m_area->addSubWindow(sub);
    // The window's start and end signals disable and re-enable the menu and the side bar.
    connect(janela, &TfrmGeraArquivoTXT::geracaoComecou, this, [this] { geracaoEmAndamento(true); });
    connect(janela, &TfrmGeraArquivoTXT::geracaoAcabou, this, [this] { geracaoEmAndamento(false); });
    m_filha = sub;
    sub->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalROZUR::geracaoEmAndamento(bool sim)
{
    // A geração roda noutra thread e a janela continua viva: nada do menu ou da barra lateral
    // pode abrir outra janela ou trocar a janela de geração no meio dela.
    menuBar()->setEnabled(!sim);
    m_lateral->setEnabled(!sim);
}

void TFrmPrincipalROZUR::BtnSairClick()
{
    // With the subwindow open, Sair only closes the subwindow; a second click closes the main
    // window.
    if (QMdiSubWindow* aberta = filhaAberta()) {
        aberta->close();
        return;
    }
    close();
}

void TFrmPrincipalROZUR::BtnAjudaClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic2080.htm"), m_msg);
}

void TFrmPrincipalROZUR::closeEvent(QCloseEvent* e)
{
    // A janela de geração grava os campos ao fechar; ela pode recusar (geração em andamento).
    if (m_filha && !m_filha->close()) {
        e->ignore();
        return;
    }
    e->accept();
}
