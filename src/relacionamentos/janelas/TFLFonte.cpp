#include "relacionamentos/janelas/TFLFonte.h"

#include "app/Icones.h"
#include "app/PainelTitulo.h"
#include "funcoes/Erro.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

TFLFonte::TFLFonte(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFLFonte"));
    setWindowTitle(QStringLiteral("SIGA - Fonte de Recurso"));
    resize(640, 480);

    auto* painel = new PainelTitulo(QStringLiteral("FONTE DE RECURSO TCM - BA"), this);
    auto* rotulo = new QLabel(QStringLiteral("TCM - BA:"), this);
    m_local = new QLabel(this);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    m_local->setFont(f);

    m_modelo = new ModeloTabelaTCE({{ModeloTabelaTCE::Codigo, QStringLiteral("CÓDIGO")},
                                    {ModeloTabelaTCE::Descricao, QStringLiteral("DESCRIÇÃO")}},
                                   false, this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_grade->setItemDelegate(new DelegadoCores({}, m_grade));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 6);
    m_grade->setColumnWidth(0, 90);
    m_grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    m_ok = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("&OK"), this);
    m_voltar = new QPushButton(IconeSair(), QStringLiteral("&Voltar"), this);
    m_ok->setAutoDefault(false);
    m_voltar->setAutoDefault(false);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    // Duplo clique escolhe só uma linha com código (numa tabela vazia não faz nada).
    connect(m_grade, &QTableView::doubleClicked, this, [this] {
        const LinhaTCE* l = fonteAtual();
        if (l && !l->CODIGO.isEmpty())
            accept();
    });

    auto* linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(rotulo);
    linhaLocal->addWidget(m_local, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_voltar);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 0);
    corpo->addLayout(linhaLocal);
    corpo->addWidget(m_grade, 1);
    corpo->addLayout(botoes);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(painel);
    l->addLayout(corpo, 1);
    l->addWidget(m_status);
}

void TFLFonte::defineFonteLocal(const QString& texto)
{
    m_local->setText(texto);
}

QString TFLFonte::textoFonteLocal() const
{
    return m_local->text();
}

QString TFLFonte::textoStatus() const
{
    return m_status->currentMessage();
}

const LinhaTCE* TFLFonte::fonteAtual() const
{
    const int r = m_grade->currentIndex().row();
    return r >= 0 && r < m_modelo->quantidade() ? &m_modelo->linha(r) : nullptr;
}

void TFLFonte::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    // Sem o arquivo a lista fica vazia e o motivo aparece (a geração também o recusa).
    try {
        m_modelo->defineTabela(CarregaTabelaTCE(QString::fromLatin1(ARQ_FONTE_RECURSO)));
    } catch (const Erro& erro) {
        m_msg.erro(QStringLiteral("Atenção"), erro.texto());
    }
    m_status->showMessage(TextoRegistrosEncontrados(m_modelo->quantidade()));
    if (m_modelo->quantidade() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
}
