#include "relacionamentos/janelas/TFFonte.h"

#include "app/Ambiente.h"
#include "app/ExibeModal.h"
#include "app/Icones.h"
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
    auto* instrucao = new QLabel(QStringLiteral("Preencha a Coluna \"Código do TCM\""), this);
    QFont fi = instrucao->font();
    fi.setBold(true);
    instrucao->setFont(fi);

    m_modelo = new RelacionamentoFontes(this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_delegado = new DelegadoCores({}, m_grade);
    m_delegado->defineTamanho(RelacionamentoFontes::CodigoTce, 4);
    m_grade->setItemDelegate(m_delegado);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 8);
    m_grade->setColumnHidden(RelacionamentoFontes::Tipo, true);
    m_grade->setColumnWidth(RelacionamentoFontes::Codigo, 80);
    m_grade->setColumnWidth(RelacionamentoFontes::CodigoTce, 120);
    m_grade->horizontalHeader()->setSectionResizeMode(RelacionamentoFontes::Descricao, QHeaderView::Stretch);
    m_grade->installEventFilter(this);

    auto* dica = new QLabel(QStringLiteral("F2 - Localizar o Código da Fonte de Recurso"), this);
    m_ok = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("&OK"), this);
    m_voltar = new QPushButton(IconeSair(), QStringLiteral("&Voltar"), this);
    m_ajuda = new QPushButton(IconeAjuda(), QString(), this);
    m_ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    for (QPushButton* b : {m_ok, m_voltar, m_ajuda})
        b->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TFFonte::btnOKClick);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2100.htm"), m_msg); });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_ajuda);
    botoes->addWidget(dica);
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_voltar);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(titulo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 0);
    corpo->addWidget(instrucao);
    corpo->addWidget(m_grade, 1);
    corpo->addLayout(botoes);
    l->addLayout(corpo, 1);
}

void TFFonte::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    // A conexão compartilhada não é fechada aqui: pode haver uma geração usando-a.
    try {
        m_modelo->carrega(Tdm::instancia().conexao());
    } catch (const Erro& erro) {
        m_msg.erro(QStringLiteral("Atenção"), erro.texto());
        return;
    }
    if (m_modelo->linhas() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, RelacionamentoFontes::CodigoTce));
}

bool TFFonte::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_grade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        localizaFonte();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFFonte::localizaFonte()
{
    m_delegado->confirmaEdicao();
    const int linha = m_grade->currentIndex().row();
    TFLFonte elenco(m_msg, this);
    elenco.defineFonteLocal(m_modelo->texto(linha, QStringLiteral("FONCODIGO")) + QStringLiteral(" - ") +
                            m_modelo->texto(linha, QStringLiteral("FONCODIGODESC")));
    if (ExibeModal(&elenco) != QDialog::Accepted || linha < 0)
        return;
    if (const LinhaTCE* f = elenco.fonteAtual())
        m_modelo->escolhe(linha, f->CODIGO);
}

bool TFFonte::btnOKClick()
{
    m_delegado->confirmaEdicao();
    bool ok = false;
    try {
        ok = m_modelo->aplica(Tdm::instancia().conexao());
    } catch (const Erro& erro) {
        m_msg.erro(QStringLiteral("Atenção"), erro.texto());
        return false;
    }
    if (!ok) {
        m_msg.erro(QStringLiteral("Atenção"),
                   QStringLiteral("A alteração não foi salva; as mudanças continuam pendentes.\r\r") +
                       m_modelo->textoFalhas());
        return false;
    }
    m_msg.informacao(QStringLiteral("Atenção"), QStringLiteral("Alteração Salva Com Sucesso!"));
    return true;
}
