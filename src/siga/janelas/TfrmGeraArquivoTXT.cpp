/*
 * Collects the SIGA generation parameters, runs the generation in the background and shows its
 * progress and results. The fields set the reference month, the responsible person, CPF, act type,
 * mandate date, folder, management unit and entity. Checkboxes choose the document groups and a
 * table chooses the file names. BtnGeraArqClick reads them through parametros, and
 * GeracaoEmSegundoPlano then signals the start, the status text, each file's start and end,
 * progress, SQL blocks and the finish; those slots fill the file list, the bars and the SQL tab.
 * m_controle keeps the run state, aplicaEstado turns it into enabled and disabled widgets, and
 * aoTerminarGeracao stores m_fim and picks the tabs and buttons for the result. Parameters are
 * loaded from an ini file on construction and saved on each accepted close.
 */
#include "siga/janelas/TfrmGeraArquivoTXT.h"

#include "app/Aguarde.h"
#include "app/Ambiente.h"
#include "app/EditData.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/PainelTitulo.h"
#include "config/CaminhoSistema.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "relacionamentos/janelas/TFrmPesquisaEmpresa.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Parametros.h"
#include "siga/janelas/Relatorio.h"
#include "siga/janelas/TFrmErros.h"
#include "siga/janelas/TfrmConferencia.h"
#include "utilitarios/CaminhoEditor.h"
#include "utilitarios/DadosCliente.h"
#include "utilitarios/SequenciaImportacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Title for every message box in this window.
const QString ATENCAO = QStringLiteral("Atenção");

const QString DICA_GRUPOS = QStringLiteral(
    "Estes controles de documentos funcionam de acordo com as\ropções \"Referência\", \"Responsábilidade pelo "
    "Envio\" e \"Tipo de Envio\".  \r(Escolha caso necessite gerar somente alguns dos grupos)");

// Turns each \r into \n, so texts written with \r break into lines inside a tooltip.
QString Dica(const QString& t)
{
    QString s = t;
    s.replace(u'\r', u'\n');
    return s;
}

// Column indexes of m_lvArquivos, in the same order as the header labels set in montaAbaGeracao.
enum ColunaArquivo { ColArquivo = 0, ColTipo, ColRegistros, ColData, ColTamanho, ColStatus };
// A custom data role on the Arquivo column that stores the row's StatusArquivo as an int;
// marcaNaoPublicados and LvArquivosDblClick read it back.
constexpr int PAPEL_STATUS = Qt::UserRole + 1;
// Seis colunas: os nomes cabem sem rolar numa tela de 1366x768.
constexpr int COLUNAS_SELECAO = 6;

} // namespace

// The order matters: the exercise year and the generator come first, then the widgets, and the
// parameters last, because the parameters are loaded into widgets that must already exist.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(Mensagens& mensagens, QWidget* pai) : QWidget(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmGeraArquivoTXT"));
    // Closing only hides this widget without deleting it, which is why showEvent resets m_fechando
    // when it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // If the exercise year cannot be read, m_exercicio keeps its default value, and the title and
    // month dates are built from that.
    try {
        m_exercicio = LeExercicio(Tdm::instancia().conexao());
    } catch (const Erro& e) {
        m_msg.erro(ATENCAO, e.texto());
    }
    // Each progress slot connected below calls inicioDaGeracao first, so whichever signal arrives
    // first resets the view for the new run.
    m_geracao = std::make_unique<GeracaoEmSegundoPlano>(m_msg);
    GeracaoEmSegundoPlano* g = m_geracao.get();
    connect(g, &GeracaoEmSegundoPlano::execucaoIniciada, this, &TfrmGeraArquivoTXT::execucaoIniciada);
    connect(g, &GeracaoEmSegundoPlano::rotuloStatus, this, &TfrmGeraArquivoTXT::rotuloStatus);
    connect(g, &GeracaoEmSegundoPlano::arquivoIniciado, this, &TfrmGeraArquivoTXT::arquivoIniciado);
    connect(g, &GeracaoEmSegundoPlano::arquivoConcluido, this, &TfrmGeraArquivoTXT::arquivoConcluido);
    connect(g, &GeracaoEmSegundoPlano::ultimaLinhaRemovida, this, &TfrmGeraArquivoTXT::ultimaLinhaRemovida);
    connect(g, &GeracaoEmSegundoPlano::progressoArquivo, this, &TfrmGeraArquivoTXT::progressoArquivo);
    connect(g, &GeracaoEmSegundoPlano::progressoGeral, this, &TfrmGeraArquivoTXT::progressoGeral);
    connect(g, &GeracaoEmSegundoPlano::consultaRegistrada, this, &TfrmGeraArquivoTXT::consultaRegistrada);
    connect(g, &GeracaoEmSegundoPlano::terminou, this, &TfrmGeraArquivoTXT::aoTerminarGeracao);

    // montaTela creates m_paginas and the tabs that the following lines use.
    montaTela();

    // Abertura: primeira aba; "SQL dos Arquivos" e "Log de Erros" escondidas.
    m_paginas->setCurrentWidget(m_abaGeracao);
    mostraAba(m_abaSql, false);
    mostraAba(m_abaLog, false);
    m_titulo->defineTexto(QStringLiteral("S I G A  -  ") + m_exercicio);
    // Filling the fields from the ini file does not fire CboMesChange, because preencheCampos
    // blocks the month combo's signals.
    carregaParametros();
    // Run once at startup so the VETADO and FOLHA PAGTO names start unchecked and disabled.
    ChkMarcarDesmarcarClick();
}

// Runs before the members are destroyed, while the connected slots still have live widgets.
TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT()
{
    // Antes dos controles: uma geração ainda rodando é cancelada e esperada aqui, sem anúncios
    // para uma janela que já está sendo desfeita.
    m_geracao.reset();
}

// ---------------------------------------------------------------------------------------
// Montagem da tela

