// Capturas de tela de todas as janelas, para `make screenshots` (scripts/screenshots.sh).
// Só roda com SIGA_CAPTURAS=<pasta de saída> e VORA_DIR numa instalação (a de demonstração):
// abre a janela principal, gera o mês da instalação e grava um PNG por janela.
#include "ApoioCapturas.h"
#include "ApoioJanelas.h"
#include "app/Aguarde.h"
#include "app/Aplicacao.h"
#include "app/ExibeModal.h"
#include "app/MensagensJanela.h"
#include "app/TFrmPrincipalROZUR.h"
#include "db/Tdm.h"
#include "app/JanelasMenu.h"
#include "relacionamentos/janelas/TFFonte.h"
#include "relacionamentos/janelas/TFLFonte.h"
#include "relacionamentos/janelas/TFLReceita.h"
#include "relacionamentos/janelas/TFLTCE.h"
#include "relacionamentos/janelas/TFM9.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "relacionamentos/janelas/TFSIGFISEntidade.h"
#include "relacionamentos/janelas/TFrmPesquisaEmpresa.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/Relatorio.h"
#include "siga/janelas/TFrmErros.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"
#include "utilitarios/janelas/TfrmCaminhoNotas.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Output folder, taken from SIGA_CAPTURAS at the start of the test; GravaComFundo builds its paths
// from it, so it must be set before any capture.
QString g_saida;

// A janela sobre o fundo escurecido de ExibeModal, composta como a tela mostraria.
void GravaComFundo(QWidget* principal, QWidget* alvo, const QString& nome, const QSize& tela)
{
    // Waits first, so both the main window and the dimming layer have painted before they are
    // grabbed.
    Espera();
    // The canvas has the screen size and a light gray fill, so any area the main window's grab
    // does not cover comes out neutral.
    QImage img(tela, QImage::Format_ARGB32);
    img.fill(QColor(236, 236, 236));
    QPainter p(&img);
    p.drawPixmap(0, 0, principal->grab());
    // The main window's grab does not contain other top-level windows, so each visible TFrmFundo
    // is reproduced by filling the whole canvas with its window colour at its window opacity.
    // Opacity is reset afterwards so the dialog itself is drawn opaque.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<TFrmFundo*>(w); f && f->isVisible()) {
            p.setOpacity(f->windowOpacity());
            p.fillRect(img.rect(), f->palette().color(QPalette::Window));
            p.setOpacity(1);
        }
    }
    const QImage janela = ComTitulo(alvo);
    // Centres the titled dialog on the screen. A 900×560 grab becomes 900×586 with the bar, and on
    // 1366×768 it is drawn at (233, 91).
    p.drawImage((tela.width() - janela.width()) / 2, (tela.height() - janela.height()) / 2, janela);
    p.end();
    const QString arquivo = QDir(g_saida).filePath(nome + QStringLiteral(".png"));
    EXPECT_TRUE(img.save(arquivo));
    QTextStream(stdout) << "captura: " << arquivo << "\n";
}

} // namespace

