// Janelas de relacionamento: plano de contas (com o elenco do tribunal), fontes de recurso,
// consulta dos itens de receita e relacionamento da receita orçamentária.
#include "ApoioJanelas.h"
#include "app/JanelasMenu.h"
#include "app/TFrmPrincipalROZUR.h"
#include "datapacket/PacoteDados.h"
#include "db/Tdm.h"
#include "relacionamentos/janelas/DelegadoCores.h"
#include "relacionamentos/janelas/TFFonte.h"
#include "relacionamentos/janelas/TFLFonte.h"
#include "relacionamentos/janelas/TFLReceita.h"
#include "relacionamentos/janelas/TFLTCE.h"
#include "relacionamentos/janelas/TFM9.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "siga/engine/Mensagens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture: every test gets a fresh installation, three tribunal tables written as XML files, and a
// small chart of accounts with diary entries.
class Janelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        inst = std::make_unique<InstalacaoJanelas>();
        // Each entry gives a code, a description, a sequence number and an S/N flag. The tests
        // below refuse entries flagged N with the "Tipo \"N\"" message. For account 11112,
        // choosing 1.1.1.1.1.02.00 stores its sequence number 11.
        GravaTabelaTCE(inst->pastaTabdef() + "PLANO_CONTAS_2012_BA.XML",
                    {{"1.1.1.1.1.01.00", "CAIXA", 10, "S"}, {"1.0.0.0.0.00.00", "ATIVO", 1, "N"},
                     {"1.1.1.1.1.02.00", "BANCOS CONTA MOVIMENTO", 11, "S"}, {"2.1.1.0.0.00.00", "PASSIVO", 20, "N"}});
        // Receipt items: four in total, two of which start with 1112. These match the counts the
        // receipt search expects later.
        GravaTabelaTCE(inst->pastaTabdef() + "ESP_RECEITA_2012_BA.XML",
                    {{"11120200", "IPTU", -1, "S"}, {"11100000", "IMPOSTOS", -1, "N"}, {"11120201", "IPTU OUTRO", -1, "S"},
                     {"17210000", "TRANSFERENCIAS", -1, "N"}});
        GravaTabelaTCE(inst->pastaTabdef() + "FONTE_RECURSO_2012_BA.XML",
                    {{"100", "RECURSOS ORDINÁRIOS", -1, "S"}, {"114", "SAÚDE", -1, "S"}});
        // Plano do razão: título 1 (F), contas 11111 (relacionada), 11112 (sem relacionamento).
        inst->executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, GRUPO, N1, CODIGO_TCE, SEQ_TCE) VALUES "
                      "('1', 'ATIVO', 'S', 'F', NULL, NULL, NULL)");
        // Account 11111 is already related to 1.1.1.1.1.01.00 with sequence 10. It is the only
        // account exported later.
        inst->executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, GRUPO, N1, CODIGO_TCE, SEQ_TCE) VALUES "
                      "('11111', 'CAIXA', 'A', 'F', '1', '1.1.1.1.1.01.00', '10')");
        // Account 11112 has no relationship yet; the tests edit this row.
        inst->executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, GRUPO, N1, CODIGO_TCE, SEQ_TCE) VALUES "
                      "('11112', 'BANCO', 'A', 'F', '1', NULL, NULL)");
        // One diary entry per analytic account. With no entries at all, the plan window warns and
        // shows an empty list, as checked later on.
        inst->executa("INSERT INTO CONDIA_TCE (ID, UG, BALCO, DATAE, IE) VALUES (1, 1, '11111', '10.03.2013', 5)");
        inst->executa("INSERT INTO CONDIA_TCE (ID, UG, BALCO, DATAE, IE) VALUES (2, 1, '11112', '10.03.2013', 5)");
    }
    void TearDown() override
    {
        // Tdm is a singleton that outlives each test, so its connection is closed here before the
        // installation is released.
        Tdm::instancia().fecha();
        inst.reset();
    }
    // Reads column V of the first row. It returns "<sem linha>" when there is no row and "<nulo>"
    // for NULL, so assertions can tell absent, null and empty values apart.
    QString noBanco(const QString& sql)
    {
        Consulta q(Tdm::instancia().conexao(), sql);
        if (q.vazia())
            return "<sem linha>";
        return q.nulo("V") ? "<nulo>" : q.texto("V");
    }
    // Returns the first row whose column text equals valor, or -1 if none does. The comparison is
    // exact, so "1" does not match "11111".
    int linhaDe(const ListaEditavel& l, const char* coluna, const char* valor)
    {
        for (int i = 0; i < l.linhas(); ++i)
            if (l.texto(i, coluna) == valor)
                return i;
        return -1;
    }
    std::unique_ptr<InstalacaoJanelas> inst;
    // Records messages instead of showing them. Tests read itens, and set respostaPergunta to
    // answer questions.
    MensagensGravador msg;
};

