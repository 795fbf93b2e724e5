// Arquivos da LDO: PROCESSO_LDO, METASFISICAS e os três anexos da pasta de dados.
#include "ApoioPlano.h"
#include "config/CaminhoSistema.h"
#include "siga/arquivos/DiretrizesLDO.h"
#include "siga/arquivos/PlanoPPA.h"

namespace {

// The solution text each PROCESSO_LDO log entry must carry.
const QString SOLUCAO_LDO = "INFORME NO MODULO PPA/LDO MENU \"PROGRAMAS LDO\" - \"LEI LDO\"";

// ---------------------------------------------------------------- PROCESSO_LDO

class ProcessoLDO : public ArquivosPlano {
protected:
    // Always CODLEI 1 of module LDO for year 2013. An empty QVariant binds as NULL, which is how
    // each test marks a missing field.
    void lei(const QVariant& numero, const QVariant& envio, const QVariant& aprovacao, const QVariant& publicacao) {
        executa("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, ANOINI, DTENVIO, DTAPROV, DTPUBL) "
                "VALUES (1, 'LDO', 'NV', :L, 2013, :E, :A, :P)",
                {{":L", numero}, {":E", envio}, {":A", aprovacao}, {":P", publicacao}});
    }
};

// The detail holds the fixed period 01012013 to 31122013, then the sending and approval dates.
// Next comes law '123/2012', which appears as '1232012' at width 36, then the publication date.
TEST_F(ProcessoLDO, LeiCompleta) {
    // Um plano PPA com outra lei não entra.
    executa("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI) VALUES (2, 'PPA', 'NV', '999')");
    lei("123/2012", QDate(2012, 4, 15), QDate(2012, 6, 30), QDate(2012, 7, 2));
    gera("PROCESSO_LDO.TXT");
    EXPECT_EQ(status("Processo_LDO.txt"), "1");
    confereArquivo("Processo_LDO.txt", {"1" + QString(" 123") + "2013" + "01012013" + "31122013" + "15042012" +
                                        "30062012" + Dir("1232012", 36) + "02072012" + Num(2)});
    EXPECT_TRUE(log.vazio());
    // O nome do arquivo no cabeçalho: "Processo_LDO" e três brancos.
    EXPECT_EQ(linhas("Processo_LDO.txt").first().mid(1, 15), "Processo_LDO   ");
}

// Sending and approval are both missing and show as 16 blanks, yet only one log entry is written,
// naming the first of them. That one entry is enough for status '2' and ComErros.
TEST_F(ProcessoLDO, DatasAusentesRegistramUmaVez) {
    lei("45", QVariant(), QVariant(), QDate(2012, 7, 2));
    gera("PROCESSO_LDO.TXT");
    EXPECT_EQ(status("Processo_LDO.txt"), "2");
    EXPECT_TRUE(g->ComErros);
    confereArquivo("Processo_LDO.txt", {"1" + QString(" 123") + "2013" + "01012013" + "31122013" + Brancos(16) +
                                        Dir("45", 36) + "02072012" + Num(2)});
    ASSERT_EQ(log.entradas().size(), 1);
    const EntradaLog& e = log.entradas().first();
    EXPECT_EQ(e.SEQ, 15);
    EXPECT_EQ(e.TIPO, "PROCESSO_LDO");
    EXPECT_EQ(e.ID, "0");
    EXPECT_EQ(e.ERRO, QString("DATA ENVIO LEGIS, NÃO PREENCHIDA"));
    EXPECT_EQ(e.SOLUCAO, SOLUCAO_LDO);
}

// Blanks sit at offset 41 (1 + 4 + 4 + 8 × 4) for the 36-character law field, and at 41 + 36 = 77
// for the 8-character publication date.
TEST_F(ProcessoLDO, CadaValorAusenteMarcaOArquivo) {
    // Só a lei e a publicação faltam: a primeira delas é a que fica no log.
    lei(QVariant(), QDate(2012, 4, 15), QDate(2012, 6, 30), QVariant());
    gera("PROCESSO_LDO.TXT");
    EXPECT_EQ(status("Processo_LDO.txt"), "2");
    ASSERT_EQ(log.entradas().size(), 1);
    EXPECT_EQ(log.entradas().first().ERRO, QString("NÚMERO DA LEI, NÃO PREENCHIDO"));
    const QStringList d = detalhes("Processo_LDO.txt");
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].mid(41, 36), Brancos(36));
    EXPECT_EQ(d[0].mid(77, 8), Brancos(8));
}

