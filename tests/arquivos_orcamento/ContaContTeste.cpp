// CONTACONT.TXT: contas que começam a ser usadas no mês, subcontas bancárias, elenco do TCM.
#include "ApoioOrcamento.h"
#include "siga/arquivos/PlanoContas.h"

namespace {

// Closes the log entry for an account without a TCM sequence; SOLUCAO_CONTA_CORRENTE closes the
// bad-agency entry.
const QString SOLUCAO_RELACIONAMENTO =
    "INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\" - \"RELACIONAMENTO DO PLANO DE CONTAS\"";
const QString SOLUCAO_CONTA_CORRENTE = "INFORME NO MODULO CONTAS MENU \"CONTA CORRENTE\" - \"MANUTENCAOO\", ORCAMENTARIO";

// Detalhe de CONTACONT sem o número do registro, campo a campo.
QString Conta(const QString& conta, const QString& tipo, const QString& seq, const QString& fonte,
              const QString& titulo, const QString& natureza, const QString& banco = QString(),
              const QString& agencia = QString(), const QString& contaBancaria = QString()) {
    // Expected CONTACONT detail. The month field is fixed at 201303, the March 2013 generation
    // these tests expect, and the bank fields default to empty.
    return "1" + QString("2013") + " 123" + Esq(conta, 34) + Esq(tipo, 1) + "201303" + Brancos(34) + Dir(seq, 4) +
           Dir(fonte, 4) + Esq(titulo, 50) + "S   " + natureza + "1" + Dir(banco, 4) + Esq(agencia, 12) +
           Esq(contaBancaria, 10);
}

// Chart accounts, their entries and bank subaccounts are chosen so each rule for the March file
// has a case. An account is expected to go out only when its first entry falls in the month and it
// is analytic and not a title in the elenco.
class ContaCont : public ArquivosOrcamento {
protected:
    void SetUp() override {
        ArquivosOrcamento::SetUp();
        // Elenco do TCM: SEQ 20 é título; SEQ 99 não existe.
        tabelaTCE(ARQ_PLANO_CONTAS, {{"1.1.1.1.1", "S", 10}, {"1.1.1.1.2", "S", 11}, {"1.1.1.1.3", "S", 12},
                                     {"3.1.1.1.1", "S", 13}, {"4.1.1.1.1", "S", 14}, {"1.2.2.1.1", "S", 15},
                                     {"2.1.1.1.1", "N", 20}});
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('01', 'Ordinarios', '100')");
        conta("111110100", "Caixa Geral", "A", "D", "10");
        conta("111120100", "Bancos Conta Movimento", "A", "D", "11");
        conta("111130100", "Aplicações", "A", "D", "12");
        conta("122110100", "Depósitos judiciais", "A", "D", "15");
        conta("211110100", "Fornecedores", "A", "C", "20");   // título no elenco
        // A NULL D_C is expected to come out as natureza "M".
        conta("311110100", "Custo", "A", QVariant(), "13");    // natureza nula
        conta("411110100", "Receita", "A", "C", "14");
        conta("511110100", "Sintetica", "S", "D", "13");       // não analítica
        // SEQ 99 is not in the elenco, and the tests expect this account to be left out without
        // any log entry.
        conta("121110100", "Créditos", "A", "D", "99");        // fora do elenco
        // A NULL SEQ_TCE keeps the account in the file with a blank type and sequence and logs the
        // relationship error with an empty key; with ignorarContasSemRelacionamento set, it is
        // dropped instead.
        conta("711110100", "Controle", "A", "D", QVariant());  // sem relacionamento

        lancamento("111110100", QDate(2013, 3, 5));
        lancamento("111120100", QDate(2013, 2, 10));  // já usada em fevereiro
        lancamento("111120100", QDate(2013, 3, 3));
        lancamento("111130100", QDate(2013, 3, 1));
        lancamento("211110100", QDate(2013, 3, 2));
        lancamento("311110100", QDate(2013, 3, 2));
        lancamento("411110100", QDate(2013, 2, 2));
        lancamento("411110100", QDate(2013, 3, 2));
        lancamento("511110100", QDate(2013, 3, 2));
        lancamento("121110100", QDate(2013, 3, 2));
        lancamento("711110100", QDate(2013, 3, 31));

        // Conta contábil usada antes, mas conta bancária cadastrada em março: vai.
        banco("12345-6", "001", "1234-5", "Banco do Brasil - Movimento", "111120100", "01", QDate(2013, 3, 10));
        // NULL agency: the expected line has a blank agency and, because the account starts with
        // 1111, an invalid-agency log entry; 4444 below has no agency either but logs nothing.
        banco("777", "001", QVariant(), QVariant(), "111120100", QVariant(), QDate(2013, 3, 20));
        // Cadastrada em janeiro, conta contábil usada desde fevereiro: não vai.
        banco("888", "001", "1", "Antiga", "111120100", QVariant(), QDate(2013, 1, 15));
        // Caixa (banco "000"): só a própria conta contábil.
        banco("999", "000", QVariant(), "Caixa", "111120100", QVariant(), QDate(2013, 3, 10));
        // Conta contábil com o primeiro lançamento em março: a subconta vai pela regra do mês.
        banco("5555", "104", "0001", QVariant(), "111130100", QVariant(), QDate(2012, 12, 1));
        // Subconta de conta que não é 1111: sem conferência de agência.
        banco("4444", "237", QVariant(), QVariant(), "122110100", QVariant(), QDate(2013, 3, 15));
    }