// Escolhe no elenco a linha de código `codigo` e clica em "&OK".
void EscolheNoElenco(const char* codigo)
{
    // Registers a handler for the next TFLTCE dialog. It selects the row whose CODIGO matches and
    // clicks OK. Call it before the key press that opens the list, because that dialog blocks.
    QuandoModal("TFLTCE", [codigo](QWidget* w) {
        auto* e = static_cast<TFLTCE*>(w);
        // If no row matches, the current selection is left unchanged and OK is still clicked.
        for (int i = 0; i < e->modelo()->quantidade(); ++i)
            if (e->modelo()->linha(i).CODIGO == codigo)
                e->grade()->setCurrentIndex(e->modelo()->index(i, 0));
        e->botaoOk()->click();
    });
}

} // namespace

TEST_F(Janelas, PlanoAbreComALinhaDeTituloCoresEContagem)
{
    TFPlanoContas j(msg);
    j.show();
    EXPECT_EQ(j.windowTitle(), "(VORA - SIGA)");
    EXPECT_TRUE(msg.itens.isEmpty()) << msg.textos().join("|").toStdString();
    ListaEditavel* m = j.modelo();
    // Three rows: the title 1 and the accounts 11111 and 11112.
    ASSERT_EQ(m->linhas(), 3);
    EXPECT_EQ(j.textoStatus(), "3 Registro Encontrados...");
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!j.grade()->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, QStringList({"CONTA", "TCM - SIGA", "DESCRIÇÃO", "SEQ. TCM"}));
    EXPECT_EQ(j.linhaAtual(), 0);
    j.grade()->setCurrentIndex(m->index(linhaDe(*m, "BALCO", "11111"), 1));
    // The title line is 17 spaces, then the tribunal code, two spaces and its description. For
    // account 11111 that gives "1.1.1.1.1.01.00  CAIXA".
    EXPECT_EQ(j.textoTitulo(), QString(17, ' ') + "1.1.1.1.1.01.00  CAIXA");

    // Cores: título teal com texto laranja-claro, mesmo selecionado; sem relacionamento
    // vermelho; relacionada alterna e fica laranja-clara selecionada.
    const auto cor = [&](const char* balco, bool sel) {
        // Asks the delegate for the colours of column 0 of the given account's row, selected or
        // not, without painting anything.
        return j.delegado()->cores(m->index(linhaDe(*m, "BALCO", balco), 0), sel);
    };
    EXPECT_EQ(cor("1", false).fundo, QColor(0, 128, 128));
    EXPECT_EQ(cor("1", true).texto, QColor(0xF7, 0xDE, 0x9C));
    EXPECT_EQ(cor("11112", false).fundo, QColor(255, 0, 0));
    EXPECT_EQ(cor("11112", false).texto, QColor(Qt::white));
    EXPECT_EQ(cor("11111", true).fundo, QColor(0xF7, 0xDE, 0x9C));
    EXPECT_EQ(cor("11111", false).fundo, QColor(0xF7, 0xF7, 0xEF));  // registro 2: par

    // Digitação numa conta sintética é engolida.
    j.grade()->setCurrentIndex(m->index(0, 1));
    // Row 0 is the title; typing on it must leave no pending edit.
    QTest::keyClicks(j.grade(), "123");
    EXPECT_FALSE(m->pendente());
}

