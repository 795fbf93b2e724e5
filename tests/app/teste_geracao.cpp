// A janela de geração dirigida pelos próprios controles, sobre uma instalação de teste.
#include "ApoioJanelas.h"
#include "app/EditData.h"
#include "app/Icones.h"
#include "app/PainelTitulo.h"
#include "config/ArquivoIni.h"
#include "relacionamentos/janelas/TFrmPesquisaEmpresa.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/Registro.h"
#include "siga/engine/Parametros.h"
#include "siga/engine/Relogio.h"
#include "siga/janelas/TFrmErros.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"
#include "utilitarios/CaminhoEditor.h"

#include <QTextBrowser>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// The title shared by the warning messages checked below.
const QString ATENCAO = QStringLiteral("Atenção");

// Icons are compared as 18x18 images, because QIcon has no equality operator.
QImage Imagem(const QIcon& icone)
{
    return icone.pixmap(18, 18).toImage();
}

// A linha do catálogo com outro gerador (sem conferência do tamanho do registro).
EntradaCatalogo comGerador(const char* catalogo, Gerador gerador)
{
    // Copies the named catalog entry, so the real catalog is left unchanged. The name must exist,
    // because the pointer is dereferenced without a check. Tests pass vectors of these copies to
    // usaOrdem.
    EntradaCatalogo e = *EntradaPorNome(QString::fromLatin1(catalogo));
    e.gerador = gerador;
    e.tamanhoDetalhe = 0;
    return e;
}

// O Cargo.txt de sempre; depois a geração espera o botão de parar (no máximo 30 s), como se o
// arquivo seguinte demorasse.
void GeraCargoEEsperaParar(Geracao& g)
{
    // Runs Cargo's own generator, or GeraSemInformacao when the entry has none. The list therefore
    // shows the usual Cargo.txt row before the wait starts.
    const EntradaCatalogo* cargo = EntradaPorNome(QStringLiteral("CARGO.TXT"));
    (cargo->gerador ? cargo->gerador : GeraSemInformacao)(g);
    // Polls Cancelado every 5 ms. The deadline keeps a test whose cancel never arrives from
    // hanging.
    QDeadlineTimer limite(30000);
    while (!g.Cancelado && !limite.hasExpired())
        QThread::msleep(5);
}

// Um arquivo de cem mil linhas gravadas devagar: a geração fica no meio dele até alguém parar.
std::atomic<int> g_linhasGravadas{0};
// GeraPorLista gets a list of 100000 zeros and calls the body once per element. Each call writes
// one "ABC" record, bumps the counter and sleeps 1 ms. A full run would take at least 100 s, so
// the tests cancel well before the end.
void GeraLinhasLentas(Geracao& g)
{
    GeraPorLista(
        g, [] { return QVector<int>(100000, 0); },
        [&](int) {
            Registro r;
            r.x(3, QStringLiteral("ABC"));
            g.grava(r);
            // The counter is atomic because the generation thread increments it while the test's
            // wait conditions read it.
            ++g_linhasGravadas;
            QThread::msleep(1);
        });
}

// Um arquivo de uma linha; depois a geração espera o botão de parar (no máximo 30 s).
void GeraUmaLinhaEEsperaParar(Geracao& g)
{
    // Writes one record and then waits. The file is complete before the wait begins, so the list
    // can show it as generated before the cancel.
    GeraPorLista(
        g, [] { return QVector<int>{0}; },
        [&](int) {
            Registro r;
            r.x(3, QStringLiteral("ABC"));
            g.grava(r);
        });
    QDeadlineTimer limite(30000);
    while (!g.Cancelado && !limite.hasExpired())
        QThread::msleep(5);
}

// Reads one key from the DOVAR section of the installation's parameter file, where the window
// stores its fields.
QString Ini(const InstalacaoJanelas& inst, const char* chave)
{
    return ArquivoIni::Le(inst.arquivoParametros(), QStringLiteral("DOVAR"), QString::fromLatin1(chave));
}

// Each test gets a fresh installation with two funding sources: 0001 linked to 0100, and 0002 with
// no link. The unlinked source is what makes FONTE.TXT come out with an error.
class GeracaoJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        inst = std::make_unique<InstalacaoJanelas>();
        inst->insereFonte(QStringLiteral("0001"), QStringLiteral("RECURSOS ORDINÁRIOS"), QStringLiteral("0100"));
        inst->insereFonte(QStringLiteral("0002"), QStringLiteral("CONVÊNIOS"), QString());
    }
    void TearDown() override
    {
        // The window is destroyed before the installation it reads from.
        janela.reset();
        inst.reset();
    }

    // Creates and shows a new window. Assigning janela destroys any window left from earlier in
    // the test.
    TfrmGeraArquivoTXT& abre()
    {
        janela = std::make_unique<TfrmGeraArquivoTXT>(msg);
        janela->resize(1100, 760);
        janela->show();
        return *janela;
    }

    // Os campos de uma geração de março pela prefeitura (unidade 1101), só com os arquivos dados.
    void preenche(const QString& pasta, const QStringList& grupos, const QStringList& arquivos)
    {
        TfrmGeraArquivoTXT& j = *janela;
        // Index 2 of the twelve-month combo is March.
        j.cboMes()->setCurrentIndex(2);
        j.edResponsavel()->setText(QStringLiteral("MARIA DAS DORES"));
        j.edCpf()->setText(QStringLiteral("12345678909"));
        j.cboTipoAto()->setEditText(QStringLiteral("2 - Decreto"));
        j.edPasta()->setText(pasta);
        j.edEntidade()->setText(QStringLiteral("1"));
        j.lblNomeEntidade()->setText(QStringLiteral("PREFEITURA MUNICIPAL"));
        j.edUnidade()->setText(QStringLiteral("1101"));
        // Each of the four groups is checked only when it appears in grupos.
        for (const char* g : {"BAS", "PRO", "ORC", "MEN"})
            j.chkGrupo(QString::fromLatin1(g))->setChecked(grupos.contains(QString::fromLatin1(g)));
        // Unticking mark-all and calling its handler directly clears every file, so only the names
        // in arquivos end up marked.
        j.chkMarcarDesmarcar()->setChecked(false);
        j.ChkMarcarDesmarcarClick();
        for (const QString& a : arquivos)
            j.marcaArquivo(a, true);
    }

    QTreeWidgetItem* linha(const QString& arquivo) const
    {
        // MatchFixedString is case-insensitive, so "Fonte.txt" finds the row whatever its case.
        const auto achados = janela->lvArquivos()->findItems(arquivo, Qt::MatchFixedString, 0);
        return achados.isEmpty() ? nullptr : achados.first();
    }

    std::unique_ptr<InstalacaoJanelas> inst;
    MensagensGravador msg;
    std::unique_ptr<TfrmGeraArquivoTXT> janela;
};

} // namespace

