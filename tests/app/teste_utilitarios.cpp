// Janelas dos utilitários abertas pelo menu: acerto de informações gerais com a pesquisa, e a
// importação da tabela de receita a partir de planilha (modo "design").
#include "ApoioJanelas.h"
#include "app/TFrmPrincipalROZUR.h"
#include "datapacket/PacoteDados.h"
#include "db/Tdm.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/janelas/CoresGrade.h"
#include "app/EditData.h"
#include "utilitarios/janelas/TfrmAcerto.h"
#include "utilitarios/janelas/TfrmContaContabilPI.h"
#include "utilitarios/janelas/TfrmContaCorrentePI.h"
#include "utilitarios/janelas/TfrmCosulta.h"
#include "utilitarios/janelas/TfrmImportaXLS.h"
#include "vora-demo/VoraDemo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Adds three actions and one program to the base installation; only '1SA2' has DT_INSERIR set, and
// '1SA2' and '2sa3' both contain "sa" in different case, which the search steps rely on.
class InstalacaoAcerto : public InstalacaoJanelas {
public:
    InstalacaoAcerto()
    {
        executa(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'Manutenção')"));
        executa(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, DT_INSERIR) VALUES ('1SA2', 'Obra', '01.02.2013')"));
        executa(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2sa3', 'Posto')"));
        executa(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Gestão')"));
    }
};

// Reads DT_INSERIR for one action code, giving a null QDate when no row matches.
QDate DataAcao(const QString& projativ)
{
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = :P"),
               {{QStringLiteral(":P"), projativ}});
    return q.vazia() ? QDate() : q.data(QStringLiteral("DT_INSERIR"));
}

} // namespace