TEST_F(Janelas, PlanoF2EscolheGravaNaHoraERecusaTitulos)
{
    TFPlanoContas j(msg);
    j.show();
    ListaEditavel* m = j.modelo();
    // Conta sintética: aviso, sem abrir o elenco.
    j.grade()->setCurrentIndex(m->index(linhaDe(*m, "BALCO", "1"), 1));
    // F2 on the title row is refused with a message, and the list of tribunal accounts is never
    // opened.
    QTest::keyClick(j.grade(), Qt::Key_F2);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "CONTAS do Títulos não podem Receber Lançamento.!");

    // Título do tribunal escolhido com "&OK": recusado, nada muda.
    msg.limpa();
    const int banco = linhaDe(*m, "BALCO", "11112");
    j.grade()->setCurrentIndex(m->index(banco, 1));
    // The handler is armed before F2. Choosing a tribunal title flagged N is refused after OK, and
    // the row stays unchanged.
    EscolheNoElenco("1.0.0.0.0.00.00");
    QTest::keyClick(j.grade(), Qt::Key_F2);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "CONTAS do Tipo \"N\" não podem Receber Lançamento.!");
    EXPECT_FALSE(m->pendente());

    // Conta que aceita lançamentos: gravada na hora, sem mensagem.
    msg.limpa();
    EscolheNoElenco("1.1.1.1.1.02.00");
    // Choosing an entry that accepts postings writes CODIGO_TCE and SEQ_TCE at once, giving
    // "1.1.1.1.1.02.00|11", with 11 taken from the chosen entry.
    QTest::keyClick(j.grade(), Qt::Key_F2);
    EXPECT_TRUE(msg.itens.isEmpty()) << msg.textos().join("|").toStdString();
    EXPECT_FALSE(m->pendente());
    EXPECT_EQ(noBanco("SELECT CODIGO_TCE || '|' || SEQ_TCE AS V FROM CONPLA_TCE WHERE BALCO = '11112'"), "1.1.1.1.1.02.00|11");
    EXPECT_EQ(j.textoTitulo(), QString(17, ' ') + "1.1.1.1.1.02.00  BANCOS CONTA MOVIMENTO");
}

TEST_F(Janelas, PlanoGravacaoQueFalhaMostraOErroEMantemPendente)
{
    TFPlanoContas j(msg);
    j.show();
    ListaEditavel* m = j.modelo();
    const int banco = linhaDe(*m, "BALCO", "11112");
    // The edit exists only in the model. The UPDATE then changes the same row outside the model,
    // so the save runs against a row that has since been changed.
    ASSERT_TRUE(m->setData(m->index(banco, 1), "1.1.1.1.1.02.00", Qt::EditRole));
    inst->executa("UPDATE CONPLA_TCE SET CODIGO_TCE = 'OUTRO' WHERE BALCO = '11112'");
    // btnOKClick returns false here. The error names the row by BALCO, the edit stays pending, and
    // the database keeps the outside value "OUTRO".
    EXPECT_FALSE(j.btnOKClick());
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
    EXPECT_TRUE(msg.itens[0].texto.contains("BALCO = 11112")) << msg.itens[0].texto.toStdString();
    EXPECT_TRUE(m->pendente());
    EXPECT_EQ(noBanco("SELECT CODIGO_TCE AS V FROM CONPLA_TCE WHERE BALCO = '11112'"), "OUTRO");

    // Trocar a exibição respondendo "Não" descarta; a lista mostra os títulos e as sem sequência.
    msg.limpa();
    msg.respostaPergunta = false;
    // Toggling the display with pending edits asks first. The single message recorded is that
    // question.
    j.CheckBox1()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "Deseja Salvar Alterações da Lista Antes de Alterar a Exibição?");
    EXPECT_FALSE(m->pendente());
    EXPECT_EQ(m->linhas(), 2);  // 1 e 11112
    EXPECT_EQ(j.textoStatus(), "2 Registro Encontrados...");

    // "Sim" grava antes de trocar; com sucesso, sem mensagem.
    msg.limpa();
    msg.respostaPergunta = true;
    ASSERT_TRUE(m->setData(m->index(linhaDe(*m, "BALCO", "11112"), 1), "1.1.1.1.1.01.00", Qt::EditRole));
    // With "Sim", the pending 1.1.1.1.1.01.00 is saved before the switch, so SEQ_TCE becomes 10.
    // The one recorded message is again the question.
    j.CheckBox1()->click();
    EXPECT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(noBanco("SELECT SEQ_TCE AS V FROM CONPLA_TCE WHERE BALCO = '11112'"), "10");
    // Back in the full view, all three rows are shown.
    EXPECT_EQ(m->linhas(), 3);
}

