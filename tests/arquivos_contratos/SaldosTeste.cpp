// REGULARIZA.TXT, COMBUSTIVEL.TXT, RESTOPAGAR.TXT, MOVRESTOPAGAR.TXT e MOVBANCARIA.TXT.
#include "ApoioContratos.h"
#include "siga/arquivos/Saldos.h"

namespace {

// Contas: caixa (banco "000"), banco, banco de outra unidade e banco com conta fora do plano.
class Tesouraria : public ArquivosMensais {
protected:
    // Only 111110100 and 111120100 go into CONPLA_TCE, so the account 55555-5, whose BALCO_TCE is
    // 111199999, has no plan entry. That is the case the "conta fora do plano" rows use. Account
    // 0001 with bank "000" is the cash account; the other two bank accounts differ only in
    // EMPRESA.
    void SetUp() override {
        ArquivosMensais::SetUp();
        executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('111110100', 'A')");
        executa("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('111120100', 'A')");
        for (const auto& [conta, empresa, banco, balco] :
             {std::tuple{"0001", 1, "000", "111110100"}, {"12345-6", 2, "001", "111120100"},
              {"99999-9", 3, "001", "111120100"}, {"55555-5", 1, "001", "111199999"}})
            executa("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO_TCE) VALUES (:C, :E, :B, :T)",
                    {{":C", conta}, {":E", empresa}, {":B", banco}, {":T", balco}});
    }
    // Every row is inserted already conciliated ('S'), so the tests vary only the launch date, the
    // conciliation date and the values. NOME is "Pagamento nº " plus the register, which the file
    // is expected to carry uppercased, e.g. "PAGAMENTO Nº 10". Credit and debit are QVariant so a
    // test can pass a null.
    void lancamento(qint64 reg, const QString& conta, const QDate& data, const QVariant& credito, const QVariant& debito,
                    const QVariant& conciliacao) {
        executa("INSERT INTO ORDCAI (REG, CONTA, DTLAN, NOME, CREDI, DEBIT, CONCILIADO, DTCONCILIA) "
                "VALUES (:R, :C, :D, :N, :CR, :DE, 'S', :DC)",
                {{":R", reg}, {":C", conta}, {":D", data}, {":N", QString::fromUtf8("Pagamento nº ") + QString::number(reg)},
                 {":CR", credito}, {":DE", debito}, {":DC", conciliacao}});
    }
};

// Builds one expected REGULARIZA line. The register starts after 1+4+4+34+6+1+1+8+8 = 67
// characters, which is why the log below names position 68 for the cut number.
QString Regularizacao(const QString& conta, const QString& mesLancamento, const QString& lancamento,
                      const QString& conciliacao, const QString& reg, const QString& nome, const QString& valor) {
    return "1" + QString("2013") + " 123" + Esq(conta, 34) + mesLancamento + " " + "1" + lancamento + conciliacao +
           Dir(reg, 8) + "201303" + Esq(nome, 100) + valor;
}

// A row is expected only if it was launched before March, conciliated within March and has a
// nonzero value. The amount is whichever of credit or debit is nonzero. Register 10 has debit 100
// and gives Valor(10000); register 11 has credit 150 and a null debit and gives Valor(15000).
TEST_F(Tesouraria, RegularizaLancadosAntesConciliadosNoMes) {
    lancamento(10, "12345-6", QDate(2013, 2, 20), 0.0, 100.0, QDate(2013, 3, 5));
    lancamento(11, "0001", QDate(2013, 2, 28), 150.0, QVariant(), QDate(2013, 3, 31));  // débito nulo
    lancamento(12, "12345-6", QDate(2013, 3, 5), 1.0, 0.0, QDate(2013, 3, 10));   // lançado no mês
    lancamento(13, "12345-6", QDate(2013, 2, 20), 1.0, 0.0, QDate(2013, 4, 1));   // conciliado em abril
    lancamento(14, "12345-6", QDate(2013, 2, 20), 0.0, 0.0, QDate(2013, 3, 5));   // sem valor
    lancamento(15, "99999-9", QDate(2013, 2, 20), 1.0, 0.0, QDate(2013, 3, 5));   // outra unidade
    lancamento(16, "55555-5", QDate(2013, 2, 20), 1.0, 0.0, QDate(2013, 3, 5));   // conta fora do plano
    lancamento(123456789, "12345-6", QDate(2013, 1, 2), 0.1, 0.0, QDate(2013, 3, 1));  // número longo
    gera("REGULARIZA.TXT");
    // Banco: conta do plano, "-" e a conta; caixa: só a conta do plano.
    confereArquivoSemOrdem(
        "Regulariza.txt",
        {Regularizacao("111120100-12345-6", "201302", Data(20, 2), Data(5, 3), "10", QString::fromUtf8("PAGAMENTO Nº 10"),
                       Valor(10000)),
         Regularizacao("111110100", "201302", Data(28, 2), Data(31, 3), "11", QString::fromUtf8("PAGAMENTO Nº 11"),
                       Valor(15000)),
         Regularizacao("111120100-12345-6", "201301", Data(2, 1), Data(1, 3), "12345678",
                       QString::fromUtf8("PAGAMENTO Nº 123456789"), Valor(10))});
    // O número cortado (como todo N(8): os primeiros dígitos) vai para o log; o arquivo fica
    // com erros.
    const QStringList log = entradasLog();
    // Only the nine-digit register overflows its field, so exactly one log entry is expected even
    // though three records are written.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("182|REGULARIZA.TXT|REGISTRO ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(" POSICAO 68|O VALOR 123456789 ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("GRAVADO COMO 12345678|")) << log[0].toStdString();
    // A file that was written but has log entries is expected to end with status "2".
    EXPECT_EQ(status("Regulariza.txt"), "2");
}

// Builds one expected MOVBANCARIA line. The transfer number starts after 1+4+4+34+6+1+1+100+8+16 =
// 175 characters, so it is at position 176, and the type is at 184. The cheque follows the type,
// at position 185.
QString Transferencia(const QString& conta, const QString& movimento, const QString& nome, const QString& data,
                      const QString& valor, const QString& numero, const QString& tipo, const QString& cheque) {
    return "1" + QString("2013") + " 123" + Esq(conta, 34) + "201303" + movimento + "0" + Esq(nome, 100) + data + valor +
           Dir(numero, 8) + tipo + Dir(cheque, 8);
}

class Transferencias : public Tesouraria {
protected:
    // Every transfer goes to 99999-9, so only the origin account decides whether it is kept. The
    // default value of 10.0 is why most expected lines carry Valor(1000).
    void transferencia(qint64 numero, const QDate& data, const QString& origem, const QVariant& cheque,
                       const QVariant& tipo, double valor = 10.0) {
        executa("INSERT INTO TRANSFERENCIA (NTRANSF, DTLAN, CONTAORIGEM, CONTADESTINO, VALOR, NOME, CHEQN, TIPODOCFINAN) "
                "VALUES (:N, :D, :O, '99999-9', :V, :NO, :C, :T)",
                {{":N", numero}, {":D", data}, {":O", origem}, {":V", valor},
                 {":NO", QString::fromUtf8("Transferência ") + QString::number(numero)}, {":C", cheque}, {":T", tipo}});
    }
};

// Each kept transfer is expected as two records on the origin account, movement "8" then "2". When
// the cheque is null, as for transfer 5, the transfer number also fills the cheque field.
// TIPODOCFINAN 1 maps to type "5" and 2 maps to "1". Transfer 3 is expected before transfer 5 even
// though its date is later.
TEST_F(Transferencias, DoisRegistrosNaContaDeOrigem) {
    transferencia(5, QDate(2013, 3, 1), "0001", QVariant(), 1, 1234.5);          // caixa, sem cheque
    transferencia(3, QDate(2013, 3, 31), "12345-6", "850001", 2);                // cheque
    transferencia(6, QDate(2013, 2, 28), "12345-6", "1", 2);                     // fevereiro
    transferencia(7, QDate(2013, 3, 10), "99999-9", "1", 2);                     // outra unidade
    gera("MOVBANCARIA.TXT");
    confereArquivoNumerado(
        "MovBancaria.txt",
        {Transferencia("111120100-12345-6", "8", QString::fromUtf8("TRANSFERENCIA 3"), Data(31, 3), Valor(1000), "3", "1",
                       "850001"),
         Transferencia("111120100-12345-6", "2", QString::fromUtf8("TRANSFERENCIA 3"), Data(31, 3), Valor(1000), "3", "1",
                       "850001"),
         Transferencia("111110100", "8", QString::fromUtf8("TRANSFERENCIA 5"), Data(1, 3), Valor(123450), "5", "5", "5"),
         Transferencia("111110100", "2", QString::fromUtf8("TRANSFERENCIA 5"), Data(1, 3), Valor(123450), "5", "5", "5")});
    // No field overflows here, so the log stays empty.
    EXPECT_TRUE(entradasLog().isEmpty());
}

TEST_F(Transferencias, TipoDoDocumento) {
    // TIPODOCFINAN -> tipo: 2 1, 3 2, 5 3, 6 4, 1 5, qualquer outro 5.
    const std::pair<QVariant, const char*> casos[] = {{2, "1"}, {3, "2"}, {5, "3"}, {6, "4"},
                                                       {1, "5"}, {4, "5"}, {QVariant(), "5"}};
    int n = 0;
    // The numbers run 1 to 7 in the order of the cases. This lets the pair of detail lines d[2i]
    // and d[2i+1] be read as the two records of transfer i+1.
    for (const auto& [doc, tipo] : casos) transferencia(++n, QDate(2013, 3, 10), "12345-6", "100", doc);
    gera("MOVBANCARIA.TXT");
    const QStringList d = detalhes("MovBancaria.txt");
    ASSERT_EQ(d.size(), 14);
    // The sum is 183, the zero-based index of the type character. It sums the widths of the fields
    // that precede the type in Transferencia.
    constexpr int POSICAO_TIPO = 1 + 4 + 4 + 34 + 6 + 1 + 1 + 100 + 8 + 16 + 8;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d[2 * i].mid(POSICAO_TIPO, 1), casos[i].second) << "transferência " << i + 1;
        EXPECT_EQ(d[2 * i + 1].mid(POSICAO_TIPO, 1), casos[i].second) << "transferência " << i + 1;
    }
}

