// Tabelas do TCM: leitura do pacote de dados, localizações e filtro.
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Erro.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the bytes unchanged into a file called nome inside the temporary folder and returns its
// full path. Each test can then hand the loader a real file named like one of the table files.
// Both the folder and the file are removed when the QTemporaryDir goes out of scope.
QString grava(const QTemporaryDir& pasta, const QString& nome, const QByteArray& xml) {
    const QString caminho = QDir(pasta.path()).filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(xml);
    return caminho;
}

// Como o módulo de definição de tabelas grava: texto em Windows-1252 sem declaração.
const QByteArray RECEITA =
    "<?xml version=\"1.0\" standalone=\"yes\"?>"
    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"255\"/>"
    "<FIELD attrname=\"TIPO\" fieldtype=\"string\" WIDTH=\"1\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW ANO=\"2012\" CODIGO=\"11120200\" DESCRICAO=\"Receita Patrimonial\" TIPO=\"N\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"11120201\" DESCRICAO=\"RECEITA DE ALUGU\xC9IS\" TIPO=\"S\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"17210000\" DESCRICAO=\"Transfer\xEAncias da Uni\xE3o\" TIPO=\"N\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"17210100\" DESCRICAO=\"Cota-Parte do FPM\" TIPO=\"S\"/>"
    "</ROWDATA></DATAPACKET>";

// PLANO adds an integer SEQ column. Its third row has neither SEQ nor TIPO, which lets the
// sequence test check that a row without SEQ does not answer a lookup for 0.
const QByteArray PLANO =
    "<?xml version=\"1.0\" standalone=\"yes\"?>"
    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"255\"/>"
    "<FIELD attrname=\"SEQ\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"TIPO\" fieldtype=\"string\" WIDTH=\"1\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW ANO=\"2012\" CODIGO=\"1.1.1.1\" DESCRICAO=\"Caixa\" SEQ=\"10\" TIPO=\"N\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"1.1.1.1.01\" DESCRICAO=\"Caixa geral\" SEQ=\"11\" TIPO=\"S\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"2.1\" DESCRICAO=\"Passivo\"/>"
    "</ROWDATA></DATAPACKET>";

// Here CODIGO is declared as i4. The loader must therefore turn the integer attribute into decimal
// text before storing it in the string field CODIGO.
const QByteArray FONTE =
    "<?xml version=\"1.0\" standalone=\"yes\"?>"
    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"80\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW ANO=\"2012\" CODIGO=\"1\" DESCRICAO=\"Recursos ordin\xE1rios\"/>"
    "<ROW ANO=\"2012\" CODIGO=\"19\" DESCRICAO=\"FUNDEB\"/>"
    "</ROWDATA></DATAPACKET>";

}  // namespace

// Rows come back in file order, so index 1 is the second ROW of RECEITA. Its description must be
// decoded from the file's single-byte text into the accented string compared below. With no filter
// applied yet, every loaded row is visible.
TEST(TabelaTCE, LeColunasNaOrdemDoArquivo) {
    QTemporaryDir pasta;
    const TabelaTCE t = CarregaTabelaTCECaminho(grava(pasta, "ESP_RECEITA_2012_BA.XML", RECEITA));
    ASSERT_EQ(t.linhas().size(), 4);
    EXPECT_EQ(t.linhas()[1].CODIGO, "11120201");
    EXPECT_EQ(t.linhas()[1].DESCRICAO, "RECEITA DE ALUGUÉIS");
    EXPECT_EQ(t.linhas()[1].TIPO, "S");
    EXPECT_EQ(t.linhas()[1].ANO, "2012");
    EXPECT_EQ(t.quantidadeVisivel(), 4);

    const TabelaTCE f = CarregaTabelaTCECaminho(grava(pasta, "FONTE_RECURSO_2012_BA.XML", FONTE));
    ASSERT_EQ(f.linhas().size(), 2);
    EXPECT_EQ(f.linhas()[1].CODIGO, "19");  // inteiro vira texto decimal
}

// A freshly loaded table has no current row. A successful LocalizaCodigo both returns the row and
// makes it current, and the pointer it returns is the same one atual() yields afterwards.
TEST(TabelaTCE, LocalizaCodigoExatoETornaALinhaAtual) {
    QTemporaryDir pasta;
    TabelaTCE t = CarregaTabelaTCECaminho(grava(pasta, "ESP_RECEITA_2012_BA.XML", RECEITA));
    EXPECT_EQ(t.atual(), nullptr);
    const LinhaTCE* l = t.LocalizaCodigo("17210100");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->TIPO, "S");
    EXPECT_EQ(t.atual(), l);
    // Matching is exact on the whole code. Leading or trailing blanks, a prefix, a dotted form and
    // the empty string all miss.
    for (const char* faltante : {" 17210100", "17210100 ", "1721", "17.21.01.00", ""})
        EXPECT_EQ(t.LocalizaCodigo(QString::fromLatin1(faltante)), nullptr) << faltante;
    // Uma busca sem resultado não muda a linha atual.
    EXPECT_EQ(t.atual()->CODIGO, "17210100");
}