TEST_F(GeracaoJanela, AbreComOsCamposSalvosESemAsAbasOcultas)
{
    // These values are written before the window exists. The window picks them up when it is
    // built, which the checks below confirm.
    ArquivoIni ini(inst->arquivoParametros());
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("NOME"), QStringLiteral("JOÃO DA SILVA"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("CPF"), QStringLiteral("98765432100"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("TIPO"), QStringLiteral("9 - Resolução"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("PERIODO"), QStringLiteral("03 - Março"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("DATA"), QStringLiteral("15/01/2013"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("UNIDADE"), QStringLiteral("1"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("COD_UNIDADE"), QStringLiteral("1101"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("CHEIO"), QStringLiteral("True"));
    TfrmGeraArquivoTXT& j = abre();

    // The title and exercicio come from the installation's year, 2013.
    EXPECT_EQ(j.faixaTitulo()->texto(), QStringLiteral("S I G A  -  2013"));
    EXPECT_EQ(j.exercicio(), QStringLiteral("2013"));
    EXPECT_EQ(j.paginas()->currentWidget(), j.abaGeracao());
    EXPECT_FALSE(j.abaVisivel(j.abaSql()));
    EXPECT_FALSE(j.abaVisivel(j.abaLog()));
    EXPECT_TRUE(j.abaVisivel(j.abaSelecao()));
    EXPECT_FALSE(j.pnlProgresso()->isVisible());
    EXPECT_FALSE(j.chkIgnorarContas()->isVisible());
    EXPECT_FALSE(j.chkIgnorarContas()->isChecked());
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));

    EXPECT_EQ(j.edResponsavel()->text(), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(j.edCpf()->text(), QStringLiteral("98765432100"));
    EXPECT_EQ(j.cboTipoAto()->currentText(), QStringLiteral("9 - Resolução"));
    EXPECT_EQ(j.cboMes()->currentText(), QStringLiteral("03 - Março"));
    EXPECT_EQ(j.edDataMandato()->data(), QDate(2013, 1, 15));
    EXPECT_EQ(j.edUnidade()->text(), QStringLiteral("1101"));  // COD_UNIDADE vem depois e vale
    EXPECT_TRUE(j.chkSomentePreenchidos()->isChecked());
    // As datas só são calculadas quando o mês muda ou uma geração começa.
    EXPECT_TRUE(j.dataInicial().isEmpty());

    // Todos os nomes da lista começam marcados, em seis colunas.
    EXPECT_EQ(j.lstSelecao()->columnCount(), 6);
    for (const char* nome : {"ADCONT.TXT", "CARGO.TXT", "MOVBANCARIA.TXT", "UNIDORCA.TXT"})
        EXPECT_TRUE(j.arquivoMarcado(QString::fromLatin1(nome))) << nome;
    for (const char* g : {"BAS", "PRO", "ORC", "MEN"})
        EXPECT_TRUE(j.chkGrupo(QString::fromLatin1(g))->isChecked());
    EXPECT_TRUE(j.chkGrupo(QStringLiteral("BAS"))->toolTip().contains(QStringLiteral("\n(Escolha caso necessite")));
    EXPECT_TRUE(msg.itens.isEmpty()) << msg.textos().join(u'|').toStdString();
}

TEST_F(GeracaoJanela, TituloMesesEDatasDoMes)
{
    TfrmGeraArquivoTXT& j = abre();
    bool leiaute = false;
    // The layout version is shown in one of the labels, so every label is scanned for its text.
    for (QLabel* l : j.findChildren<QLabel*>())
        leiaute |= l->text() == QStringLiteral("Layout Versão 33.");
    EXPECT_TRUE(leiaute);
    ASSERT_EQ(j.cboMes()->count(), 12);
    EXPECT_EQ(j.cboMes()->itemText(0), QStringLiteral("01 - Janeiro"));
    EXPECT_EQ(j.cboMes()->itemText(11), QStringLiteral("12 - Dezembro"));
    EXPECT_FALSE(j.cboMes()->isEditable());

    // Dates are quoted 'dd.MM.yyyy' text. February 2013 ends on the 28th, because 2013 is not a
    // leap year.
    const struct {
        int indice;
        const char* inicial;
        const char* final;
    } casos[] = {{0, "'01.01.2013'", "'31.01.2013'"},
                 {1, "'01.02.2013'", "'28.02.2013'"},
                 {2, "'01.03.2013'", "'31.03.2013'"},
                 {3, "'01.04.2013'", "'30.04.2013'"},
                 {11, "'01.12.2013'", "'31.12.2013'"}};
    for (const auto& c : casos) {
        // Changing the index alone recalculates both dates.
        j.cboMes()->setCurrentIndex(c.indice);
        EXPECT_EQ(j.dataInicial(), QString::fromLatin1(c.inicial));
        EXPECT_EQ(j.dataFinal(), QString::fromLatin1(c.final));
    }
}

TEST_F(GeracaoJanela, GeracaoComErrosMostraLinhasCoresEOLog)
{
    TfrmGeraArquivoTXT& j = abre();
    preenche(inst->pastaSaida(), {QStringLiteral("BAS"), QStringLiteral("ORC")},
             {QStringLiteral("CARGO.TXT"), QStringLiteral("FONTE.TXT")});
    ASSERT_TRUE(GeraEEspera(j));

    ASSERT_FALSE(msg.itens.isEmpty());
    EXPECT_EQ(msg.itens.last().tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens.last().titulo, ATENCAO);
    EXPECT_EQ(msg.itens.last().texto,
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::ComErros);

    // As linhas: Cargo.txt sem informação, Fonte.txt gravado com erros e pintado de vermelho claro.
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 2);
    // Rows follow catalog order: Cargo first, then Fonte.
    QTreeWidgetItem* cargo = j.lvArquivos()->topLevelItem(0);
    QTreeWidgetItem* fonte = j.lvArquivos()->topLevelItem(1);
    EXPECT_EQ(cargo->text(0), QStringLiteral("Cargo.txt"));
    EXPECT_EQ(cargo->text(1), QStringLiteral("Cadastro/Cargos"));
    EXPECT_EQ(cargo->text(2), QString());
    EXPECT_EQ(Imagem(cargo->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::SemInformacao)));
    EXPECT_EQ(fonte->text(0), QStringLiteral("Fonte.txt"));
    EXPECT_EQ(fonte->text(1), QStringLiteral("Orçamento/Fontes de Recurso"));
    EXPECT_EQ(fonte->text(2), QStringLiteral("4"));  // cabeçalho, duas fontes, rodapé
    // A data da lista vem do relógio da geração (SOURCE_DATE_EPOCH quando definido).
    EXPECT_EQ(fonte->text(3), AgoraGeracao().date().toString(QStringLiteral("dd/MM/yyyy")));
    // 164 + 2 x 109 + 13 = 395 bytes = 0,39 Kb
    EXPECT_EQ(fonte->text(4), QStringLiteral("0,39 Kb"));
    EXPECT_EQ(fonte->text(5), QStringLiteral("COM ERROS!"));
    EXPECT_EQ(Imagem(fonte->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::Incorreto)));
    // All six columns get the light red background, not only the name.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(fonte->background(c).color(), QColor(255, 230, 230)) << c;
    EXPECT_NE(cargo->background(0).color(), QColor(255, 230, 230));
    EXPECT_TRUE(QFile::exists(inst->pastaSaida() + QStringLiteral("Fonte.txt")));
    // Cargo.txt had no information, so no file is written for it.
    EXPECT_FALSE(QFile::exists(inst->pastaSaida() + QStringLiteral("Cargo.txt")));

    // O fim da geração com erros: aba do log mostrada e selecionada, "Imprimir" disponível.
    EXPECT_TRUE(j.abaVisivel(j.abaLog()));
    EXPECT_EQ(j.paginas()->currentWidget(), j.abaLog());
    EXPECT_TRUE(j.btnImprimir()->isEnabled());
    EXPECT_FALSE(j.btnImprimir()->isHidden());
    EXPECT_TRUE(j.btnGerar()->isEnabled());
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(j.pbGeral()->maximum(), 25);  // BAS 2 + ORC 23
    EXPECT_EQ(j.pbGeral()->value(), 25);
    EXPECT_FALSE(j.pnlProgresso()->isHidden());

    // One error row, for source 0002, which has no link.
    ASSERT_EQ(j.grdErros()->rowCount(), 1);
    const QStringList cabecalhos{QStringLiteral("..."), QStringLiteral("SEQ"), QStringLiteral("TIPO"),
                                 QStringLiteral("CHAVE"), QStringLiteral("ERRO"), QStringLiteral("SOLUÇÃO")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(j.grdErros()->horizontalHeaderItem(c)->text(), cabecalhos[c]);
    EXPECT_EQ(j.grdErros()->item(0, 0)->text(), QStringLiteral("E"));
    EXPECT_EQ(j.grdErros()->item(0, 2)->text().trimmed(), QStringLiteral("FONTE DE RECURSO"));
    EXPECT_EQ(j.grdErros()->item(0, 3)->text().trimmed(), QStringLiteral("0002"));
    // O painel sob a grade mostra a linha atual com os textos inteiros: chave, erro e a solução
    // completa (a da dica), que a grade corta.
    const QString detalhe = j.detalheErro()->toPlainText();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("CHAVE: 0002"))) << detalhe.toStdString();
    EXPECT_TRUE(detalhe.contains(j.grdErros()->item(0, 4)->text().trimmed())) << detalhe.toStdString();
    // The full solution is in the cell's tooltip with \r separators. They are turned into \n to
    // match the panel text.
    EXPECT_TRUE(detalhe.contains(j.grdErros()->item(0, 5)->toolTip().trimmed().replace(u'\r', u'\n')))
        << detalhe.toStdString();

    // Os campos foram gravados no início da geração.
    EXPECT_EQ(Ini(*inst, "NOME"), QStringLiteral("MARIA DAS DORES"));
    EXPECT_EQ(Ini(*inst, "CPF"), QStringLiteral("12345678909"));
    EXPECT_EQ(Ini(*inst, "TIPO"), QStringLiteral("2 - Decreto"));
    EXPECT_EQ(Ini(*inst, "PERIODO"), QStringLiteral("03 - Março"));
    // CAMINHO holds the output folder. UNIDADE and COD_UNIDADE both receive the unit field.
    EXPECT_EQ(Ini(*inst, "CAMINHO"), inst->pastaSaida());
    EXPECT_EQ(Ini(*inst, "UNIDADE"), QStringLiteral("1101"));
    EXPECT_EQ(Ini(*inst, "COD_UNIDADE"), QStringLiteral("1101"));
    EXPECT_EQ(Ini(*inst, "COD_ENT"), QStringLiteral("1"));
    EXPECT_EQ(Ini(*inst, "NOME_ENT"), QStringLiteral("PREFEITURA MUNICIPAL"));
    // CHEIO is "False" because preenche never ticks the only-filled box.
    EXPECT_EQ(Ini(*inst, "CHEIO"), QStringLiteral("False"));
    EXPECT_EQ(j.dataInicial(), QStringLiteral("'01.03.2013'"));

    // O log das consultas recebeu o bloco do FONTE.TXT (a aba continua escondida).
    EXPECT_TRUE(j.memSql()->toPlainText().contains(
        QStringLiteral("--############ FONTE.TXT (Orçamento/Fontes de Recurso) ############")));
    // The SQL log is filled even while its tab stays hidden.
    EXPECT_FALSE(j.abaVisivel(j.abaSql()));

    // "Imprimir": a prévia do relatório de erros, com a gravação em PDF.
    QString tituloPrevia;
    bool temSalvarPdf = false;
    // Registered before the click, because the preview blocks while it is open. The handler
    // records the title and whether a "Salvar em PDF..." action exists, then rejects the dialog
    // without printing.
    QuandoModal("QPrintPreviewDialog", [&](QWidget* w) {
        tituloPrevia = w->windowTitle();
        for (QAction* a : w->findChildren<QAction*>())
            temSalvarPdf |= a->text() == QStringLiteral("Salvar em PDF...");
        static_cast<QDialog*>(w)->reject();
    });
    j.btnImprimir()->click();
    EXPECT_EQ(tituloPrevia, QStringLiteral("Visualização - RELATORIO DE ERROS EXPORTAÇÃO SIGA"));
    EXPECT_TRUE(temSalvarPdf);

    // Segunda geração com a fonte relacionada: lista e log refeitos, sucesso.
    inst->executa(QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = '0100' WHERE FONCODIGO = '0002'"));
    msg.limpa();
    ASSERT_TRUE(GeraEEspera(j));
    ASSERT_FALSE(msg.itens.isEmpty());
    EXPECT_EQ(msg.itens.last().tipo, Mensagens::Tipo::Informacao);
    EXPECT_EQ(msg.itens.last().texto,
              QStringLiteral("Operação Concluida com Sucesso!\r\rArquivos Gerados em: ") + inst->pastaSaida());
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 2);
    fonte = j.lvArquivos()->topLevelItem(1);
    // The status column, the icon and the colour all go back to the generated state.
    EXPECT_EQ(fonte->text(5), QString());
    EXPECT_EQ(Imagem(fonte->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::Gerado)));
    EXPECT_NE(fonte->background(0).color(), QColor(255, 230, 230));
    EXPECT_EQ(j.grdErros()->rowCount(), 0);
    EXPECT_FALSE(j.abaVisivel(j.abaLog()));
    EXPECT_TRUE(j.btnImprimir()->isHidden());
    EXPECT_EQ(j.paginas()->currentWidget(), j.abaGeracao());
}

