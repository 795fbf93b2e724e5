// Importação da tabela de receita do TCM a partir de planilha: o arquivo gravado, o progresso,
// as mensagens e a tabela anterior preservada quando a planilha não pode ser lida.
#include "ApoioUtilitarios.h"
#include "datapacket/PacoteDados.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/TabelaTCE.h"
#include "utilitarios/ImportaXLS.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the last progress pair and counts status calls. The values -1 and "(nunca)" show whether a
// callback ever ran.
struct Acompanhamento : ObservadorImportacao {
    int posicao = -1, maximo = -1, chamadasStatus = 0;
    QString ultimoStatus = QStringLiteral("(nunca)");
    void progresso(int p, int m) override { posicao = p; maximo = m; }
    void status(const QString& t) override { ultimoStatus = t; ++chamadasStatus; }
};

// Each test gets a new QTemporaryDir, so outputs from earlier tests never leak in. The output file
// name is fixed.
class ImportaXLS : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    MensagensGravador msg;
    Acompanhamento obs;

    QString saida() const { return QDir(pasta.path()).filePath(QStringLiteral("ESP_RECEITA_2012_BA.XML")); }
    ResultadoImportacao importa(const char* planilha)
    {
        return ImportaTabelaReceita(Planilhas(planilha), pasta.path(), msg, &obs);
    }
    // (CODIGO, DESCRICAO, TIPO) de cada linha gravada; ANO conferido em todas.
    QVector<QStringList> linhasGravadas()
    {
        // Every saved row must carry ANO "2011". The check runs inside the loop, so a bad row
        // fails the test without stopping the collection.
        const PacoteDados p = LePacote(saida());
        QVector<QStringList> r;
        for (int i = 0; i < p.linhas.size(); ++i) {
            EXPECT_EQ(p.valor(i, QStringLiteral("ANO")).toString(), QStringLiteral("2011"));
            r.push_back({p.valor(i, QStringLiteral("CODIGO")).toString(), p.valor(i, QStringLiteral("DESCRICAO")).toString(),
                         p.valor(i, QStringLiteral("TIPO")).toString()});
        }
        return r;
    }
};

TEST_F(ImportaXLS, TrezentasLinhasComCamposDaTabelaEProgresso300De301)
{
    const ResultadoImportacao r = importa("receita_300.xls");
    ASSERT_TRUE(r.ok) << msg.textos().join(" | ").toStdString();
    EXPECT_EQ(r.linhas, 300);
    EXPECT_EQ(msg.textos(), QStringList{"Arquivos Gerados Com Sucesso!"});
    EXPECT_EQ(obs.posicao, 300);
    // The maximum is one more than the 300 data rows because reading reaches the empty row 301.
    // The last position stays at 300.
    EXPECT_EQ(obs.maximo, 301);
    EXPECT_EQ(obs.ultimoStatus, QString());  // a linha 301 vazia limpa a barra de status

    const PacoteDados p = LePacote(saida());
    ASSERT_EQ(p.campos.size(), 4);
    const struct {
        const char* nome;
        int largura;
    } campos[] = {{"ANO", 4}, {"CODIGO", 30}, {"DESCRICAO", 255}, {"TIPO", 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.campos[i].nome, QString::fromLatin1(campos[i].nome));
        EXPECT_EQ(p.campos[i].tipo, QStringLiteral("string"));
        EXPECT_EQ(p.campos[i].largura, campos[i].largura);
    }
    const auto linhas = linhasGravadas();
    ASSERT_EQ(linhas.size(), 300);
    // A numeric cell such as 11120002 is written as plain digits. The type "sim" is written as
    // "S".
    EXPECT_EQ(linhas[0], (QStringList{"1.1.1.2.001", "Receita número 1", "S"}));
    EXPECT_EQ(linhas[1], (QStringList{"11120002", "Receita número 2", "S"}));
    EXPECT_EQ(linhas[2], (QStringList{"1.1.1.2.003", "Receita número 3", "N"}));

    // A tabela gravada é a que a geração e a consulta de receitas leem.
    TabelaTCE t = CarregaTabelaTCECaminho(saida());
    // LocalizaCodigo returns non-null on a hit and moves atual() to that row, and the next line
    // reads the row from there.
    ASSERT_NE(t.LocalizaCodigo(QStringLiteral("11120300")), nullptr);
    EXPECT_EQ(t.atual()->DESCRICAO, QStringLiteral("Receita número 300"));
}

