// ESPREC.TXT, ESPDESP.TXT, FONTE.TXT e a tradução das naturezas para o código do TCM.
#include "ApoioOrcamento.h"
#include "siga/arquivos/Classificacao.h"

namespace {

// Solution text that closes every expected ESPREC log entry; the entries are compared whole, so
// the generator's wording must match it character for character.
const QString SOLUCAO_RECEITA =
    "INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", \"RELACIONAMENTO DA RECEITA ORÇAMENTÁRIA\"";
// The despesa and fonte solution texts play the same part for the ESPDESP and FONTE log entries.
const QString SOLUCAO_DESPESA =
    "INFORME NO MODULO CONTAS MENU \"DESPESA\" - \"FICHA DA DESPESA\" - \"MANUTENCAO DAS FICHAS\", ORCAMENTARIO";
const QString SOLUCAO_FONTE =
    "INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", \"RELACIONAMENTO DAS FONTES DE RECURSO\"";

// Builds a TCM table in which every given code is present with TIPO "S", so the lookup cases below
// depend only on which codes exist.
TabelaTCE Despesa(const QStringList& codigos) {
    QVector<LinhaTCE> linhas;
    for (const QString& c : codigos) {
        LinhaTCE l;
        l.CODIGO = c;
        l.TIPO = "S";
        linhas.push_back(l);
    }
    return TabelaTCE(linhas);
}

// Expects the first eight digits of the CATEC, without dots, to be tried first, then the same code
// with digits zeroed one at a time from the right, never zeroing the first digit. For
// "3.1.90.11.01" against a table holding only 31900000, the candidates run 31901101, 31901100,
// 31901000, 31900000, and that last one is returned. When nothing matches, the last candidate,
// here 30000000, comes back anyway.
TEST(CodigoDespesaTCE, ZeraDaDireitaAteAchar) {
    const struct {
        const char* catec;
        QStringList tabela;
        const char* codigo;
    } casos[] = {
        {"3.1.90.11.01", {"31901101"}, "31901101"},                        // achado direto
        {"3.1.90.11.01", {"31901100", "31900000"}, "31901100"},            // um zero basta
        {"3.1.90.11.01", {"31900000"}, "31900000"},                        // 31901100, 31901000, 31900000
        {"3.1.90.11.01.99", {"31901100"}, "31901100"},                     // só os 8 primeiros dígitos
        {"3.1.90.11.01", {"30000000"}, "30000000"},                        // até a posição 2
        {"3.1.90.11.01", {"00000000"}, "30000000"},                        // a posição 1 nunca
        {"3.9.99.99.99", {"31901100"}, "30000000"},                        // nada: o último tentado
        {"3.1", {"31901100"}, "30"},                                       // curto: só as posições que existem
        {"", {"31901100"}, ""},
    };
    // A fresh table per case keeps the codes of one case out of the others; the failure message
    // names the CATEC and the table used.
    for (const auto& c : casos) {
        TabelaTCE t = Despesa(c.tabela);
        EXPECT_EQ(CodigoDespesaTCE(c.catec, t), QString(c.codigo)) << c.catec << " em " << c.tabela.join(",").toStdString();
    }
}

// Two entities with different CODAUDESP. Only the one with 123 belongs to the unit gestora that
// the generated lines carry, so the rows of entity 2 must stay out of every file.
class Classificacao : public ArquivosOrcamento {
protected:
    void SetUp() override {
        // The base SetUp has to run first, so the test installation exists before these inserts.
        ArquivosOrcamento::SetUp();
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Outra', 999)");
    }
};

// ESPREC: UG, item local N(8), nome X(50), código do TCM X(8), ano, aceita lançamento.
QString Receita(const QString& item, const QString& nome, const QString& codigoTCE, const QString& lancamento) {
    // Expected ESPREC detail. The last field is "1" when the TCM code exists with TIPO "S" and "2"
    // otherwise, as the cases in the test below show.
    return "1" + QString(" 123") + Dir(item, 8) + Esq(nome, 50) + Esq(codigoTCE, 8) + "2013" + lancamento;
}

// Expected outcome: a repeated item/code pair yields one line, and EXTRA "S" rows and rows of
// entity 2 yield none. A TCM code marked "N" or absent yields flag "2" plus a log entry. Two items
// sharing the unknown code 17777777 give two lines but only one log entry. Names come out in upper
// case without accents or punctuation.
TEST_F(Classificacao, ItensDeReceitaConferidosNaTabelaDoTCM) {
    tabelaTCE(ARQ_ESP_RECEITA, {{"11120200", "S"}, {"11130000", "N"}, {"11120201", "S"}});
    for (const auto& [c, n] : {std::pair{"1.1.1.2.02.00", "IPTU"}, {"1.1.1.3.00.00", "Impostos - Titulo"},
                               {"1.9.9.9", "Outras"}, {"1.7.1", "Transferencia A"}, {"1.7.2", "Transferencia B"},
                               {"1.1.1.2.02.01", "Pontuado"}, {"1.8", "Extra"}, {"1.6", "Outra UG"}})
        executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (:C, :N)", {{":C", c}, {":N", n}});
    // Incremented per insert, so each RECDIS row gets its own FICHA.
    int ficha = 0;
    for (const auto& [e, c, t, x] : {std::tuple{1, "1.1.1.2.02.00", "11120200", "N"},
                                     {1, "1.1.1.2.02.00", "11120200", "N"},  // mesma combinação
                                     {1, "1.1.1.3.00.00", "11130000", "N"},  // título no TCM
                                     {1, "1.9.9.9", "19990000", "N"},        // desconhecido
                                     {1, "1.7.1", "17777777", "N"},          // dois itens, o mesmo
                                     {1, "1.7.2", "17777777", "N"},          //   código desconhecido
                                     {1, "1.1.1.2.02.01", "1112.02.01", "N"},  // gravado com pontos
                                     {1, "1.8", "11120200", "S"},            // extraorçamentária
                                     {2, "1.6", "11120200", "N"}})           // outra unidade gestora
        executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA) VALUES (:F, :E, :C, :T, :X)",
                {{":F", ++ficha}, {":E", e}, {":C", c}, {":T", t}, {":X", x}});

    gera("ESPREC.TXT");
    confereArquivoSemOrdem("EspRec.txt", {
                                             Receita("11120200", "IPTU", "11120200", "1"),
                                             Receita("11130000", "IMPOSTOS TITULO", "11130000", "2"),
                                             Receita("1999", "OUTRAS", "19990000", "2"),
                                             Receita("171", "TRANSFERENCIA A", "17777777", "2"),
                                             Receita("172", "TRANSFERENCIA B", "17777777", "2"),
                                             // 8 primeiros caracteres "1112.02." dão 111202: não acha
                                             Receita("11120201", "PONTUADO", "1112.02.", "2"),
                                         });
    // Status "2" is what these tests expect whenever the file is written and errors were logged.
    EXPECT_EQ(status("EspRec.txt"), "2");
    QStringList log = entradasLog();
    // Sorted, so the comparison does not depend on the order in which the generator logs.
    std::sort(log.begin(), log.end());
    // The dotted code is logged with its full stored value "1112.02.01", while the file carries
    // only its first eight characters.
    EXPECT_EQ(log, QStringList({
                       "9|ESPECIFICACAO DA RECEITA|1112.02.01|CODIGO INVALIDO|" + SOLUCAO_RECEITA,
                       "9|ESPECIFICACAO DA RECEITA|11130000|CODIGO NÃO RECEBE LANÇAMENTO|" + SOLUCAO_RECEITA,
                       "9|ESPECIFICACAO DA RECEITA|17777777|CODIGO INVALIDO|" + SOLUCAO_RECEITA,
                       "9|ESPECIFICACAO DA RECEITA|19990000|CODIGO INVALIDO|" + SOLUCAO_RECEITA,
                   }));
}

