// Funções de largura, número e texto: o comportamento nas pontas faz parte do formato dos
// arquivos do SIGA (lado do corte, lado do preenchimento, o que é retirado).
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Funcoes.h"

#include <gtest/gtest.h>

namespace {

// Describes one case for a width function: the input text, the target width and the expected
// result. All three are UTF-16 literals, so accented text passes through intact.
struct CasoLargura {
    const char16_t* texto;
    int largura;
    const char16_t* esperado;
};

// Runs the function on every case and, on a mismatch, reports the function name, the text and the
// width. funcao is called as (texto, largura), so functions taking (largura, texto) are wrapped in
// lambdas by the callers.
template <typename F>
void confere(const char* nome, F funcao, std::initializer_list<CasoLargura> casos)
{
    for (const CasoLargura& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(funcao(texto, c.largura), QString::fromUtf16(c.esperado))
            << nome << "(\"" << texto.toStdString() << "\", " << c.largura << ")";
    }
}

} // namespace

TEST(Largura, PreencheDireitaCortaADireitaECompletaComBrancos)
{
    // PreencheDireita keeps the first characters of an overlong text and pads a short one with
    // blanks on the right; a width of zero or less gives an empty string. For example, "AB" at
    // width 4 becomes "AB" followed by two blanks.
    confere("PreencheDireita", [](const QString& t, int w) { return PreencheDireita(w, t); },
            {{u"ABCDEF", 4, u"ABCD"},
             {u"AB", 4, u"AB  "},
             {u"", 3, u"   "},
             {u"ABCD", 4, u"ABCD"},
             {u"ABC", 0, u""},
             {u"ABC", -2, u""}});
}

TEST(Largura, PreencheEsquerdaAlinhaADireitaMasCortaADireita)
{
    // Although it pads on the left, an overlong text is still cut on the right: "ABCDEF" at width
    // 4 gives "ABCD", not "CDEF".
    confere("PreencheEsquerda", [](const QString& t, int w) { return PreencheEsquerda(w, t); },
            {{u"ABCDEF", 4, u"ABCD"}, {u"AB", 4, u"  AB"}, {u"", 2, u"  "}, {u"ABCD", 4, u"ABCD"}});
}

TEST(Largura, NumeroAlinhadoTiraZerosEsquerdaEAlinha)
{
    // NumeroAlinhado keeps only the digits, drops leading zeros, then right-aligns with blanks and
    // cuts on the right. "0000" keeps a single "0". "ABC" has no digits and becomes all blanks.
    // "a0b0c7" reduces to "007", then to "7". The 21-character input still yields "12", so zeros
    // are dropped before the cut.
    confere("NumeroAlinhado", NumeroAlinhado,
            {{u"00123", 4, u" 123"},
             {u"12345", 4, u"1234"},
             {u"0000", 3, u"  0"},
             {u"ABC", 3, u"   "},
             {u"", 2, u"  "},
             {u"1.234-5", 8, u"   12345"},
             {u"a0b0c7", 3, u"  7"},
             {u"000000000000000000012", 5, u"   12"}});
}

TEST(Largura, ZerosEsquerdaGuardaOsDigitosDaDireita)
{
    // ZerosEsquerda keeps only the digits, left-pads them with zeros and, when too long, keeps the
    // rightmost ones: "1234567" at width 4 gives "4567". Blanks and dashes are dropped, so "12 34"
    // becomes "1234".
    confere("ZerosEsquerda", ZerosEsquerda,
            {{u"12-34", 6, u"001234"},
             {u"1234567", 4, u"4567"},
             {u"", 3, u"000"},
             {u"ABC", 2, u"00"},
             {u"1234", 4, u"1234"},
             {u"12 34", 4, u"1234"},
             {u"12", 0, u""}});
}

TEST(Largura, AlinhaDireitaGuardaOsCaracteresDaDireita)
{
    // On overflow this keeps the right end, unlike PreencheEsquerda: "ABCDEF" at width 4 gives
    // "CDEF".
    confere("AlinhaDireita", AlinhaDireita,
            {{u"AB", 4, u"  AB"}, {u"ABCDEF", 4, u"CDEF"}, {u"ABCD", 4, u"ABCD"}, {u"", 2, u"  "}});
}

