/*
 * Google Test suite for the data-packet XML reader and writer. SerializaPacote turns a PacoteDados
 * into bytes, GravaPacote writes those bytes to a path, and LePacote or LePacoteBytes parse them
 * back; each failure must surface as ErroArquivo, with text naming the file and the problem. Most
 * tests build a packet with the local helpers, round-trip it and compare it cell by cell in
 * ComparaPacotes. Other tests pin the exact written bytes, read fixture files in several
 * encodings, or feed the reader malformed, truncated, deeply nested or multi-megabyte input. The
 * file tests also check that rewriting or refusing to write leaves no extra file behind.
 */
#include "apoio/apoio.h"
#include "datapacket/PacoteDados.h"
#include "funcoes/Erro.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Source literals with accents and multibyte characters are UTF-8, so they must be decoded as
// UTF-8 to reach the QString intact.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Width 0, decimals -1 and an empty subtype act as "not set": in FormatoGravadoEscritoAMao,
// Campo("SEQ", "i4") is written as a FIELD with only attrname and fieldtype, while Campo("VALOR",
// "fixed", 15, 2) gains DECIMALS and WIDTH. Latin-1 suffices because every name passed in is
// ASCII.
CampoPacote Campo(const char* nome, const char* tipo, int largura = 0, int decimais = -1, const char* subtipo = "")
{
    CampoPacote c;
    c.nome = QString::fromLatin1(nome);
    c.tipo = QString::fromLatin1(tipo);
    c.largura = largura;
    c.decimais = decimais;
    c.subtipo = QString::fromLatin1(subtipo);
    return c;
}

// Um campo de cada tipo; três linhas: valores com acentos e caracteres especiais, tudo nulo,
// extremos numéricos.
PacoteDados PacoteCompleto()
{
    PacoteDados p;
    // Each row's valores must follow this field order, one value per field, twelve in all.
    p.campos = {Campo("TXT", "string", 60),       Campo("UNI", "string.uni", 40),
                Campo("FIX", "fixed", 10),        Campo("BCD", "fixed", 15, 2),
                Campo("PEQ", "i2"),               Campo("INT", "i4"),
                Campo("GRA", "i8"),               Campo("REAL", "r8"),
                Campo("OK", "boolean"),           Campo("DIA", "date"),
                Campo("MOMENTO", "dateTime"),     Campo("MEMO", "bin.hex", 0, -1, "Text")};
    LinhaPacote a;
    // Row a covers XML metacharacters, multibyte text, padding blanks, a fixed value held as
    // double, integer extremes as qlonglong, and 0.1 + 0.2 (0.30000000000000004), which only
    // survives if the writer keeps full double precision. The memo mixes CR, LF, tab and control
    // characters, including U+0000.
    a.valores = {U("Ação \"citação\" <tag> & 'aspas' ç"),
                 U("€ “curvas” \xF0\x9F\x98\x80"),
                 QStringLiteral("  brancos  "),
                 12.34,
                 qlonglong(-32768),
                 qlonglong(2147483647),
                 qlonglong(std::numeric_limits<qint64>::min()),
                 0.1 + 0.2,
                 true,
                 QDate(2013, 2, 28),
                 QDateTime(QDate(2012, 3, 15), QTime(14, 30, 5, 123)),
                 QString(QStringLiteral("linha 1\r\nlinha 2\ttab\rsó CR\nsó LF")
                         + QChar(1) + QChar(0x1F) + QChar(0) + QStringLiteral("fim"))};
    LinhaPacote nula;
    // resize fills the row with default QVariants, so every cell is null, and ComparaPacotes
    // requires each one to read back null.
    nula.valores.resize(p.campos.size());
    nula.rowState = 4;
    LinhaPacote b;
    // Row b takes the opposite integer extremes. The i4 minimum is spelled -2147483647 - 1 because
    // the literal 2147483648 does not fit in int. The date 1899-12-30 and a midnight timestamp
    // probe the boundary of the date encodings.
    b.valores = {QString(""), QStringLiteral(" "), QStringLiteral("x"), -0.5,
                 qlonglong(32767), qlonglong(-2147483647 - 1),
                 qlonglong(std::numeric_limits<qint64>::max()), 1e300,
                 false, QDate(1899, 12, 30), QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QString("")};
    b.rowState = 8;
    p.linhas = {a, nula, b};
    // changeLog and parametros are opaque to these tests: they only have to come back byte for
    // byte.
    p.changeLog = QStringLiteral("1 0 4 3 2 8");
    p.parametros = {{QStringLiteral("LCID"), QStringLiteral("1046")}};
    return p;
}

