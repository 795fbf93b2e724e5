// ORGAO.TXT, UNIDORCA.TXT, PROGRAMA.TXT, PROJATV.TXT sobre um mesmo orçamento pequeno.
#include "ApoioOrcamento.h"

namespace {

// A small budget in which entities 1, 2 and 4 belong to unit gestora 123 and entity 3 to 999, so
// every file must include rows of the first three and skip entity 3.
class Estrutura : public ArquivosOrcamento {
protected:
    void SetUp() override {
        ArquivosOrcamento::SetUp();
        // Entidades da unidade gestora 123 (natureza 1, nula e 5) e uma de outra unidade.
        empresa(1, "Prefeitura", 123, 1);
        // NULL and 5 in TIPO both come out as natureza "3" in ORGAO, while 1 stays "1".
        empresa(2, "Camara", 123, QVariant());
        empresa(3, "Outra UG", 999, 1);
        empresa(4, "Autarquia", 123, 5);

        for (const auto& [p, o, n] : {std::tuple{"1", "01", "Câmara Municipal"}, {"2", "01", "Secretaria de Educação"},
                                      {"2", "02", "Secretaria de Saúde - SESAU"}, {"3", "01", "Autarquia de Água"},
                                      {"4", "01", "Orgao de outra UG"}})
            executa("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES (:P, :O, :N)", {{":P", p}, {":O", o}, {":N", n}});

        // L6 has no DESORC row and L4 belongs to the other unit gestora, so neither is expected in
        // UNIDORCA.
        for (const auto& [c, p, o, u, n] : {std::tuple{"L1", "2", "01", "0201", "Fundo Municipal de Educação - FME"},
                                            {"L2", "2", "02", "0202", "Fundo de Saúde"},
                                            {"L3", "1", "01", "0101", "Câmara"},
                                            {"L4", "4", "01", "0401", "Outra UG"},
                                            {"L5", "3", "01", "0301", "Autarquia"},
                                            {"L6", "2", "01", "0203", "Sem orçamento"}})
            executa("INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME) VALUES (:C, :P, :O, :U, :N)",
                    {{":C", c}, {":P", p}, {":O", o}, {":U", u}, {":N", n}});

        for (const auto& [p, n] : {std::pair{"0010", "Educação Básica"}, {"0020", "Legislativo"}, {"0030", "Saneamento"},
                                   {"0040", "Outra UG"}, {"0050", "Sem uso"}})
            executa("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES (:P, :N)", {{":P", p}, {":N", n}});

        // Type 4 is expected to be written as "3", and type 9, outside 1 to 4, as blank.
        for (const auto& [p, n, t] : {std::tuple{"1001", "Construção de Escolas", "1"},
                                      {"2001", "Manutenção do Ensino", "2"},
                                      {"2002", "Manutenção da Câmara", "2"},
                                      {"0001", "Operação Especial", "4"},
                                      {"3001", "Projeto Três", "3"},
                                      {"9001", "Outro Tipo", "9"},
                                      {"2003", "Outra UG", "2"}})
            executa("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES (:P, :N, :T)", {{":P", p}, {":N", n}, {":T", t}});

        // Linhas do orçamento: id, entidade, poder, órgão, unidade, função, subfunção, programa, projeto, valor.
        orcamento(1, 1, "2", "01", "L1", "12", "361", "0010", "1001", 600);
        orcamento(2, 1, "2", "02", "L2", "10", "301", "0010", "2001", 400);
        orcamento(3, 2, "1", "01", "L3", "01", "031", "0020", "2002", 500);
        orcamento(4, 3, "4", "01", "L4", "04", "122", "0040", "2003", 700);
        orcamento(5, 4, "3", "01", "L5", "17", "512", "0030", "0001", QVariant());  // total nulo
        // Same combination as row 1, so PROJATV must still write a single line; its zero adds
        // nothing to program 0010's total.
        orcamento(6, 1, "2", "01", "L1", "12", "361", "0010", "1001", 0);           // mesma combinação
        orcamento(7, 1, "2", "01", "L1", "12", "368", "0010", "9001", 0);

        // Fichas: ficha, entidade, programa, projeto, função, subfunção, valor, extra.
        ficha(1, 1, "0010", "1001", "12", "361", 1200, "N");
        ficha(2, 2, "0020", "2002", "01", "031", 500, "N");
        // This combination is absent from DESORC, so PROJATV gets an extra 2001 line with function
        // 12 and subfunction 365.
        ficha(3, 1, "0010", "2001", "12", "365", 0, "N");  // aberta no ano: combinação nova
        ficha(4, 1, "0050", "3001", "12", "122", 0, "S");  // extraorçamentária
        ficha(5, 3, "0040", "2003", "04", "122", 0, "N");  // outra unidade gestora
        ficha(6, 1, "0050", "3001", "12", "122", 0, "N");
    }