TEST_F(Janelas, PlanoExportaImportaEArquivoInvalido)
{
    TFPlanoContas j(msg);
    j.show();
    const QString arq = inst->pasta() + "rel.xml";
    // The file dialogs are replaced by lambdas returning a fixed path, so export and import run
    // without any user interaction.
    j.pedeArquivoExportacao = [&] { return arq; };
    j.pedeArquivoImportacao = [&] { return arq; };
    j.botaoExportar()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "Arquivo:\r\n\r\n" + arq + "\r\n\r\nSalvo com Sucesso!");
    // Only rows that have a code are exported; here that is 11111 alone.
    EXPECT_EQ(LePacote(arq).linhas.size(), 1);  // só 11111 tem código

    // Pasta que não existe e diálogo cancelado: nada acontece.
    msg.limpa();
    // An export into a folder that doesn't exist and an empty import path both end without any
    // message.
    j.pedeArquivoExportacao = [&] { return inst->pasta() + "nao/existe/rel.xml"; };
    j.botaoExportar()->click();
    j.pedeArquivoImportacao = [] { return QString(); };
    j.botaoImportar()->click();
    EXPECT_TRUE(msg.itens.isEmpty());

    // Importado: pendente até salvar.
    inst->executa("UPDATE CONPLA_TCE SET CODIGO_TCE = NULL, SEQ_TCE = NULL WHERE BALCO = '11111'");
    // A second window now sees 11111 without a code, so importing the file just exported brings
    // the code back as one pending change.
    TFPlanoContas outra(msg);
    outra.show();
    outra.pedeArquivoImportacao = [&] { return arq; };
    outra.botaoImportar()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "Operação Concluída com Sucesso!");
    EXPECT_EQ(outra.modelo()->linhasAlteradas(), 1);
    // Importing alone leaves the database untouched. SEQ_TCE stays NULL until btnOKClick saves it
    // as 10.
    EXPECT_EQ(noBanco("SELECT COALESCE(SEQ_TCE, '<nulo>') AS V FROM CONPLA_TCE WHERE BALCO = '11111'"), "<nulo>");
    EXPECT_TRUE(outra.btnOKClick());
    EXPECT_EQ(noBanco("SELECT SEQ_TCE AS V FROM CONPLA_TCE WHERE BALCO = '11111'"), "10");

    // Um arquivo que não é pacote de dados: mensagem com o nome do arquivo, nada muda.
    msg.limpa();
    QFile f(inst->pasta() + "ruim.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed XML that is not a data packet.
    f.write("<nada/>");
    f.close();
    outra.pedeArquivoImportacao = [&] { return f.fileName(); };
    outra.botaoImportar()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
    EXPECT_TRUE(msg.itens[0].texto.contains("ruim.xml")) << msg.itens[0].texto.toStdString();
    EXPECT_FALSE(outra.modelo()->pendente());
}

TEST_F(Janelas, PlanoSemElencoAvisaAoAbrirENoF2)
{
    // With the chart XML removed, both opening the window and pressing F2 report the
    // outdated-Tabdef message, and the title line stays empty.
    QFile::remove(inst->pastaTabdef() + "PLANO_CONTAS_2012_BA.XML");
    TFPlanoContas j(msg);
    j.show();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, MensagemTabdefDesatualizado());
    EXPECT_TRUE(msg.itens[0].texto.startsWith("Tabdef está desatualizado!"));
    EXPECT_EQ(j.textoTitulo(), QString());
    j.grade()->setCurrentIndex(j.modelo()->index(2, 1));
    QTest::keyClick(j.grade(), Qt::Key_F2);
    EXPECT_EQ(msg.itens.size(), 2);
    EXPECT_EQ(msg.itens[1].texto, MensagemTabdefDesatualizado());

    // Sem lançamentos no diário: o aviso e a lista vazia.
    inst->executa("DELETE FROM CONDIA_TCE");
    msg.limpa();
    // With CONDIA_TCE empty, the window warns and lists nothing, even though CONPLA_TCE still has
    // rows.
    TFPlanoContas vazia(msg);
    vazia.show();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "É preciso Efetuar os Lançamentos do Diário para fazer o Relacinamento!");
    EXPECT_EQ(vazia.modelo()->linhas(), 0);
}

