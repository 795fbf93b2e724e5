// CONVENIO.TXT, PARTCONV.TXT e ADCONV.TXT.
#include "ApoioContratos.h"

namespace {

class Convenios : public ArquivosMensais {
protected:
    // Suppliers 1 and 3 hold the same CNPJ digits, one formatted and one bare; supplier 2 has a
    // formatted CPF.
    void SetUp() override {
        ArquivosMensais::SetUp();
        fornecedor(1, "12.345.678/0001-90", QString::fromUtf8("Secretaria de Saúde do Estado"));
        fornecedor(2, "123.456.789-09", "Maria Souza");
        fornecedor(3, "12345678000190", "Associacao");
    }
    // The due date of 15 Mar 2014, the legislation 'Lei nº 528/2013' and the concedente name are
    // fixed. A vingrupo or vincodigo of 0 is stored as NULL.
    void convenio(const QString& chave, const QString& numero, int empresa, const QString& objeto, const QDate& data,
                  const QVariant& valor, const QVariant& codif, const QVariant& publicacao = QVariant(),
                  int vingrupo = 0, int vincodigo = 0) {
        executa("INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, ESPECIF, DATA, DTVENC, LEGISLACAONUM, VALOR, DTPUB, "
                "CODIF, NOME, VINGRUPO, VINCODIGO) VALUES (:C, :N, :E, :O, :D, '2014-03-15', 'Lei nº 528/2013', :V, :P, "
                ":F, 'Concedente', :G, :K)",
                {{":C", chave}, {":N", numero}, {":E", empresa}, {":O", objeto}, {":D", data}, {":V", valor},
                 {":P", publicacao}, {":F", codif}, {":G", vingrupo ? QVariant(vingrupo) : QVariant()},
                 {":K", vincodigo ? QVariant(vincodigo) : QVariant()}});
    }
};

QString Convenio(const QString& numero, const QString& objeto, const QString& data, const QString& publicacao,
                 const QString& valor) {
    // The legislation keeps º but loses its slash. The signing date appears twice and the
    // competence is fixed at 201303.
    return "1" + QString(" 123") + Esq(numero, 16) + Esq(objeto, 300) + data + Data(15, 3, 2014) +
           Esq(QString::fromUtf8("LEI Nº 5282013"), 50) + Brancos(50) + Esq(publicacao, 8) + valor + " 1" + "201303" +
           data + "N";
}

TEST_F(Convenios, AssinadosNoMesSemQuebrasEObjetoCortado) {
    // 'Objeto ' plus 400 characters makes 407, so the expected object is the first 300 characters
    // after uppercasing.
    const QString longo = "Objeto " + QString(400, QChar('x'));
    // The CR LF between the sentences is removed without leaving a space, giving
    // 'BAIRRO.CONTRAPARTIDA'. 1500.0 becomes Valor(150000).
    convenio("K1", "001/2013", 1, QString::fromUtf8("Pavimentação do bairro.\r\nContrapartida de 10%."),
             QDate(2013, 3, 1), 1500.0, 1, QDate(2013, 3, 18));
    // A null value and a null supplier are accepted; the value comes out as Valor(0) and the
    // missing publication as blanks.
    convenio("K2", "002/2013", 2, longo, QDate(2013, 3, 31), QVariant(), QVariant());
    // Signing dates of 28 Feb and 1 Apr fall outside March, and K5 belongs to entity 3 of unit
    // 999, so only K1 and K2 are expected.
    convenio("K3", "003/2013", 1, "Fevereiro", QDate(2013, 2, 28), 1.0, 1);
    convenio("K4", "004/2013", 1, "Abril", QDate(2013, 4, 1), 1.0, 1);
    convenio("K5", "005/2013", 3, "Outra unidade", QDate(2013, 3, 10), 1.0, 1);
    gera("CONVENIO.TXT");
    confereArquivoSemOrdem(
        "Convenio.txt",
        {Convenio("0012013", QString::fromUtf8("PAVIMENTACAO DO BAIRRO.CONTRAPARTIDA DE 10%."), Data(1, 3), Data(18, 3),
                  Valor(150000)),
         Convenio("0022013", ("OBJETO " + QString(400, QChar('X'))).left(300), Data(31, 3), "", Valor(0))});
}

TEST_F(Convenios, NenhumAssinadoNoMes) {
    convenio("K3", "003/2013", 1, "Fevereiro", QDate(2013, 2, 28), 1.0, 1);
    gera("CONVENIO.TXT");
    // Both generations must report status 3, but only PartConv.txt is checked for being absent.
    gera("PARTCONV.TXT");
    EXPECT_EQ(status("Convenio.txt"), "3");
    EXPECT_EQ(status("PartConv.txt"), "3");
    EXPECT_FALSE(existe("PartConv.txt"));
}

QString Participante(const QString& numero, const QString& pessoa, const QString& documento, const QString& nome,
                     const QString& valor, const QString& data) {
    // Unlike CONVENIO, the unit code here follows the agreement number, and the concedente name
    // and due date close the record.
    return "1" + Esq(numero, 16) + " 123" + pessoa + Esq(documento, 14) + Esq(nome, 50) + valor + Brancos(112) +
           "201303" + Esq("CONCEDENTE", 40) + data + Data(15, 3, 2014);
}

TEST_F(Convenios, ParticipeComOsDigitosDoDocumento) {
    // Each participant line carries its agreement's value and signing date, so K2's 20.0 becomes
    // Valor(2000).
    convenio("K1", "001/2013", 1, "A", QDate(2013, 3, 1), 1500.0, 1);
    convenio("K2", "002/2013", 1, "B", QDate(2013, 3, 2), 20.0, 2);
    convenio("K3", "003/2013", 2, "C", QDate(2013, 3, 3), 30.0, 3);
    // K4 has no supplier, and K5 points to CODIF 77, which is not in DESFOR, so neither yields a
    // participant line.
    convenio("K4", "004/2013", 1, "Sem participe", QDate(2013, 3, 4), 40.0, QVariant());
    convenio("K5", "005/2013", 1, "Participe inexistente", QDate(2013, 3, 5), 50.0, 77);
    gera("PARTCONV.TXT");
    // O CNPJ formatado sai com os 14 dígitos (não "12.345.6780001").
    confereArquivoSemOrdem(
        "PartConv.txt",
        {Participante("0012013", "2", "12345678000190", "SECRETARIA DE SAUDE DO ESTADO", Valor(150000), Data(1, 3)),
         Participante("0022013", "1", "12345678909", "MARIA SOUZA", Valor(2000), Data(2, 3)),
         Participante("0032013", "2", "12345678000190", "ASSOCIACAO", Valor(3000), Data(3, 3))});
}

class AditivosConvenio : public Convenios {
protected:
    void SetUp() override {
        Convenios::SetUp();
        ficha(10, 1, "0201");
        // Ficha 11 puts entity 2 in unit 0301, a budget unit different from ficha 10's.
        ficha(11, 2, "0301");
        ficha(12, 3, "0101");
        // K1 (vínculo 1/4) tem empenhos nas entidades 1 e 2 da unidade; K2 (2/5) só na outra
        // unidade; K3 nenhum empenho.
        convenio("K1", "001/2012", 1, "A", QDate(2012, 8, 10), 1.0, 1, QDate(2012, 8, 15), 1, 4);
        convenio("K2", "002/2012", 1, "B", QDate(2012, 8, 10), 1.0, 1, QVariant(), 2, 5);
        convenio("K3", "003/2012", 1, "C", QDate(2012, 8, 10), 1.0, 1, QVariant(), 3, 6);
        // pk starts at 0 and is pre-incremented, so the four empenhos get PKEMP and NEMPG values 1
        // to 4.
        int pk = 0;
        // Two empenhos on ficha 10 and one on ficha 11 link K1 to entities 1 and 2. The duplicate
        // in entity 1 collapses under DISTINCT, so each K1 amendment is expected twice, not three
        // times.
        for (const auto& [f, grupo, codigo] : {std::tuple{10, 1, 4}, {10, 1, 4}, {11, 1, 4}, {12, 2, 5}})
            executa("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, VINGRUPO, VINCODIGO) "
                    "VALUES (:P, :P, :F, '2012-09-01', 10, :G, :C)",
                    {{":P", ++pk}, {":F", f}, {":G", grupo}, {":C", codigo}});
    }
    // Every amendment uses term '1o Termo' and a description holding a date with slashes, which
    // comes out as 'PRORROGACAO ATE 31122013'.
    void aditivo(int id, const QString& convenio, const QDate& data, const QVariant& encerramento, const QVariant& valor) {
        executa("INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DESCRICAO, DTLAN, DATAENCERRAMENTO, VALOR) "
                "VALUES (:I, :C, '1o Termo', :D, :L, :E, :V)",
                {{":I", id}, {":C", convenio}, {":D", QString::fromUtf8("Prorrogação até 31/12/2013")}, {":L", data},
                 {":E", encerramento}, {":V", valor}});
    }
};

QString AditivoConvenio(const QString& data, const QString& encerramento, const QString& valor) {
    // The record is keyed by the agreement key K1, not its number, and carries K1's publication
    // date of 15 Aug 2012.
    return "1" + QString(" 123") + Esq("K1", 16) + Esq("1O TERMO", 16) + Brancos(17) +
           Esq("PRORROGACAO ATE 31122013", 300) + Brancos(50) + data + Esq(encerramento, 8) +
           Esq(QString::fromUtf8("LEI Nº 5282013"), 100) + Brancos(8) + Brancos(50) + Data(15, 8, 2012) + valor + "1 " +
           "201303" + data;
}

TEST_F(AditivosConvenio, LancadosNoMesComEmpenhoDaUnidadeUmPorEntidade) {
    aditivo(1, "K1", QDate(2013, 3, 1), QDate(2013, 12, 31), 800.0);
    aditivo(2, "K1", QDate(2013, 3, 31), QVariant(), QVariant());        // sem encerramento nem valor
    aditivo(3, "K1", QDate(2013, 3, 15), QDate(2014, 3, 5), 1.5);         // encerra noutro ano, dia < 10
    aditivo(4, "K1", QDate(2013, 4, 1), QDate(2013, 12, 31), 1.0);       // abril
    aditivo(5, "K2", QDate(2013, 3, 10), QDate(2013, 12, 31), 1.0);      // empenhos de outra unidade
    aditivo(6, "K3", QDate(2013, 3, 10), QDate(2013, 12, 31), 1.0);      // sem empenho
    gera("ADCONV.TXT");
    // O DISTINCT leva a entidade: K1 tem empenhos nas entidades 1 e 2, cada aditivo sai duas
    // vezes. O encerramento é a data inteira.
    const QString a = AditivoConvenio(Data(1, 3), Data(31, 12), Valor(80000));
    const QString b = AditivoConvenio(Data(31, 3), "", Valor(0));
    const QString c = AditivoConvenio(Data(15, 3), Data(5, 3, 2014), Valor(150));
    confereArquivoSemOrdem("AdConv.txt", {a, a, b, b, c, c});
}

}  // namespace