TEST_F(GeracaoJanela, SomentePreenchidosTiraAsLinhasSemInformacao)
{
    TfrmGeraArquivoTXT& j = abre();
    preenche(inst->pastaSaida(), {QStringLiteral("BAS"), QStringLiteral("ORC")},
             {QStringLiteral("CARGO.TXT"), QStringLiteral("CONSUMO.TXT"), QStringLiteral("FONTE.TXT")});
    j.chkSomentePreenchidos()->setChecked(true);
    ASSERT_TRUE(GeraEEspera(j));
    // Cargo and Consumo produce no data, so with the box ticked only Fonte.txt is listed.
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 1);
    EXPECT_EQ(j.lvArquivos()->topLevelItem(0)->text(0), QStringLiteral("Fonte.txt"));
    // The ticked box is stored as CHEIO "True" when generation starts.
    EXPECT_EQ(Ini(*inst, "CHEIO"), QStringLiteral("True"));
}

TEST_F(GeracaoJanela, VerificacaoRecusaSemMexerEmNada)
{
    TfrmGeraArquivoTXT& j = abre();
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    // Each case breaks one field of a fully filled form. The CPF case expects the same text as the
    // name case, so only the focused widget tells those two apart.
    const struct {
        std::function<void()> estraga;
        const char* texto;
        QWidget* foco;
    } casos[] = {
        {[&] { j.cboMes()->setCurrentIndex(-1); }, "Escolha o Mês de Referência!", j.cboMes()},
        {[&] { j.edResponsavel()->clear(); }, "O Campo Nome do Responsável não pode Ficar em Branco!",
         j.edResponsavel()},
        {[&] { j.edCpf()->clear(); }, "O Campo Nome do Responsável não pode Ficar em Branco!", j.edCpf()},
        {[&] { j.edEntidade()->clear(); }, "Escolha uma Entidade Contábil!", j.edEntidade()},
    };
    // The window must be active for the focus checks to mean anything.
    QApplication::setActiveWindow(&j);
    for (const auto& c : casos) {
        // The form is refilled on every round, so only one field is broken at a time.
        preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
        c.estraga();
        msg.limpa();
        ASSERT_TRUE(GeraEEspera(j)) << c.texto;
        ASSERT_EQ(msg.itens.size(), 1) << c.texto;
        EXPECT_EQ(msg.itens[0].texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(msg.itens[0].titulo, ATENCAO);
        EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Recusada);
        EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));
        EXPECT_TRUE(j.btnGerar()->isEnabled());
        EXPECT_EQ(j.lvArquivos()->topLevelItemCount(), 0);
        // Focus may land on an inner child of the field, hence isAncestorOf.
        EXPECT_TRUE(c.foco->hasFocus() || c.foco->isAncestorOf(QApplication::focusWidget())) << c.texto;
    }
    // A refused run writes nothing to the output folder.
    EXPECT_FALSE(QFile::exists(inst->pastaSaida() + QStringLiteral("Fonte.txt")));
}