// ESPDESP: UG, natureza N(8), código do TCM N(8), nome X(100), ano, aceita lançamento.
QString Despesa(const QString& natureza, const QString& codigoTCE, const QString& nome, const QString& lancamento) {
    // Natureza and TCM code are concatenated without padding, so callers pass exactly eight digits
    // for each; the last field is the same "1"/"2" flag as in ESPREC.
    return "1" + QString(" 123") + natureza + codigoTCE + Esq(nome, 100) + "2013" + lancamento;
}

// Expected flags: "2" only for 339039000000, whose characters 10-11 are "00" and which has no
// CONPLA_TCE row. 339036000000 also has "00" there, but its account 333903600 is TIPO "A", so it
// gets "1". The rest have other characters there and get "1", even 3.3.90.30.00, whose account
// 333903000 is TIPO "S". 3.9.99.99.99 finds no code, so it is left out and logged with the last
// candidate and the CATEC.
TEST_F(Classificacao, NaturezasDeDespesaComOCodigoDoTCM) {
    tabelaTCE(ARQ_ESP_DESPESA, {{"31901100", "S"}, {"31900000", "S"}, {"33903000", "S"}, {"33903900", "S"},
                                {"33903600", "S"}});
    // Naturezas: CATEC, nome, categoria, grupo, modalidade, elemento, desdobramento.
    for (const auto& [c, n, ca, gr, mo, el, de] :
         {std::tuple{"3.1.90.11.01", "Vencimentos", "3", "1", "90", "11", "01"},  // 31901100
          {"3.1.90.13.05", "Obrigacoes", "3", "1", "90", "13", "05"},             // zeros até 31900000
          {"3.9.99.99.99", "Desconhecida", "3", "9", "99", "99", "99"},           // nem 30000000
          {"3.3.90.30.00", "Material de Consumo", "3", "3", "90", "30", "00"},
          {"339039000000", "Servicos - PJ", "3", "3", "90", "39", "00"},          // sem conta: sintética
          {"339039000100", "Servicos PJ desdobro", "3", "3", "90", "39", "01"},   // posições 10-11 "10"
          {"339036000000", "Servicos PF", "3", "3", "90", "36", "00"}})           // conta analítica
        executa("INSERT INTO TABCATEC (CATEC, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) "
                "VALUES (:C, :N, :CA, :GR, :MO, :EL, :DE)",
                {{":C", c}, {":N", n}, {":CA", ca}, {":GR", gr}, {":MO", mo}, {":EL", el}, {":DE", de}});
    executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('333903000', 'S')");
    executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('333903600', 'A')");

    gera("ESPDESP.TXT");
    confereArquivoSemOrdem("EspDesp.txt",
                           {
                               Despesa("31901101", "31901100", "VENCIMENTOS", "1"),
                               Despesa("31901305", "31900000", "OBRIGACOES", "1"),
                               Despesa("33903000", "33903000", "MATERIAL DE CONSUMO", "1"),  // posições 10-11 ".0"
                               Despesa("33903900", "33903900", "SERVICOS PJ", "2"),
                               Despesa("33903900", "33903900", "SERVICOS PJ DESDOBRO", "1"),
                               Despesa("33903600", "33903600", "SERVICOS PF", "1"),
                           });
    EXPECT_EQ(status("EspDesp.txt"), "2");
    EXPECT_EQ(entradasLog(), QStringList({"10|ESPECIFICACAO DA DESPESA|30000000 - (3.9.99.99.99)|CODIGO INVALIDO|" +
                                          SOLUCAO_DESPESA}));
}

