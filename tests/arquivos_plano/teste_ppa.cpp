// O plano plurianual em vigor numa data, PROGRAMAPPA.TXT e INDPROG.TXT.
#include "ApoioPlano.h"
#include "funcoes/Erro.h"
#include "siga/arquivos/PlanoPPA.h"

#include <algorithm>

namespace {

// Fixture that seeds four laws, five programs, and their actions and indicators, so loaders and
// generators can be checked at dates before, on and after each amendment takes effect. Every
// expected figure below is derived from these rows, so changing a value here means retracing those
// totals.
class PlanoPPA : public ArquivosPlano {
protected:
    // Leis: 1 o plano-base; 2 em vigor a partir de 10/03/2013; 3 a partir de 15/04/2013;
    // 4 desde 2012.
    void SetUp() override {
        ArquivosPlano::SetUp();
        // Base setup can fail fatally; returning here keeps the inserts from running against a
        // database that was never prepared.
        if (HasFatalFailure())
            return;
        // Law 1 is the only law given years, and its 2010 and 2013 are what the expected records
        // carry near their end. Law 4 starts in June 2012, so its exclusions hold at every date
        // tested.
        lei(1, "PPA", "NV", "2010-01-01", 2010, 2013);
        lei(2, "PPA", "AL", "2013-03-10");
        lei(3, "PPA", "AL", "2013-04-15");
        lei(4, "PPA", "AL", "2012-06-01");

        // 10 do plano-base; 20 excluído pela lei 3 (abril); 30 incluído pela lei 2 (março);
        // 40 excluído pela lei 4 (já em vigor); 50 sem a marca PPA.
        programa(10, "0010", "NV", 0, "S", "Educação Básica", "Ampliar o acesso\r\nà escola");
        programa(20, "0020", "NV", 0, "S", "Saúde", "Atender a população");
        programa(30, "0030", "IN", 2, "S", "Saneamento", "Tratar o esgoto");
        programa(40, "0040", "NV", 0, "S", "Extinto", "Nada");
        programa(50, "0050", "NV", 0, "N", "Fora do PPA", "Nada");
        // Exclusions are rows pointing at the excluding law. Program 20 leaves only from 15 April,
        // while program 40 is already gone at any 2013 date.
        executa("INSERT INTO PPA_PROGALT (ID, CODPROG, CODLEI, SITUACAO) VALUES (1, 20, 3, 'EX')");
        executa("INSERT INTO PPA_PROGALT (ID, CODPROG, CODLEI, SITUACAO) VALUES (2, 40, 4, 'EX')");

        // Action 101 gives program 10 a base of 4 × 1000 = 4000, which is the February total.
        acao(101, 10, "NV", 0, 1000, 1000, 1000, 1000);
        acao(102, 10, "IN", 2, 500, 0, 0, 0);        // incluída em março
        acao(103, 10, "IN", 3, 100, 0, 0, 0);        // incluída em abril
        acao(104, 10, "NV", 0, 7777, 0, 0, 0);       // excluída pela lei 4
        acao(201, 20, "NV", 0, 100, 100, 100, 100);
        acao(301, 30, "IN", 2, 250, 250, 0, 0);
        acao(401, 40, "NV", 0, 1, 1, 1, 1);
        acao(501, 50, "NV", 0, 1, 1, 1, 1);
        // Alterations add to the year columns once their law is in force, so action 101 gains 1000
        // from 10 March and 5555 from 15 April.
        alteracaoAcao(1, 101, 2, "AL", 0, 1000, 0, 0);   // +1000 no ano 2, em março
        alteracaoAcao(2, 101, 3, "AL", 0, 0, 5555, 0);   // abril
        alteracaoAcao(3, 104, 4, "EX", 0, 0, 0, 0);

        // Every meta gets years 1, 2, 3, 4 and every meta alteration gets 1, 1, 1, 1. After one
        // alteration ANO1 is therefore 2 and ANO4 is 5.
        meta(1, 10, "NV", 0, "Taxa de matrícula", "%", 10, 50);
        meta(2, 10, "IN", 3, "Incluída em abril", "UN", 1, 1);
        meta(3, 10, "NV", 0, "Excluída em 2012", "UN", 1, 1);
        meta(4, 30, "IN", 2, "Domicílios atendidos", "UN", 0, 5);
        // Indicator 1 becomes 12/53 in March (10+2, 50+3) and 112/153 in April, after alteration 3
        // adds 100 to each.
        alteracaoMeta(1, 1, 2, "AL", 2, 3);
        alteracaoMeta(2, 3, 4, "EX", 0, 0);
        alteracaoMeta(3, 1, 3, "AL", 100, 100);  // abril
    }