TEST_F(GeracaoJanela, CancelarParaNoFimDoArquivoAtual)
{
    // O Cargo.txt de sempre, com a geração parada no fim dele até o clique chegar.
    const QVector<EntradaCatalogo> ordem = {comGerador("CARGO.TXT", GeraCargoEEsperaParar),
                                            *EntradaPorNome(QStringLiteral("FONTE.TXT"))};
    TfrmGeraArquivoTXT& j = abre();
    j.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("BAS"), QStringLiteral("ORC")},
             {QStringLiteral("CARGO.TXT"), QStringLiteral("FONTE.TXT")});
    j.btnGerar()->click();
    // The Cargo row appearing means Cargo's generator has finished and the thread is sitting in
    // its wait loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.lvArquivos()->topLevelItemCount() > 0; }, 30000));
    const QString rotuloDurante = j.btnParar()->text();
    j.btnParar()->click();
    // Gerar is still disabled right after the click, because stopping takes effect only when the
    // current file ends.
    const bool gerarHabilitadoDurante = j.btnGerar()->isEnabled();
    ASSERT_TRUE(EsperaFimDaGeracao(j));

    EXPECT_EQ(rotuloDurante, QStringLiteral("Cancelar"));
    EXPECT_FALSE(gerarHabilitadoDurante);
    // Even though Cargo.txt was finished, the cancel leaves the output folder as it was.
    EXPECT_TRUE(msg.textos().contains(QStringLiteral("Operação Cancelada!!\r\rNenhum arquivo foi gravado: a pasta ") +
                                      inst->pastaSaida() + QStringLiteral(" ficou como estava.")))
        << msg.textos().join('|').toStdString();
    // Fonte.txt never started, so only the Cargo row remains.
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 1);
    EXPECT_EQ(j.lvArquivos()->topLevelItem(0)->text(0), QStringLiteral("Cargo.txt"));
    EXPECT_FALSE(QFile::exists(inst->pastaSaida() + QStringLiteral("Fonte.txt")));
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.btnGerar()->isEnabled());
    EXPECT_FALSE(j.emExecucao());
}

