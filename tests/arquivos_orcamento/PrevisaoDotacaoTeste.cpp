// PREVREC.TXT e DOTACAO.TXT, com a divisão da dotação em partes de 4900 registros.
#include "ApoioOrcamento.h"
#include "siga/arquivos/PrevisaoDotacao.h"

namespace {

class Previsao : public ArquivosOrcamento {
protected:
    // Calls the base SetUp first so the test database exists before the two company rows are
    // inserted.
    void SetUp() override {
        ArquivosOrcamento::SetUp();
        // Company 1 carries CODAUDESP 123, the ' 123' that every expected record below holds;
        // company 2 (999) is the other management unit whose rows must stay out of the files.
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Outra', 999)");
    }
};

// Only company 1's non-extra rows are expected. The two 1.1.1.2.02.00 rows add up to 1000.00 +
// 500.50 = 1500.50, giving Valor(150050) under the dotless item 11120200. The -1500.00 total comes
// out as Valor(150000) with no sign. The null total comes out as Valor(0). The extra row 'S' and
// company 2's row are absent.
TEST_F(Previsao, PrevisaoPorItemSemSinal) {
    // Pre-incremented per row so each RECDIS row gets its own FICHA, starting at 1.
    int ficha = 0;
    // Each tuple is company, item code, extra flag and total; an empty QVariant binds as NULL.
    for (const auto& [e, c, x, v] : {std::tuple{1, "1.1.1.2.02.00", "N", QVariant(1000.00)},
                                     {1, "1.1.1.2.02.00", "N", QVariant(500.50)},
                                     {1, "1.7.2.1", "N", QVariant(-1500.00)},  // total negativo
                                     {1, "1.9", "N", QVariant()},              // total nulo
                                     {1, "1.8", "S", QVariant(300.00)},        // extraorçamentária
                                     {2, "1.6", "N", QVariant(100.00)}})       // outra unidade gestora
        executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (:F, :E, :C, :X, :T)",
                {{":F", ++ficha}, {":E", e}, {":C", c}, {":X", x}, {":T", v}});
    // Expected PREVREC record: type '1', year 2013, unit ' 123', item through Dir at width 8, then
    // the value.
    const auto previsao = [](const QString& item, const QString& valor) {
        return "1" + QString("2013") + " 123" + Dir(item, 8) + valor;
    };
    gera("PREVREC.TXT");
    // Order-insensitive, so the test does not depend on the order in which the generator emits
    // items.
    confereArquivoSemOrdem("PrevRec.txt", {previsao("11120200", Valor(150050)), previsao("1721", Valor(150000)),
                                           previsao("19", Valor(0))});
    // Status '1' is the generated case, unlike '3' in the tests where no file is written.
    EXPECT_EQ(status("PrevRec.txt"), "1");
}

// DOTACAO: UG, natureza N(8), unidade N(4), ano X(4), tipo do projeto X(1), projeto N(4),
// fonte do TCM N(4), função N(2), subfunção N(4), programa N(4), valor V(16), branco,
// "000000", "000000", órgão N(4).
QString Dotacao(const QString& natureza, const QString& unidade, const QString& tipo, const QString& projeto,
                const QString& fonte, const QString& funcao, const QString& subfuncao, const QString& programa,
                const QString& valor, const QString& orgao) {
    // Unlike PREVREC, the unit comes before the natureza and the year sits after the unidade. Tipo
    // goes through Esq while the other coded fields go through Dir. An empty fonte, as for
    // FONCODIGO 02, goes through Dir like any other value.
    return "1" + QString(" 123") + Dir(natureza, 8) + Dir(unidade, 4) + "2013" + Esq(tipo, 1) + Dir(projeto, 4) +
           Dir(fonte, 4) + Dir(funcao, 2) + Dir(subfuncao, 4) + Dir(programa, 4) + valor + " " + "000000" + "000000" +
           Dir(orgao, 4);
}

