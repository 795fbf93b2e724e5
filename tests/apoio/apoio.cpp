/*
 * Builds the test databases by reading the schema from the Qt resources, building a model Firebird
 * file from it once, and giving each BancoTeste or InstalacaoTeste its own copy of that file.
 * Connections get unique names from one shared counter; AbreConexao registers and opens a
 * connection only when it is not already open, and FechaConexao closes it and removes the
 * registration. InstalacaoTeste also points VORA_DIR at a temporary folder and writes vora.ini
 * from its key list, putting the variable back when it is destroyed. GravaTabelaTCE writes a
 * five-column data packet whose rows all have ANO "2012".
 */
#include "apoio.h"

#include "datapacket/PacoteDados.h"
#include "db/CriaBase.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QStringDecoder>

#include <ibase.h>

#include <atomic>

namespace {

QString NovoNomeConexao(const char* prefixo)
{
    // One counter serves every prefix, so the names keep counting up across prefixes: "modelo_1"
    // and then "teste_2". The atomic keeps them distinct even when threads call this at once.
    static std::atomic<int> contador{0};
    return QStringLiteral("%1_%2").arg(QLatin1String(prefixo)).arg(++contador);
}

QString LeEsquema()
{
    QFile f(QStringLiteral(":/suite/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBanco(QStringLiteral("Esquema :/suite/schema.sql não encontrado nos recursos"));
    const QByteArray bytes = f.readAll();
    // Stateless UTF-8 decoding; if the bytes are not valid UTF-8, the Latin-1 fallback below still
    // produces a script.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (utf8.hasError())
        texto = QString::fromLatin1(bytes);
    return texto;
}

QSqlDatabase AbreConexao(const QString& nome, const QString& arquivo)
{
    // database(nome, false) fetches a registered connection without opening it, so opening happens
    // only in the branch below, and only when the connection is closed. Repeated calls therefore
    // share one open connection.
    QSqlDatabase db = QSqlDatabase::contains(nome) ? QSqlDatabase::database(nome, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
    if (!db.isOpen()) {
        ConfiguraConexao(db, arquivo);
        if (!db.open())
            throw ErroBanco(QStringLiteral("Não abriu %1: %2").arg(arquivo, db.lastError().text()));
    }
    return db;
}

void FechaConexao(const QString& nome)
{
    if (!QSqlDatabase::contains(nome))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

}  // namespace

QString DadosTeste(const QString& relativo)
{
    return QStringLiteral(SIGA_TESTE_DADOS "/") + relativo;
}

namespace {

// Cria o modelo em `destino` (que não deve existir).
void ConstroiModelo(const QString& destino, const QString& esquema)
{
    // On any failure the connection is closed and the partly built file is deleted before
    // rethrowing, so a broken model never stays on disk.
    QFile::remove(destino);
    CriaBaseDados(destino, false);
    const QString nome = NovoNomeConexao("modelo");
    try {
        QSqlDatabase db = AbreConexao(nome, destino);
        ExecutaScript(db, esquema);
    } catch (...) {
        FechaConexao(nome);
        QFile::remove(destino);
        throw;
    }
    FechaConexao(nome);
}

}  // namespace

QString ArquivoModeloTeste()
{
    // Cached for the whole process, so later calls skip hashing and file checks.
    static QString arquivo;
    if (!arquivo.isEmpty())
        return arquivo;
    const QString esquema = LeEsquema();

    // Cada teste roda num processo próprio sob o ctest: o modelo fica na pasta de compilação,
    // com o hash do esquema no nome, e só o primeiro processo de uma execução o constrói.
    // Construído com nome temporário e renomeado: os outros nunca veem um modelo pela metade.
    // A versão do Firebird entra no hash: outro motor pode pedir outro formato de arquivo.
    char versao[256] = {};
    isc_get_client_version(versao);
    // The schema text, a fixed tag and the client library version go into SHA-1, and the first 16
    // hex digits name the file. A changed schema or client therefore leads to a new model rather
    // than a stale one.
    const QByteArray hash = QCryptographicHash::hash(esquema.toUtf8() + "|modelo-1|" + QByteArray(versao),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    const QString pastaCache = QStringLiteral(SIGA_BINARIO_DIR "/teste-modelo");
    const QString emCache = pastaCache + QStringLiteral("/modelo-") + QString::fromLatin1(hash) + QStringLiteral(".fdb");
    if (QFile::exists(emCache)) {
        arquivo = emCache;
        return arquivo;
    }
    if (QDir().mkpath(pastaCache)) {
        // The process id in the temporary name keeps processes that build at the same time from
        // writing to the same file.
        const QString temporario = emCache + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
        ConstroiModelo(temporario, esquema);
        // A failed rename where emCache exists means another process got there first. Either way
        // emCache is used, and removing the temporary file does nothing after a successful rename.
        if (QFile::rename(temporario, emCache) || QFile::exists(emCache)) {
            QFile::remove(temporario);  // outro processo chegou antes: fica o dele
            arquivo = emCache;
            return arquivo;
        }
        // The rename failed and no cached file exists, so control drops to the per-process
        // temporary folder.
        QFile::remove(temporario);
    }

    // Sem a pasta de compilação gravável: um modelo por processo numa pasta temporária.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/siga-modelo-XXXXXX"));
    if (!pasta.isValid())
        throw ErroBanco(QStringLiteral("Sem pasta temporária para o banco modelo"));
    const QString destino = pasta.filePath(QStringLiteral("MODELO.FDB"));
    ConstroiModelo(destino, esquema);
    arquivo = destino;
    return arquivo;
}

BancoTeste::BancoTeste(const QString& pasta, const QString& nomeArquivo)
{
    QString dir = pasta;
    if (dir.isEmpty()) {
        // The folder belongs to this object and is deleted when m_pasta is destroyed. That happens
        // after the destructor body has closed the connection.
        m_pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/siga-teste-XXXXXX"));
        if (!m_pasta->isValid())
            throw ErroBanco(QStringLiteral("Sem pasta temporária para o banco de teste"));
        dir = m_pasta->path();
    }
    QDir().mkpath(dir);
    m_arquivo = QDir(dir).filePath(nomeArquivo);
    // QFile::copy will not overwrite an existing file, so any leftover is removed first.
    QFile::remove(m_arquivo);
    if (!QFile::copy(ArquivoModeloTeste(), m_arquivo))
        throw ErroBanco(QStringLiteral("Não copiou o banco modelo para %1").arg(m_arquivo));
    // Sets owner read/write on the copy whatever the model file's permissions are, so tests can
    // write to it.
    QFile::setPermissions(m_arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Only the name is fixed here; the first db() call opens the connection.
    m_conexao = NovoNomeConexao("teste");
}

BancoTeste::~BancoTeste()
{
    FechaConexao(m_conexao);
}

QSqlDatabase BancoTeste::db() const
{
    // Every call goes through AbreConexao, which is why db() works again after fecha().
    return AbreConexao(m_conexao, m_arquivo);
}

void BancoTeste::executa(const QString& sql, const ParametrosSql& parametros) const
{
    Consulta::Executa(db(), sql, parametros);
}

Consulta BancoTeste::consulta(const QString& sql, const ParametrosSql& parametros) const
{
    return Consulta(db(), sql, parametros);
}

void BancoTeste::fecha()
{
    FechaConexao(m_conexao);
}

void BaseTeste::SetUp()
{
    // Each test gets a new copy; TearDown releases it so its connection and folder are gone before
    // the next test.
    m_banco = std::make_unique<BancoTeste>();
}

void BaseTeste::TearDown()
{
    m_banco.reset();
}

InstalacaoTeste::InstalacaoTeste(bool comBanco)
    : m_temp(QDir::tempPath() + QStringLiteral("/siga-inst-XXXXXX"))
{
    if (!m_temp.isValid())
        throw ErroArquivo(QStringLiteral("Sem pasta temporária para a instalação de teste"));
    // m_pasta ends with a separator, so the path helpers in the header just append names.
    m_pasta = m_temp.path() + QStringLiteral("/VORA_8/");
    QDir().mkpath(pastaBanco());
    QDir().mkpath(pastaTabdef());
    // Remembered only when set, so the destructor can tell "restore" apart from "unset".
    if (qEnvironmentVariableIsSet("VORA_DIR"))
        m_voraDirAnterior = qgetenv("VORA_DIR");
    qputenv("VORA_DIR", QFile::encodeName(m_pasta));
    m_chaves = {{QStringLiteral("Ano"), QStringLiteral("2013")},
                {QStringLiteral("Servidor"), QString()},
                {QStringLiteral("Caminho_Base_Dados"), m_pasta}};
    escreveIni();
    // With comBanco false, no database file is copied and executa would have nothing to open.
    if (comBanco && !QFile::copy(ArquivoModeloTeste(), arquivoBanco()))
        throw ErroBanco(QStringLiteral("Não copiou o banco modelo para %1").arg(arquivoBanco()));
    Tdm::instancia().usaBanco(QString());
}

InstalacaoTeste::~InstalacaoTeste()
{
    Tdm::instancia().usaBanco(QString());
    if (m_voraDirAnterior)
        qputenv("VORA_DIR", *m_voraDirAnterior);
    else
        qunsetenv("VORA_DIR");
}

void InstalacaoTeste::gravaIni(const QString& chave, const QString& valor)
{
    // Keys match without regard to case, and a match keeps its position. A new key goes to the
    // end, and the whole file is rewritten after each change.
    for (auto& [k, v] : m_chaves) {
        if (k.compare(chave, Qt::CaseInsensitive) == 0) {
            v = valor;
            escreveIni();
            return;
        }
    }
    m_chaves.append({chave, valor});
    escreveIni();
}

void InstalacaoTeste::escreveIni()
{
    // Lines end in CR LF and values are written as UTF-8. A failed open or a short write throws
    // ErroArquivo.
    QByteArray texto = "[VORA]\r\n";
    for (const auto& [k, v] : m_chaves)
        texto += k.toUtf8() + '=' + v.toUtf8() + "\r\n";
    QFile f(arquivoIni());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size())
        throw ErroArquivo(QStringLiteral("Não gravou %1").arg(arquivoIni()));
}

void InstalacaoTeste::executa(const QString& sql, const ParametrosSql& parametros)
{
    // Uses a fresh connection for each call and closes it on success and on failure, so this
    // process never keeps the file open afterwards.
    const QString nome = NovoNomeConexao("instalacao");
    try {
        Consulta::Executa(AbreConexao(nome, arquivoBanco()), sql, parametros);
    } catch (...) {
        FechaConexao(nome);
        throw;
    }
    FechaConexao(nome);
}

void GravaTabelaTCE(const QString& arquivo, const QVector<ItemTabelaTCE>& itens)
{
    PacoteDados p;
    p.campos = {{"ANO", "string", 4, -1, {}}, {"CODIGO", "string", 30, -1, {}}, {"DESCRICAO", "string", 255, -1, {}},
                {"SEQ", "i4", 0, -1, {}}, {"TIPO", "string", 1, -1, {}}};
    for (const ItemTabelaTCE& i : itens)
        p.linhas.push_back(
            {{QString("2012"), i.codigo, i.descricao, i.seq < 0 ? QVariant() : QVariant(i.seq), i.tipo}, 0});
    GravaPacote(arquivo, p);
}
