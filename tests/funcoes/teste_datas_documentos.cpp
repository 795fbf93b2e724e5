// Datas, CPF/CNPJ, contagem de linhas e Windows-1252.
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Datas, FormataDataENula)
{
    // FormataData writes day, month and a four-digit year with no separators, zero-padded, so year
    // 999 gives "0999". The date 1899-12-30 and an invalid QDate both count as null and give an
    // empty string. PreencheDireita then turns that empty string into a blank eight-character
    // field, while the following day formats normally.
    EXPECT_EQ(FormataData(QDate(2013, 3, 5)), QStringLiteral("05032013"));
    EXPECT_EQ(FormataData(QDate(2012, 12, 31)), QStringLiteral("31122012"));
    EXPECT_EQ(FormataData(QDate(999, 1, 1)), QStringLiteral("01010999"));
    EXPECT_EQ(FormataData(QDate(1899, 12, 30)), QString());
    EXPECT_EQ(FormataData(QDate()), QString());
    // Campo de data vazio no registro: oito brancos.
    EXPECT_EQ(PreencheDireita(8, FormataData(QDate(1899, 12, 30))), QStringLiteral("        "));
    EXPECT_EQ(FormataData(QDate(1899, 12, 31)), QStringLiteral("31121899"));

    EXPECT_TRUE(DataNula(QDate()));
    EXPECT_TRUE(DataNula(QDate(1899, 12, 30)));
    EXPECT_FALSE(DataNula(QDate(1899, 12, 29)));

    // DataValida is false for an invalid QDate and for the null date 1899-12-30.
    EXPECT_TRUE(DataValida(QDate(2012, 2, 29)));
    EXPECT_FALSE(DataValida(QDate(2013, 2, 29))); // QDate inválido
    EXPECT_FALSE(DataValida(QDate(1899, 12, 30)));
    EXPECT_FALSE(DataValida(QDate()));
}

TEST(Datas, UltimoDiaMes)
{
    struct {
        int mes, ano, dias;
    } casos[] = {{2, 2012, 29}, {2, 2013, 28}, {12, 2013, 31}, {1, 2013, 31}, {4, 2013, 30},
                 {2, 1900, 28}, {2, 2000, 29}, {11, 2014, 30}};
    // Leap years follow the Gregorian rule: 1900 is not a leap year because it is divisible by
    // 100, while 2000 is because it is divisible by 400.
    for (const auto& c : casos)
        EXPECT_EQ(UltimoDiaMes(c.mes, c.ano), c.dias) << c.mes << "/" << c.ano;
}

TEST(Documentos, CpfCnpj)
{
    struct {
        const char* texto;
        bool valido;
    } casos[] = {
        {"52998224725", true},
        {"529.982.247-25", true},
        {"52998224724", false},      // segundo dígito errado
        {"52998224715", false},      // primeiro dígito errado
        {"00000000604", true},       // resto 1: o dígito vale 0, não 10
        {"00000000614", false},
        {"00000000000", true},       // resto 0: 11 vira 0
        {"11222333000181", true},
        {"11.222.333/0001-81", true},
        {"11222333000182", false},
        {"11222333000191", false},
        {"", false},
        {"abc", false},
        {"5299822472", false},       // 10 dígitos: falta o último verificador
        {"1122233300018", false},    // 13 dígitos: idem
        {"529982247250", false},     // 12
        {"112223330001810", false},  // 15
    };
    // Punctuation is ignored, and 11 digits are checked as CPF and 14 as CNPJ; other lengths fail.
    // For "00000000604", the second check digit is worked out as follows. The first verifier 0 is
    // appended, the weighted sum is 6×3 + 0×2 = 18, the remainder mod 11 is 7, and the digit is 11
    // − 7 = 4.
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCpfCnpj(QString::fromUtf8(c.texto)), c.valido) << c.texto;

    // Chamadas diretas com outro tamanho não leem além do fim.
    EXPECT_FALSE(ValidaCpf(QStringLiteral("5299822472")));
    EXPECT_FALSE(ValidaCnpj(QStringLiteral("1122233300018")));
    // A dash standing where a digit should be also makes the direct CPF check fail.
    EXPECT_FALSE(ValidaCpf(QStringLiteral("529982247-5")));
    EXPECT_TRUE(ValidaCpf(QStringLiteral("52998224725")));
    EXPECT_TRUE(ValidaCnpj(QStringLiteral("11222333000181")));
}