// With only the publication missing, its message is the one logged.
TEST_F(ProcessoLDO, SoPublicacaoAusente) {
    lei("7", QDate(2012, 4, 15), QDate(2012, 6, 30), QVariant());
    gera("PROCESSO_LDO.TXT");
    ASSERT_EQ(log.entradas().size(), 1);
    EXPECT_EQ(log.entradas().first().ERRO, QString("DATA PUBLICAÇÃO, NÃO PREENCHIDA"));
}

// No LDO law row: status '3' and no file.
TEST_F(ProcessoLDO, SemLeiNenhumaInformacao) {
    gera("PROCESSO_LDO.TXT");
    EXPECT_EQ(status("Processo_LDO.txt"), "3");
    EXPECT_FALSE(existe("Processo_LDO.txt"));
}

// ---------------------------------------------------------------- METASFISICAS

class MetasFisicas : public ArquivosPlano {
protected:
    // Law 1 is in force from 2012-12-01, before the year starts, and law 2 only from February.
    // Program 2 is marked LDO 'N'.
    void SetUp() override {
        ArquivosPlano::SetUp();
        if (HasFatalFailure())
            return;
        // Skips the inserts when the base SetUp already failed fatally.
        executa("INSERT INTO CADCLI (CODCLI, MEXER) VALUES (1, '2013')");
        // Lei 1 em vigor em 01/01/2013; lei 2 só em fevereiro.
        executa("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, DTINIALT) VALUES (1, 'PPA', 'AL', '2012-12-01')");
        executa("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, DTINIALT) VALUES (2, 'PPA', 'AL', '2013-02-01')");
        executa("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, TIPO_LANC, PPA, LDO) VALUES (1, '0001', 'NV', 'S', 'S')");
        executa("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, TIPO_LANC, PPA, LDO) VALUES (2, '0002', 'NV', 'S', 'N')");
    }
    // Indicator and unit are fixed, so every record carries 'CRIANCAS ATENDIDAS' and 'UN'.
    void projativ(const QString& codigo, const QString& nome) {
        executa("INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR, UNIDADE) VALUES (:P, :N, 'Crianças atendidas', 'UN')",
                {{":P", codigo}, {":N", nome}});
    }
    // codlei defaults to an empty QVariant, giving a NULL CODLEI for the 'NV' actions.
    void acao(int codacao, int codprog, const QString& projativ, const QString& tipo, const QVariant& codlei = {}) {
        executa("INSERT INTO PPA_ACOES (CODACAO, CODPROG, PROJATIV, TIPO_LANC, CODLEI) VALUES (:C, :P, :A, :T, :L)",
                {{":C", codacao}, {":P", codprog}, {":A", projativ}, {":T", tipo}, {":L", codlei}});
    }
};

