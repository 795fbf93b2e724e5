/*
 * Selection dialog over ModeloPesquisaEmpresas. The model is opened on first show and closed in
 * the destructor. A double click, or Ok, accepts the dialog, and escolha then reads the grid's
 * current row.
 */
#include "relacionamentos/janelas/TFrmPesquisaEmpresa.h"

#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Empresas"));
    resize(620, 420);

    m_modelo = new ModeloPesquisaEmpresas(this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, false, 8);
    m_grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grade->setColumnWidth(0, 80);
    m_grade->setColumnWidth(2, 80);
    AplicaCoresGrade(m_grade);
    // Double-clicking a row accepts the dialog with that row as the current one.
    connect(m_grade, &QTableView::doubleClicked, this, &QDialog::accept);

    m_ok = new QPushButton(IconeStatusArquivo(IconeArquivo::Gerado), QStringLiteral("&Ok"), this);
    m_ok->setDefault(true);
    m_cancela = new QPushButton(IconeSair(), QStringLiteral("&Cancela"), this);
    // Ok is the default button, and Cancela never takes that role, so Enter accepts.
    m_cancela->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancela);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_grade, 1);
    l->addLayout(botoes);
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa()
{
    // fecha runs even when abre was never called or failed.
    m_modelo->fecha();
}

void TFrmPesquisaEmpresa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberto)
        return;
    // Set first, so a failed abre is not retried on a later show.
    m_aberto = true;
    if (!TentaComAviso(m_msg, [this] { m_modelo->abre(Tdm::instancia().conexao()); }))
        return;
    if (m_modelo->rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
    m_grade->setFocus();
}

EmpresaEscolhida TFrmPesquisaEmpresa::escolha() const
{
    const QModelIndex i = m_grade->currentIndex();
    // With no current row, escolha returns a default-constructed EmpresaEscolhida.
    return i.isValid() ? m_modelo->linha(i.row()) : EmpresaEscolhida{};
}
