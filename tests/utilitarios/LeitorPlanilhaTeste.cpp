// Leitura da primeira planilha de .xls e .xlsx (pastas de trabalho de tests/dados/planilhas,
// feitas pelo gera.py de lá: xlwt para .xls, zip de XML para .xlsx).
#include "ApoioUtilitarios.h"
#include "funcoes/Erro.h"
#include "utilitarios/LeitorPlanilha.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// O conteúdo de tipos.xls/tipos.xlsx como a pessoa vê no Excel (gera.py, linhas 1 a 6).
const QVector<QStringList> TIPOS = {
    {"1112", "Código numérico inteiro", "sim"},
    {"1112,5", "Código com casas decimais", "Sim"},
    {"1.1.1.2", "Sem tipo"},
    {"  1200", "Contribuições — ação “social”", "  nao"},
    {"99999999", "Número grande", "n"},
    {"DATA", "Descrição com data", "x", "01/03/2013"},
};

class TiposNosDoisFormatos : public ::testing::TestWithParam<const char*> {};

TEST_P(TiposNosDoisFormatos, CelulasComoAPessoaVe)
{
    // linhasUsadas must be at least 6. Rows keep only the cells in use, so row 3 has two cells.
    const Planilha p = LePrimeiraPlanilha(Planilhas(GetParam()));
    ASSERT_GE(p.linhasUsadas(), TIPOS.size());
    for (int i = 0; i < TIPOS.size(); ++i)
        EXPECT_EQ(p.linhas[i], TIPOS[i]) << "linha " << i + 1;
    // A segunda planilha ("não ler") nunca aparece.
    for (const QStringList& l : p.linhas)
        EXPECT_FALSE(l.contains(QStringLiteral("não ler")));
    // celula counts rows and columns from 1. Row 3 has no third cell, and row 99 lies beyond the
    // sheet, so both give an empty string.
    EXPECT_EQ(p.celula(3, 3), QString());
    EXPECT_EQ(p.celula(99, 1), QString());
}

INSTANTIATE_TEST_SUITE_P(Formatos, TiposNosDoisFormatos, ::testing::Values("tipos.xls", "tipos.xlsx"));

TEST(LeitorPlanilha, XlsxComLinhaPuladaContaAteAUltimaUsada)
{
    const Planilha p = LePrimeiraPlanilha(Planilhas("tipos.xlsx"));
    ASSERT_EQ(p.linhasUsadas(), 8);
    // linhas counts from 0, so linhas[6] is row 7, the empty one, while celula(8, 1) reads the row
    // after it.
    EXPECT_TRUE(p.linhas[6].isEmpty());
    EXPECT_EQ(p.celula(8, 1), QStringLiteral("depois da lacuna"));
}

TEST(LeitorPlanilha, TrezentasLinhasDoXls)
{
    const Planilha p = LePrimeiraPlanilha(Planilhas("receita_300.xls"));
    ASSERT_EQ(p.linhasUsadas(), 300);
    EXPECT_EQ(p.linhas[0], (QStringList{"1.1.1.2.001", "Receita número 1", "sim"}));
    EXPECT_EQ(p.linhas[1], (QStringList{"11120002", "Receita número 2", "sim"}));
    EXPECT_EQ(p.linhas[299], (QStringList{"11120300", "Receita número 300", "não"}));
}

TEST(LeitorPlanilha, TextoDeNumeros)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {1112, "1112"}, {1112.0, "1112"}, {-3, "-3"}, {0, "0"}, {1112.5, "1112,5"},
        {0.1, "0,1"}, {11120100, "11120100"}, {1e20, "1e+20"},
    };
    // Whole numbers lose ".0", decimals use a comma, for example 0.1 becomes "0,1", and 1e20 keeps
    // exponent form.
    for (const auto& c : casos)
        EXPECT_EQ(TextoNumeroCelula(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

// Arquivos que não dão para ler: a mensagem nomeia o arquivo e diz o motivo.
TEST(LeitorPlanilha, ArquivosIlegiveisNomeiamOArquivo)
{
    QTemporaryDir pasta;
    const QString vazio = pasta.filePath(QStringLiteral("vazio.xls"));
    // Opening the file for writing creates it with no bytes, for the "vazio" case.
    QFile(vazio).open(QIODevice::WriteOnly);
    const struct {
        QString caminho;
        const char* motivo;
    } casos[] = {
        {Planilhas("cortada.xls"), "corrompido"},
        {Planilhas("corrompida.xlsx"), "corrompido"},
        {Planilhas("texto.xls"), "não é uma planilha do Excel"},
        {Planilhas("documento.docx.xlsx"), "não é uma pasta de trabalho do Excel"},
        {Planilhas("protegida.xlsx"), "protegido por senha"},
        {Planilhas("nao_existe.xls"), "não foi encontrado"},
        {vazio, "vazio"},
    };
    for (const auto& c : casos) {
        try {
            // Each path must throw ErroArquivo. A normal return records a failure and the loop
            // goes on.
            LePrimeiraPlanilha(c.caminho);
            ADD_FAILURE() << "sem erro: " << c.caminho.toStdString();
        } catch (const ErroArquivo& e) {
            EXPECT_TRUE(e.texto().contains(c.caminho)) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(c.motivo))) << e.texto().toStdString();
        }
    }
}

} // namespace
