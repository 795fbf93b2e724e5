// LICITACA, CONVLIC, PUBLIC, ITEMLIC, PARTLIC e COTACAO.
#include "ApoioLicitacao.h"

namespace {

// Tests the monthly tender files LICITACA, CONVLIC, PUBLIC, ITEMLIC, PARTLIC and COTACAO. The
// Licitacoes fixture inserts tenders, suppliers, materials, quotations and participants through
// small helpers, and each test then calls gera and checks the lines, the status and the log.
// Processo defaults describe a tender adjudicated on 1 March and homologated on 10 March 2013, so
// each test overrides only what it probes. Convidados builds one scenario with valid, invalid and
// missing supplier documents. The two solution texts differ only in the closing quote, and the log
// checks compare each one exactly.
const QString SOLUCAO_CONVLIC =
    QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\"");
const QString SOLUCAO_PARTLIC = QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES");

// Designated initializers must follow this member order. numlic has no default, so every test sets
// it.
struct Processo {
    int numlic;
    QVariant proclic;
    QVariant modlic = "PP01";
    QVariant discr7 = "Menor Preco Global";
    QVariant dtpub = QDate(2013, 2, 20);
    QVariant nropubl{};
    QVariant nompubl{};
    QVariant discr{};
    QVariant numpro{};
    // The month field of the records follows this date. The default 15 February gives '201302',
    // and 20 January gives '201301' in the COTACAO test.
    QVariant datae = QDate(2013, 2, 15);
    QVariant valor{};
    // In these tests, LICITACA and CONVLIC need an adjudication and a homologation in the month.
    // ITEMLIC and PARTLIC also take tenders homologated without one, and PUBLIC looks only at
    // dtpub.
    QVariant dtadj = QDate(2013, 3, 1);
    QVariant dthom = QDate(2013, 3, 10);
};

class Licitacoes : public ArquivosMensais {
protected:
    void processo(const Processo& p) {
        executa("INSERT INTO CADLIC (NUMLIC, PROCLIC, MODLIC, DISCR7, DTPUB, NROPUBL, NOMPUBL, DISCR, NUMPRO, DATAE, "
                "VALOR, DTADJ, DTHOM) VALUES (:N, :P, :M, :C, :DP, :NR, :NO, :D, :NU, :DE, :V, :DA, :DH)",
                {{":N", p.numlic}, {":P", p.proclic}, {":M", p.modlic}, {":C", p.discr7}, {":DP", p.dtpub},
                 {":NR", p.nropubl}, {":NO", p.nompubl}, {":D", p.discr}, {":NU", p.numpro}, {":DE", p.datae},
                 {":V", p.valor}, {":DA", p.dtadj}, {":DH", p.dthom}});
    }
    void fornecedor(int codif, const QVariant& insmf, const QString& nome) {
        executa("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (:C, :N, :I)", {{":C", codif}, {":N", nome}, {":I", insmf}});
    }
    void material(const QString& codigo, const QVariant& descricao, const QVariant& unidade) {
        executa("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES (:C, :D, :U)",
                {{":C", codigo}, {":D", descricao}, {":U", unidade}});
    }
    // Price and SUBEM default to null. Each row takes the next ID, so several suppliers can quote
    // the same item.
    void cotacao(int numlic, const QString& material, int codif, int item, const QVariant& quantidade,
                 const QVariant& preco = QVariant(), const QVariant& subem = QVariant()) {
        executa("INSERT INTO CADPRO (ID, NUMLIC, CADPRO, CODIF, ITEM, QUAN1, VAUN1, SUBEM) "
                "VALUES (:ID, :N, :M, :F, :I, :Q, :V, :S)",
                {{":ID", ++m_id}, {":N", numlic}, {":M", material}, {":F", codif}, {":I", item}, {":Q", quantidade},
                 {":V", preco}, {":S", subem}});
    }
    // Status 'A' is expected as situation 'S', and 'I' and null are expected as 'N'.
    void participante(int numlic, int codif, const QVariant& nome, const QVariant& status) {
        executa("INSERT INTO PROLIC (NUMLIC, CODIF, NOME, STATUS) VALUES (:N, :F, :NO, :S)",
                {{":N", numlic}, {":F", codif}, {":NO", nome}, {":S", status}});
    }

private:
    int m_id = 0;
};