    // TIPO is a QVariant, so a NULL entity natureza can be stored.
    void empresa(int e, const QString& nome, int ug, const QVariant& tipo) {
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (:E, :N, :UG, :T)",
                {{":E", e}, {":N", nome}, {":UG", ug}, {":T", tipo}});
    }
    void orcamento(int id, int empresa, const QString& poder, const QString& orgao, const QString& codlo,
                   const QString& funcao, const QString& subfuncao, const QString& programa, const QString& projativ,
                   const QVariant& dotac) {
        executa("INSERT INTO DESORC (ID, EMPRESA, PODER, ORGAO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC) "
                "VALUES (:ID, :E, :P, :O, :C, :F, :S, :PR, :PA, :D)",
                {{":ID", id}, {":E", empresa}, {":P", poder}, {":O", orgao}, {":C", codlo}, {":F", funcao},
                 {":S", subfuncao}, {":PR", programa}, {":PA", projativ}, {":D", dotac}});
    }
    void ficha(int f, int empresa, const QString& programa, const QString& projativ, const QString& funcao,
               const QString& subfuncao, double dotac, const QString& extra) {
        executa("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA, PROJATIV, FUNCAO, SUBFUNCAO, DOTAC, EXTRA) "
                "VALUES (:F, :E, :PR, :PA, :FU, :S, :D, :X)",
                {{":F", f}, {":E", empresa}, {":PR", programa}, {":PA", projativ}, {":FU", funcao}, {":S", subfuncao},
                 {":D", dotac}, {":X", extra}});
    }
};

// ORGAO: ano, UG, órgão, nome, natureza da entidade N(6), CPF, "1", mandato, N(2) "1".
QString Orgao(const QString& orgao, const QString& nome, const QString& natureza, const QString& mandato = "01012013",
              const QString& ano = "2013") {
    // Expected ORGAO detail; the CPF and mandate date are the fixture's "123.456.789-09" and
    // "01/01/2013" without punctuation.
    return "1" + ano + " 123" + Dir(orgao, 4) + Esq(nome, 50) + Dir(natureza, 6) + "12345678909" + "1" + mandato + " 1";
}

// Organs are expected from poder plus orgao of the DESORC rows of unit 123, so "2"/"01" gives 201
// and poder 4 of entity 3 is absent. Status "1" also requires that nothing was logged.
TEST_F(Estrutura, OrgaosDosPoderesDasEntidadesDaUnidade) {
    gera("ORGAO.TXT");
    confereArquivoSemOrdem("Orgao.txt", {
                                            Orgao("201", "SECRETARIA DE EDUCACAO", "1"),
                                            Orgao("202", "SECRETARIA DE SAUDE SESAU", "1"),
                                            Orgao("101", "CAMARA MUNICIPAL", "3"),   // natureza nula
                                            Orgao("301", "AUTARQUIA DE AGUA", "3"),  // natureza 5
                                        });
    EXPECT_EQ(status("Orgao.txt"), "1");
    EXPECT_TRUE(log.vazio());
}

TEST_F(Estrutura, OrgaoEmDezembroSemDataDeMandato) {
    // December run without a mandate date: the mandate field must be eight zeros, and the year
    // must still be 2013.
    mes(12);
    g->P.dataMandato.clear();  // o campo vazio mostra 00/00/0000
    // Keeps only entity 1's rows, leaving organs 201 and 202.
    executa("DELETE FROM DESORC WHERE EMPRESA <> 1");
    gera("ORGAO.TXT");
    confereArquivoSemOrdem("Orgao.txt", {Orgao("201", "SECRETARIA DE EDUCACAO", "1", "00000000", "2013"),
                                         Orgao("202", "SECRETARIA DE SAUDE SESAU", "1", "00000000", "2013")});
}

