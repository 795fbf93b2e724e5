// A geração por um servidor Firebird de verdade em 127.0.0.1: uma instância própria (porta
// livre, configuração, banco de segurança e pasta de travas numa pasta temporária), sem tocar
// nos serviços da máquina. Os mesmos bytes que a geração pelo motor embutido; senha errada e
// servidor parado dão o motivo na mensagem.
#include "apoio/apoio.h"
#include "config/ArquivoIni.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// This password is given to SYSDBA in the private security database and passed to the generation
// through ISC_PASSWORD. One test checks that a wrong password never shows up in the error output.
const QString SENHA = QStringLiteral("senha-do-teste-42");

// A raiz do Firebird 3 do sistema (plugins, intl, firebird.msg).
QString RaizSistema() {
    // Searches the /usr/lib subtree for libEngine12.so and accepts only one under 3.0/plugins. It
    // returns the folder above plugins: a plugin at <dir>/3.0/plugins/libEngine12.so gives
    // <dir>/3.0. It returns an empty string when there is none.
    for (const QString& base : {QStringLiteral("/usr/lib")}) {
        QDirIterator it(base, {QStringLiteral("libEngine12.so")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plugin = it.next();
            if (plugin.endsWith(QStringLiteral("/3.0/plugins/libEngine12.so")))
                return QFileInfo(plugin).absolutePath().chopped(QStringLiteral("/plugins").size());
        }
    }
    return QString();
}

int PortaLivre() {
    // Binding to port 0 on loopback makes the kernel choose a port, which getsockname reads back
    // before the socket is closed. The result is 0 if bind or getsockname fails. The port is only
    // known to be free at that moment; the server binds it later.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int porta = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    return porta;
}

bool Responde(int porta) {
    // Used as a readiness probe: a successful TCP connect to the port on loopback means the server
    // is listening.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

struct Saida {
    // Stays -1 when the generation does not finish in time. gera sets -2 when the process does not
    // exit normally.
    int codigo = -1;
    QString erros;
};

class ServidorFirebird : public ::testing::Test {
protected:
    void SetUp() override {
        const QString servidor = QStringLiteral("/usr/sbin/firebird");
        const QString isql = QStringLiteral("/usr/bin/isql-fb");
        if (!QFile::exists(servidor) || !QFile::exists(isql))
            GTEST_SKIP() << "sem o servidor Firebird 3 (pacote firebird3.0-server) ou o isql-fb";
        const QString sistema = RaizSistema();
        if (sistema.isEmpty()) GTEST_SKIP() << "raiz do Firebird 3 não encontrada em /usr/lib";
        ASSERT_TRUE(temp.isValid());
        raiz = temp.path() + "/raiz";
        QDir().mkpath(raiz + "/intl");
        QDir().mkpath(temp.path() + "/travas");
        // firebird.conf is written below, and a symlink there would send that write to the system
        // file. intl is built by hand below; every other entry of the system root is symlinked.
        for (const QString& nome : QDir(sistema).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (nome == "firebird.conf" || nome == "databases.conf" || nome == "intl") continue;
            QFile::link(sistema + "/" + nome, raiz + "/" + nome);
        }
        // O módulo de conjuntos de caracteres não carrega por um atalho: cópia de verdade.
        ASSERT_TRUE(QFile::copy(sistema + "/intl/libfbintl.so", raiz + "/intl/libfbintl.so"));
        ASSERT_TRUE(QFile::copy(sistema + "/intl/fbintl.conf", raiz + "/intl/fbintl.conf"));
        // The port, the loopback bind address, the private security database and Super mode go
        // into the private firebird.conf. The FIREBIRD, FIREBIRD_LOCK and FIREBIRD_TMP variables
        // then point the instance at the temporary root, lock folder and temp folder.
        porta = PortaLivre();
        ASSERT_GT(porta, 0);
        const QString seguranca = temp.path() + "/security3.fdb";
        escreve(raiz + "/firebird.conf", QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                                        "SecurityDatabase = %2\nServerMode = Super\n")
                                             .arg(porta)
                                             .arg(seguranca)
                                             .toUtf8());
        ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("FIREBIRD", raiz);
        ambiente.insert("FIREBIRD_LOCK", temp.path() + "/travas");
        ambiente.insert("FIREBIRD_TMP", temp.path());
        // Banco de segurança próprio, com o SYSDBA e a senha deste teste (motor embutido).
        const QString sql = QStringLiteral("create database '%1' user SYSDBA; commit; "
                                           "input /usr/share/firebird/3.0/security.sql; commit;")
                                .arg(seguranca);
        if (!QFile::exists("/usr/share/firebird/3.0/security.sql"))
            GTEST_SKIP() << "sem /usr/share/firebird/3.0/security.sql para criar o banco de segurança";
        // The first isql run creates the security database through the embedded engine. The second
        // connects to it as SYSDBA and creates SYSDBA with the test password through the Srp
        // plugin. Both must run before the server starts.
        ASSERT_EQ(isqlFb({"-q"}, sql), 0);
        ASSERT_EQ(isqlFb({"-q", "-user", "SYSDBA", seguranca},
                         QStringLiteral("create user SYSDBA password '%1' using plugin Srp; commit;").arg(SENHA)),
                  0);
        processo.setProcessEnvironment(ambiente);
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(servidor, {});
        if (!processo.waitForStarted(5000)) GTEST_SKIP() << "o servidor não iniciou: " << processo.errorString().toStdString();
        // Waits for the port for at most about ten seconds (100 tries, 100 ms apart). If the
        // server never listens, its merged output goes into the skip message.
        for (int i = 0; i < 100 && !Responde(porta); ++i) QThread::msleep(100);
        if (!Responde(porta))
            GTEST_SKIP() << "o servidor não abriu a porta " << porta << ": "
                         << QString::fromLocal8Bit(processo.readAll()).toStdString();
    }
    void TearDown() override { paraServidor(); }

    void paraServidor() {
        // Returns early when the server is already stopped, so TearDown after a test that stopped
        // it does nothing. Otherwise it sends terminate, then kill after 10 s.
        if (processo.state() == QProcess::NotRunning) return;
        processo.terminate();
        if (!processo.waitForFinished(10000)) {
            processo.kill();
            processo.waitForFinished(5000);
        }
    }

    static void escreve(const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    int isqlFb(const QStringList& args, const QString& entrada) {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("/usr/bin/isql-fb", args);
        // The SQL is sent on stdin, then the write channel is closed so isql sees end of input and
        // exits.
        p.write(entrada.toUtf8() + "\n");
        p.closeWriteChannel();
        p.waitForFinished(60000);
        const QByteArray saida = p.readAll();
        // isql can exit with 0 after a failed statement, so "Statement failed" in the merged
        // output also counts as failure.
        if (saida.contains("Statement failed")) {
            ADD_FAILURE() << saida.constData();
            return 1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Instalação de demonstração nova em `pasta`.
    static void criaDemo(const QString& pasta) {
        QProcess p;
        p.start(QStringLiteral(SIGA_BINARIO_DIR "/vora-demo"), {"--pasta", pasta});
        ASSERT_TRUE(p.waitForFinished(180000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }

    // ISC_USER and ISC_PASSWORD are set only when a password is given, so the embedded run carries
    // no credentials. Both runs get the same SOURCE_DATE_EPOCH and C.UTF-8 locale.
    static Saida gera(const QString& instalacao, const QString& destino, const QString& senha = QString()) {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("VORA_DIR", instalacao);
        amb.insert("SOURCE_DATE_EPOCH", "1365595200");
        amb.insert("LC_ALL", "C.UTF-8");
        if (!senha.isEmpty()) {
            amb.insert("ISC_USER", "SYSDBA");
            amb.insert("ISC_PASSWORD", senha);
        }
        p.setProcessEnvironment(amb);
        p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), {"gerar", "--mes", "03", "--pasta", destino});
        Saida s;
        if (!p.waitForFinished(300000)) return s;
        s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        s.erros = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

    // vora.ini apontando o servidor desta instância (o banco e os dados continuam na pasta).
    void usaServidor(const QString& instalacao) {
        const QString ini = instalacao + "/vora.ini";
        const QString base = ArquivoIni::Le(ini, "VORA", "Caminho_Base_Dados");
        ArquivoIni(ini).gravaVarios("VORA", {{"Servidor", QStringLiteral("127.0.0.1/%1").arg(porta)},
                                            {"SO_Servidor", "LINUX"},
                                            {"Diretorio_Servidor", base}});
    }

    // `gerar` da instalação em `destino`, sem esperar.
    static void iniciaGeracao(QProcess& p, const QString& instalacao, const QString& destino) {
        // The environment matches gera with the test password, but the call returns without
        // waiting, so the test can signal the server or the child while it runs.
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("VORA_DIR", instalacao);
        amb.insert("SOURCE_DATE_EPOCH", "1365595200");
        amb.insert("LC_ALL", "C.UTF-8");
        amb.insert("ISC_USER", "SYSDBA");
        amb.insert("ISC_PASSWORD", SENHA);
        p.setProcessEnvironment(amb);
        p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), {"gerar", "--mes", "03", "--pasta", destino});
    }

    QTemporaryDir temp;
    QString raiz;
    int porta = 0;
    QProcessEnvironment ambiente;
    QProcess processo;
};

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    // Returns an empty array when the file cannot be opened, so two missing files compare as
    // equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(ServidorFirebird, MesmosBytesQueOMotorEmbutidoEMotivosDasFalhas) {
    const QString embutida = temp.path() + "/embutida";
    const QString servidor = temp.path() + "/servidor";
    // Two identical demo installations are created; only the second is pointed at the server, so
    // every difference comes from the database path.
    criaDemo(embutida);
    criaDemo(servidor);
    usaServidor(servidor);

    const Saida local = gera(embutida, embutida + "/saida");
    // Exit codes 0 and 1 both count as a finished generation, but the two runs must agree.
    ASSERT_LE(local.codigo, 1) << local.erros.toStdString();
    const Saida remota = gera(servidor, servidor + "/saida", SENHA);
    ASSERT_LE(remota.codigo, 1) << remota.erros.toStdString();
    EXPECT_EQ(remota.codigo, local.codigo);

    const QStringList arquivos = QDir(embutida + "/saida").entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(arquivos.isEmpty());
    // Both runs must produce the same file names and the same bytes in each file, and the same
    // LOG_ERROS.XML.
    EXPECT_EQ(QDir(servidor + "/saida").entryList(QDir::Files, QDir::Name), arquivos);
    for (const QString& nome : arquivos)
        EXPECT_EQ(Le(servidor + "/saida/" + nome), Le(embutida + "/saida/" + nome)) << nome.toStdString();
    EXPECT_EQ(Le(servidor + "/LOG_ERROS.XML"), Le(embutida + "/LOG_ERROS.XML"));

    const Saida errada = gera(servidor, servidor + "/saida", "senha-errada");
    // A rejected login ends with code 3 and a Portuguese reason, and the wrong password must not
    // be echoed.
    EXPECT_EQ(errada.codigo, 3);
    EXPECT_TRUE(errada.erros.contains(QStringLiteral("usuário ou senha do banco recusados"))) << errada.erros.toStdString();
    EXPECT_FALSE(errada.erros.contains("senha-errada"));

    // The server is stopped before the last run. TearDown's paraServidor then returns early.
    paraServidor();
    const Saida parado = gera(servidor, servidor + "/saida", SENHA);
    EXPECT_EQ(parado.codigo, 3);
    EXPECT_TRUE(parado.erros.contains(QStringLiteral("o servidor do banco não responde"))) << parado.erros.toStdString();
}

namespace {

// Arquivos de trava da geração deixados em alguma pasta da instalação.
QStringList TravasEm(const QString& raiz) {
    QStringList travas;
    // Lock files are hidden, so QDir::Hidden is required. The search is recursive because the lock
    // may be left in any folder of the installation.
    QDirIterator it(raiz, {QStringLiteral(".siga-tcmba.trava")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) travas << it.next();
    return travas;
}

QMap<QString, QByteArray> Conteudo(const QString& pasta) {
    QMap<QString, QByteArray> m;
    // Maps each entry name to its bytes, hidden entries included. A lock left behind in the output
    // folder would therefore change the map.
    for (const QString& nome : QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        m[nome] = Le(pasta + "/" + nome);
    return m;
}

}  // namespace

// Um servidor que para de responder (SIGSTOP): antes da geração, a recusa diz que ele não
// responde; no meio dela, Ctrl+C cancela o comando que espera o servidor e o programa sai com
// 130, sem travas e com a pasta como estava. Um servidor que cai no meio dá a causa em
// português antes do texto do motor.
TEST_F(ServidorFirebird, ServidorQueParaDeResponder) {
    const QString inst = temp.path() + "/inst";
    const QString saida = inst + "/saida";
    criaDemo(inst);
    usaServidor(inst);
    ASSERT_TRUE(QDir().mkpath(saida));
    {
        // A file from an earlier month is placed in the output folder first, so each case can
        // check that it was neither removed nor rewritten.
        QFile f(saida + "/Empenho.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fevereiro\r\n");
    }
    const QMap<QString, QByteArray> antes = Conteudo(saida);
    // The server's pid is used for signals. SIGSTOP keeps its socket open but makes it stop
    // answering; SIGCONT resumes it.
    const pid_t servidor = pid_t(processo.processId());
    // Espera a geração passar das verificações (a trava aparece na pasta de saída).
    const auto esperaGeracao = [&](QProcess& p) {
        if (!p.waitForStarted(10000)) return false;
        QElapsedTimer t;
        t.start();
        // Polls every millisecond for the lock in the output folder. It returns false if the
        // process fails to start or ends before the lock appears, and true after 120 s even with
        // no lock.
        while (!QFileInfo::exists(saida + "/.siga-tcmba.trava") && t.elapsed() < 120000)
            if (p.waitForFinished(1)) return false;
        return true;
    };

    {
        SCOPED_TRACE("parado antes da geração");
        ::kill(servidor, SIGSTOP);
        // The server stays stopped for the whole run, which is bounded by gera's 300 s wait. It is
        // resumed before the checks.
        const Saida s = gera(inst, saida, SENHA);
        ::kill(servidor, SIGCONT);
        EXPECT_EQ(s.codigo, 3);
        EXPECT_TRUE(s.erros.contains(QStringLiteral("o servidor do banco não responde"))) << s.erros.toStdString();
        EXPECT_EQ(Conteudo(saida), antes);
    }
    {
        SCOPED_TRACE("parado no meio, Ctrl+C");
        QProcess p;
        iniciaGeracao(p, inst, saida);
        // Signals are sent only after the lock shows the generation is past its checks.
        ASSERT_TRUE(esperaGeracao(p)) << p.readAllStandardError().constData();
        ::kill(servidor, SIGSTOP);
        // A geração fica esperando o servidor.
        ASSERT_FALSE(p.waitForFinished(300)) << "a geração terminou antes de o servidor parar";
        ::kill(pid_t(p.processId()), SIGINT);
        // Antes o primeiro Ctrl+C era ignorado enquanto o servidor não respondia.
        const bool terminou = p.waitForFinished(15000);
        ::kill(servidor, SIGCONT);
        // The server was resumed before this assertion, so a failure here does not leave it
        // stopped for the next block or for TearDown.
        ASSERT_TRUE(terminou) << "Ctrl+C não parou a geração";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // After Ctrl+C the program must exit normally with 130, remove every lock and leave the
        // output folder as it was.
        EXPECT_EQ(p.exitCode(), 130) << p.readAllStandardError().constData();
        EXPECT_EQ(TravasEm(inst), QStringList());
        EXPECT_EQ(Conteudo(saida), antes);
    }
    {
        SCOPED_TRACE("servidor cai no meio");
        QProcess p;
        iniciaGeracao(p, inst, saida);
        ASSERT_TRUE(esperaGeracao(p)) << p.readAllStandardError().constData();
        ::kill(servidor, SIGSTOP);
        ::kill(servidor, SIGKILL);
        // The server is stopped first so the generation is waiting on it, then killed, so the
        // connection drops while the generation is waiting.
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 3) << erros.toStdString();
        // The Portuguese cause must appear in the error output, the exit code must be 3, and as
        // with Ctrl+C no lock may remain and the folder is unchanged.
        EXPECT_TRUE(erros.contains(QStringLiteral("A conexão com o servidor do banco caiu"))) << erros.toStdString();
        EXPECT_EQ(TravasEm(inst), QStringList());
        EXPECT_EQ(Conteudo(saida), antes);
    }
}