    // Zero years are stored as NULL. The date is parsed as ISO, so it must be written as
    // YYYY-MM-DD.
    void lei(int codlei, const QString& modulo, const QString& tipo, const QString& dtinialt, int anoIni = 0,
             int anoFim = 0) {
        executa("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, DTINIALT, ANOINI, ANOFIM) "
                "VALUES (:C, :M, :T, :D, :I, :F)",
                {{":C", codlei}, {":M", modulo}, {":T", tipo}, {":D", QDate::fromString(dtinialt, Qt::ISODate)},
                 {":I", anoIni ? QVariant(anoIni) : QVariant()}, {":F", anoFim ? QVariant(anoFim) : QVariant()}});
    }
    // Writes both the program name table and the PPA row. The ppa argument fills the PPA marking
    // column, while LDO is always 'N'. A codlei of 0 becomes NULL, as for base-plan rows.
    void programa(int codprog, const QString& programa, const QString& tipo, int codlei, const QString& ppa,
                  const QString& nome, const QString& objetivo) {
        executa("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES (:P, :N, :O)",
                {{":P", programa}, {":N", nome}, {":O", objetivo}});
        executa("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) "
                "VALUES (:C, :P, 'Justificativa', :T, :L, :S, 'N')",
                {{":C", codprog}, {":P", programa}, {":T", tipo}, {":L", codlei ? QVariant(codlei) : QVariant()},
                 {":S", ppa}});
    }
    // All actions share poder '02', órgão '01' and unidade '0001'. Joined together these give
    // "02010001", which the loader cuts to "020100".
    void acao(int codacao, int codprog, const QString& tipo, int codlei, double a1, double a2, double a3,
              double a4) {
        executa("INSERT INTO PPA_ACOES (CODACAO, CODPROG, PROJATIV, EMPRESA, PODER, ORGAO, UNIDADE, "
                "ANO1, ANO2, ANO3, ANO4, TIPO_LANC, CODLEI) "
                "VALUES (:C, :P, '1001', 1, '02', '01', '0001', :A1, :A2, :A3, :A4, :T, :L)",
                {{":C", codacao}, {":P", codprog}, {":A1", a1}, {":A2", a2}, {":A3", a3}, {":A4", a4},
                 {":T", tipo}, {":L", codlei ? QVariant(codlei) : QVariant()}});
    }
    // Unlike the other helpers, this one always binds codlei and never writes NULL.
    void alteracaoAcao(int id, int codacao, int codlei, const QString& situacao, double a1, double a2, double a3,
                       double a4) {
        executa("INSERT INTO PPA_ACAOALT (ID, CODACAO, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4) "
                "VALUES (:I, :C, :L, :S, :A1, :A2, :A3, :A4)",
                {{":I", id}, {":C", codacao}, {":L", codlei}, {":S", situacao}, {":A1", a1}, {":A2", a2},
                 {":A3", a3}, {":A4", a4}});
    }
    void meta(int codmeta, int codprog, const QString& tipo, int codlei, const QString& descricao,
              const QString& unidade, double indicer, double indicef) {
        executa("INSERT INTO PPA_METAS (CODMETA, CODPROG, DESCRICAO, UNIDADE, INDICER, INDICEF, "
                "ANO1, ANO2, ANO3, ANO4, TIPO_LANC, CODLEI) VALUES (:C, :P, :D, :U, :R, :F, 1, 2, 3, 4, :T, :L)",
                {{":C", codmeta}, {":P", codprog}, {":D", descricao}, {":U", unidade}, {":R", indicer},
                 {":F", indicef}, {":T", tipo}, {":L", codlei ? QVariant(codlei) : QVariant()}});
    }
    void alteracaoMeta(int id, int codmeta, int codlei, const QString& situacao, double indicer, double indicef) {
        executa("INSERT INTO PPA_METAALT (ID, CODMETA, CODLEI, SITUACAO, INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) "
                "VALUES (:I, :C, :L, :S, :R, :F, 1, 1, 1, 1)",
                {{":I", id}, {":C", codmeta}, {":L", codlei}, {":S", situacao}, {":R", indicer},
                 {":F", indicef}});
    }