TEST_F(GeracaoJanela, JanelaRespondeDuranteAGeracaoECancelarParaNoMeioDoArquivo)
{
    // A single slow file keeps the generation busy until the test stops it.
    const QVector<EntradaCatalogo> ordem = {comGerador("FONTE.TXT", GeraLinhasLentas)};
    TfrmGeraArquivoTXT& j = abre();
    j.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    g_linhasGravadas = 0;
    j.btnGerar()->click();
    EXPECT_TRUE(j.emExecucao());

    // O laço de eventos da janela roda enquanto o arquivo é gravado.
    int disparos = 0;
    // Ticks of a 10 ms timer prove that the window's event loop runs while the thread writes. The
    // wait needs both more than 50 lines and at least 3 ticks.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++disparos; });
    relogio.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_linhasGravadas > 50 && disparos >= 3; }, 30000));
    relogio.stop();
    ASSERT_TRUE(j.emExecucao());
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 1);
    EXPECT_EQ(Imagem(j.lvArquivos()->topLevelItem(0)->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::SendoPreenchido)));

    j.btnParar()->click();
    // The click moves the state to Cancelando right away. The stop button shows "Cancelando..."
    // and stays disabled until the thread stops.
    EXPECT_EQ(j.controle().estado(), EstadoGeracao::Cancelando);
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Cancelando..."));
    EXPECT_FALSE(j.btnParar()->isEnabled());
    EXPECT_FALSE(j.btnGerar()->isEnabled());
    ASSERT_TRUE(EsperaFimDaGeracao(j, 30000));

    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Cancelada);
    EXPECT_LT(g_linhasGravadas, 100000);
    // Nada pela metade na pasta: nem o arquivo nem o temporário dele.
    EXPECT_EQ(QDir(inst->pastaSaida()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Imagem(j.lvArquivos()->topLevelItem(0)->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::NaoGerado)));
    // The overall bar counts one file, and it did not finish.
    EXPECT_EQ(j.pbGeral()->maximum(), 1);
    EXPECT_EQ(j.pbGeral()->value(), 0);
    EXPECT_GT(j.pbArquivo()->maximum(), 0);  // a barra do arquivo não fica girando
    EXPECT_EQ(msg.textos(), QStringList{QStringLiteral("Operação Cancelada!!\r\rNenhum arquivo foi gravado: a pasta ") +
                                        inst->pastaSaida() + QStringLiteral(" ficou como estava.")});
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.btnParar()->isEnabled());
    EXPECT_TRUE(j.btnGerar()->isEnabled());
    EXPECT_TRUE(j.edPasta()->isEnabled());
}

// Um arquivo já gravado por uma geração cancelada não vai para a pasta, e a lista deixa de
// mostrá-lo como gerado (o arquivo do mês anterior continua lá).
TEST_F(GeracaoJanela, CanceladaNaoMostraComoGeradoOQueNaoFoiParaAPasta)
{
    const QVector<EntradaCatalogo> ordem = {comGerador("FONTE.TXT", GeraUmaLinhaEEsperaParar)};
    {
        // A previous month's Fonte.txt containing "fevereiro" is planted first. It must survive
        // the cancelled run.
        ASSERT_TRUE(QDir().mkpath(inst->pastaSaida()));
        QFile anterior(inst->pastaSaida() + QStringLiteral("Fonte.txt"));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("fevereiro");
    }
    TfrmGeraArquivoTXT& j = abre();
    j.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    j.btnGerar()->click();
    // A filled column 2, the record count, means the file was finished and is listed as generated.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return j.lvArquivos()->topLevelItemCount() > 0 && !j.lvArquivos()->topLevelItem(0)->text(2).isEmpty();
        },
        30000));
    EXPECT_EQ(Imagem(j.lvArquivos()->topLevelItem(0)->icon(0)), Imagem(IconeStatusArquivo(StatusArquivo::Gerado)));
    j.btnParar()->click();
    ASSERT_TRUE(EsperaFimDaGeracao(j));
    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Cancelada);
    QTreeWidgetItem* fonte = j.lvArquivos()->topLevelItem(0);
    // After the cancel, the row goes back to not generated, its counts are cleared, and the old
    // file keeps its content.
    EXPECT_EQ(Imagem(fonte->icon(0)), Imagem(IconeStatusArquivo(IconeArquivo::NaoGerado)));
    EXPECT_TRUE(fonte->text(2).isEmpty());  // sem registros nem tamanho
    QFile anterior(inst->pastaSaida() + QStringLiteral("Fonte.txt"));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("fevereiro"));
}

TEST_F(GeracaoJanela, DuranteAGeracaoNadaAbreOutraJanelaOuProcesso)
{
    QTemporaryDir tmp;
    const QString saida = tmp.filePath(QStringLiteral("argv.txt"));
    // The editor is set to a script that records its arguments. Any launch would therefore create
    // saida.
    GravaCaminhoEditor(CriaScriptArgumentos(tmp.filePath(QStringLiteral("bin")), saida));
    const QVector<EntradaCatalogo> ordem = {comGerador("FONTE.TXT", GeraLinhasLentas)};
    TfrmGeraArquivoTXT& j = abre();
    j.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    g_linhasGravadas = 0;
    // Counts geracaoComecou, so a second start would show up as a count of 2.
    QSignalSpy comecos(&j, &TfrmGeraArquivoTXT::geracaoComecou);
    j.btnGerar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.lvArquivos()->topLevelItemCount() > 0 && g_linhasGravadas > 0; }, 30000));

    const QList<QWidget*> bloqueados{j.btnGerar(), j.btnSequencia(), j.btnPasta(), j.btnPesquisa(),
                                     j.edPasta(),  j.edEntidade(),   j.cboMes(),   j.lstSelecao()};
    for (QWidget* w : bloqueados)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Nem pelos atalhos: a pesquisa, a pasta e a sequência não abrem; "Gerar" não começa outra.
    QStringList abertas;
    // Each handler records any search, folder or sequence window that opens. Such a window would
    // mean a control was not blocked.
    for (const char* classe : {"TFrmPesquisaEmpresa", "QFileDialog", "TFrmErros"})
        QuandoModal(
            classe,
            [&, classe](QWidget* w) {
                abertas << QString::fromLatin1(classe);
                w->close();
            },
            300);
    // The slots are called directly, which bypasses the disabled buttons the way a keyboard
    // shortcut would.
    j.BtnPesquisaClick();
    j.BtnPastaClick();
    j.BtnSequenciaClick();
    j.BtnGeraArqClick();
    // O duplo clique na linha do arquivo sendo gravado não abre o editor.
    emit j.lvArquivos()->itemDoubleClicked(j.lvArquivos()->topLevelItem(0), 0);
    QTest::qWait(400);  // também o fim das esperas de QuandoModal
    EXPECT_EQ(abertas, QStringList());
    EXPECT_FALSE(QFile::exists(saida));
    // Only the first click started a generation.
    EXPECT_EQ(comecos.count(), 1);
    EXPECT_TRUE(j.emExecucao());

    j.btnParar()->click();
    ASSERT_TRUE(EsperaFimDaGeracao(j, 30000));
    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Cancelada);
    EXPECT_TRUE(j.btnSequencia()->isEnabled());
    EXPECT_TRUE(j.edEntidade()->isEnabled());
}

