/*
 * Provides the dialog for setting the SIGA send reference for actions, units, programs and budget
 * records. It has four identical groups, each with a code field, a search button, a reference
 * combo and an "Executar" button. The groups are stored in m_grupos, indexed by
 * int(CadastroAcerto), so each enum value must fall in 0..3. The first show fills every combo with
 * the references of the database's fiscal year. executa runs the adjustment for one group and
 * moves focus based on the result. seleciona fills the code field from a search dialog.
 */
#include "utilitarios/janelas/TfrmAcerto.h"

#include "app/Ambiente.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/janelas/TfrmCosulta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The same text serves as both the window title and the title panel.
const QString CAPTION = QStringLiteral("Acerta Informações Gerais para Importação");
}

TfrmAcerto::TfrmAcerto(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TfrmAcerto"));
    setWindowTitle(CAPTION);

    auto* titulo = new PainelTitulo(CAPTION, this);
    auto* l = new QVBoxLayout(this);
    // Zero top and side margins let the title panel reach the window edges. The bottom keeps 8 px.
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(titulo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 0);
    l->addLayout(corpo, 1);

    // De cima para baixo: ação, unidade, programa, ficha.
    m_grupos[int(CadastroAcerto::Acao)] =
        montaGrupo(CadastroAcerto::Acao, QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"),
                   QStringLiteral("Informe a Ação:"), "Edit2", "cboAno2", "btnAcao", "btnExeAcao");
    m_grupos[int(CadastroAcerto::Unidade)] =
        montaGrupo(CadastroAcerto::Unidade, QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"),
                   QStringLiteral("Informe a Unidade:"), "Edit3", "cboAno3", "btnUnidade", "btnExeUnidade");
    m_grupos[int(CadastroAcerto::Programa)] =
        montaGrupo(CadastroAcerto::Programa, QStringLiteral(" Acerto de Cadastro de Programas (Orçamento) "),
                   QStringLiteral("Informe o Programa:"), "Edit1", "cboAno", "btnPrograma", "btnExePrograma");
    m_grupos[int(CadastroAcerto::Ficha)] =
        montaGrupo(CadastroAcerto::Ficha, QStringLiteral(" Acerto de Dotação (Orçamento)"),
                   QStringLiteral("Informe a Ficha:"), "Edit4", "cboAno4", "btnDotacao", "btnExeFicha");
    // The layout order comes from this list, not from the order the groups were built in above.
    for (CadastroAcerto c : {CadastroAcerto::Acao, CadastroAcerto::Unidade, CadastroAcerto::Programa, CadastroAcerto::Ficha})
        corpo->addWidget(m_grupos[int(c)].caixa);

    m_ajuda = BotaoAjuda(this);
    m_ajuda->setObjectName(QStringLiteral("spHelp"));
    m_voltar = BotaoVoltar(this);
    m_voltar->setObjectName(QStringLiteral("btncancelar"));
    // The help button opens a fixed help topic. Errors are reported through m_msg.
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic140.htm"), m_msg); });
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    corpo->addSpacing(6);
    corpo->addLayout(BarraBotoes({m_ajuda}, {m_voltar}));
}

TfrmAcerto::Grupo TfrmAcerto::montaGrupo(CadastroAcerto c, const QString& titulo, const QString& rotulo,
                                         const char* edit, const char* combo, const char* seletor,
                                         const char* executar)
{
    Grupo g;
    g.caixa = new QGroupBox(titulo, this);
    g.edit = new QLineEdit(g.caixa);
    g.edit->setObjectName(QString::fromLatin1(edit));
    g.edit->setMinimumWidth(150);
    g.seletor = new QPushButton(IconePesquisa(), QString(), g.caixa);
    g.seletor->setObjectName(QString::fromLatin1(seletor));
    g.seletor->setToolTip(QStringLiteral("Pesquisar"));
    g.seletor->setAutoDefault(false);
    g.referencia = new QComboBox(g.caixa);
    g.referencia->setObjectName(QString::fromLatin1(combo));
    // The combo is editable but typed text is never added to the list. executa reads currentText,
    // so a typed value is still used.
    g.referencia->setEditable(true);
    g.referencia->setInsertPolicy(QComboBox::NoInsert);
    g.referencia->setMinimumWidth(130);
    g.executar = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("Executar"), g.caixa);
    g.executar->setObjectName(QString::fromLatin1(executar));
    g.executar->setAutoDefault(false);

    auto* grade = new QGridLayout(g.caixa);
    grade->addWidget(new QLabel(rotulo, g.caixa), 0, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SIGA"), g.caixa), 0, 2);
    grade->addWidget(g.edit, 1, 0);
    grade->addWidget(g.seletor, 1, 1);
    grade->addWidget(g.referencia, 1, 2);
    grade->addWidget(g.executar, 1, 3);
    grade->setColumnStretch(2, 1);

    // Each lambda captures its own group's kind, so the four groups share the same slots.
    connect(g.executar, &QPushButton::clicked, this, [this, c] { executa(c); });
    connect(g.seletor, &QPushButton::clicked, this, [this, c] { seleciona(c); });
    return g;
}

void TfrmAcerto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The combos are filled only on the first show. Later shows keep what the user typed or chose.
    if (m_preenchida)
        return;
    m_preenchida = true;
    int exercicio = 0;
    // If reading the fiscal year fails, a warning is shown and exercicio stays 0, which is then
    // passed on as is.
    TentaComAviso(m_msg, [&] { exercicio = ExercicioBanco(Tdm::instancia().conexao()); });
    const QStringList referencias = ReferenciasExercicio(exercicio);
    for (const Grupo& g : m_grupos) {
        g.referencia->clear();
        g.referencia->addItems(referencias);
        // No reference is preselected, and the edit text is blanked as well.
        g.referencia->setCurrentIndex(-1);
        g.referencia->setEditText(QString());
    }
}

ResultadoAcerto TfrmAcerto::executa(CadastroAcerto c)
{
    const Grupo& g = m_grupos[int(c)];
    ResultadoAcerto r = ResultadoAcerto::Falhou;
    try {
        // The adjustment uses the code exactly as typed and the combo's current text, whether it
        // was chosen or typed.
        r = ExecutaAcerto(Tdm::instancia().conexao(), c, g.edit->text(), g.referencia->currentText(), m_msg);
    } catch (const Erro&) {
        // Sem conexão com o banco: a mesma caixa das outras falhas.
        m_msg.informacao(QStringLiteral("ATENÇÃO"), MensagemAcertoFalhou());
    }
    // Focus goes to the field the result points to. Other results leave focus where it is.
    if (r == ResultadoAcerto::SemReferencia)
        g.referencia->setFocus();
    else if (r == ResultadoAcerto::SemCodigo)
        g.edit->setFocus();
    return r;
}

void TfrmAcerto::seleciona(CadastroAcerto c)
{
    const Grupo& g = m_grupos[int(c)];
    {
        // The search dialog lives only inside this block, so it is destroyed before focus returns
        // to the field.
        TfrmCosulta consulta(m_msg, this);
        consulta.definePesquisa(DefinicaoPesquisa(c));
        if (ExibeModal(&consulta) == QDialog::Accepted) {
            const QString codigo = consulta.codigoEscolhido();
            // An empty choice keeps the code already in the field.
            if (!codigo.isEmpty())
                g.edit->setText(codigo);
        }
    }
    g.edit->setFocus();
}