void TfrmGeraArquivoTXT::montaTela()
{
    setWindowTitle(QStringLiteral("Geração de Arquivos - SIGA"));

    // Faixa de título: "S I G A  -  ano", o leiaute e o mês.
    m_titulo = new PainelTitulo(QString(), this);
    // The title font is 4 points larger than the strip's default.
    QFont ft = m_titulo->rotulo()->font();
    ft.setPointSize(ft.pointSize() + 4);
    m_titulo->rotulo()->setFont(ft);
    auto* leiaute = new QLabel(QStringLiteral("Layout Versão 33."), m_titulo);
    leiaute->setStyleSheet(QStringLiteral("color: #ffe890; font-weight: bold;"));
    // O rótulo do mês ao lado da lista, não sobre ela: a faixa fica mais baixa.
    auto* grupoMes = new QWidget(m_titulo);
    auto* rotuloMes = new QLabel(QStringLiteral(" Selecione a Referência "), grupoMes);
    rotuloMes->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_cboMes = new QComboBox(grupoMes);
    m_cboMes->setObjectName(QStringLiteral("CboMes"));
    m_cboMes->addItems(MesesReferencia());
    // No month is selected at first, so parametros returns an empty month until one is picked.
    m_cboMes->setCurrentIndex(-1);
    m_cboMes->setMinimumWidth(170);
    auto* lm = new QHBoxLayout(grupoMes);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(rotuloMes);
    lm->addWidget(m_cboMes);
    m_titulo->layoutInterno()->addWidget(leiaute);
    m_titulo->layoutInterno()->addSpacing(20);
    m_titulo->layoutInterno()->addWidget(grupoMes);
    // Only a user-driven change of the month recalculates m_dataInicial and m_dataFinal here.
    connect(m_cboMes, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::CboMesChange);

    // montaAbaGeracao also creates m_legenda, m_lblStatus and m_pnlProgresso, which the button row
    // and corner below use, so the tabs must be built before them.
    m_paginas = new QTabWidget(this);
    m_abaGeracao = montaAbaGeracao();
    m_abaLog = montaAbaLog();
    m_abaSelecao = montaAbaSelecao();
    m_abaSql = new QWidget;
    m_memSql = new QPlainTextEdit(m_abaSql);
    m_memSql->setReadOnly(true);
    m_memSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    m_memSql->setFont(mono);
    auto* ls = new QVBoxLayout(m_abaSql);
    ls->addWidget(m_memSql);
    m_paginas->addTab(m_abaGeracao, QStringLiteral("Geração de Arquivos"));
    m_paginas->addTab(m_abaLog, QStringLiteral("Log de Erros"));
    m_paginas->addTab(m_abaSelecao, QStringLiteral("Escolha os XMLs"));
    m_paginas->addTab(m_abaSql, QStringLiteral("SQL dos Arquivos"));

    m_btnSequencia = new QPushButton(QStringLiteral("Sequência de Importação"), this);
    m_btnConferir = new QPushButton(QStringLiteral("Conferir"), this);
    m_btnConferir->setToolTip(QStringLiteral("Confere os arquivos da pasta antes do envio: moldura, campos, "
                                             "referências entre arquivos e somas por empenho."));
    m_btnGerar = new QPushButton(IconeGerarArquivos(), QStringLiteral("Gerar Arquivos"), this);
    m_btnParar = new QPushButton(IconeSair(), QStringLiteral("Fechar"), this);
    for (QPushButton* b : {m_btnSequencia, m_btnConferir, m_btnGerar, m_btnParar}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }
    connect(m_btnSequencia, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BtnSequenciaClick);
    connect(m_btnConferir, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BtnConferirClick);
    connect(m_btnGerar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BtnGeraArqClick);
    connect(m_btnParar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BitPararClick);
    // The legend starts in the corner because the generation tab is the current one when the
    // window opens.
    m_paginas->setCornerWidget(m_legenda, Qt::TopRightCorner);
    // Só na aba da lista: nas outras as abas ficam com a largura toda.
    // (um canto escondido ainda ocuparia a largura; sem ele, a legenda só fica escondida)
    connect(m_paginas, &QTabWidget::currentChanged, this, [this] {
        m_paginas->setCornerWidget(m_paginas->currentWidget() == m_abaGeracao ? m_legenda : nullptr,
                                   Qt::TopRightCorner);
    });
    // A linha dos botões leva também o arquivo em geração e as barras de progresso.
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnSequencia);
    botoes->addWidget(m_btnConferir);
    botoes->addSpacing(8);
    // The status label takes any spare width, between the left-side buttons and the progress bars.
    botoes->addWidget(m_lblStatus, 1);
    botoes->addWidget(m_pnlProgresso);
    botoes->addSpacing(8);
    botoes->addWidget(m_btnGerar);
    botoes->addWidget(m_btnParar);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 6);
    l->setSpacing(4);
    l->addWidget(m_titulo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(6, 0, 6, 0);
    corpo->addWidget(m_paginas, 1);
    corpo->addLayout(botoes);
    l->addLayout(corpo, 1);

    // Ctrl+F10 em qualquer ponto da janela mostra ou esconde "SQL dos Arquivos".
    auto* atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    // The shortcut fires only while focus is inside this window or one of its children, so another
    // window open alongside it never gets this shortcut.
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, &TfrmGeraArquivoTXT::AlternaSql);

    // Teclado dos campos.
    for (QWidget* w : std::initializer_list<QWidget*>{m_cboMes, m_cboTipoAto, m_edResponsavel, m_edCpf,
                                                      m_edDataMandato->editor(), m_edPasta, m_edUnidade, m_edEntidade})
        w->installEventFilter(this);
    // In an editable combo the keys go to its line edit, so the filter is installed there too for
    // Enter to move on.
    if (m_cboTipoAto->lineEdit())
        m_cboTipoAto->lineEdit()->installEventFilter(this);

    // This tab chain is also the order that Enter and the Down key follow through focusNextChild
    // in eventFilter.
    setTabOrder(m_cboMes, m_edResponsavel);
    setTabOrder(m_edResponsavel, m_edCpf);
    setTabOrder(m_edCpf, m_cboTipoAto);
    setTabOrder(m_cboTipoAto, m_edDataMandato->editor());
    setTabOrder(m_edDataMandato->editor(), m_edPasta);
    setTabOrder(m_edPasta, m_edUnidade);
    setTabOrder(m_edUnidade, m_edEntidade);
    setTabOrder(m_edEntidade, m_chkCheio);
}

