// TCEBAPARAM.INI e as datas do mês de referência.
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Erro.h"
#include "siga/engine/Parametros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes raw bytes as TCEBAPARAM.INI in the folder so the tests control the encoding and line
// ends; a failed open is not checked.
QString escreve(const QTemporaryDir& pasta, const QByteArray& bytes) {
    const QString caminho = QDir(pasta.path()).filePath("TCEBAPARAM.INI");
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return caminho;
}
}  // namespace

// GravaParametros followed by LeParametros must return every field unchanged, including accents
// and the path's trailing slash.
TEST(Parametros, GravaELeAsOnzeChaves) {
    QTemporaryDir pasta;
    const QString ini = QDir(pasta.path()).filePath("TCEBAPARAM.INI");
    ParametrosGeracao p;
    p.responsavel = "José da Conceição";
    p.cpf = "12345678909";
    p.tipoAto = "2 - Decreto";
    p.dataMandato = "01/01/2013";
    p.pasta = "/tmp/saída/";
    p.unidade = "0123";
    p.entidade = "1";
    p.nomeEntidade = "PREFEITURA MUNICIPAL";
    p.mes = "03 - Março";
    p.somentePreenchidos = true;
    GravaParametros(ini, p);

    const ParametrosGeracao l = LeParametros(ini);
    EXPECT_EQ(l.responsavel, p.responsavel);
    EXPECT_EQ(l.cpf, p.cpf);
    EXPECT_EQ(l.tipoAto, p.tipoAto);
    EXPECT_EQ(l.dataMandato, p.dataMandato);
    EXPECT_EQ(l.pasta, p.pasta);
    EXPECT_EQ(l.unidade, p.unidade);
    EXPECT_EQ(l.entidade, p.entidade);
    EXPECT_EQ(l.nomeEntidade, p.nomeEntidade);
    EXPECT_EQ(l.mes, "03 - Março");
    EXPECT_TRUE(l.somentePreenchidos);

    // The file keeps the [DOVAR] section, stores somentePreenchidos as CHEIO=True, and stores the
    // unit under COD_UNIDADE.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("[DOVAR]"));
    EXPECT_TRUE(bytes.contains("CHEIO=True"));
    EXPECT_TRUE(bytes.contains("COD_UNIDADE=0123"));
}

// The bytes E3 and E7 are Windows-1252, and they must be read back as ã and ç.
TEST(Parametros, ArquivoDoWindowsEPadroes) {
    QTemporaryDir pasta;
    // CR LF e Windows-1252, como a versão antiga deixava.
    const QString ini = escreve(pasta,
                                "[DOVAR]\r\nNOME=Jo\xE3o\r\nPERIODO=03 - Mar\xE7o\r\nUNIDADE=11\r\nCOD_UNIDADE=22\r\n"
                                "CHEIO=True\r\n");
    const ParametrosGeracao p = LeParametros(ini);
    EXPECT_EQ(p.responsavel, "João");
    EXPECT_EQ(p.mes, "03 - Março");
    EXPECT_EQ(p.unidade, "22");  // COD_UNIDADE é lida depois e vale
    EXPECT_TRUE(p.somentePreenchidos);
    // A key absent from the file leaves its field empty.
    EXPECT_TRUE(p.cpf.isEmpty());
}

// A month outside MesesReferencia is read as empty; a missing CHEIO means false.
TEST(Parametros, MesForaDaListaECheioAusente) {
    QTemporaryDir pasta;
    const QString ini = escreve(pasta, "[DOVAR]\nPERIODO=13 - Outro\nUNIDADE=11\n");
    const ParametrosGeracao p = LeParametros(ini);
    EXPECT_TRUE(p.mes.isEmpty());
    EXPECT_FALSE(p.somentePreenchidos);
    EXPECT_EQ(p.unidade, "11");  // sem COD_UNIDADE a unidade lida fica
    // A file that does not exist gives the default values instead of an error.
    const ParametrosGeracao nada = LeParametros(QDir(pasta.path()).filePath("nao-existe.ini"));
    EXPECT_TRUE(nada.responsavel.isEmpty());
    EXPECT_FALSE(nada.somentePreenchidos);
}

// Each month is written as a two-digit number, " - " and its name, in calendar order.
TEST(Parametros, MesesDaLista) {
    const QStringList m = MesesReferencia();
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m.first(), "01 - Janeiro");
    EXPECT_EQ(m[2], "03 - Março");
    EXPECT_EQ(m.last(), "12 - Dezembro");
}

// DatasDoMes writes the first and last day of the month into its two output strings, quoted and in
// dd.MM.yyyy form. The last day follows leap years: February 2012 ends on the 29th and February
// 2013 on the 28th.
TEST(Parametros, DatasDoMes) {
    struct Caso {
        const char* mes;
        const char* ano;
        const char* inicial;
        const char* final_;
    };
    const Caso casos[] = {
        {"03 - Março", "2013", "'01.03.2013'", "'31.03.2013'"},
        {"02 - Fevereiro", "2012", "'01.02.2012'", "'29.02.2012'"},
        {"02 - Fevereiro", "2013", "'01.02.2013'", "'28.02.2013'"},
        {"12 - Dezembro", "2013", "'01.12.2013'", "'31.12.2013'"},
        {"04 - Abril", "2013", "'01.04.2013'", "'30.04.2013'"},
    };
    for (const Caso& c : casos) {
        QString ini, fim;
        DatasDoMes(QString::fromUtf8(c.mes), c.ano, ini, fim);
        EXPECT_EQ(ini, c.inicial);
        EXPECT_EQ(fim, c.final_);
    }
    QString ini, fim;
    // An unknown month, an empty year or an empty month throws Erro and does not return empty
    // dates.
    EXPECT_THROW(DatasDoMes("13 - Outro", "2013", ini, fim), Erro);
    EXPECT_THROW(DatasDoMes("03 - Março", "", ini, fim), Erro);
    EXPECT_THROW(DatasDoMes("", "2013", ini, fim), Erro);
}

// SoDigitos accepts only non-empty text made entirely of the digits 0 to 9, so spaces, letters,
// symbols and digits of other scripts make it false.
TEST(Parametros, SoDigitos) {
    EXPECT_TRUE(SoDigitos("0123"));
    EXPECT_FALSE(SoDigitos(""));
    EXPECT_FALSE(SoDigitos("12 3"));
    EXPECT_FALSE(SoDigitos("1 OR 1=1"));
    EXPECT_FALSE(SoDigitos("١٢"));  // dígitos de outra escrita não servem
}
