// CaminhoSistema: as duas tabelas de códigos (instalação local e com servidor), a criação
// das pastas e a pasta da instalação (VORA_DIR).
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "config/CaminhoSistema.h"
#include "config/PastaInstalacao.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture that creates a temporary root with a prog folder and points VORA_DIR at it.
// PastaInstalacao and the vora.ini lookup then resolve inside the test folder.
class CaminhoSistemaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        // Saves whether VORA_DIR existed as well as its value, so TearDown can unset it instead of
        // leaving it set to empty.
        m_tinhaVoraDir = qEnvironmentVariableIsSet("VORA_DIR");
        m_voraDirAntes = qgetenv("VORA_DIR");
        // canonicalPath resolves symlinks in the temporary path, so expected strings match the
        // real locations the code works with.
        m_raiz = QDir(m_pasta.path()).canonicalPath();
        ASSERT_TRUE(QDir(m_raiz).mkdir(QStringLiteral("prog")));
        m_instalacao = m_raiz + QStringLiteral("/prog/");
        // Sem a barra final: PastaInstalacao acrescenta.
        qputenv("VORA_DIR", (m_raiz + QStringLiteral("/prog")).toUtf8());
    }

    void TearDown() override
    {
        // Restores the environment as it was, so later tests see the original VORA_DIR or none.
        if (m_tinhaVoraDir)
            qputenv("VORA_DIR", m_voraDirAntes);
        else
            qunsetenv("VORA_DIR");
    }

    // vora.ini como vem do Windows: CR LF e Windows-1252.
    void escreveVora(const QString& secaoVora, const QString& nome = QStringLiteral("vora.ini")) const
    {
        // Writes the installation's INI under the given name, with the [VORA] header placed before
        // the given keys.
        QFile f(m_instalacao + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString texto = QStringLiteral("[VORA]\n") + secaoVora;
        // The LFs in the test text become CR LF before the text is converted to Windows-1252
        // bytes.
        texto.replace(u'\n', QStringLiteral("\r\n"));
        f.write(ParaWindows1252(texto));
    }

    // mkpath creates every missing level. Tests use it to prepare folders that the code under test
    // only reads or extends.
    void criaPastas(const QString& caminho) const { ASSERT_TRUE(QDir().mkpath(caminho)); }

    // Returns the text of any Erro thrown by CaminhoSistema, or "(sem erro)". The marker lets a
    // test tell success apart from an empty error message.
    QString erroDe(const QString& codigo) const
    {
        try {
            CaminhoSistema(codigo);
        } catch (const Erro& e) {
            return e.texto();
        }
        return QStringLiteral("(sem erro)");
    }

    QTemporaryDir m_pasta;
    QString m_raiz;
    QString m_instalacao;
    bool m_tinhaVoraDir = false;
    QByteArray m_voraDirAntes;
};

// One row: the code passed to CaminhoSistema and the exact path expected back.
struct Caso {
    const char* codigo;
    QString esperado;
};

// Checks every row and names the failing code in the message.
void confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos)
        EXPECT_EQ(CaminhoSistema(QString::fromUtf8(c.codigo)), c.esperado) << "código " << c.codigo;
}

} // namespace

// PastaInstalacao adds the trailing slash only when it is missing. The INI lookup accepts a name
// in other case, but the exact name wins when both exist.
TEST_F(CaminhoSistemaTeste, PastaInstalacaoEVoraIni)
{
    EXPECT_EQ(PastaInstalacao(), m_instalacao);
    EXPECT_EQ(CaminhoVoraIni(), m_instalacao + QStringLiteral("vora.ini"));
    qputenv("VORA_DIR", m_instalacao.toUtf8());
    EXPECT_EQ(PastaInstalacao(), m_instalacao); // já com a barra: não dobra

    // Instalação copiada do Windows: o nome em outra caixa também vale.
    escreveVora(QStringLiteral("Ano=2013\n"), QStringLiteral("VORA.INI"));
    EXPECT_EQ(CaminhoVoraIni(), m_instalacao + QStringLiteral("VORA.INI"));
    // With no Caminho_Base_Dados, the year from VORA.INI gives the relative path ARQ2013/.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("ARQ2013/"));
    escreveVora(QStringLiteral("Ano=2014\n"));
    // Once vora.ini exists beside VORA.INI, it is the one read, so the year becomes 2014.
    EXPECT_EQ(CaminhoVoraIni(), m_instalacao + QStringLiteral("vora.ini")); // o nome exato tem preferência
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("ARQ2014/"));
}