// A failed ASSERT returns from this helper, so a size mismatch stops the comparison before it
// indexes past the end of a list.
void ComparaPacotes(const PacoteDados& esperado, const PacoteDados& lido)
{
    ASSERT_EQ(esperado.campos.size(), lido.campos.size());
    for (int i = 0; i < esperado.campos.size(); ++i) {
        EXPECT_EQ(esperado.campos[i].nome, lido.campos[i].nome);
        EXPECT_EQ(esperado.campos[i].tipo, lido.campos[i].tipo);
        EXPECT_EQ(esperado.campos[i].largura, lido.campos[i].largura);
        EXPECT_EQ(esperado.campos[i].decimais, lido.campos[i].decimais);
        EXPECT_EQ(esperado.campos[i].subtipo, lido.campos[i].subtipo);
    }
    ASSERT_EQ(esperado.linhas.size(), lido.linhas.size());
    for (int l = 0; l < esperado.linhas.size(); ++l) {
        EXPECT_EQ(esperado.linhas[l].rowState, lido.linhas[l].rowState) << "linha " << l;
        ASSERT_EQ(esperado.campos.size(), lido.linhas[l].valores.size());
        for (int c = 0; c < esperado.campos.size(); ++c) {
            const QVariant& e = esperado.linhas[l].valores[c];
            const QVariant& v = lido.linhas[l].valores[c];
            const QString onde = QStringLiteral("linha %1 campo %2").arg(l).arg(esperado.campos[c].nome);
            if (e.isNull()) {
                EXPECT_TRUE(v.isNull()) << qPrintable(onde);
                continue;
            }
            ASSERT_FALSE(v.isNull()) << qPrintable(onde);
            // Doubles, including the fixed BCD value, are compared with exact equality, so writing
            // 0.1 + 0.2 as 0.3 would fail here.
            if (e.typeId() == QMetaType::Double) {
                ASSERT_EQ(v.typeId(), QMetaType::Double) << qPrintable(onde);
                EXPECT_EQ(e.toDouble(), v.toDouble()) << qPrintable(onde);  // precisão total
            } else {
                // Every other type must keep its QVariant type id, so an i2 or i4 that came back
                // as int instead of qlonglong would fail even when the number matched.
                EXPECT_EQ(e.typeId(), v.typeId()) << qPrintable(onde);
                EXPECT_EQ(e, v) << qPrintable(onde) << " lido: " << qPrintable(v.toString());
            }
        }
    }
    EXPECT_EQ(esperado.changeLog, lido.changeLog);
    EXPECT_EQ(esperado.parametros, lido.parametros);
}

}  // namespace

TEST(PacoteDados, IdaEVoltaDeTodosOsTipos)
{
    const PacoteDados p = PacoteCompleto();
    const QByteArray bytes = SerializaPacote(p);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    // "\r" e "\n" de valores vão como referência para não virarem espaço na leitura.
    EXPECT_TRUE(bytes.contains("linha 1&#13;&#10;linha 2&#9;tab&#13;"));
    // Control characters, NUL included, must travel as character references and be accepted on
    // reading, although XML 1.0 does not allow them.
    EXPECT_TRUE(bytes.contains("&#1;&#31;&#0;fim"));
    // Double quotes and markup are escaped, but apostrophes stay literal because attribute values
    // are delimited by double quotes.
    EXPECT_TRUE(bytes.contains(U("Ação &quot;citação&quot; &lt;tag&gt; &amp; 'aspas' ç").toUtf8()));
    // The name given to LePacoteBytes is used only to label errors.
    ComparaPacotes(p, LePacoteBytes(bytes, QStringLiteral("memoria.xml")));
}

TEST(PacoteDados, GravaELeArquivoSemSobrarTemporario)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    const PacoteDados p = PacoteCompleto();
    GravaPacote(caminho, p);
    // Writing twice to the same path checks that an existing file is replaced without error.
    GravaPacote(caminho, p);  // regrava por cima
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), SerializaPacote(p));
    // Listing with QDir::Hidden as well means a leftover temporary file, even one with a dot name,
    // would appear here and fail the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LOG_ERROS.XML")});
    ComparaPacotes(p, LePacote(caminho));
}