TEST(Capturas, TodasAsJanelas)
{
    // Both variables must be non-empty, otherwise the test is skipped rather than failed.
    g_saida = qEnvironmentVariable("SIGA_CAPTURAS");
    if (g_saida.isEmpty() || qEnvironmentVariableIsEmpty("VORA_DIR"))
        GTEST_SKIP() << "defina SIGA_CAPTURAS e VORA_DIR (make screenshots)";
    QDir().mkpath(g_saida);
    CarregaTraducaoQt();  // como o programa: os diálogos do Qt em português
    // A fixed font and size, so the captures look the same whatever fonts the machine has.
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSize(9);
    QApplication::setFont(fonte);

    MensagensGravador msg;
    // The same size is used for the main window and for the composite canvas of GravaComFundo.
    const QSize tela(1366, 768);
    TFrmPrincipalROZUR principal({QStringLiteral("siga-tcmba")}, msg);
    principal.resize(tela);
    principal.show();
    QApplication::setActiveWindow(&principal);
    Grava(&principal, QStringLiteral("01-janela-principal"));

    // The generation window opens inside the main window, so it and the following screens are
    // captured by grabbing the main window.
    principal.botaoGerar()->click();
    TfrmGeraArquivoTXT* janela = principal.janelaGeracao();
    ASSERT_NE(janela, nullptr);
    Grava(&principal, QStringLiteral("02-geracao-campos"));

    // The run must finish. With the demonstration data the expected outcome is ComErros, which is
    // what makes the log tab, the error message and the error report below meaningful.
    ASSERT_TRUE(GeraEEspera(*janela));
    QTextStream(stdout) << "mensagens da geração: " << msg.textos().join(QStringLiteral(" | ")) << "\n";
    EXPECT_EQ(janela->ultimoResultado(), ResultadoExecucao::ComErros);
    // The log tab is captured only when it is visible. Its file number is 04 even though it is
    // saved before 03, because the names fix the order of the images, not the order of capture.
    if (janela->abaVisivel(janela->abaLog())) {
        janela->paginas()->setCurrentWidget(janela->abaLog());
        Grava(&principal, QStringLiteral("04-log-de-erros"));
    }
    janela->paginas()->setCurrentWidget(janela->abaGeracao());
    janela->lvArquivos()->scrollToTop();
    Grava(&principal, QStringLiteral("03-geracao-lista-de-arquivos"));
    janela->paginas()->setCurrentWidget(janela->abaSelecao());
    Grava(&principal, QStringLiteral("05-escolha-dos-arquivos"));
    // AlternaSql is a toggle; the second call restores the normal view for the later steps.
    janela->AlternaSql();
    Grava(&principal, QStringLiteral("06-sql-dos-arquivos"));
    janela->AlternaSql();

    // A mensagem do fim da geração com erros, como a caixa aparece.
    {
        // Shown with show() instead of exec(), so it does not block and can be grabbed; it is
        // destroyed when the block ends.
        QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Atenção"),
                          MensagensJanela::TextoCaixa(MensagemComErros()), QMessageBox::Ok, &principal);
        caixa.show();
        Grava(&caixa, QStringLiteral("07-mensagem-arquivos-com-erro"));
    }

    // Sequência de importação sobre o fundo de ExibeModal.
    QuandoModal("TFrmErros", [&](QWidget* w) {
        w->resize(900, 560);
        Grava(w, QStringLiteral("08-sequencia-de-importacao"));
        GravaComFundo(&principal, w, QStringLiteral("09-exibemodal-fundo-escurecido"), tela);
        static_cast<TFrmErros*>(w)->botaoSair()->click();
    });
    janela->btnSequencia()->click();

    // O relatório de erros: a prévia, a janela "Aguarde..." e a primeira página do PDF.
    {
        // The waiting window lives only in this block, so it is gone before the report is built.
        TFrmAguarde aguarde(&principal);
        aguarde.mostra();
        Grava(&aguarde, QStringLiteral("10-aguarde"));
    }
    // The client data read from the connection goes into the report together with the errors from
    // the run.
    DadosCliente cliente = LeCliente(Tdm::instancia().conexao());
    const Relatorio rel = RelatorioErros(janela->errosDaGeracao(), cliente);
    const QString pdf = QDir(g_saida).filePath(QStringLiteral("relatorio-erros.pdf"));
    ASSERT_TRUE(SalvaRelatorioPdf(rel, pdf));
    // pdftoppm renders only page 1 at 90 dpi. With -singlefile it writes the given name plus .png,
    // without a page suffix. Its exit status is not checked, so the test goes on without this
    // image if the tool is absent.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                       pdf, QDir(g_saida).filePath(QStringLiteral("11-relatorio-de-erros-pagina-1"))});
    // The longer wait gives the preview time to render its pages. reject() closes it so
    // MostraPreviaRelatorio can return.
    QuandoModal("QPrintPreviewDialog", [&](QWidget* w) {
        w->resize(1000, 720);
        Espera(300);
        Grava(w, QStringLiteral("12-previa-do-relatorio"));
        static_cast<QDialog*>(w)->reject();
    });
    MostraPreviaRelatorio(rel, janela, msg);

    {
        TFSIGFISEntidade e(msg, &principal);
        e.show();
        Grava(&e, QStringLiteral("13-relacionamento-das-entidades"));
    }
    {
        TFrmPesquisaEmpresa p(msg, &principal);
        p.show();
        Grava(&p, QStringLiteral("14-pesquisa-de-empresas"));
    }
    {
        TfrmCaminhoNotas c(msg, &principal);
        c.show();
        Grava(&c, QStringLiteral("15-caminho-do-editor"));
    }
    // Janelas de relacionamento das tabelas, com os dados da demonstração.
    {
        TFFonte f(msg, &principal);
        f.show();
        Grava(&f, QStringLiteral("16-relacionamento-das-fontes"));
        TFLFonte l(msg, &principal);
        // The fonts window is labelled with the first row of the TFFonte model, as "code -
        // description".
        l.defineFonteLocal(f.modelo()->texto(0, QStringLiteral("FONCODIGO")) + QStringLiteral(" - ") +
                           f.modelo()->texto(0, QStringLiteral("FONCODIGODESC")));
        l.show();
        Grava(&l, QStringLiteral("17-fontes-do-tribunal"));
    }
    {
        TFM9 m(msg, &principal);
        m.show();
        // The second row is selected only when the model has more than one row; with a single row
        // the selection is left as it is.
        if (m.modelo()->linhas() > 1)
            m.grade()->setCurrentIndex(m.modelo()->index(1, 1));
        Grava(&m, QStringLiteral("18-relacionamento-da-receita"));
    }
    {
        // Built by name through the menu factory and owned by the unique_ptr. The cast to
        // TFLReceita is needed to reach botaoImprimir.
        std::unique_ptr<QDialog> r(FabricaJanelaMenu(QStringLiteral("TFLReceita"))(msg, &principal));
        r->show();
        Grava(r.get(), QStringLiteral("19-itens-de-receita"));
        QuandoModal("QPrintPreviewDialog", [&](QWidget* w) {
            // Clears any maximized or other state, so the resize to 1000×720 takes effect.
            w->setWindowState(Qt::WindowNoState);
            w->resize(1000, 720);
            Espera(300);
            Grava(w, QStringLiteral("20-previa-dos-itens-de-receita"));
            static_cast<QDialog*>(w)->reject();
        });
        static_cast<TFLReceita*>(r.get())->botaoImprimir()->click();
    }
    {
        TFPlanoContas p(msg, &principal);
        p.show();
        // Uma conta analítica selecionada, com a descrição do tribunal na linha de título.
        for (int i = 0; i < p.modelo()->linhas(); ++i)
            if (p.modelo()->texto(i, QStringLiteral("TIPO")) == u"A" &&
                !p.modelo()->texto(i, QStringLiteral("SEQ_TCE")).isEmpty()) {
                p.grade()->setCurrentIndex(p.modelo()->index(i, 1));
                break;
            }
        Grava(&p, QStringLiteral("21-relacionamento-do-plano-de-contas"));
        TFLTCE e(msg, &principal);
        e.FILTRO = QStringLiteral("1");
        // The title comes from whichever row is current after the search above, so it matches the
        // account shown as selected.
        e.defineTitulo(p.modelo()->texto(p.linhaAtual(), QStringLiteral("BALCO")) + QStringLiteral(" - ") +
                       p.modelo()->texto(p.linhaAtual(), QStringLiteral("TITCO")));
        e.show();
        Grava(&e, QStringLiteral("22-elenco-de-contas-do-tribunal"));
    }
    principal.close();
}