TEST_F(ImportaXLS, ParaNaPrimeiraColunaAVazia)
{
    ASSERT_TRUE(importa("lacuna_linha5.xls").ok);
    EXPECT_EQ(linhasGravadas(), (QVector<QStringList>{{"1000", "Receitas Correntes", "N"},
                                                      {"1100", "Receita Tributária", "N"},
                                                      {"1110", "Impostos", "N"},
                                                      {"1112", "Impostos sobre o Patrimônio", "S"}}));
    // Reading stops at the first empty column A, on row 5. The position ends at 4, while the
    // maximum is the 7 used rows of the sheet.
    EXPECT_EQ(obs.posicao, 4);
    EXPECT_EQ(obs.maximo, 7);
}

// "sim" -> "S", tipo vazio -> "", código numérico sem ",0", nos dois formatos; no .xlsx a
// linha 7 vazia para a leitura antes da linha 8.
class ImportaTipos : public ImportaXLS, public ::testing::WithParamInterface<const char*> {};

// Types are normalised: "sim" and "Sim" become "S", "  nao" and "n" become "N", "x" becomes "X"
// and a missing type becomes "". Codes keep their text, leading blanks included, and the extra
// date cell of the last row is ignored.
TEST_P(ImportaTipos, TipoECodigoNumerico)
{
    ASSERT_TRUE(importa(GetParam()).ok) << msg.textos().join(" | ").toStdString();
    EXPECT_EQ(linhasGravadas(), (QVector<QStringList>{{"1112", "Código numérico inteiro", "S"},
                                                      {"1112,5", "Código com casas decimais", "S"},
                                                      {"1.1.1.2", "Sem tipo", ""},
                                                      {"  1200", "Contribuições — ação “social”", "N"},
                                                      {"99999999", "Número grande", "N"},
                                                      {"DATA", "Descrição com data", "X"}}));
}

INSTANTIATE_TEST_SUITE_P(Formatos, ImportaTipos, ::testing::Values("tipos.xls", "tipos.xlsx"));

TEST_F(ImportaXLS, SubstituiOArquivoExistente)
{
    ASSERT_TRUE(importa("receita_300.xls").ok);
    // The second import replaces the first file with its 4 rows.
    ASSERT_TRUE(importa("lacuna_linha5.xls").ok);
    EXPECT_EQ(linhasGravadas().size(), 4);
    // Nenhum arquivo temporário fica na pasta.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"ESP_RECEITA_2012_BA.XML"});
}

TEST_F(ImportaXLS, PlanilhaIlegivelDeixaATabelaAnteriorIntacta)
{
    ASSERT_TRUE(importa("lacuna_linha5.xls").ok);
    QFile f(saida());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // vazia.xlsx: sem nenhuma linha, trocaria a tabela do TCM por uma vazia.
    for (const char* ruim :
         {"cortada.xls", "corrompida.xlsx", "texto.xls", "documento.docx.xlsx", "protegida.xlsx", "vazia.xlsx"}) {
        msg.limpa();
        // Each unreadable sheet gives one Erro naming its full path. The bytes of the previous
        // output must stay the same.
        EXPECT_FALSE(importa(ruim).ok) << ruim;
        ASSERT_EQ(msg.itens.size(), 1) << ruim;
        EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
        EXPECT_TRUE(msg.itens[0].texto.contains(Planilhas(ruim))) << msg.itens[0].texto.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes) << ruim;
        f.close();
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"ESP_RECEITA_2012_BA.XML"});
}

TEST_F(ImportaXLS, PlanilhaInexistenteNaoTocaNaSaida)
{
    // A missing sheet is a Simples message, and no output file is created.
    EXPECT_FALSE(importa("nao_existe.xls").ok);
    EXPECT_EQ(msg.textos(), QStringList{"Arquivo Não Localizado, Importação Cancelada!!!"});
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Simples);
    EXPECT_FALSE(QFile::exists(saida()));
}

TEST_F(ImportaXLS, PastaSemSeparadorNoFimEPastaInexistente)
{
    // A pasta digitada sem a barra final recebe o arquivo dentro dela, não ao lado.
    const QString sub = QDir(pasta.path()).filePath(QStringLiteral("tabdef"));
    ASSERT_TRUE(QDir().mkpath(sub));
    // This call passes no observer.
    ASSERT_TRUE(ImportaTabelaReceita(Planilhas("lacuna_linha5.xls"), sub, msg).ok);
    EXPECT_TRUE(QFile::exists(sub + QStringLiteral("/ESP_RECEITA_2012_BA.XML")));

    msg.limpa();
    // A folder that does not exist fails with one Erro.
    EXPECT_FALSE(ImportaTabelaReceita(Planilhas("lacuna_linha5.xls"), sub + QStringLiteral("/falta"), msg).ok);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
}

} // namespace