// Expected records run in projativ order: 0012 via action 11 with tipo 3, 0912 with 4, 1001 with
// 1, 2001 with 2, 5001 with a blank and 9001 with 4. Left out are 2002, whose action 70 is
// excluded under law 1, and 2003, included by law 2 which starts in February. 2004 is also left
// out, as its program is outside the LDO.
TEST_F(MetasFisicas, UmRegistroPorProjetoAtividadeComOTipo) {
    projativ("0012", "Manutenção da Creche");
    projativ("0912", "Encargos");
    projativ("9001", "Reserva");
    projativ("5001", "Outra");
    projativ("1001", "Construção de Escola");
    projativ("2001", "Manutenção da Frota");
    projativ("2002", "Excluída");
    projativ("2003", "Incluída em fevereiro");
    projativ("2004", "Programa fora da LDO");
    acao(12, 1, "0012", "NV");
    acao(11, 1, "0012", "IN", 1);  // mesma atividade: só a de menor código entra
    acao(20, 1, "0912", "NV");
    acao(30, 1, "9001", "NV");
    acao(40, 1, "5001", "NV");
    acao(50, 1, "1001", "NV");
    acao(60, 1, "2001", "NV");
    acao(70, 1, "2002", "NV");
    acao(80, 1, "2003", "IN", 2);
    acao(90, 2, "2004", "NV");
    executa("INSERT INTO PPA_ACAOALT (ID, CODACAO, CODLEI, SITUACAO) VALUES (1, 70, 1, 'EX')");

    gera("METASFISICAS.TXT");
    EXPECT_EQ(status("MetasFisicas.txt"), "1");
    auto registro = [](const QString& acao, const QString& nome, const QString& tipo, const QString& projativ,
                       int numero) {
        // The name is written twice, each time at 250. The projativ goes last through the caller's
        // string, e.g. '  12' for 0012.
        return "1" + QString(" 123") + "2013" + Dir(acao, 6) + Esq(nome, 250) + Esq(nome, 250) +
               Esq("CRIANCAS ATENDIDAS", 50) + Esq("UN", 50) + tipo + projativ + Num(numero);
    };
    confereArquivo("MetasFisicas.txt", {registro("11", "MANUTENCAO DA CRECHE", "3", "  12", 2),
                                        registro("20", "ENCARGOS", "4", " 912", 3),
                                        registro("50", "CONSTRUCAO DE ESCOLA", "1", "1001", 4),
                                        registro("60", "MANUTENCAO DA FROTA", "2", "2001", 5),
                                        registro("40", "OUTRA", " ", "5001", 6),
                                        registro("30", "RESERVA", "4", "9001", 7)});
}

// A 120-character name is cut to 100 and the unit 'UNIDADES' to 5 characters, 'UNIDA'. Projativ
// 1001 gives action type '1'.
TEST_F(MetasFisicas, CarregadorCortaNasLargurasDaTabela) {
    executa("INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR, UNIDADE) VALUES ('1001', :N, 'I', 'UNIDADES')",
            {{":N", QString(120, 'A')}});
    acao(1, 1, "1001", "NV");
    const QVector<AcaoPPA> acoes = CarregaAcoesPPA(db());
    ASSERT_EQ(acoes.size(), 1);
    EXPECT_EQ(acoes[0].NOME.size(), 100);
    EXPECT_EQ(acoes[0].UNIDADEMEDIDA, "UNIDA");
    EXPECT_EQ(acoes[0].TIPOACAO, "1");
}

// Without actions there is no file and the status is '3'.
TEST_F(MetasFisicas, SemAcoesNenhumaInformacao) {
    gera("METASFISICAS.TXT");
    EXPECT_EQ(status("MetasFisicas.txt"), "3");
    EXPECT_FALSE(existe("MetasFisicas.txt"));
}

// ---------------------------------------------------------------- anexos

// Um pacote de dados com os campos e as linhas dadas (atributos já escritos).
QByteArray Pacote(const QStringList& campos, const QStringList& linhas) {
    // Field definitions are encoded as Latin-1 while rows go through ParaWindows1252. Accented
    // attribute values are therefore stored as single bytes under an XML header that declares no
    // encoding.
    QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const QString& c : campos)
        x += c.toLatin1();
    x += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QString& l : linhas)
        x += ParaWindows1252("<ROW " + l + "/>");
    x += "</ROWDATA></DATAPACKET>\r\n";
    return x;
}