TEST(UtilitariosJanelas, AcertoPeloMenuComPesquisaEExecutar)
{
    InstalacaoAcerto inst;
    MensagensGravador msg;
    // MensagensGravador receives the window's messages, so the test reads them through textos()
    // and itens instead of answering dialogs.
    TFrmPrincipalROZUR principal({QStringLiteral("siga-tcmba")}, msg);
    principal.show();
    QAction* entrada = principal.acaoMenu(QStringLiteral("Acerta Informações Gerais para Importação"));
    ASSERT_NE(entrada, nullptr);
    ASSERT_TRUE(entrada->isEnabled());

    bool viu = false;
    // The checks run inside this callback once a modal TfrmAcerto is shown; entrada->trigger()
    // below opens it, and viu proves the callback ran.
    QuandoModal("TfrmAcerto", [&](QWidget* w) {
        auto* j = static_cast<TfrmAcerto*>(w);
        viu = true;
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Acerta Informações Gerais para Importação"));
        // Os quatro grupos de cima para baixo.
        const auto titulos = j->findChildren<QGroupBox*>();
        // Exactly four group boxes; the y comparisons below fix their order as Ação, Unidade,
        // Programa, Ficha.
        ASSERT_EQ(titulos.size(), 4);
        const auto& acao = j->grupo(CadastroAcerto::Acao);
        EXPECT_EQ(acao.caixa->title(), QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"));
        EXPECT_LT(acao.caixa->y(), j->grupo(CadastroAcerto::Unidade).caixa->y());
        EXPECT_LT(j->grupo(CadastroAcerto::Unidade).caixa->y(), j->grupo(CadastroAcerto::Programa).caixa->y());
        EXPECT_LT(j->grupo(CadastroAcerto::Programa).caixa->y(), j->grupo(CadastroAcerto::Ficha).caixa->y());
        EXPECT_EQ(acao.edit->objectName(), QStringLiteral("Edit2"));
        EXPECT_EQ(acao.referencia->objectName(), QStringLiteral("cboAno2"));
        // Exercício 2013: nenhuma referência na lista, a pessoa digita.
        EXPECT_EQ(acao.referencia->count(), 0);
        EXPECT_TRUE(acao.referencia->isEditable());

        // Código vazio: a mensagem do grupo.
        acao.referencia->setEditText(QStringLiteral("04.2013"));
        // With an empty action code, Executar only shows the group's message; the reference typed
        // above is not used yet.
        acao.executar->click();
        ASSERT_EQ(msg.textos().last(), QStringLiteral("Digite uma Ação Antes de Executar ..."));

        // Pesquisa "sa": as ações cujo código tem SA; cancelar não muda o campo.
        QuandoModal("TfrmCosulta", [&](QWidget* c) {
            // The search opens with all three actions; filtering by "sa" keeps '1SA2' and '2sa3'
            // regardless of case and drops '2001'.
            auto* p = static_cast<TfrmCosulta*>(c);
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Cosulta ..."));
            EXPECT_EQ(p->cds()->rowCount(), 3);
            p->ED()->setText(QStringLiteral("sa"));
            p->SpeedButton1()->click();
            EXPECT_EQ(p->cds()->rowCount(), 2);
            p->btncancelar()->click();
        });
        // The seletor button opens the search, and cancelling leaves the code field empty.
        acao.seletor->click();
        EXPECT_EQ(acao.edit->text(), QString());

        // Escolher com OK copia o código para o campo; a grade pinta as linhas alternadas.
        QuandoModal("TfrmCosulta", [&](QWidget* c) {
            auto* p = static_cast<TfrmCosulta*>(c);
            auto* d = qobject_cast<DelegadoCoresGrade*>(p->DBGrid1()->itemDelegate());
            EXPECT_NE(d, nullptr);
            if (d) {
                // Rows 0 and 1 get different background colours from the grade delegate.
                EXPECT_EQ(d->fundo(p->cds()->index(0, 0)), QColor(0xDA, 0xDA, 0xC5));
                EXPECT_EQ(d->fundo(p->cds()->index(1, 0)), QColor(0xF9, 0xF9, 0xF7));
            }
            // "2SA" narrows the list to '2sa3' only; OK copies the code in its stored case.
            p->ED()->setText(QStringLiteral("2SA"));
            p->SpeedButton1()->click();
            ASSERT_EQ(p->cds()->rowCount(), 1);
            p->DBGrid1()->setCurrentIndex(p->cds()->index(0, 0));
            p->btnOK()->click();
        });
        acao.seletor->click();
        EXPECT_EQ(acao.edit->text(), QStringLiteral("2sa3"));

        // Reference "04.2013" becomes DT_INSERIR 2013-04-01, the first day of that month.
        acao.executar->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Operação Efetuada Com Sucesso!"));
        EXPECT_EQ(DataAcao(QStringLiteral("2sa3")), QDate(2013, 4, 1));

        // Ajuda: sem o VORA9.chm a instalação avisa (a chamada chegou ao visualizador).
        j->spHelp()->click();
        // The help click produces a message titled "Arquivo de Ajuda".
        EXPECT_EQ(msg.itens.last().titulo, QStringLiteral("Arquivo de Ajuda"));
        j->btncancelar()->click();
    });
    // Opens the modal dialog; everything above runs before this call returns.
    entrada->trigger();
    EXPECT_TRUE(viu);
}

TEST(UtilitariosJanelas, AcertoNoExercicioDe2010ListaOsDozeMeses)
{
    InstalacaoAcerto inst;
    // With MEXER set to 2010, each group's reference list holds the twelve months "01.2010" to
    // "12.2010" and starts with nothing selected, unlike 2013, where the list was empty.
    inst.executa(QStringLiteral("UPDATE CADCLI SET MEXER = '2010'"));
    MensagensGravador msg;
    TfrmAcerto j(msg);
    j.show();
    for (CadastroAcerto c : {CadastroAcerto::Acao, CadastroAcerto::Unidade, CadastroAcerto::Programa, CadastroAcerto::Ficha}) {
        QComboBox* cbo = j.grupo(c).referencia;
        ASSERT_EQ(cbo->count(), 12);
        EXPECT_EQ(cbo->itemText(0), QStringLiteral("01.2010"));
        EXPECT_EQ(cbo->itemText(11), QStringLiteral("12.2010"));
        EXPECT_EQ(cbo->currentText(), QString());
    }
    // Referência escolhida na lista, programa digitado.
    const auto& prog = j.grupo(CadastroAcerto::Programa);
    prog.edit->setText(QStringLiteral("0001"));
    // Index 2 is "03.2010", so the program's DT_INSERIR becomes 2010-03-01.
    prog.referencia->setCurrentIndex(2);
    prog.executar->click();
    EXPECT_EQ(msg.textos().last(), QStringLiteral("Operação Efetuada Com Sucesso!"));
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0001'"));
    EXPECT_EQ(q.data(QStringLiteral("DT_INSERIR")), QDate(2010, 3, 1));
}

TEST(UtilitariosJanelas, ImportacaoDeXlsSoNoModoDesignComProgresso)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    // The "design" argument is what makes this menu item visible.
    TFrmPrincipalROZUR principal({QStringLiteral("siga-tcmba"), QStringLiteral("design")}, msg);
    principal.show();
    QAction* entrada = principal.acaoMenu(QStringLiteral("Importar Tabelas de XLS"));
    ASSERT_NE(entrada, nullptr);
    ASSERT_TRUE(entrada->isVisible());
    ASSERT_TRUE(entrada->isEnabled());

    bool viu = false;
    QuandoModal("TfrmImportaXLS", [&](QWidget* w) {
        auto* j = static_cast<TfrmImportaXLS*>(w);
        viu = true;
        EXPECT_EQ(j->windowTitle(), QStringLiteral("frmImportaXLS"));
        // A pasta proposta é a de definição de tabelas, repetida no rótulo.
        EXPECT_EQ(QDir::cleanPath(j->edSalvar()->text()), QDir::cleanPath(inst.pastaTabdef()));
        EXPECT_EQ(j->rotuloPasta()->text(), j->edSalvar()->text());

        j->edCaminho()->setText(DadosTeste(QStringLiteral("planilhas/nao_existe.xls")));
        // BitAgisClick is called directly so its return value can be checked: false, plus a
        // message, when the sheet file does not exist.
        EXPECT_FALSE(j->BitAgisClick());
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!"));

        j->edCaminho()->setText(DadosTeste(QStringLiteral("planilhas/receita_300.xls")));
        // A 300-row sheet; after the import the progress bar stays at 300 against a maximum of
        // 301, and the status bar is cleared.
        j->BitAgis()->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Arquivos Gerados Com Sucesso!"));
        EXPECT_EQ(j->barraProgresso()->value(), 300);
        EXPECT_EQ(j->barraProgresso()->maximum(), 301);
        EXPECT_EQ(j->barraStatus()->currentMessage(), QString());
        j->BitSair()->click();
    });
    entrada->trigger();
    EXPECT_TRUE(viu);
    // Read after the dialog has closed: the generated file in the table-definition folder must
    // hold all 300 rows.
    const PacoteDados p = LePacote(inst.pastaTabdef() + QStringLiteral("ESP_RECEITA_2012_BA.XML"));
    EXPECT_EQ(p.linhas.size(), 300);
}