// LocalizaSequencia looks rows up by their integer SEQ; 10 and 11 belong to the first two PLANO
// rows.
TEST(TabelaTCE, LocalizaSequenciaNoPlano) {
    QTemporaryDir pasta;
    TabelaTCE t = CarregaTabelaTCECaminho(grava(pasta, "PLANO_CONTAS_2012_BA.XML", PLANO));
    ASSERT_NE(t.LocalizaSequencia(11), nullptr);
    EXPECT_EQ(t.LocalizaSequencia(11)->TIPO, "S");
    EXPECT_EQ(t.LocalizaSequencia(10)->TIPO, "N");
    EXPECT_EQ(t.LocalizaSequencia(0), nullptr);  // a linha sem SEQ não responde por 0
    EXPECT_EQ(t.LocalizaSequencia(99), nullptr);
    // Uma cópia da tabela continua com sua linha atual válida.
    t.LocalizaCodigo("2.1");
    const TabelaTCE copia = t;
    EXPECT_EQ(copia.atual()->DESCRICAO, "Passivo");
}

// Each case gives a code prefix, a description text and the case flag, plus the codes expected to
// stay visible, in file order. The value FiltraTabelaTCE returns must equal that count.
TEST(TabelaTCE, FiltroPorPrefixoEDescricao) {
    QTemporaryDir pasta;
    TabelaTCE t = CarregaTabelaTCECaminho(grava(pasta, "ESP_RECEITA_2012_BA.XML", RECEITA));
    struct Caso {
        const char* prefixo;
        const char* texto;
        bool ignoraCaixa;
        QStringList codigos;
    };
    // "Receita" without the flag matches only the mixed-case description. With the flag, the
    // uppercase row matches too. "transferências" with the flag matches the accented mixed-case
    // row. Prefix and text combine, so "1721" with "FPM" leaves only 17210100. A prefix that no
    // code starts with leaves nothing visible.
    const Caso casos[] = {
        {"", "", false, {"11120200", "11120201", "17210000", "17210100"}},
        {"1112", "", false, {"11120200", "11120201"}},
        {"", "Receita", false, {"11120200"}},
        {"", "Receita", true, {"11120200", "11120201"}},
        {"", "receita", true, {"11120200", "11120201"}},
        {"", "transferências", true, {"17210000"}},
        {"1721", "FPM", false, {"17210100"}},
        {"9", "", false, {}},
    };
    for (const Caso& c : casos) {
        const int n = t.FiltraTabelaTCE(QString::fromUtf8(c.prefixo), QString::fromUtf8(c.texto), c.ignoraCaixa);
        QStringList vistos;
        for (int i = 0; i < t.quantidadeVisivel(); ++i) vistos << t.visivel(i).CODIGO;
        EXPECT_EQ(vistos, c.codigos) << c.prefixo << "/" << c.texto;
        EXPECT_EQ(n, c.codigos.size());
    }
    // The count message keeps exactly this wording for 2.
    EXPECT_EQ(TextoRegistrosEncontrados(2), "2 Registro Encontrados");
}

