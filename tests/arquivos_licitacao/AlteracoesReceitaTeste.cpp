// ALTORC, RECLANC2 e APREVREC.
#include "ApoioLicitacao.h"

#include <cmath>

namespace {

// Tests the monthly ALTORC, RECLANC2 and APREVREC files. Each fixture writes rows into the tables
// with executa, calls gera with the file name, and compares the detail lines, status and log with
// lines built by the helper functions. AlteracoesReceita creates entities 1 and 2, so the tests
// can put a row in entity 2 and check that it stays out. Alteracoes adds the budget sheets and
// Receita adds the revenue sheets and accounts. The month checked is March 2013, and rows dated 28
// February and 1 April show that both edges are excluded.
class AlteracoesReceita : public ArquivosMensais {
protected:
    void SetUp() override {
        ArquivosMensais::SetUp();
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        // Entity 2 has another CODAUDESP, and its sheet (ficha 4 in both fixtures) is expected in
        // none of the files.
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Outra', 999)");
    }
};

// ------------------------------------------------------------------ ALTORC

class Alteracoes : public AlteracoesReceita {
protected:
    void SetUp() override {
        AlteracoesReceita::SetUp();
        // Source '01' maps to TCE code '100' and '02' has no TCE code. Source '03', used by ficha
        // 3, has no row at all, so one test covers the mapped, blank and missing cases.
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('01', 'Ordinarios', '100')");
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('02', 'Sem codigo do TCM')");
        // ficha, entidade, órgão, unidade, projeto/atividade, fonte, dotação
        ficha(1, 1, "01", "0201", "2001", "01", 1000.00);
        // Ficha 2 has a dotação of 0.0, which the type test uses as its "without dotação" case.
        ficha(2, 1, "02", "0202", "0003", "02", 0.0);
        ficha(3, 1, "01", "0201", "A001", "03", QVariant());  // fonte sem linha; dotação nula
        ficha(4, 2, "01", "0201", "2001", "01", 1000.00);     // outra unidade gestora
    }
    void ficha(int f, int empresa, const QString& orgao, const QString& unidade, const QString& projativ,
               const QString& fonte, const QVariant& dotac) {
        // All sheets share the same function, subfunction, program and economic category, so only
        // the arguments vary between AltOrc lines.
        executa("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                "CATEC, FONCODIGO, DOTAC, EXTRA) VALUES (:F, :E, '02', :O, :U, '12', '361', '0010', :PA, "
                "'3.3.90.30.00', :FO, :D, 'N')",
                {{":F", f}, {":E", empresa}, {":O", orgao}, {":U", unidade}, {":PA", projativ}, {":FO", fonte},
                 {":D", dotac}});
    }
    void decreto(const QString& numero, const QDate& data, const QVariant& historico) {
        executa("INSERT INTO CADDECRETO (DECRETO, DTLAN, HISTORICO) VALUES (:N, :D, :H)",
                {{":N", numero}, {":D", data}, {":H", historico}});
    }
    // Every call takes the next ID, so identical ficha, decree, day and value still go in as
    // separate rows. The summing test relies on this.
    void alteracao(int ficha, const QVariant& ie, const QString& decreto, const QDate& data, double valor) {
        executa("INSERT INTO DESALD (ID, FICHA, IE, DECRETO, DTLAN, VALOR) VALUES (:ID, :F, :IE, :DE, :DT, :V)",
                {{":ID", ++m_id}, {":F", ficha}, {":IE", ie}, {":DE", decreto}, {":DT", data}, {":V", valor}});
    }

private:
    int m_id = 0;
};

// Campos 1 a 23: as colunas da ficha e do decreto que variam nos casos.
QString AltOrc(const QString& projeto, const QString& tipoProjeto, const QString& tipo, const QString& decreto,
               const QString& unidade, const QString& fonte, const QString& data, const QString& valor,
               const QString& dataDecreto, const QString& texto, const QString& lei, const QString& orgao) {
    // The fixed pieces follow the fixture. '33903000' is the category '3.3.90.30.00' without dots,
    // '12', ' 361' and '  10' match the function, subfunction and program, and '201303' is the
    // month. The entry date and the decree date each appear twice.
    return "1" + UG + Dir(projeto, 4) + Esq(tipoProjeto, 1) + "1" + Dir(tipo, 2) + Dir(decreto, 16) + Dir(unidade, 4) +
           "33903000" + Dir(fonte, 4) + "12" + "2013" + " 361" + "  10" + data + valor + "201303" + dataDecreto +
           Esq(texto, 100) + Dir(lei, 10) + data + Dir(orgao, 4) + dataDecreto;
}

// Ficha 1's 300 and 200 on 1 March share decree and day, so they become one line worth
// Valor(50000). The 999 entry of entity 2 and the 11 and 12 entries outside March give no line,
// which leaves three lines.
TEST_F(Alteracoes, AlteracoesDoMesDaUnidadeSomadasPorFichaDecretoEDia) {
    decreto("021/2013", QDate(2013, 3, 8),
            QString::fromUtf8("Abre crédito \"suplementar\"\r\nno orçamento - Lei n. 5/2013"));
    // This 120-character history must come out cut to 100 characters and upper-cased.
    decreto("D2", QDate(2013, 2, 27), QString(120, QChar('x')));
    alteracao(1, "1", "021/2013", QDate(2013, 3, 1), 300.00);
    alteracao(1, "1", "021/2013", QDate(2013, 3, 1), 200.00);  // mesma ficha, decreto e dia: somadas
    alteracao(2, "1", "D2", QDate(2013, 3, 31), -250.00);
    alteracao(3, "1", "D2", QDate(2013, 3, 31), 100.00);
    alteracao(4, "1", "021/2013", QDate(2013, 3, 10), 999.00);  // outra unidade gestora
    alteracao(1, "1", "021/2013", QDate(2013, 2, 28), 11.00);
    alteracao(1, "1", "021/2013", QDate(2013, 4, 1), 12.00);
    gera("ALTORC.TXT");
    // The expected history is upper-cased with accents dropped, and with the quotes, line break,
    // hyphen and slash removed.
    const QString texto = "ABRE CREDITO SUPLEMENTARNO ORCAMENTO LEI N. 52013";
    confereArquivoSemOrdem(
        "AltOrc.txt",
        {AltOrc("2001", "2", "6", "212013", "201", "100", "01032013", Valor(50000), "08032013", texto, "212013", "201"),
         // atividade ("0" vira "3"), fonte sem código do TCM (brancos), redução sem sinal
         AltOrc("3", "3", "19", "2", "202", "", "31032013", Valor(25000), "27022013", QString(100, QChar('X')), "2",
                "202"),
         // projeto sem dígito no começo (tipo em branco), fonte sem linha ("0"), dotação nula é zero
         AltOrc("1", "", "4", "2", "201", "0", "31032013", Valor(10000), "27022013", QString(100, QChar('X')), "2",
                "201")});
    EXPECT_EQ(status("AltOrc.txt"), "1");
    EXPECT_TRUE(entradasLog().isEmpty());
}

TEST_F(Alteracoes, TipoDeAlteracaoPorTipoDotacaoESinal) {
    // (IE, ficha com dotação ou sem, valor) -> tipo escrito; o valor vai sempre sem sinal.
    struct Caso {
        QVariant ie;
        bool comDotacao;
        double valor;
        QString tipo;
    };
    // IE 1 to 4 each give one code with dotação and another without. A zero or negative value
    // under IE 1 gives 19, while IE 5 gives 12 whatever the sign. IE 8 and 9 give 20 when positive
    // and 19 when negative, and IE 6, 10 and null leave the field blank.
    const std::vector<Caso> casos = {
        {"1", true, 500, " 6"},  {"1", false, 500, " 4"}, {"1", true, -500, "19"}, {"1", false, -500, "19"},
        {"1", true, 0, "19"},    {"2", true, 500, " 9"},  {"2", false, 500, " 7"}, {"3", true, 500, "12"},
        {"3", false, 500, "10"}, {"4", true, 500, "15"},  {"4", false, 500, "13"}, {"5", true, 500, "12"},
        {"5", false, -500, "12"}, {"8", true, 500, "20"}, {"8", false, -500, "19"}, {"9", false, 500, "20"},
        {"9", true, -500, "19"}, {"6", true, 500, "  "},  {"10", true, 500, "  "}, {QVariant(), true, 500, "  "},
    };
    // Each case gets its own decree number, i+1, so its line can be found afterwards by the decree
    // field.
    for (size_t i = 0; i < casos.size(); ++i) {
        const QString numero = QString::number(i + 1);
        decreto(numero, QDate(2013, 3, 8), "Decreto");
        alteracao(casos[i].comDotacao ? 1 : 2, casos[i].ie, numero, QDate(2013, 3, 8), casos[i].valor);
    }
    gera("ALTORC.TXT");
    QHash<QString, QString> porDecreto;
    // The decree starts at offset 13: 1+4+4+1+1 characters come before the two-character type at
    // 11. Trimmed, it gives back the case number.
    for (const QString& l : detalhes("AltOrc.txt")) porDecreto.insert(l.mid(13, 16).trimmed(), l);
    // Exactly one line per case shows that no case was dropped or merged with another.
    ASSERT_EQ(porDecreto.size(), int(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const QString l = porDecreto.value(QString::number(i + 1));
        const std::string caso = c.ie.toString().toStdString() + (c.comDotacao ? " com" : " sem") + " dotação, " +
                                 std::to_string(c.valor);
        EXPECT_EQ(l.mid(11, 2), c.tipo) << caso;                                    // campo 6
        // The value starts at 67. The decree ends at 29, and 4+8+4+2+4+4+4 characters plus the
        // 8-character date follow it. Both 500 and -500 expect Valor(50000).
        EXPECT_EQ(l.mid(67, 16), Valor(qint64(std::abs(c.valor) * 100))) << caso;  // campo 16
    }
}

// ------------------------------------------------------------------ RECLANC2 e APREVREC

class Receita : public AlteracoesReceita {
protected:
    void SetUp() override {
        AlteracoesReceita::SetUp();
        // ficha, entidade, item local, extraorçamentária, item do TCM
        fichaReceita(1, 1, "1113.05.01", "N", "1113.05.01.00");
        fichaReceita(2, 1, "1721.01.02", "N", "17210102");
        // Ficha 3 is extra-budgetary and is expected out of RECLANC2. Ficha 5 has no TCE item and
        // is expected in APREVREC with a blank item.
        fichaReceita(3, 1, "9112.01.00", "S", "91120100");
        fichaReceita(4, 2, "1113.05.01", "N", "11130501");  // outra unidade gestora
        fichaReceita(5, 1, "1325.01.00", "N", QVariant());
        // With bank '001', the expected account field is BALCO_TCE, then '-', then the account.
        // Bank '000' and a null bank give BALCO_TCE alone.
        conta("12345-6", "001", "111130100");
        conta("CAIXA", "000", "111110100");
        conta("CX2", QVariant(), "111110200");  // banco nulo vale "000"
    }
    void fichaReceita(int ficha, int empresa, const QString& codre, const QString& extra, const QVariant& codTce) {
        executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE) VALUES (:F, :E, :C, :X, :T)",
                {{":F", ficha}, {":E", empresa}, {":C", codre}, {":X", extra}, {":T", codTce}});
    }
    void conta(const QString& conta, const QVariant& banco, const QString& balcoTce) {
        executa("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO_TCE) VALUES (:C, 1, :B, :T)",
                {{":C", conta}, {":B", banco}, {":T", balcoTce}});
    }
    // Like the other helpers, each row takes the next ID, so repeated identical entries stay
    // distinct.
    void receita(int ficha, const QString& conta, const QDate& data, double valor) {
        executa("INSERT INTO RECEIT (PKREC, FICHA, CONTA, DTLAN, VAREC) VALUES (:P, :F, :C, :D, :V)",
                {{":P", ++m_id}, {":F", ficha}, {":C", conta}, {":D", data}, {":V", valor}});
    }
    void atualizacao(int ficha, const QDate& data, double valor) {
        executa("INSERT INTO RECALP (ID, FICHA, DTLAN, VALOR) VALUES (:I, :F, :D, :V)",
                {{":I", ++m_id}, {":F", ficha}, {":D", data}, {":V", valor}});
    }

private:
    int m_id = 0;
};