TEST(PacoteDados, FormatoGravadoEscritoAMao)
{
    PacoteDados p;
    p.campos = {Campo("ANO", "string", 4), Campo("SEQ", "i4"), Campo("VANO1", "r8"), Campo("DATA", "date"),
                Campo("HORA", "dateTime"), Campo("VALOR", "fixed", 15, 2), Campo("OK", "boolean"),
                Campo("SOLUCAO", "bin.hex", 0, -1, "Text")};
    LinhaPacote l;
    l.valores = {QStringLiteral("2012"), qlonglong(17), 1500.5, QDate(2013, 1, 31),
                 QDateTime(QDate(2013, 1, 31), QTime(8, 5, 9, 7)), 1234567.5, true, QVariant()};
    p.linhas = {l};
    // Pins the layout: CRLF only after the declaration and at the end, DECIMALS before WIDTH,
    // empty PARAMS self-closed, dates as yyyymmdd, timestamps with milliseconds appended as 007
    // without a separator, booleans as TRUE, 1234567.5 without an exponent, and the null SOLUCAO
    // left out of ROW. This row carries no RowState attribute.
    const QByteArray esperado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
        "<FIELD attrname=\"SEQ\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"VANO1\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"HORA\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>"
        "<FIELD attrname=\"OK\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"SOLUCAO\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW ANO=\"2012\" SEQ=\"17\" VANO1=\"1500.5\" DATA=\"20130131\" HORA=\"20130131T08:05:09007\""
        " VALOR=\"1234567.5\" OK=\"TRUE\"/>"
        "</ROWDATA></DATAPACKET>\r\n";
    EXPECT_EQ(SerializaPacote(p), esperado);
}

TEST(PacoteDados, TresCodificacoesDaoOMesmoConteudo)
{
    // The same content is stored with a declared UTF-8 encoding, without a declaration, with a
    // BOM, as Windows-1252 with and without a declaration, as ISO-8859-1, and as character
    // references. An undeclared file therefore has to be decoded correctly as either UTF-8 or
    // 1252.
    const char* arquivos[] = {"utf8_declarado.xml",     "utf8_sem_declaracao.xml", "utf8_bom.xml",
                              "win1252_sem_declaracao.xml", "win1252_declarado.xml", "iso88591_declarado.xml",
                              "referencias.xml"};
    for (const char* nome : arquivos) {
        SCOPED_TRACE(nome);
        const PacoteDados p = LePacote(DadosTeste(QStringLiteral("pacotes/") + QLatin1String(nome)));
        ASSERT_EQ(p.campos.size(), 3);
        ASSERT_EQ(p.linhas.size(), 2);
        EXPECT_EQ(p.valor(0, QStringLiteral("cod")), QVariant(qlonglong(1)));
        EXPECT_EQ(p.valor(0, QStringLiteral("NOME")).toString(), U("Ação € “ok”"));
        EXPECT_EQ(p.valor(0, QStringLiteral("MEMO")).toString(), QStringLiteral("linha 1\r\nlinha 2"));
        EXPECT_TRUE(p.valor(1, QStringLiteral("NOME")).isNull());
        EXPECT_TRUE(p.valor(1, QStringLiteral("MEMO")).isNull());
        // Metadata attributes must be read whatever the encoding, not just the row values.
        EXPECT_EQ(p.campos[1].largura, 40);
        EXPECT_EQ(p.campos[2].subtipo, QStringLiteral("Text"));
    }
}

TEST(PacoteDados, QuebrasEControlesCrusEmAtributoSePreservam)
{
    // Gravado por quem não escapou as quebras do memo; comentário com aspas e quebras entre
    // atributos não confundem a leitura.
    const QByteArray bytes =
        "<?xml version=\"1.0\"?>\r\n<!-- \"aspas' > soltas -->\r\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>\r\n"
        "<FIELD attrname=\"MEMO\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>\r\n"
        "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"10\"/>\r\n"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>\r\n"
        "<ROW\r\n MEMO=\"linha 1\r\nlinha 2\tfim\"\r\n\tNOME='a\x01" "b'/>\r\n"
        "</ROWDATA></DATAPACKET>\r\n";
    const PacoteDados p = LePacoteBytes(bytes, QStringLiteral("cru.xml"));
    ASSERT_EQ(p.linhas.size(), 1);
    EXPECT_EQ(p.valor(0, QStringLiteral("MEMO")).toString(), QStringLiteral("linha 1\r\nlinha 2\tfim"));
    EXPECT_EQ(p.valor(0, QStringLiteral("NOME")).toString(), QStringLiteral("a\x01" "b"));
}

