// O que se sente usando as janelas: o editor da grade para no tamanho do campo, a data
// impossível na grade é avisada, os botões da barra de título, a prévia de impressão no alto
// da página, a importação que recomeça limpa, o caminho do editor com o título inteiro e sem
// filtro de .exe, as colunas à vista numa tela de 1366x768, Enter que escolhe na lista de
// fontes e uma só redação para a gravação que falha.
#include "ApoioJanelas.h"
#include "app/BarraTitulo.h"
#include "db/Tdm.h"
#include "relacionamentos/janelas/TFFonte.h"
#include "relacionamentos/janelas/TFLFonte.h"
#include "relacionamentos/janelas/TFLReceita.h"
#include "relacionamentos/janelas/TFM9.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/AcertoContas.h"
#include "utilitarios/janelas/TfrmCaminhoNotas.h"
#include "utilitarios/janelas/TfrmContaContabilPI.h"
#include "utilitarios/janelas/TfrmContaCorrentePI.h"
#include "utilitarios/janelas/TfrmImportaXLS.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class InstalacaoEdicao : public InstalacaoJanelas {
public:
    InstalacaoEdicao()
    {
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, DT_INSERIR) "
                               "VALUES ('1001', 1, '001', '1234', 'FPM', '111111', '01.01.2013')"));
        executa(QStringLiteral("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C, DT_INSERIR) "
                               "VALUES (1, '111111', 'TITULO', 'D', '15.01.2013')"));
        insereFonte(QStringLiteral("0001"), QStringLiteral("ORDINARIOS"), QString());
    }
};

QString DataConta(const QString& conta)
{
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = :C"),
               {{QStringLiteral(":C"), conta}});
    return q.data(QStringLiteral("DT_INSERIR")).toString(Qt::ISODate);
}

// Abre o editor da célula e devolve o campo de texto dele (um editor já fechado fica escondido
// até ser apagado).
QLineEdit* AbreEditor(QTableView* grade, const QModelIndex& i)
{
    grade->setCurrentIndex(i);
    grade->edit(i);
    for (QLineEdit* e : grade->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

}  // namespace

// Um texto maior que o campo era aceito no editor e jogado fora ao sair da célula: agora o
// editor para no tamanho (nas duas famílias de grade) e o que foi digitado fica.
TEST(JanelasEdicao, EditorDaGradeParaNoTamanhoDoCampo)
{
    InstalacaoEdicao inst;
    MensagensGravador msg;
    TfrmContaContabilPI elenco(msg);
    elenco.show();
    TFFonte fontes(msg);
    fontes.show();
    ListaEditavel* l = elenco.acerto().lista();
    const struct {
        const char* caso;
        QTableView* grade;
        QModelIndex indice;
        int tamanho;
        std::function<QString()> gravado;
    } casos[] = {
        {"TITCO do elenco", elenco.wwDBGrid1(), elenco.acerto().filtro()->index(0, l->coluna("TITCO")), 50,
         [&] { return l->texto(0, "TITCO"); }},
        {"D_C do elenco", elenco.wwDBGrid1(), elenco.acerto().filtro()->index(0, l->coluna("D_C")), 1,
         [&] { return l->texto(0, "D_C"); }},
        {"código do TCM da fonte", fontes.grade(), fontes.modelo()->index(0, RelacionamentoFontes::CodigoTce), 4,
         [&] { return fontes.modelo()->texto(0, "FONCODIGOTCE"); }},
    };
    for (const auto& c : casos) {
        QLineEdit* ed = AbreEditor(c.grade, c.indice);
        ASSERT_NE(ed, nullptr) << c.caso;
        EXPECT_EQ(ed->maxLength(), c.tamanho) << c.caso;
        ed->clear();
        QTest::keyClicks(ed, QString(c.tamanho + 5, u'C'));
        EXPECT_EQ(ed->text().size(), c.tamanho) << c.caso;
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();  // o Enter passa o editor para o modelo numa chamada enfileirada
        EXPECT_EQ(c.gravado(), QString(c.tamanho, u'C')) << c.caso;
    }
    EXPECT_TRUE(msg.itens.isEmpty());
}

// 31/02/2013 digitado na grade trazia de volta a data antiga sem dizer nada: agora avisa "Data
// Inválida!", ao sair da célula e ao salvar com o editor aberto (e aí nada é salvo).
TEST(JanelasEdicao, DataImpossivelNaGradeAvisaDataInvalida)
{
    InstalacaoEdicao inst;
    MensagensGravador msg;
    TfrmContaCorrentePI j(msg);
    j.show();
    ListaEditavel* l = j.acerto().lista();
    const QModelIndex data = l->index(0, l->coluna("DT_INSERIR"));

    QLineEdit* ed = AbreEditor(j.wwDBGrid1(), data);
    ASSERT_NE(ed, nullptr);
    ed->setText(QStringLiteral("31/02/2013"));
    QTest::keyClick(ed, Qt::Key_Return);
    QCoreApplication::processEvents();  // o Enter passa o editor para o modelo numa chamada enfileirada
    QCoreApplication::processEvents();  // e o aviso vem depois, fora do tratamento do foco
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].texto, QStringLiteral("Data Inválida!"));
    EXPECT_EQ(l->texto(0, "DT_INSERIR"), QStringLiteral("01/01/2013"));

    msg.limpa();
    ed = AbreEditor(j.wwDBGrid1(), data);
    ASSERT_NE(ed, nullptr);
    ed->setText(QStringLiteral("30/02/2013"));
    EXPECT_FALSE(j.btnOKClick());
    QCoreApplication::processEvents();
    ASSERT_EQ(msg.textos(), QStringList{QStringLiteral("Data Inválida!")});
    EXPECT_EQ(DataConta("1001"), QStringLiteral("2013-01-01"));
}