TEST_F(Janelas, ElencoFiltraPorContaNoEnterEEscolheSoQuemAceita)
{
    TFLTCE e(msg);
    // FILTRO takes effect only once CheckBox1 is checked; until then all four entries are listed.
    e.FILTRO = "1";
    e.defineTitulo("11112 - BANCO");
    e.show();
    EXPECT_EQ(e.windowTitle(), "SIGFIS - Elenco de Contas TCM - BA");
    EXPECT_FALSE(e.botaoImportar()->isVisible());
    EXPECT_EQ(e.modelo()->quantidade(), 4);
    EXPECT_EQ(e.textoStatus(), "4 Registro Encontrados");
    // Sorted by code, so 1.0.0.0.0.00.00 comes first.
    EXPECT_EQ(e.modelo()->linha(0).CODIGO, "1.0.0.0.0.00.00");  // por código

    // With chConta checked, the search text is matched against the code and applied only on Enter.
    // "1.1" keeps the two 1.1.1.1.1 entries.
    e.chConta()->setChecked(true);
    e.edPesquisa()->setText("1.1");
    EXPECT_EQ(e.modelo()->quantidade(), 4);  // digitar não filtra
    QTest::keyClick(e.edPesquisa(), Qt::Key_Return);
    EXPECT_EQ(e.modelo()->quantidade(), 2);
    EXPECT_EQ(e.textoStatus(), "4 Registro Encontrados");  // o Enter não atualiza a contagem

    e.chConta()->setChecked(false);
    // With chConta unchecked, typing filters on the description at once and updates the count.
    // "bancos" matches "BANCOS CONTA MOVIMENTO" despite the lower case.
    e.edPesquisa()->setText("bancos");
    EXPECT_EQ(e.modelo()->quantidade(), 1);
    EXPECT_EQ(e.textoStatus(), "1 Registro Encontrados");
    e.CheckBox1()->setChecked(true);  // "Usar Filtro": descrição com maiúsculas e minúsculas
    // With the filter on, the same lower-case text matches nothing.
    EXPECT_EQ(e.modelo()->quantidade(), 0);
    e.edPesquisa()->clear();
    // The three entries starting with "1" remain, and the title 1.0.0.0.0.00.00 is row 0.
    EXPECT_EQ(e.modelo()->quantidade(), 3);  // prefixo "1"

    // Enter na grade num título: aviso e a janela fica aberta.
    e.grade()->setCurrentIndex(e.modelo()->index(0, 0));
    // Enter on the title is refused and the dialog stays open. Row 1 is CAIXA, flagged S, so Enter
    // there accepts.
    QTest::keyClick(e.grade(), Qt::Key_Return);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "CONTAS do Tipo \"N\" não podem Receber Lançamento.!");
    EXPECT_TRUE(e.isVisible());
    e.grade()->setCurrentIndex(e.modelo()->index(1, 0));
    QTest::keyClick(e.grade(), Qt::Key_Return);
    EXPECT_EQ(e.result(), int(QDialog::Accepted));

    TFLTCE d(msg);
    // Design mode is set before show(), which makes the import button visible.
    d.defineModoDesign(true);
    d.show();
    EXPECT_TRUE(d.botaoImportar()->isVisible());
}

