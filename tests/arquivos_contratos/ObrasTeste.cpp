// FISCAL.TXT, OBRA.TXT, OBRAFIS.TXT, OBRAMED.TXT e OBRACONTRATO.TXT.
#include "ApoioContratos.h"
#include "siga/arquivos/Obras.h"

namespace {

class Obras : public ArquivosMensais {
protected:
    // Obra com os campos que os casos variam; o resto fixo.
    struct Obra {
        QString numero;
        int empresa = 1;
        QDate data{2013, 3, 20};
        QDate contrato{2013, 3, 28};
        // The blanks around the default situation exercise the trimming in SituacaoObra. Any
        // QVariant field set to QVariant() stores NULL.
        QVariant situacao = " 2 ";
        QVariant valor = 1420000.0;
        QVariant tipo = "27 - Pavimentação";
        QVariant unidade = "02.01";
        QVariant quantidade = 12.5;
        QVariant prazo = 180;
    };
    // Description and justification both contain CR LF, and the justification runs past 300
    // characters. DATAREC is always NULL and DATAINI is fixed at 10 Mar 2013.
    void obra(const Obra& o) {
        executa("INSERT INTO CADOBRA (NUMERO, EMPRESA, DATA, DESCRICAO, PRAZO, DATACON, DATAREC, DATAINI, SITUACAO, "
                "VALOR, NUMLIC, JUSTIFICATIVA, CONTRATO, LOCALIZACAO, CEP, BAIRRO, FUNCAO, TIPO, UNIDADE, QUANT) "
                "VALUES (:N, :E, :D, :DE, :P, :DC, NULL, '2013-03-10', :S, :V, '7/2013', :J, 'S', 'Rua A', "
                "'48730-000', :B, '10.301', :T, :U, :Q)",
                {{":N", o.numero}, {":E", o.empresa}, {":D", o.data},
                 {":DE", QString::fromUtf8("Pavimentação\r\nTrecho 1")}, {":P", o.prazo}, {":DC", o.contrato},
                 {":S", o.situacao}, {":V", o.valor},
                 {":J", QString::fromUtf8("Ruas sem calçamento.\r\n") + QString(300, QChar('j'))},
                 {":B", QString::fromUtf8("São João - Oeste")}, {":T", o.tipo}, {":U", o.unidade},
                 {":Q", o.quantidade}});
    }
};

// OBRA com o cadastro acima; variam número, datas da obra e do contrato, situação, valor, tipo, unidade, quantidade e prazo.
QString RegistroObra(const QString& numero, const QString& data, const QString& contrato, const QString& prazo, const QString& situacao,
                     const QString& valor, const QString& tipo, const QString& unidade, const QString& quantidade) {
    // The expected text drops CR LF, accents and hyphens: 'Pavimentação\r\nTrecho 1' becomes
    // 'PAVIMENTACAOTRECHO 1', '7/2013' becomes 72013, '48730-000' becomes 48730000, and the
    // justification is cut to 255 characters.
    return "1" + QString(" 123") + Esq(numero, 10) + data + Esq("PAVIMENTACAOTRECHO 1", 255) + Dir(prazo, 6) +
           contrato + Brancos(8) + Data(10, 3) + Data(10, 3) + Esq(situacao, 1) + valor + Brancos(16) +
           Esq("72013", 36) + Brancos(9) + ("RUAS SEM CALCAMENTO." + QString(300, QChar('J'))).left(255) + "N" + "S" +
           Esq("RUA A", 50) + "48730000" + Esq("SAO JOAO OESTE", 50) + "10.30 " + tipo + Dir(unidade, 2) +
           Dir(quantidade, 16);
}

TEST_F(Obras, ObrasPelaDataDoContrato) {
    obra({.numero = "001/2013"});
    // Data da obra em fevereiro, contrato no último dia de março; nulos.
    obra({.numero = "002/2013", .data = {2013, 2, 10}, .contrato = {2013, 3, 31}, .situacao = "A",
          .valor = QVariant(), .tipo = QVariant(), .unidade = QVariant(), .quantidade = QVariant(),
          .prazo = QVariant()});
    // Selection follows DATACON. Obra 002, dated in February, is included through its 31 March
    // contract; 003, with a 1 April contract, is not; and 004 belongs to entity 3.
    obra({.numero = "003/2013", .contrato = {2013, 4, 1}});            // contrato em abril
    obra({.numero = "004/2013", .empresa = 3});                       // outra unidade
    gera("OBRA.TXT");
    confereArquivoSemOrdem(
        "Obra.txt",
        {RegistroObra("0012013", Data(20, 3), Data(28, 3), "180", "2", Valor(142000000), "3", "2", "12500"),
         RegistroObra("0022013", Data(10, 2), Data(31, 3), "", " ", Valor(0), "8", "", "0")});
}

TEST(TabelasObra, TipoDeObra) {
    // The leading code decides: 25 to 32 map to 1 to 8. Anything else, including '2', '07', '24',
    // '33' and the empty string, gives 8.
    const std::pair<const char*, const char*> casos[] = {
        {"25 - Edificação", "1"}, {"26", "2"}, {"27 - Pavimentação", "3"}, {"28", "4"}, {"29", "5"},
        {"30", "6"}, {"31", "7"}, {"32 - Outras", "8"}, {"07", "8"}, {"", "8"}, {"24", "8"}, {"33", "8"},
        {"2", "8"},
    };
    for (const auto& [tipo, esperado] : casos) EXPECT_EQ(TipoObraTCE(QString::fromUtf8(tipo)), esperado) << tipo;
}

TEST(TabelasObra, SituacaoEUnidade) {
    // A leading digit is kept after the blanks are trimmed, so '3X' gives 3. A non-digit gives one
    // blank and empty input stays empty.
    const std::pair<const char*, const char*> situacoes[] = {{" 2 ", "2"}, {"1", "1"}, {"A", " "}, {"", ""}, {"3X", "3"}};
    for (const auto& [s, esperado] : situacoes) EXPECT_EQ(SituacaoObra(s), esperado) << s;
    const std::pair<const char*, const char*> unidades[] = {
        {"02.01", "2"}, {"12", "12"}, {"7", "7"}, {"00", "0"}, {"", ""}, {"AB", ""}, {"2A", ""}, {" 3", "3"}};
    for (const auto& [u, esperado] : unidades) EXPECT_EQ(UnidadeObra(u), esperado) << u;
}

TEST_F(Obras, FiscaisDoBancoInteiro) {
    // CREA '051234567-8' keeps its 10 digits and the CPF its 11. A NULL CREA or CPF becomes 16 or
    // 20 blanks.
    executa("INSERT INTO CADFISCAL (CODIGO, NOME, CREA, CPF) VALUES ('F001', 'Roberto Lima', '051234567-8', "
            "'123.456.789-09')");
    executa("INSERT INTO CADFISCAL (CODIGO, NOME, CREA, CPF) VALUES ('F002', 'Ana', NULL, NULL)");
    gera("FISCAL.TXT");
    confereArquivoSemOrdem("Fiscal.txt",
                           {"1" + QString(" 123") + Esq("F001", 10) + Esq("ROBERTO LIMA", 50) + Esq("0512345678", 16) +
                                Esq("12345678909", 20),
                            "1" + QString(" 123") + Esq("F002", 10) + Esq("ANA", 50) + Brancos(16) + Brancos(20)});
    // Fiscais are not filtered by month or entity, so July yields the same two detail lines.
    mes(7);  // outro mês: os mesmos fiscais
    gera("FISCAL.TXT");
    EXPECT_EQ(detalhes("Fiscal.txt").size(), 2);
}

TEST_F(Obras, QuebraDeLinhaNumTextoSoLimpoViraBranco) {
    // LimpaTexto tira o CR e deixa o LF; no registro ele vira branco e a linha fica inteira.
    executa("INSERT INTO CADFISCAL (CODIGO, NOME) VALUES ('F001', :N)", {{":N", "Roberto\r\nLima"}});
    gera("FISCAL.TXT");
    confereArquivoNumerado("Fiscal.txt",
                           {"1" + QString(" 123") + Esq("F001", 10) + Esq("ROBERTO LIMA", 50) + Brancos(16) + Brancos(20)});
}

TEST_F(Obras, SemFiscalNenhumaInformacao) {
    gera("FISCAL.TXT");
    EXPECT_EQ(status("Fiscal.txt"), "3");
}

class FilhosDaObra : public Obras {
protected:
    void SetUp() override {
        Obras::SetUp();
        obra({.numero = "001/2013"});                                                  // março
        // Obra 002 would enter OBRA.TXT through its March contract, but its February obra date
        // keeps its child records out here.
        obra({.numero = "002/2013", .data = {2013, 2, 10}, .contrato = {2013, 3, 5}});  // obra de fevereiro
        obra({.numero = "003/2013", .empresa = 3});                                    // outra unidade
        // Each obra gets one fiscal starting in April, two medições and one contract. Only
        // 001/2013 has an obra date in March and belongs to the unit.
        for (const char* numero : {"001/2013", "002/2013", "003/2013"}) {
            executa("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, DTINI, DTFIM) VALUES (:N, 'F-01', '2013-04-01', "
                    "NULL)", {{":N", numero}});
            executa("INSERT INTO CADOBRAMEDICAO (NUMOBRA, NUMMED, DTINI, DTFIM, DTMED, VALOR, NOTA, DTNOTA, NUMFISCAL1, "
                    "NUMFISCAL2, CPF, NOME) VALUES (:N, '1', '2013-04-01', '2013-04-30', '2013-04-30', 85000.5, "
                    "'NF-221', NULL, 'F-01', NULL, '123.456.789-09', 'José Lima')", {{":N", numero}});
            // The second medição has only a number, so its dates, value, nota and people are NULL.
            executa("INSERT INTO CADOBRAMEDICAO (NUMOBRA, NUMMED, VALOR) VALUES (:N, '2', NULL)", {{":N", numero}});
            executa("INSERT INTO CONTRATOS (CODIGO, EMPRESA, NUMOBRA) VALUES (:C, 1, :N)",
                    {{":C", QString("CT ") + numero}, {":N", numero}});
        }
    }
};

TEST_F(FilhosDaObra, FiscaisMedicoesEContratosPelaDataDaObra) {
    gera("OBRAFIS.TXT");
    // 85000.5 is expected as Valor(8500050) and 'NF-221' as NF221. The nulls of the second medição
    // come out as blanks and Valor(0).
    gera("OBRAMED.TXT");
    gera("OBRACONTRATO.TXT");
    // NUMFISCAL 'F-01' shows as F01, and the open-ended DTFIM as eight blanks.
    confereArquivoNumerado("ObraFis.txt", {"1" + QString(" 123") + Esq("0012013", 10) + Brancos(16) + Esq("F01", 10) +
                                           "201303" + Data(1, 4) + Brancos(8)});
    // A medição de abril da obra de março sai em março; CPF com os 11 dígitos.
    confereArquivoSemOrdem("Obramed.txt",
                           {"1" + QString(" 123") + Esq("0012013", 10) + Esq("1", 10) + "201303" + Data(1, 4) +
                            Data(30, 4) + Data(30, 4) + Valor(8500050) + Esq("NF221", 20) + Brancos(8) + Esq("F01", 10) +
                            Brancos(10) + "12345678909" + Esq("JOSE LIMA", 100),
                            // medição sem valor nem datas
                            "1" + QString(" 123") + Esq("0012013", 10) + Esq("2", 10) + "201303" + Brancos(24) +
                                Valor(0) + Brancos(20) + Brancos(8) + Brancos(20) + Brancos(11) + Brancos(100)});
    // The contract code 'CT 001/2013' loses its slash, giving 'CT 0012013'.
    confereArquivoNumerado("ObraContrato.txt",
                           {"1" + QString(" 123") + Esq("0012013", 10) + Esq("CT 0012013", 16) + "201303"});
}

}  // namespace
