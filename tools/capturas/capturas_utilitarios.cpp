// Capturas das janelas dos utilitários para `make screenshots` (com SIGA_CAPTURAS e VORA_DIR
// na instalação de demonstração), cada uma com os dados da demonstração.
#include "ApoioCapturas.h"
#include "ApoioJanelas.h"
#include "app/EditData.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/janelas/TfrmAcerto.h"
#include "utilitarios/janelas/TfrmContaContabilPI.h"
#include "utilitarios/janelas/TfrmContaCorrentePI.h"
#include "utilitarios/janelas/TfrmCosulta.h"
#include "utilitarios/janelas/TfrmImportaXLS.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Capturas, Utilitarios)
{
    // Both variables are required. Grava builds its output path from SIGA_CAPTURAS, and the
    // windows read the demonstration installation.
    if (qEnvironmentVariableIsEmpty("SIGA_CAPTURAS") || qEnvironmentVariableIsEmpty("VORA_DIR"))
        GTEST_SKIP() << "defina SIGA_CAPTURAS e VORA_DIR (make screenshots)";
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSize(9);
    QApplication::setFont(fonte);
    MensagensGravador msg;

    {
        TfrmAcerto a(msg);
        // Fixed width of 760 with the height the window asks for, so the form fits without extra
        // space.
        a.resize(760, a.sizeHint().height());
        a.show();
        // The sample values are typed after show(), so the capture shows filled fields.
        a.grupo(CadastroAcerto::Acao).edit->setText(QStringLiteral("2001"));
        a.grupo(CadastroAcerto::Acao).referencia->setEditText(QStringLiteral("04.2013"));
        Grava(&a, QStringLiteral("30-acerto-informacoes-gerais"));
    }
    {
        TfrmCosulta c(msg);
        // The search is defined before show(), so the window first appears already set up for
        // fichas.
        c.definePesquisa(DefinicaoPesquisa(CadastroAcerto::Ficha));
        c.show();
        Grava(&c, QStringLiteral("31-pesquisa-de-fichas"));
    }
    {
        TfrmContaCorrentePI c(msg);
        c.show();
        c.EvDateEdit1()->defineData(QDate(2013, 3, 1));
        Grava(&c, QStringLiteral("32-datas-das-contas-correntes"));
    }
    {
        TfrmContaContabilPI c(msg);
        c.show();
        c.edConta()->setText(QStringLiteral("1"));
        // The apply handler is called directly, so the result for account "1" is on screen when
        // grabbed.
        c.BitAplicarClick();
        Grava(&c, QStringLiteral("33-datas-do-elenco-contabil"));
    }
    {
        // A importação gravando numa pasta temporária (a tabela da demonstração fica).
        QTemporaryDir pasta;
        TfrmImportaXLS x(msg);
        x.show();
        x.edCaminho()->setText(DadosTeste(QStringLiteral("planilhas/receita_300.xls")));
        x.edSalvar()->setText(pasta.path());
        x.BitAgisClick();
        Grava(&x, QStringLiteral("34-importacao-de-planilha"));
    }
}
