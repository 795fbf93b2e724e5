// A conexão única: passo antes de conectar pelo vora.ini, falhas com a mensagem do sistema,
// credenciais e a convenção de transação.
#include "apoio/apoio.h"
#include "config/CaminhoSistema.h"
#include "db/Consulta.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Every connection failure must start with exactly this line, and the tests compare it for
// equality.
const QString MENSAGEM = QString::fromUtf8("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");

// Define ou remove uma variável de ambiente e restaura o valor anterior ao sair.
class AmbienteTemporario {
public:
    // The old value is saved only if the variable was set, so the destructor can tell "unset"
    // apart from "set to empty".
    AmbienteTemporario(const char* nome, const std::optional<QByteArray>& valor) : m_nome(nome)
    {
        if (qEnvironmentVariableIsSet(nome))
            m_anterior = qgetenv(nome);
        if (valor)
            qputenv(nome, *valor);
        else
            qunsetenv(nome);
    }
    // Restores the exact prior state: a variable that was unset is removed again rather than left
    // empty.
    ~AmbienteTemporario()
    {
        if (m_anterior)
            qputenv(m_nome, *m_anterior);
        else
            qunsetenv(m_nome);
    }

private:
    // Only the pointer is stored, so the name must outlive the object; string literals do.
    const char* m_nome;
    std::optional<QByteArray> m_anterior;
};

// A primeira linha do erro de conexão: a mensagem do sistema (a segunda traz banco e motivo).
QString PrimeiraLinha(const QString& texto)
{
    // If there is no newline, the whole text comes back.
    return texto.section(QChar(u'\n'), 0, 0);
}

// Texto do ErroBanco lançado ao abrir a conexão ("" quando abriu).
QString ErroAoConectar()
{
    // The returned handle is thrown away; only whether ErroBanco is thrown matters.
    try {
        Tdm::instancia().conexao();
    } catch (const ErroBanco& e) {
        return e.texto();
    }
    return QString();
}

}  // namespace

TEST(Conexao, AbrePeloVoraIniNoLocalDoCodigoB)
{
    InstalacaoTeste inst;
    // The database file name is built from the year in vora.ini.
    EXPECT_EQ(Tdm::NomeArquivoBanco(), QStringLiteral("VORA2013.FDB"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("B")), inst.pastaBanco());
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), inst.pastaBanco());
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), inst.pastaTabdef());
    // The local database is the folder for code "B" joined with that file name.
    EXPECT_EQ(Tdm::LocalBanco(), inst.arquivoBanco());
    EXPECT_TRUE(Tdm::TestaConexao(QStringLiteral("VORA2013.FDB"), QStringLiteral("D")));
    // A file that is not there makes TestaConexao return false instead of throwing.
    EXPECT_FALSE(Tdm::TestaConexao(QStringLiteral("VORA2012.FDB"), QStringLiteral("D")));

    // Nothing is opened until conexao() is first called.
    EXPECT_FALSE(Tdm::instancia().aberta());
    QSqlDatabase db = Tdm::instancia().conexao();
    EXPECT_TRUE(Tdm::instancia().aberta());
    EXPECT_EQ(db.connectionName(), QStringLiteral("FBConnection"));
    EXPECT_EQ(db.databaseName(), inst.arquivoBanco());
    Consulta c(db, QStringLiteral("SELECT MON$SQL_DIALECT AS DIALETO, MON$PAGE_SIZE AS PAGINA FROM MON$DATABASE"));
    EXPECT_EQ(c.inteiro(QStringLiteral("DIALETO")), 3);
    EXPECT_EQ(c.inteiro(QStringLiteral("PAGINA")), 8192);
    Consulta cs(db, QStringLiteral("SELECT RDB$CHARACTER_SET_NAME AS CS FROM RDB$DATABASE"));
    EXPECT_EQ(cs.texto(QStringLiteral("CS")).trimmed(), QStringLiteral("WIN1252"));

    // Fechada, reabre passando de novo pelo vora.ini.
    Tdm::instancia().fecha();
    EXPECT_FALSE(Tdm::instancia().aberta());
    // After fecha, the next conexao() reads vora.ini again.
    EXPECT_TRUE(Tdm::instancia().conexao().isOpen());
    inst.gravaIni(QStringLiteral("Ano"), QStringLiteral("2014"));
    EXPECT_TRUE(Tdm::instancia().conexao().isOpen());  // aberta: continua a mesma
    Tdm::instancia().fecha();
    // After closing, the reopen reads Ano=2014. This installation has no file for that year, so it
    // fails with the system message.
    EXPECT_EQ(PrimeiraLinha(ErroAoConectar()), MENSAGEM);
}