TEST(PacoteDados, AlteracoesPendentes)
{
    // The fixture has two rows, states 4 and 8, and a change log that the reader keeps as text.
    const PacoteDados p = LePacote(DadosTeste(QStringLiteral("pacotes/alteracoes.xml")));
    EXPECT_EQ(p.changeLog, QStringLiteral("1 0 4 2 1 8"));
    ASSERT_EQ(p.linhas.size(), 2);
    EXPECT_EQ(p.linhas[0].rowState, 4);
    EXPECT_EQ(p.linhas[1].rowState, 8);
    EXPECT_EQ(p.valor(0, QStringLiteral("ANO")), QVariant(QStringLiteral("2012")));
    EXPECT_EQ(p.valor(0, QStringLiteral("SEQ")), QVariant(qlonglong(17)));
    EXPECT_EQ(p.valor(0, QStringLiteral("VANO1")).toDouble(), 1500.5);
    EXPECT_EQ(p.valor(1, QStringLiteral("VANO1")).toDouble(), -2500.0);
    // A fixed field reads back as a double; 12.34 is compared exactly.
    EXPECT_EQ(p.valor(0, QStringLiteral("VALOR")).toDouble(), 12.34);
    EXPECT_TRUE(p.valor(1, QStringLiteral("VALOR")).isNull());
    EXPECT_EQ(p.valor(0, QStringLiteral("DATA")).toDate(), QDate(2012, 3, 15));
    EXPECT_EQ(p.valor(1, QStringLiteral("DATA")).toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(p.valor(0, QStringLiteral("QUANDO")).toDateTime(), QDateTime(QDate(2012, 3, 15), QTime(14, 30, 5, 123)));
    EXPECT_EQ(p.valor(1, QStringLiteral("QUANDO")).toDateTime(), QDateTime(QDate(2012, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(p.valor(0, QStringLiteral("ATIVO")), QVariant(true));
    EXPECT_EQ(p.valor(1, QStringLiteral("ATIVO")), QVariant(false));
    // Os outros parâmetros sobrevivem a uma regravação.
    EXPECT_EQ(p.parametros.size(), 1);
    // Serializing what was read and reading it again must keep the change log, the parameters and
    // each row state.
    const PacoteDados regravado = LePacoteBytes(SerializaPacote(p), QStringLiteral("x.xml"));
    EXPECT_EQ(regravado.changeLog, p.changeLog);
    EXPECT_EQ(regravado.parametros, p.parametros);
    EXPECT_EQ(regravado.linhas[1].rowState, 8);
}

TEST(PacoteDados, ArquivosMalformadosLancamErroComNomeEProblema)
{
    const QByteArray cabeca = "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                              "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"R\" fieldtype=\"r8\"/>"
                              "<FIELD attrname=\"D\" fieldtype=\"date\"/><FIELD attrname=\"H\" fieldtype=\"dateTime\"/>"
                              "<FIELD attrname=\"P\" fieldtype=\"i2\"/><FIELD attrname=\"B\" fieldtype=\"boolean\"/>"
                              "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    const QByteArray pe = "</ROWDATA></DATAPACKET>";
    // Wraps the given ROW attributes in a complete packet, so each case differs from a valid file
    // only in that row.
    auto linha = [&](const QByteArray& atributos) { return cabeca + "<ROW " + atributos + "/>" + pe; };
    struct Caso {
        const char* descricao;
        QByteArray bytes;
        const char* problema;
    };
    // Truncating valido in half or dropping its last three bytes must raise "truncado", not a
    // generic XML message.
    const QByteArray valido = linha("N=\"1\"");
    // Each case names a substring its error must contain. The binary-junk case passes an empty
    // substring, which every text contains, so it only checks the file name. mid(21) removes the
    // 21-byte declaration that linha starts with before a UTF-8 declaration is put in its place.
    // The UTF-16 and junk inputs hold NUL bytes, so their lengths are given explicitly.
    const Caso casos[] = {
        {"vazio", "", "vazio"},
        {"só brancos", "  \r\n ", "vazio"},
        {"truncado", valido.left(valido.size() / 2), "truncado"},
        {"truncado no fim", valido.left(valido.size() - 3), "truncado"},
        {"raiz errada", "<TABELA><METADATA/></TABELA>", "raiz"},
        {"sem METADATA", "<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>", "inesperado"},
        {"sem FIELDS", "<DATAPACKET><METADATA><PARAMS/></METADATA><ROWDATA/></DATAPACKET>", "FIELDS"},
        {"tipo desconhecido", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"nested\"/></FIELDS>"
                              "</METADATA></DATAPACKET>", "tipo de campo desconhecido"},
        {"campo sem nome", "<DATAPACKET><METADATA><FIELDS><FIELD fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>",
         "attrname"},
        {"campo repetido", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"i4\"/>"
                           "<FIELD attrname=\"x\" fieldtype=\"r8\"/></FIELDS></METADATA></DATAPACKET>", "repetido"},
        {"WIDTH inválido", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"string\" WIDTH=\"4a\"/>"
                           "</FIELDS></METADATA></DATAPACKET>", "WIDTH"},
        {"inteiro inválido", linha("N=\"12a\""), "inteiro inválido"},
        {"inteiro com vírgula", linha("N=\"1,0\""), "inteiro inválido"},
        {"i2 fora da faixa", linha("P=\"40000\""), "inteiro inválido"},
        {"real com vírgula", linha("R=\"1,5\""), "número inválido"},
        {"real infinito", linha("R=\"inf\""), "número inválido"},
        {"data inexistente", linha("D=\"20130231\""), "data inválida"},
        {"data curta", linha("D=\"2013021\""), "data inválida"},
        {"data com traços", linha("D=\"2013-02-01\""), "data inválida"},
        {"hora inválida", linha("H=\"20130101T25:00:00000\""), "data e hora inválida"},
        {"lógico inválido", linha("B=\"talvez\""), "lógico"},
        {"RowState inválido", linha("RowState=\"x\""), "RowState"},
        {"atributo de campo desconhecido", linha("N=\"1\" FOO=\"2\""), "desconhecido: FOO"},
        {"elemento estranho em ROWDATA", cabeca + "<LINHA N=\"1\"/>" + pe, "inesperado"},
        {"texto solto", cabeca + "xyz" + pe, "texto"},
        {"conteúdo depois do fim", valido + "<DATAPACKET/>", "XML"},
        {"UTF-8 declarado com bytes 1252", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + linha("N=\"1\"").mid(21)
                                               .replace("<PARAMS/>", "<PARAMS X=\"a\xe7\xe3o\"/>"), "UTF-8"},
        {"codificação não suportada", "<?xml version=\"1.0\" encoding=\"EBCDIC\"?><DATAPACKET/>", "não suportada"},
        {"UTF-16", QByteArray("\xFF\xFE<\0D\0", 6), "UTF-16"},
        {"DTD com entidade", "<!DOCTYPE DATAPACKET [<!ENTITY e \"x\">]><DATAPACKET/>", "DTD"},
        {"entidade indefinida", linha("N=\"&foo;\""), "XML"},
        {"referência inválida", linha("N=\"&#xZZ;\""), "XML"},
        {"lixo binário", QByteArray("\x00\x01\x02\xff\xfe\x80<<>>\x00", 12), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        try {
            LePacoteBytes(c.bytes, QStringLiteral("TABELA_X.XML"));
            // Reached only if nothing was thrown. Any exception type other than ErroArquivo
            // escapes the catch and fails the test on its own.
            ADD_FAILURE() << "não lançou";
        } catch (const ErroArquivo& e) {
            EXPECT_TRUE(e.texto().contains(QStringLiteral("TABELA_X.XML"))) << qPrintable(e.texto());
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(c.problema))) << qPrintable(e.texto());
        }
    }
}

TEST(PacoteDados, ArquivoAusenteOuEnormeOuAninhado)
{
    EXPECT_THROW(LePacote(QStringLiteral("/nao/existe/TABELA.XML")), ErroArquivo);
    try {
        // Repeats the call so that the message can be checked as well as the exception type.
        LePacote(QStringLiteral("/nao/existe/TABELA.XML"));
    } catch (const ErroArquivo& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("/nao/existe/TABELA.XML")));
    }
    // Aninhamento muito fundo dentro de um FIELD não estoura a pilha.
    QByteArray fundo = "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"i4\">";
    // 200000 unclosed elements inside a FIELD must end in ErroArquivo, not a stack overflow.
    fundo += QByteArray("<P>").repeated(200000);
    EXPECT_THROW(LePacoteBytes(fundo, QStringLiteral("fundo.xml")), ErroArquivo);
    // Once they are closed, the nested elements are passed over, the field keeps its i4 type, and
    // the row's "5" reads back as qlonglong 5.
    fundo += QByteArray("</P>").repeated(200000) + "</FIELD></FIELDS></METADATA><ROWDATA><ROW X=\"5\"/></ROWDATA></DATAPACKET>";
    EXPECT_EQ(LePacoteBytes(fundo, QStringLiteral("fundo.xml")).valor(0, QStringLiteral("X")), QVariant(qlonglong(5)));
    // Muitos MB de lixo terminam em erro, sem travar.
    QByteArray lixo(4 * 1024 * 1024, '\0');
    // A fixed seed and a linear congruential step, keeping the top byte of each state, make the 4
    // MiB of junk identical on every run.
    quint32 x = 12345;
    for (char& ch : lixo) {
        x = x * 1103515245u + 12345u;
        ch = char(x >> 24);
    }
    EXPECT_THROW(LePacoteBytes(lixo, QStringLiteral("lixo.xml")), ErroArquivo);
    // With a root tag in front, the junk reaches the parser past the start of the document and
    // must still fail cleanly.
    EXPECT_THROW(LePacoteBytes("<DATAPACKET>" + lixo, QStringLiteral("lixo.xml")), ErroArquivo);
}

TEST(PacoteDados, GravacaoRecusaPacoteInconsistente)
{
    QTemporaryDir dir;
    struct Caso {
        const char* descricao;
        PacoteDados p;
    };
    PacoteDados nomeRuim;
    nomeRuim.campos = {Campo("COM ESPACO", "string", 4)};
    PacoteDados repetido;
    repetido.campos = {Campo("A", "i4"), Campo("a", "i4")};
    PacoteDados tipoRuim;
    tipoRuim.campos = {Campo("A", "money")};
    PacoteDados valorRuim;
    valorRuim.campos = {Campo("A", "i4")};
    // LinhaPacote is initialized as {valores, rowState}; here an i4 field receives text that is
    // not a number.
    valorRuim.linhas = {LinhaPacote{{QStringLiteral("abc")}, 0}};
    PacoteDados dataRuim;
    dataRuim.campos = {Campo("A", "date")};
    dataRuim.linhas = {LinhaPacote{{QStringLiteral("31/02/2013")}, 0}};
    PacoteDados realRuim;
    realRuim.campos = {Campo("A", "r8")};
    realRuim.linhas = {LinhaPacote{{std::nan("")}, 0}};
    PacoteDados linhaLonga;
    linhaLonga.campos = {Campo("A", "i4")};
    // A row with more values than fields must be refused. LinhaCurtaGravaNulosNoFim shows that a
    // shorter row is accepted.
    linhaLonga.linhas = {LinhaPacote{{qlonglong(1), qlonglong(2)}, 0}};
    const Caso casos[] = {{"nome", nomeRuim}, {"repetido", repetido}, {"tipo", tipoRuim}, {"valor", valorRuim},
                          {"data", dataRuim}, {"real", realRuim}, {"linha longa", linhaLonga}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Every case writes to the same path, so a file left behind by an earlier refusal would
        // also break the later cases.
        const QString caminho = dir.filePath(QStringLiteral("SAIDA.XML"));
        EXPECT_THROW(GravaPacote(caminho, c.p), ErroArquivo);
        // A refused write must not leave even a partial target file.
        EXPECT_FALSE(QFile::exists(caminho));
    }
    // Pasta inexistente: erro com o nome do arquivo.
    try {
        GravaPacote(QStringLiteral("/nao/existe/SAIDA.XML"), PacoteCompleto());
        ADD_FAILURE() << "não lançou";
    } catch (const ErroArquivo& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("/nao/existe/SAIDA.XML")));
    }
}

TEST(PacoteDados, LinhaCurtaGravaNulosNoFim)
{
    PacoteDados p;
    p.campos = {Campo("A", "i4"), Campo("B", "string", 5)};
    // The row has one value for two fields, and B is written as null.
    p.linhas = {LinhaPacote{{qlonglong(7)}, 0}};
    const PacoteDados lido = LePacoteBytes(SerializaPacote(p), QStringLiteral("x"));
    EXPECT_EQ(lido.valor(0, QStringLiteral("A")), QVariant(qlonglong(7)));
    EXPECT_TRUE(lido.valor(0, QStringLiteral("B")).isNull());
    // A row index past the end and an unknown field name both return a null QVariant instead of
    // throwing.
    EXPECT_TRUE(lido.valor(5, QStringLiteral("A")).isNull());
    EXPECT_TRUE(lido.valor(0, QStringLiteral("Z")).isNull());
}
