/*
 * Shows a read-only, unwrapped, monospaced text under a title strip, with a print button. Callers
 * fill it with defineTexto, defineCabecalho and defineTag before showing it. imprime turns the
 * current text and tag into a Relatorio through relatorio(), which also reads the client data from
 * the database, and then opens the print preview. The "Verificar Novamente" button is laid out but
 * connected to nothing.
 */
#include "siga/janelas/TFrmErros.h"

#include "app/Aguarde.h"
#include "app/Icones.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmErros::TFrmErros(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFrmErros"));
    resize(860, 560);
    auto* titulo = new PainelTitulo(QString(), this);
    m_cabecalho = titulo->rotulo();

    m_lista = new QPlainTextEdit(this);
    m_lista->setReadOnly(true);
    // No wrapping keeps the fixed-width columns of the text aligned; long lines scroll sideways
    // instead.
    m_lista->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The Monospace style hint lets Qt fall back to another fixed-width font when this family is
    // not installed.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(9);
    m_lista->setFont(mono);

    m_imprimir = new QPushButton(IconeImpressora(), QStringLiteral("Imprimir"), this);
    m_sair = new QPushButton(IconeSair(), QStringLiteral("Sair"), this);
    m_verificar = new QPushButton(QStringLiteral("Verificar Novamente"), this);
    // With autoDefault off, pressing Enter inside the dialog does not press whichever button has
    // focus.
    for (QPushButton* b : {m_imprimir, m_sair, m_verificar})
        b->setAutoDefault(false);
    connect(m_imprimir, &QPushButton::clicked, this, &TFrmErros::imprime);
    // "Sair" accepts the dialog, so a modal exec() returns Accepted.
    connect(m_sair, &QPushButton::clicked, this, &QDialog::accept);
    // "Verificar Novamente" não tem ação nesta lista.

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_verificar);
    botoes->addStretch(1);
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_sair);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(titulo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 4, 8, 0);
    corpo->addWidget(m_lista, 1);
    corpo->addLayout(botoes);
    l->addLayout(corpo, 1);
}

void TFrmErros::defineTexto(const QString& texto)
{
    m_lista->setPlainText(texto);
}

QString TFrmErros::texto() const
{
    return m_lista->toPlainText();
}

void TFrmErros::defineCabecalho(const QString& cabecalho)
{
    m_cabecalho->setText(cabecalho);
}

QString TFrmErros::cabecalho() const
{
    return m_cabecalho->text();
}

Relatorio TFrmErros::relatorio() const
{
    DadosCliente cliente;
    try {
        // If reading the client throws Erro, cliente stays default-constructed and the report
        // prints without the client data.
        cliente = LeCliente(Tdm::instancia().conexao());
    } catch (const Erro&) {
        // Sem banco, o relatório sai sem os dados do cliente.
    }
    // m_tag stays 0 until defineTag sets it, and RelatorioList chooses the report's title from it.
    return RelatorioLista(texto(), m_tag, cliente);
}

void TFrmErros::imprime()
{
    Relatorio r;
    {
        TFrmAguarde aguarde(this);
        aguarde.mostra();
        r = relatorio();
    }
    MostraPreviaRelatorio(r, this, m_msg);
}