TEST_F(GeracaoJanela, FecharOuDesfazerAJanelaDuranteAGeracaoCancelaEEspera)
{
    const QVector<EntradaCatalogo> ordem = {comGerador("FONTE.TXT", GeraLinhasLentas)};
    // Fechar: a janela continua aberta, cancelando, e fecha quando a geração para.
    TfrmGeraArquivoTXT& j = abre();
    j.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    g_linhasGravadas = 0;
    j.btnGerar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_linhasGravadas > 10; }, 30000));
    // A close request during generation is refused. It starts a cancel, and the window closes by
    // itself once the thread ends.
    EXPECT_FALSE(j.close());
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.controle().estado(), EstadoGeracao::Cancelando);
    ASSERT_TRUE(EsperaFimDaGeracao(j, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !j.isVisible(); }, 5000));
    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Cancelada);
    EXPECT_FALSE(QFile::exists(inst->pastaSaida() + QStringLiteral("Fonte.txt")));

    // Desfeita no meio (o programa saindo): cancela, espera a thread e não mostra mais nada.
    janela.reset();
    msg.limpa();
    TfrmGeraArquivoTXT& outra = abre();
    outra.usaOrdem(&ordem);
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    g_linhasGravadas = 0;
    outra.btnGerar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_linhasGravadas > 10; }, 30000));
    // Destroying the window in the middle cancels the generation and waits for the thread. After
    // that the counter no longer moves, no file or temporary file is left, and no message is
    // shown.
    janela.reset();
    const int gravadas = g_linhasGravadas;
    QTest::qWait(100);
    EXPECT_EQ(g_linhasGravadas, gravadas);  // a thread acabou junto com a janela
    EXPECT_LT(gravadas, 100000);
    EXPECT_EQ(QDir(inst->pastaSaida()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(msg.itens.isEmpty()) << msg.textos().join(u'|').toStdString();
}

TEST_F(GeracaoJanela, FalhaNoMeioDeixaCancelarQueReabilitaAGeracao)
{
    // Sem a tabela das fontes, o FONTE.TXT falha depois de o Cargo.txt ter passado.
    inst->executa(QStringLiteral("DROP TABLE FONCODIGO"));
    TfrmGeraArquivoTXT& j = abre();
    preenche(inst->pastaSaida(), {QStringLiteral("BAS"), QStringLiteral("ORC")},
             {QStringLiteral("CARGO.TXT"), QStringLiteral("FONTE.TXT")});
    // A failed file gives Falhou and an error that names Fonte.txt. Parar then reads "Cancelar"
    // and Gerar stays disabled until the user acknowledges.
    ASSERT_TRUE(GeraEEspera(j));
    EXPECT_EQ(j.ultimoResultado(), ResultadoExecucao::Falhou);
    ASSERT_FALSE(msg.itens.isEmpty());
    EXPECT_EQ(msg.itens.last().tipo, Mensagens::Tipo::Erro);
    EXPECT_TRUE(msg.itens.last().texto.contains(QStringLiteral("Fonte.txt"))) << msg.itens.last().texto.toStdString();
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(j.btnGerar()->isEnabled());
    EXPECT_FALSE(QFile::exists(inst->pastaSaida() + QStringLiteral("Fonte.txt")));

    // O botão de parar devolve a geração e passa a fechar.
    j.btnParar()->click();
    // The first click only re-enables Gerar. The second click, now labelled "Fechar", hides the
    // window.
    EXPECT_TRUE(j.btnGerar()->isEnabled());
    EXPECT_EQ(j.btnParar()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.isVisible());
    j.btnParar()->click();
    EXPECT_FALSE(j.isVisible());
}

TEST_F(GeracaoJanela, CtrlF10AlternaAAbaSql)
{
    TfrmGeraArquivoTXT& j = abre();
    // The Ctrl+F10 shortcut is delivered only to the active window.
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.edResponsavel()->setFocus();
    QTest::keyClick(j.edResponsavel(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(j.abaVisivel(j.abaSql()));
    EXPECT_EQ(j.paginas()->currentWidget(), j.abaSql());
    EXPECT_TRUE(j.memSql()->isReadOnly());
    // Pressing it again from inside the SQL memo hides the tab and returns to the generation page.
    QTest::keyClick(j.memSql(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(j.abaVisivel(j.abaSql()));
    EXPECT_EQ(j.paginas()->currentWidget(), j.abaGeracao());
}

TEST_F(GeracaoJanela, EnterSetasEPastaLevamAoProximoCampo)
{
    TfrmGeraArquivoTXT& j = abre();
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.edResponsavel()->setFocus();
    // Return and the arrow keys move between fields. Return in the folder field jumps to the
    // entity, and Return in the month combo jumps to the responsible.
    QTest::keyClick(j.edResponsavel(), Qt::Key_Return);
    EXPECT_TRUE(j.edCpf()->hasFocus());
    QTest::keyClick(j.edCpf(), Qt::Key_Up);
    EXPECT_TRUE(j.edResponsavel()->hasFocus());
    QTest::keyClick(j.edResponsavel(), Qt::Key_Down);
    EXPECT_TRUE(j.edCpf()->hasFocus());
    j.edPasta()->setFocus();
    QTest::keyClick(j.edPasta(), Qt::Key_Return);
    EXPECT_TRUE(j.edEntidade()->hasFocus());
    j.cboMes()->setFocus();
    QTest::keyClick(j.cboMes(), Qt::Key_Return);
    EXPECT_TRUE(j.edResponsavel()->hasFocus());
}

TEST_F(GeracaoJanela, SaidaDaEntidadePreencheUnidadeEResponsavel)
{
    TfrmGeraArquivoTXT& j = abre();
    // A preset unit shows that looking up the entity overwrites it.
    j.edUnidade()->setText(QStringLiteral("9999"));
    j.edEntidade()->setText(QStringLiteral("1"));
    // Calling the exit handler directly stands for leaving the field. Company 1 has code 1101, so
    // the unit, name, responsible and CPF are all filled.
    j.EdEmpresaExit();
    EXPECT_EQ(j.edUnidade()->text(), QStringLiteral("1101"));
    EXPECT_EQ(j.lblNomeEntidade()->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(j.edResponsavel()->text(), QStringLiteral("MARIA DAS DORES"));
    EXPECT_EQ(j.edCpf()->text(), QStringLiteral("12345678909"));
    EXPECT_TRUE(msg.itens.isEmpty());

    // Sem código do tribunal: a unidade fica vazia e vem o aviso.
    j.edEntidade()->setText(QStringLiteral("2"));
    j.EdEmpresaExit();
    // Company 2 has no code, so the unit is cleared and the field's warning is shown.
    EXPECT_EQ(j.edUnidade()->text(), QString());
    EXPECT_EQ(j.lblNomeEntidade()->text(), QStringLiteral("CAMARA MUNICIPAL"));
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].texto, AvisoUnidadeGestoraCampo());

    // Campo vazio: limpa o nome.
    j.edEntidade()->clear();
    j.EdEmpresaExit();
    EXPECT_EQ(j.lblNomeEntidade()->text(), QString());
}

TEST_F(GeracaoJanela, TabNoCampoDaEntidadeFazAConsulta)
{
    TfrmGeraArquivoTXT& j = abre();
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.edEntidade()->setFocus();
    j.edEntidade()->clear();
    QTest::keyClicks(j.edEntidade(), QStringLiteral("3"));
    // Tab leaves the field, and that alone runs the lookup. Company 3 gives unit 1102.
    QTest::keyClick(j.edEntidade(), Qt::Key_Tab);
    EXPECT_FALSE(j.edEntidade()->hasFocus());
    EXPECT_EQ(j.edUnidade()->text(), QStringLiteral("1102"));
    EXPECT_EQ(j.lblNomeEntidade()->text(), QStringLiteral("FUNDO MUNICIPAL DE SAUDE"));
}

TEST_F(GeracaoJanela, EntidadeInexistenteAbreAPesquisa)
{
    TfrmGeraArquivoTXT& j = abre();
    QStringList nomes;
    // Registered before the exit handler that opens the search. Company 99 does not exist, so the
    // search window opens, listing by name.
    QuandoModal("TFrmPesquisaEmpresa", [&](QWidget* w) {
        auto* p = static_cast<TFrmPesquisaEmpresa*>(w);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Pesquisa de Empresas"));
        for (int r = 0; r < p->modelo()->rowCount(); ++r)
            nomes << p->modelo()->linha(r).nome;
        // Escolhe o fundo de saúde (unidade 1102).
        for (int r = 0; r < p->modelo()->rowCount(); ++r)
            if (p->modelo()->linha(r).empresa == QLatin1String("3"))
                p->grade()->setCurrentIndex(p->modelo()->index(r, 0));
        p->botaoOk()->click();
    });
    j.edEntidade()->setText(QStringLiteral("99"));
    j.EdEmpresaExit();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("CAMARA MUNICIPAL"), QStringLiteral("FUNDO MUNICIPAL DE SAUDE"),
                                  QStringLiteral("PREFEITURA MUNICIPAL")}));
    EXPECT_EQ(j.edEntidade()->text(), QStringLiteral("3"));
    EXPECT_EQ(j.lblNomeEntidade()->text(), QStringLiteral("FUNDO MUNICIPAL DE SAUDE"));
    EXPECT_EQ(j.edUnidade()->text(), QStringLiteral("1102"));

    // Pela pesquisa, uma entidade sem código dá o aviso da pesquisa.
    QuandoModal("TFrmPesquisaEmpresa", [&](QWidget* w) {
        auto* p = static_cast<TFrmPesquisaEmpresa*>(w);
        // In name order, row 0 is the company with no code.
        p->grade()->setCurrentIndex(p->modelo()->index(0, 0));  // CAMARA MUNICIPAL
        p->botaoOk()->click();
    });
    // Through the search button, a missing code gives AvisoUnidadeGestoraPesquisa instead of the
    // field's warning.
    j.BtnPesquisaClick();
    EXPECT_EQ(j.edEntidade()->text(), QStringLiteral("2"));
    EXPECT_EQ(j.edUnidade()->text(), QString());
    ASSERT_FALSE(msg.itens.isEmpty());
    EXPECT_EQ(msg.itens.last().texto, AvisoUnidadeGestoraPesquisa());

    // Cancelar não muda nada.
    QuandoModal("TFrmPesquisaEmpresa", [](QWidget* w) { static_cast<TFrmPesquisaEmpresa*>(w)->botaoCancela()->click(); });
    // Cancelling the search leaves the entity as it was.
    j.BtnPesquisaClick();
    EXPECT_EQ(j.edEntidade()->text(), QStringLiteral("2"));
}

TEST_F(GeracaoJanela, DuploCliqueAbreOArquivoNoEditorComoUmArgumento)
{
    // Pasta com brancos e aspas: o editor recebe o caminho inteiro como um só argumento.
    const QString pasta = inst->pasta() + QStringLiteral("saída \"com\" 'aspas' $(x)/");
    QTemporaryDir tmp;
    const QString saida = tmp.filePath(QStringLiteral("argv.txt"));
    // The script writes its arguments to saida, one per line, as the final check reads them.
    const QString editor = CriaScriptArgumentos(tmp.filePath(QStringLiteral("bin")), saida);

    TfrmGeraArquivoTXT& j = abre();
    preenche(pasta, {QStringLiteral("BAS"), QStringLiteral("ORC")},
             {QStringLiteral("CARGO.TXT"), QStringLiteral("FONTE.TXT")});
    ASSERT_TRUE(GeraEEspera(j));
    ASSERT_EQ(j.lvArquivos()->topLevelItemCount(), 2);
    ASSERT_TRUE(QFile::exists(pasta + QStringLiteral("Fonte.txt")));

    // Sem editor definido: o aviso.
    msg.limpa();
    // With no editor set, double-clicking only shows the information message.
    emit j.lvArquivos()->itemDoubleClicked(linha(QStringLiteral("Fonte.txt")), 0);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Informacao);
    EXPECT_EQ(msg.itens[0].texto,
              QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre "
                             "no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."));

    GravaCaminhoEditor(editor);
    msg.limpa();
    // Linha sem informação: nada acontece.
    emit j.lvArquivos()->itemDoubleClicked(linha(QStringLiteral("Cargo.txt")), 0);
    // The pause gives a wrongly launched process time to write saida.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(saida));

    emit j.lvArquivos()->itemDoubleClicked(linha(QStringLiteral("Fonte.txt")), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(saida).size() > 0; }, 10000));
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One non-empty line equal to the full path shows that spaces, quotes and $(x) reached the
    // editor as one argument, with nothing expanded.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts),
              QStringList{pasta + QStringLiteral("Fonte.txt")});
    EXPECT_TRUE(msg.itens.isEmpty());
}