    // Sorting makes the comparison independent of loader order. The codes are compared as text,
    // which matches numeric order here only because every code has two digits.
    static QStringList Codigos(const QVector<ProgramaPPA>& programas) {
        QStringList c;
        for (const auto& p : programas)
            c << QString::number(p.CODPROG);
        std::sort(c.begin(), c.end());
        return c;
    }

    // Registro esperado de PROGRAMAPPA.TXT.
    static QString RegistroPrograma(const QString& programa, const QString& nome, const QString& objetivo,
                                    const QString& total, int numero) {
        // The field widths add up to the years' offset: 1 + 4 + 2 + 50 + 4 + 4 + 120 + 16 = 201.
        // Then come 8 characters of years and 10 from Num, for 219 in all.
        return "1" + programa + "  " + Esq(nome, 50) + " 123" + "    " + Esq(objetivo, 120) + total + "2010" +
               "2013" + Num(numero);
    }
};

TEST_F(PlanoPPA, ProgramasEmVigorEmCadaMes) {
    // Fevereiro: sem a inclusão de março; março: com ela; abril: sem o programa excluído em abril.
    EXPECT_EQ(Codigos(CarregaProgramasPPA(db(), "PPA", QDate(2013, 2, 28))), (QStringList{"10", "20"}));
    EXPECT_EQ(Codigos(CarregaProgramasPPA(db(), "PPA", QDate(2013, 3, 31))), (QStringList{"10", "20", "30"}));
    // Program 20 is gone on 30 April because law 3 took effect on 15 April.
    EXPECT_EQ(Codigos(CarregaProgramasPPA(db(), "PPA", QDate(2013, 4, 30))), (QStringList{"10", "30"}));
    // No dia da entrada em vigor a lei já vale.
    EXPECT_EQ(Codigos(CarregaProgramasPPA(db(), "PPA", QDate(2013, 3, 10))), (QStringList{"10", "20", "30"}));
}

TEST_F(PlanoPPA, TotalDoProgramaSomaAsAcoesEAlteracoesEmVigor) {
    // Returns -1 when the program is absent, so a missing program fails the comparison instead of
    // passing as a zero total.
    auto total = [&](const QDate& data, qint64 codprog) {
        for (const auto& p : CarregaProgramasPPA(db(), "PPA", data))
            if (p.CODPROG == codprog)
                return p.TOTALPROG;
        return -1.0;
    };
    // Fevereiro: só o plano-base (a ação 104 está excluída desde 2012).
    EXPECT_DOUBLE_EQ(total(QDate(2013, 2, 28), 10), 4000.0);
    // Março: + ação 102 incluída (500) + alteração de +1000 no ano 2.
    EXPECT_DOUBLE_EQ(total(QDate(2013, 3, 31), 10), 5500.0);
    // Abril: + ação 103 (100) + alteração de 5555.
    EXPECT_DOUBLE_EQ(total(QDate(2013, 4, 30), 10), 11155.0);
    // Program 30 exists only through law 2, so its total is 250 + 250 = 500.
    EXPECT_DOUBLE_EQ(total(QDate(2013, 3, 31), 30), 500.0);
}

TEST_F(PlanoPPA, CarregadorGuardaOsCamposDoPrograma) {
    const auto programas = CarregaProgramasPPA(db(), "PPA", QDate(2013, 3, 31));
    ASSERT_FALSE(programas.isEmpty());
    // Taking first() relies on the loader returning program 10 ahead of the others.
    const ProgramaPPA& p = programas.first();
    EXPECT_EQ(p.CODPROG, 10);
    EXPECT_EQ(p.PROGRAMA, "0010");
    EXPECT_EQ(p.NOMEPROGRAMA, QString("Educação Básica"));
    EXPECT_EQ(p.LOCAL, "020100");  // poder, órgão e unidade da primeira ação, cortados em 6
    EXPECT_EQ(p.EMPRESA, "1");
    EXPECT_EQ(p.JUSTIFICATIVA, "Justificativa");
    // Só as colunas de marcação conhecidas entram no comando.
    EXPECT_THROW(CarregaProgramasPPA(db(), "PPA = 'S' OR 1", QDate(2013, 3, 31)), Erro);
    // Every program was inserted with LDO = 'N', so selecting by that marking yields nothing.
    EXPECT_EQ(Codigos(CarregaProgramasPPA(db(), "LDO", QDate(2013, 3, 31))), QStringList());
}

TEST_F(PlanoPPA, ProgramappaDeMarco) {
    gera("PROGRAMAPPA.TXT");
    EXPECT_EQ(status("Programappa.txt"), "1");
    confereArquivo("Programappa.txt",
                   {RegistroPrograma("  10", "EDUCACAO BASICA", "AMPLIAR O ACESSOA ESCOLA", "0000000000550000", 2),
                    RegistroPrograma("  20", "SAUDE", "ATENDER A POPULACAO", "0000000000040000", 3),
                    RegistroPrograma("  30", "SANEAMENTO", "TRATAR O ESGOTO", "0000000000050000", 4)});
    // Progress is expected to end at three of three, one step for each program record.
    EXPECT_EQ(obs.posicao, 3);
    EXPECT_EQ(obs.maximo, 3);
}

TEST_F(PlanoPPA, ProgramappaDeFevereiroSemOProgramaIncluidoEmMarco) {
    // In February program 30, action 102 and the March alteration are absent, so program 10 falls
    // back to 4000.00.
    mes(2);
    gera("PROGRAMAPPA.TXT");
    confereArquivo("Programappa.txt",
                   {RegistroPrograma("  10", "EDUCACAO BASICA", "AMPLIAR O ACESSOA ESCOLA", "0000000000400000", 2),
                    RegistroPrograma("  20", "SAUDE", "ATENDER A POPULACAO", "0000000000040000", 3)});
}

TEST_F(PlanoPPA, SemPlanoBaseOsAnosSaemEmBranco) {
    // Changing law 1's type from "NV" leaves no base plan. The 8 year characters at offset 201
    // become blanks, while the record keeps its 219 characters.
    executa("UPDATE PPA_CADASTRO SET TIPO_LANC = 'XX' WHERE CODLEI = 1");
    gera("PROGRAMAPPA.TXT");
    const QStringList d = detalhes("Programappa.txt");
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].mid(201, 8), Brancos(8));
    EXPECT_EQ(d[0].size(), 219);
}

