#include "db/Tdm.h"

#include "config/ArquivoIni.h"
#include "config/CaminhoSistema.h"
#include "db/Consulta.h"
#include "funcoes/Erro.h"

#include <QFile>
#include <QSqlError>
#include <QtEndian>

#include <ibase.h>

namespace {

const char* DRIVER = "QIBASE";
constexpr qint32 SEGUNDOS_ESPERA = 15;  // servidor que não responde

// Mesmos parâmetros do dbExpress da suíte: conjunto de caracteres do servidor e papel.
// O Qt 6 só usa o papel: conecta sempre em UTF8 e o servidor converte do WIN1252 do banco.
const char* OPCOES = "ISC_DPB_LC_CTYPE=WIN1252;ISC_DPB_SQL_ROLE_NAME=RoleName";

QString LeVora(const QString& chave)
{
    return ArquivoIni::Le(CaminhoVoraIni(), QStringLiteral("VORA"), chave);
}

QString PrimeiroNaoVazio(const QByteArray& ambiente, const QString& chaveIni, const char* padrao)
{
    const QString doAmbiente = qEnvironmentVariable(ambiente.constData());
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    QString doIni;
    try {
        doIni = LeVora(chaveIni);
    } catch (const Erro&) {
        // vora.ini ilegível: fica o padrão
    }
    if (!doIni.isEmpty())
        return doIni;
    return QString::fromLatin1(padrao);
}

// Conexão descartável direto pela biblioteca cliente (a mesma que o driver do Qt carrega):
// só ela aceita um limite de espera, e um servidor inalcançável não prende a abertura do
// programa pelos 180 s padrão do Firebird.
bool AbreEFecha(const QString& local)
{
    const CredenciaisBanco c = LeCredenciais();
    auto item = [](QByteArray& dpb, char codigo, const QByteArray& valor) {
        const QByteArray v = valor.left(255);
        dpb.append(codigo).append(char(v.size())).append(v);
    };
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    item(dpb, char(isc_dpb_user_name), c.usuario.toUtf8());
    item(dpb, char(isc_dpb_password), c.senha.toUtf8());
    item(dpb, char(isc_dpb_lc_ctype), QByteArrayLiteral("WIN1252"));
    item(dpb, char(isc_dpb_sql_role_name), QByteArrayLiteral("RoleName"));
    const qint32 espera = qToLittleEndian(SEGUNDOS_ESPERA);
    item(dpb, char(isc_dpb_connect_timeout), QByteArray(reinterpret_cast<const char*>(&espera), 4));

    const QByteArray caminho = QFile::encodeName(local);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    isc_attach_database(status, 0, caminho.constData(), &db, short(dpb.size()), dpb.constData());
    const bool ok = !(status[0] == 1 && status[1] > 0);
    if (db)
        isc_detach_database(status, &db);
    return ok;
}

}  // namespace

bool BancoNoServidor(const QString& local)
{
    // "host:caminho", "host/porta:caminho", \\host\caminho, "inet://..."; "C:\..." é uma unidade.
    if (local.startsWith(QLatin1String("\\\\")) || local.contains(QLatin1String("://")))
        return true;
    const qsizetype doisPontos = local.indexOf(u':');
    return doisPontos > 1;
}

QString MensagemBaseNaoEncontrada()
{
    return QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
}

CredenciaisBanco LeCredenciais()
{
    CredenciaisBanco c;
    c.usuario = PrimeiroNaoVazio("ISC_USER", QStringLiteral("Usuario_BD"), "SYSDBA");
    c.senha = PrimeiroNaoVazio("ISC_PASSWORD", QStringLiteral("Senha_BD"), "masterkey");
    return c;
}

void ConfiguraConexao(QSqlDatabase& db, const QString& local)
{
    const CredenciaisBanco c = LeCredenciais();
    db.setDatabaseName(local);  // o driver passa "host:caminho" adiante sem mexer
    db.setUserName(c.usuario);
    db.setPassword(c.senha);
    db.setConnectOptions(QString::fromLatin1(OPCOES));
}

