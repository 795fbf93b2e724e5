// A ação "Conferir": na pasta da última geração (pela janela de geração) e numa pasta escolhida,
// com os achados na grade e o relatório impresso em PDF.
#include "ApoioJanelas.h"
#include "apoio/ApoioConferencia.h"
#include "db/Tdm.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/ModeloConferencia.h"
#include "siga/janelas/RelatorioConferencia.h"
#include "siga/janelas/TfrmConferencia.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"
#include "vora-demo/VoraDemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ApoioConferencia;

namespace {

bool EsperaConferencia(TfrmConferencia& j, int limiteMs = 60000)
{
    return QTest::qWaitFor([&] { return !j.conferindo(); }, limiteMs);
}

QString Celula(const TfrmConferencia& j, int linha, int coluna)
{
    return j.grade()->model()->index(linha, coluna).data().toString();
}

int LinhaCom(const TfrmConferencia& j, const QString& arquivo, const QString& regra)
{
    for (int i = 0; i < j.grade()->model()->rowCount(); ++i)
        if (Celula(j, i, ModeloConferencia::Arquivo_) == arquivo && Celula(j, i, ModeloConferencia::Regra_) == regra)
            return i;
    return -1;
}

} // namespace

// Numa pasta escolhida: a grade mostra cada achado como o log de erros (E/A, onde, erro, o que
// corrigir), o resumo conta erros e avisos, e o relatório sai em PDF com os mesmos textos.
TEST(Conferir, PastaEscolhidaNaGradeENoPdf)
{
    QTemporaryDir tmp;
    const QString limpa = tmp.filePath(QStringLiteral("limpa"));
    PastaMes().grava(limpa);
    const QString comDefeito = tmp.filePath(QStringLiteral("defeito"));
    PastaMes defeito;
    defeito.pagamento.detalhes[0][7] = Valor(70000);
    defeito.grava(comDefeito);

    MensagensGravador msg;
    TfrmConferencia j(msg, limpa);
    j.show();
    j.confere();
    ASSERT_TRUE(EsperaConferencia(j));
    EXPECT_EQ(j.grade()->model()->rowCount(), 0);
    EXPECT_TRUE(j.resumo()->text().contains(QStringLiteral("Nenhum erro: os arquivos podem ser enviados."))) << j.resumo()->text().toStdString();

    // Outra pasta no campo e "Conferir" de novo.
    j.edPasta()->setText(comDefeito);
    j.btnConferir()->click();
    ASSERT_TRUE(EsperaConferencia(j));
    EXPECT_TRUE(j.resumo()->text().startsWith(QStringLiteral("1 erro(s), 0 aviso(s) em 3 arquivo(s)"))) << j.resumo()->text().toStdString();
    const int linha = LinhaCom(j, QStringLiteral("PagEmp2.txt"), QStringLiteral("SOMAS"));
    ASSERT_GE(linha, 0);
    EXPECT_EQ(Celula(j, linha, ModeloConferencia::Gravidade_), QStringLiteral("E"));
    EXPECT_EQ(Celula(j, linha, ModeloConferencia::Registro_), QStringLiteral("2"));
    EXPECT_EQ(Celula(j, linha, ModeloConferencia::Campo_), QStringLiteral("7"));
    EXPECT_EQ(Celula(j, linha, ModeloConferencia::Erro_), QStringLiteral("EMPENHO 101: PAGO 700,00 MAIOR QUE O LIQUIDADO 600,00"));
    EXPECT_TRUE(j.btnImprimir()->isEnabled());

    const QString pdf = tmp.filePath(QStringLiteral("conferencia.pdf"));
    ASSERT_TRUE(SalvaRelatorioPdf(RelatorioConferencia(j.resultado(), DadosCliente()), pdf));
    const QString texto = Normaliza(TextoPdf(pdf));
    EXPECT_TRUE(texto.contains(QStringLiteral("CONFERÊNCIA DOS ARQUIVOS SIGA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo: PagEmp2.txt"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Erro: EMPENHO 101: PAGO 700,00 MAIOR QUE O LIQUIDADO 600,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Corrigir: CONFIRA OS PAGAMENTOS"))) << texto.toStdString();
}

// Depois de uma geração, "Conferir" da janela de geração abre a conferência na pasta que acabou
// de ser gravada e já mostra os achados: com a instalação, as tabelas do TCM estão à mão e o
// código de receita inexistente plantado na demonstração é acusado.
TEST(Conferir, DepoisDaGeracaoNaPastaDela)
{
    QTemporaryDir tmp;
    OpcoesDemo opcoes;
    opcoes.pasta = tmp.filePath(QStringLiteral("demo"));
    const ResumoDemo demo = CriaInstalacaoDemo(opcoes);
    const QByteArray voraAntes = qgetenv("VORA_DIR");
    qputenv("VORA_DIR", QFile::encodeName(demo.pasta));
    Tdm::instancia().usaBanco(QString());

    MensagensGravador msg;
    {
        TfrmGeraArquivoTXT janela(msg);
        janela.show();
        const QString saida = tmp.filePath(QStringLiteral("saida")) + QLatin1Char('/');
        janela.edPasta()->setText(saida);
        ASSERT_TRUE(GeraEEspera(janela, 100000));
        QString pasta;
        int linhas = -1;
        bool temCodigoInvalido = false;
        QuandoModal("TfrmConferencia", [&](QWidget* w) {
            auto* c = static_cast<TfrmConferencia*>(w);
            ASSERT_TRUE(EsperaConferencia(*c));
            pasta = c->edPasta()->text();
            linhas = c->grade()->model()->rowCount();
            temCodigoInvalido = LinhaCom(*c, QStringLiteral("EspRec.txt"), QStringLiteral("CAMPOS")) >= 0;
            c->close();
        });
        janela.btnConferir()->click();
        EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(saida));
        EXPECT_GT(linhas, 0);
        EXPECT_TRUE(temCodigoInvalido);
        janela.close();
    }
    Tdm::instancia().usaBanco(QString());
    if (voraAntes.isEmpty())
        qunsetenv("VORA_DIR");
    else
        qputenv("VORA_DIR", voraAntes);
}