// ------------------------------------------------------------------ LICITACA

// Campos 1 a 21 (sem o número do registro), na ordem do leiaute.
QString Licitaca(const QString& numero, const QString& publicacao, const QString& referencia, const QString& objeto,
                 const QString& modalidade, const QString& processo, const QString& periodo, const QString& valor,
                 const QString& criterio, const QString& homologacao, const QString& data) {
    // The offsets read by other tests follow from these widths: the number sits at 5, after '1'
    // and UG, the modality at 463 and the criterion at 521.
    return "1" + UG + Esq(numero, 36) + Esq(publicacao, 8) + Brancos(8) + Esq(referencia, 40) + Brancos(50) +
           Esq(objeto, 300) + Brancos(16) + Dir(modalidade, 2) + Brancos(18) + Esq(processo, 16) + Dir(periodo, 6) +
           valor + Esq(criterio, 1) + "9" + "1" + Brancos(16) + Esq(homologacao, 8) + Brancos(50) + Esq(data, 8);
}

// Tender 1 (adjudicated 28 February, homologated 1 March) and tender 2 (adjudicated in January,
// homologated 31 March) are expected. Texts lose accents, quotes, apostrophes, hyphens, slashes
// and line breaks, and 12345.67 becomes Valor(1234567).
TEST_F(Licitacoes, LicitacaAdjudicadasEHomologadasNoMesComTextosLimpos) {
    processo({.numlic = 1, .proclic = "12/2013", .modlic = "TOM3", .discr7 = "Menor Preco Global",
              .dtpub = QDate(2013, 2, 10), .nropubl = QString::fromUtf8("Diário Oficial - Edição \"Extra\""),
              .discr = QString::fromUtf8("Reforma da escola 'Rui Barbosa'\r\ne da creche"), .numpro = "0012/2013",
              .datae = QDate(2013, 2, 5), .valor = 12345.67, .dtadj = QDate(2013, 2, 28), .dthom = QDate(2013, 3, 1)});
    // Nulos em tudo que pode ser nulo e um objeto mais longo que o campo.
    processo({.numlic = 2, .proclic = "13/2013", .modlic = "CCO2", .discr7 = "Menor Preco Unitario", .dtpub = QVariant(),
              .discr = QString(310, QChar('a')), .datae = QVariant(), .dtadj = QDate(2013, 1, 10),
              .dthom = QDate(2013, 3, 31)});
    // Tenders 3 and 4 are homologated outside March, and tender 5 has no adjudication, so none of
    // the three appears.
    processo({.numlic = 3, .proclic = "14/2013", .dthom = QDate(2013, 2, 28)});  // homologada em fevereiro
    processo({.numlic = 4, .proclic = "15/2013", .dthom = QDate(2013, 4, 1)});   // em abril
    processo({.numlic = 5, .proclic = "16/2013", .dtadj = QVariant()});          // sem adjudicação
    gera("LICITACA.TXT");
    // For tender 2, the null dates give an empty publication and date field and a period of '0'.
    // The null value gives 16 zeros, and the 310-character object is cut to 300.
    confereArquivoSemOrdem(
        "Licitaca.txt",
        {Licitaca("12/2013", "10022013", "DIARIO OFICIAL EDICAO EXTRA", "REFORMA DA ESCOLA RUI BARBOSAE DA CRECHE", "10",
                  "00122013", "201302", Valor(1234567), "2", "01032013", "05022013"),
         Licitaca("13/2013", "", "", QString(300, QChar('A')), "5", "", "0", Zeros16(), "3", "31032013", "")});
    EXPECT_EQ(status("Licitaca.txt"), "1");
    EXPECT_TRUE(entradasLog().isEmpty());
}