TEST(Arquivo, ContaLinhasDepoisDaPrimeira)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    struct {
        const char* conteudo;
        int linhas;
    } casos[] = {
        {"CAB\r\nD1\r\nD2\r\nD3\r\nROD\r\n", 4},  // cabeçalho, três detalhes, rodapé
        {"CAB\r\nD1\r\nD2\r\nD3\r\nROD", 4},      // sem fim de linha no fim
        {"CAB\nD1\nROD\n", 2},
        {"CAB\rD1\rROD\r", 2},
        {"CAB\r\n", 0},
        {"CAB", 0},
        {"", 0},
        {"CAB\r\n\r\n", 1},
        {"CAB\r\n\r\n\r\nX", 3},
    };
    // n gives each case its own file name inside the folder.
    int n = 0;
    for (const auto& c : casos) {
        const QString caminho = pasta.filePath(QStringLiteral("a%1.txt").arg(n++));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
        f.close();
        // The header line is not counted. CR LF, a lone LF and a lone CR each end a line. A last
        // line without a terminator still counts, and so do empty lines, so "CAB\r\n\r\n" counts
        // 1.
        EXPECT_EQ(ContaLinhas(caminho), c.linhas) << QByteArray(c.conteudo).toPercentEncoding().constData();
    }

    // Arquivo maior que o bloco de leitura, com CR LF partido entre dois blocos.
    const QString grande = pasta.filePath(QStringLiteral("grande.txt"));
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The CR lands at offset 65535 and the LF at 65536. The long first line is the header, so only
    // the 10000 detail lines count. Counting the split pair as two breaks would give 10001.
    f.write(QByteArray(65535, 'x'));
    f.write("\r\n");
    for (int i = 0; i < 10000; ++i)
        f.write("linha de detalhe\r\n");
    f.close();
    EXPECT_EQ(ContaLinhas(grande), 10000);
}

TEST(Arquivo, ContaLinhasSemArquivoLancaErroArquivo)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nao_existe.txt"));
    try {
        ContaLinhas(caminho);
        FAIL() << "esperava ErroArquivo";
    } catch (const ErroArquivo& e) {
        // The error text must include the missing path.
        EXPECT_TRUE(e.texto().contains(caminho)) << e.texto().toStdString();
    }
    EXPECT_THROW(ContaLinhas(pasta.path()), ErroArquivo); // uma pasta não é arquivo
}

TEST(Windows1252, Tabela0x80a0x9F)
{
    // Bytes 0x80..0x9F do Windows-1252 (os cinco sem caractere ficam como o controle C1).
    const char16_t esperado[32] = {
        u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
        0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ',
    };
    // Each byte from 0x80 to 0x9F decodes to exactly one character and encodes back to the same
    // byte.
    for (int b = 0x80; b <= 0x9F; ++b) {
        const QByteArray byte(1, char(b));
        const QString texto = DeWindows1252(byte);
        ASSERT_EQ(texto.size(), 1);
        EXPECT_EQ(texto[0].unicode(), esperado[b - 0x80]) << "byte " << std::hex << b;
        EXPECT_EQ(ParaWindows1252(texto), byte) << "byte " << std::hex << b;
    }
}

TEST(Windows1252, IdaEVolta)
{
    // Decoding and re-encoding every byte value must give back the original 256 bytes.
    QByteArray todos(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        todos[i] = char(i);
    EXPECT_EQ(ParaWindows1252(DeWindows1252(todos)), todos);

    // The euro sign, the en dash and the curly quotes map to single bytes, and decoding those
    // bytes restores the original text.
    const QString texto = QString::fromUtf16(u"Ação €10 – “São João” ñ Ü ÿ");
    const QByteArray bytes = ParaWindows1252(texto);
    EXPECT_EQ(bytes, QByteArray("A\xE7\xE3o \x80" "10 \x96 \x93S\xE3o Jo\xE3o\x94 \xF1 \xDC \xFF"));
    EXPECT_EQ(DeWindows1252(bytes), texto);
}

// Characters with no single-byte code become '?': a CJK ideograph, an emoji, and U+0080 and
// U+009F. The last two become '?' even though the bytes 0x80 and 0x9F decode to other characters.
TEST(Windows1252, SemCorrespondenciaViraInterrogacao)
{
    // Um caractere fora do plano básico (par de substitutos) vira um único '?'.
    EXPECT_EQ(ParaWindows1252(QString::fromUtf16(u"a中b😀c\u0080\u009F")), QByteArray("a?b?c??"));
    // Empty input gives empty output in both directions.
    EXPECT_EQ(ParaWindows1252(QString()), QByteArray());
    EXPECT_EQ(DeWindows1252(QByteArray()), QString());
}