// The indicator code is right-aligned in 6 characters and followed by the program code. The two
// indices are 12.00 and 53.00, written as 16 digits each.
TEST_F(PlanoPPA, IndProgComAlteracaoDeIndice) {
    gera("INDPROG.TXT");
    EXPECT_EQ(status("IndProg.txt"), "1");
    // Indicador 1: referência 10 + 2, final 50 + 3 (lei 2); a alteração de abril não conta.
    // Indicadores 2 (incluído em abril) e 3 (excluído) ficam fora; o programa 20 não tem indicador.
    confereArquivo("IndProg.txt",
                   {"1" + Dir("1", 6) + " 123" + "  10" + Esq("TAXA DE MATRICULA", 120) + "0000000000001200" +
                        "0000000000005300" + "2010" + "2013" + Num(2),
                    "1" + Dir("4", 6) + " 123" + "  30" + Esq("DOMICILIOS ATENDIDOS", 120) + "0000000000000000" +
                        "0000000000000500" + "2010" + "2013" + Num(3)});
}

TEST_F(PlanoPPA, CarregaMetasDeUmPrograma) {
    const QVector<MetaPPA> metas = CarregaMetasPPA(db(), "0010", QDate(2013, 3, 31));
    ASSERT_EQ(metas.size(), 1);
    EXPECT_EQ(metas[0].CODMETA, 1);
    EXPECT_EQ(metas[0].CODPROG, 10);
    EXPECT_DOUBLE_EQ(metas[0].INDICER, 12);
    EXPECT_DOUBLE_EQ(metas[0].INDICEF, 53);
    EXPECT_DOUBLE_EQ(metas[0].ANO1, 2);  // 1 + 1 da alteração
    EXPECT_DOUBLE_EQ(metas[0].ANO4, 5);
    EXPECT_EQ(metas[0].UNIDADEMEDIDA, "%");
    // Em abril a alteração da lei 3 soma mais 100 e o indicador 2 entra.
    const QVector<MetaPPA> abril = CarregaMetasPPA(db(), "10", QDate(2013, 4, 30));
    ASSERT_EQ(abril.size(), 2);
    EXPECT_DOUBLE_EQ(abril[0].INDICER, 112);
    // Indicator 2, included by law 3, is listed after indicator 1.
    EXPECT_EQ(abril[1].CODMETA, 2);
    // An unknown program code gives an empty result rather than an error.
    EXPECT_TRUE(CarregaMetasPPA(db(), "XX", QDate(2013, 3, 31)).isEmpty());
    // O carregador de todos os programas dá o mesmo por programa.
    const MetasPPA todas = CarregaMetasPPA(db(), QDate(2013, 3, 31));
    ASSERT_EQ(todas.doPrograma(10).size(), 1);
    EXPECT_DOUBLE_EQ(todas.doPrograma(10)[0].INDICER, 12);
    EXPECT_EQ(todas.doPrograma(30).size(), 1);
    EXPECT_TRUE(todas.doPrograma(20).isEmpty());
}