// Budget fixture: two sources, a chart of accounts with one title account and its analytic
// children, three TABCATEC natures and ten fichas built to hit each inclusion rule.
class Dotacoes : public Previsao {
protected:
    void SetUp() override {
        Previsao::SetUp();
        // Source 01 maps to TCE code 100, the fonte in most expected records.
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('01', 'Ordinarios', '100')");
        // Source 02 has no FONCODIGOTCE, so its dotação carries an empty fonte.
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('02', 'Sem TCE')");
        // 333903900 é título (S) das analíticas 333903901 e 333903902.
        for (const auto& [b, t, n6] : {std::tuple{"333903000", "A", QVariant()}, {"333903900", "S", QVariant()},
                                       {"333903901", "A", QVariant("333903900")},
                                       {"333903902", "A", QVariant("333903900")}})
            executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, N6) VALUES (:B, :T, :N6)", {{":B", b}, {":T", t}, {":N6", n6}});
        // Each tuple is nature code, elemento and desdobro, stored with fixed category 3, group 3
        // and modality 90.
        for (const auto& [c, el, de] : {std::tuple{"3.3.90.39.01", "39", "01"}, {"3.3.90.39.02", "39", "02"},
                                        {"3.3.90.30.00", "30", "00"}})
            executa("INSERT INTO TABCATEC (CATEC, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) "
                    "VALUES (:C, 'Natureza', '3', '3', '90', :EL, :DE)",
                    {{":C", c}, {":EL", el}, {":DE", de}});

        // ficha, entidade, órgão, unidade, função, subfunção, programa, projeto, natureza, fonte, valor, extra, criação
        ficha(1, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 1000.00, "N", QDate(2013, 3, 5));
        // Ficha 2 matches ficha 1 in every field the file reads, so it must not produce a second
        // record.
        ficha(2, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 1000.00, "N", QDate(2013, 3, 5));
        // Created in January: expected only when month 1 is generated.
        ficha(3, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 250.00, "N", QDate(2013, 1, 2));
        // Its nature 3.1.90.13.00 is not expected in any output.
        ficha(4, 1, "01", "0201", "12", "361", "0010", "2001", "3.1.90.13.00", "01", 10.00, "N", QDate(2013, 3, 5));
        // Extra 'S' ficha: never expected.
        ficha(5, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 20.00, "S", QDate(2013, 3, 5));
        // Different órgão and unidade, projativ starting with 0, source without a TCE code and a
        // null DOTAC, so the expected value is zero.
        ficha(6, 1, "02", "0202", "10", "301", "0010", "0003", "3.3.90.30.00", "02", QVariant(), "N", QDate(2013, 3, 31));
        // Company 2: excluded as another management unit.
        ficha(7, 2, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 30.00, "N", QDate(2013, 3, 5));
        // Elemento 39 with desdobro 00 matches the title 333903900. In January it yields the title
        // record with 5000.00 plus one zero record per analytic child.
        ficha(8, 1, "01", "0201", "12", "365", "0020", "1001", "3.3.90.39.00", "01", 5000.00, "N", QDate(2013, 1, 10));
        // Created in April, yet expected in the January whole-budget output.
        ficha(9, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 77.00, "N", QDate(2013, 4, 1));
        ficha(10, 1, "01", "0201", "12", "361", "0010", "2001", "3.3.90.30.00", "01", 88.00, "N", QDate(2013, 2, 28));
    }

    // Inserts one DESDIS row. The nature parts are taken from catec, not passed separately, so
    // CATEGORIA through DESDOBRO always agree with CATEC.
    void ficha(int f, int empresa, const QString& orgao, const QString& unidade, const QString& funcao,
               const QString& subfuncao, const QString& programa, const QString& projativ, const QString& catec,
               const QString& fonte, const QVariant& dotac, const QString& extra, const QDate& criacao) {
        // catec must have five dot-separated parts, since p[0] to p[4] are indexed. For example
        // '3.3.90.30.00' gives 3, 3, 90, 30 and 00.
        const QStringList p = catec.split('.');
        executa("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                "PROJATIV, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONCODIGO, DOTAC, EXTRA, "
                "DT_INSERIR) VALUES (:F, :E, '2', :O, :U, 'L1', :FU, :S, :PR, :PA, :C, :CA, :GR, :MO, :EL, :DE, "
                ":FO, :D, :X, :DT)",
                {{":F", f}, {":E", empresa}, {":O", orgao}, {":U", unidade}, {":FU", funcao}, {":S", subfuncao},
                 {":PR", programa}, {":PA", projativ}, {":C", catec}, {":CA", p[0]}, {":GR", p[1]}, {":MO", p[2]},
                 {":EL", p[3]}, {":DE", p[4]}, {":FO", fonte}, {":D", dotac}, {":X", extra}, {":DT", criacao}});
    }
};