TEST_F(GeracaoJanela, SequenciaDeImportacaoListaOsTxtDaPasta)
{
    TfrmGeraArquivoTXT& j = abre();
    preenche(inst->pastaSaida(), {QStringLiteral("ORC")}, {QStringLiteral("FONTE.TXT")});
    ASSERT_TRUE(GeraEEspera(j));
    // An uppercase .TXT file and a .doc file are added. The list must match the extension
    // regardless of case and leave other extensions out.
    QFile outro(inst->pastaSaida() + QStringLiteral("Cargo.TXT"));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.close();
    QFile naoTxt(inst->pastaSaida() + QStringLiteral("leia.doc"));
    ASSERT_TRUE(naoTxt.open(QIODevice::WriteOnly));
    naoTxt.close();

    QString texto, titulo, cabecalho;
    int tag = -1;
    QuandoModal("TFrmErros", [&](QWidget* w) {
        auto* e = static_cast<TFrmErros*>(w);
        texto = e->texto();
        titulo = e->windowTitle();
        cabecalho = e->cabecalho();
        tag = e->tag();
        const Relatorio r = e->relatorio();
        EXPECT_EQ(r.titulo, QStringLiteral("SEQUENCIA DE IMPORTAÇÃO"));
        EXPECT_EQ(r.subtitulo, QStringLiteral("LISTA PARA IMPORTAÇÃO SIGFIS"));
        EXPECT_EQ(r.cliente.nome, QStringLiteral("PREFEITURA MUNICIPAL DE SÃO TESTE"));
        // Verificar does nothing in this mode, so the window must still be visible.
        e->botaoVerificar()->click();  // sem ação
        EXPECT_TRUE(e->isVisible());
        e->botaoSair()->click();
    });
    j.btnSequencia()->click();

    EXPECT_EQ(titulo, QStringLiteral("Relação de Arquivos para Importar"));
    EXPECT_EQ(cabecalho, QStringLiteral("SEQUENCIA DE ARQUIVOS PARA IMPORTAR NO SIGA"));
    EXPECT_EQ(tag, 2);
    const QStringList linhas = texto.split(u'\n');
    ASSERT_GE(linhas.size(), 8);
    // The header is the title line, the folder line, a line of 98 '=' characters and a blank line.
    EXPECT_EQ(linhas[0], QStringLiteral("====================== ARQUIVOS ENCONTRADOS NO DIRETORIO  "
                                        "========================================"));
    EXPECT_EQ(linhas[1], QStringLiteral("====================== ") + inst->pastaSaida());
    EXPECT_EQ(linhas[2], QString(98, u'='));
    EXPECT_EQ(linhas[3], QString());
    // Each file line is 11 spaces, then the file name and its catalog description, separated by
    // '|'.
    EXPECT_TRUE(linhas.contains(QStringLiteral("           Fonte.txt|Orçamento/Fontes de Recurso")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("           Cargo.TXT|Cadastro/Cargos")));
    EXPECT_EQ(linhas.count(QString(98, u'-')), 2);
    EXPECT_FALSE(texto.contains(QStringLiteral("leia.doc")));
}