TEST_F(PlanoPPA, IndProgSemIndicadoresTemSoCabecalhoERodape) {
    // With no indicators at all, the file is still generated with status "1" and no detail lines.
    // This differs from the no-program case below.
    executa("DELETE FROM PPA_METAALT");
    executa("DELETE FROM PPA_METAS");
    gera("INDPROG.TXT");
    EXPECT_EQ(status("IndProg.txt"), "1");
    confereArquivo("IndProg.txt", {});
}

TEST_F(PlanoPPA, SemProgramasNenhumArquivo) {
    // With no programs, neither file is written and both report status "3".
    executa("DELETE FROM PPA_PROGRAMA");
    gera("PROGRAMAPPA.TXT");
    gera("INDPROG.TXT");
    EXPECT_EQ(status("Programappa.txt"), "3");
    EXPECT_EQ(status("IndProg.txt"), "3");
    EXPECT_FALSE(existe("Programappa.txt"));
    EXPECT_FALSE(existe("IndProg.txt"));
}

TEST_F(PlanoPPA, ArquivoNaoSelecionadoNaoGera) {
    // Removing the file from the selection skips generation entirely, leaving no file and no log
    // lines.
    g->P.selecionados.remove("PROGRAMAPPA.TXT");
    gera("PROGRAMAPPA.TXT");
    EXPECT_FALSE(existe("Programappa.txt"));
    EXPECT_TRUE(g->linhas().isEmpty());
}

// Codes starting with "0" map to 3, unless the second character is 9, which maps to 4. A leading 1
// or 2 maps to itself and 9 maps to 4. A leading 3 or 5, or an empty code, maps to an empty
// string, while a lone "0" still maps to 3.
TEST(TipoAcao, PelosDoisPrimeirosCaracteres) {
    const struct {
        const char* projativ;
        const char* tipo;
    } casos[] = {{"0012", "3"}, {"0912", "4"}, {"0999", "4"}, {"0812", "3"}, {"1001", "1"}, {"1901", "1"},
                 {"2001", "2"}, {"9001", "4"}, {"5001", ""},  {"3001", ""},  {"", ""},     {"0", "3"}};
    for (const auto& c : casos)
        EXPECT_EQ(TipoAcao(c.projativ), QString(c.tipo)) << c.projativ;
}

}  // namespace