// Builds the fields, the group box, the progress panel, the status label, the legend and the file
// list. The progress panel, status label and legend are only parented here; montaTela places them
// elsewhere.
QWidget* TfrmGeraArquivoTXT::montaAbaGeracao()
{
    auto* aba = new QWidget;

    // Campos: rótulo ao lado do campo, quatro linhas. A área dos campos fica baixa e a lista de
    // arquivos fica com a altura que sobra (numa tela de 1366x768).
    auto* campos = new QWidget(aba);
    auto* lc = new QVBoxLayout(campos);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(4);
    // Helpers: rotulo makes a label in the fields area, and linha appends one horizontal row to
    // that area and returns it.
    auto rotulo = [campos](const QString& t) { return new QLabel(t, campos); };
    auto linha = [lc] {
        auto* h = new QHBoxLayout;
        h->setSpacing(6);
        lc->addLayout(h);
        return h;
    };

    m_edResponsavel = new QLineEdit(campos);
    m_edResponsavel->setObjectName(QStringLiteral("EdResponsavel"));
    m_edResponsavel->setMaxLength(100);
    m_edCpf = new QLineEdit(campos);
    m_edCpf->setObjectName(QStringLiteral("EdCpf"));
    // Up to 14 characters, so a CPF typed with punctuation also fits.
    m_edCpf->setMaxLength(14);
    m_edCpf->setFixedWidth(120);
    QHBoxLayout* l0 = linha();
    l0->addWidget(rotulo(QStringLiteral("Nome do Secretário Municipal Resnponsável:")));
    l0->addWidget(m_edResponsavel, 1);
    l0->addSpacing(6);
    l0->addWidget(rotulo(QStringLiteral("CPF: (99999999999)")));
    l0->addWidget(m_edCpf);

    m_cboTipoAto = new QComboBox(campos);
    m_cboTipoAto->setObjectName(QStringLiteral("CboTipoAto"));
    m_cboTipoAto->setEditable(true);
    // Typed text is not added as a new item; parametros reads currentText, so free text is still
    // passed on.
    m_cboTipoAto->setInsertPolicy(QComboBox::NoInsert);
    m_cboTipoAto->addItems({QStringLiteral("1 - Lei"), QStringLiteral("2 - Decreto"), QStringLiteral("3 - Portaria"),
                            QStringLiteral("4 - Outros")});
    m_cboTipoAto->setCurrentIndex(-1);
    m_cboTipoAto->setMinimumWidth(130);
    m_edDataMandato = new EditData(campos);
    m_edDataMandato->setObjectName(QStringLiteral("EdDataMandato"));
    m_edUnidade = new QLineEdit(campos);
    m_edUnidade->setObjectName(QStringLiteral("EdUnidade"));
    m_edUnidade->setMaxLength(10);
    m_edUnidade->setFixedWidth(90);
    QHBoxLayout* l1 = linha();
    l1->addWidget(rotulo(QStringLiteral("Tipo de Ato Juridico:")));
    l1->addWidget(m_cboTipoAto, 1);
    l1->addSpacing(6);
    l1->addWidget(rotulo(QStringLiteral("Dt Ini. Mandato:")));
    l1->addWidget(m_edDataMandato);
    l1->addSpacing(6);
    l1->addWidget(rotulo(QStringLiteral("  Unidade Gestora  ")));
    l1->addWidget(m_edUnidade);

    m_edEntidade = new QLineEdit(campos);
    m_edEntidade->setObjectName(QStringLiteral("EdEmpresa"));
    m_edEntidade->setMaxLength(10);
    m_edEntidade->setMaximumWidth(80);
    m_lblNomeEntidade = new QLabel(campos);
    m_lblNomeEntidade->setObjectName(QStringLiteral("LblNomeEntidade"));
    m_lblNomeEntidade->setFrameShape(QFrame::StyledPanel);
    m_lblNomeEntidade->setFrameShadow(QFrame::Sunken);
    m_lblNomeEntidade->setMinimumWidth(200);
    m_lblNomeEntidade->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_btnPesquisa = new QToolButton(campos);
    m_btnPesquisa->setIcon(IconePesquisa());
    m_btnPesquisa->setToolTip(QStringLiteral("Pesquisa de Empresas"));
    QHBoxLayout* l2 = linha();
    l2->addWidget(rotulo(QStringLiteral("  Entidade Contábil  ")));
    l2->addWidget(m_edEntidade);
    l2->addWidget(m_lblNomeEntidade, 1);
    l2->addWidget(m_btnPesquisa);
    connect(m_btnPesquisa, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::BtnPesquisaClick);

    m_edPasta = new QLineEdit(campos);
    m_edPasta->setObjectName(QStringLiteral("EdPasta"));
    m_btnPasta = new QToolButton(campos);
    m_btnPasta->setIcon(IconePasta());
    m_btnPasta->setToolTip(QStringLiteral("Escolher a pasta"));
    m_chkCheio = new QCheckBox(QStringLiteral("Mostrar Somente os Arquivos Preenchidos"), campos);
    QHBoxLayout* l3 = linha();
    l3->addWidget(rotulo(QStringLiteral(" Salvo Arquivos em: ")));
    l3->addWidget(m_edPasta, 1);
    l3->addWidget(m_btnPasta);
    l3->addSpacing(12);
    l3->addWidget(m_chkCheio);
    connect(m_btnPasta, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::BtnPastaClick);
    // Hidden and unchecked, yet still read by parametros, so ignorarContasSemRelacionamento goes
    // out as false unless code changes this box.
    m_chkIgnorar = new QCheckBox(QStringLiteral("Ignorar Contas Sem Relacionamento"), campos);
    m_chkIgnorar->setChecked(false);
    m_chkIgnorar->setVisible(false);

    // Grupos: o título e "Marcar Todos" na mesma linha, para a caixa não passar da altura dos
    // campos.
    auto* grupos = new QFrame(aba);
    grupos->setFrameShape(QFrame::StyledPanel);
    auto* tituloGrupos = new QLabel(QStringLiteral("Grupo de Documentos"), grupos);
    QFont fg = tituloGrupos->font();
    fg.setBold(true);
    tituloGrupos->setFont(fg);
    m_chkPRO = new QCheckBox(QStringLiteral("Programa - Arquivos do PPA"), grupos);
    m_chkBAS = new QCheckBox(QStringLiteral("Básicos - Arquivos de envio antes do cadastramento"), grupos);
    m_chkORC = new QCheckBox(QStringLiteral("Orçamento - Arquivos de orçamentos"), grupos);
    m_chkMEN = new QCheckBox(QStringLiteral("Informes Mensais - Arquivos de movimentos mensais"), grupos);
    m_chkMarcarTodos = new QCheckBox(QStringLiteral("Marcar Todos"), grupos);
    auto* lg = new QVBoxLayout(grupos);
    lg->setContentsMargins(6, 2, 6, 2);
    lg->setSpacing(0);
    auto* cabecalhoGrupos = new QHBoxLayout;
    cabecalhoGrupos->addWidget(tituloGrupos);
    cabecalhoGrupos->addStretch(1);
    cabecalhoGrupos->addWidget(m_chkMarcarTodos);
    lg->addLayout(cabecalhoGrupos);
    for (QCheckBox* c : {m_chkPRO, m_chkBAS, m_chkORC, m_chkMEN, m_chkMarcarTodos}) {
        c->setChecked(true);
        c->setToolTip(Dica(DICA_GRUPOS));
        if (c != m_chkMarcarTodos)
            lg->addWidget(c);
    }
    connect(m_chkMarcarTodos, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::ChkMarcarTodosClick);

    // Progresso: lado a lado na linha dos botões (escondido até a primeira geração).
    m_pnlProgresso = new QWidget(aba);
    m_pbArquivo = new QProgressBar(m_pnlProgresso);
    m_pbGeral = new QProgressBar(m_pnlProgresso);
    // The file bar shows a percentage, and the overall bar shows a count such as "12 de 97".
    m_pbArquivo->setFormat(QStringLiteral("%p%"));
    m_pbGeral->setFormat(QStringLiteral("%v de %m"));
    m_pbArquivo->setToolTip(QStringLiteral("Arquivo atual"));
    m_pbGeral->setToolTip(QStringLiteral("Geral"));
    auto* lpb = new QHBoxLayout(m_pnlProgresso);
    lpb->setContentsMargins(0, 0, 0, 0);
    lpb->setSpacing(2);
    lpb->addWidget(m_pbArquivo);
    lpb->addWidget(m_pbGeral);
    m_pbArquivo->setFixedWidth(170);
    m_pbGeral->setFixedWidth(170);
    // Stays hidden until inicioDaGeracao shows it for the first run.
    m_pnlProgresso->setVisible(false);

    auto* areaCampos = new QWidget(aba);
    // aplicaEstado disables this whole area during a run, which covers the fields and the group
    // checkboxes in one call.
    m_areaCampos = areaCampos;
    auto* topo = new QHBoxLayout(areaCampos);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(campos, 1);
    topo->addWidget(grupos, 0);

    m_lblStatus = new QLabel(aba);
    m_lblStatus->setObjectName(QStringLiteral("LblStatus"));
    QFont fs = m_lblStatus->font();
    fs.setBold(true);
    m_lblStatus->setFont(fs);
    m_lblStatus->setStyleSheet(QStringLiteral("color: #1a3c8c;"));

    // A legenda vai para o canto da barra de abas (montaTela), onde sobra largura.
    m_legenda = new QWidget(aba);
    auto* legenda = new QHBoxLayout(m_legenda);
    legenda->setContentsMargins(0, 0, 4, 0);
    legenda->setSpacing(3);
    // One icon and text pair for each of the five file states that the list can show.
    for (IconeArquivo t : {IconeArquivo::SendoPreenchido, IconeArquivo::Gerado, IconeArquivo::Incorreto,
                           IconeArquivo::SemInformacao, IconeArquivo::NaoGerado}) {
        auto* icone = new QLabel(m_legenda);
        icone->setPixmap(IconeStatusArquivo(t).pixmap(16, 16));
        auto* texto = new QLabel(TextoLegenda(t), m_legenda);
        legenda->addWidget(icone);
        legenda->addWidget(texto);
        legenda->addSpacing(8);
    }

    // Lista de arquivos
    m_lvArquivos = new QTreeWidget(aba);
    m_lvArquivos->setObjectName(QStringLiteral("LvArquivos"));
    m_lvArquivos->setRootIsDecorated(false);
    m_lvArquivos->setUniformRowHeights(true);
    m_lvArquivos->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvArquivos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tipo de Arquivo"),
                                   QStringLiteral("Registros"), QStringLiteral("Data"), QStringLiteral("Tamanho"),
                                   QStringLiteral("Status")});
    m_lvArquivos->setIconSize(QSize(16, 16));  // linhas mais baixas: mais arquivos à vista
    m_lvArquivos->setColumnWidth(ColArquivo, 190);
    m_lvArquivos->setColumnWidth(ColTipo, 360);
    m_lvArquivos->setColumnWidth(ColRegistros, 80);
    m_lvArquivos->setColumnWidth(ColData, 90);
    m_lvArquivos->setColumnWidth(ColTamanho, 90);
    m_lvArquivos->header()->setStretchLastSection(true);
    connect(m_lvArquivos, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { LvArquivosDblClick(item); });

    // Um divisor entre os campos e a lista: a lista fica com a altura livre (um grupo inteiro
    // à vista numa tela de 1366x768), e quem quiser mais campos puxa o divisor.
    auto* areaLista = new QWidget(aba);
    auto* ll = new QVBoxLayout(areaLista);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(4);
    m_lblStatus->setMinimumWidth(120);
    ll->addWidget(m_lvArquivos, 1);
    // The splitter holds the fields above and the list below; the stretch factors give any extra
    // height to the list, and neither part can be collapsed to zero.
    m_divisor = new QSplitter(Qt::Vertical, aba);
    m_divisor->setObjectName(QStringLiteral("DivisorGeracao"));
    m_divisor->addWidget(areaCampos);
    m_divisor->addWidget(areaLista);
    m_divisor->setStretchFactor(0, 0);
    m_divisor->setStretchFactor(1, 1);
    m_divisor->setChildrenCollapsible(false);

    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(m_divisor, 1);
    return aba;
}