namespace {

// Three DESCON accounts, one for entity 1 with a date and two for entity 3 without one, plus three
// CONPLA_VORA rows for entity 1, all dated 15.01.2013.
class InstalacaoContas : public InstalacaoJanelas {
public:
    InstalacaoContas()
    {
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, DT_INSERIR) "
                               "VALUES ('1001', 1, '001', '1234', 'FPM', '111111', '01.01.2013')"));
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO) "
                               "VALUES ('3001', 3, '104', '0001', 'SUS', '111112')"));
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO) "
                               "VALUES ('3002', 3, '104', '0001', 'PAB', '111113')"));
        for (const char* balco : {"111111", "111121", "211111"})
            executa(QStringLiteral("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C, DT_INSERIR) "
                                   "VALUES (1, :B, 'TITULO', 'D', '15.01.2013')"),
                    {{QStringLiteral(":B"), QString::fromLatin1(balco)}});
    }
};

QString DataConta(const QString& conta)
{
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = :C"),
               {{QStringLiteral(":C"), conta}});
    // Returns the date as ISO text, so comparisons read like "2013-03-01".
    return q.data(QStringLiteral("DT_INSERIR")).toString(Qt::ISODate);
}

// Lists every CONPLA_VORA row as "BALCO=yyyy-MM-dd" in BALCO order, so a whole-table check is one
// list comparison.
QStringList DatasElenco()
{
    QStringList l;
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT BALCO, DT_INSERIR FROM CONPLA_VORA ORDER BY BALCO"));
    for (q.primeiro(); !q.fim(); q.proximo())
        l << q.texto(QStringLiteral("BALCO")) + u'=' + q.data(QStringLiteral("DT_INSERIR")).toString(Qt::ISODate);
    return l;
}

} // namespace