TEST(Largura, DireitaEspacosRepeteCaractere)
{
    // Direita returns the last n characters, the whole text when n exceeds its length, and empty
    // when n is zero or negative. Espacos and RepeteCaractere likewise return empty for counts
    // below 1.
    confere("Direita", Direita, {{u"ABCDEF", 2, u"EF"}, {u"AB", 5, u"AB"}, {u"AB", 0, u""}, {u"AB", -1, u""}});
    EXPECT_EQ(Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(Espacos(0), QString());
    EXPECT_EQ(Espacos(-4), QString());
    EXPECT_EQ(RepeteCaractere(3, u'0'), QStringLiteral("000"));
    EXPECT_EQ(RepeteCaractere(0, u'X'), QString());
    EXPECT_EQ(RepeteCaractere(-1, u'X'), QString());
}

TEST(Numeros, FormataDecimalComVirgulaSemMilhar)
{
    // Each case holds a number of decimals, a value and the expected text. The text uses a comma
    // for decimals and no thousands grouping.
    struct {
        int decimais;
        double valor;
        const char* esperado;
    } casos[] = {
        {2, 1234.5, "1234,50"},
        {2, -12.3, "-12,30"},
        {2, 0.0, "0,00"},
        {2, 1234567.891, "1234567,89"},
        {2, 0.125, "0,13"},   // 0,125 é exato em binário: arredonda para longe do zero
        {0, 2.5, "3"},
        {3, 1.0, "1,000"},
        {2, -0.001, "0,00"},  // zero não leva sinal
        {2, 987654321012.34, "987654321012,34"},
    };
    // Exact binary halves round away from zero: 0.125 gives "0,13" and 2.5 gives "3". A value that
    // rounds to zero prints without a minus sign. The 12-digit integer part must come through with
    // its cents intact.
    for (const auto& c : casos)
        EXPECT_EQ(FormataDecimal(c.decimais, c.valor), QString::fromUtf8(c.esperado))
            << c.valor << " com " << c.decimais << " decimais";
}

TEST(Numeros, FormataValorEmCentavosComZeroNoLugarDoSinal)
{
    // FormataValor keeps the digits of a formatted amount, which gives cents, left-pads them with
    // zeros and keeps the rightmost digits when too long. A minus sign holds a "0" at the left.
    // For "-1.234,56" at width 5, the digits 123456 keep "3456" behind that "0", giving "03456";
    // without the sign the result would be "23456".
    confere("FormataValor", FormataValor,
            {{u"1.234,56", 10, u"0000123456"},
             {u"-12,30", 6, u"001230"},
             {u"", 3, u"000"},
             {u"-5,50", 8, u"00000550"},
             {u" -1,00", 4, u"0100"},
             {u"-1.234,56", 5, u"03456"},   // negativo mais longo: perde os da esquerda, o "0" fica
             {u"-", 3, u"000"},
             {u"-7", 1, u"0"},
             {u"99,99", 3, u"999"}});
    // O caminho comum dos geradores: valor -> FormataDecimal(2) -> FormataValor.
    EXPECT_EQ(FormataValor(FormataDecimal(2, 1500.5), 16), QStringLiteral("0000000000150050"));
    // The sign is lost on the way: -1500.5 and 1500.5 produce the same 16-digit field.
    EXPECT_EQ(FormataValor(FormataDecimal(2, -1500.5), 16), QStringLiteral("0000000000150050"));
}

TEST(Numeros, SoNumerosEhDigito)
{
    // SoNumeros keeps only ASCII '0' to '9', in order and including leading zeros. Other Unicode
    // digits are dropped.
    EXPECT_EQ(SoNumeros(QStringLiteral("a1b2-3 4")), QStringLiteral("1234"));
    EXPECT_EQ(SoNumeros(QStringLiteral("abc")), QString());
    EXPECT_EQ(SoNumeros(QStringLiteral("0042")), QStringLiteral("0042"));
    EXPECT_EQ(SoNumeros(QString::fromUtf16(u"١٢")), QString()); // só "0" a "9" são dígitos

    struct {
        const char* texto;
        bool esperado;
    } casos[] = {{"5", true}, {"0", true}, {"", false}, {"a", false}, {" ", false},
                 {"12", true}, {"13", false}, {"0123456789", true}, {"-1", false}};
    // EhDigito is false for empty text and for any non-digit. "12" and "0123456789" pass while
    // "13" fails, so the result does not depend only on each character being a digit.
    for (const auto& c : casos)
        EXPECT_EQ(EhDigito(QString::fromUtf8(c.texto)), c.esperado) << '"' << c.texto << '"';
}

TEST(Numeros, NumeroAno)
{
    struct {
        const char* texto;
        const char* separador;
        const char* exercicio;
        const char* esperado;
    } casos[] = {
        {"12/2013", "/", "2013", "0012/13"},
        {"12", "/", "2013", "0012/13"},
        {"7", "/", "2014", "0007/14"},
        {"   ", "/", "2013", ""},
        {"", "/", "2013", ""},
        {"5-2012", "-", "2013", "0005/12"},
        {"12/2013 ", "/", "2013", "0012/13"},
        {"123456/2011", "/", "2013", "3456/11"},
        {"12/2013", "", "2014", "2013/14"},  // separador vazio não ocorre
    };
    // NumeroAno returns a four-digit number, a slash and a two-digit year. Without a separator in
    // the text, the year comes from the exercise, so "12" with 2013 gives "0012/13". With one, the
    // year after the separator is used and the number keeps its rightmost four digits ("123456"
    // gives "3456"). The output uses "/" even when the input used "-". Blank or empty text gives
    // empty.
    for (const auto& c : casos)
        EXPECT_EQ(NumeroAno(QString::fromUtf8(c.texto), QString::fromUtf8(c.separador),
                            QString::fromUtf8(c.exercicio)),
                  QString::fromUtf8(c.esperado))
            << '"' << c.texto << "\" separador \"" << c.separador << '"';
}

TEST(Numeros, FormataNumeroGeral)
{
    struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {1.5, "1,5"},
        {2.0, "2"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.01, "0,01"},
        {123.45, "123,45"},
        {-3.25, "-3,25"},
        {1234567.89, "1234567,89"},
        {1000.0, "1000"},
        {0.1 + 0.2, "0,3"},            // 15 algarismos significativos
        {0.00001, "0,00001"},
        {0.0000015, "1,5E-6"},
        {1e20, "1E20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
    };
    // FormataNumeroGeral prints at most 15 significant digits, with a comma and no trailing zeros,
    // so -0.0 shows as "0". Very small or very large magnitudes switch to E notation, with no plus
    // sign and no padding in the exponent: 1e20 gives "1E20". A 16-digit integer rounds to 15
    // digits in E form, while a 15-digit integer stays plain.
    for (const auto& c : casos)
        EXPECT_EQ(FormataNumeroGeral(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(Textos, LimpaTexto)
{
    struct {
        const char16_t* texto;
        const char16_t* esperado;
    } casos[] = {
        {u" São  Paulo - d'Oeste ", u"SAO PAULO DOESTE"},
        {u"a   b", u"A  B"},                   // três brancos viram dois
        {u"a    b", u"A  B"},                  // quatro, dois
        {u"a     b", u"A   B"},                // cinco, três
        {u"\"x\"\\/y", u"XY"},
        {u"linha1\r\nlinha2", u"LINHA1\nLINHA2"},  // o LF fica
        {u" \t\n ab \n\t", u"AB"},
        {u"Ação é ÑOÑO", u"ACAO E NONO"},
        {u"straße Æ", u"STRAßE Æ"},            // só a tabela de acentos e a..z
        {u"", u""},
        {u"  -  ", u""},
        {u"Rua 7-A, nº 10", u"RUA 7A, Nº 10"},
    };
    // LimpaTexto uppercases a..z, removes accents by the table and drops quotes, backslash, slash,
    // apostrophe, dash and CR. It trims surrounding blanks, tabs and newlines but keeps an inner
    // LF. Runs of blanks shrink as the cases show: 3 to 2, 4 to 2, 5 to 3.
    for (const auto& c : casos)
        EXPECT_EQ(LimpaTexto(QString::fromUtf16(c.texto)), QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.texto).toStdString();
}

TEST(Textos, RemoveAcentosPelaTabela)
{
    EXPECT_EQ(RemoveAcentos(QString::fromUtf16(
                  u"áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ")),
              QStringLiteral("aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY"));
    // Fora da tabela, nada muda.
    const QString fora = QString::fromUtf16(u"ÆØßæøðÐþÞ×÷Ÿ€ªº abc 123");
    // RemoveAcentos replaces only the listed accented letters with their base letter, keeping
    // case. Every other character, ASCII or not, passes through unchanged.
    EXPECT_EQ(RemoveAcentos(fora), fora);
}

TEST(Textos, QuebrasEspacosBrancoMaiusculas)
{
    // RemoveQuebras drops both CR and LF. RemoveEspacos drops only blanks and keeps the tab.
    // TextoEmBranco is true only for empty or all-blank text, and a tab does not count as blank.
    // Maiusculas converts only a..z, leaving ç and ã lowercase.
    EXPECT_EQ(RemoveQuebras(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("abc"));
    EXPECT_EQ(RemoveQuebras(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(RemoveEspacos(QStringLiteral(" a b\tc ")), QStringLiteral("ab\tc"));
    EXPECT_TRUE(TextoEmBranco(QString()));
    EXPECT_TRUE(TextoEmBranco(QStringLiteral("   ")));
    EXPECT_FALSE(TextoEmBranco(QStringLiteral(" a ")));
    EXPECT_FALSE(TextoEmBranco(QStringLiteral("\t")));
    EXPECT_EQ(Maiusculas(QString::fromUtf16(u"aBz-ção")), QString::fromUtf16(u"ABZ-çãO"));
}
