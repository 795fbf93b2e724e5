// A janela principal: menu, barra de status, título, cópia única dos códigos e a filha única.
#include "ApoioJanelas.h"
#include "app/TFrmPrincipalROZUR.h"
#include "relacionamentos/CodigosTCE.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"

#include "config/ArquivoIni.h"
#include "db/Tdm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// O menu como texto: "-" para separador, "(x)" para entrada desabilitada, "[oculta]" para invisível.
QStringList DescreveMenu(const TFrmPrincipalROZUR& j)
{
    // Walks the menu bar's top-level actions and their submenus in order. Headings get a "# "
    // prefix so they stay distinguishable from items in the flat list.
    QStringList linhas;
    for (QAction* topo : j.menuBar()->actions()) {
        linhas << QStringLiteral("# ") + topo->text();
        for (QAction* a : topo->menu()->actions()) {
            if (a->isSeparator()) {
                linhas << QStringLiteral("-");
                continue;
            }
            QString t = a->text();
            // Both markers can apply to one entry, as in "Importar Tabelas de XLS (x) [oculta]".
            if (!a->isEnabled())
                t += QStringLiteral(" (x)");
            if (!a->isVisible())
                t += QStringLiteral(" [oculta]");
            linhas << t;
        }
    }
    return linhas;
}

} // namespace

TEST(JanelaPrincipal, MenuNaOrdemComSeparadoresEEntradasFuturasDesabilitadas)
{
    // Created before the window, so it is destroyed after it, because locals are destroyed in
    // reverse order.
    InstalacaoJanelas inst;
    MensagensGravador msg;
    // Only the program name is passed, so design mode stays off and the XLS import entry is
    // expected to be disabled and hidden.
    TFrmPrincipalROZUR j({QStringLiteral("siga-tcmba")}, msg);
    const QStringList esperado{
        QStringLiteral("#       Relacionamento das Tabelas"),
        QStringLiteral("Relacionamento das Entidades Contábeis"),
        QStringLiteral("-"),
        QStringLiteral("Relacionamento das Fontes de Recurso"),
        QStringLiteral("-"),
        QStringLiteral("Relacionamento da Receita"),
        QStringLiteral("-"),
        QStringLiteral("Relacionamento do Plano de Contas"),
        QStringLiteral("#       Tabelas TCM - BA"),
        QStringLiteral("Consulta Tabela de Itens de Receita"),
        QStringLiteral("#       Utilitários"),
        QStringLiteral("Acertar Envio do Elenco Contábil"),
        QStringLiteral("-"),
        QStringLiteral("Acertar Envio das Contas Correntes"),
        QStringLiteral("-"),
        QStringLiteral("Acerta Informações Gerais para Importação"),
        QStringLiteral("-"),
        QStringLiteral("Acerta Cadastros Duplicador  (Fornecedores) (x)"),
        QStringLiteral("-"),
        QStringLiteral("Caminho do Editor de Texto (Bloco de Notas)"),
        QStringLiteral("Importar Tabelas de XLS (x) [oculta]"),
    };
    // On failure, the actual menu is printed one entry per line, so the whole listing can be
    // compared against the expected one.
    EXPECT_EQ(DescreveMenu(j), esperado) << DescreveMenu(j).join(u'\n').toStdString();
    EXPECT_EQ(j.botaoGerar()->text(), QStringLiteral("Gerar Arquivos"));
    EXPECT_EQ(j.botaoGerar()->toolTip(), QStringLiteral("Impressão dos Anexos"));
    EXPECT_EQ(j.botaoAjuda()->text(), QStringLiteral("Arquivo de Help"));
    EXPECT_EQ(j.botaoAjuda()->toolTip(), QStringLiteral("Abrir Arquivo de Ajuda"));
    EXPECT_EQ(j.botaoSair()->text(), QStringLiteral("Sair"));
}