QWidget* TfrmGeraArquivoTXT::montaAbaLog()
{
    auto* aba = new QWidget;
    // Six columns in the order that preencheLog fills them: status, sequence, type, key, error and
    // fix.
    m_grdErros = new QTableWidget(0, 6, aba);
    m_grdErros->setObjectName(QStringLiteral("GrdErros"));
    m_grdErros->setHorizontalHeaderLabels({QStringLiteral("..."), QStringLiteral("SEQ"), QStringLiteral("TIPO"),
                                           QStringLiteral("CHAVE"), QStringLiteral("ERRO"),
                                           QStringLiteral("SOLUÇÃO")});
    m_grdErros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdErros->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdErros->verticalHeader()->setVisible(false);
    m_grdErros->setColumnWidth(0, 30);
    m_grdErros->setColumnWidth(1, 45);
    m_grdErros->setColumnWidth(2, 220);
    m_grdErros->setColumnWidth(3, 170);
    m_grdErros->setColumnWidth(4, 360);
    m_grdErros->verticalHeader()->setDefaultSectionSize(m_grdErros->fontMetrics().height() + 6);
    m_grdErros->horizontalHeader()->setStretchLastSection(true);
    m_grdErros->setWordWrap(false);

    m_btnImprimir = new QPushButton(IconeImpressora(), QStringLiteral("Imprimir"), aba);
    m_btnImprimir->setAutoDefault(false);
    connect(m_btnImprimir, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BtnImprimirClick);
    // Os textos inteiros da linha atual, que a grade corta (as dicas continuam).
    m_detalheErro = new QTextBrowser(aba);
    m_detalheErro->setObjectName(QStringLiteral("DetalheErro"));
    m_detalheErro->setMaximumHeight(m_detalheErro->fontMetrics().height() * 7);
    // Passes only the new row, so moving between cells of the same row redraws the same detail.
    connect(m_grdErros, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) { mostraDetalheErro(linha); });

    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(m_btnImprimir);
    auto* l = new QVBoxLayout(aba);
    l->addWidget(m_grdErros, 1);
    l->addWidget(m_detalheErro);
    l->addLayout(b);
    return aba;
}

// Lays out the names from ListaSelecao in a checkable grid that is filled column by column, plus a
// "check or uncheck all" box.
QWidget* TfrmGeraArquivoTXT::montaAbaSelecao()
{
    auto* aba = new QWidget;
    auto* titulo = new QLabel(QStringLiteral("Escolha de Arquivos TXT a serem gerados."), aba);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titulo->setFont(f);

    // Os nomes em quatro colunas, preenchidas de cima para baixo.
    const QStringList nomes = ListaSelecao();
    // A rounded-up division: for example, 40 names in 6 columns give (40 + 5) / 6 = 7 rows.
    const int linhas = int((nomes.size() + COLUNAS_SELECAO - 1) / COLUNAS_SELECAO);
    m_lstSelecao = new QTableWidget(linhas, COLUNAS_SELECAO, aba);
    m_lstSelecao->setObjectName(QStringLiteral("LstSelecao"));
    m_lstSelecao->horizontalHeader()->setVisible(false);
    m_lstSelecao->verticalHeader()->setVisible(false);
    m_lstSelecao->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_lstSelecao->verticalHeader()->setDefaultSectionSize(m_lstSelecao->fontMetrics().height() + 6);
    m_lstSelecao->setShowGrid(false);
    m_lstSelecao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstSelecao->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QTableWidgetItem(nomes[i]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
        // Fills each column from top to bottom. With 7 rows, name 39 goes to row 39 % 7 = 4 of
        // column 39 / 7 = 5, leaving rows 5 and 6 of that column empty.
        m_lstSelecao->setItem(i % linhas, i / linhas, item);
    }
    // Empty cells get flag-less blank items, so they cannot be selected or checked; readers skip
    // them because their text is empty.
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < COLUNAS_SELECAO; ++c)
            if (!m_lstSelecao->item(r, c)) {
                auto* vazio = new QTableWidgetItem;
                vazio->setFlags(Qt::NoItemFlags);
                m_lstSelecao->setItem(r, c, vazio);
            }

    auto* nota = new QLabel(QStringLiteral("  Mesmo marcando todos os TXTs o sistema só irá gerar os que forem "
                                           "referentes ao Tipo de Arquivo escolhido."),
                            aba);
    nota->setStyleSheet(QStringLiteral("color: #8a1010;"));
    m_chkMarcarDesmarcar = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), aba);
    m_chkMarcarDesmarcar->setChecked(true);
    connect(m_chkMarcarDesmarcar, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::ChkMarcarDesmarcarClick);

    auto* l = new QVBoxLayout(aba);
    l->addWidget(titulo);
    l->addWidget(m_lstSelecao, 1);
    l->addWidget(nota);
    l->addWidget(m_chkMarcarDesmarcar);
    return aba;
}

// ---------------------------------------------------------------------------------------
// Campos e parâmetros

QCheckBox* TfrmGeraArquivoTXT::chkGrupo(const QString& grupo) const
{
    // Maps a group code to its checkbox. Any other code gives nullptr, and parametros skips that
    // group.
    if (grupo == QLatin1String("BAS"))
        return m_chkBAS;
    if (grupo == QLatin1String("PRO"))
        return m_chkPRO;
    if (grupo == QLatin1String("ORC"))
        return m_chkORC;
    if (grupo == QLatin1String("MEN"))
        return m_chkMEN;
    return nullptr;
}

// Reads column by column, which returns the names in their ListaSelecao order.
QStringList TfrmGeraArquivoTXT::nomesSelecao() const
{
    QStringList nomes;
    for (int c = 0; c < m_lstSelecao->columnCount(); ++c)
        for (int r = 0; r < m_lstSelecao->rowCount(); ++r)
            if (auto* item = m_lstSelecao->item(r, c); item && !item->text().isEmpty())
                nomes << item->text();
    return nomes;
}