Tdm& Tdm::instancia()
{
    static Tdm tdm;
    return tdm;
}

QString Tdm::NomeArquivoBanco()
{
    return QStringLiteral("VORA") + LeVora(QStringLiteral("Ano")) + QStringLiteral(".FDB");
}

QString Tdm::LocalBanco()
{
    return CaminhoSistema(QStringLiteral("B")) + NomeArquivoBanco();
}

bool Tdm::TestaConexao(const QString& nomeArquivo, const QString& codigo)
{
    QString cod = codigo;
    const qsizetype d = cod.indexOf(u'D', 0, Qt::CaseInsensitive);
    if (d >= 0)
        cod[d] = u'B';
    QString local;
    try {
        local = CaminhoSistema(cod) + nomeArquivo;
    } catch (const Erro&) {
        return false;
    }
    return AbreEFecha(local);
}

QSqlDatabase Tdm::conexao()
{
    const QString nome = QString::fromLatin1(NOME_CONEXAO);
    QSqlDatabase db = QSqlDatabase::contains(nome) ? QSqlDatabase::database(nome, false)
                                                   : QSqlDatabase::addDatabase(QString::fromLatin1(DRIVER), nome);
    if (db.isOpen())
        return db;
    if (!db.isValid())
        throw ErroBanco(QStringLiteral("Driver do Firebird (QIBASE) não disponível."));

    // Passo antes de conectar: a cada abertura o local é resolvido de novo.
    QString local = m_localFixo;
    if (local.isEmpty()) {
        const QString ano = LeVora(QStringLiteral("Ano"));
        // A chave DLL escolhe a biblioteca cliente no Windows; aqui o driver do Qt usa a
        // libfbclient do sistema, então ela é só informativa.
        (void)LeVora(QStringLiteral("DLL"));
        const QString arquivo = QStringLiteral("VORA") + ano + QStringLiteral(".FDB");
        local = CaminhoSistema(QStringLiteral("B")) + arquivo;
        // A conexão de teste só serve para limitar a espera por um servidor; com o arquivo
        // local ela só abriria o banco duas vezes, e a abertura abaixo já falha do mesmo jeito.
        if (BancoNoServidor(local) && !TestaConexao(arquivo, QStringLiteral("D")))
            throw ErroBanco(MensagemBaseNaoEncontrada());
    }
    ConfiguraConexao(db, local);
    m_emTransacao = false;
    if (!db.open())
        throw ErroBanco(MensagemBaseNaoEncontrada());
    return db;
}

bool Tdm::aberta() const
{
    const QString nome = QString::fromLatin1(NOME_CONEXAO);
    return QSqlDatabase::contains(nome) && QSqlDatabase::database(nome, false).isOpen();
}

void Tdm::fecha()
{
    const QString nome = QString::fromLatin1(NOME_CONEXAO);
    if (!QSqlDatabase::contains(nome))
        return;
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (db.isOpen() && m_emTransacao)
        db.rollback();
    m_emTransacao = false;
    db.close();
}

void Tdm::usaBanco(const QString& local)
{
    fecha();
    m_localFixo = local;
}

bool Tdm::transacao()
{
    QSqlDatabase db = conexao();
    if (m_emTransacao)
        return true;
    if (!db.transaction()) {
        throw ErroBanco(TextoErroBanco(db.lastError()));
    }
    m_emTransacao = true;
    return true;
}

bool Tdm::confirma()
{
    if (!m_emTransacao || !aberta())
        return false;
    QSqlDatabase db = conexao();
    const bool ok = db.commit();
    m_emTransacao = false;
    if (!ok) {
        throw ErroBanco(TextoErroBanco(db.lastError()));
    }
    return true;
}

bool Tdm::desfaz()
{
    if (!m_emTransacao || !aberta())
        return false;
    QSqlDatabase db = conexao();
    const bool ok = db.rollback();
    m_emTransacao = false;
    if (!ok) {
        throw ErroBanco(TextoErroBanco(db.lastError()));
    }
    return true;
}