const QStringList CAMPOS_RISCO = {
    "<FIELD attrname=\"COD\" fieldtype=\"i4\"/>",
    "<FIELD attrname=\"DESC1\" fieldtype=\"string\" WIDTH=\"50\"/>",
    "<FIELD attrname=\"VANO1\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"DESC2\" fieldtype=\"string\" WIDTH=\"50\"/>",
    "<FIELD attrname=\"VANO2\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>",
    "<FIELD attrname=\"SQL\" fieldtype=\"string\" WIDTH=\"256\"/>",
    "<FIELD attrname=\"TOT\" fieldtype=\"string\" WIDTH=\"256\"/>",
};
const QStringList CAMPOS_RENUNCIA = {
    "<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>",
    "<FIELD attrname=\"SQL\" fieldtype=\"string\" WIDTH=\"256\"/>",
    "<FIELD attrname=\"TOT\" fieldtype=\"string\" WIDTH=\"256\"/>",
    "<FIELD attrname=\"COD\" fieldtype=\"i4\"/>",
    "<FIELD attrname=\"SETOR\" fieldtype=\"string\" WIDTH=\"50\"/>",
    "<FIELD attrname=\"TRIBUTO\" fieldtype=\"string\" WIDTH=\"50\"/>",
    "<FIELD attrname=\"VANO1\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"VANO2\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"VANO3\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"COMPE\" fieldtype=\"string\" WIDTH=\"15\"/>",
};
// ANO, COD and ESP, then nine r8 value columns; the tests below fill only VCRRA.
QStringList CamposMetas() {
    QStringList c = {"<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>", "<FIELD attrname=\"COD\" fieldtype=\"i4\"/>",
                     "<FIELD attrname=\"ESP\" fieldtype=\"string\" WIDTH=\"50\"/>"};
    for (const char* v : {"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"})
        c << QString("<FIELD attrname=\"%1\" fieldtype=\"r8\"/>").arg(v);
    return c;
}