QString RecLanc2(const QString& item, const QString& conta, const QString& valor, const QString& data) {
    // Only the item, account, value and date vary. The month '201303' and UG are fixed for this
    // fixture.
    return "1" + UG + "1" + Dir(item, 8) + "201303" + Esq(conta, 34) + Brancos(34) + Brancos(34) + Dir(item, 8) +
           Brancos(8) + Brancos(8) + "2" + " " + " " + valor + Zeros16() + Zeros16() + data;
}

// 100.00+50.25 in 12345-6 on 1 March gives Valor(15025), and CAIXA on the same day is a separate
// line. The 30.00 and -30.00 on 15 March cancel and write nothing. The February, April,
// extra-budgetary and entity 2 rows are dropped.
TEST_F(Receita, RecLanc2SomaPorContaItemEDiaSemSomasZero) {
    receita(1, "12345-6", QDate(2013, 3, 1), 100.00);
    receita(1, "12345-6", QDate(2013, 3, 1), 50.25);   // mesmo dia, conta e item: somadas
    receita(1, "CAIXA", QDate(2013, 3, 1), 10.00);
    receita(2, "CX2", QDate(2013, 3, 31), -80.00);     // soma negativa: código "1" e valor sem sinal
    receita(1, "12345-6", QDate(2013, 3, 15), 30.00);
    receita(1, "12345-6", QDate(2013, 3, 15), -30.00);  // estorno no dia: soma zero, sem registro
    receita(1, "12345-6", QDate(2013, 2, 28), 1.00);
    receita(1, "12345-6", QDate(2013, 4, 1), 2.00);
    receita(3, "12345-6", QDate(2013, 3, 10), 3.00);   // extraorçamentária
    receita(4, "12345-6", QDate(2013, 3, 10), 4.00);   // outra unidade gestora
    gera("RECLANC2.TXT");
    confereArquivoSemOrdem("RecLanc2.txt",
                           {RecLanc2("11130501", "111130100-12345-6", Valor(15025), "01032013"),
                            RecLanc2("11130501", "111110100", Valor(1000), "01032013"),
                            RecLanc2("17210102", "111110200", Valor(8000), "31032013")});
    EXPECT_EQ(status("RecLanc2.txt"), "1");
}