TEST_F(Transferencias, NumerosLongosFicamComOsPrimeirosDigitosNoLog) {
    transferencia(123456789, QDate(2013, 3, 10), "12345-6", "1234567890", 2);
    gera("MOVBANCARIA.TXT");
    const QString nome = QString::fromUtf8("TRANSFERENCIA 123456789");
    confereArquivoNumerado("MovBancaria.txt",
                           {Transferencia("111120100-12345-6", "8", nome, Data(10, 3), Valor(1000), "12345678", "1",
                                          "12345678"),
                            Transferencia("111120100-12345-6", "2", nome, Data(10, 3), Valor(1000), "12345678", "1",
                                          "12345678")});
    // Cada registro anota os seus dois números: a transferência (posição 176) e o cheque (185).
    const QStringList log = entradasLog();
    // Each of the two records overflows twice, once for the nine-digit transfer number and once
    // for the ten-digit cheque. That gives four entries. The two records appear as REGISTRO 2 and
    // REGISTRO 3.
    ASSERT_EQ(log.size(), 4);
    const char* chaves[] = {"REGISTRO 2 POSICAO 176", "REGISTRO 2 POSICAO 185", "REGISTRO 3 POSICAO 176",
                            "REGISTRO 3 POSICAO 185"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(log[i].startsWith(QStringLiteral("191|MOVBANCARIA.TXT|") + chaves[i] + "|")) << log[i].toStdString();
    // The message keeps the full ten-digit cheque, while the record field holds only "12345678".
    EXPECT_TRUE(log[1].contains("O VALOR 1234567890 ")) << log[1].toStdString();
    EXPECT_EQ(status("MovBancaria.txt"), "2");
}

// ---------------------------------------------------------------- combustível

class Combustivel : public ArquivosMensais {
protected:
    // The requisitions are numbered 1 to 4 in this list's order, so only requisitions 1 and 2
    // (March 1 and March 31) fall in the month. Requisition 3 is in February and requisition 4 is
    // in April. Each vehicle has a different COMBUSTIVEL letter, including an unknown "X" and a
    // null.
    void SetUp() override {
        ArquivosMensais::SetUp();
        executa("INSERT INTO DESTINO (COD, NOME) VALUES (1, 'Garagem')");
        executa("INSERT INTO CENTROCUSTO (CODCCUSTO, NOME) VALUES (1, 'Obras')");
        executa("INSERT INTO CADEST (CADPRO, DISC1) VALUES ('COMB', 'Combustivel')");
        for (const auto& [placa, letra] : {std::pair{"AAA-0001", QVariant("G")}, {"BBB-0002", "A"}, {"CCC-0003", "D"},
                                            {"DDD-0004", "F"}, {"EEE-0005", "X"}, {"FFF-0006", QVariant()}})
            executa("INSERT INTO VEICULO (PLACA, COMBUSTIVEL, DESTINO) VALUES (:P, :C, 1)", {{":P", placa}, {":C", letra}});
        int r = 0;
        for (const QDate& d : {QDate(2013, 3, 1), QDate(2013, 3, 31), QDate(2013, 2, 28), QDate(2013, 4, 1)})
            executa("INSERT INTO REQUI (REQUI, DTPAG) VALUES (:R, :D)", {{":R", ++r}, {":D", d}});
    }
    // The ID comes from the m_item counter, so items added in one test never collide. A null plate
    // can be passed to build an item with no vehicle.
    void item(int requi, const QVariant& placa, double litros, double valor) {
        executa("INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2, VATO2, CODCCUSTO) VALUES (:I, :R, 'COMB', :P, :Q, "
                ":V, 1)",
                {{":I", ++m_item}, {":R", requi}, {":P", placa}, {":Q", litros}, {":V", valor}});
    }
    int m_item = 0;
};

// The liters field starts after 1+4+15+2 = 22 characters, at position 23, which is where the
// overflow log points.
QString Consumo(const QString& placa, const QString& codigo, const QString& litros, const QString& valor) {
    return "1" + QString(" 123") + Esq(placa, 15) + Dir(codigo, 2) + litros + valor + "201303";
}

// AAA-0001 adds only its two March items: 10.5+20.125 = 30.625 liters, rounded to 30.63 and
// written as "0003063", and 30.0+60.37 = 90.37, written as Valor(9037). The zero-quantity item and
// the item without a vehicle add nothing. Letters "X" and null give a blank code.
TEST_F(Combustivel, SomaDoMesPorVeiculoECodigos) {
    item(1, "AAA-0001", 10.5, 30.0);     // dia 1
    item(2, "AAA-0001", 20.125, 60.37);  // dia 31: 30,625 litros dão 30,63
    item(3, "AAA-0001", 99.0, 99.0);     // fevereiro
    item(4, "AAA-0001", 99.0, 99.0);     // abril
    item(1, "AAA-0001", 0.0, 5.0);       // sem quantidade
    item(1, QVariant(), 5.0, 5.0);       // sem veículo
    item(1, "BBB-0002", 2.675, 8.0);     // 2,675 dá 2,68
    item(1, "CCC-0003", 1.0, 1.0);
    item(1, "DDD-0004", 1.0, 1.0);
    item(1, "EEE-0005", 1.0, 1.0);
    item(1, "FFF-0006", 1.0, 1.0);
    gera("COMBUSTIVEL.TXT");
    confereArquivoNumerado("Combustivel.txt",
                           {Consumo("AAA-0001", "1", "0003063", Valor(9037)), Consumo("BBB-0002", "2", "0000268", Valor(800)),
                            Consumo("CCC-0003", "3", "0000100", Valor(100)), Consumo("DDD-0004", "5", "0000100", Valor(100)),
                            Consumo("EEE-0005", "", "0000100", Valor(100)), Consumo("FFF-0006", "", "0000100", Valor(100))});
}

TEST_F(Combustivel, ConsumoMaiorQueOCampoVaiParaOLog) {
    // 123.456,78 litros não cabem nos 7 dígitos: o campo fica como o leiaute manda (os últimos
    // dígitos) e o registro vai para o log do arquivo.
    item(1, "AAA-0001", 123456.78, 1.0);
    gera("COMBUSTIVEL.TXT");
    // 123456.78 liters is 12345678 hundredths, which is eight digits. Only the last seven,
    // "2345678", fit the field. This differs from the N(8) numbers above, which keep their first
    // digits.
    confereArquivoNumerado("Combustivel.txt", {Consumo("AAA-0001", "1", "2345678", Valor(100))});
    const QStringList log = entradasLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("|COMBUSTIVEL.TXT|REGISTRO 2 POSICAO 23|")) << log[0].toStdString();
    EXPECT_EQ(status("Combustivel.txt"), "2");
}

