// Na instalação de demonstração: um relacionamento feito nas janelas (abertas pelo menu) muda o
// que a linha de comando gera e o que ela registra no log de erros.
#include "ApoioJanelas.h"
#include "vora-demo/VoraDemo.h"
#include "db/Tdm.h"
#include "relacionamentos/janelas/TFLTCE.h"
#include "relacionamentos/janelas/TFM9.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Mensagens.h"
#include "app/TFrmPrincipalROZUR.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The result of one command-line run. It holds the raw bytes of EspRec.txt and ContaCont.txt,
// which stay empty when a file could not be opened. It also holds each log entry flattened to
// "TIPO|ID|ERRO", so the runs before and after can be compared with plain equality.
struct Geracao {
    QByteArray espRec;
    QByteArray contaCont;
    QStringList log;
};

// Runs siga-tcmba with "gerar" for month 03 against the given demo folder, writing into saida. The
// log is read from LOG_ERROS.XML in the demo folder, not in the output folder.
Geracao GeraPelaLinhaDeComando(const QString& demo, const QString& saida)
{
    Tdm::instancia().fecha();  // o motor embutido abre o banco com exclusividade por processo
    QProcess cli;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("VORA_DIR", demo);
    // Both runs get the same SOURCE_DATE_EPOCH, so the generation clock gives the same dates each
    // time. Any difference between before and after then comes from the relationship edits.
    amb.insert("SOURCE_DATE_EPOCH", "1364774400");
    cli.setProcessEnvironment(amb);
    cli.start(SIGA_BINARIO_DIR "/siga-tcmba", {"gerar", "--mes", "03", "--pasta", saida + "/"});
    // A timeout only marks the test as failed. The function still reads whatever files exist,
    // which then leaves the fields empty.
    EXPECT_TRUE(cli.waitForFinished(300000));
    Geracao g;
    QFile e(saida + "/EspRec.txt");
    if (e.open(QIODevice::ReadOnly))
        g.espRec = e.readAll();
    QFile c(saida + "/ContaCont.txt");
    if (c.open(QIODevice::ReadOnly))
        g.contaCont = c.readAll();
    const LogErros log = LogErros::Carrega(QDir(demo).filePath("LOG_ERROS.XML"));
    // Trimming each field lets padded values compare equal to the literal strings the test
    // expects.
    for (const EntradaLog& x : log.entradas())
        g.log << x.TIPO.trimmed() + "|" + x.ID.trimmed() + "|" + x.ERRO.trimmed();
    return g;
}

} // namespace

TEST(DemonstracaoRelacionamentos, TieFeitoNaJanelaMudaAGeracaoEOLog)
{
    QTemporaryDir tmp;
    OpcoesDemo opcoes;
    opcoes.pasta = tmp.filePath("demo");
    const ResumoDemo demo = CriaInstalacaoDemo(opcoes);
    const QByteArray voraAnterior = qgetenv("VORA_DIR");
    qputenv("VORA_DIR", QFile::encodeName(demo.pasta));
    Tdm::instancia().usaBanco(QString());

    // The baseline run happens before any window touches the data. The demo plants receipt code
    // 17210000, which takes no entries, so this log must already report it.
    const Geracao antes = GeraPelaLinhaDeComando(demo.pasta, tmp.filePath("antes"));
    ASSERT_FALSE(antes.espRec.isEmpty());
    ASSERT_FALSE(antes.contaCont.isEmpty());
    EXPECT_TRUE(antes.log.contains(QStringLiteral("ESPECIFICACAO DA RECEITA|17210000|CODIGO NÃO RECEBE LANÇAMENTO")))
        << antes.log.join("\n").toStdString();

    MensagensGravador msg;
    // The relationship windows are opened by name through abreJanela. Each QuandoModal handler is
    // registered before the call that shows its window.
    TFrmPrincipalROZUR principal({"siga-tcmba"}, msg);
    principal.show();

    // Receita: a ficha ligada a um título do tribunal recebe o item que aceita lançamentos.
    QuandoModal("TFM9", [](QWidget* w) {
        auto* j = static_cast<TFM9*>(w);
        RelacionamentoReceita* m = j->modelo();
        // Every row mapped to 17210000 is moved to 17210105. setData must return true, or the edit
        // did not reach the model.
        for (int i = 0; i < m->linhas(); ++i) {
            if (m->texto(i, "COD_TCE") == "17210000") {
                EXPECT_TRUE(m->setData(m->index(i, RelacionamentoReceita::CodTce), "17210105", Qt::EditRole));
            }
        }
        // btnOK saves, then btncancelar closes the dialog so that abreJanela returns.
        j->btnOK()->click();
        j->btncancelar()->click();
    });
    principal.abreJanela("TFM9");

    // Plano: uma conta analítica sem relacionamento escolhida no elenco com F2 (gravada na hora).
    QString contaLigada;
    // Picks the first analytic account (TIPO "A") with an empty SEQ_TCE. Its BALCO is kept to name
    // it in a failure message.
    QuandoModal("TFPlanoContas", [&contaLigada](QWidget* w) {
        auto* j = static_cast<TFPlanoContas*>(w);
        ListaEditavel* m = j->modelo();
        for (int i = 0; i < m->linhas(); ++i)
            if (m->texto(i, "TIPO") == "A" && m->texto(i, "SEQ_TCE").trimmed().isEmpty()) {
                j->grade()->setCurrentIndex(m->index(i, 1));
                contaLigada = m->texto(i, "BALCO");
                break;
            }
        ASSERT_FALSE(contaLigada.isEmpty());
        // Registered before F2, because F2 opens the TFLTCE list as a modal. The handler selects
        // the first row with TIPO "S" and confirms it.
        QuandoModal("TFLTCE", [](QWidget* e) {
            auto* l = static_cast<TFLTCE*>(e);
            for (int i = 0; i < l->modelo()->quantidade(); ++i)
                if (l->modelo()->linha(i).TIPO == "S") {
                    l->grade()->setCurrentIndex(l->modelo()->index(i, 0));
                    break;
                }
            l->botaoOk()->click();
        });
        QTest::keyClick(j->grade(), Qt::Key_F2);
        // Linking with F2 saves on the spot, so the model must have nothing pending afterwards.
        EXPECT_FALSE(m->pendente());
        j->botaoVoltar()->click();
    });
    principal.abreJanela("TFPlanoContas");
    principal.close();
    // Any "não foi salva" message means one of the two edits was lost before the second run.
    EXPECT_EQ(msg.textos().filter("não foi salva").size(), 0) << msg.textos().join("|").toStdString();

    // The second run uses the same demo folder. EspRec.txt must now carry 17210105, the planted
    // error must be gone, and ContaCont.txt must change because of the newly linked account.
    const Geracao depois = GeraPelaLinhaDeComando(demo.pasta, tmp.filePath("depois"));
    EXPECT_NE(antes.espRec, depois.espRec);
    EXPECT_TRUE(depois.espRec.contains("17210105"));
    EXPECT_FALSE(depois.log.contains(QStringLiteral("ESPECIFICACAO DA RECEITA|17210000|CODIGO NÃO RECEBE LANÇAMENTO")));
    EXPECT_NE(antes.contaCont, depois.contaCont) << contaLigada.toStdString();
    EXPECT_NE(antes.log, depois.log);

    // Closes the shared connection and puts back the VORA_DIR value read at the start.
    Tdm::instancia().fecha();
    qputenv("VORA_DIR", voraAnterior);
}