// Matching is exact in case and accents, so 'pp01', 'MENOR PRECO GLOBAL' and 'Menor Preço Global'
// get blanks.
TEST_F(Licitacoes, LicitacaCodigosDeModalidadeECriterio) {
    // Cada linha das duas tabelas, e valores fora delas logo depois de um conhecido: nenhum herda
    // o código da linha anterior.
    const std::vector<std::pair<QVariant, QString>> modalidades = {
        {"CCO2", " 5"}, {"TOM3", "10"}, {"CON4", " 1"}, {"CCO5", " 6"}, {"TOM6", "12"}, {"CON7", " 2"},
        {"PP01", "14"}, {"PE01", "15"}, {"pp01", "  "}, {"CCO", "  "}, {QVariant(), "  "}};
    const std::vector<std::pair<QVariant, QString>> criterios = {
        {"Menor Preco Unitario", "3"}, {"Menor Preco Global", "2"}, {"Melhor Tecnica", "4"}, {"Tecnica e Preco", "7"},
        {QString::fromUtf8("Menor Preço Global"), " "}, {"MENOR PRECO GLOBAL", " "}, {"Tecnica e preco", " "},
        {QVariant(), " "}};
    // n runs across both loops, so the modality tenders are M1 to M11 and the criterion tenders
    // are C12 to C19, all with distinct numbers.
    int n = 0;
    for (const auto& [m, _] : modalidades) {
        ++n;
        processo({.numlic = n, .proclic = QString("M%1").arg(n), .modlic = m});
    }
    for (const auto& [c, _] : criterios) {
        ++n;
        processo({.numlic = n, .proclic = QString("C%1").arg(n), .discr7 = c});
    }
    gera("LICITACA.TXT");
    QHash<QString, QString> porNumero;
    // The number field starts at offset 5 and is 36 wide. Trimmed, it gives back the M or C label.
    for (const QString& l : detalhes("Licitaca.txt")) porNumero.insert(l.mid(5, 36).trimmed(), l);
    ASSERT_EQ(porNumero.size(), n);
    // n is reset and advanced in insert order, so each label meets its own table row.
    n = 0;
    for (const auto& [m, esperado] : modalidades) {
        const QString l = porNumero.value(QString("M%1").arg(++n));
        EXPECT_EQ(l.mid(463, 2), esperado) << m.toString().toStdString();  // campo 10, 464-465
        // Modality rows keep the default 'Menor Preco Global' criterion, and criterion rows keep
        // the default PP01, which explains the fixed '2' and '14'.
        EXPECT_EQ(l.mid(521, 1), "2");                                     // campo 15, 522
    }
    for (const auto& [c, esperado] : criterios) {
        const QString l = porNumero.value(QString("C%1").arg(++n));
        EXPECT_EQ(l.mid(521, 1), esperado) << c.toString().toStdString();
        EXPECT_EQ(l.mid(463, 2), "14");
    }
}

// The only tender is homologated on 10 March. After mes(5), none of the six generators may leave a
// file, and every status must be '3'.
TEST_F(Licitacoes, MesSemProcessosNaoDeixaArquivo) {
    processo({.numlic = 1, .proclic = "12/2013"});
    mes(5);
    for (const char* f : {"LICITACA.TXT", "CONVLIC.TXT", "PUBLIC.TXT", "ITEMLIC.TXT", "PARTLIC.TXT", "COTACAO.TXT"})
        gera(f);
    EXPECT_TRUE(arquivosNaPasta().isEmpty()) << arquivosNaPasta().join(",").toStdString();
    for (const char* f : {"Licitaca.txt", "ConvLic.txt", "PubLic.txt", "ItemLic.txt", "PartLic.txt", "Cotacao.txt"})
        EXPECT_EQ(status(f), "3") << f;
}