// 1500.00 gives type '1', and -1000.00 gives type '2' with the value unsigned. The zero update of
// ficha 5 is still written, with type '2', 16 zeros and a blank item. The item here is built with
// Esq, whereas RECLANC2 uses Dir.
TEST_F(Receita, APrevRecAtualizacoesDoMesComTipoPeloSinal) {
    atualizacao(1, QDate(2013, 3, 1), 1500.00);
    atualizacao(2, QDate(2013, 3, 31), -1000.00);
    atualizacao(5, QDate(2013, 3, 15), 0.0);
    atualizacao(1, QDate(2013, 2, 28), 1.00);
    atualizacao(1, QDate(2013, 4, 1), 2.00);
    atualizacao(4, QDate(2013, 3, 10), 3.00);  // outra unidade gestora
    gera("APREVREC.TXT");
    const auto prev = [](const QString& item, const QString& tipo, const QString& valor) {
        return "1" + QString("2013") + UG + Esq(item, 8) + tipo + valor + "201303";
    };
    confereArquivoSemOrdem("APrevRec.txt", {prev("11130501", "1", Valor(150000)), prev("17210102", "2", Valor(100000)),
                                            prev("", "2", Zeros16())});
    EXPECT_EQ(status("APrevRec.txt"), "1");
}

// Every row is dated March. After mes(5), the three generators must leave no file and set each
// status to '3'. The budget rows are inserted directly because this fixture has no ficha helper.
TEST_F(Receita, MesSemMovimentoNaoDeixaArquivo) {
    receita(1, "12345-6", QDate(2013, 3, 1), 100.00);
    atualizacao(1, QDate(2013, 3, 1), 1500.00);
    executa("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC) VALUES (1, 1, 10)");
    executa("INSERT INTO CADDECRETO (DECRETO, DTLAN) VALUES ('1', '2013-03-01')");
    executa("INSERT INTO DESALD (ID, FICHA, IE, DECRETO, DTLAN, VALOR) VALUES (1, 1, '1', '1', '2013-03-01', 5)");
    mes(5);
    for (const char* f : {"ALTORC.TXT", "RECLANC2.TXT", "APREVREC.TXT"}) gera(f);
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    for (const char* f : {"AltOrc.txt", "RecLanc2.txt", "APrevRec.txt"}) EXPECT_EQ(status(f), "3") << f;
}

}  // namespace