// Only fichas 1, 2 and 6 are expected, all created in March. Fichas 3, 8, 9 and 10 from other
// months are absent, and 4, 5 and 7 are left out for their own reasons. Fichas 1 and 2 give one
// record of Valor(100000), that is 1000.00, not the 2000.00 a sum would give.
TEST_F(Dotacoes, ForaDeJaneiroSoAsFichasCriadasNoMes) {
    gera("DOTACAO.TXT");
    confereArquivoSemOrdem("Dotacao.txt",
                           {
                               // fichas 1 e 2 iguais em tudo que se lê: um registro
                               Dotacao("33903000", "201", "2", "2001", "100", "12", "361", "10", Valor(100000), "201"),
                               // projeto iniciado por 0, fonte sem código do TCM, valor nulo
                               Dotacao("33903000", "202", "3", "3", "", "10", "301", "10", Valor(0), "202"),
                           });
    EXPECT_EQ(status("Dotacao.txt"), "1");
}

// mes(1) switches to the whole budget. Fichas 3, 9 and 10 now appear whatever their creation
// month, and ficha 1/2 still yields one record. Ficha 8 yields the title 33903900 with 500000 plus
// 33903901 and 33903902 at zero, all under projeto 1001, whose tipo is '1'.
TEST_F(Dotacoes, EmJaneiroOOrcamentoInteiroEAsNaturezasSobFichaDeTitulo) {
    // Must come before gera, since the month selects which rule the generator applies.
    mes(1);
    gera("DOTACAO.TXT");
    const auto comum = [](const QString& natureza, const QString& valor) {
        return Dotacao(natureza, "201", "2", "2001", "100", "12", "361", "10", valor, "201");
    };
    const auto titulo = [](const QString& natureza, const QString& valor) {
        return Dotacao(natureza, "201", "1", "1001", "100", "12", "365", "20", valor, "201");
    };
    confereArquivoSemOrdem("Dotacao.txt",
                           {
                               comum("33903000", Valor(100000)),
                               comum("33903000", Valor(25000)),
                               comum("33903000", Valor(7700)),
                               comum("33903000", Valor(8800)),
                               Dotacao("33903000", "202", "3", "3", "", "10", "301", "10", Valor(0), "202"),
                               titulo("33903900", Valor(500000)),  // a ficha feita no título
                               titulo("33903901", Valor(0)),       // as naturezas do elemento 39
                               titulo("33903902", Valor(0)),
                           });
}

// No ficha was created in May, so no file is written and the status is '3'.
TEST_F(Dotacoes, MesSemFichaNovaNaoTemInformacao) {
    mes(5);
    gera("DOTACAO.TXT");
    EXPECT_FALSE(existe("Dotacao.txt"));
    EXPECT_EQ(status("Dotacao.txt"), "3");
}

// Divisão: n fichas criadas em março, todas distintas pelo valor (i reais).
class DivisaoDotacao : public Previsao, public ::testing::WithParamInterface<int> {
protected:
    // Inserts GetParam() fichas. Ficha i+1 gets DOTAC i+1 reais and every one is dated 2013-03-15,
    // so no two records collapse as fichas 1 and 2 do above.
    void SetUp() override {
        Previsao::SetUp();
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('01', 'Ordinarios', '100')");
        executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('333903000', 'A')");
        // insereMuitas runs the statement GetParam() times and the callback binds the three '?'
        // placeholders by position: FICHA, DOTAC, DT_INSERIR.
        insereMuitas("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                     "PROJATIV, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONCODIGO, DOTAC, EXTRA, "
                     "DT_INSERIR) VALUES (?, 1, '2', '01', '0201', 'L1', '12', '361', '0010', '2001', "
                     "'3.3.90.30.00', '3', '3', '90', '30', '00', '01', ?, 'N', ?)",
                     GetParam(), [](QSqlQuery& q, int i) {
                         q.bindValue(0, i + 1);
                         q.bindValue(1, double(i + 1));
                         q.bindValue(2, QDate(2013, 3, 15));
                     });
    }
};