TEST(Conexao, BaseInexistenteOuInvalidaDaAMensagemDoSistema)
{
    // Each case breaks a fresh installation in one way and gives the text expected after the first
    // line.
    struct Caso {
        const char* descricao;
        std::function<void(InstalacaoTeste&)> prepara;
        const char* motivo;  // na segunda linha, depois do banco tentado
    };
    const Caso casos[] = {
        {"arquivo ausente", [](InstalacaoTeste&) {}, "o arquivo não existe"},
        {"arquivo que não é Firebird",
         [](InstalacaoTeste& i) {
             QFile f(i.arquivoBanco());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("isto não é um banco de dados\n").repeated(500));
         },
         "o arquivo não é um banco de dados Firebird"},
        {"arquivo vazio",
         [](InstalacaoTeste& i) {
             QFile f(i.arquivoBanco());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "o arquivo não é um banco de dados Firebird"},
        {"pasta no lugar do arquivo", [](InstalacaoTeste& i) { QDir().mkpath(i.arquivoBanco()); }, "Banco: "},
        {"Ano vazio", [](InstalacaoTeste& i) { i.gravaIni(QStringLiteral("Ano"), QString()); },
         "falta a chave Ano na seção VORA"},
        {"Ano inválido", [](InstalacaoTeste& i) { i.gravaIni(QStringLiteral("Ano"), QStringLiteral("13")); },
         "não é um ano de quatro dígitos"},
        {"vora.ini ausente", [](InstalacaoTeste& i) { QFile::remove(i.arquivoIni()); }, "vora.ini não existe"},
        // Não há servidor: tem de falhar logo, com a mesma mensagem.
        {"servidor com caminho errado",
         [](InstalacaoTeste& i) {
             i.gravaIni(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
             i.gravaIni(QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
             i.gravaIni(QStringLiteral("Caminho_Base_Dados"), QStringLiteral("/nonexistent/"));
             i.gravaIni(QStringLiteral("Diretorio_Servidor"), i.pasta());
         },
         "o servidor do banco não responde"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // With false, the installation has no database file, which the "arquivo ausente" case
        // relies on by preparing nothing.
        InstalacaoTeste inst(false);
        c.prepara(inst);
        const QString erro = ErroAoConectar();
        EXPECT_EQ(PrimeiraLinha(erro), MENSAGEM);
        // Everything after the first newline is searched, so the reason may be on any later line.
        EXPECT_TRUE(erro.section(QChar(u'\n'), 1).contains(QString::fromUtf8(c.motivo))) << erro.toStdString();
        EXPECT_FALSE(Tdm::instancia().aberta());
        // A second attempt must give identical text, so a failed open leaves no state that changes
        // later results.
        EXPECT_EQ(ErroAoConectar(), erro);  // tentar de novo não derruba nada
    }
}

TEST(Conexao, ServidorUsaFormaHostCaminho)
{
    InstalacaoTeste inst(false);
    inst.gravaIni(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
    inst.gravaIni(QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    inst.gravaIni(QStringLiteral("Caminho_Base_Dados"), QStringLiteral("/nonexistent/"));
    // The server form is host, a colon, Caminho_Base_Dados, then the ARQ2013 subfolder and the
    // file name.
    EXPECT_EQ(Tdm::LocalBanco(), QStringLiteral("127.0.0.1:/nonexistent/ARQ2013/VORA2013.FDB"));
    // Nothing listens on that host, so the test connection reports false.
    EXPECT_FALSE(Tdm::TestaConexao(Tdm::NomeArquivoBanco(), QStringLiteral("D")));
}

TEST(Conexao, UsaBancoDispensaVoraIni)
{
    BancoTeste banco;
    // BancoTeste's own connection is closed before Tdm opens the same file.
    banco.fecha();
    // VORA_DIR points at a missing folder, so the open below can succeed only if usaBanco skips
    // vora.ini.
    AmbienteTemporario semVoraDir("VORA_DIR", QByteArray("/nao/existe/"));
    Tdm::instancia().usaBanco(banco.arquivo());
    EXPECT_EQ(Tdm::instancia().conexao().databaseName(), banco.arquivo());
    Tdm::instancia().usaBanco(QStringLiteral("/nao/existe/VORA2013.FDB"));
    // After switching to a missing file, the connection is no longer open.
    EXPECT_FALSE(Tdm::instancia().aberta());
    EXPECT_EQ(PrimeiraLinha(ErroAoConectar()), MENSAGEM);
    // An empty path clears the override, so the singleton does not carry this file into later
    // tests.
    Tdm::instancia().usaBanco(QString());
}

TEST(Conexao, CredenciaisAmbienteSobreIniSobrePadrao)
{
    InstalacaoTeste inst;
    struct Caso {
        std::optional<QByteArray> usuarioAmbiente, senhaAmbiente;
        QString usuarioIni, senhaIni;
        QString usuario, senha;
    };
    // Each credential is resolved on its own: environment first, then vora.ini, then the built-in
    // default. In the last case, empty environment values count as absent.
    const Caso casos[] = {
        {std::nullopt, std::nullopt, QString(), QString(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey")},
        {std::nullopt, std::nullopt, QStringLiteral("VORAUSER"), QStringLiteral("ini123"), QStringLiteral("VORAUSER"),
         QStringLiteral("ini123")},
        {QByteArray("AMBUSER"), QByteArray("amb456"), QStringLiteral("VORAUSER"), QStringLiteral("ini123"),
         QStringLiteral("AMBUSER"), QStringLiteral("amb456")},
        // Cada valor segue sua própria ordem.
        {QByteArray("AMBUSER"), std::nullopt, QString(), QStringLiteral("ini123"), QStringLiteral("AMBUSER"),
         QStringLiteral("ini123")},
        {QByteArray(""), QByteArray(""), QStringLiteral("VORAUSER"), QString(), QStringLiteral("VORAUSER"),
         QStringLiteral("masterkey")},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(++n);
        // Both guards live for one loop pass, so each case starts from the variables restored by
        // the previous one.
        AmbienteTemporario u("ISC_USER", c.usuarioAmbiente);
        AmbienteTemporario s("ISC_PASSWORD", c.senhaAmbiente);
        inst.gravaIni(QStringLiteral("Usuario_BD"), c.usuarioIni);
        inst.gravaIni(QStringLiteral("Senha_BD"), c.senhaIni);
        const CredenciaisBanco cred = LeCredenciais();
        EXPECT_EQ(cred.usuario, c.usuario);
        // Compared inside EXPECT_TRUE so gtest never prints the password values on failure.
        EXPECT_TRUE(cred.senha == c.senha) << "senha diferente da esperada (não mostrada)";
    }
}

TEST(Conexao, SenhaNuncaApareceNoErro)
{
    InstalacaoTeste inst(false);
    AmbienteTemporario s("ISC_PASSWORD", QByteArray("segredo-xyz-987"));
    const QString erro = ErroAoConectar();
    EXPECT_EQ(PrimeiraLinha(erro), MENSAGEM);
    // The password taken from the environment must not leak into the error text.
    EXPECT_FALSE(erro.contains(QStringLiteral("segredo-xyz-987")));
}

TEST(Conexao, TransacaoConfirmaEDesfaz)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("CREATE TABLE T_TRANSACAO (N INTEGER)"));
    Tdm& tdm = Tdm::instancia();
    QSqlDatabase db = tdm.conexao();
    auto conta = [&] {
        return Consulta(db, QStringLiteral("SELECT COUNT(*) AS N FROM T_TRANSACAO")).inteiro(QStringLiteral("N"));
    };

    // With no transaction active, both calls return false instead of throwing.
    EXPECT_FALSE(tdm.confirma());  // nada para confirmar
    EXPECT_FALSE(tdm.desfaz());
    EXPECT_TRUE(tdm.transacao());
    // Calling transacao() again while one is active returns true and starts no new one, so a
    // single desfaz undoes everything.
    EXPECT_TRUE(tdm.transacao());  // já ativa: segue a mesma
    Consulta::Executa(db, QStringLiteral("INSERT INTO T_TRANSACAO VALUES (1)"));
    EXPECT_EQ(conta(), 1);
    EXPECT_TRUE(tdm.desfaz());
    EXPECT_EQ(conta(), 0);

    tdm.transacao();
    Consulta::Executa(db, QStringLiteral("INSERT INTO T_TRANSACAO VALUES (2)"));
    EXPECT_TRUE(tdm.confirma());
    EXPECT_FALSE(tdm.emTransacao());
    // Outra conexão enxerga o que foi confirmado.
    {
        // A second, separately named connection proves the commit is visible outside this
        // transaction. It lives in a block so no handle remains when removeDatabase runs.
        QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("outra"));
        ConfiguraConexao(outra, inst.arquivoBanco());
        ASSERT_TRUE(outra.open());
        EXPECT_EQ(Consulta(outra, QStringLiteral("SELECT N FROM T_TRANSACAO")).inteiro(QStringLiteral("N")), 2);
        outra.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outra"));

    // Fechar a conexão no meio de uma transação desfaz o pendente.
    tdm.transacao();
    Consulta::Executa(db, QStringLiteral("INSERT INTO T_TRANSACAO VALUES (3)"));
    // fecha with an insert pending rolls it back. The count is then 1 because only the row with
    // value 2 was committed.
    tdm.fecha();
    EXPECT_FALSE(tdm.emTransacao());
    // db is fetched again because the old handle refers to the closed connection.
    db = tdm.conexao();
    EXPECT_EQ(conta(), 1);
}

// A conexão de teste (com limite de espera) só vale para servidor: um arquivo local abre direto.
TEST(Conexao, LocalDoBancoNoServidorOuArquivo)
{
    const struct {
        const char* local;
        bool servidor;
    } casos[] = {
        {"/srv/vora/ARQ2013/VORA2013.FDB", false},
        {"C:\\VORA_8\\ARQ2013\\VORA2013.FDB", false},
        {"c:/VORA_8/VORA2013.FDB", false},
        {"VORA2013.FDB", false},
        {"servidor:C:\\VORA_8\\VORA2013.FDB", true},
        {"192.168.0.10:/srv/vora/VORA2013.FDB", true},
        {"servidor/3051:/srv/VORA2013.FDB", true},
        {"\\\\servidor\\VORA_8\\VORA2013.FDB", true},
        {"inet://servidor/VORA2013.FDB", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BancoNoServidor(QString::fromLatin1(c.local)), c.servidor) << c.local;
}