// confereArquivo numbers the details, so the known natureza must still carry the first record
// number after 4.4.90.52.00 is dropped; the log shows that one as 40000000, the last candidate
// tried.
TEST_F(Classificacao, NaturezaDesconhecidaSomeSemFurarANumeracao) {
    tabelaTCE(ARQ_ESP_DESPESA, {{"31901100", "S"}});
    for (const auto& [c, n] : {std::pair{"3.1.90.11.00", "Vencimentos"}, {"4.4.90.52.00", "Equipamentos"}})
        executa("INSERT INTO TABCATEC (CATEC, NOME) VALUES (:C, :N)", {{":C", c}, {":N", n}});
    gera("ESPDESP.TXT");
    confereArquivo("EspDesp.txt", {Despesa("31901100", "31901100", "VENCIMENTOS", "1")});
    EXPECT_EQ(entradasLog(), QStringList({"10|ESPECIFICACAO DA DESPESA|40000000 - (4.4.90.52.00)|CODIGO INVALIDO|" +
                                          SOLUCAO_DESPESA}));
}

// FONCODIGOTCE "100" goes to the TCM field, while both NULL and blanks leave that field empty and
// log one entry keyed by the local code. The local codes "01", "02" and "1A" are expected as "1",
// "2" and "1".
TEST_F(Classificacao, FonteSemCodigoDoTCMSaiEmBrancoERegistraErro) {
    for (const auto& [f, d, t] : {std::tuple{"01", "Recursos Ordinários", QVariant("100")},
                                  {"02", "Saúde - 15%", QVariant()},
                                  {"1A", "Convênio \"Estado\"", QVariant("  ")}})
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES (:F, :D, :T)",
                {{":F", f}, {":D", d}, {":T", t}});
    // Fonte detail: TCM code, local code, description and year, with no lancamento flag.
    const auto fonte = [](const QString& tce, const QString& local, const QString& descricao) {
        return "1" + QString(" 123") + Dir(tce, 4) + Dir(local, 4) + Esq(descricao, 80) + "2013";
    };
    gera("FONTE.TXT");
    confereArquivoSemOrdem("Fonte.txt", {fonte("100", "1", "RECURSOS ORDINARIOS"), fonte("", "2", "SAUDE 15%"),
                                         fonte("", "1", "CONVENIO ESTADO")});
    EXPECT_EQ(status("Fonte.txt"), "2");
    QStringList log = entradasLog();
    std::sort(log.begin(), log.end());
    // Must equal the generator's message exactly as written.
    const QString erro = "NÃO EXISTE RELACIONAMENTO ENTRE OS COGIDOS DO \"VORA\" COM O \"SIGA\"";
    EXPECT_EQ(log, QStringList({"11|FONTE DE RECURSO|02|" + erro + "|" + SOLUCAO_FONTE,
                                "11|FONTE DE RECURSO|1A|" + erro + "|" + SOLUCAO_FONTE}));
}

// With both TCM tables installed but empty, and no receitas, naturezas or fontes in the database,
// each file is expected to get status "3", leave nothing in the output folder and log nothing.
TEST_F(Classificacao, SemLinhasNenhumaInformacaoENenhumErro) {
    tabelaTCE(ARQ_ESP_RECEITA, {});
    tabelaTCE(ARQ_ESP_DESPESA, {});
    for (const char* a : {"ESPREC.TXT", "ESPDESP.TXT", "FONTE.TXT"})
        gera(a);
    for (const char* a : {"EspRec.txt", "EspDesp.txt", "Fonte.txt"})
        EXPECT_EQ(status(a), "3") << a;
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    EXPECT_TRUE(log.vazio());
}

}  // namespace