TEST(JanelaPrincipal, SoOSegundoArgumentoDesignExatoMostraAImportacao)
{
    InstalacaoJanelas inst;
    // Each case pairs an argument list with the expected visibility of the import entry. Only a
    // second argument equal to "design" exactly counts. A capital letter, a trailing space, a
    // missing argument or "design" in third position all leave the entry hidden.
    const struct {
        QStringList argumentos;
        bool visivel;
    } casos[] = {
        {{QStringLiteral("siga-tcmba"), QStringLiteral("design")}, true},
        {{QStringLiteral("siga-tcmba"), QStringLiteral("Design")}, false},
        {{QStringLiteral("siga-tcmba"), QStringLiteral("design ")}, false},
        {{QStringLiteral("siga-tcmba")}, false},
        {{QStringLiteral("siga-tcmba"), QStringLiteral("outro"), QStringLiteral("design")}, false},
    };
    for (const auto& c : casos) {
        MensagensGravador msg;
        TFrmPrincipalROZUR j(c.argumentos, msg);
        j.show();
        QAction* a = j.acaoMenu(QStringLiteral("Importar Tabelas de XLS"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isVisible(), c.visivel) << c.argumentos.join(u' ').toStdString();
        // modoDesign() must agree with the entry's visibility in every case.
        EXPECT_EQ(j.modoDesign(), c.visivel);
    }
}

TEST(JanelaPrincipal, AoMostrarPreencheTituloEStatusECopiaOsCodigos)
{
    InstalacaoJanelas inst;
    // DESDIS gets one NULL code and one empty code. RECDIS gets one filled code and one NULL.
    // Together they exercise the copy rule checked after show().
    inst.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (1, '331901100', NULL)"));
    inst.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (2, '331903900', '')"));
    inst.executa(QStringLiteral("INSERT INTO RECDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (1, '411120200', '1112')"));
    inst.executa(QStringLiteral("INSERT INTO RECDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (2, '411130500', NULL)"));
    MensagensGravador msg;
    TFrmPrincipalROZUR j({QStringLiteral("siga-tcmba")}, msg);
    // Before show(), the title is the short one. Showing the window replaces it with the full
    // title and fills the three status panels.
    EXPECT_EQ(j.windowTitle(), QStringLiteral("TCM - BA"));
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Tribunal de Contas do Estado da Bahia - Versão: 8.21.16.145"));
    EXPECT_EQ(j.painelStatus(0)->text(), QStringLiteral("2013"));
    EXPECT_EQ(j.painelStatus(1)->text(), QStringLiteral("Versão: 8.21.16.145"));
    EXPECT_EQ(j.painelStatus(2)->text(), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO TESTE"));
    EXPECT_TRUE(msg.itens.isEmpty());

    // DESDIS não tinha código: copiado. RECDIS já tinha um: intocado.
    QSqlDatabase db = Tdm::instancia().conexao();
    // DESDIS had no filled code, so both rows receive their BALCO_TCE: FICHA 1 gets '331901100',
    // and FICHA 2 gets '331903900' even though its code was an empty string.
    Consulta d(db, QStringLiteral("SELECT FICHA, COD_TCE FROM DESDIS ORDER BY FICHA"));
    ASSERT_EQ(d.quantidade(), 2);
    EXPECT_EQ(d.texto(QStringLiteral("COD_TCE")), QStringLiteral("331901100"));
    d.proximo();
    EXPECT_EQ(d.texto(QStringLiteral("COD_TCE")), QStringLiteral("331903900"));
    // RECDIS already held code '1112' in FICHA 1, so nothing is copied and FICHA 2 stays NULL.
    Consulta r(db, QStringLiteral("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"));
    EXPECT_EQ(r.texto(QStringLiteral("COD_TCE")), QStringLiteral("1112"));
    r.proximo();
    EXPECT_TRUE(r.nulo(QStringLiteral("COD_TCE")));
}

TEST(JanelaPrincipal, CopiaDosCodigosSoEnquantoNenhumaLinhaTemCodigo)
{
    InstalacaoJanelas inst;
    inst.executa(QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (1, '331901100', NULL)"));
    QSqlDatabase db = Tdm::instancia().conexao();
    // Called directly on the connection, without any window, so only the copy itself is measured.
    EXPECT_EQ(CopiaCodigosTCE(db), 2);  // as duas tabelas sem nenhum código (RECDIS vazia)
    // Uma linha nova sem código não recebe cópia: a tabela já tem um código preenchido.
    Consulta::Executa(db, QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (2, '331903900')"));
    EXPECT_EQ(CopiaCodigosTCE(db), 1);
    Consulta q(db, QStringLiteral("SELECT COD_TCE FROM DESDIS WHERE FICHA = 2"));
    EXPECT_TRUE(q.nulo(QStringLiteral("COD_TCE")));
}

TEST(JanelaPrincipal, GerarArquivosDuasVezesDeixaUmaFilhaESairFechaEla)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TFrmPrincipalROZUR j({QStringLiteral("siga-tcmba")}, msg);
    // Gives the maximized child window enough room.
    j.resize(1200, 800);
    j.show();
    j.botaoGerar()->click();
    // A QPointer turns null when its object is deleted. That is how the test detects that the
    // second click replaced the first child rather than adding another.
    QPointer<TfrmGeraArquivoTXT> primeira = j.janelaGeracao();
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(j.area()->subWindowList().first()->isMaximized());
    primeira->edResponsavel()->setText(QStringLiteral("PRIMEIRA"));
    j.botaoGerar()->click();
    // Processing events and then flushing DeferredDelete lets the closed first child actually be
    // destroyed before the subwindows are counted.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(j.area()->subWindowList().size(), 1);
    EXPECT_TRUE(primeira.isNull());
    ASSERT_NE(j.janelaGeracao(), nullptr);
    // A primeira gravou os campos ao fechar; a segunda os leu.
    EXPECT_EQ(j.janelaGeracao()->edResponsavel()->text(), QStringLiteral("PRIMEIRA"));

    // "Sair": a primeira vez fecha a filha, a segunda fecha a janela principal.
    j.botaoSair()->click();
    // Flushes deferred deletes so the closed child is gone from the subwindow list.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.area()->subWindowList().isEmpty());
    // The first "Sair" closes only the child, so the main window must still be visible.
    EXPECT_TRUE(j.isVisible());
    j.botaoSair()->click();
    EXPECT_FALSE(j.isVisible());
}

TEST(JanelaPrincipal, FecharAGeracaoComOFocoNaEntidadeNaoRefazAConsulta)
{
    // A saída do campo da entidade é do usuário: fechar a janela com o foco nele não pode
    // consultar de novo, avisar ou abrir a pesquisa com a janela já fechando.
    InstalacaoJanelas inst;
    // Each value is one for which leaving the entity field could warn or open the search. That
    // makes any check run on close visible to the test.
    for (const char* entidade : {"2", "99"}) {  // sem código do tribunal; inexistente
        SCOPED_TRACE(entidade);
        MensagensGravador msg;
        TFrmPrincipalROZUR j({QStringLiteral("siga-tcmba")}, msg);
        j.resize(1200, 800);
        j.show();
        // Activating the main window lets setFocus actually give the field focus, which the ASSERT
        // below relies on.
        QApplication::setActiveWindow(&j);
        j.botaoGerar()->click();
        TfrmGeraArquivoTXT* g = j.janelaGeracao();
        ASSERT_NE(g, nullptr);
        g->edEntidade()->setText(QString::fromLatin1(entidade));
        g->edUnidade()->setText(QStringLiteral("1101"));
        g->edEntidade()->setFocus();
        ASSERT_TRUE(g->edEntidade()->hasFocus());
        bool pesquisaAberta = false;
        // Arms a watcher for 300 ms. If the search dialog appears in that time, the watcher
        // records it and rejects it so the test cannot hang.
        QuandoModal("TFrmPesquisaEmpresa", [&](QWidget* w) {
            pesquisaAberta = true;
            static_cast<QDialog*>(w)->reject();
        }, 300);
        j.botaoSair()->click();
        // Waits past the watcher's 300 ms so that a late search dialog would still be caught.
        QTest::qWait(350);
        EXPECT_TRUE(j.area()->subWindowList().isEmpty());
        EXPECT_FALSE(pesquisaAberta);
        EXPECT_TRUE(msg.itens.isEmpty()) << msg.textos().join(u'|').toStdString();
        // The typed entity is still written to the parameter file under DOVAR/COD_ENT when the
        // child closes, even though no lookup ran.
        EXPECT_EQ(ArquivoIni::Le(inst.arquivoParametros(), QStringLiteral("DOVAR"), QStringLiteral("COD_ENT")),
                  QString::fromLatin1(entidade));
    }
}

TEST(JanelaPrincipal, NumaTelaDe1366x768OGrupoDoOrcamentoCabeInteiroNaLista)
{
    // O maior grupo que cabe numa tela dessas: os 23 arquivos do orçamento à vista de uma vez,
    // na fonte das capturas de tela. (Os 70 informes mensais não cabem em 768 pontos.)
    InstalacaoJanelas inst;
    // The application font is saved and set back after the window scope ends, because setFont
    // affects every later widget in the process.
    const QFont anterior = QApplication::font();
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSize(9);
    QApplication::setFont(fonte);
    MensagensGravador msg;
    {
        // The inner scope destroys the window before the old font is restored.
        TFrmPrincipalROZUR j({QStringLiteral("siga-tcmba")}, msg);
        j.resize(1366, 768);
        j.show();
        j.botaoGerar()->click();
        TfrmGeraArquivoTXT* g = j.janelaGeracao();
        ASSERT_NE(g, nullptr);
        g->cboMes()->setCurrentIndex(2);
        g->edResponsavel()->setText(QStringLiteral("MARIA DAS DORES"));
        g->edCpf()->setText(QStringLiteral("12345678909"));
        g->edPasta()->setText(inst.pastaSaida());
        g->edEntidade()->setText(QStringLiteral("1"));
        g->edUnidade()->setText(QStringLiteral("1101"));
        // Unchecking BAS, PRO and MEN leaves only the budget group, which is expected to list 23
        // files.
        for (const char* grupo : {"BAS", "PRO", "MEN"})
            g->chkGrupo(QString::fromLatin1(grupo))->setChecked(false);
        ASSERT_TRUE(GeraEEspera(*g));
        // The short wait lets the list finish its layout before item geometry is measured.
        QTest::qWait(50);
        QTreeWidget* lista = g->lvArquivos();
        ASSERT_EQ(lista->topLevelItemCount(), 23);
        lista->scrollToTop();
        // Item 22 is the last of the 23. With the list scrolled to the top, its bottom edge must
        // fall within the viewport height for the whole group to be visible at once.
        const QRect ultima = lista->visualItemRect(lista->topLevelItem(22));
        EXPECT_TRUE(ultima.isValid());
        EXPECT_LE(ultima.bottom(), lista->viewport()->height()) << lista->viewport()->height();
    }
    QApplication::setFont(anterior);
}
