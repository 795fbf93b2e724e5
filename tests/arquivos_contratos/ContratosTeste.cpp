// CONTRATO.TXT e ADCONT.TXT.
#include "ApoioContratos.h"
#include "siga/arquivos/Contratos.h"

namespace {

class Contratos : public ArquivosMensais {
protected:
    // Fichas 10 and 11 both belong to entity 1 but sit in budget units 0201 and 0202, while ficha
    // 12 belongs to entity 3. Empenhos on them show how the dotação duplicates or filters records.
    void SetUp() override {
        ArquivosMensais::SetUp();
        fornecedor(1, "12.345.678/0001-90", QString::fromUtf8("Construtora Alfa-Beta Ltda"));
        fornecedor(2, "123.456.789-09", QString::fromUtf8("José da Conceição"));
        fornecedor(3, QVariant(), "Sem Documento");
        ficha(10, 1, "0201");
        ficha(11, 1, "0202");
        ficha(12, 3, "0101");
    }

    // Every contract shares process '012/2013', the object, the signing date of 20 Feb 2013, the
    // vehicle and the legal basis. Only code, entity, VIGENI start, TIPOCO, supplier, value, end
    // and publication vary, and a null QVariant stores NULL.
    void contrato(const QString& codigo, int empresa, const QDate& inicio, const QString& tipo, int codif,
                  const QVariant& valor, const QVariant& fim = QVariant(), const QVariant& publicacao = QVariant()) {
        executa("INSERT INTO CONTRATOS (CODIGO, EMPRESA, NPROLI, OBJETO, CODIF, DTASSI, VIGENI, VIGENF, VEICPUB, "
                "DTPUBL, VALCON, TIPOCO, FLEGAL) VALUES (:C, :E, '012/2013', :O, :F, :A, :I, :FI, "
                "'Diário Oficial', :P, :V, :T, 'Lei 8.666/93')",
                {{":C", codigo}, {":E", empresa}, {":O", QString::fromUtf8("Reforma da escola - anexo")},
                 {":F", codif}, {":A", QDate(2013, 2, 20)}, {":I", inicio}, {":FI", fim}, {":P", publicacao},
                 {":V", valor}, {":T", tipo}});
    }
    // The repeated :P placeholder puts pkemp into both PKEMP and NEMPG. The ficha decides the
    // empenho's entity and unit.
    void empenho(int pkemp, int ficha, const QString& contrato) {
        executa("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CONTRATO) VALUES (:P, :P, :F, '2013-03-10', "
                "100, :C)",
                {{":P", pkemp}, {":F", ficha}, {":C", contrato}});
    }
};

// Campos 3 a 23 de CONTRATO (o objeto, o processo e o veículo são os do cadastro acima).
QString Contrato(const QString& codigo, const QString& pessoa, const QString& documento, const QString& nome,
                 const QString& fim, const QString& publicacao, const QString& valor, const QString& inicio,
                 const QString& tipo) {
    // The expected text is uppercased and stripped: '012/2013' becomes 0122013 and 'Reforma da
    // escola - anexo' becomes 'REFORMA DA ESCOLA ANEXO'. The competence is fixed at 201303.
    return "1" + QString(" 123") + Esq("0122013", 36) + Esq(codigo, 16) + " 1" + Esq("REFORMA DA ESCOLA ANEXO", 100) +
           pessoa + Esq(documento, 14) + Esq(nome, 50) + Data(20, 2) + Esq(fim, 8) + Esq("DIARIO OFICIAL", 50) +
           Esq(publicacao, 8) + valor + "201303" + Brancos(30) + inicio + Brancos(16) + "1" + "2" + Dir(tipo, 2) +
           "N" + "N";
}

TEST_F(Contratos, VigenciaIniciadaNoMesDaUnidade) {
    // Dois empenhos em unidades diferentes: o DISTINCT leva as colunas da dotação e o contrato
    // sai duas vezes, iguais.
    contrato("CT 1/2013", 1, QDate(2013, 3, 5), "8", 1, 1234.5, QDate(2013, 12, 31), QDate(2013, 3, 6));
    empenho(1, 10, "CT 1/2013");
    empenho(2, 11, "CT 1/2013");
    // Sem empenho, no primeiro dia do mês, pessoa física.
    contrato("CT 2/2013", 1, QDate(2013, 3, 1), "5", 2, 10.0);
    // No último dia, da outra entidade da mesma unidade, sem documento, sem tipo e sem valor.
    contrato("CT 3/2013", 2, QDate(2013, 3, 31), "", 3, QVariant());
    // Fora: antes e depois do mês, e de outra unidade gestora.
    contrato("CT 4/2013", 1, QDate(2013, 2, 28), "1", 1, 1.0);
    // VIGENI dates of 28 Feb and 1 Apr lie just outside the month. CT 6 has an empenho, but entity
    // 3 is in unit 999, so it must not appear either.
    contrato("CT 5/2013", 1, QDate(2013, 4, 1), "1", 1, 1.0);
    contrato("CT 6/2013", 3, QDate(2013, 3, 15), "1", 1, 1.0);
    empenho(3, 12, "CT 6/2013");

    gera("CONTRATO.TXT");
    // Worked values: 1234.5 becomes Valor(123450), the CNPJ keeps only its 14 digits with person
    // type 2, and TIPOCO 8 maps to 3.
    const QString primeiro = Contrato("CT 1/2013", "2", "12345678000190", "CONSTRUTORA ALFABETA LTDA", Data(31, 12),
                                      Data(6, 3), Valor(123450), Data(5, 3), "3");
    // CT 2's 10.0 becomes Valor(1000), its CPF gives person type 1 and TIPOCO 5 gives 17. CT 3 has
    // no document yet still gets type 1, and its null value gives Valor(0).
    confereArquivoSemOrdem("Contrato.txt",
                           {primeiro, primeiro,
                            Contrato("CT 2/2013", "1", "12345678909", "JOSE DA CONCEICAO", "", "", Valor(1000), Data(1, 3),
                                     "17"),
                            Contrato("CT 3/2013", "1", "", "SEM DOCUMENTO", "", "", Valor(0), Data(31, 3), "17")});
    // Status 1 marks a generated file; 3 means nothing qualified in the month.
    EXPECT_EQ(status("Contrato.txt"), "1");
    EXPECT_TRUE(entradasLog().isEmpty());
}

TEST_F(Contratos, SemContratoNoMesNenhumaInformacao) {
    contrato("CT 4/2013", 1, QDate(2013, 2, 28), "1", 1, 1.0);
    gera("CONTRATO.TXT");
    // With no qualifying contract the file is not written at all, only its status.
    EXPECT_FALSE(existe("Contrato.txt"));
    EXPECT_EQ(status("Contrato.txt"), "3");
}

TEST(TipoContrato, TabelaDoTCM) {
    // The mapping works on exact text, so '01' and '10' fall to the default 17, just like the
    // unlisted codes 5 and 7 and the empty string.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "2"}, {"2", "14"}, {"3", "15"}, {"4", "9"}, {"6", "4"}, {"8", "3"},
        {"5", "17"}, {"7", "17"}, {"", "17"}, {"10", "17"}, {"01", "17"},
    };
    for (const auto& [tipoco, esperado] : casos) EXPECT_EQ(TipoContratoTCE(tipoco), esperado) << tipoco;
}