TEST_F(CaminhoSistemaTeste, InstalacaoLocal)
{
    const QString base = m_raiz + QStringLiteral("/VORA_8/CIDADES/X/");
    criaPastas(base + QStringLiteral("ARQ2013"));
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=%1\n").arg(base));
    const QString ano = base + QStringLiteral("ARQ2013/");
    const QString tabdef = m_raiz + QStringLiteral("/VORA_8/TABDEF/");
    // Worked example with base .../VORA_8/CIDADES/X/ and Ano=2013. D, B and BK give ARQ2013 under
    // the base. An A suffix subtracts one year, or N years when a digit follows it: DA3 gives
    // ARQ2010, and B accepts the digit before or after the A. EXE is the base cut after VORA_8.
    // TD, unknown codes and "" fall back to TABDEF under EXE.
    confere({
        {"B", ano},
        {"D", ano},
        {"BK", ano},
        {"d", ano},
        {"DA", base + QStringLiteral("ARQ2012/")},
        {"da", base + QStringLiteral("ARQ2012/")},
        {"DA1", base + QStringLiteral("ARQ2012/")},
        {"DA3", base + QStringLiteral("ARQ2010/")},
        {"BA", base + QStringLiteral("ARQ2012/")},
        {"BA2", base + QStringLiteral("ARQ2011/")},
        {"B2A", base + QStringLiteral("ARQ2011/")},
        {"B3A", base + QStringLiteral("ARQ2010/")},
        {"B4A", base + QStringLiteral("ARQ2009/")},
        {"AP", base},
        {"EXE", m_raiz + QStringLiteral("/VORA_8/")},
        {"TD", tabdef},
        {"td", tabdef},
        {"TB", tabdef},
        {"BKA", tabdef},
        {"BKT", tabdef},
        {"XYZ", tabdef},
        {"", tabdef},
    });
}

// Subfolder codes create their last level on demand. BCK, TEMP, EXPORTA and IMPORTA go under the
// year folder, and RTM goes under the base.
TEST_F(CaminhoSistemaTeste, InstalacaoLocalCriaAsPastas)
{
    const QString base = m_raiz + QStringLiteral("/VORA_8/CIDADES/X/");
    criaPastas(base + QStringLiteral("ARQ2013"));
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=%1\n").arg(base));
    const QString ano = base + QStringLiteral("ARQ2013/");
    confere({
        {"BKAD", ano + QStringLiteral("BCK/")},
        {"BKAB", ano + QStringLiteral("BCK/")},
        {"TPB", ano + QStringLiteral("TEMP/")},
        {"TPD", ano + QStringLiteral("TEMP/")},
        {"DE", ano + QStringLiteral("EXPORTA/")},
        {"DI", ano + QStringLiteral("IMPORTA/")},
        {"RTM", base + QStringLiteral("RTM/")},
    });
    // Checks that each folder now exists on disk after the calls above.
    for (const char* pasta : {"ARQ2013/BCK", "ARQ2013/TEMP", "ARQ2013/EXPORTA", "ARQ2013/IMPORTA", "RTM"})
        EXPECT_TRUE(QFileInfo(base + QString::fromUtf8(pasta)).isDir()) << pasta;
    // A pasta que já existe não é problema.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("DE")), ano + QStringLiteral("EXPORTA/"));
}

TEST_F(CaminhoSistemaTeste, PastaQueNaoPodeSerCriadaLancaErro)
{
    // Só o último nível é criado: sem ARQ2013, BCK não pode ser criada.
    const QString base = m_raiz + QStringLiteral("/VORA_8/CIDADES/X/");
    criaPastas(base);
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=%1\n").arg(base));
    // The error message carries the full path with its trailing separator. The year folder is not
    // created as a side effect.
    EXPECT_EQ(erroDe(QStringLiteral("BKAD")),
              QStringLiteral("Não é possível criar o diretório: ") + base + QStringLiteral("ARQ2013/BCK/"));
    EXPECT_EQ(erroDe(QStringLiteral("TPD")),
              QStringLiteral("Não é possível criar o diretório: ") + base + QStringLiteral("ARQ2013/TEMP/"));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("ARQ2013")));

    // Um arquivo no lugar da pasta também impede.
    QFile arquivo(base + QStringLiteral("RTM"));
    // A regular file named RTM blocks directory creation the same way a missing parent does.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    EXPECT_EQ(erroDe(QStringLiteral("RTM")),
              QStringLiteral("Não é possível criar o diretório: ") + base + QStringLiteral("RTM/"));
}