TEST_F(GeracaoJanela, FecharGravaOsCampos)
{
    TfrmGeraArquivoTXT& j = abre();
    // Index 4 is May.
    j.cboMes()->setCurrentIndex(4);
    j.edResponsavel()->setText(QStringLiteral("ANA PAULA"));
    j.edDataMandato()->defineData(QDate(2013, 1, 1));
    j.chkSomentePreenchidos()->setChecked(true);
    // With no generation running, close is accepted and writes the fields to DOVAR.
    EXPECT_TRUE(j.close());
    EXPECT_EQ(Ini(*inst, "NOME"), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(Ini(*inst, "PERIODO"), QStringLiteral("05 - Maio"));
    EXPECT_EQ(Ini(*inst, "DATA"), QStringLiteral("01/01/2013"));
    EXPECT_EQ(Ini(*inst, "CHEIO"), QStringLiteral("True"));

    // Reaberta, mostra o que foi gravado.
    janela.reset();
    // The reopened window reads the values just saved.
    TfrmGeraArquivoTXT& outra = abre();
    EXPECT_EQ(outra.edResponsavel()->text(), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(outra.cboMes()->currentText(), QStringLiteral("05 - Maio"));
    EXPECT_EQ(outra.edDataMandato()->data(), QDate(2013, 1, 1));
}

TEST(EditData, VazioMostraZerosEDataValidaVolta)
{
    // An empty EditData shows the zero mask and returns an invalid date.
    EditData d;
    EXPECT_TRUE(d.vazia());
    EXPECT_EQ(d.texto(), QStringLiteral("00/00/0000"));
    EXPECT_FALSE(d.data().isValid());
    d.defineData(QDate(2013, 3, 31));
    EXPECT_FALSE(d.vazia());
    EXPECT_EQ(d.texto(), QStringLiteral("31/03/2013"));
    EXPECT_EQ(d.data(), QDate(2013, 3, 31));
    // Unreadable text empties the field. 29/02/2012 is accepted because 2012 is a leap year.
    d.defineTexto(QStringLiteral("lixo"));
    EXPECT_TRUE(d.vazia());
    d.defineTexto(QStringLiteral("29/02/2012"));
    EXPECT_EQ(d.data(), QDate(2012, 2, 29));
    d.limpa();
    EXPECT_EQ(d.texto(), QStringLiteral("00/00/0000"));
}