// TFM9 não tem botões na barra de título e o caminho do editor só tem o de fechar; no X11 as
// dicas do gerenciador de janelas dizem isso explicitamente (o Qt deixava "todas as funções").
TEST(JanelasEdicao, BotoesDaBarraDeTitulo)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TFM9 receita(msg);
    TfrmCaminhoNotas editor(msg);
    const auto semMinMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    EXPECT_FALSE(receita.windowFlags() & semMinMax);
    EXPECT_FALSE(receita.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(editor.windowFlags() & semMinMax);
    EXPECT_TRUE(editor.windowFlags() & Qt::WindowCloseButtonHint);

    const struct {
        const char* caso;
        Qt::WindowFlags flags;
        quint32 funcoes;
    } casos[] = {
        {"sem botões (TFM9)", receita.windowFlags(), MWM_FUNC_MOVER | MWM_FUNC_REDIMENSIONAR},
        {"só fechar (caminho do editor)", editor.windowFlags(), MWM_FUNC_MOVER | MWM_FUNC_REDIMENSIONAR | MWM_FUNC_FECHAR},
        {"os três", Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint,
         MWM_FUNC_MOVER | MWM_FUNC_REDIMENSIONAR | MWM_FUNC_MINIMIZAR | MWM_FUNC_MAXIMIZAR | MWM_FUNC_FECHAR},
    };
    for (const auto& c : casos) {
        const DicasMotif d = DicasBarraTitulo(c.flags);
        EXPECT_EQ(d.sinalizadores & MWM_FUNCOES, MWM_FUNCOES) << c.caso;  // funções declaradas, não "todas"
        EXPECT_EQ(d.funcoes, c.funcoes) << c.caso;
        EXPECT_EQ(bool(d.decoracoes & MWM_DECOR_MAXIMIZAR), bool(c.funcoes & MWM_FUNC_MAXIMIZAR)) << c.caso;
    }
}