    // QVariant parameters let the fixture insert NULL D_C or SEQ_TCE.
    void conta(const QString& balco, const QString& titulo, const QString& tipo, const QVariant& dc, const QVariant& seq) {
        executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, SEQ_TCE) VALUES (:B, :T, :TIPO, :DC, :SEQ)",
                {{":B", balco}, {":T", titulo}, {":TIPO", tipo}, {":DC", dc}, {":SEQ", seq}});
    }
    // id gives each CONDIA_TCE row its own ID.
    void lancamento(const QString& balco, const QDate& data) {
        executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (:ID, :B, :D)",
                {{":ID", ++id}, {":B", balco}, {":D", data}});
    }
    void banco(const QString& conta, const QString& banco, const QVariant& agencia, const QVariant& nome,
               const QString& balco, const QVariant& fonte, const QDate& inserir) {
        executa("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, NOME_COMPLETO, BALCO_TCE, FONCODIGO, DT_INSERIR) "
                "VALUES (:C, :BA, :AG, :N, :B, :F, :D)",
                {{":C", conta}, {":BA", banco}, {":AG", agencia}, {":N", nome}, {":B", balco}, {":F", fonte},
                 {":D", inserir}});
    }

    int id = 0;
};

// Expected mapping: accounts starting with "1111" give "1" and other "1" accounts give "5", then
// 2→6, 3→2, 4→3, 5→7 and 6→8. "111" is too short for 1111 and gives "5", while any other first
// character and empty input give "".
TEST(TipoConta, PeloPrimeiroCaractere) {
    const struct {
        const char* conta;
        const char* tipo;
    } casos[] = {{"111110100", "1"}, {"1111", "1"}, {"111", "5"},  {"112110100", "5"}, {"2", "6"},
                 {"311", "2"},       {"4", "3"},    {"5", "7"},    {"6", "8"},         {"7", ""},
                 {"0", ""},          {"", ""},      {"A1111", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TipoConta(c.conta), QString(c.tipo)) << c.conta;
}

// 111120100, used in February, is absent itself, but its subaccounts registered in March go out.
// 111130100, first used in March, brings 5555 even though 5555 was registered earlier. Account and
// agency lose their punctuation ("12345-6" becomes "123456"), and a subaccount without
// NOME_COMPLETO takes the account title. FONCODIGO "01" becomes the TCM code 100. Plain 1111
// accounts get type "4", where their subaccounts get "1".
TEST_F(ContaCont, ContasNovasDoMesESubcontasBancarias) {
    gera("CONTACONT.TXT");
    confereArquivo("ContaCont.txt",
                   {
                       Conta("111110100", "4", "10", "0", "CAIXA GERAL", "D"),
                       Conta("111120100-12345-6", "1", "11", "100", "BANCO DO BRASIL MOVIMENTO", "D", "001", "12345",
                             "123456"),
                       Conta("111120100-777", "1", "11", "0", "BANCOS CONTA MOVIMENTO", "D", "001", "", "777"),
                       Conta("111130100", "4", "12", "0", "APLICACOES", "D"),
                       Conta("111130100-5555", "1", "12", "0", "APLICACOES", "D", "104", "0001", "5555"),
                       Conta("122110100-4444", "5", "15", "0", "DEPOSITOS JUDICIAIS", "D", "237", "", "4444"),
                       Conta("311110100", "2", "13", "0", "CUSTO", "M"),
                       Conta("711110100", "", "", "0", "CONTROLE", "D"),
                   });
    EXPECT_EQ(status("ContaCont.txt"), "2");
    // Both entries must appear in this order; the one with the empty key comes from 711110100, as
    // the status-1 test shows by removing that account.
    EXPECT_EQ(entradasLog(),
              QStringList({"2|CONTA CONTABIL|111120100-777-777|INFORMAÇÃO DE AGENCIA INVÁLIDO|" + SOLUCAO_CONTA_CORRENTE,
                           "2|CONTA CONTÁBIL||INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO|" +
                               SOLUCAO_RELACIONAMENTO}));
    EXPECT_TRUE(g->ComErros);
}

TEST_F(ContaCont, IgnorarContasSemRelacionamentoTiraAsSemSequencia) {
    g->P.ignorarContasSemRelacionamento = true;
    gera("CONTACONT.TXT");
    const QStringList l = linhas("ContaCont.txt");
    // Header and footer plus seven details: the eight of the first test without 711110100.
    ASSERT_EQ(l.size(), 2 + 7);
    for (const QString& r : l)
        EXPECT_FALSE(r.contains("711110100")) << r.toStdString();
}

TEST_F(ContaCont, MesSemContaNovaNaoDeixaArquivo) {
    // In April no account has its first entry and no subaccount was registered, so no file may be
    // left.
    mes(4);
    gera("CONTACONT.TXT");
    EXPECT_FALSE(existe("ContaCont.txt"));
    EXPECT_EQ(status("ContaCont.txt"), "3");
    EXPECT_TRUE(log.vazio());
}

TEST_F(ContaCont, SemErroDeDadosOStatusE1) {
    // Removing the account without a sequence and giving subaccount 777 an agency clears both
    // logged errors, so the status must be "1".
    executa("DELETE FROM CONPLA_TCE WHERE BALCO = '711110100'");
    executa("UPDATE DESCON SET AGENCIA = '9' WHERE CONTA = '777'");
    gera("CONTACONT.TXT");
    EXPECT_EQ(status("ContaCont.txt"), "1");
    const LinhaArquivo* l = linhaLista("ContaCont.txt");
    ASSERT_NE(l, nullptr);
    // registros counts the header and footer together with the seven details.
    EXPECT_EQ(l->registros, 2 + 7);
    EXPECT_TRUE(log.vazio());
}

}  // namespace