class Aditivos : public Contratos {
protected:
    // Every amendment has term '1º Termo' and description 'Acréscimo de 25%'. DTLAN decides the
    // month, and a null value or end date is stored as NULL.
    void aditivo(int id, const QString& contrato, const QDate& data, const QVariant& valor,
                 const QVariant& encerramento = QVariant()) {
        executa("INSERT INTO CONTRATOSADITAMENTO (ID, CONTRATO, TERMO, DESCRICAO, DTLAN, DATAENCERRAMENTO, VALOR) "
                "VALUES (:I, :C, :T, :D, :L, :E, :V)",
                {{":I", id}, {":C", contrato}, {":T", QString::fromUtf8("1º Termo")},
                 {":D", QString::fromUtf8("Acréscimo de 25%")}, {":L", data}, {":E", encerramento}, {":V", valor}});
    }
};

// Campos de ADCONT; a publicação e o fundamento são os do contrato.
QString Aditivo(const QString& contrato, const QString& data, const QString& encerramento, const QString& publicacao,
                const QString& valor, const QString& competencia) {
    // Accents are dropped from the description while º stays in the term. The contract's 'Lei
    // 8.666/93' shows as 'LEI 8.66693', and the launch date is written twice.
    return "1" + QString(" 123") + Esq(contrato, 16) + Brancos(10) + Esq(QString::fromUtf8("1º TERMO"), 16) +
           Esq("ACRESCIMO DE 25%", 50) + Brancos(50) + data + Esq(encerramento, 8) + Esq("DIARIO OFICIAL", 50) +
           Esq(publicacao, 8) + valor + competencia + data + Esq("LEI 8.66693", 50) + "1";
}

TEST_F(Aditivos, LancadosNoMesDeContratoComEmpenhoDaUnidade) {
    contrato("CT 1/2012", 1, QDate(2012, 6, 1), "2", 1, 1.0, QVariant(), QDate(2012, 6, 2));
    empenho(1, 10, "CT 1/2012");
    empenho(4, 11, "CT 1/2012");  // outra unidade orçamentária: cada aditivo sai duas vezes
    contrato("CT 2/2012", 1, QDate(2012, 6, 1), "2", 1, 1.0);  // sem empenho
    contrato("CT 3/2012", 1, QDate(2012, 6, 1), "2", 1, 1.0);  // empenho de outra unidade
    empenho(2, 12, "CT 3/2012");
    // Amendments launched on 1 and 31 March count while the one on 1 April does not. 99.99 becomes
    // Valor(9999) and a null value becomes Valor(0).
    aditivo(1, "CT 1/2012", QDate(2013, 3, 1), 99.99, QDate(2013, 12, 31));
    aditivo(2, "CT 1/2012", QDate(2013, 3, 31), QVariant());
    aditivo(3, "CT 1/2012", QDate(2013, 4, 1), 1.0);
    // CT 2 has no empenho and CT 3 only one in entity 3, so their March amendments are left out.
    aditivo(4, "CT 2/2012", QDate(2013, 3, 10), 1.0);
    aditivo(5, "CT 3/2012", QDate(2013, 3, 10), 1.0);
    gera("ADCONT.TXT");
    const QString a = Aditivo("CT 1/2012", Data(1, 3), Data(31, 12), Data(2, 6, 2012), Valor(9999), "201303");
    const QString b = Aditivo("CT 1/2012", Data(31, 3), "", Data(2, 6, 2012), Valor(0), "201303");
    confereArquivoSemOrdem("AdCont.txt", {a, a, b, b});
    EXPECT_EQ(status("AdCont.txt"), "1");
}

}  // namespace
