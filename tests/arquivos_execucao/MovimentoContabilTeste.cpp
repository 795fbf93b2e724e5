// MOVCONTA.TXT e CONCILIA.TXT.
#include "ApoioExecucao.h"
#include "siga/arquivos/MovimentoContabil.h"

namespace {

// MOVCONTA: ano N(4), UG N(4), conta X(34), tipo X(1), período N(6), débitos V(16), créditos V(16).
QString Mov(const QString& conta, const QString& tipo, qint64 debito, qint64 credito, const QString& periodo = "201303") {
    // Builds one expected MOVCONTA detail line: a leading "1", year 2013, the " 123" unit field,
    // the account padded to 34 positions, the type, the period (201303 unless given) and the debit
    // and credit totals in cents, so 100.00 posted becomes 10000.
    return "1" + QString("2013") + " 123" + Esq(conta, 34) + tipo + periodo + ValorAbsoluto(debito) +
           ValorAbsoluto(credito);
}

// Fixture for MOVCONTA: a small chart in CONPLA_TCE plus a helper that posts CONDIA_TCE rows, so
// each test picks the unit, date and IE that put a posting inside or outside the sums.
class MovConta : public ArquivosExecucao {
protected:
    void SetUp() override {
        ArquivosExecucao::SetUp();
        // Of the five chart accounts, 111110200 is analytic with a null SEQ_TCE, so it drops out
        // only when ignorarContasSemRelacionamento is set, and 111110000 is synthetic ("S"), so
        // its 50.00 posting is missing from the expected output.
        for (const auto& [b, t, s] : {std::tuple{"111110100", "A", QVariant("10")}, {"111110200", "A", QVariant()},
                                      {"111110000", "S", QVariant("9")}, {"521110000", "A", QVariant("11")},
                                      {"611110000", "A", QVariant("12")}})
            insere("CONPLA_TCE", {{"BALCO", b}, {"TIPO", t}, {"SEQ_TCE", s}});
    }
    // Pre-incremented by lanca, so IDs start at 1 and stay unique within one test.
    int id = 0;
    void lanca(int ug, const QString& balco, const QDate& data, const QVariant& ie, const QVariant& debito,
               const QVariant& credito) {
        // IE, debit and credit are QVariant so a test can store NULL in any of them.
        insere("CONDIA_TCE", {{"ID", ++id}, {"UG", ug}, {"BALCO", balco}, {"DATAE", data}, {"IE", ie},
                              {"DEBIT", debito}, {"CREDI", credito}});
    }
};

// For 111110100 the IE picks the type by range: up to 1 gives "1", 2 to 31 gives "3", 32 and above
// give "2". The 5 and 6 samples give "3" where that range would say "1" or "2", 411110000 follows
// the range, and an empty account gives "3".
TEST(MovContaRegras, TipoDoMovimento) {
    for (const auto& [conta, ie, tipo] : {std::tuple{"111110100", -1, "1"}, {"111110100", 0, "1"}, {"111110100", 1, "1"},
                                          {"111110100", 2, "3"}, {"111110100", 31, "3"}, {"111110100", 32, "2"},
                                          {"111110100", 99, "2"}, {"521110000", 1, "3"}, {"611110000", 40, "3"},
                                          {"411110000", 40, "2"}, {"", 5, "3"}})
        EXPECT_EQ(TipoMovimentoConta(conta, ie), tipo) << conta << " IE " << ie;
}

// Trace of the type "3" row: 10.10 + 20.20 + 1.00 from unit 3 = 31.30, written 3130, with credit
// 0.05 as 5; null sides add nothing. February, April and unit 2 are left out, the synthetic
// account yields no row, the null IE lands in type "1" and -12.34 is written as 1234.
TEST_F(MovConta, SomaPorContaETipoDoMesDaUnidade) {
    lanca(1, "111110100", d(1), 1, 100.00, QVariant());        // primeiro dia; crédito nulo
    lanca(1, "111110100", d(31), 5, 10.10, 0.05);              // último dia
    lanca(1, "111110100", d(15), 5, 20.20, QVariant());
    lanca(3, "111110100", d(10), 5, 1.00, 0.00);               // câmara: a mesma unidade gestora
    lanca(1, "111110100", d(20), 40, QVariant(), 7.00);        // encerramento
    lanca(1, "111110100", d(28, 2), 5, 999.00, 0.00);          // fevereiro
    lanca(1, "111110100", d(1, 4), 5, 999.00, 0.00);           // abril
    lanca(2, "111110100", d(10), 5, 888.00, 0.00);             // outra unidade gestora
    lanca(1, "111110000", d(10), 5, 50.00, 0.00);              // sintética
    lanca(1, "611110000", d(10), 1, 5.00, 0.00);               // conta 6: sempre "3"
    lanca(1, "521110000", d(10), 40, 0.00, -12.34);            // crédito negativo, sem sinal
    lanca(1, "111110200", d(10), QVariant(), 1.00, 0.00);      // tipo nulo; conta sem SEQ do TCM
    gera("MOVCONTA.TXT");
    confereArquivoNumerado("MovConta.txt", {Mov("111110100", "1", 10000, 0), Mov("111110100", "3", 3130, 5),
                                            Mov("111110100", "2", 0, 700), Mov("111110200", "1", 100, 0),
                                            Mov("521110000", "3", 0, 1234), Mov("611110000", "3", 500, 0)});
    // Status "1" when the file is written; with no movement the status is "3".
    EXPECT_EQ(status("MovConta.txt"), "1");
}

TEST_F(MovConta, IgnorarContasSemRelacionamentoDeixaDeForaAsSemSeq) {
    lanca(1, "111110100", d(5), 5, 1.00, 0.00);
    lanca(1, "111110200", d(5), 5, 2.00, 0.00);
    // Set after the postings but before gera, so the flag alone removes the 2.00 posting to
    // 111110200; the 1.00 at IE 5 becomes the only row, type "3" with 100.
    g->P.ignorarContasSemRelacionamento = true;
    gera("MOVCONTA.TXT");
    confereArquivoNumerado("MovConta.txt", {Mov("111110100", "3", 100, 0)});
}

TEST_F(MovConta, FevereiroAteODia28) {
    // Moves the reference month to February, which sets both the date window and the period 201302
    // in the expected line.
    mes(2);
    lanca(1, "111110100", d(28, 2), 5, 3.00, 0.00);
    lanca(1, "111110100", d(1, 2), 5, 1.00, 0.00);
    lanca(1, "111110100", d(31, 1), 5, 50.00, 0.00);
    lanca(1, "111110100", d(1, 3), 5, 70.00, 0.00);
    gera("MOVCONTA.TXT");
    // Only 28 Feb (3.00) and 1 Feb (1.00) fall inside the window, giving 400; 31 January and 1
    // March stay out.
    confereArquivoNumerado("MovConta.txt", {Mov("111110100", "3", 400, 0, "201302")});
}

TEST_F(MovConta, SemMovimentoNaoDeixaArquivo) {
    // The only posting is in April, so March has no movement, no file is left and the status
    // becomes "3".
    lanca(1, "111110100", d(5, 4), 5, 1.00, 0.00);
    gera("MOVCONTA.TXT");
    EXPECT_FALSE(existe("MovConta.txt"));
    EXPECT_EQ(status("MovConta.txt"), "3");
}

// ---------------------------------------------------------------- CONCILIA

TEST(ConciliaRegras, TipoDoItemPeloGrupo) {
    // Groups 0 to 4 map to "3", "2", "1", "4" and "8"; -1 and 5 give an empty type.
    for (const auto& [grupo, tipo] : {std::pair{0, "3"}, {1, "2"}, {2, "1"}, {3, "4"}, {4, "8"}, {-1, ""}, {5, ""}})
        EXPECT_EQ(TipoItemConciliacao(grupo), tipo) << grupo;
}

// A date inside the month is kept. A date before it (January, or March of the previous year) or
// after it (1 April) becomes the first day of the month. A null date becomes the last day, 28 for
// February 2013.
TEST(ConciliaRegras, DataDoItem) {
    for (const auto& [data, mes, esperada] :
         {std::tuple{QDate(2013, 3, 20), 3, "20032013"}, {QDate(2013, 1, 15), 3, "01032013"},
          {QDate(2012, 3, 20), 3, "01032013"}, {QDate(2013, 4, 1), 3, "01032013"}, {QDate(), 3, "31032013"},
          {QDate(), 2, "28022013"}, {QDate(2013, 2, 28), 2, "28022013"}})
        EXPECT_EQ(DataItemConciliacao(data, mes, 2013), esperada) << data.toString().toStdString();
}

// CONCILIA: ano N(4), UG, conta X(34), período N(6), "0", tipo N(1), descrição X(100), data X(8),
// valor V(16), registro N(8), tipo do documento, documento N(8).
QString Item(const QString& conta, const QString& tipo, const QString& nome, const QString& data, qint64 valor,
             const QString& reg, const QString& tipoDoc, const QString& doc) {
    // Year and period come from the DDMMYYYY date itself: for "05032013", mid(4,4) gives 2013 and
    // mid(2,2) gives 03, so the period is 201303. The value is in cents without sign, and reg and
    // doc go through Dir into 8 positions.
    return "1" + data.mid(4, 4) + " 123" + Esq(conta, 34) + data.mid(4, 4) + data.mid(2, 2) + "0" + Esq(tipo, 1) +
           Esq(nome, 100) + data + ValorAbsoluto(valor) + Dir(reg, 8) + tipoDoc + Dir(doc, 8);
}

// O procedimento da suíte trocado por um que devolve as linhas de uma tabela do teste: os casos
// de borda (grupo 3 e 4, data nula, lado nulo, saldo de frações de centavo) vêm direto.
class Concilia : public ArquivosExecucao {
protected:
    void SetUp() override {
        ArquivosExecucao::SetUp();
        // SALDO keeps four decimals so a test can store a balance such as 0.004 that rounds to
        // zero cents.
        executa("CREATE TABLE ITENS_TESTE (CONTA VARCHAR(12), REG INTEGER, GRUPO INTEGER, NOME VARCHAR(100), "
                "DTLAN DATE, CHEQN VARCHAR(20), CREDI NUMERIC(15,2), DEBIT NUMERIC(15,2), SALDO NUMERIC(15,4), "
                "ORIGEM VARCHAR(20))");
        // ALTER rather than CREATE, so the suite's CONCILIA_TC must already exist. Its body is
        // replaced by one that returns every ITENS_TESTE row as stored, ignoring DATA and renaming
        // ORIGEM to ORIGEM_LANCAMENTO.
        executa("ALTER PROCEDURE CONCILIA_TC (DATA DATE) RETURNS (CONTA VARCHAR(12), REG INTEGER, GRUPO INTEGER, "
                "NOME VARCHAR(100), DTLAN DATE, CHEQN VARCHAR(20), CREDI NUMERIC(15,2), DEBIT NUMERIC(15,2), "
                "SALDO NUMERIC(15,4), ORIGEM_LANCAMENTO VARCHAR(20)) AS BEGIN "
                "FOR SELECT CONTA, REG, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT, SALDO, ORIGEM FROM ITENS_TESTE "
                "INTO CONTA, REG, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT, SALDO, ORIGEM_LANCAMENTO "
                "DO SUSPEND; END");
        insere("CONPLA_TCE", {{"BALCO", "111120100"}, {"TIPO", "A"}, {"SEQ_TCE", "20"}});
        // Left without SEQ_TCE so that the câmara account 777-0 can exercise
        // ignorarContasSemRelacionamento.
        insere("CONPLA_TCE", {{"BALCO", "111120200"}, {"TIPO", "A"}});
        insere("CONPLA_TCE", {{"BALCO", "111110100"}, {"TIPO", "A"}, {"SEQ_TCE", "21"}});
        conta("12345-6", 1, "001", "111120", "111120100");
        conta("777-0", 3, "104", "111120", "111120200");   // câmara; conta do plano sem SEQ
        conta("CX", 1, QVariant(), "111110", "111110100");  // sem banco
        // Only 12345-6, 777-0 and CX should yield items; the three below differ by unit, by a
        // BALCO starting 3111 or by a BALCO_TCE missing from the plan.
        conta("888-1", 2, "001", "111120", "111120100");   // outra unidade gestora
        conta("999-2", 1, "001", "311110", "111120100");   // conta 3111: fora
        conta("555-5", 1, "001", "111120", "999999999");   // conta fora do plano
    }
    void conta(const QString& c, int empresa, const QVariant& banco, const QString& balco, const QString& tce) {
        insere("DESCON", {{"CONTA", c}, {"EMPRESA", empresa}, {"BANCO", banco}, {"BALCO", balco}, {"BALCO_TCE", tce}});
    }
    // ORIGEM is never set here, so every row reaches the generator with a null ORIGEM_LANCAMENTO.
    void item(const QString& conta, const QVariant& reg, const QVariant& grupo, const QString& nome, const QVariant& data,
              const QVariant& cheqn, const QVariant& credi, const QVariant& debit, const QVariant& saldo) {
        insere("ITENS_TESTE", {{"CONTA", conta}, {"REG", reg}, {"GRUPO", grupo}, {"NOME", nome}, {"DTLAN", data},
                               {"CHEQN", cheqn}, {"CREDI", credi}, {"DEBIT", debit}, {"SALDO", saldo}});
    }
};

// Values come from SALDO, not CREDI/DEBIT: the CX row has both at 0.00 and is written as 200 from
// -2.00. A bank account is written as BALCO_TCE-CONTA, and CX, having no bank, as the plan account
// alone.
TEST_F(Concilia, ItensDasContasDaUnidade) {
    item("12345-6", 0, 0, "SALDO CONFORME EXTRATO", d(31), QVariant(), 0, 0, -1234.56);
    // "CH 850.001" keeps only its digits, 850001, with document type "1", and its January date
    // becomes 01032013.
    item("12345-6", 57, 1, "CHEQUE PENDENTE", d(15, 1), "CH 850.001", 100.00, 0.00, -100.00);
    // With no cheque number the document type is "5" and the document repeats REG, here 58; the
    // hyphen drops out of the description.
    item("12345-6", 58, 2, "DEPOSITO - A CREDITAR", d(20), QVariant(), QVariant(), 25.50, 25.50);  // crédito nulo
    // "S/N" has no digits and is written as if there were no cheque: type "5", document 59. The
    // null date becomes 31032013.
    item("12345-6", 59, 3, "TARIFA", QVariant(), "S/N", 3.10, QVariant(), -3.10);                  // débito nulo
    item("777-0", QVariant(), 4, "RENDIMENTO", d(31), "", 0.00, 1.99, 1.99);                       // câmara
    item("CX", 60, -1, "GRUPO SEM TIPO", d(1), "12", 0.00, 0.00, -2.00);                           // caixa, sem banco; o saldo
    // Left out of the file: group 5, the 0.004 balance, unit 2, the 3111 account and the account
    // outside the plan; group -1 above is kept with an empty type.
    item("12345-6", 61, 5, "GRUPO 5: FORA", d(5), QVariant(), 0.00, 9.00, 9.00);
    item("12345-6", 62, 1, "SALDO QUE ARREDONDA A ZERO", d(5), QVariant(), 0.00, 0.00, 0.004);
    item("888-1", 63, 1, "OUTRA UG", d(5), QVariant(), 0.00, 9.00, 9.00);
    item("999-2", 64, 1, "CONTA 3111", d(5), QVariant(), 0.00, 9.00, 9.00);
    item("555-5", 65, 1, "FORA DO PLANO", d(5), QVariant(), 0.00, 9.00, 9.00);
    gera("CONCILIA.TXT");
    const QString conta = "111120100-12345-6";
    confereArquivoSemOrdem(
        "Concilia.txt",
        {Item(conta, "3", "SALDO CONFORME EXTRATO", "31032013", 123456, "0", "5", "0"),
         Item(conta, "2", "CHEQUE PENDENTE", "01032013", 10000, "57", "1", "850001"),
         Item(conta, "1", "DEPOSITO A CREDITAR", "20032013", 2550, "58", "5", "58"),
         Item(conta, "4", "TARIFA", "31032013", 310, "59", "5", "59"),
         Item("111120200-777-0", "8", "RENDIMENTO", "31032013", 199, "0", "5", "0"),
         Item("111110100", "", "GRUPO SEM TIPO", "01032013", 200, "60", "1", "12")});
}

TEST_F(Concilia, IgnorarContasSemRelacionamento) {
    item("12345-6", 1, 1, "COM SEQ", d(5), QVariant(), 1.00, 0.00, -1.00);
    item("777-0", 2, 1, "SEM SEQ", d(5), QVariant(), 1.00, 0.00, -1.00);
    // With the flag set, 777-0 drops out because its plan account 111120200 has no SEQ_TCE.
    g->P.ignorarContasSemRelacionamento = true;
    gera("CONCILIA.TXT");
    confereArquivoNumerado("Concilia.txt", {Item("111120100-12345-6", "2", "COM SEQ", "05032013", 100, "1", "5", "1")});
}

TEST_F(Concilia, FevereiroUsaOUltimoDia28) {
    mes(2);
    // The null date becomes 28022013 and the 1 March date becomes 01022013; Item derives the
    // period 201302 from those dates.
    item("12345-6", 1, 1, "SEM DATA", QVariant(), QVariant(), 1.00, 0.00, -1.00);
    item("12345-6", 2, 2, "DE MARCO", d(1), QVariant(), 0.00, 2.00, 2.00);
    gera("CONCILIA.TXT");
    confereArquivoSemOrdem("Concilia.txt", {Item("111120100-12345-6", "2", "SEM DATA", "28022013", 100, "1", "5", "1"),
                                            Item("111120100-12345-6", "1", "DE MARCO", "01022013", 200, "2", "5", "2")});
}

// Com o procedimento da suíte: o livro da tesouraria (ORDCAI) dá o saldo do extrato (grupo 0),
// os cheques não compensados (1), os depósitos não creditados (2) e os lançamentos do banco
// ainda fora do livro: débitos (3) e créditos (4).
class ConciliaSuite : public ArquivosExecucao {
protected:
    void SetUp() override {
        ArquivosExecucao::SetUp();
        insere("CONPLA_TCE", {{"BALCO", "111120100"}, {"TIPO", "A"}, {"SEQ_TCE", "20"}});
        insere("DESCON", {{"CONTA", "12345-6"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"BALCO", "111120"},
                          {"BALCO_TCE", "111120100"}});
    }
    // ORDCAI REG follows insertion order, so the expected REG values 2, 3, 5 and 6 name the
    // entries numbered in the comments below.
    int reg = 0;
    void caixa(const QDate& data, const QVariant& cheqn, const QString& nome, double credi, double debit,
               const QVariant& conciliado, const QVariant& dtconcilia, const QString& origem = "TESOURARIA") {
        // CHEQN, CONCILIADO and DTCONCILIA are QVariant so pending entries can keep them NULL.
        insere("ORDCAI", {{"REG", ++reg}, {"CONTA", "12345-6"}, {"DTLAN", data}, {"CHEQN", cheqn}, {"NOME", nome},
                          {"CREDI", credi}, {"DEBIT", debit}, {"CONCILIADO", conciliado}, {"DTCONCILIA", dtconcilia},
                          {"ORIGEM", origem}});
    }
};

TEST_F(ConciliaSuite, GruposDoProcedimento) {
    caixa(d(2, 1), QVariant(), "SALDO INICIAL", 0.00, 1000.00, "S", d(2, 1));                  // 1 conciliado
    caixa(d(15, 2), "850001", "CHEQUE DE FEVEREIRO", 100.00, 0.00, QVariant(), QVariant());    // 2 pendente
    // Conciliated on 2 April, after the 31 March cut, so it is still pending and comes out as
    // group 2, type "1".
    caixa(d(30), QVariant(), "DEPOSITO DO DIA 30", 0.00, 50.00, "S", d(2, 4));                 // 3 conciliado depois
    caixa(d(10), "850002", "CHEQUE COMPENSADO", 20.00, 0.00, "S", d(12));                      // 4 conciliado
    // Origin EXTRATO with no conciliation: this entry and the next come out as types "4" and "8".
    caixa(d(29), QVariant(), "TARIFA DO BANCO", 7.50, 0.00, QVariant(), QVariant(), "EXTRATO");  // 5 só no extrato
    caixa(d(29), QVariant(), "RENDIMENTO DO BANCO", 0.00, 2.25, QVariant(), QVariant(), "EXTRATO");  // 6 só no extrato
    caixa(d(5, 4), "850003", "CHEQUE DE ABRIL", 30.00, 0.00, QVariant(), QVariant());          // 7 depois da data
    gera("CONCILIA.TXT");
    // Livro: 1000 - 100 + 50 - 20 = 930; extrato: 930 + 100 (cheque) - 50 (depósito) - 7,50 + 2,25 = 974,75.
    const QString conta = "111120100-12345-6";
    // Entries 1 and 4 were conciliated by March and entry 7 is after the date, so none of the
    // three appears. The pending cheque's February date becomes 01032013, and it alone carries its
    // number as document.
    confereArquivoSemOrdem("Concilia.txt",
                           {Item(conta, "3", "SALDO CONFORME EXTRATO BANCARIO", "31032013", 97475, "0", "5", "0"),
                            Item(conta, "2", "CHEQUE DE FEVEREIRO", "01032013", 10000, "2", "1", "850001"),
                            Item(conta, "1", "DEPOSITO DO DIA 30", "30032013", 5000, "3", "5", "3"),
                            Item(conta, "4", "TARIFA DO BANCO", "29032013", 750, "5", "5", "5"),
                            Item(conta, "8", "RENDIMENTO DO BANCO", "29032013", 225, "6", "5", "6")});
}

}  // namespace
