// Capturas das janelas dos utilitários para `make screenshots` (com SIGA_CAPTURAS e VORA_DIR
// na instalação de demonstração), cada uma com os dados da demonstração.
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
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A janela com uma barra de título desenhada (a plataforma offscreen não tem decoração).
void Grava(QWidget* w, const QString& nome)
{
    QTest::qWait(50);
    QApplication::processEvents();
    const QPixmap conteudo = w->grab();
    const int barra = 26;
    QImage img(conteudo.width(), conteudo.height() + barra, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, img.width(), 0);
    g.setColorAt(0, QColor(40, 60, 100));
    g.setColorAt(1, QColor(90, 115, 160));
    p.fillRect(QRect(0, 0, img.width(), barra), g);
    QFont f = QApplication::font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, img.width() - 40, barra), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawText(QRect(img.width() - 26, 0, 20, barra), Qt::AlignCenter, QStringLiteral("✕"));
    p.drawPixmap(0, barra, conteudo);
    p.end();
    const QString arquivo = QDir(qEnvironmentVariable("SIGA_CAPTURAS")).filePath(nome + QStringLiteral(".png"));
    EXPECT_TRUE(img.save(arquivo)) << arquivo.toStdString();
    QTextStream(stdout) << "captura: " << arquivo << "\n";
}

} // namespace

TEST(Capturas, Utilitarios)
{
    if (qEnvironmentVariableIsEmpty("SIGA_CAPTURAS") || qEnvironmentVariableIsEmpty("VORA_DIR"))
        GTEST_SKIP() << "defina SIGA_CAPTURAS e VORA_DIR (make screenshots)";
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSize(9);
    QApplication::setFont(fonte);
    MensagensGravador msg;

    {
        TfrmAcerto a(msg);
        a.resize(760, a.sizeHint().height());
        a.show();
        a.grupo(CadastroAcerto::Acao).edit->setText(QStringLiteral("2001"));
        a.grupo(CadastroAcerto::Acao).referencia->setEditText(QStringLiteral("04.2013"));
        Grava(&a, QStringLiteral("30-acerto-informacoes-gerais"));
    }
    {
        TfrmCosulta c(msg);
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