// ------------------------------------------------------------------ convidados e participantes

class Convidados : public Licitacoes {
protected:
    // Supplier 5 quotes only material XX, which is not in CADEST, and is expected in neither
    // CONVLIC nor PARTLIC. Tender 2 lacks adjudication, and tender 3 is homologated in April.
    void SetUp() override {
        Licitacoes::SetUp();
        material("M1", "Papel A4", "RESMA");
        material("M2", "Toner", "UN");
        fornecedor(1, "11.222.333/0001-81", QString::fromUtf8("José D'Ávila - ME"));  // CNPJ válido
        fornecedor(2, "529.982.247-25", "Maria da Silva");                               // CPF válido
        fornecedor(3, "123.456.789-00", "Pedro Souza");                                  // CPF inválido
        fornecedor(4, QVariant(), "Sem Documento");
        fornecedor(5, "11.444.777/0001-61", "Cotou Material Sem Cadastro");
        processo({.numlic = 1, .proclic = "5/2013", .dtpub = QDate(2013, 2, 20), .datae = QDate(2013, 2, 15),
                  .dtadj = QDate(2013, 3, 1), .dthom = QDate(2013, 3, 10)});
        processo({.numlic = 2, .proclic = "10/2013", .datae = QDate(2013, 3, 2), .dtadj = QVariant(),
                  .dthom = QDate(2013, 3, 31)});  // homologada sem adjudicação
        processo({.numlic = 3, .proclic = "11/2013", .dthom = QDate(2013, 4, 1)});  // homologada em abril
        // Inseridos fora da ordem de fornecedor; 2 cota dois itens (um registro só).
        cotacao(1, "M1", 3, 1, 10);
        cotacao(1, "M1", 2, 1, 10);
        cotacao(1, "M2", 2, 2, 5);
        cotacao(1, "M1", 4, 1, 10);
        cotacao(1, "M1", 1, 1, 10);
        cotacao(1, "XX", 5, 1, 10);  // material fora do CADEST
        cotacao(2, "M1", 1, 1, 10);
        cotacao(3, "M1", 3, 1, 10);
        // Tender 1 has participants with statuses I, A and null. Tenders 2 and 3 have one
        // participant each.
        participante(1, 3, "Pedro Souza", "I");
        participante(1, 1, QString::fromUtf8("José D'Ávila \"Nome no Processo\""), "A");
        participante(1, 4, "Sem Documento", QVariant());
        participante(2, 2, "Maria da Silva", "A");
        participante(3, 3, "Pedro Souza", "A");
    }
};

// Only tender 1 is expected. '20022013' is its publication date, and '201302' is the month of its
// opening date.
QString ConvLic(const QString& numero, const QString& pessoa, const QString& documento, const QString& nome) {
    return "1" + Esq(numero, 36) + UG + pessoa + Esq(documento, 14) + Esq(nome, 50) + "20022013" + "201302";
}

// The 14-digit CNPJ gives person type '2', while the CPFs and the missing document give '1'.
// Suppliers 3 and 4 each add one log entry with SEQ 28, which turns the status to '2'.
TEST_F(Convidados, ConvLicUmRegistroPorFornecedorDoProcessoAdjudicadoEDocumentosInvalidosNoLog) {
    gera("CONVLIC.TXT");
    confereArquivoNumerado("ConvLic.txt", {ConvLic("5/2013", "2", "11222333000181", "JOSE DAVILA ME"),
                                           ConvLic("5/2013", "1", "52998224725", "MARIA DA SILVA"),
                                           ConvLic("5/2013", "1", "12345678900", "PEDRO SOUZA"),
                                           ConvLic("5/2013", "1", "", "SEM DOCUMENTO")});
    EXPECT_EQ(entradasLog(), QStringList({"28|LICITACOES CONVIDADOS|3|CPF/CNPJ INVALIDO|" + SOLUCAO_CONVLIC,
                                          "28|LICITACOES CONVIDADOS|4|CPF/CNPJ INVALIDO|" + SOLUCAO_CONVLIC}));
    EXPECT_EQ(status("ConvLic.txt"), "2");
    EXPECT_EQ(linhaLista("ConvLic.txt")->textoStatus, "COM ERROS!");
}