// The mapping is case-sensitive: "g" gives a blank code, as does any letter outside G, A, D and F.
TEST(Combustiveis, TabelaDoConsumo) {
    const std::pair<const char*, const char*> casos[] = {{"G", "01"}, {"A", "02"}, {"D", "03"}, {"F", "05"},
                                                         {"X", ""},   {"", ""},    {"g", ""},   {"E", ""}};
    for (const auto& [letra, codigo] : casos) EXPECT_EQ(CodigoCombustivelConsumo(letra), codigo) << letra;
}

TEST(Combustiveis, ArredondamentoDosMilesimos) {
    // Values such as 1.005 and 2.675 lie just below the half as binary doubles, so these cases
    // check rounding that still goes away from zero. The negative case checks the same on the
    // other side.
    const std::pair<double, double> casos[] = {{2.675, 2.68}, {1.005, 1.01}, {30.625, 30.63}, {12.344, 12.34},
                                               {0.0, 0.0},    {-1.005, -1.01}};
    for (const auto& [valor, esperado] : casos) EXPECT_DOUBLE_EQ(ArredondaCentesimos(valor), esperado) << valor;
}

// ---------------------------------------------------------------- restos a pagar

class Restos : public ArquivosMensais {
protected:
    // Fund 0001 has TCE code 100, and fund 0002 exists without one. This lets a test tell an
    // uncoded fund apart from a fund with no row at all.
    void SetUp() override {
        ArquivosMensais::SetUp();
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGOTCE) VALUES ('0001', '100')");
        executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGOTCE) VALUES ('0002', NULL)");
        ficha(90, 1, "0201", "321101", "0001", "15", "451", "0005");
        ficha(91, 1, "0201", "322101", "0001", "15", "451", "0005");  // outra conta
        ficha(92, 1, "0201", "321101", "0001", "15", "452", "0005");  // outra subfunção
        ficha(93, 3, "0101", "321101");                                // sem fonte, função e subfunção
    }
    // PKEMP doubles as NEMPG, and the nature goes into both CATEC and CATEC_ANT, so one argument
    // drives each pair of columns.
    void resto(int pk, int ficha, const QDate& data, double valor, int ano, const QString& fonte, const QString& cfpro,
               const QString& catec) {
        executa("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, REFORCO, CATEC, ANO_RESTO, FRC, CFPRO_ANT, "
                "CATEC_ANT) VALUES (:P, :P, :F, :D, :V, 'N', :C, :A, :FR, :CF, :C)",
                {{":P", pk}, {":F", ficha}, {":D", data}, {":V", valor}, {":C", catec}, {":A", ano}, {":FR", fonte},
                 {":CF", cfpro}});
    }
    void pagamento(int id, int pkemp, const QDate& data, double valor) {
        executa("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, DTLAN, VALOR) VALUES (:I, :P, :D, :V)",
                {{":I", id}, {":P", pkemp}, {":D", data}, {":V", valor}});
    }
};

