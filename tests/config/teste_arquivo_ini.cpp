// INI com a semântica do perfil do Windows: leitura, padrões e gravação que preserva o resto.
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "config/ArquivoIni.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture that gives each test its own temporary folder. Its helpers write and read raw bytes
// there, so assertions compare exact file contents, including line endings and encoding.
class ArquivoIniTeste : public ::testing::Test {
protected:
    // If the temporary folder could not be created, every path below would point nowhere, so the
    // test stops here.
    void SetUp() override { ASSERT_TRUE(m_pasta.isValid()); }

    // escreve, bytes and caminho all default to teste.ini. A test that names no file always works
    // on that same file.
    QString caminho(const QString& nome = QStringLiteral("teste.ini")) const { return m_pasta.filePath(nome); }

    // Writes the bytes with no encoding or line-ending conversion, so the test decides exactly
    // what the INI reader sees.
    void escreve(const QByteArray& bytes, const QString& nome = QStringLiteral("teste.ini")) const
    {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Returns an empty array when the file cannot be opened, so a missing file and an empty file
    // compare equal through this helper.
    QByteArray bytes(const QString& nome = QStringLiteral("teste.ini")) const
    {
        QFile f(caminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_pasta;
};

// Sample file with CR LF endings and non-ASCII comment bytes. It also has a key padded with blanks
// on both sides, an empty value and a quoted value. A blank line and a comment then lead to a
// second section that repeats a key name in different case.
const QByteArray kVoraIni = "; configura\xE7\xE3o da su\xEDte (Windows-1252)\r\n"
                            "[VORA]\r\n"
                            "Ano=2013\r\n"
                            "  Servidor =  srv01  \r\n"
                            "Vazio=\r\n"
                            "Aspas=\"C:\\Arquivos de Programas\\x\"\r\n"
                            "\r\n"
                            "; outra seção\r\n"
                            "[Outra]\r\n"
                            "ano=1999\r\n";

} // namespace

// Lookups ignore case and surrounding blanks in section names and key names. Each row passes the
// same default, and a failing row reports its section and key.
TEST_F(ArquivoIniTeste, LeSemDistinguirMaiusculasComPadraoEAparado)
{
    escreve(kVoraIni);
    const ArquivoIni ini(caminho());
    struct {
        const char* secao;
        const char* chave;
        const char* esperado;
    } casos[] = {
        {"VORA", "Ano", "2013"},
        {"vora", "ANO", "2013"},
        {" Vora ", "ano", "2013"},
        {"VORA", "servidor", "srv01"},       // brancos em volta da chave e do valor
        {"VORA", "Vazio", ""},               // presente e vazio: não é o padrão
        {"VORA", "Aspas", "C:\\Arquivos de Programas\\x"},
        {"VORA", "Falta", "padrão"},
        {"Falta", "Ano", "padrão"},
        {"OUTRA", "Ano", "1999"},            // a chave da outra seção não se mistura
    };
    // The default "padrão" comes back only for an absent key or section. Vazio returns "", which
    // proves that an empty value is not treated as missing. The Aspas row shows the surrounding
    // quotes are stripped.
    for (const auto& c : casos)
        EXPECT_EQ(ini.le(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave), QStringLiteral("padrão")),
                  QString::fromUtf8(c.esperado))
            << c.secao << "/" << c.chave;
    // Section names also ignore case, so "outra" finds [Outra]. An unknown name gives false.
    EXPECT_TRUE(ini.existeSecao(QStringLiteral("outra")));
    EXPECT_FALSE(ini.existeSecao(QStringLiteral("DOVAR")));
    // Without a default argument, a missing key yields a null QString.
    EXPECT_EQ(ini.le(QStringLiteral("VORA"), QStringLiteral("Falta")), QString());
}

// A missing file behaves like an empty one: every read returns its default and no section exists.
TEST_F(ArquivoIniTeste, ArquivoAusenteLeOPadrao)
{
    const ArquivoIni ini(caminho(QStringLiteral("nao_existe.ini")));
    EXPECT_EQ(ini.le(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_TRUE(ini.leBool(QStringLiteral("VORA"), QStringLiteral("Ano"), true));
    EXPECT_FALSE(ini.existeSecao(QStringLiteral("VORA")));
    // Constructing the object and reading from it must not create the file. Only a write creates
    // it.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("nao_existe.ini")))); // ler não cria
}

// Rows cover True/False in any case and 1/0. A non-zero number such as 2 reads as true.
// Unrecognised text such as sim, and a missing key, return whatever default is passed.
TEST_F(ArquivoIniTeste, LeBool)
{
    escreve("[S]\nA=True\nB=false\nC=1\nD=0\nE=TRUE\nF=FaLsE\nG=sim\nH=\nI=2\n");
    const ArquivoIni ini(caminho());
    struct {
        const char* chave;
        bool padrao;
        bool esperado;
    } casos[] = {
        {"A", false, true}, {"B", true, false}, {"C", false, true}, {"D", true, false},
        {"E", false, true}, {"F", true, false}, {"G", true, true},  {"G", false, false},
        {"H", true, true},  {"I", false, true}, {"Z", true, true},  {"Z", false, false},
    };
    // The call uses section "s" while the file has [S], so every row also checks that section
    // lookup ignores case.
    for (const auto& c : casos)
        EXPECT_EQ(ini.leBool(QStringLiteral("s"), QString::fromUtf8(c.chave), c.padrao), c.esperado)
            << c.chave << " padrão " << c.padrao;
}

// Changing an existing key rewrites only the value part of that one line. The leading blanks, the
// key's original case and the spacing around "=" stay, and the trailing blanks after the old value
// are dropped. Every other byte is unchanged.
TEST_F(ArquivoIniTeste, GravarChaveExistentePreservaTodoORestoByteAByte)
{
    escreve(kVoraIni);
    ArquivoIni ini(caminho());
    ini.grava(QStringLiteral("vora"), QStringLiteral("SERVIDOR"), QStringLiteral("srv02"));
    QByteArray esperado = kVoraIni;
    // Worked example: "  Servidor =  srv01  \r\n" becomes "  Servidor =  srv02\r\n". The key is
    // still spelled Servidor even though grava was called with SERVIDOR.
    esperado.replace("  Servidor =  srv01  \r\n", "  Servidor =  srv02\r\n");
    EXPECT_EQ(bytes(), esperado);
    // The same object then returns the new value, so a write is reflected in later reads through
    // it.
    EXPECT_EQ(ini.le(QStringLiteral("VORA"), QStringLiteral("Servidor")), QStringLiteral("srv02"));
}

// A new key goes right after the last key line of its section. It lands before the blank line and
// the comment that precede [Outra], and uses the file's CR LF ending.
TEST_F(ArquivoIniTeste, GravarChaveNovaEntraDepoisDaUltimaChaveDaSecao)
{
    escreve(kVoraIni);
    // The static Grava writes without keeping an ArquivoIni object around.
    ArquivoIni::Grava(caminho(), QStringLiteral("VORA"), QStringLiteral("DLL"), QStringLiteral("fbclient.dll"));
    QByteArray esperado = kVoraIni;
    esperado.replace("Aspas=\"C:\\Arquivos de Programas\\x\"\r\n",
                     "Aspas=\"C:\\Arquivos de Programas\\x\"\r\nDLL=fbclient.dll\r\n");
    EXPECT_EQ(bytes(), esperado);
}

// A section that does not exist is appended at the end of the file. It is preceded by a blank line
// and uses the file's own line ending.
TEST_F(ArquivoIniTeste, GravarSecaoNovaVaiParaOFim)
{
    escreve(kVoraIni);
    ArquivoIni::Grava(caminho(), QStringLiteral("DOVAR"), QStringLiteral("NOME"), QStringLiteral("Fulano"));
    EXPECT_EQ(bytes(), kVoraIni + "\r\n[DOVAR]\r\nNOME=Fulano\r\n");
    // The static Le reads the new section back with different case, which confirms the appended
    // text parses.
    EXPECT_EQ(ArquivoIni::Le(caminho(), QStringLiteral("dovar"), QStringLiteral("nome")), QStringLiteral("Fulano"));
}

// A file that did not exist is created with CR LF endings. The second grava adds its key to the
// section the first call created, in call order.
TEST_F(ArquivoIniTeste, ArquivoNovoEmWindows1252ComCrLf)
{
    const QString novo = caminho(QStringLiteral("TCEBAPARAM.INI"));
    ArquivoIni ini(novo);
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("NOME"), QString::fromUtf16(u"João €"));
    ini.grava(QStringLiteral("DOVAR"), QStringLiteral("CPF"), QStringLiteral("123"));
    // The expected bytes are the single-byte encoding of the value given to the first grava, with
    // one byte for each non-ASCII character.
    EXPECT_EQ(bytes(QStringLiteral("TCEBAPARAM.INI")), QByteArray("[DOVAR]\r\nNOME=Jo\xE3o \x80\r\nCPF=123\r\n"));
    // Nenhum temporário fica para trás.
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TCEBAPARAM.INI")});
}

// An LF file keeps LF. If the last line has no line ending, it stays that way when a key is
// appended to the last section.
TEST_F(ArquivoIniTeste, FimDeLinhaLfEArquivoSemFimDeLinhaFinal)
{
    escreve("[A]\nx=1\n\n[B]\ny=2");
    ArquivoIni::Grava(caminho(), QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3"));
    // z=3 follows y=2: an LF is inserted between them, and no trailing LF is added.
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\n\n[B]\ny=2\nz=3"));
    ArquivoIni::Grava(caminho(), QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));
    // w=4 goes after x=1, the last key of [A], and before the blank line that separates the
    // sections.
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\nw=4\n\n[B]\ny=2\nz=3"));
    ArquivoIni::Grava(caminho(), QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
    // A new section at the end is separated differently. An LF closes z=3, then comes a blank
    // line, and the new lines each end with LF.
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\nw=4\n\n[B]\ny=2\nz=3\n\n[C]\nk=v\n"));
}

// A file whose non-ASCII bytes are read as Windows-1252 is written back in Windows-1252. The
// untouched comment and the OBS line keep their original bytes.
TEST_F(ArquivoIniTeste, Windows1252LidoEGravadoComo1252)
{
    escreve("; \xC1rea de dados\r\n[PCMBA]\r\nBLOCO_NOTAS=C:\\Edi\xE7\xE3o\\notepad.exe\r\nOBS=S\xE3o Paulo \x96 BA\r\n");
    ArquivoIni ini(caminho());
    EXPECT_EQ(ini.le(QStringLiteral("PCMBA"), QStringLiteral("BLOCO_NOTAS")),
              QString::fromUtf16(u"C:\\Edição\\notepad.exe"));
    EXPECT_EQ(ini.le(QStringLiteral("PCMBA"), QStringLiteral("OBS")), QString::fromUtf16(u"São Paulo – BA"));
    ini.grava(QStringLiteral("PCMBA"), QStringLiteral("BLOCO_NOTAS"), QString::fromUtf16(u"/usr/bin/ação"));
    EXPECT_EQ(bytes(), QByteArray("; \xC1rea de dados\r\n[PCMBA]\r\nBLOCO_NOTAS=/usr/bin/a\xE7\xE3o\r\n"
                                  "OBS=S\xE3o Paulo \x96 BA\r\n"));
}

// UTF-8 input stays UTF-8 when rewritten. A BOM that was present is kept, and a missing one is not
// added.
TEST_F(ArquivoIniTeste, Utf8ComESemBomContinuaUtf8)
{
    const QByteArray utf8 = QString::fromUtf16(u"[S]\r\nNome=João\r\n").toUtf8();
    // The loop runs once without the BOM and once with it; the failure message says which run
    // failed.
    for (const QByteArray& bom : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        escreve(bom + utf8);
        ArquivoIni ini(caminho());
        EXPECT_EQ(ini.le(QStringLiteral("S"), QStringLiteral("Nome")), QString::fromUtf16(u"João"));
        ini.grava(QStringLiteral("S"), QStringLiteral("Cidade"), QString::fromUtf16(u"Salvador – Ação"));
        EXPECT_EQ(bytes(), bom + QString::fromUtf16(u"[S]\r\nNome=João\r\nCidade=Salvador – Ação\r\n").toUtf8())
            << "BOM: " << !bom.isEmpty();
    }
    // Só ASCII conta como Windows-1252.
    escreve("[S]\r\nNome=Jose\r\n");
    // A file with only ASCII bytes is treated as Windows-1252, so a non-ASCII value written into
    // it becomes a single byte.
    ArquivoIni::Grava(caminho(), QStringLiteral("S"), QStringLiteral("Nome"), QString::fromUtf16(u"José"));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nNome=Jos\xE9\r\n"));
}

// Both objects are built before anything is written. Each grava reads the file again before
// writing, so the second call keeps a=1 from the first.
TEST_F(ArquivoIniTeste, GravarReleOArquivoEQuebraDeLinhaNaoCriaOutraLinha)
{
    ArquivoIni primeiro(caminho());
    ArquivoIni segundo(caminho());
    primeiro.grava(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
    segundo.grava(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("linha1\r\nlinha2"));
    // In a value, CR and LF each become one blank, so "linha1\r\nlinha2" is stored as "linha1
    // linha2" on a single line.
    EXPECT_EQ(bytes(), QByteArray("[S]\r\na=1\r\nb=linha1  linha2\r\n"));
}

// A write into a folder that does not exist throws ErroArquivo, and the error text contains the
// full target path.
TEST_F(ArquivoIniTeste, GravarEmPastaInexistenteLancaErroArquivo)
{
    const QString semPasta = m_pasta.filePath(QStringLiteral("falta/teste.ini"));
    try {
        ArquivoIni::Grava(semPasta, QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        // This line is reached only if Grava returned without throwing.
        FAIL() << "esperava ErroArquivo";
    } catch (const ErroArquivo& e) {
        EXPECT_TRUE(e.texto().contains(semPasta)) << e.texto().toStdString();
    }
}

// Várias chaves numa gravação só: o resultado é o de `grava` chave a chave, com todas as
// regras (caixa das chaves, linhas preservadas, fim de linha, codificação).
TEST_F(ArquivoIniTeste, GravarVariasChavesDeUmaVezIgualAGravarUmaAUma)
{
    // The same list goes through grava one key at a time and through gravaVarios. It covers an
    // existing key in other case, a new key, a backslash path, a repeated key and a value with a
    // line break.
    const QVector<QPair<QString, QString>> pares = {
        {QStringLiteral("nome"), QString::fromUtf16(u"José da Conceição")},  // chave existente, outra caixa
        {QStringLiteral("CPF"), QStringLiteral("123")},                       // chave nova
        {QStringLiteral("CAMINHO"), QStringLiteral("C:\\saída\\")},
        {QStringLiteral("Cheio"), QStringLiteral("True")},
        {QStringLiteral("CPF"), QStringLiteral("456")},                       // repetida: vale a última
        {QStringLiteral("OBS"), QStringLiteral("linha1\r\nlinha2")},          // quebra vira branco
    };
    // Each starting state is written to both files so both paths begin from identical bytes. An
    // empty array means neither file exists.
    const struct {
        const char* caso;
        QByteArray inicial;  // vazio = arquivo ausente
    } casos[] = {
        {"arquivo ausente", QByteArray()},
        {"Windows-1252, CR LF, comentários, seção no meio",
         "; par\xE2metros\r\n[OUTRA]\r\nNOME=fica\r\n\r\n[DOVAR]\r\n  NOME =  antigo  \r\n; fim da se\xE7\xE3o\r\n\r\n"
         "[FIM]\r\nx=1\r\n"},
        {"LF sem fim de linha no fim", "[dovar]\nNome=velho\nTIPO=1"},
        {"seção ausente, sem fim de linha", "[VORA]\nAno=2013"},
        {"UTF-8 com BOM", "\xEF\xBB\xBF[DOVAR]\r\nNOME=Jo\xC3\xA3o\r\n"},
        {"UTF-8 sem BOM", "[DOVAR]\nCIDADE=S\xC3\xA3o Paulo\n"},
    };
    for (const auto& c : casos) {
        const QString umaAUma = caminho(QStringLiteral("uma_a_uma.ini"));
        const QString deUmaVez = caminho(QStringLiteral("de_uma_vez.ini"));
        // Removes the files left by the previous case so each case starts fresh.
        QFile::remove(umaAUma);
        QFile::remove(deUmaVez);
        if (!c.inicial.isEmpty()) {
            escreve(c.inicial, QStringLiteral("uma_a_uma.ini"));
            escreve(c.inicial, QStringLiteral("de_uma_vez.ini"));
        }
        ArquivoIni sequencial(umaAUma);
        for (const auto& [chave, valor] : pares)
            sequencial.grava(QStringLiteral("DOVAR"), chave, valor);
        ArquivoIni lote(deUmaVez);
        lote.gravaVarios(QStringLiteral("DOVAR"), pares);

        // Byte-for-byte equality is the contract: gravaVarios must produce exactly what the
        // sequence of grava calls produces.
        EXPECT_EQ(bytes(QStringLiteral("de_uma_vez.ini")), bytes(QStringLiteral("uma_a_uma.ini"))) << c.caso;
        // CPF appears twice in pares, and the later value 456 is the one kept.
        EXPECT_EQ(lote.le(QStringLiteral("DOVAR"), QStringLiteral("CPF")), QStringLiteral("456")) << c.caso;
        EXPECT_EQ(ArquivoIni::Le(deUmaVez, QStringLiteral("dovar"), QStringLiteral("NOME")),
                  QString::fromUtf16(u"José da Conceição"))
            << c.caso;
    }
}

// An existing key keeps its leading blanks and lowercase name, and loses the trailing blanks after
// its value. New keys follow the last key, TIPO=1, in list order and before the comment.
TEST_F(ArquivoIniTeste, GravarVariasChavesPreservaOResto)
{
    escreve("; par\xE2metros\r\n[DOVAR]\r\n  nome =  antigo  \r\nTIPO=1\r\n; coment\xE1rio\r\n\r\n[FIM]\r\nx=1\r\n");
    ArquivoIni ini(caminho());
    ini.gravaVarios(QStringLiteral("dovar"), {{QStringLiteral("NOME"), QString::fromUtf16(u"João")},
                                              {QStringLiteral("CPF"), QStringLiteral("123")},
                                              {QStringLiteral("CHEIO"), QStringLiteral("False")}});
    EXPECT_EQ(bytes(), QByteArray("; par\xE2metros\r\n[DOVAR]\r\n  nome =  Jo\xE3o\r\nTIPO=1\r\nCPF=123\r\nCHEIO=False\r\n"
                                  "; coment\xE1rio\r\n\r\n[FIM]\r\nx=1\r\n"));
    // Nenhum temporário fica para trás.
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("teste.ini")});
}

// An empty list writes nothing and does not create the file. A non-empty list aimed at a missing
// folder throws ErroArquivo.
TEST_F(ArquivoIniTeste, GravarVariasChavesVaziaNaoCriaOArquivoEFalhaLancaErroArquivo)
{
    ArquivoIni(caminho()).gravaVarios(QStringLiteral("DOVAR"), {});
    EXPECT_FALSE(QFile::exists(caminho()));

    const QString semPasta = m_pasta.filePath(QStringLiteral("falta/TCEBAPARAM.INI"));
    EXPECT_THROW(ArquivoIni(semPasta).gravaVarios(QStringLiteral("DOVAR"), {{QStringLiteral("NOME"), QStringLiteral("x")}}),
                 ErroArquivo);
}

// Um INI que existe mas não pode ser lido nunca é regravado: gravar só as chaves dadas perderia
// as outras seções. Como root a permissão não impede a leitura: a gravação roda como "nobody".
TEST_F(ArquivoIniTeste, IlegivelNuncaERegravado)
{
    escreve(kVoraIni);
    // The folder is opened to every user, so the file's write-only mode is the only thing that
    // blocks reading it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_pasta.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(caminho()).constData(), 0200), 0);
    // Root ignores file modes. The effective uid is switched before opening and switched back
    // afterwards, so the mode really applies during the attempt.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::seteuid(65534), 0);
    // erro and motivo are filled inside the try block so they can be checked after the permissions
    // are restored.
    QString erro;
    QString motivo;
    try {
        ArquivoIni ini(caminho());
        motivo = ini.motivoIlegivel();
        ini.grava(QStringLiteral("DOVAR"), QStringLiteral("NOME"), QStringLiteral("x"));
    } catch (const ErroArquivo& e) {
        erro = e.texto();
    }
    // The uid and file mode are restored before any check. This keeps later steps and the
    // temporary folder cleanup able to read the file.
    if (root)
        ASSERT_EQ(::seteuid(0), 0);
    ::chmod(QFile::encodeName(caminho()).constData(), 0600);
    // motivoIlegivel holds the reason recorded at construction. grava refuses with a message that
    // names it, and the file keeps its original bytes.
    EXPECT_EQ(motivo, QStringLiteral("permissão negada"));
    EXPECT_TRUE(erro.contains(QStringLiteral("não pôde ser lido (permissão negada) e não foi regravado"))) << erro.toStdString();
    EXPECT_EQ(bytes(), kVoraIni);
}