QString PartLic(const QString& numero, const QString& pessoa, const QString& documento, const QString& nome,
                const QString& periodo, const QString& situacao) {
    return "1" + Esq(numero, 36) + UG + pessoa + Esq(documento, 14) + "3" + Esq(nome, 50) + Brancos(14) + periodo +
           situacao;
}

// Tender 2, homologated without adjudication, appears with '201303', the month of its 2 March
// opening. Names come from PROLIC, so supplier 1 carries the name written in the process.
TEST_F(Convidados, PartLicParticipantesDosHomologadosNoMesComNomeDoProcessoESituacao) {
    gera("PARTLIC.TXT");
    confereArquivoNumerado("PartLic.txt",
                           {PartLic("10/2013", "1", "52998224725", "MARIA DA SILVA", "201303", "S"),
                            PartLic("5/2013", "2", "11222333000181", "JOSE DAVILA NOME NO PROCESSO", "201302", "S"),
                            PartLic("5/2013", "1", "12345678900", "PEDRO SOUZA", "201302", "N"),
                            PartLic("5/2013", "1", "", "SEM DOCUMENTO", "201302", "N")});
    // Sozinho, PARTLIC registra com o seu SEQ e a sua solução (sem as aspas do fim).
    EXPECT_EQ(entradasLog(), QStringList({"31|LICITACOES CONVIDADOS|3|CPF/CNPJ INVALIDO|" + SOLUCAO_PARTLIC,
                                          "31|LICITACOES CONVIDADOS|4|CPF/CNPJ INVALIDO|" + SOLUCAO_PARTLIC}));
    EXPECT_EQ(status("PartLic.txt"), "2");
}

// After CONVLIC has logged the bad documents, PARTLIC adds no entries but must still end with
// status '2' and 'COM ERROS!'.
TEST_F(Convidados, PartLicDepoisDeConvLicNaoRepeteOLogMasFicaComErros) {
    gera("CONVLIC.TXT");
    gera("PARTLIC.TXT");
    EXPECT_EQ(entradasLog(), QStringList({"28|LICITACOES CONVIDADOS|3|CPF/CNPJ INVALIDO|" + SOLUCAO_CONVLIC,
                                          "28|LICITACOES CONVIDADOS|4|CPF/CNPJ INVALIDO|" + SOLUCAO_CONVLIC}));
    EXPECT_EQ(status("ConvLic.txt"), "2");
    EXPECT_EQ(status("PartLic.txt"), "2");
    EXPECT_EQ(linhaLista("PartLic.txt")->textoStatus, "COM ERROS!");
}

// Dropping suppliers 3 and 4 from quotes and participants leaves only valid documents, so the log
// stays empty and both files get status '1'.
TEST_F(Convidados, DocumentosValidosNaoRegistramNada) {
    executa("DELETE FROM CADPRO WHERE CODIF IN (3, 4)");
    executa("DELETE FROM PROLIC WHERE CODIF IN (3, 4)");
    gera("CONVLIC.TXT");
    gera("PARTLIC.TXT");
    EXPECT_TRUE(entradasLog().isEmpty());
    EXPECT_EQ(status("ConvLic.txt"), "1");
    EXPECT_EQ(status("PartLic.txt"), "1");
}

// ------------------------------------------------------------------ PUBLIC