// A prévia de impressão da consulta de receita abria rolada para baixo, escondendo o título e
// "Página: 1": abre no alto da primeira página.
TEST(JanelasEdicao, PreviaDaConsultaDeReceitaAbreNoAltoDaPagina)
{
    InstalacaoJanelas inst;
    QVector<ItemTabelaTCE> itens;
    for (int i = 0; i < 120; ++i)
        itens.push_back({QString::number(11000000 + i), QStringLiteral("ITEM DE RECEITA"), -1, QStringLiteral("S")});
    GravaTabelaTCE(inst.pastaTabdef() + QStringLiteral("ESP_RECEITA_2012_BA.XML"), itens);
    MensagensGravador msg;
    TFLReceita j(msg);
    j.show();
    bool viu = false;
    QuandoModal("QPrintPreviewDialog", [&](QWidget* w) {
        viu = true;
        // As páginas são montadas depois de a prévia aparecer: espera a vista ganhar altura.
        static_cast<void>(QTest::qWaitFor([&] {
            auto* v = w->findChild<QGraphicsView*>();
            return v && v->verticalScrollBar()->maximum() > 0;
        }, 10000));  // a altura é conferida logo abaixo
        auto* vista = w->findChild<QGraphicsView*>();
        if (!vista) {
            ADD_FAILURE() << "a prévia não tem a vista das páginas";
            static_cast<QDialog*>(w)->reject();
            return;
        }
        QScrollBar* barra = vista->verticalScrollBar();
        EXPECT_GT(barra->maximum(), 0);  // a página é mais alta que a janela
        EXPECT_EQ(barra->value(), barra->minimum());
        // Num servidor X de verdade o gerenciador de janelas maximiza depois de a prévia
        // aparecer: o novo ajuste à largura da página não pode rolar para baixo.
        for (const QSize tamanho : {QSize(1366, 740), QSize(1024, 700), QSize(1366, 740)}) {
            w->resize(tamanho);
            QTest::qWait(100);
            EXPECT_EQ(barra->value(), barra->minimum()) << tamanho.width() << "x" << tamanho.height();
        }
        static_cast<QDialog*>(w)->reject();
    });
    j.botaoImprimir()->click();
    EXPECT_TRUE(viu);
}

// A importação mostrava o progresso da anterior ao lado de um erro novo, e o rótulo da pasta
// ficava com a pasta proposta depois de outra escolhida.
TEST(JanelasEdicao, ImportacaoRecomecaLimpaEORotuloSegueAPasta)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TfrmImportaXLS j(msg);
    j.show();
    j.edCaminho()->setText(DadosTeste(QStringLiteral("planilhas/receita_300.xls")));
    ASSERT_TRUE(j.BitAgisClick());
    ASSERT_EQ(j.barraProgresso()->value(), 300);

    j.edCaminho()->setText(DadosTeste(QStringLiteral("planilhas/nao_existe.xls")));
    EXPECT_FALSE(j.BitAgisClick());
    EXPECT_EQ(msg.textos().last(), QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!"));
    EXPECT_EQ(j.barraProgresso()->value(), 0);
    EXPECT_EQ(j.barraStatus()->currentMessage(), QString());

    j.edSalvar()->setText(inst.pasta());
    EXPECT_EQ(j.rotuloPasta()->text(), inst.pasta());
}

// O caminho do editor cortava o título na largura da janela e, fora do Windows, o seletor só
// mostrava *.exe (os programas de /usr/bin pareciam não existir).
TEST(JanelasEdicao, CaminhoDoEditorComTituloInteiroESemFiltroDeExe)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TfrmCaminhoNotas j(msg);
    j.show();
    EXPECT_GE(j.width(), j.fontMetrics().horizontalAdvance(j.windowTitle()) + 60);
#ifdef Q_OS_WIN
    EXPECT_EQ(TfrmCaminhoNotas::FiltroAplicativos(), QStringLiteral("Aplicativos (*.exe)"));
#else
    EXPECT_TRUE(TfrmCaminhoNotas::FiltroAplicativos().isEmpty());