TEST_F(Janelas, FontesF2OkEVoltar)
{
    // Two local sources: 0001 with no tribunal code, and 0002 already related to 114.
    inst->insereFonte("0001", "ORDINARIOS", "");
    inst->insereFonte("0002", "SAUDE", "114");
    {
        TFFonte j(msg);
        j.show();
        EXPECT_EQ(j.windowTitle(), "(VORA - SIGA)");
        RelacionamentoFontes* m = j.modelo();
        ASSERT_EQ(m->linhas(), 2);
        const int ord = linhaDe(*m, "FONCODIGO", "0001");
        j.grade()->setCurrentIndex(m->index(ord, RelacionamentoFontes::CodigoTce));
        // Checks the labels of the search dialog, where 2 found means the two entries in the
        // sources XML, then chooses row 0, "100".
        QuandoModal("TFLFonte", [](QWidget* w) {
            auto* l = static_cast<TFLFonte*>(w);
            EXPECT_EQ(l->textoFonteLocal(), "0001 - ORDINARIOS");
            EXPECT_EQ(l->textoStatus(), "2 Registro Encontrados");
            EXPECT_EQ(l->windowTitle(), "SIGA - Fonte de Recurso");
            l->grade()->setCurrentIndex(l->modelo()->index(0, 0));
            l->botaoOk()->click();
        });
        QTest::keyClick(j.grade(), Qt::Key_F2);
        // The choice lands only in the model and stays pending.
        EXPECT_EQ(m->texto(ord, "FONCODIGOTCE"), "100");
        EXPECT_TRUE(m->pendente());
        j.botaoVoltar()->click();  // sem "&OK": nada vai para o banco
    }
    // NULLIF turns an empty string into NULL, so COALESCE reports "<vazio>" for both an empty and
    // a NULL code.
    EXPECT_EQ(noBanco("SELECT COALESCE(NULLIF(FONCODIGOTCE, ''), '<vazio>') AS V FROM FONCODIGO WHERE FONCODIGO = '0001'"), "<vazio>");
    EXPECT_TRUE(msg.itens.isEmpty());

    TFFonte j(msg);
    j.show();
    // escolhe sets the code directly, bypassing the dialog; OK then saves and confirms.
    ASSERT_TRUE(j.modelo()->escolhe(linhaDe(*j.modelo(), "FONCODIGO", "0001"), "100"));
    j.botaoOk()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "Alteração Salva Com Sucesso!");
    EXPECT_EQ(noBanco("SELECT FONCODIGOTCE AS V FROM FONCODIGO WHERE FONCODIGO = '0001'"), "100");

    // Duplo clique numa tabela vazia não escolhe nada.
    GravaTabelaTCE(inst->pastaTabdef() + "FONTE_RECURSO_2012_BA.XML", {});
    TFLFonte l(msg);
    l.show();
    // Emitting doubleClicked with an invalid index stands for a double click on an empty grid. The
    // dialog stays open with result 0.
    l.grade()->doubleClicked(QModelIndex());
    EXPECT_EQ(l.result(), 0);
    EXPECT_TRUE(l.isVisible());
}

TEST_F(Janelas, ConsultaReceitaPesquisaPorPrefixoEImprime)
{
    TFrmPrincipalROZUR principal({"siga-tcmba"}, msg);
    // Built through the menu factory by class name, with the main window as parent. This is the
    // menu-opened case in which double click and Enter do not close the window.
    std::unique_ptr<QDialog> d(FabricaJanelaMenu("TFLReceita")(msg, &principal));
    auto* j = static_cast<TFLReceita*>(d.get());
    j->show();
    EXPECT_EQ(j->windowTitle(), "SIGFIS - Especificação Receita");
    EXPECT_EQ(j->titulo()->text(), "ITENS DE RECEITA TCM - BA");
    EXPECT_EQ(j->textoStatus(), "4 Registro Encontrados");
    // Filters by code prefix as the text changes: "1112" keeps 11120200 and 11120201.
    j->edPesquisa()->setText("1112");
    EXPECT_EQ(j->modelo()->quantidade(), 2);
    EXPECT_EQ(j->textoStatus(), "2 Registro Encontrados");
    j->edPesquisa()->clear();
    EXPECT_EQ(j->modelo()->quantidade(), 4);
    // Aberta pelo menu, duplo clique e Enter não fecham.
    j->grade()->setCurrentIndex(j->modelo()->index(1, 0));
    j->grade()->doubleClicked(j->modelo()->index(1, 0));
    QTest::keyClick(j->grade(), Qt::Key_Return);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->result(), 0);

    // Relatório das linhas visíveis: título e cabeçalhos em todas as páginas.
    QVector<ItemTabelaTCE> muitos;
    // 150 codes, from 11000000 to 11000149, so the report spans several pages.
    for (int i = 0; i < 150; ++i)
        muitos.push_back({QString::number(11000000 + i), "ITEM DE RECEITA", -1, "S"});
    GravaTabelaTCE(inst->pastaTabdef() + "ESP_RECEITA_2012_BA.XML", muitos);
    TFLReceita r(msg);
    r.show();
    ASSERT_EQ(r.modelo()->quantidade(), 150);
    const Relatorio rel = r.relatorio();
    EXPECT_TRUE(rel.previaMaximizada);
    const QString pdf = inst->pasta() + "receita.pdf";
    ASSERT_TRUE(SalvaRelatorioPdf(rel, pdf));
    const QString texto = TextoPdf(pdf);
    // TextoPdf gives empty text when pdftotext is unavailable, and the test is then skipped rather
    // than failed.
    if (texto.isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    // Pages are split on form feeds. Pages that are empty after Normaliza are skipped below.
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    for (const QString& p : paginas) {
        if (Normaliza(p).isEmpty())
            continue;
        // Every non-empty page must carry the title, either raw or after Normaliza, and all three
        // column headers.
        EXPECT_TRUE(p.contains("TABELA DA ESPECIFICAÇÃO DA RECEITA - TCM - BA") ||
                    Normaliza(p).contains("TABELA DA ESPECIFICAÇÃO DA RECEITA - TCM - BA"));
        EXPECT_TRUE(p.contains("CÓDIGO") && p.contains("DESCRIÇÃO") && p.contains("LANÇ."));
    }
    // The last code must appear in the text, so no row was dropped.
    EXPECT_TRUE(texto.contains("11000149"));
}