TEST(UtilitariosJanelas, ContasCorrentesPeloMenu)
{
    InstalacaoContas inst;
    MensagensGravador msg;
    TFrmPrincipalROZUR principal({QStringLiteral("siga-tcmba")}, msg);
    principal.show();
    QAction* entrada = principal.acaoMenu(QStringLiteral("Acertar Envio das Contas Correntes"));
    ASSERT_NE(entrada, nullptr);
    ASSERT_TRUE(entrada->isEnabled());
    bool viu = false;
    QuandoModal("TfrmContaCorrentePI", [&](QWidget* w) {
        auto* j = static_cast<TfrmContaCorrentePI*>(w);
        viu = true;
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Acerta Conta Corrente para Exportar para o  SIGA"));
        // The entity list has four entries, from "00 - CONSOLIDADO" to "03 - FUNDO MUNICIPAL DE
        // SAUDE".
        ASSERT_EQ(j->cboEnt()->count(), 4);
        EXPECT_EQ(j->cboEnt()->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
        EXPECT_EQ(j->cboEnt()->itemText(3), QStringLiteral("03 - FUNDO MUNICIPAL DE SAUDE"));
        ListaEditavel* l = j->acerto().lista();
        EXPECT_EQ(l->linhas(), 3);
        // Colunas: DATA primeiro; a data vazia em vermelho-claro.
        EXPECT_EQ(l->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("DATA"));
        EXPECT_EQ(l->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ENTIDADE"));
        // Row 1, an account without a date, is painted in a different colour from row 0, which has
        // a date.
        EXPECT_EQ(j->delegado()->fundo(l->index(1, 0)), QColor(0xFF, 0x80, 0x80));
        EXPECT_EQ(j->delegado()->fundo(l->index(0, 0)), QColor(0xDA, 0xDA, 0xC5));

        // Selecting entity 03 and applying leaves only that entity's two accounts.
        j->cboEnt()->setCurrentIndex(3);
        j->BitAplicar()->click();
        EXPECT_EQ(l->linhas(), 2);

        // Alterar without a date only warns; with 2013-03-01 set it stamps every row shown, and OK
        // saves both entity-3 accounts while 1001 keeps 2013-01-01.
        j->BitAlterar()->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Data Inválida!"));
        j->EvDateEdit1()->defineData(QDate(2013, 3, 1));
        j->BitAlterar()->click();
        j->btnOK()->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Informações Salvas Com Sucesso!"));
        EXPECT_EQ(DataConta(QStringLiteral("3001")), QStringLiteral("2013-03-01"));
        EXPECT_EQ(DataConta(QStringLiteral("3002")), QStringLiteral("2013-03-01"));
        EXPECT_EQ(DataConta(QStringLiteral("1001")), QStringLiteral("2013-01-01"));

        // Editada na grade e abandonada com Voltar: nada gravado.
        const QModelIndex i = l->index(0, 0);
        j->wwDBGrid1()->setCurrentIndex(i);
        j->wwDBGrid1()->edit(i);
        auto* editor = j->wwDBGrid1()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("01/09/2013"));
        j->btncancelar()->click();
    });
    entrada->trigger();
    EXPECT_TRUE(viu);
    EXPECT_EQ(DataConta(QStringLiteral("3001")), QStringLiteral("2013-03-01"));
}

TEST(UtilitariosJanelas, ElencoContabilFiltraCorrigeESalvaPelaGrade)
{
    InstalacaoContas inst;
    MensagensGravador msg;
    TfrmContaContabilPI j(msg);
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Acerta Elenco Contábil para Exportar para o  SIGA"));
    // Grade: DATA, CONTA, TITCO, D_C visíveis.
    QStringList visiveis;
    // Of all the model's columns, only these four may be left visible in the grid.
    for (int c = 0; c < j.acerto().lista()->columnCount(); ++c)
        if (!j.wwDBGrid1()->isColumnHidden(c))
            visiveis << j.acerto().lista()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(visiveis, (QStringList{"DATA", "CONTA", "TITCO", "D_C"}));
    EXPECT_EQ(j.acerto().filtro()->rowCount(), 3);

    // Enter no campo da conta filtra; "Alterar Todas" só nas mostradas.
    j.edConta()->setText(QStringLiteral("1111"));
    // Enter applies the filter: 2 of the 3 rows remain, and 211111 is dropped even though it
    // contains "1111"; Alterar then stamps 2013-04-01 only on those two.
    QTest::keyClick(j.edConta(), Qt::Key_Return);
    EXPECT_EQ(j.acerto().filtro()->rowCount(), 2);
    j.EvDateEdit1()->defineData(QDate(2013, 4, 1));
    j.BitAlterar()->click();

    // Uma data digitada no editor da grade (na linha da conta 11112101) e Salvar com o editor aberto.
    const QModelIndex i = j.acerto().filtro()->index(1, 0);
    // Filtered row 1 shows CONTA 11112101, and the saved data shows it is the BALCO 111121 row.
    ASSERT_EQ(j.acerto().filtro()->data(j.acerto().filtro()->index(1, 1)).toString(), QStringLiteral("11112101"));
    j.wwDBGrid1()->setCurrentIndex(i);
    j.wwDBGrid1()->edit(i);
    auto* editor = j.wwDBGrid1()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("01/05/2013"));
    // OK is clicked while the editor is still open, and the typed 01/05/2013 must still reach the
    // save; 211111, filtered out, keeps its date.
    j.btnOK()->click();
    EXPECT_EQ(msg.textos().last(), QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(DatasElenco(), (QStringList{"111111=2013-04-01", "111121=2013-05-01", "211111=2013-01-15"}));

    // Corrigir moves dates before 31/01/2013: only 211111 (2013-01-15) changes, to 2013-01-01, so
    // the count is 1; afterwards the filter shows all 3 rows again.
    j.BitCorrigir()->click();
    EXPECT_EQ(msg.textos().last(), QStringLiteral("Foi Corrigido as Datas Anteriores à 31/01/2013\r1 conta(s) alterada(s)."));
    EXPECT_EQ(DatasElenco(), (QStringList{"111111=2013-04-01", "111121=2013-05-01", "211111=2013-01-01"}));
    EXPECT_EQ(j.acerto().filtro()->rowCount(), 3);

    j.spHelp()->click();
    EXPECT_EQ(msg.itens.last().titulo, QStringLiteral("Arquivo de Ajuda"));
}

// Na instalação de demonstração: a data posta pelos utilitários (conta corrente e ficha) faz
// `siga-tcmba gerar` de abril escrever a conta no CONTACONT e a ficha no DOTACAO.
TEST(UtilitariosJanelas, DemonstracaoDataDosUtilitariosMudaOMesDoEnvio)
{
    QTemporaryDir tmp;
    OpcoesDemo opcoes;
    opcoes.pasta = tmp.filePath(QStringLiteral("demo"));
    // Builds the demonstration installation inside the temporary folder.
    const ResumoDemo demo = CriaInstalacaoDemo(opcoes);
    // VORA_DIR da demonstração enquanto o teste roda (restaurado mesmo numa falha).
    struct Restaura {
        bool tinha = qEnvironmentVariableIsSet("VORA_DIR");
        QByteArray anterior = qgetenv("VORA_DIR");
        ~Restaura()
        {
            Tdm::instancia().fecha();
            if (tinha)
                qputenv("VORA_DIR", anterior);
            else
                qunsetenv("VORA_DIR");
            Tdm::instancia().usaBanco(QString());
        }
    } restaura;
    qputenv("VORA_DIR", QFile::encodeName(demo.pasta));
    Tdm::instancia().usaBanco(QString());

    // Runs the command-line generator for April on CONTACONT and DOTACAO into a subfolder and
    // returns the lines starting with '1', each prefixed with its file name; a file that is not
    // there adds nothing, and exit codes 0 and 1 are both accepted.
    const auto abril = [&](const QString& pasta) {
        Tdm::instancia().fecha();  // o motor embutido é exclusivo por processo
        QProcess cli;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("VORA_DIR"), demo.pasta);
        cli.setProcessEnvironment(amb);
        cli.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"),
                  {QStringLiteral("gerar"), QStringLiteral("--mes"), QStringLiteral("04"), QStringLiteral("--arquivos"),
                   QStringLiteral("CONTACONT,DOTACAO"), QStringLiteral("--pasta"), tmp.filePath(pasta)});
        EXPECT_TRUE(cli.waitForFinished(120000));
        EXPECT_LE(cli.exitCode(), 1) << cli.readAllStandardError().toStdString();
        QStringList detalhes;
        for (const QString& nome : {QStringLiteral("ContaCont.txt"), QStringLiteral("Dotacao.txt")}) {
            QFile f(QDir(tmp.filePath(pasta)).filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& l : f.readAll().split('\n'))
                    if (l.startsWith('1'))
                        detalhes << nome + u':' + QString::fromLatin1(l.trimmed());
        }
        return detalhes;
    };
    // Before the utilities change anything, April produces no such lines.
    EXPECT_EQ(abril(QStringLiteral("antes")), QStringList());

    MensagensGravador msg;
    {
        TfrmContaCorrentePI j(msg);
        j.show();
        ListaEditavel* l = j.acerto().lista();
        // The account's date is set to 2013-04-01 directly in the model, and OK then saves it.
        const int linha = l->procura(QStringLiteral("CONTA"), QStringLiteral("23456-7"));
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(l->setData(l->index(linha, l->coluna(QStringLiteral("DT_INSERIR"))), QDate(2013, 4, 1), Qt::EditRole));
        j.btnOK()->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Informações Salvas Com Sucesso!"));
    }
    {
        TfrmAcerto j(msg);
        j.show();
        const auto& ficha = j.grupo(CadastroAcerto::Ficha);
        // Ficha 3 with reference "04.2013" gets the date 2013-04-01.
        ficha.edit->setText(QStringLiteral("3"));
        ficha.referencia->setEditText(QStringLiteral("04.2013"));
        ficha.executar->click();
        EXPECT_EQ(msg.textos().last(), QStringLiteral("Operação Efetuada Com Sucesso!"));
    }
    const QStringList depois = abril(QStringLiteral("depois"));
    // Exactly two lines: ContaCont first, because of the order of the file loop, carrying account
    // 23456, then Dotacao.
    ASSERT_EQ(depois.size(), 2) << depois.join(u'\n').toStdString();
    EXPECT_TRUE(depois[0].startsWith(QStringLiteral("ContaCont.txt:")) && depois[0].contains(QStringLiteral("23456")))
        << depois[0].toStdString();
    EXPECT_TRUE(depois[1].startsWith(QStringLiteral("Dotacao.txt:"))) << depois[1].toStdString();
}