// The amount is written twice in a row, followed by sixteen zeros.
QString Resto(const QString& fonte, const QString& natureza, const QString& ano, const QString& valor) {
    return "1" + QString(" 123") + "201303" + " 1" + Dir(fonte, 4) + "00" + "0000" + Dir(natureza, 2) + Dir(ano, 4) +
           valor + valor + QString(16, QChar('0'));
}

// Records are grouped by fund, first digit of the nature and year, and by function: resto 7
// differs from resto 1 only in function 04 and gets its own line. Resto 2 differs only in the
// project and joins resto 1's group. A fund without a TCE code gives a blank fund, while a fund
// with no row gives "0".
TEST_F(Restos, SaldoAPagarNoInicioDoMesPorGrupo) {
    const QDate inscricao(2013, 1, 2);
    resto(1, 90, inscricao, 1000.0, 2012, "0001", "15.451.0005.1002", "4.4.90.51.00");
    pagamento(1, 1, QDate(2013, 2, 10), 400.0);  // parte paga: continua a pagar
    resto(2, 90, inscricao, 500.25, 2012, "0001", "15.451.0005.1003", "4.4.90.52.00");  // mesmo grupo
    resto(3, 90, inscricao, 200.0, 2011, "0002", "12.361.0003.2010", "3.3.90.39.00");  // fonte sem código do TCM
    resto(4, 90, inscricao, 300.0, 2012, "0001", "15.451.0005.1002", "4.4.90.51.00");
    pagamento(2, 4, QDate(2013, 2, 15), 300.0);  // pago antes do mês: fora
    resto(5, 90, inscricao, 70.0, 2012, "0001", "15.451.0005.1002", "4.4.90.51.00");
    pagamento(3, 5, QDate(2013, 3, 5), 70.0);  // pago no mês: ainda a pagar no dia 1
    resto(6, 91, inscricao, 1.0, 2012, "0001", "15.451.0005.1002", "4.4.90.51.00");  // conta 3221
    resto(7, 90, inscricao, 10.0, 2012, "0001", "04.122.0002.2003", "4.4.90.51.00");  // outra função: outro grupo
    resto(8, 90, QDate(2013, 3, 1), 5.0, 2012, "0001", "15.451.0005.1002", "4.4.90.51.00");  // do próprio dia 1
    resto(9, 90, inscricao, 40.0, 2012, "0009", "15.451.0005.1002", "4.4.90.51.00");  // fonte sem cadastro
    // Resto 4 (fully paid in February), resto 6 (account 3221) and resto 8 (inscribed on March 1
    // itself) are expected to contribute nothing.
    gera("RESTOPAGAR.TXT");
    // O valor é o empenhado dos restos com saldo (1000 + 500,25 + 70), como a consulta soma.
    confereArquivoSemOrdem("RestoPagar.txt",
                           {Resto("100", "4", "2012", Valor(157025)), Resto("", "3", "2011", Valor(20000)),
                            Resto("100", "4", "2012", Valor(1000)), Resto("0", "4", "2012", Valor(4000))});
}