TEST_F(Janelas, ReceitaOrcamentariaEntidadeF2ClassificacaoEMarcacao)
{
    // Entity 100 owns only FICHA 2; FICHA 1 belongs to entity 1.
    inst->executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (100, 'FUNDO CEM', 1101)");
    inst->executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2.02.00', 'IPTU')");
    inst->executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.7.2.1', 'FPM')");
    inst->executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA, EXP_TCE) VALUES (1, 1, '1.1.1.2.02.00', NULL, 'N', 'N')");
    inst->executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA, EXP_TCE) VALUES (2, 100, '1.7.2.1', NULL, 'N', 'N')");
    TFM9 j(msg);
    j.show();
    EXPECT_EQ(j.windowTitle(), "   Relacionamento da Receita Orçamentária");
    EXPECT_FALSE(j.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(j.paginas()->count(), 1);
    EXPECT_EQ(j.paginas()->tabText(0), "RECEITA ORÇAMENTÁRIA");
    // No entity is selected at first, and item 0 is the consolidated option.
    EXPECT_EQ(j.cboEnt()->currentIndex(), -1);
    EXPECT_EQ(j.cboEnt()->itemText(0), "<CONSOLIDADO>");
    EXPECT_EQ(j.textoStatus(), "2 Registro Encontrados...");
    RelacionamentoReceita* m = j.modelo();
    // Row 0 is red because it has no code yet.
    EXPECT_EQ(j.delegado()->cores(m->index(0, 1), false).fundo, QColor(255, 0, 0));

    // Applying without an entity warns under the title ATENÇÃO.
    j.BitAplicar()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].titulo, "ATENÇÃO");
    EXPECT_EQ(msg.itens[0].texto, "Selecione uma Entidade ...");
    // Selecting entity 100 and applying leaves only its line, FICHA 2.
    j.cboEnt()->setCurrentIndex(j.cboEnt()->findText("100 - FUNDO CEM"));
    j.BitAplicar()->click();
    ASSERT_EQ(m->linhas(), 1);
    EXPECT_EQ(m->texto(0, "FICHA"), "2");

    // F2: a consulta abre filtrada pelos 4 primeiros caracteres e devolve a escolha.
    j.grade()->setCurrentIndex(m->index(0, RelacionamentoReceita::CodTce));
    QuandoModal("TFLReceita", [](QWidget* w) {
        auto* r = static_cast<TFLReceita*>(w);
        EXPECT_EQ(r->windowTitle(), "SIGA - Especificação Receita");
        EXPECT_EQ(r->titulo()->text(), "1.7.2.1  -  FPM");
        EXPECT_EQ(r->edPesquisa()->text(), "1.7.");
        EXPECT_EQ(r->modelo()->quantidade(), 0);
        r->edPesquisa()->setText("1721");
        ASSERT_EQ(r->modelo()->quantidade(), 1);
        r->grade()->doubleClicked(r->modelo()->index(0, 0));  // DEVOLVE = "SIM": escolhe
    });
    QTest::keyClick(j.grade(), Qt::Key_F2);
    // The chosen code goes into the model, and the description line is 17 spaces plus the code and
    // description. The row stays red because TRANSFERENCIAS is flagged N.
    EXPECT_EQ(m->texto(0, "COD_TCE"), "17210000");
    EXPECT_EQ(j.textoDescricao(), QString(17, ' ') + "17210000  TRANSFERENCIAS");
    EXPECT_EQ(j.delegado()->cores(m->index(0, 1), false).fundo, QColor(255, 0, 0));  // título "N"

    // Consolidado, classificação automática e marcar todos (que salva).
    msg.limpa();
    // Applying the consolidated option reloads both rows, which drops the unsaved F2 choice.
    j.cboEnt()->setCurrentIndex(0);
    j.BitAplicar()->click();
    ASSERT_EQ(m->linhas(), 2);
    // The automatic classification is expected to give 11120200 for 1.1.1.2.02.00 and 17210000 for
    // 1.7.2.1.
    j.BitBtn1()->click();
    EXPECT_EQ(m->texto(0, "COD_TCE"), "11120200");
    EXPECT_EQ(m->texto(1, "COD_TCE"), "17210000");  // a escolha do F2 se perdeu no "Aplicar"; 1721 acha
    // Marking all sets EXP_TCE to "S" and saves, so the classified codes reach the database in the
    // same step.
    j.acaoMarcar()->trigger();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, "Informações Salvas Com Sucesso!");
    EXPECT_EQ(noBanco("SELECT COD_TCE || EXP_TCE AS V FROM RECDIS WHERE FICHA = 1"), "11120200S");
    EXPECT_EQ(noBanco("SELECT EXP_TCE AS V FROM RECDIS WHERE FICHA = 2"), "S");
    // Gravar de novo sem mudanças repete o sucesso.
    j.btnOK()->click();
    EXPECT_EQ(msg.itens.size(), 2);
    EXPECT_EQ(msg.itens[1].texto, "Informações Salvas Com Sucesso!");

    // Voltar descarta.
    m->define(0, RelacionamentoReceita::CodTce, QString("99"));
    j.btncancelar()->click();
    EXPECT_EQ(noBanco("SELECT COD_TCE AS V FROM RECDIS WHERE FICHA = 1"), "11120200");
}