// MatchFixedString compares whole names without regard to case. Disabled items, the VETADO and
// FOLHA PAGTO ones, are left untouched.
void TfrmGeraArquivoTXT::marcaArquivo(const QString& nome, bool marcado)
{
    const auto achados = m_lstSelecao->findItems(nome, Qt::MatchFixedString);
    for (QTableWidgetItem* item : achados)
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Looks only at the first match; a name that is not in the grid counts as unchecked.
bool TfrmGeraArquivoTXT::arquivoMarcado(const QString& nome) const
{
    const auto achados = m_lstSelecao->findItems(nome, Qt::MatchFixedString);
    return !achados.isEmpty() && achados.first()->checkState() == Qt::Checked;
}

// Takes a snapshot of the fields for a generation or for saving. Group codes enter the set only
// when their box is checked, and file names only when their item is checked and has text.
ParametrosGeracao TfrmGeraArquivoTXT::parametros() const
{
    ParametrosGeracao p;
    // With no month selected, the month is empty rather than the combo's leftover text.
    p.mes = m_cboMes->currentIndex() >= 0 ? m_cboMes->currentText() : QString();
    p.responsavel = m_edResponsavel->text();
    p.cpf = m_edCpf->text();
    p.tipoAto = m_cboTipoAto->currentText();
    // An empty date field sends an empty string instead of the editor's text.
    p.dataMandato = m_edDataMandato->vazia() ? QString() : m_edDataMandato->texto();
    p.pasta = m_edPasta->text();
    p.unidade = m_edUnidade->text();
    p.entidade = m_edEntidade->text();
    p.nomeEntidade = m_lblNomeEntidade->text();
    p.somentePreenchidos = m_chkCheio->isChecked();
    p.ignorarContasSemRelacionamento = m_chkIgnorar->isChecked();
    p.grupos.clear();
    for (const QString& grupo : Grupos())
        if (QCheckBox* c = chkGrupo(grupo); c && c->isChecked())
            p.grupos.insert(grupo);
    p.selecionados.clear();
    for (int c = 0; c < m_lstSelecao->columnCount(); ++c)
        for (int r = 0; r < m_lstSelecao->rowCount(); ++r)
            if (auto* item = m_lstSelecao->item(r, c);
                item && !item->text().isEmpty() && item->checkState() == Qt::Checked)
                p.selecionados.insert(item->text());
    return p;
}

// Writes saved parameters back into the fields, without running the handlers that react to user
// edits.
void TfrmGeraArquivoTXT::preencheCampos(const ParametrosGeracao& p)
{
    // O mês lido não recalcula as datas: isso só acontece ao trocar o mês ou ao gerar.
    {
        // The blocker stops CboMesChange from running. A month that is not in the list gives index
        // -1, which leaves no month selected.
        const QSignalBlocker bloqueio(m_cboMes);
        m_cboMes->setCurrentIndex(MesesReferencia().indexOf(p.mes));
    }
    m_edResponsavel->setText(p.responsavel);
    m_edCpf->setText(p.cpf);
    // findText returns -1 for a value outside the four items; the following setEditText still
    // shows the saved text.
    m_cboTipoAto->setCurrentIndex(m_cboTipoAto->findText(p.tipoAto));
    m_cboTipoAto->setEditText(p.tipoAto);
    m_edPasta->setText(p.pasta);
    m_edUnidade->setText(p.unidade);
    m_edEntidade->setText(p.entidade);
    m_lblNomeEntidade->setText(p.nomeEntidade);
    m_edDataMandato->defineTexto(p.dataMandato);
    m_chkCheio->setChecked(p.somentePreenchidos);
}

// The fields are filled from whatever LeParametros returned. When the file could not be fully
// read, a warning with the reason follows, and an Erro becomes an error message.
void TfrmGeraArquivoTXT::carregaParametros()
{
    try {
        const QString ini = CaminhoParametrosIni();
        preencheCampos(LeParametros(ini));
        if (const QString motivo = MotivoIniIlegivel(ini); !motivo.isEmpty())
            m_msg.aviso(ATENCAO, MensagemIniNaoLido(ini, motivo));
    } catch (const Erro& e) {
        m_msg.erro(ATENCAO, e.texto());
    }
}

// Delegates to the global function of the same name, hence the ::. It may throw Erro, which
// closeEvent reports.
void TfrmGeraArquivoTXT::GravaParametros()
{
    ::GravaParametros(CaminhoParametrosIni(), parametros());
}

// Index -1 means no month is selected, so there are no dates to compute. If the month cannot be
// resolved, both dates are emptied and the error is shown.
void TfrmGeraArquivoTXT::CboMesChange()
{
    if (m_cboMes->currentIndex() < 0)
        return;
    try {
        DatasDoMes(m_cboMes->currentText(), m_exercicio, m_dataInicial, m_dataFinal);
    } catch (const Erro& e) {
        m_dataInicial.clear();
        m_dataFinal.clear();
        m_msg.erro(ATENCAO, e.texto());
    }
}

// Fills the entity code and name from a choice made outside the field. An empty audit code clears
// the unit and shows a warning whose wording depends on whether the choice came from the search or
// from the field.
void TfrmGeraArquivoTXT::aplicaEntidade(const QString& empresa, const QString& nome, const QString& codaudesp,
                                        bool pesquisa)
{
    m_edEntidade->setText(empresa);
    m_lblNomeEntidade->setText(nome);
    if (codaudesp.trimmed().isEmpty()) {
        // A unidade de uma entidade escolhida antes não pode ficar valendo para esta.
        m_edUnidade->clear();
        m_msg.aviso(ATENCAO, pesquisa ? AvisoUnidadeGestoraPesquisa() : AvisoUnidadeGestoraCampo());
    } else
        m_edUnidade->setText(codaudesp.trimmed());
}

// Resolves a typed entity code when the field loses focus. It is re-entry guarded, and it is
// skipped while a generation runs.
void TfrmGeraArquivoTXT::EdEmpresaExit()
{
    if (m_saindoEntidade || m_controle.emExecucao())
        return;
    // The flag stops a nested focus-out from re-entering. Fim resets it when the function leaves
    // by any of its returns.
    m_saindoEntidade = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_saindoEntidade};

    // The unit is cleared first, so it never stays paired with a different entity.
    m_edUnidade->clear();
    const QString entidade = m_edEntidade->text().trimmed();
    if (entidade.isEmpty()) {
        m_lblNomeEntidade->clear();
        return;
    }
    std::optional<DadosEntidade> dados;
    try {
        // LocalizaEntidade gives an empty optional for an unknown code, and that opens the search
        // dialog below.
        dados = LocalizaEntidade(Tdm::instancia().conexao(), entidade);
    } catch (const Erro& e) {
        m_msg.erro(ATENCAO, e.texto());
        return;
    }
    if (!dados) {
        BtnPesquisaClick();
        return;
    }
    m_lblNomeEntidade->setText(dados->nome);
    // The responsible person's name and CPF are overwritten only when the database has them;
    // SoNumeros keeps only the digits of the CPF.
    if (!dados->nomeAutoridade.trimmed().isEmpty())
        m_edResponsavel->setText(dados->nomeAutoridade.trimmed());
    if (!dados->cpfAutoridade.trimmed().isEmpty())
        m_edCpf->setText(SoNumeros(dados->cpfAutoridade));
    if (dados->codaudesp.trimmed().isEmpty())
        m_msg.aviso(ATENCAO, AvisoUnidadeGestoraCampo());
    else
        m_edUnidade->setText(dados->codaudesp.trimmed());
}

// Opens the company search while the re-entry flag is held, so the focus changes caused by the
// modal dialog do not run EdEmpresaExit.
void TfrmGeraArquivoTXT::BtnPesquisaClick()
{
    if (m_controle.emExecucao())
        return;
    // Saving and restoring the flag leaves it true when this is called from EdEmpresaExit, whose
    // Fim clears it later.
    const bool protegido = m_saindoEntidade;
    m_saindoEntidade = true;
    TFrmPesquisaEmpresa pesquisa(m_msg, this);
    if (pesquisa.exec() == QDialog::Accepted) {
        const EmpresaEscolhida e = pesquisa.escolha();
        if (!e.empresa.isEmpty())
            aplicaEntidade(e.empresa, e.nome, e.codaudesp, true);
    }
    // Focus goes to the unit whether or not a company was chosen.
    m_edUnidade->setFocus();
    m_saindoEntidade = protegido;
}

void TfrmGeraArquivoTXT::BtnPastaClick()
{
    if (m_controle.emExecucao())
        return;
    const QString atual = m_edPasta->text().trimmed();
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Salvar Arquivos em"), atual);
    if (pasta.isEmpty())
        return;
    QString p = QDir::toNativeSeparators(pasta);
    if (!p.endsWith(QDir::separator()))
        p += QDir::separator();
    m_edPasta->setText(p);
}

void TfrmGeraArquivoTXT::ChkMarcarTodosClick()
{
    const bool marcado = m_chkMarcarTodos->isChecked();
    for (QCheckBox* c : {m_chkPRO, m_chkBAS, m_chkORC, m_chkMEN})
        c->setChecked(marcado);
}

