// Cronogramas (METASARRECADA, CRONODESEMB) e cadastros (PATRIMONIO, FROTA).
#include "ApoioPlano.h"
#include "siga/arquivos/Cronogramas.h"
#include "siga/arquivos/PatrimonioFrota.h"
#include "siga/arquivos/PlanoPPA.h"
#include "siga/arquivos/DiretrizesLDO.h"

#include <QHash>

namespace {

// Sixteen zeros, the value field for a zero amount. Meses uses it for every month missing from its
// map.
const QString ZERO = QString(16, '0');

// Bloco de meses esperado: mês N(2) e valor V(16), com os valores dados por mês (o resto zero).
QString Meses(const QHash<int, QString>& valores) {
    // Each month adds 2 + 16 = 18 characters, so a full block is 12 × 18 = 216, the width read at
    // offset 13 in the CRONODESEMB column test.
    QString b;
    for (int m = 1; m <= 12; ++m)
        b += Dir(QString::number(m), 2) + valores.value(m, ZERO);
    return b;
}

// In month order, indexed by m - 1, so a swapped entry would put a value in the wrong month.
const char* const COLUNAS_MES[12] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                     "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};

using Cronogramas = ArquivosPlano;

// Three RECDIS fichas share CODRE 1112.04.10, so the one PREREC row yields three identical bodies
// numbered 2, 3 and 4. Values shift two places: 100 gives 10000 and 300.5 gives 30050. PREREC row
// 2 has no RECDIS ficha and is expected nowhere.
TEST_F(Cronogramas, MetasArrecadaUmRegistroPorDotacaoDaReceita) {
    executa("INSERT INTO PREREC (ID, CODRE, ANO, FICHA, TOTAL, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, "
            "VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) "
            "VALUES (1, '1112.04.10', 2013, 1, 2600.5, 100, NULL, 300.5, 0, 0, 0, 0, 0, 0, 1000, 0, 1200)");
    // Receita prevista sem dotação: fora.
    executa("INSERT INTO PREREC (ID, CODRE, ANO, VJANEIRO) VALUES (2, '1113.05.00', 2013, 7)");
    for (int ficha : {1, 2, 3})
        executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (:F, 1, '1112.04.10')", {{":F", ficha}});

    gera("METASARRECADA.TXT");
    EXPECT_EQ(status("MetasArrecada.txt"), "1");
    // Fevereiro nulo sai como zero.
    const QString corpo = "1" + QString(" 123") + "2013" + "11120410" +
                          Meses({{1, "0000000000010000"}, {3, "0000000000030050"}, {10, "0000000000100000"},
                                 {12, "0000000000120000"}});
    confereArquivo("MetasArrecada.txt", {corpo + Num(2), corpo + Num(3), corpo + Num(4)});
    // Março: um branco e 3; outubro: 10.
    EXPECT_EQ(detalhes("MetasArrecada.txt").value(0).mid(17 + 2 * 18, 2), " 3");
    EXPECT_EQ(detalhes("MetasArrecada.txt").value(0).mid(17 + 9 * 18, 2), "10");
}

// Only row 1 has a non-zero VDOTACAO. Row 2 (0) and row 3 (NULL) stay out even with January
// values. Poder 02 and órgão 03 appear as ' 203'. The NULL March is written as zeros and 250.75 as
// 25075.
TEST_F(Cronogramas, CronoDesembSoComDotacao) {
    executa("INSERT INTO CRODES (ID, PODER, ORGAO, UNIDADE, VDOTACAO, VJANEIRO, VMARCO, VOUTUBRO) "
            "VALUES (1, '02', '03', '0001', 5000, 400, NULL, 250.75)");
    executa("INSERT INTO CRODES (ID, PODER, ORGAO, VDOTACAO, VJANEIRO) VALUES (2, '02', '04', 0, 999)");
    executa("INSERT INTO CRODES (ID, PODER, ORGAO, VDOTACAO, VJANEIRO) VALUES (3, '02', '05', NULL, 999)");
    gera("CRONODESEMB.TXT");
    EXPECT_EQ(status("CronoDesemb.txt"), "1");
    // O órgão é o primeiro ORGAO do resultado: poder e órgão.
    confereArquivo("CronoDesemb.txt", {"1" + QString(" 123") + "2013" + " 203" +
                                       Meses({{1, "0000000000040000"}, {10, "0000000000025075"}}) + Num(2)});
}

// Neither generator has a qualifying row: the PREREC row has no RECDIS ficha and the CRODES row
// has a zero VDOTACAO. Both report status '3' and write no file.
TEST_F(Cronogramas, SemLinhasNenhumaInformacao) {
    executa("INSERT INTO PREREC (ID, CODRE, VJANEIRO) VALUES (1, '1112', 1)");
    executa("INSERT INTO CRODES (ID, PODER, ORGAO, VDOTACAO) VALUES (1, '02', '03', 0)");
    gera("METASARRECADA.TXT");
    gera("CRONODESEMB.TXT");
    EXPECT_EQ(status("MetasArrecada.txt"), "3");
    EXPECT_EQ(status("CronoDesemb.txt"), "3");
    EXPECT_FALSE(existe("MetasArrecada.txt"));
    EXPECT_FALSE(existe("CronoDesemb.txt"));
}

// Month m holds m reais, expected as m × 100 padded to 16, e.g. December is 0000000000001200.
TEST_F(Cronogramas, ColunasDoBlocoNaOrdemDosMeses) {
    // Cada mês com um valor próprio: uma coluna trocada apareceria fora do lugar.
    QString colunas, valores;
    QHash<int, QString> esperado;
    for (int m = 1; m <= 12; ++m) {
        colunas += QString(", %1").arg(COLUNAS_MES[m - 1]);
        valores += QString(", %1").arg(m);
        esperado.insert(m, QString("%1").arg(m * 100, 16, 10, QChar('0')));
    }
    executa("INSERT INTO CRODES (ID, PODER, ORGAO, VDOTACAO" + colunas + ") VALUES (1, '1', '1', 1" + valores + ")");
    gera("CRONODESEMB.TXT");
    // Offset 13 skips '1', the unit, the year and the four-character órgão.
    EXPECT_EQ(detalhes("CronoDesemb.txt").value(0).mid(13, 216), Meses(esperado));
}

// ---------------------------------------------------------------- PATRIMONIO

class Bens : public ArquivosPlano {
protected:
    // Destination 1 belongs to company 1 through setor 1, and destination 2 to company 2 through
    // setor 2. Bens placed in setor 2 therefore fall outside unit 123.
    void SetUp() override {
        ArquivosPlano::SetUp();
        // Skips the inserts when the base SetUp already failed fatally.
        if (HasFatalFailure())
            return;
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara', 999)");
        executa("INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES, EMPRESA_DES) "
                "VALUES (1, '02', '01', '0003', 1)");
        executa("INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES, EMPRESA_DES) "
                "VALUES (2, '01', '01', '0001', 2)");
        executa("INSERT INTO PT_CADPATS (CODIGO_SET, RESPONSA_SET, CODIGO_DES_SET) VALUES (1, 'José da Silva', 1)");
        executa("INSERT INTO PT_CADPATS (CODIGO_SET, RESPONSA_SET, CODIGO_DES_SET) VALUES (2, 'Outro', 2)");
    }
    // Type 5 and NEMPG 45 are fixed; they reappear as ' 5' and Dir("45", 10) in the expected
    // record.
    void bem(const QString& codigo, const QDate& aquisicao, int setor, const QString& descricao = "Mesa") {
        executa("INSERT INTO PT_CADPAT (CODIGO_PAT, DATAE_PAT, CODIGO_TIP_PAT, DISCR_PAT, NEMPG_PAT, "
                "CODIGO_SET_ATU_PAT) VALUES (:C, :D, 5, :X, 45, :S)",
                {{":C", codigo}, {":D", aquisicao}, {":X", descricao}, {":S", setor}});
    }
    // Gives each movement its own ID across one test.
    int idMov = 0;
    void movimento(const QString& codigo, const QString& tipo, const QDate& data, double valor) {
        executa("INSERT INTO PT_MOVBEM (ID, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (:I, :C, :T, :D, :V)",
                {{":I", ++idMov}, {":C", codigo}, {":T", tipo}, {":D", data}, {":V", valor}});
    }
    // The responsible 'José da Silva' comes out as 'JOSE DA SILVA'. The ' 201' and '   3' fields
    // line up with destination 1's poder 02, órgão 01 and unidade 0003.
    static QString Patrimonio(const QString& codigo, const QString& descricao, const QString& valor,
                              const QString& aquisicao, const QString& baixa, int numero) {
        return "1" + QString(" 123") + "2013" + Esq(codigo, 15) + " 5" + Esq(descricao, 100) + Dir("45", 10) + "2" +
               valor + Esq("JOSE DA SILVA", 50) + Esq("99999999999", 14) + aquisicao + baixa + " 201" + "   3" +
               Num(numero);
    }
};

// Only the March bens of unit 123 are expected, in code order. For 000123 the value is 1000 - 200
// = 800.00, with its description upper-cased and stripped of quotes and dash. For 000124 the value
// is 500 - 500 + 0 = 0, with the later baixa date 28/03. For 000127 there is no movement, so a
// zero value and a blank baixa.
TEST_F(Bens, PatrimonioDoMesComValorDosMovimentos) {
    bem("000124", QDate(2013, 3, 20), 1);
    bem("000123", QDate(2013, 3, 15), 1, "Computador \"Dell\" - i5");
    bem("000125", QDate(2013, 2, 10), 1);  // fevereiro
    bem("000126", QDate(2013, 3, 5), 2);   // outra unidade gestora
    bem("000127", QDate(2013, 3, 31), 1);  // sem movimento
    movimento("000123", "A", QDate(2013, 3, 15), 1000);
    movimento("000123", "R", QDate(2013, 3, 20), -200);
    movimento("000124", "A", QDate(2013, 3, 20), 500);
    movimento("000124", "B", QDate(2013, 3, 25), -500);
    movimento("000124", "B", QDate(2013, 3, 28), 0);  // segunda baixa: vale a última data

    gera("PATRIMONIO.TXT");
    EXPECT_EQ(status("Patrimonio.txt"), "1");
    confereArquivo("Patrimonio.txt",
                   {Patrimonio("000123", "COMPUTADOR DELL I5", "0000000000080000", "15032013", Brancos(8), 2),
                    Patrimonio("000124", "MESA", ZERO, "20032013", "28032013", 3),
                    Patrimonio("000127", "MESA", ZERO, "31032013", Brancos(8), 4)});
    // A unidade digitada vai ligada, não no texto do comando.
    ASSERT_FALSE(obs.consultas.isEmpty());
    // The 123 that must appear literally is company 1's CODAUDESP.
    EXPECT_TRUE(obs.consultas.last().contains("Z.CODAUDESP = 123")) << obs.consultas.last().toStdString();
}

// The bem was acquired in March, so generating April gives status '3' and no file.
TEST_F(Bens, PatrimonioSoDoMesDaAquisicao) {
    bem("000123", QDate(2013, 3, 15), 1);
    mes(4);
    gera("PATRIMONIO.TXT");
    EXPECT_EQ(status("Patrimonio.txt"), "3");
    EXPECT_FALSE(existe("Patrimonio.txt"));
}

// ---------------------------------------------------------------- FROTA

TEST(CodigoCombustivel, PelaLetra) {
    // Only uppercase G, A, D and F have their own codes. 'X', the empty string and lowercase 'f'
    // all fall back to 01.
    const struct {
        const char* letra;
        const char* codigo;
    } casos[] = {{"G", "01"}, {"A", "02"}, {"D", "03"}, {"F", "05"}, {"X", "01"}, {"", "01"}, {"f", "01"}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoCombustivel(c.letra), QString(c.codigo)) << c.letra;
}

// Vehicles are listed whatever their acquisition date. ABC1234 is linked to bem 000900: its value
// is 45000 - 45000 + 100 = 100.00 and its baixa date is 10/01/2013. The unlinked vehicles carry
// zero and a blank baixa. Combustível F appears as ' 5', and X or NULL as ' 1'.
TEST_F(Bens, FrotaTodosOsVeiculosComCombustivelEValor) {
    bem("000900", QDate(2010, 5, 3), 2);
    movimento("000900", "A", QDate(2010, 5, 3), 45000);
    movimento("000900", "B", QDate(2013, 1, 10), -45000);
    movimento("000900", "R", QDate(2012, 1, 10), 100);
    auto veiculo = [&](const QString& placa, const QVariant& combustivel, const QVariant& bem,
                       const QVariant& aquisicao) {
        executa("INSERT INTO VEICULO (PLACA, MODELO, COMBUSTIVEL, RENAVAM, CHASSI, ANO, AQUISICAO, CODIGO_TIPO_VEI, "
                "CODIGO_MARCA_VEI, CODIGO_BEM_PAR) VALUES (:P, 'Gol', :C, '00123456789', '9BW-ZZZ377', 2010, :Q, 2, 15, :B)",
                {{":P", placa}, {":C", combustivel}, {":Q", aquisicao}, {":B", bem}});
    };
    veiculo("ABC1234", "F", "000900", QDate(2010, 5, 3));
    veiculo("GAS0001", "G", QVariant(), QDate(2011, 1, 2));
    veiculo("ALC0001", "A", QVariant(), QDate(2011, 1, 2));
    veiculo("DIE0001", "D", QVariant(), QDate(2011, 1, 2));
    veiculo("XYZ9999", "X", QVariant(), QVariant());
    veiculo("SEM0001", QVariant(), QVariant(), QVariant());

    gera("FROTA.TXT");
    EXPECT_EQ(status("Frota.txt"), "1");
    const QStringList d = detalhes("Frota.txt");
    ASSERT_EQ(d.size(), 6);
    QHash<QString, QString> porPlaca;
    // Details are numbered from 2 in file order. The placa sits at offset 5 after '1' and ' 123'.
    // The first 140 characters leave out the 10-digit sequence of the 150-character record.
    for (int i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].right(10), Num(i + 2));
        porPlaca.insert(d[i].mid(5, 15).trimmed(), d[i].left(140));
    }
    auto esperado = [](const QString& placa, const QString& combustivel, const QString& valor,
                       const QString& aquisicao, const QString& baixa) {
        return "1" + QString(" 123") + Esq(placa, 15) + " 2" + " 15" + combustivel + "0000" + Dir("123456789", 20) +
               Esq("9BWZZZ377", 25) + "2010" + "N" + Brancos(16) + valor + "2" + Brancos(10) + aquisicao + baixa;
    };
    EXPECT_EQ(porPlaca.value("ABC1234"), esperado("ABC1234", " 5", "0000000000010000", "03052010", "10012013"));
    EXPECT_EQ(porPlaca.value("GAS0001"), esperado("GAS0001", " 1", ZERO, "02012011", Brancos(8)));
    EXPECT_EQ(porPlaca.value("ALC0001"), esperado("ALC0001", " 2", ZERO, "02012011", Brancos(8)));
    EXPECT_EQ(porPlaca.value("DIE0001"), esperado("DIE0001", " 3", ZERO, "02012011", Brancos(8)));
    EXPECT_EQ(porPlaca.value("XYZ9999"), esperado("XYZ9999", " 1", ZERO, Brancos(8), Brancos(8)));
    EXPECT_EQ(porPlaca.value("SEM0001"), esperado("SEM0001", " 1", ZERO, Brancos(8), Brancos(8)));
    // Feeding the file's own six details back checks only the header and the trailer, whose count
    // is 6 + 2 = 8.
    confereArquivo("Frota.txt", linhas("Frota.txt").mid(1, 6));  // quadro: cabeçalho e rodapé com 8
}