TEST_F(Janelas, BotoesDeAjudaAbremOsSeusTopicos)
{
    // VORA9.chm na instalação e um kchmviewer falso no PATH que anota os argumentos.
    QFile chm(inst->pasta() + "VORA9.chm");
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    const QString bin = inst->pasta() + "bin";
    const QString saida = inst->pasta() + "argumentos.txt";
    // The script writes its arguments to saida. Renaming it to kchmviewer inside bin makes it the
    // one found once bin is put first in PATH.
    ASSERT_TRUE(QFile::rename(CriaScriptArgumentos(bin, saida), bin + "/kchmviewer"));
    const QByteArray pathAnterior = qgetenv("PATH");
    // bin is put in front of the old PATH, joined with a colon; the old value is put back after
    // both help checks.
    qputenv("PATH", QFile::encodeName(bin) + ":" + pathAnterior);
    // Clicks a help button and waits up to 10 s for the fake viewer's output. It returns the
    // second line of the recorded arguments, which carries the topic path.
    const auto topico = [&](QPushButton* ajuda) {
        QFile::remove(saida);
        ajuda->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(saida).size() > 0; }, 10000));
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n').value(1) : QString();
    };
    TFPlanoContas p(msg);
    EXPECT_EQ(p.botaoAjuda()->toolTip(), "Abrir Arquivo de Ajuda");
    // Each window opens its own topic: 2110 for the chart of accounts and 2100 for the sources.
    EXPECT_EQ(topico(p.botaoAjuda()), "/IDH_Topic2110.htm");
    TFFonte f(msg);
    EXPECT_EQ(f.botaoAjuda()->toolTip(), "Abrir Arquivo de Ajuda");
    EXPECT_EQ(topico(f.botaoAjuda()), "/IDH_Topic2100.htm");
    // EXPECT failures do not end the test, so PATH is still restored when a topic check fails.
    qputenv("PATH", pathAnterior);
    EXPECT_TRUE(msg.itens.isEmpty());
}