TEST_F(Estrutura, UnidadesComLinhaDeOrcamentoDaUnidadeGestora) {
    // UNIDORCA detail: unit code, name, six zeros and the owning organ.
    const auto unidade = [](const QString& u, const QString& nome, const QString& orgao) {
        return "1" + QString("2013") + " 123" + Dir(u, 4) + Esq(nome, 50) + "000000" + Dir(orgao, 4);
    };
    gera("UNIDORCA.TXT");
    confereArquivoSemOrdem("UnidOrca.txt", {unidade("201", "FUNDO MUNICIPAL DE EDUCACAO FME", "201"),
                                            unidade("202", "FUNDO DE SAUDE", "202"), unidade("101", "CAMARA", "101"),
                                            unidade("301", "AUTARQUIA", "301")});
}

// Totals are written in 16 digits with two implied decimals. Program 0010 sums DESORC 600+400+0+0
// = 1000 (…100000) and fichas 1200+0 = 1200 (…120000), and since they differ both lines are
// written. Program 0020 has 500 on both sides and appears once, and 0040 of entity 3 is absent.
TEST_F(Estrutura, ProgramaComDoisTotaisDiferentesSaiDuasVezes) {
    const auto programa = [](const QString& p, const QString& nome, const QString& valor) {
        return "1" + Dir(p, 4) + "0" + "0" + Esq(nome, 50) + " 123" + "2013" + Brancos(120) + valor;
    };
    gera("PROGRAMA.TXT");
    confereArquivoSemOrdem("Programa.txt",
                           {
                               programa("10", "EDUCACAO BASICA", "0000000000100000"),  // linhas do orçamento
                               programa("10", "EDUCACAO BASICA", "0000000000120000"),  // fichas
                               programa("20", "LEGISLATIVO", "0000000000050000"),      // totais iguais: um só
                               programa("30", "SANEAMENTO", "0000000000000000"),       // total nulo: zero
                               programa("50", "SEM USO", "0000000000000000"),          // só nas fichas
                           });
}

// One line per distinct combination of project, function, subfunction and program from DESORC and
// the non-extra fichas of unit 123. Rows 1 and 6 merge, fichas 1 and 2 repeat DESORC rows, and
// 2003 of entity 3 is absent. Expected codes drop leading zeros ("0001" becomes "1", "031" becomes
// "31").
TEST_F(Estrutura, ProjetosAtividadesComTipoDoTCM) {
    const auto projeto = [](const QString& tipo, const QString& p, const QString& nome, const QString& funcao,
                            const QString& subfuncao, const QString& programa) {
        return "1" + QString("2013") + " 123" + Esq(tipo, 1) + Dir(p, 4) + Esq(nome, 255) + Brancos(120) + "000000" +
               Dir(funcao, 2) + Dir(subfuncao, 4) + Dir(programa, 4) + Brancos(240);
    };
    gera("PROJATV.TXT");
    confereArquivoSemOrdem("ProjAtv.txt",
                           {
                               projeto("1", "1001", "CONSTRUCAO DE ESCOLAS", "12", "361", "10"),
                               projeto("2", "2001", "MANUTENCAO DO ENSINO", "10", "301", "10"),
                               projeto("2", "2002", "MANUTENCAO DA CAMARA", "1", "31", "20"),
                               projeto("3", "1", "OPERACAO ESPECIAL", "17", "512", "30"),  // tipo 4 vira 3
                               projeto("", "9001", "OUTRO TIPO", "12", "368", "10"),       // tipo fora de 1..4
                               projeto("2", "2001", "MANUTENCAO DO ENSINO", "12", "365", "10"),  // ficha zerada
                               projeto("3", "3001", "PROJETO TRES", "12", "122", "50"),
                           });
}

TEST_F(Estrutura, UnidadeGestoraSemOrcamentoNaoTemInformacao) {
    // No entity has CODAUDESP 555, so each of the four files must end with status "3" and leave
    // nothing in the folder.
    g->UnidadeGestora = "555";
    for (const char* a : {"ORGAO.TXT", "UNIDORCA.TXT", "PROGRAMA.TXT", "PROJATV.TXT"})
        gera(a);
    EXPECT_TRUE(arquivosNaPasta().isEmpty()) << arquivosNaPasta().join(",").toStdString();
    for (const char* a : {"Orgao.txt", "UnidOrca.txt", "Programa.txt", "ProjAtv.txt"})
        EXPECT_EQ(status(a), "3") << a;
}

}  // namespace