// The root ends at the VORA_8 component, matched ignoring case and written back in upper case. A
// base without it uses the whole path as the root.
TEST_F(CaminhoSistemaTeste, RaizDaInstalacaoEPastaDeTabelas)
{
    // "vora_8" em minúsculas: a raiz sai com o texto em maiúsculas.
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=/dados/vora_8/Cidades/\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/dados/VORA_8/TABDEF/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("EXE")), QStringLiteral("/dados/VORA_8/"));

    // Sem "VORA_8": a raiz é o caminho todo.
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=/dados/cidade/\n"));
    // Without VORA_8, EXE is the whole base and TD appends TABDEF to it.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/dados/cidade/TABDEF/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("EXE")), QStringLiteral("/dados/cidade/"));
    // A base with no trailing separator gets one added before TABDEF.
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=/dados/cidade\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/dados/cidade/TABDEF/"));

    // Caminho do Windows num vora.ini copiado: mantido como está, só o separador da estação é "/".
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=C:\\VORA_8\\CIDADES\\X\\\n"));
    // A Windows base keeps its backslashes on this platform. Only the separators the code itself
    // adds are "/", so D appends ARQ2013/ after the final backslash.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013/"));
    // Cutting the base at VORA_8 drops the separator after it, so TD joins C:\VORA_8 and TABDEF
    // with "/".
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("C:\\VORA_8/TABDEF/"));
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=C:\\CIDADE\\\n"));
    // A base that already ends in a backslash counts as separated, so only TABDEF/ is appended.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("C:\\CIDADE\\TABDEF/"));
}

// Every key reads empty here, so the year and the base are both empty. D gives ARQ/, TD gives
// /TABDEF/ from the empty root, and AP is empty.
TEST_F(CaminhoSistemaTeste, SemVoraIni)
{
    // Tudo vazio: instalação local com caminhos vazios.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("ARQ/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("B")), QStringLiteral("ARQ/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/TABDEF/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("AP")), QString());
    // DA has to subtract from an empty year, which throws an Erro.
    EXPECT_FALSE(erroDe(QStringLiteral("DA")).isEmpty());
    EXPECT_NE(erroDe(QStringLiteral("DA")), QStringLiteral("(sem erro)"));
}