#endif
}

// Numa tela de 1366x768, com os tamanhos de abertura: nenhuma coluna escondida à direita nem
// rolagem para o lado nas duas janelas de datas de envio, e a lista de entidades de TFM9 com o
// nome inteiro.
TEST(JanelasEdicao, TamanhosDeAberturaCabemEm1366x768)
{
    InstalacaoEdicao inst;
    inst.executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'FUNDO MUNICIPAL DE ASSISTENCIA SOCIAL E "
                 "DESENVOLVIMENTO COMUNITARIO')");
    MensagensGravador msg;
    TfrmContaContabilPI elenco(msg);
    TfrmContaCorrentePI contas(msg);
    for (JanelaDatasEnvio* j : {static_cast<JanelaDatasEnvio*>(&elenco), static_cast<JanelaDatasEnvio*>(&contas)}) {
        j->show();
        QCoreApplication::processEvents();
        EXPECT_LE(j->width(), 1366) << j->objectName().toStdString();
        EXPECT_LE(j->height(), 768 - 40) << j->objectName().toStdString();
        QTableView* g = j->wwDBGrid1();
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << j->objectName().toStdString();
        int ultima = -1;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                ultima = c;
        EXPECT_LE(g->columnViewportPosition(ultima) + g->columnWidth(ultima), g->viewport()->width())
            << j->objectName().toStdString();
    }
    const QString dc = elenco.acerto().lista()->headerData(elenco.acerto().lista()->coluna("D_C"), Qt::Horizontal,
                                                          Qt::DisplayRole).toString();
    EXPECT_EQ(dc, QStringLiteral("D_C"));

    TFM9 receita(msg);
    receita.show();
    EXPECT_LE(receita.width(), 1366);
    QComboBox* cbo = receita.cboEnt();
    int maior = 0;
    for (int i = 0; i < cbo->count(); ++i)
        maior = qMax(maior, cbo->view()->fontMetrics().horizontalAdvance(cbo->itemText(i)));
    EXPECT_GE(cbo->view()->minimumWidth(), maior);
}

// Enter na grade do TFLFonte não fazia nada: escolhe a linha, como o duplo clique e o OK.
TEST(JanelasEdicao, EnterNaListaDeFontesEscolhe)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TFLFonte j(msg);
    j.show();
    ASSERT_GT(j.modelo()->quantidade(), 0);
    j.grade()->setCurrentIndex(j.modelo()->index(0, 0));
    QTest::keyClick(j.grade(), Qt::Key_Return);
    EXPECT_EQ(j.result(), int(QDialog::Accepted));
    EXPECT_EQ(j.fonteAtual()->CODIGO, QStringLiteral("100"));
}

// A gravação que falha dizia "mudanças" numas janelas e "alterações" noutras: uma redação só.
TEST(JanelasEdicao, GravacaoQueFalhaTemUmaSoRedacao)
{
    InstalacaoEdicao inst;
    MensagensGravador msg;
    TfrmContaCorrentePI j(msg);
    j.show();
    ListaEditavel* l = j.acerto().lista();
    ASSERT_TRUE(l->define(0, "DT_INSERIR", QDate(2013, 3, 1)));
    inst.executa("UPDATE DESCON SET DT_INSERIR = '02.01.2013' WHERE CONTA = '1001'");  // outra pessoa mudou
    EXPECT_FALSE(j.btnOKClick());
    ASSERT_EQ(msg.itens.size(), 1);
    const QString pendentes = QStringLiteral("; as alterações continuam pendentes.");
    EXPECT_TRUE(msg.itens[0].texto.startsWith(TextosInformacoes().naoSalva)) << msg.itens[0].texto.toStdString();
    for (const TextosGravacao& t : {TextosInformacoes(), TextosAlteracao()})
        EXPECT_TRUE(t.naoSalva.endsWith(pendentes)) << t.naoSalva.toStdString();
}
