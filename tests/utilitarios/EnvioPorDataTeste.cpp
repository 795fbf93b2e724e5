// A data gravada pelos utilitários decide o mês em que o cadastro vai para o SIGA: a ficha que
// o acerto leva para abril sai do DOTACAO do mês em que foi criada e entra no de abril.
#include "apoio/ApoioGeracao.h"
#include "utilitarios/AcertoInformacoes.h"

#include <gtest/gtest.h>

namespace {

// DOTACAO: UG N(4), natureza N(8), unidade N(4), ano X(4), tipo do projeto X(1), projeto N(4),
// fonte do TCM N(4), função N(2), subfunção N(4), programa N(4), valor V(16), branco,
// "000000", "000000", órgão N(4).
QString DotacaoFicha(qint64 centavos)
{
    return "1" + QString(" 123") + Dir("33903000", 8) + Dir("201", 4) + "2013" + "2" + Dir("2001", 4) + Dir("100", 4) +
           Dir("12", 2) + Dir("361", 4) + Dir("10", 4) + Valor(centavos) + " " + "000000" + "000000" + Dir("201", 4);
}

class EnvioPorData : public GeracaoTeste {
protected:
    EnvioPorData() : GeracaoTeste({.instalacao = true, .cpf = "123.456.789-09", .dataMandato = "01/01/2013"}) {}
    void SetUp() override
    {
        GeracaoTeste::SetUp();
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('01', 'Ordinarios', '100')");
        executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('333903000', 'A')");
        executa("INSERT INTO TABCATEC (CATEC, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) "
                "VALUES ('3.3.90.30.00', 'Material', '3', '3', '90', '30', '00')");
        // Ficha 40 criada em fevereiro, com R$ 123,45.
        executa("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                "PROJATIV, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONCODIGO, DOTAC, EXTRA, "
                "DT_INSERIR) VALUES (40, 1, '2', '01', '0201', 'L1', '12', '361', '0010', '2001', '3.3.90.30.00', "
                "'3', '3', '90', '30', '00', '01', 123.45, 'N', '10.02.2013')");
    }
    QStringList dotacaoDoMes(int m)
    {
        mes(m);
        QFile::remove(caminho("Dotacao.txt"));
        gera("DOTACAO.TXT");
        return detalhes("Dotacao.txt");
    }
};

TEST_F(EnvioPorData, FichaAcertadaParaAbrilVaiNoDotacaoDeAbril)
{
    const QString ficha = DotacaoFicha(12345) + Num(2);
    EXPECT_EQ(dotacaoDoMes(2), QStringList{ficha});
    EXPECT_TRUE(dotacaoDoMes(4).isEmpty());

    MensagensGravador m;
    ASSERT_EQ(ExecutaAcerto(db(), CadastroAcerto::Ficha, QStringLiteral("40"), QStringLiteral("04.2013"), m),
              ResultadoAcerto::Efetuado);
    EXPECT_TRUE(dotacaoDoMes(2).isEmpty());
    EXPECT_EQ(dotacaoDoMes(4), QStringList{ficha});
}

} // namespace