// Builds one expected MOVRESTOPAGAR line. Only the date, fund, function, subfunction and amount
// vary between records.
QString MovResto(const QString& data, const QString& fonte, const QString& funcao, const QString& subfuncao,
                 const QString& valor) {
    return "1" + QString(" 123") + "201303" + " 9" + "2012" + "2013" + Dir(fonte, 4) + Dir(funcao, 2) + Dir(subfuncao, 4) +
           " 4" + data + valor;
}

// Only negative March rows count, summed per date, fund, function and subfunction and written as
// absolute values: -100 and -50 on the 25th give Valor(15000). Ficha 93 yields fund "0" although
// its FRC is "0001", so the classification here follows the ficha.
TEST_F(Restos, MovimentosNegativosDoMesPorGrupo) {
    resto(1, 90, QDate(2013, 3, 25), -100.0, 2012, "0001", "", "4.4.90.51.00");
    resto(2, 90, QDate(2013, 3, 25), -50.0, 2012, "0001", "", "4.4.90.51.00");   // mesmo grupo: -150
    resto(3, 90, QDate(2013, 3, 31), -10.5, 2012, "0001", "", "4.4.90.51.00");   // outra data
    resto(4, 92, QDate(2013, 3, 25), -7.0, 2012, "0001", "", "4.4.90.51.00");    // outra subfunção
    resto(5, 93, QDate(2013, 3, 1), -1.0, 2012, "0001", "", "4.4.90.51.00");     // dotação sem classificação
    resto(6, 90, QDate(2013, 2, 28), -1.0, 2012, "0001", "", "4.4.90.51.00");    // fevereiro
    resto(7, 90, QDate(2013, 4, 1), -1.0, 2012, "0001", "", "4.4.90.51.00");     // abril
    resto(8, 90, QDate(2013, 3, 25), 9.0, 2012, "0001", "", "4.4.90.51.00");     // positivo
    resto(9, 91, QDate(2013, 3, 25), -1.0, 2012, "0001", "", "4.4.90.51.00");    // conta 3221
    gera("MOVRESTOPAGAR.TXT");
    confereArquivoSemOrdem("MovRestoPagar.txt",
                           {MovResto(Data(25, 3), "100", "15", "451", Valor(15000)),
                            MovResto(Data(31, 3), "100", "15", "451", Valor(1050)),
                            MovResto(Data(25, 3), "100", "15", "452", Valor(700)),
                            MovResto(Data(1, 3), "0", "", "", Valor(100))});
}

}  // namespace