TEST_F(Licitacoes, PubLicPublicacoesDoMesNumeradasPelaPosicao) {
    // Tenders 1 to 3 are published on 1, 15 and 31 March and are expected whatever their
    // homologation. Tenders 4 to 6 are published in February, in April or never.
    const QString veiculo = QString::fromUtf8("Jornal \"A Tarde\" - Salvador/BA");
    processo({.numlic = 1, .proclic = "1/2013", .dtpub = QDate(2013, 3, 1), .nompubl = veiculo});
    // Publicada no mês e homologada em outro: só em PUBLIC.
    processo({.numlic = 2, .proclic = "2/2013", .dtpub = QDate(2013, 3, 15), .nompubl = QString::fromUtf8("Diário Oficial"),
              .dtadj = QVariant(), .dthom = QDate(2013, 5, 2)});
    processo({.numlic = 3, .proclic = "3/2013", .dtpub = QDate(2013, 3, 31), .nompubl = QVariant(), .dthom = QVariant()});
    processo({.numlic = 4, .proclic = "4/2013", .dtpub = QDate(2013, 2, 28)});
    processo({.numlic = 5, .proclic = "5/2013", .dtpub = QDate(2013, 4, 1)});
    processo({.numlic = 6, .proclic = "6/2013", .dtpub = QVariant()});
    gera("PUBLIC.TXT");
    gera("LICITACA.TXT");
    // Tender 2 is homologated in May, so LICITACA must leave it out while PUBLIC keeps it.
    for (const QString& l : detalhes("Licitaca.txt")) EXPECT_NE(l.mid(5, 36).trimmed(), "2/2013");

    const QStringList l = detalhes("PubLic.txt");
    ASSERT_EQ(l.size(), 3);
    QStringList semSequencia;
    for (int i = 0; i < l.size(); ++i) {
        // Layout: number 1–36, UG 37–40, date 41–48, sequence 49–54, vehicle 55–104, month 105–110
        // and a ten-character counter 111–120.
        ASSERT_EQ(l[i].size(), 121);
        EXPECT_EQ(l[i].mid(49, 6), Dir(QString::number(i + 1), 6));  // campo 5: a posição no arquivo
        // The counter is i+2, so detail lines are counted from 2.
        EXPECT_EQ(l[i].right(10), Num(i + 2));
        // Cutting out the sequence and counter lets the rest be sorted and compared without
        // depending on file order.
        semSequencia << l[i].left(49) + l[i].mid(55, 56);
    }
    semSequencia.sort();
    const auto publicacao = [](const QString& numero, const QString& data, const QString& veiculo) {
        return "1" + Esq(numero, 36) + UG + data + Esq(veiculo, 50) + "201303";
    };
    EXPECT_EQ(semSequencia, QStringList({publicacao("1/2013", "01032013", "JORNAL A TARDE SALVADORBA"),
                                         publicacao("2/2013", "15032013", "DIARIO OFICIAL"),
                                         publicacao("3/2013", "31032013", "")}));
}

// ------------------------------------------------------------------ ITEMLIC