class AnexosLDO : public ArquivosPlano {
protected:
    // Sets the installation option.
    AnexosLDO() : ArquivosPlano({.instalacao = true}) {}
    void SetUp() override {
        ArquivosPlano::SetUp();
        if (HasFatalFailure())
            return;
        // The data folder is made by mkpath; the anexos are read from there and the tests write
        // into it.
        pastaDados = CaminhoSistema("D");
        ASSERT_TRUE(QDir().mkpath(pastaDados));
    }
    // Truncates, so rewriting an anexo in one test replaces it.
    void grava(const QString& nome, const QByteArray& bytes) {
        QFile f(JuntaCaminho(pastaDados, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Nenhuma informação, nada no log.
    void confereSemInformacao(const QString& arquivo) {
        // Status '3', no file and an empty log.
        EXPECT_EQ(status(arquivo), "3");
        EXPECT_FALSE(existe(arquivo));
        EXPECT_TRUE(log.vazio());
    }
    // Anexo ilegível: nenhuma informação e uma entrada no log com o nome do arquivo.
    void confereIlegivel(const QString& arquivo, const QString& anexo) {
        EXPECT_EQ(status(arquivo), "3");
        EXPECT_FALSE(existe(arquivo));
        EXPECT_TRUE(g->ComErros);
        ASSERT_EQ(log.entradas().size(), 1);
        const EntradaLog& e = log.entradas().first();
        EXPECT_EQ(e.TIPO, "ANEXO DA LDO");
        EXPECT_EQ(e.ID, anexo);
        EXPECT_TRUE(e.ERRO.contains(anexo)) << e.ERRO.toStdString();
        EXPECT_TRUE(e.SOLUCAO.contains(anexo)) << e.SOLUCAO.toStdString();
    }

    QString pastaDados;
};

// Only ANO 2013 rows are expected, sorted by COD, so 1 comes before 2. COD is written twice, at
// widths 6 and 4. 150000.5 becomes 0000000015000050 and 1500.25 becomes 0000000000150025.
TEST_F(AnexosLDO, RiscosFiscaisDoExercicioEmOrdemDeCodigo) {
    grava("LDORISCO.XML",
          Pacote(CAMPOS_RISCO,
                 {"COD=\"2\" DESC1=\"Frustração de arrecadação\" VANO1=\"80000\" DESC2=\"Limitação de empenho\" "
                  "VANO2=\"80000\" ANO=\"2013\"",
                  "COD=\"1\" DESC1=\"Demandas judiciais\" VANO1=\"150000.5\" DESC2=\"Reserva de contingência\" "
                  "VANO2=\"1500.25\" ANO=\"2013\"",
                  "COD=\"3\" DESC1=\"Outro ano\" VANO1=\"1\" DESC2=\"x\" VANO2=\"1\" ANO=\"2012\""}));
    gera("RISCOSFISCAIS.TXT");
    EXPECT_EQ(status("RiscosFiscais.txt"), "1");
    confereArquivo("RiscosFiscais.txt",
                   {"1" + QString(" 123") + "2013" + Dir("1", 6) + Dir("1", 4) + Esq("DEMANDAS JUDICIAIS", 250) +
                        "0000000015000050" + Esq("RESERVA DE CONTINGENCIA", 250) + "0000000000150025" + Num(2),
                    "1" + QString(" 123") + "2013" + Dir("2", 6) + Dir("2", 4) +
                        Esq("FRUSTRACAO DE ARRECADACAO", 250) + "0000000008000000" +
                        Esq("LIMITACAO DE EMPENHO", 250) + "0000000008000000" + Num(3)});
    EXPECT_TRUE(log.vazio());
}

// Only COD 2 remains. COD 1 has VANO1 0, COD 3 has no VANO1 and COD 4 belongs to 2012. Its 1200
// becomes 120000, and the accented setor and compensation come out upper-cased without accents.
TEST_F(AnexosLDO, RenunciaSemValorNoPrimeiroAnoFicaFora) {
    // Texto em Windows-1252 cru, sem declaração de codificação.
    grava("LDORENUNCIA.XML",
          Pacote(CAMPOS_RENUNCIA,
                 {"ANO=\"2013\" COD=\"1\" SETOR=\"Indústria\" TRIBUTO=\"ISS\" VANO1=\"0\" VANO2=\"10\" VANO3=\"10\" "
                  "COMPE=\"Nenhuma\"",
                  "ANO=\"2013\" COD=\"2\" SETOR=\"Comércio\" TRIBUTO=\"IPTU\" VANO1=\"1200\" VANO2=\"0\" "
                  "VANO3=\"0\" COMPE=\"Aumento alíq.\"",
                  "ANO=\"2013\" COD=\"3\" SETOR=\"Sem valor\" TRIBUTO=\"ISS\" COMPE=\"x\"",
                  "ANO=\"2012\" COD=\"4\" SETOR=\"Outro ano\" TRIBUTO=\"ISS\" VANO1=\"99\" COMPE=\"x\""}));
    gera("RENUNCIARECEITA.TXT");
    EXPECT_EQ(status("RenunciaReceita.txt"), "1");
    confereArquivo("RenunciaReceita.txt",
                   {"1" + QString(" 123") + "2013" + Dir("2", 6) + Esq("COMERCIO", 250) + "0000000000120000" +
                    Esq("AUMENTO ALIQ.", 250) + "0000000000000000" + Num(2)});
}

// The only row has VANO1 0, so nothing is written and nothing is logged.
TEST_F(AnexosLDO, RenunciaSemNenhumValorNenhumaInformacao) {
    grava("LDORENUNCIA.XML", Pacote(CAMPOS_RENUNCIA, {"ANO=\"2013\" COD=\"1\" SETOR=\"A\" VANO1=\"0\" COMPE=\"x\""}));
    gera("RENUNCIARECEITA.TXT");
    confereSemInformacao("RenunciaReceita.txt");
}

// COD n carries n × 1000 + 0.5 and goes to slot n among eight 16-character fields, followed by 48
// zeros. COD 5 exists only in 2012, so slot 5 at offset 9 + 4 × 16 = 73 is zero. COD 7 has no
// value, so its slot is zero too.
TEST_F(AnexosLDO, MetasAnuaisUmRegistroComOitoMetas) {
    QStringList linhas;
    for (int cod : {8, 1, 2, 3, 4, 6, 7})
        linhas << QString("ANO=\"2013\" COD=\"%1\" ESP=\"Meta %1\"%2").arg(cod).arg(
                      cod == 7 ? QString() : QString(" VCRRA=\"%1\"").arg(cod * 1000 + 0.5));
    linhas << "ANO=\"2012\" COD=\"5\" ESP=\"Outro ano\" VCRRA=\"5555\"";
    grava("LDOMETAS.XML", Pacote(CamposMetas(), linhas));
    gera("METASANUAIS.TXT");
    EXPECT_EQ(status("MetasAnuais.txt"), "1");
    // O código 5 falta no exercício e o 7 não tem valor: zeros.
    const QString esperado = "1" + QString(" 123") + "2013" + "0000000000100050" + "0000000000200050" +
                             "0000000000300050" + "0000000000400050" + "0000000000000000" + "0000000000600050" +
                             "0000000000000000" + "0000000000800050" + QString(48, '0') + Num(2);
    confereArquivo("MetasAnuais.txt", {esperado});
    EXPECT_EQ(detalhes("MetasAnuais.txt").value(0).mid(73, 16), QString(16, '0'));
    // Six 2013 rows carry a value (codes 1, 2, 3, 4, 6 and 8), while all of them fold into one
    // record.
    EXPECT_EQ(obs.maximo, 6);  // linhas do exercício com valor
    EXPECT_EQ(obs.posicao, 1);
}

// The 2013 values are 0 and -10, neither positive, and the 2012 row with 10 does not count.
TEST_F(AnexosLDO, MetasAnuaisSemValorPositivoNenhumaInformacao) {
    grava("LDOMETAS.XML", Pacote(CamposMetas(), {"ANO=\"2013\" COD=\"1\" VCRRA=\"0\"",
                                                 "ANO=\"2013\" COD=\"2\" VCRRA=\"-10\"",
                                                 "ANO=\"2012\" COD=\"1\" VCRRA=\"10\""}));
    gera("METASANUAIS.TXT");
    confereSemInformacao("MetasAnuais.txt");
}

// Missing anexos are not errors: each generator writes nothing and the log stays empty.
TEST_F(AnexosLDO, AnexosAusentesNenhumaInformacao) {
    gera("RISCOSFISCAIS.TXT");
    gera("RENUNCIARECEITA.TXT");
    gera("METASANUAIS.TXT");
    confereSemInformacao("RiscosFiscais.txt");
    confereSemInformacao("RenunciaReceita.txt");
    confereSemInformacao("MetasAnuais.txt");
}

// The only row is from 2012, so nothing is written for 2013.
TEST_F(AnexosLDO, AnexoSemLinhasDoExercicioNenhumaInformacao) {
    grava("LDORISCO.XML", Pacote(CAMPOS_RISCO, {"COD=\"1\" DESC1=\"x\" VANO1=\"1\" ANO=\"2012\""}));
    gera("RISCOSFISCAIS.TXT");
    confereSemInformacao("RiscosFiscais.txt");
}

// Found although the name differs from 'LDORISCO.XML' only in case.
TEST_F(AnexosLDO, NomeDoAnexoEmOutraCaixa) {
    grava("LdoRisco.xml", Pacote(CAMPOS_RISCO, {"COD=\"1\" DESC1=\"x\" VANO1=\"1\" DESC2=\"y\" VANO2=\"2\" ANO=\"2013\""}));
    gera("RISCOSFISCAIS.TXT");
    EXPECT_EQ(status("RiscosFiscais.txt"), "1");
    EXPECT_EQ(detalhes("RiscosFiscais.txt").size(), 1);
}

// Truncated XML, plain text and an empty file must each be logged as unreadable, and the generator
// must still finish.
TEST_F(AnexosLDO, AnexoDanificadoVaiAoLogSemParar) {
    const struct {
        const char* anexo;
        const char* arquivo;
        QByteArray bytes;
    } casos[] = {
        {"LDORISCO.XML", "RiscosFiscais.txt", "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIE"},
        {"LDORENUNCIA.XML", "RenunciaReceita.txt", "isto não é xml"},
        {"LDOMETAS.XML", "MetasAnuais.txt", QByteArray()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anexo);
        // The log and ComErros are reset per case so each confereIlegivel sees only its own
        // anexo's entry.
        log = LogErros();
        g->ComErros = false;
        grava(c.anexo, c.bytes);
        gera(QString::fromLatin1(c.arquivo));
        confereIlegivel(c.arquivo, c.anexo);
    }
}

// A missing VCRRA column is enough to make LDOMETAS unreadable, and the error names the column.
TEST_F(AnexosLDO, AnexoSemColunaUsadaOuComValorInvalido) {
    // Sem VCRRA.
    grava("LDOMETAS.XML", Pacote({"<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>", "<FIELD attrname=\"COD\" fieldtype=\"i4\"/>"},
                                 {"ANO=\"2013\" COD=\"1\""}));
    gera("METASANUAIS.TXT");
    confereIlegivel("MetasAnuais.txt", "LDOMETAS.XML");
    EXPECT_TRUE(log.entradas().value(0).ERRO.contains("VCRRA"));

    // Valor em texto que não é número numa linha do exercício.
    log = LogErros();
    // Row 1's '1.234,50' parses, as the next test shows, so row 2's 'abc' makes the file
    // unreadable.
    grava("LDORISCO.XML",
          Pacote({"<FIELD attrname=\"COD\" fieldtype=\"i4\"/>", "<FIELD attrname=\"DESC1\" fieldtype=\"string\" WIDTH=\"50\"/>",
                  "<FIELD attrname=\"VANO1\" fieldtype=\"string\" WIDTH=\"20\"/>",
                  "<FIELD attrname=\"DESC2\" fieldtype=\"string\" WIDTH=\"50\"/>",
                  "<FIELD attrname=\"VANO2\" fieldtype=\"string\" WIDTH=\"20\"/>", "<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>"},
                 {"COD=\"1\" DESC1=\"a\" VANO1=\"1.234,50\" DESC2=\"b\" VANO2=\"12\" ANO=\"2013\"",
                  "COD=\"2\" DESC1=\"a\" VANO1=\"abc\" DESC2=\"b\" VANO2=\"12\" ANO=\"2013\""}));
    gera("RISCOSFISCAIS.TXT");
    confereIlegivel("RiscosFiscais.txt", "LDORISCO.XML");
    EXPECT_TRUE(log.entradas().value(0).ERRO.contains("VANO1"));
}

// Text values take both a comma decimal with dot thousands and a dot decimal. '1.234,50' gives
// 0000000000123450 at offset 9 + 6 + 4 + 250 = 269, and '12.5' gives 0000000000001250 at 269 + 16
// + 250 = 535.
TEST_F(AnexosLDO, ValorEmTextoComVirgulaDecimal) {
    grava("LDORISCO.XML",
          Pacote({"<FIELD attrname=\"COD\" fieldtype=\"i4\"/>", "<FIELD attrname=\"DESC1\" fieldtype=\"string\" WIDTH=\"50\"/>",
                  "<FIELD attrname=\"VANO1\" fieldtype=\"string\" WIDTH=\"20\"/>",
                  "<FIELD attrname=\"DESC2\" fieldtype=\"string\" WIDTH=\"50\"/>",
                  "<FIELD attrname=\"VANO2\" fieldtype=\"string\" WIDTH=\"20\"/>", "<FIELD attrname=\"ANO\" fieldtype=\"i4\"/>"},
                 {"COD=\"1\" DESC1=\"a\" VANO1=\"1.234,50\" DESC2=\"b\" VANO2=\"12.5\" ANO=\"2013\""}));
    gera("RISCOSFISCAIS.TXT");
    const QStringList d = detalhes("RiscosFiscais.txt");
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].mid(269, 16), "0000000000123450");
    EXPECT_EQ(d[0].mid(535, 16), "0000000000001250");
}

}  // namespace