// Runs with the totals 4900, 9800 and 9801 instantiated below.
TEST_P(DivisaoDotacao, PartesDeAte4900RegistrosComCabecalhoENumeracaoProprios) {
    const int total = GetParam();
    // Um Dotacao.txt de outra geração não pode sobrar ao lado das partes.
    {
        // A stale Dotacao.txt is placed in the folder first. Whether it is split or not, the
        // folder check below only passes if the generator overwrites or removes it.
        QFile velho(caminho("Dotacao.txt"));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("antigo\r\n");
    }
    gera("DOTACAO.TXT");

    QStringList esperados;
    // Expected bodies: ficha i carries i reais, so Valor(i * 100), e.g. i = 3 gives Valor(300).
    for (int i = 1; i <= total; ++i)
        esperados << Dotacao("33903000", "201", "2", "2001", "100", "12", "361", "10", Valor(qint64(i) * 100), "201");

    // Exactly 4900 records still go to a single Dotacao.txt; splitting starts at 4901.
    const bool emPartes = total > 4900;
    // Ceiling division: 9800 gives 14699 / 4900 = 2 parts, and 9801 gives 14700 / 4900 = 3 parts.
    const int partes = emPartes ? (total + 4899) / 4900 : 1;
    QStringList nomes;
    for (int n = 1; n <= partes; ++n)
        nomes << (emPartes ? QString("Dotacao_%1.txt").arg(n) : QString("Dotacao.txt"));
    // The folder must hold exactly the part names, compared as sorted lists, so no stale
    // Dotacao.txt may remain beside Dotacao_1.txt and the rest.
    QStringList naPasta = nomes;
    naPasta.sort();
    EXPECT_EQ(arquivosNaPasta(), naPasta);

    QStringList corpos;
    for (int n = 0; n < partes; ++n) {
        const QString nome = nomes[n];
        const QStringList l = linhas(nome);
        // Every part but the last is full. For 9801 the parts hold 4900, 4900 and 1 records.
        const int registros = n + 1 < partes ? 4900 : total - 4900 * (partes - 1);
        // Two extra lines per part: the header and the trailer.
        ASSERT_EQ(l.size(), registros + 2) << nome.toStdString();
        // The header takes the name minus '.txt', e.g. 'Dotacao_2', so each part has its own
        // header.
        EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4))) << nome.toStdString();
        for (int i = 1; i <= registros; ++i) {
            // Each detail is 83 characters: a 73-character body and a 10-character sequence.
            ASSERT_EQ(l[i].size(), 83) << nome.toStdString() << " registro " << i + 1;
            // Numbering restarts in every part, with the first detail as 2 after the header.
            EXPECT_EQ(l[i].right(10), Num(i + 1)) << nome.toStdString();
            corpos << l[i].left(73);
        }
        // The trailer is '9' plus the part's own line count, e.g. 4902 for a full part.
        EXPECT_EQ(l.last(), "9" + Num(registros + 2)) << nome.toStdString();

        // Uma linha da lista por parte, como a de um arquivo qualquer.
        const LinhaArquivo* linha = linhaLista(nome);
        ASSERT_NE(linha, nullptr) << nome.toStdString();
        EXPECT_EQ(linha->status, StatusArquivo::Gerado);
        EXPECT_EQ(linha->registros, registros + 2);
        EXPECT_EQ(linha->tipo, "Orçamento/Dotações Orçamentárias");
        EXPECT_EQ(linha->data, "01/04/2013");
    }
    // Both sides are sorted because only the union of the parts is checked, not which record lands
    // in which part.
    std::sort(corpos.begin(), corpos.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_TRUE(corpos == esperados) << "detalhes diferentes dos esperados";

    // One list line per file produced.
    EXPECT_EQ(g->linhas().size(), partes);
    if (emPartes) {
        EXPECT_EQ(linhaLista("Dotacao.txt"), nullptr);
        // When splitting, the single Dotacao.txt line is removed once and no list line for it
        // remains.
        EXPECT_EQ(obs.removidas, 1);  // a linha de Dotacao.txt deu lugar às das partes
    }
    EXPECT_EQ(obs.concluidos.size(), partes);
    // Progress counts the generator once, however many parts it writes.
    EXPECT_EQ(obs.posicaoGeral, 1);  // o gerador conta uma vez no progresso geral
}

// 4900 is the no-split boundary, 9800 gives two full parts and 9801 leaves a one-record third
// part.
INSTANTIATE_TEST_SUITE_P(Totais, DivisaoDotacao, ::testing::Values(4900, 9800, 9801));

}  // namespace