TEST_F(Licitacoes, ItemLicItensDosHomologadosNoMesUmPorItemEQuantidade) {
    // The description is expected cut to 60 characters, with accents, the hyphen and the quotes
    // removed. 'Unid.' is expected as 'UNI'.
    material("M1", QString::fromUtf8("Açúcar cristal - pacote de 2 kg, marca \"Doce\" ou similar, com validade mínima de 1 ano"),
             "Unid.");
    material("M2", "Feijao", "KG");
    material("M3", QVariant(), QVariant());
    fornecedor(1, "11.222.333/0001-81", "A");
    fornecedor(2, "529.982.247-25", "B");
    // Sem adjudicação, homologada no último dia do mês.
    processo({.numlic = 1, .proclic = "7/2013", .dtadj = QVariant(), .dthom = QDate(2013, 3, 31)});
    processo({.numlic = 2, .proclic = "8/2013", .dthom = QDate(2013, 3, 1)});
    processo({.numlic = 3, .proclic = "9/2013", .dthom = QDate(2013, 4, 1)});
    // Item 1 of 7/2013 is quoted by two suppliers but is expected once. Quantity 10.5 becomes
    // Valor(1050), and 4000.5 becomes Valor(400050).
    cotacao(1, "M1", 1, 1, 10.5, 3.0);
    cotacao(1, "M1", 2, 1, 10.5, 3.2);  // o mesmo item cotado por outro: um registro
    cotacao(1, "M2", 1, 12, 4000.5, 5.0);
    // Material M3 has a null description, unit and quantity, which give blanks and 16 zeros.
    // Material XX on the next line is missing from CADEST, so its item gives no line.
    cotacao(2, "M3", 1, 1, QVariant());
    cotacao(2, "XX", 1, 2, 1);  // material fora do CADEST
    // Tender 9/2013 is homologated on 1 April and stays out.
    cotacao(3, "M2", 1, 1, 1);
    gera("ITEMLIC.TXT");
    const auto item = [](const QString& numero, const QString& n, const QString& descricao, const QString& data,
                         const QString& quantidade, const QString& unidade) {
        return "1" + UG + Esq(numero, 36) + Dir(n, 6) + Esq(descricao, 60) + data + quantidade + "201303" +
               Esq(unidade, 3);
    };
    confereArquivoSemOrdem(
        "ItemLic.txt",
        {item("7/2013", "1", "ACUCAR CRISTAL PACOTE DE 2 KG, MARCA DOCE OU SIMILAR, COM VA", "31032013", Valor(1050), "UNI"),
         item("7/2013", "12", "FEIJAO", "31032013", Valor(400050), "KG"),
         item("8/2013", "1", "", "01032013", Zeros16(), "")});
}

// ------------------------------------------------------------------ COTACAO

TEST_F(Licitacoes, CotacaoSituacaoPorVencedorEPreco) {
    material("M1", "Papel", "UN");
    fornecedor(1, "11.222.333/0001-81", "A");
    fornecedor(2, "529.982.247-25", "B");
    // An opening date of 20 January makes the month field '201301'.
    processo({.numlic = 1, .proclic = "3/2013", .datae = QDate(2013, 1, 20)});
    processo({.numlic = 2, .proclic = "4/2013", .dtadj = QVariant()});  // sem adjudicação: fora
    // (fornecedor, item, SUBEM, preço) -> situação e preço escritos
    struct Caso {
        int codif;
        int item;
        QVariant subem;
        QVariant preco;
        QString situacao;
        QString valor;
    };
    // SUBEM 1 gives '1' even at price 0. Otherwise, a positive price gives '2', and a zero or null
    // price gives '6'.
    const std::vector<Caso> casos = {
        {1, 1, 1, 0.0, "1", Zeros16()},        // vencedor, mesmo sem preço
        {1, 2, 0, 0.0, "6", Zeros16()},        // não cotou
        {1, 3, 0, 12.50, "2", Valor(1250)},    // cotou e perdeu
        {2, 1, QVariant(), QVariant(), "6", Zeros16()},  // nulos valem zero
        {2, 2, 1, 5.0, "1", Valor(500)},
        {2, 3, 2, 3.0, "2", Valor(300)},
    };
    // Inseridos de trás para a frente: a ordem é a da consulta (processo, fornecedor, item).
    for (auto it = casos.rbegin(); it != casos.rend(); ++it) cotacao(1, "M1", it->codif, it->item, 1, it->preco, it->subem);
    // Tender 2 has no adjudication, so this winning quote must not appear.
    cotacao(2, "M1", 1, 1, 1, 9.0, 1);
    gera("COTACAO.TXT");
    QStringList esperados;
    for (const Caso& c : casos)
        esperados << "1" + Esq("3/2013", 36) + UG + Esq(c.codif == 1 ? "11222333000181" : "52998224725", 14) +
                         Dir(QString::number(c.item), 6) + Brancos(32) + c.situacao + "201301" + c.valor;
    confereArquivoNumerado("Cotacao.txt", esperados);
    EXPECT_EQ(status("Cotacao.txt"), "1");
}

}  // namespace