TEST_F(CaminhoSistemaTeste, AnoOuDeslocamentoQueNaoSaoNumeroLancamErro)
{
    // D uses the year only as text, so 20x3 passes through. Codes that subtract years need a
    // number and throw with the bad value in the message.
    escreveVora(QStringLiteral("Ano=20x3\nCaminho_Base_Dados=/dados/\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("/dados/ARQ20x3/")); // sem conta, sem erro
    EXPECT_TRUE(erroDe(QStringLiteral("DA")).contains(QStringLiteral("20x3"))) << erroDe(QStringLiteral("DA")).toStdString();
    EXPECT_TRUE(erroDe(QStringLiteral("B2A")).contains(QStringLiteral("20x3")));

    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=/dados/\n"));
    // An unrecognised suffix after DA is rejected and the message names the code. BAK also fails.
    EXPECT_TRUE(erroDe(QStringLiteral("DAX")).contains(QStringLiteral("DAX"))) << erroDe(QStringLiteral("DAX")).toStdString();
    EXPECT_NE(erroDe(QStringLiteral("BAK")), QStringLiteral("(sem erro)"));
}

// The INI is read again on every call, so edits apply at once. Keys are matched ignoring case, and
// blanks around keys and values are trimmed.
TEST_F(CaminhoSistemaTeste, LidoACadaChamada)
{
    escreveVora(QStringLiteral("Ano=2013\nCaminho_Base_Dados=/dados/\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("/dados/ARQ2013/"));
    escreveVora(QStringLiteral("ANO = 2014\ncaminho_base_dados = /outros/\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), QStringLiteral("/outros/ARQ2014/"));
}

// Setting Servidor switches to the second table. D, DA, TD, AP and EXE use Diretorio_Servidor, the
// station's view. The B codes prefix the server name to Caminho_Base_Dados, BK and BKA return that
// path with no prefix, and unknown codes give an empty string.
TEST_F(CaminhoSistemaTeste, ServidorLinux)
{
    const QString mapa = m_raiz + QStringLiteral("/mapa/VORA_8/CIDADES/X/");
    criaPastas(mapa + QStringLiteral("ARQ2013"));
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nSO_Servidor=LINUX\n"
                               "Caminho_Base_Dados=/opt/vora_8/cidades/x/\nDiretorio_Servidor=%1\n")
                    .arg(mapa));
    const QString base = QStringLiteral("/opt/vora_8/cidades/x/");
    const QString ano = mapa + QStringLiteral("ARQ2013/");
    confere({
        {"D", ano},
        {"B", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2013/")},
        {"DA", mapa + QStringLiteral("ARQ2012/")},
        {"DA3", mapa + QStringLiteral("ARQ2010/")},
        {"BA", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2012/")},
        {"BA2", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2011/")},
        {"B2A", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2011/")},
        {"B3A", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2010/")},
        {"B4A", QStringLiteral("srv01:") + base + QStringLiteral("ARQ2009/")},
        {"TD", m_raiz + QStringLiteral("/mapa/VORA_8/TABDEF/")},
        // Caminho_Base_Dados_TABDEF padrão: a raiz de Caminho_Base_Dados, sem separador final.
        {"TB", QStringLiteral("srv01:/opt/VORA_8/TABDEF/")},
        {"BK", base + QStringLiteral("ARQ2013/")},
        {"BKA", base + QStringLiteral("ARQ2012/")},
        {"BKT", base + QStringLiteral("ARQ2013/TEMP/")},
        {"AP", mapa},
        {"EXE", m_raiz + QStringLiteral("/mapa/VORA_8/")},
        {"XYZ", QString()},
        {"", QString()},
    });
}

TEST_F(CaminhoSistemaTeste, ServidorCriaAsPastasNaVisaoDaEstacao)
{
    const QString mapa = m_raiz + QStringLiteral("/mapa/");
    criaPastas(mapa + QStringLiteral("ARQ2013"));
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nSO_Servidor=LINUX\n"
                               "Caminho_Base_Dados=/opt/base/\nDiretorio_Servidor=%1\n")
                    .arg(mapa));
    const QString ano = mapa + QStringLiteral("ARQ2013/");
    // In this table, BKAD, TPD, DE, DI and RTM return paths in the station's view. BKAB and TPB
    // return the server path, yet still create the folder under Diretorio_Servidor, as the loop
    // below checks.
    confere({
        {"BKAD", ano + QStringLiteral("BCK/")},
        {"BKAB", QStringLiteral("/opt/base/ARQ2013/BCK/")},
        {"TPD", ano + QStringLiteral("TEMP/")},
        {"TPB", QStringLiteral("/opt/base/ARQ2013/TEMP/")},
        {"DE", ano + QStringLiteral("EXPORTA/")},
        {"DI", ano + QStringLiteral("IMPORTA/")},
        {"RTM", mapa + QStringLiteral("RTM/")},
    });
    for (const char* pasta : {"ARQ2013/BCK", "ARQ2013/TEMP", "ARQ2013/EXPORTA", "ARQ2013/IMPORTA", "RTM"})
        EXPECT_TRUE(QFileInfo(mapa + QString::fromUtf8(pasta)).isDir()) << pasta;

    // BKAB cria a pasta da estação, não a do servidor; sem ARQ2014 a criação falha.
    escreveVora(QStringLiteral("Ano=2014\nServidor=srv01\nSO_Servidor=LINUX\n"
                               "Caminho_Base_Dados=/opt/base/\nDiretorio_Servidor=%1\n")
                    .arg(mapa));
    // With Ano=2014 and no ARQ2014 under the station's folder, BKAB fails and names the station
    // path. This shows the folder is created there and not on the server.
    EXPECT_EQ(erroDe(QStringLiteral("BKAB")),
              QStringLiteral("Não é possível criar o diretório: ") + mapa + QStringLiteral("ARQ2014/BCK/"));
}

TEST_F(CaminhoSistemaTeste, ServidorWindowsUsaBarraInvertidaNoCaminhoDoServidor)
{
    // "linux" em minúsculas não é LINUX: o separador do servidor é a barra invertida.
    for (const char* so : {"WINDOWS", "linux", ""}) {
        escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nSO_Servidor=%1\n"
                                   "Caminho_Base_Dados=D:\\vora_8\\Cidades\\\nDiretorio_Servidor=/mnt/v/\n")
                        .arg(QString::fromUtf8(so)));
        // Every SO_Servidor value in the loop gives backslashes in server paths, while D, the
        // station's view, still uses "/". TB writes VORA_8 in upper case even though the base has
        // it in lower case.
        confere({
            {"B", QStringLiteral("srv01:D:\\vora_8\\Cidades\\ARQ2013\\")},
            {"BA", QStringLiteral("srv01:D:\\vora_8\\Cidades\\ARQ2012\\")},
            {"BKT", QStringLiteral("D:\\vora_8\\Cidades\\ARQ2013\\TEMP\\")},
            {"TB", QStringLiteral("srv01:D:\\VORA_8\\TABDEF\\")},
            {"D", QStringLiteral("/mnt/v/ARQ2013/")},  // visão da estação: separador da plataforma
        });
    }
    // Sem a chave SO_Servidor: WINDOWS.
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nCaminho_Base_Dados=D:\\base\\\n"));
    // With no SO_Servidor key, the server paths are built with backslashes, exactly as with
    // WINDOWS.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("B")), QStringLiteral("srv01:D:\\base\\ARQ2013\\"));
}

TEST_F(CaminhoSistemaTeste, ServidorTabdef)
{
    // Diretorio_Servidor_TABDEF só com brancos vale Diretorio_Servidor.
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nSO_Servidor=LINUX\nCaminho_Base_Dados=/opt/VORA_8/x/\n"
                               "Diretorio_Servidor=/mnt/VORA_8/x/\nDiretorio_Servidor_TABDEF=   \n"));
    // A Diretorio_Servidor_TABDEF holding only blanks falls back to Diretorio_Servidor. TD then
    // cuts that path at VORA_8.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/mnt/VORA_8/TABDEF/"));

    // Chaves próprias da definição de tabelas.
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nServidorTABDEF=srvtab\nSO_Servidor=LINUX\n"
                               "Caminho_Base_Dados=/opt/VORA_8/x/\nCaminho_Base_Dados_TABDEF=/tab/\n"
                               "Diretorio_Servidor=/mnt/VORA_8/x/\nDiretorio_Servidor_TABDEF=/mnt/tab\n"));
    // With their own keys set, TD uses Diretorio_Servidor_TABDEF and TB uses ServidorTABDEF with
    // Caminho_Base_Dados_TABDEF. TABDEF is appended to each without any VORA_8 cut.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), QStringLiteral("/mnt/tab/TABDEF/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TB")), QStringLiteral("srvtab:/tab/TABDEF/"));

    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nCaminho_Base_Dados_TABDEF=E:\\TAB\\\n"));
    // Without ServidorTABDEF, TB uses Servidor. A backslash is added when the TABDEF base lacks
    // one, so both spellings give the same result.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TB")), QStringLiteral("srv01:E:\\TAB\\TABDEF\\"));
    escreveVora(QStringLiteral("Ano=2013\nServidor=srv01\nCaminho_Base_Dados_TABDEF=E:\\TAB\n"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TB")), QStringLiteral("srv01:E:\\TAB\\TABDEF\\"));
}

TEST(JuntaCaminho, PastaSemSeparadorContinuaPasta)
{
    // JuntaCaminho adds the platform separator only when the folder does not already end in one. A
    // trailing backslash counts as a separator, and an empty folder gives just the name.
    const QString sep(QDir::separator());
    EXPECT_EQ(JuntaCaminho(QStringLiteral("/saida/"), QStringLiteral("ORGAO.TXT")), QStringLiteral("/saida/ORGAO.TXT"));
    EXPECT_EQ(JuntaCaminho(QStringLiteral("/saida"), QStringLiteral("ORGAO.TXT")),
              QStringLiteral("/saida") + sep + QStringLiteral("ORGAO.TXT"));
    EXPECT_EQ(JuntaCaminho(QStringLiteral("C:\\saida\\"), QStringLiteral("a.txt")), QStringLiteral("C:\\saida\\a.txt"));
    EXPECT_EQ(JuntaCaminho(QString(), QStringLiteral("a.txt")), QStringLiteral("a.txt"));
}

// A regra com o separador do Windows e caminhos de uma estação Windows (letras de unidade,
// barras invertidas, compartilhamento de rede), sem vora.ini nem pastas: o que o programa
// responde no Windows. Com "/" a mesma regra é a das tabelas acima.
TEST(RegraCaminhoSistema, EstacaoWindows)
{
    struct Caso {
        const char* vora;    // chaves da seção VORA, "chave=valor" separadas por "|"
        const char* codigo;
        QString esperado;
        QString criar;       // a pasta que o código cria
    };
    // Four settings: a local drive, a lowercase vora_8 base, a mapped drive in front of a Windows
    // server, and a network share in front of a Linux server.
    const char* local = "Ano=2013|Caminho_Base_Dados=C:\\VORA_8\\CIDADES\\X\\";
    const char* semRaiz = "Ano=2013|Caminho_Base_Dados=D:\\vora_8\\Cidades\\";
    const char* mapeada = "Ano=2013|Servidor=srv01|Caminho_Base_Dados=C:\\VORA_8\\CIDADES\\X\\|"
                          "Diretorio_Servidor=Z:\\VORA_8\\CIDADES\\X\\";
    const char* rede = "Ano=2013|Servidor=srv01|SO_Servidor=LINUX|Caminho_Base_Dados=/srv/VORA_8/x/|"
                       "Diretorio_Servidor=\\\\srv01\\vora_8\\x\\";
    const std::vector<Caso> casos = {
        {local, "D", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013\\"), {}},
        {local, "B", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013\\"), {}},
        {local, "DA3", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2010\\"), {}},
        {local, "TD", QStringLiteral("C:\\VORA_8\\TABDEF\\"), {}},
        {local, "EXE", QStringLiteral("C:\\VORA_8\\"), {}},
        {local, "BKAD", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013\\BCK\\"),
         QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013\\BCK\\")},
        {local, "RTM", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\RTM\\"), QStringLiteral("C:\\VORA_8\\CIDADES\\X\\RTM\\")},
        {semRaiz, "TD", QStringLiteral("D:\\VORA_8\\TABDEF\\"), {}},
        {"Ano=2013|Caminho_Base_Dados=E:\\Dados\\", "TD", QStringLiteral("E:\\Dados\\TABDEF\\"), {}},
        {"Ano=2013|Caminho_Base_Dados=E:\\Dados", "TD", QStringLiteral("E:\\Dados\\TABDEF\\"), {}},
        {"", "D", QStringLiteral("ARQ\\"), {}},
        {mapeada, "D", QStringLiteral("Z:\\VORA_8\\CIDADES\\X\\ARQ2013\\"), {}},
        {mapeada, "B", QStringLiteral("srv01:C:\\VORA_8\\CIDADES\\X\\ARQ2013\\"), {}},
        {mapeada, "TD", QStringLiteral("Z:\\VORA_8\\TABDEF\\"), {}},
        {mapeada, "TPB", QStringLiteral("C:\\VORA_8\\CIDADES\\X\\ARQ2013\\TEMP\\"),
         QStringLiteral("Z:\\VORA_8\\CIDADES\\X\\ARQ2013\\TEMP\\")},
        {mapeada, "EXE", QStringLiteral("Z:\\VORA_8\\"), {}},
        // Servidor Linux visto por um compartilhamento: o banco com "/", a estação com "\".
        {rede, "B", QStringLiteral("srv01:/srv/VORA_8/x/ARQ2013/"), {}},
        {rede, "D", QStringLiteral("\\\\srv01\\vora_8\\x\\ARQ2013\\"), {}},
        {rede, "TD", QStringLiteral("\\\\srv01\\VORA_8\\TABDEF\\"), {}},
        {rede, "DE", QStringLiteral("\\\\srv01\\vora_8\\x\\ARQ2013\\EXPORTA\\"),
         QStringLiteral("\\\\srv01\\vora_8\\x\\ARQ2013\\EXPORTA\\")},
    };
    // Builds a lowercase-keyed map from the "|"-separated text. The reader lambda then matches
    // keys ignoring case and returns the default for absent keys.
    for (const Caso& c : casos) {
        QMap<QString, QString> chaves;
        for (const QString& par : QString::fromUtf8(c.vora).split(u'|', Qt::SkipEmptyParts))
            chaves.insert(par.section(u'=', 0, 0).toLower(), par.section(u'=', 1));
        // LeitorVora stands in for reading the INI, so RegraCaminhoSistema runs with no files and
        // with the backslash as the station separator.
        const LeitorVora le = [&chaves](const QString& chave, const QString& padrao) {
            return chaves.value(chave.toLower(), padrao);
        };
        // Rows that expect no folder expect criar to hold an empty string. The rule must therefore
        // overwrite this marker on every call.
        QString criar = QStringLiteral("(não informado)");
        // The rule reports the folder to create through criar instead of creating it. Under
        // mapeada, TPB returns the C: path while criar names the Z: station path.
        EXPECT_EQ(RegraCaminhoSistema(QString::fromUtf8(c.codigo), le, u'\\', &criar), c.esperado)
            << c.vora << " " << c.codigo;
        EXPECT_EQ(criar, c.criar) << c.vora << " " << c.codigo;
    }
}

// Onde a instalação é procurada: VORA_DIR manda; depois a pasta do programa, só se tiver o
// vora.ini; depois a escolhida antes na janela, também só com o vora.ini.
TEST(LocalizaInstalacao, OrdemDosLugaresETextoDoQueFoiTentado)
{
    QTemporaryDir temp;
    const QString raiz = temp.path() + QStringLiteral("/");
    // Four folders: com_ini gets vora.ini, escolhida gets VORA.INI in upper case, and sem_ini and
    // removida get none.
    for (const char* nome : {"com_ini", "sem_ini", "escolhida", "removida"})
        ASSERT_TRUE(QDir().mkpath(raiz + QString::fromLatin1(nome)));
    for (const char* nome : {"com_ini/vora.ini", "escolhida/VORA.INI"}) {
        QFile f(raiz + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[VORA]\r\nAno=2013\r\n");
    }
    const QString comIni = raiz + QStringLiteral("com_ini/"), semIni = raiz + QStringLiteral("sem_ini/"),
                  escolhida = raiz + QStringLiteral("escolhida/"), removida = raiz + QStringLiteral("removida/");
    // Each row has the three inputs and the expected folder. It also says whether VORA_DIR decided
    // the result and how many places were recorded as tried.
    const struct {
        const char* caso;
        QString voraDir, programa, lembrada;
        QString esperada;
        bool pelaVariavel;
        int tentados;
    } casos[] = {
        {"VORA_DIR vale mesmo sem vora.ini", semIni, comIni, escolhida, semIni, true, 1},
        {"pasta do programa com vora.ini", QString(), comIni, escolhida, comIni, false, 2},
        {"pasta do programa sem vora.ini: a escolhida", QString(), semIni, escolhida, escolhida, false, 3},
        {"escolhida que perdeu o vora.ini", QString(), semIni, removida, QString(), false, 3},
        {"nada escolhido", QString(), semIni, QString(), QString(), false, 3},
    };
    // The search stops at the first match. VORA_DIR is taken even without an INI and records one
    // attempt. Otherwise the program folder is tried and then the remembered folder, giving two or
    // three entries.
    for (const auto& c : casos) {
        const BuscaInstalacao b = LocalizaInstalacao(c.voraDir, c.programa, c.lembrada);
        EXPECT_EQ(b.pasta, c.esperada) << c.caso;
        EXPECT_EQ(b.pelaVariavel, c.pelaVariavel) << c.caso;
        EXPECT_EQ(b.tentados.size(), c.tentados) << c.caso;
    }

    // Sem instalação: o texto diz cada lugar tentado e como definir VORA_DIR.
    const QString texto = TextoInstalacaoNaoEncontrada(LocalizaInstalacao(QString(), semIni, removida));
    // The not-found text lists each place with the reason it failed, plus an example of setting
    // VORA_DIR.
    for (const QString& trecho : {QStringLiteral("variável VORA_DIR: não definida"),
                                  QStringLiteral("pasta do programa: ") + semIni + QStringLiteral(" (sem vora.ini)"),
                                  QStringLiteral("pasta escolhida antes na janela: ") + removida,
                                  QStringLiteral("VORA_DIR=$HOME/demo siga-tcmba gerar")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString() << "\n" << texto.toStdString();
    // An empty remembered folder is reported as "nenhuma".
    EXPECT_TRUE(TextoInstalacaoNaoEncontrada(LocalizaInstalacao(QString(), semIni, QString()))
                    .contains(QStringLiteral("pasta escolhida antes na janela: nenhuma")));
}