// Códigos e sequências repetidos: responde a primeira linha do arquivo; o filtro da janela
// não esconde nada das localizações; a cópia localiza sem mexer na linha atual do original.
TEST(TabelaTCE, LocalizacaoPelaPrimeiraLinhaSemFiltroECopiaIndependente) {
    // Builds the table from a vector instead of a file. Code 1.1 appears twice, SEQ 7 appears
    // twice, one row has no SEQ and one code is lowercase.
    QVector<LinhaTCE> linhas;
    const auto linha = [&](const char* codigo, const char* descricao, qint64 seq, bool temSeq) {
        LinhaTCE l;
        l.CODIGO = QString::fromLatin1(codigo);
        l.DESCRICAO = QString::fromLatin1(descricao);
        l.SEQ = seq;
        l.temSeq = temSeq;
        linhas.push_back(l);
    };
    linha("1.1", "primeira 1.1", 7, true);
    linha("2.1", "sem seq", 0, false);
    linha("1.1", "segunda 1.1", 8, true);
    linha("3.1", "repete a seq 7", 7, true);
    linha("a.1", "minuscula", 9, true);
    TabelaTCE t(linhas);

    // Each code is paired with the description LocalizaCodigo should return, or nullptr when
    // nothing should be found. "A.1" misses "a.1", so code lookup is case-sensitive.
    struct {
        const char* codigo;
        const char* descricao;  // nullptr: não acha
    } codigos[] = {{"1.1", "primeira 1.1"}, {"3.1", "repete a seq 7"}, {"A.1", nullptr}, {"1.1 ", nullptr}};
    // Only "2.1" stays visible, yet the lookups below still find 1.1 and 3.1. Both lookups
    // therefore search every row, not just the visible ones.
    t.FiltraTabelaTCE("2", "", false);  // só "2.1" visível
    ASSERT_EQ(t.quantidadeVisivel(), 1);
    for (const auto& c : codigos) {
        const LinhaTCE* l = t.LocalizaCodigo(QString::fromLatin1(c.codigo));
        if (!c.descricao) {
            EXPECT_EQ(l, nullptr) << c.codigo;
            continue;
        }
        ASSERT_NE(l, nullptr) << c.codigo;
        EXPECT_EQ(l->DESCRICAO, QString::fromLatin1(c.descricao)) << c.codigo;
    }
    // SEQ 7 belongs to both "primeira 1.1" and "repete a seq 7", and the earlier row wins. After
    // the next line, t's current row is "segunda 1.1", which the check on the original below
    // relies on.
    EXPECT_EQ(t.LocalizaSequencia(7)->DESCRICAO, "primeira 1.1");
    EXPECT_EQ(t.LocalizaSequencia(8)->DESCRICAO, "segunda 1.1");
    // The "2.1" row has SEQ 0 but temSeq false, so asking for 0 finds nothing.
    EXPECT_EQ(t.LocalizaSequencia(0), nullptr);

    // The copy keeps its own current row. Moving it to "a.1" leaves t on "segunda 1.1", and a
    // lookup in the copy returns a pointer into the copy's own rows. The filter state is copied as
    // well.
    TabelaTCE copia = t;
    EXPECT_EQ(copia.LocalizaSequencia(9)->DESCRICAO, "minuscula");
    EXPECT_EQ(copia.atual()->CODIGO, "a.1");
    EXPECT_EQ(t.atual()->DESCRICAO, "segunda 1.1");  // o original não mudou
    EXPECT_EQ(copia.LocalizaCodigo("2.1"), &copia.linhas()[1]);
    EXPECT_EQ(copia.quantidadeVisivel(), 1);  // a cópia leva o filtro
}

// Loading the same file twice yields separate tables, so filtering a leaves b with all four rows.
TEST(TabelaTCE, DuasCargasSaoIndependentes) {
    QTemporaryDir pasta;
    const QString arquivo = grava(pasta, "ESP_RECEITA_2012_BA.XML", RECEITA);
    TabelaTCE a = CarregaTabelaTCECaminho(arquivo);
    TabelaTCE b = CarregaTabelaTCECaminho(arquivo);
    a.FiltraTabelaTCE("1721", "", false);
    EXPECT_EQ(a.quantidadeVisivel(), 2);
    EXPECT_EQ(b.quantidadeVisivel(), 4);
}

// A path that does not exist throws ErroArquivo rather than returning an empty table.
TEST(TabelaTCE, ArquivoAusenteLancaErroDeArquivo) {
    QTemporaryDir pasta;
    EXPECT_THROW(CarregaTabelaTCECaminho(QDir(pasta.path()).filePath("PLANO_CONTAS_2012_BA.XML")), ErroArquivo);
}

// ArquivosTabelasTCE lists the four file names in this order. MensagemTabelaAusente maps each file
// name to a message that names the table's title, and the line break inside the message is a lone
// CR.
TEST(TabelaTCE, MensagensDeAusencia) {
    EXPECT_EQ(ArquivosTabelasTCE(), (QStringList{"FONTE_RECURSO_2012_BA.XML", "ESP_DESPESA_2012_BA.XML",
                                                 "ESP_RECEITA_2012_BA.XML", "PLANO_CONTAS_2012_BA.XML"}));
    EXPECT_EQ(MensagemTabelaAusente("ESP_DESPESA_2012_BA.XML"),
              QStringLiteral("Não Foi Localizado o Arquivo de Parâmetros \"ESPECIFICAÇÃO DA DESPESA\"!\rFaça uma "
                             "Atualização do Módulo \"Definições de Tabelas\", antes de Continuar!"));
    EXPECT_EQ(MensagemTabelaAusente("PLANO_CONTAS_2012_BA.XML"),
              QStringLiteral("Não Foi Localizado o Arquivo de Parâmetros \"ELENCO DE CONTA CONTÁBIL\"!\rFaça uma "
                             "Atualização do Módulo \"Definições de Tabelas\", antes de Continuar!"));
}