// Checks or unchecks every named item. Any name ending in (VETADO) or (FOLHA PAGTO), in any letter
// case, is always unchecked and disabled, and marcaArquivo then no longer changes it.
void TfrmGeraArquivoTXT::ChkMarcarDesmarcarClick()
{
    const bool marcado = m_chkMarcarDesmarcar->isChecked();
    for (int c = 0; c < m_lstSelecao->columnCount(); ++c) {
        for (int r = 0; r < m_lstSelecao->rowCount(); ++r) {
            QTableWidgetItem* item = m_lstSelecao->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            const QString nome = Maiusculas(item->text());
            if (nome.endsWith(QLatin1String("(VETADO)")) || nome.endsWith(QLatin1String("(FOLHA PAGTO)"))) {
                item->setCheckState(Qt::Unchecked);
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            } else {
                item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
}

// Hidden tabs keep their index, so the check needs both the index and setTabVisible's state.
bool TfrmGeraArquivoTXT::abaVisivel(QWidget* aba) const
{
    const int i = m_paginas->indexOf(aba);
    return i >= 0 && m_paginas->isTabVisible(i);
}

// A widget that is not a tab of m_paginas is ignored.
void TfrmGeraArquivoTXT::mostraAba(QWidget* aba, bool visivel)
{
    const int i = m_paginas->indexOf(aba);
    if (i >= 0)
        m_paginas->setTabVisible(i, visivel);
}

// Toggles the SQL tab; hiding it also goes back to the generation tab, and showing it brings it to
// the front.
void TfrmGeraArquivoTXT::AlternaSql()
{
    if (abaVisivel(m_abaSql)) {
        mostraAba(m_abaSql, false);
        m_paginas->setCurrentWidget(m_abaGeracao);
    } else {
        mostraAba(m_abaSql, true);
        m_paginas->setCurrentWidget(m_abaSql);
    }
}

// Handles focus-out of the entity field and keyboard moves among the fields. Enter and the Down
// key go forward, the Up key goes back, and Ctrl or Alt combinations pass through.
bool TfrmGeraArquivoTXT::eventFilter(QObject* o, QEvent* e)
{
    // Returns false, so the field still gets its own focus-out handling.
    if (e->type() == QEvent::FocusOut && o == m_edEntidade) {
        // Só a saída do campo pelo usuário (Tab, clique em outro campo), não a troca de janela.
        // Como na saída do campo no sistema: antes do clique que tirou o foco ser tratado.
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Skips the focus-outs caused by closing, by switching windows or by a popup opening.
        if (!m_fechando && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            EdEmpresaExit();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Shortcuts such as Ctrl+F10 must reach their handlers unchanged.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(o, e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool combo = o == m_cboMes || o == m_cboTipoAto || o == m_cboTipoAto->lineEdit();
    // In the combos only Enter advances; the arrow keys still change the selected item.
    if (combo) {
        if (enter) {
            focusNextChild();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
    // Enter in the folder field jumps straight to the entity, skipping the unit that comes next in
    // the tab order.
    if (o == m_edPasta && enter) {
        m_edEntidade->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Enter and Down move forward, and the event is consumed.
    if (enter || k->key() == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------
// Geração

QString TfrmGeraArquivoTXT::pastaDestino() const
{
    // Takes the folder from the last finished generation's result rather than from the field.
    return m_fim.pastaDestino;
}

// Starts a run: it takes a parameter snapshot, refreshes the month's dates and reads the
// connection's location, and only then changes state and hands off to the generator.
void TfrmGeraArquivoTXT::BtnGeraArqClick()
{
    if (m_controle.emExecucao())
        return;
    m_paginas->setCurrentWidget(m_abaGeracao);
    const ParametrosGeracao p = parametros();
    // Date errors are ignored here because the generation checks the parameters again and refuses
    // with its own message.
    if (!p.mes.isEmpty()) {
        try {
            DatasDoMes(p.mes, m_exercicio, m_dataInicial, m_dataFinal);
        } catch (const Erro&) {
            // a geração mostra o erro e recusa
        }
    }
    QString local;
    try {
        // A failure here returns before m_controle changes, so the window stays idle.
        local = Tdm::instancia().localConexao();
    } catch (const Erro& e) {
        m_msg.erro(ATENCAO, e.texto());
        return;
    }
    // The state is set and applied first, so the fields are locked before the generator starts.
    m_controle.inicia();
    aplicaEstado();
    emit geracaoComecou();
    m_geracao->inicia(p, local, m_exercicio);
}

// The generator's final signal. m_fim is copied first because the later steps read the folder, the
// focus field and the errors from it.
void TfrmGeraArquivoTXT::aoTerminarGeracao(ResultadoExecucao r)
{
    m_fim = m_geracao->fim();
    m_controle.termina(r);
    aplicaEstado();
    // A run refused during the checks never started, so the buttons return to their state before
    // the click.
    if (!m_controle.iniciada()) {
        // Recusada nas verificações: a janela volta a ser a de antes do clique.
        m_btnParar->setText(QStringLiteral("Fechar"));
        m_btnGerar->setEnabled(true);
    }
    fimDaGeracao(r);
    emit geracaoAcabou();
    // Checks fecharAoTerminar and, when it is set, closes the window through a queued call that
    // runs after this slot and its listeners have finished.
    if (m_controle.fecharAoTerminar())
        QMetaObject::invokeMethod(this, &TfrmGeraArquivoTXT::fechaJanela, Qt::QueuedConnection);
}

// Maps the run state onto the widgets. It only ever disables "Gerar Arquivos"; fimDaGeracao and
// BitPararClick turn it back on.
void TfrmGeraArquivoTXT::aplicaEstado()
{
    // Durante a geração nada abre outra janela ou um processo por cima dela, nem muda os
    // campos (a geração já leu os seus); a lista rola e o botão de parar responde.
    const bool executando = m_controle.emExecucao();
    m_cboMes->setEnabled(!executando);
    m_areaCampos->setEnabled(!executando);
    m_lstSelecao->setEnabled(!executando);
    m_chkMarcarDesmarcar->setEnabled(!executando);
    m_btnSequencia->setEnabled(!executando);
    m_btnConferir->setEnabled(!executando);
    if (executando)
        m_btnGerar->setEnabled(false);
    // The stop button is "Cancelar" while running, "Cancelando..." and disabled while canceling,
    // and left enabled otherwise.
    switch (m_controle.estado()) {
    case EstadoGeracao::Executando:
        m_btnParar->setText(QStringLiteral("Cancelar"));
        m_btnParar->setEnabled(true);
        break;
    case EstadoGeracao::Cancelando:
        // Até a geração desfazer o arquivo do meio e anunciar o fim.
        m_btnParar->setText(QStringLiteral("Cancelando..."));
        m_btnParar->setEnabled(false);
        break;
    case EstadoGeracao::Ocioso:
    case EstadoGeracao::Terminada:
        m_btnParar->setEnabled(true);
        break;
    }
}

// The generator's start signal goes through the same reset as the progress slots.
void TfrmGeraArquivoTXT::execucaoIniciada()
{
    inicioDaGeracao();
}

// The reset happens only when m_controle.anunciaInicio() returns true; otherwise the call returns
// at once. This lets every progress slot call it on each signal.
void TfrmGeraArquivoTXT::inicioDaGeracao()
{
    if (!m_controle.anunciaInicio())
        return;
    m_memSql->clear();
    aplicaEstado();
    // The file bar starts at 0 of 1, an empty bar, until a real total arrives.
    m_pbArquivo->setRange(0, 1);
    m_pbArquivo->setValue(0);
    m_pbGeral->setValue(0);
    m_lblStatus->clear();
    m_pnlProgresso->setVisible(true);
    m_btnGerar->setEnabled(false);
    m_btnImprimir->setEnabled(false);
    m_btnImprimir->setVisible(false);
    m_lvArquivos->clear();
    m_grdErros->setRowCount(0);
}

// Sets up the tabs, buttons and bars for each result. The cases that return early skip the common
// tail, which sets "Fechar" and fills both bars.
void TfrmGeraArquivoTXT::fimDaGeracao(ResultadoExecucao r)
{
    // Recusada focuses the field named in m_fim. Only a refusal after the run started reaches the
    // tail.
    switch (r) {
    case ResultadoExecucao::Recusada:
        focaCampo(m_fim.foco);
        if (!m_controle.iniciada())
            return;
        break;
    // Falhou before the start only focuses a field. After the start, the list and the log are
    // updated but the stop button keeps its text, and BitPararClick acknowledges the failure.
    case ResultadoExecucao::Falhou:
        if (!m_controle.iniciada()) {
            focaCampo(m_fim.foco);
            return;
        }
        // A geração parou no meio: nada do que ela gravou chegou à pasta, "Cancelar" continua
        // e "Gerar Arquivos" volta com o botão de parar.
        marcaNaoPublicados();
        preencheLog();
        return;
    // ComErros opens the log tab with printing available.
    case ResultadoExecucao::ComErros:
        preencheLog();
        mostraAba(m_abaLog, true);
        m_paginas->setCurrentWidget(m_abaLog);
        m_btnImprimir->setEnabled(true);
        m_btnImprimir->setVisible(true);
        m_btnGerar->setEnabled(true);
        break;
    // Cancelada keeps the bars where they stopped. An indeterminate file bar, with range 0 to 0,
    // is set back to 0 to 1, and the log tab appears only when there are rows.
    case ResultadoExecucao::Cancelada:
        // As barras ficam onde a geração parou (não "97 de 97"); o log mostra o que houve até ali.
        if (m_pbArquivo->maximum() == 0)
            m_pbArquivo->setRange(0, 1);  // parada no meio de uma consulta sem total
        marcaNaoPublicados();
        preencheLog();
        mostraAba(m_abaLog, m_grdErros->rowCount() > 0);
        m_btnImprimir->setEnabled(m_grdErros->rowCount() > 0);
        m_btnImprimir->setVisible(m_grdErros->rowCount() > 0);
        m_btnGerar->setEnabled(true);
        m_btnParar->setText(QStringLiteral("Fechar"));
        return;
    // Sucesso fills the log but keeps its tab hidden and shows the file list.
    case ResultadoExecucao::Sucesso:
        preencheLog();
        m_paginas->setCurrentWidget(m_abaGeracao);
        mostraAba(m_abaLog, false);
        m_btnImprimir->setVisible(false);
        m_btnGerar->setEnabled(true);
        break;
    }
    m_btnParar->setText(QStringLiteral("Fechar"));
    m_pbArquivo->setValue(m_pbArquivo->maximum());
    m_pbGeral->setValue(m_pbGeral->maximum());
}

// Shows the full texts of one log row, preferring each cell's tooltip over its possibly cut text.
void TfrmGeraArquivoTXT::mostraDetalheErro(int linha)
{
    // The text is escaped before \r and \n become <br>, so the inserted tags are not escaped
    // themselves.
    const auto texto = [this, linha](int coluna) {
        const QTableWidgetItem* item = m_grdErros->item(linha, coluna);
        // A dica traz o texto inteiro (a solução completa na coluna 5).
        return item ? (item->toolTip().isEmpty() ? item->text() : item->toolTip()).toHtmlEscaped().replace(u'\r', u'\n').replace(QStringLiteral("\n"), QStringLiteral("<br>"))
                    : QString();
    };
    // -1 or a row past the end clears the pane.
    if (linha < 0 || linha >= m_grdErros->rowCount()) {
        m_detalheErro->clear();
        return;
    }
    m_detalheErro->setHtml(QStringLiteral("<b>%1</b> &nbsp; CHAVE: %2<br><b>ERRO:</b> %3<br><b>SOLUÇÃO:</b> %4")
                               .arg(texto(2), texto(3), texto(4), texto(5)));
}

// Rebuilds the log grid from m_fim.erros.
void TfrmGeraArquivoTXT::preencheLog()
{
    const QVector<EntradaLog>& entradas = m_fim.erros;
    m_grdErros->setRowCount(int(entradas.size()));
    for (int i = 0; i < entradas.size(); ++i) {
        const EntradaLog& e = entradas[i];
        // Column 5 shows CORRIGIR(), while its tooltip below holds the whole SOLUCAO.
        const QStringList valores{e.STATUS, QString::number(e.SEQ), e.TIPO, e.ID, e.ERRO, e.CORRIGIR()};
        for (int c = 0; c < valores.size(); ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            // O texto cortado pela largura da coluna aparece inteiro na dica (a solução inteira).
            if (c >= 2)
                item->setToolTip(c == 5 ? e.SOLUCAO : valores[c].trimmed());
            // The sequence number is right-aligned like a number.
            if (c == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grdErros->setItem(i, c, item);
        }
    }
    // Setting the current cell fires currentCellChanged, which fills the detail pane for row 0.
    if (m_grdErros->rowCount() > 0)
        m_grdErros->setCurrentCell(0, 2);
    else
        m_detalheErro->clear();
}

// Moves focus to the field named by the generator's result; Nenhum leaves focus where it is.
void TfrmGeraArquivoTXT::focaCampo(CampoFoco campo)
{
    QWidget* w = nullptr;
    switch (campo) {
    case CampoFoco::Mes: w = m_cboMes; break;
    case CampoFoco::Responsavel: w = m_edResponsavel; break;
    case CampoFoco::Cpf: w = m_edCpf; break;
    case CampoFoco::Pasta: w = m_edPasta; break;
    case CampoFoco::Entidade: w = m_edEntidade; break;
    case CampoFoco::Unidade: w = m_edUnidade; break;
    case CampoFoco::Nenhum: break;
    }
    if (w) {
        // Mudar o foco aqui não deve disparar a saída do campo da entidade.
        const bool protegido = m_saindoEntidade;
        m_saindoEntidade = true;
        w->setFocus(Qt::OtherFocusReason);
        m_saindoEntidade = protegido;
    }
}

// One button with three roles: cancel a run, acknowledge a pending failure, or close the window.
void TfrmGeraArquivoTXT::BitPararClick()
{
    if (m_controle.pedeCancelamento()) {
        // "Gerar Arquivos" volta só quando a geração terminar de desfazer o arquivo atual.
        m_geracao->cancela();
        aplicaEstado();
        return;
    }
    // After a failure, the first press only resets the buttons; the next press closes the window.
    if (m_controle.falhaPendente()) {
        m_controle.reconheceFalha();
        m_btnGerar->setEnabled(true);
        m_btnImprimir->setEnabled(true);
        m_btnParar->setText(QStringLiteral("Fechar"));
        return;
    }
    fechaJanela();
}

// Inside an MDI area the subwindow is closed, so its frame goes away along with this widget.
void TfrmGeraArquivoTXT::fechaJanela()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Refuses to close during a run. The true passed to pedeCancelamento goes with a close request,
// and aoTerminarGeracao closes the window when the run ends.
void TfrmGeraArquivoTXT::closeEvent(QCloseEvent* e)
{
    if (m_controle.pedeCancelamento(true)) {
        // Fechar no meio da geração: cancela e fecha quando ela terminar.
        m_geracao->cancela();
        aplicaEstado();
        e->ignore();
        return;
    }
    try {
        // Parameters are saved on every accepted close; a failure is reported, but the close still
        // goes ahead.
        GravaParametros();
    } catch (const Erro& erro) {
        m_msg.erro(ATENCAO, erro.texto());
    }
    // Ao esconder a janela o foco sai do campo da entidade: isso não é o usuário saindo dele.
    m_fechando = true;
    e->accept();
}

// The widget survives being closed, so showing it again re-enables the entity field's focus-out
// handling.
void TfrmGeraArquivoTXT::showEvent(QShowEvent* e)
{
    m_fechando = false;
    QWidget::showEvent(e);
}

// ---------------------------------------------------------------------------------------
// Observador da geração

void TfrmGeraArquivoTXT::rotuloStatus(const QString& texto)
{
    // The status text can be the first signal of a run, so it resets the view first.
    inicioDaGeracao();
    m_lblStatus->setText(texto);
}

// Adds a row marked as being filled and scrolls to it; arquivoConcluido later updates this last
// row.
void TfrmGeraArquivoTXT::arquivoIniciado(const LinhaArquivo& linha)
{
    inicioDaGeracao();
    auto* item = new QTreeWidgetItem(m_lvArquivos);
    item->setText(ColArquivo, linha.arquivo);
    item->setText(ColTipo, linha.tipo);
    item->setIcon(ColArquivo, IconeStatusArquivo(IconeArquivo::SendoPreenchido));
    item->setData(ColArquivo, PAPEL_STATUS, int(StatusArquivo::SendoPreenchido));
    m_lvArquivos->scrollToItem(item);
}

// Updates the last row, which relies on each file's finish arriving right after its start. An
// empty list is ignored.
void TfrmGeraArquivoTXT::arquivoConcluido(const LinhaArquivo& linha)
{
    const int n = m_lvArquivos->topLevelItemCount();
    if (n == 0)
        return;
    QTreeWidgetItem* item = m_lvArquivos->topLevelItem(n - 1);
    item->setIcon(ColArquivo, IconeStatusArquivo(linha.status));
    item->setData(ColArquivo, PAPEL_STATUS, int(linha.status));
    // Files without information keep their count, date, size and status cells blank.
    if (linha.status != StatusArquivo::SemInformacao) {
        item->setText(ColRegistros, QString::number(linha.registros));
        item->setText(ColData, linha.data);
        item->setText(ColTamanho, linha.tamanho);
        item->setText(ColStatus, linha.textoStatus);
        item->setTextAlignment(ColRegistros, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(ColTamanho, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A file with errors gets a light red background on every column and dark red status text.
    if (linha.status == StatusArquivo::ComErros) {
        const QColor vermelhoClaro(COR_LINHA_ERRO_R, COR_LINHA_ERRO_G, COR_LINHA_ERRO_B);
        for (int c = 0; c < m_lvArquivos->columnCount(); ++c)
            item->setBackground(c, vermelhoClaro);
        item->setForeground(ColStatus, QColor(180, 0, 0));
    }
}

// Resets the rows that ArquivoEscrito reports as written to "not generated", clearing their
// numbers and backgrounds, after a failed or canceled run.
void TfrmGeraArquivoTXT::marcaNaoPublicados()
{
    // Os arquivos de uma geração que não terminou não foram para a pasta: a lista não os mostra
    // como gerados.
    for (int i = 0; i < m_lvArquivos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_lvArquivos->topLevelItem(i);
        if (!ArquivoEscrito(StatusArquivo(item->data(ColArquivo, PAPEL_STATUS).toInt())))
            continue;
        item->setIcon(ColArquivo, IconeStatusArquivo(StatusArquivo::NaoGerado));
        item->setData(ColArquivo, PAPEL_STATUS, int(StatusArquivo::NaoGerado));
        for (int c = ColRegistros; c <= ColStatus; ++c) {
            item->setText(c, QString());
            item->setBackground(c, QBrush());
        }
        item->setBackground(ColArquivo, QBrush());
        item->setBackground(ColTipo, QBrush());
    }
}

// takeTopLevelItem only detaches the row, so it is deleted here to free it.
void TfrmGeraArquivoTXT::ultimaLinhaRemovida()
{
    const int n = m_lvArquivos->topLevelItemCount();
    if (n > 0)
        delete m_lvArquivos->takeTopLevelItem(n - 1);
}

// Negative totals are treated as 1; for example, position 150 with a maximum of 100 shows 100, and
// position 0 with no total shows an empty bar.
void TfrmGeraArquivoTXT::progressoArquivo(int posicao, int maximo)
{
    inicioDaGeracao();
    // Sem o total (consulta lida aos poucos): a barra fica em movimento até o fim do arquivo.
    if (maximo <= 0 && posicao > 0) {
        m_pbArquivo->setRange(0, 0);
        return;
    }
    // qMax keeps the range at least 0 to 1 and qMin clamps the value; for example, position 3 with
    // maximum 0 gives a full bar of 1.
    m_pbArquivo->setRange(0, qMax(1, maximo));
    m_pbArquivo->setValue(qMin(posicao, qMax(1, maximo)));
}

// The same clamping as the file bar, but with no busy mode.
void TfrmGeraArquivoTXT::progressoGeral(int posicao, int maximo)
{
    inicioDaGeracao();
    m_pbGeral->setRange(0, qMax(1, maximo));
    m_pbGeral->setValue(qMin(posicao, qMax(1, maximo)));
}

// Each SQL block is appended, and the tab is cleared at the start of each run.
void TfrmGeraArquivoTXT::consultaRegistrada(const QString& bloco)
{
    m_memSql->appendPlainText(bloco);
}

// ---------------------------------------------------------------------------------------
// Lista de arquivos, sequência de importação e impressão do log

void TfrmGeraArquivoTXT::LvArquivosDblClick(QTreeWidgetItem* item)
{
    // Nada de abrir um arquivo que a geração ainda pode estar gravando.
    if (m_controle.emExecucao())
        return;
    // Erros aqui são ignorados em silêncio.
    try {
        // Files without information and missing files are skipped without a message; the file path
        // is the folder field joined with the row's name.
        if (!item || item->data(ColArquivo, PAPEL_STATUS).toInt() == int(StatusArquivo::SemInformacao))
            return;
        const QString arquivo = JuntaCaminho(m_edPasta->text().trimmed(), item->text(ColArquivo));
        if (!QFileInfo(arquivo).isFile())
            return;
        // The message appears only when no editor is set; a path that is not a file does nothing.
        const QString editor = LeCaminhoEditor().trimmed();
        if (editor.isEmpty()) {
            m_msg.informacao(ATENCAO, QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\r"
                                                     "Obs.: Para Defini-lo entre no menu \"Utilitários\" e escolha a "
                                                     "opção \r\"Caminho do Editor de Textos\"."));
            return;
        }
        if (QFileInfo(editor).isFile())
            ExecutaPrograma(editor, {QDir::toNativeSeparators(arquivo)});
    } catch (const std::exception&) {
    }
}

// Lists the import order for the last generation's folder in a modal TFrmErros, with tag 2 for its
// report.
void TfrmGeraArquivoTXT::BtnSequenciaClick()
{
    if (m_controle.emExecucao())
        return;
    QString texto;
    try {
        texto = TextoSequenciaImportacao(pastaDestino());
    } catch (const Erro& e) {
        m_msg.erro(ATENCAO, e.texto());
        return;
    }
    TFrmErros lista(m_msg, this);
    lista.setWindowTitle(QStringLiteral("Relação de Arquivos para Importar"));
    lista.defineCabecalho(QStringLiteral("SEQUENCIA DE ARQUIVOS PARA IMPORTAR NO SIGA"));
    lista.defineTag(2);
    lista.defineTexto(texto);
    ExibeModal(&lista);
}

// Uses the last generation's folder, or else the field's folder. With neither, the dialog opens
// without starting a check.
void TfrmGeraArquivoTXT::BtnConferirClick()
{
    if (m_controle.emExecucao())
        return;
    const QString pasta = pastaDestino().isEmpty() ? m_edPasta->text().trimmed() : pastaDestino();
    TfrmConferencia conferencia(m_msg, pasta, this);
    if (!pasta.isEmpty())
        conferencia.confere();
    ExibeModal(&conferencia);
}

// Prints the last run's error log. When the client data lack an exercise year, the window's year
// is used.
void TfrmGeraArquivoTXT::BtnImprimirClick()
{
    Relatorio r;
    {
        TFrmAguarde aguarde(this);
        aguarde.mostra();
        DadosCliente cliente;
        try {
            cliente = LeCliente(Tdm::instancia().conexao());
        } catch (const Erro&) {
        }
        if (cliente.exercicio.isEmpty())
            cliente.exercicio = m_exercicio;
        // The wait window closes at the brace, before the preview opens.
        r = RelatorioErros(m_fim.erros, cliente);
    }
    MostraPreviaRelatorio(r, this, m_msg);
}
