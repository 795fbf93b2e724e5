// NOTAFISC.TXT e FOLHAPGT.TXT.
#include "ApoioExecucao.h"

namespace {

class Documentos : public ArquivosExecucao {
protected:
    // Every test here shares these six empenhos and thirteen payment lines. Empenho 101 is dated
    // in 2012 and has a line break in its description. Empenho 102 has SUBEM 3. Empenhos 103 and
    // 104 sit on the extrabudgetary ficha and the other management unit.
    void SetUp() override {
        ArquivosExecucao::SetUp();
        contasPagadoras();
        ficha(1, 1, "N", "333903900");
        ficha(3, 3, "N", "333903900", {{"PODER", "01"}});  // câmara
        ficha(4, 1, "S", "218810000");                     // extraorçamentária
        ficha(5, 2, "N", "333903900");                     // outra unidade gestora
        fornecedor(1, "Limpeza & Cia Ltda", "11.222.333/0001-81");
        fornecedor(2, "Jose da Silva", "123.456.789-09");
        fornecedor(3, "Sem Documento", QVariant());
        despesa(1, 101, 1, 1, QDate(2012, 12, 20), 5000.00,
                {{"TPEM", "OR"}, {"CATEC", "3.1.90.11.00"}, {"PRODU", "Folha de marco\r\n- servidores"}});
        despesa(2, 102, 1, 2, d(1), 5000.00, {{"TPEM", "GL"}, {"SUBEM", 3}, {"CATEC", "3.1.90.13.00"}});
        despesa(3, 103, 4, 1, d(1), 5000.00, {{"CATEC", "3.1.90.11.00"}});
        despesa(4, 104, 5, 1, d(1), 5000.00, {{"CATEC", "3.1.90.11.00"}});
        despesa(6, 106, 3, 3, d(1), 5000.00, {{"CATEC", "3.3.90.39.00"}});
        despesa(7, 107, 1, 1, d(1), 5000.00, {{"CATEC", "31901100"}});  // natureza sem pontos

        // The three lines on day 5 add up to 100+200+450 = 750.00, which is the sum FOLHAPGT
        // expects for that day.
        pagamento(1, 1, 101, d(5), 100.00, "12345-6", "850001", 11);  // a nota paga em três linhas no dia
        pagamento(2, 1, 101, d(5), 200.00, "12345-6", "850001", 11);
        pagamento(3, 1, 101, d(5), 450.00, "12345-6", "850002", 11);
        pagamento(4, 1, 101, d(6), 40.00, "12345-6", "DESCON 1", 12);
        pagamento(5, 1, 101, d(20), 10.00, "12345-6", "850003", 13);
        pagamento(6, 1, 101, d(21), -5.00, "12345-6", "850004", 14);
        pagamento(7, 1, 101, d(25), 7.00, "CX", QVariant(), 15);       // sem documento
        pagamento(8, 1, 101, d(1, 4), 9.00, "12345-6", "850005", 16);
        pagamento(9, 2, 102, d(31), 30.00, "12345-6", "850006", 17, 9);
        pagamento(10, 3, 103, d(5), 30.00, "12345-6", "850007", 18);
        pagamento(11, 4, 104, d(5), 30.00, "12345-6", "850008", 19);
        pagamento(12, 6, 106, d(15), 30.00, "12345-6", QVariant(), 20);
        pagamento(13, 7, 107, d(5), 30.00, "12345-6", "850009", 21);
    }
    int idNota = 0;
    // IDNOTA comes from the idNota counter, so notes added in one test get distinct keys.
    void nota(int pkemp, const QString& numero, const QVariant& serie, const QDate& data, const QVariant& valor) {
        insere("NOTA", {{"IDNOTA", ++idNota}, {"PKEMP", pkemp}, {"NOTA", numero}, {"SERIE", serie}, {"DTLAN", data},
                        {"VALOR", valor}});
    }
};

// NOTAFISC: UG, unidade, empenho, data do pagamento, nota X(10), ano, série X(3), 3 brancos,
// documento X(14), nome X(50), tipo de pessoa, data da nota, valor, 136 brancos, período,
// órgão N(4), subempenho N(10).
QString Nota(const QString& nempg, const QString& pago, const QString& numero, const QString& serie,
             const QString& documento, const QString& nome, const QString& pessoa, const QString& data, qint64 valor,
             const QString& orgao, const QString& subem) {
    // The two Brancos calls add up to the 136 blanks of the layout.
    return "1" + QString(" 123") + " 201" + Dir(nempg, 10) + pago + Esq(numero, 10) + "2013" + Esq(serie, 3) +
           Brancos(3) + Esq(documento, 14) + Esq(nome, 50) + pessoa + data + ValorAbsoluto(valor) + Brancos(16) +
           Brancos(120) + "201303" + orgao + Dir(subem, 10);
}

// A note is expected once per distinct payment day of its empenho: 5, 6, 20, 21 and 25 for empenho
// 101. The April payment is left out. The note value (750.00), not the payment, fills the amount.
// The number keeps its last ten characters, and "A-1" is written as "A1".
TEST_F(Documentos, NotaFiscalUmaVezPorDiaDePagamento) {
    nota(1, "000000012345", "A-1", d(1), 750.00);
    nota(1, "000000000000", "A", d(1), 99.00);      // sem nota fiscal: nunca
    nota(2, "000000000777", QVariant(), d(2), QVariant());
    nota(2, "000000000778", QVariant(), d(2), QVariant());
    nota(3, "000000000001", "A", d(1), 10.00);      // extraorçamentária
    nota(4, "000000000001", "A", d(1), 10.00);      // outra unidade gestora
    // The number "AB12345678-9" is expected as "123456789", and the null document as a blank field
    // with person type "1".
    nota(6, "AB12345678-9", "B", QDate(2013, 2, 28), 0.10);
    gera("NOTAFISC.TXT");
    const auto nota1 = [](const QString& pago) {
        return Nota("101", pago, "0000012345", "A1", "11222333000181", "LIMPEZA & CIA LTDA", "2", "01032013", 75000,
                    " 201", "101");
    };
    confereArquivoSemOrdem(
        "NotaFisc.txt",
        {nota1("05032013"), nota1("06032013"), nota1("20032013"), nota1("21032013"), nota1("25032013"),
         Nota("102", "31032013", "0000000777", "", "12345678909", "JOSE DA SILVA", "1", "02032013", 0, " 201", "3"),
         Nota("102", "31032013", "0000000778", "", "12345678909", "JOSE DA SILVA", "1", "02032013", 0, " 201", "3"),
         Nota("106", "15032013", "123456789", "B", "", "SEM DOCUMENTO", "1", "28022013", 10, " 101", "106")});
    EXPECT_EQ(status("NotaFisc.txt"), "2");
    // Empenho 102 has two notes with a null value but is expected to log only once. Both of its
    // records are still written with a zero value.
    EXPECT_EQ(entradasLog(), QStringList({"49|NOTA FISCAL|102|O VALOR DA NOTA FISCAL ESTA VÁZIO PARA O EMPRENHO|"
                                          "INFORME NO MODULO CONTAS MENU \"DESPESA\", \"EMPENHOS\", NA ABA \"NOTA\""}));
}

// FOLHAPGT: UG, unidade, empenho, data, ano do empenho, mês do pagamento N(2), ano do empenho,
// descrição X(120), valor, período, órgão N(4), subempenho X(10) à esquerda.
QString Folha(const QString& nempg, const QString& pago, const QString& ano, const QString& descricao, qint64 valor,
              const QString& numsub) {
    // Builds one expected FOLHAPGT line. The subempenho is left-aligned at the end; when SUBEM is
    // absent it is expected to repeat the empenho number.
    return "1" + QString(" 123") + " 201" + Dir(nempg, 10) + pago + ano + " 3" + ano + Esq(descricao, 120) +
           ValorAbsoluto(valor) + "201303" + " 201" + Esq(numsub, 10);
}

// Same-day payments are summed. The day-6 line (CHEQN "DESCON 1"), the negative day-21 line, the
// April line and empenho 107 (nature without dots) are expected to give no record. The cash
// payment on day 25 still counts.
TEST_F(Documentos, FolhaDePagamento) {
    gera("FOLHAPGT.TXT");
    const QString folha = "FOLHA DE MARCO SERVIDORES";
    confereArquivoSemOrdem("FolhaPgt.txt", {Folha("101", "05032013", "2012", folha, 75000, "101"),
                                            Folha("101", "20032013", "2012", folha, 1000, "101"),
                                            Folha("101", "25032013", "2012", folha, 700, "101"),
                                            Folha("102", "31032013", "2013", "", 3000, "9")});
    // Ordenado pelo empenho.
    const QStringList r = detalhes("FolhaPgt.txt");
    ASSERT_EQ(r.size(), 4);
    // Index 9 is where the empenho starts, after the record type, management unit and unit (1+4+4
    // characters).
    EXPECT_EQ(r[3].mid(9, 10), Dir("102", 10));
}

TEST_F(Documentos, FevereiroSemPagamentos) {
    // No payment falls in February, so neither file is expected to be created.
    mes(2);
    gera("NOTAFISC.TXT");
    gera("FOLHAPGT.TXT");
    EXPECT_FALSE(existe("NotaFisc.txt"));
    EXPECT_FALSE(existe("FolhaPgt.txt"));
}

}  // namespace