// Even with UnidadeGestora set to '0999', the single vehicle is still exported.
TEST_F(Bens, FrotaNaoDependeDaUnidadeGestora) {
    executa("INSERT INTO VEICULO (PLACA, COMBUSTIVEL) VALUES ('ABC1234', 'G')");
    g->UnidadeGestora = "0999";
    gera("FROTA.TXT");
    EXPECT_EQ(detalhes("Frota.txt").size(), 1);
}

// ---------------------------------------------------------------- catálogo

TEST(CatalogoPlano, GeradoresLigados) {
    // Detail widths add up from the layouts above. For example METASARRECADA is 17 + 216 + 10 =
    // 243, CRONODESEMB 13 + 216 + 10 = 239 and FROTA 140 + 10 = 150.
    const struct {
        const char* nome;
        Gerador gerador;
        int tamanho;
    } casos[] = {
        {"PROGRAMAPPA.TXT", GeraProgramaPPA, 219},     {"INDPROG.TXT", GeraIndProg, 185},
        {"PROCESSO_LDO.TXT", GeraProcessoLDO, 95},     {"METASFISICAS.TXT", GeraMetasFisicas, 630},
        {"RISCOSFISCAIS.TXT", GeraRiscosFiscais, 561}, {"RENUNCIARECEITA.TXT", GeraRenunciaReceita, 557},
        {"METASANUAIS.TXT", GeraMetasAnuais, 195},     {"METASARRECADA.TXT", GeraMetasArrecada, 243},
        {"CRONODESEMB.TXT", GeraCronoDesemb, 239},     {"PATRIMONIO.TXT", GeraPatrimonio, 251},
        {"FROTA.TXT", GeraFrota, 150},
    };
    for (const auto& c : casos) {
        const EntradaCatalogo* e = EntradaPorNome(c.nome);
        ASSERT_NE(e, nullptr) << c.nome;
        EXPECT_EQ(e->gerador, c.gerador) << c.nome;
        EXPECT_EQ(e->tamanhoDetalhe, c.tamanho) << c.nome;
    }
}

}  // namespace
