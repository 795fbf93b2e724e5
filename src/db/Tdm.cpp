#include "db/Tdm.h"

#include "config/ArquivoIni.h"
#include "config/CaminhoSistema.h"
#include "config/PastaInstalacao.h"
#include "db/AmbienteFirebird.h"
#include "db/Consulta.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QtEndian>

#include <ibase.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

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

// As conexões abertas por AbreNoLocal: um cancelamento forçado só vale para uma conexão que
// ainda está aberta (o fechamento tira a conexão daqui antes, com a mesma trava).
std::mutex g_travaConexoes;
std::set<quint64>& conexoesAbertas()
{
    // Nunca destruído: a thread do cancelamento forçado pode acordar durante a saída do processo.
    static auto* c = new std::set<quint64>;
    return *c;
}

constexpr std::chrono::milliseconds ESPERA_CANCELAMENTO{300};

void lembraConexao(const QSqlDatabase& db)
{
    if (const quint64 id = IdConexaoBanco(db)) {
        const std::lock_guard<std::mutex> trava(g_travaConexoes);
        conexoesAbertas().insert(id);
    }
}

void esqueceConexao(const QSqlDatabase& db)
{
    if (const quint64 id = IdConexaoBanco(db)) {
        const std::lock_guard<std::mutex> trava(g_travaConexoes);
        conexoesAbertas().erase(id);
    }
}

// O motivo de uma falha de conexão em português, pelo vetor de status da biblioteca cliente,
// com o texto do motor entre parênteses. A senha nunca está nesses textos.
QString MotivoStatus(const ISC_STATUS* status, const QString& local, bool esgotouEspera = false)
{
    bool arquivoAusente = false, permissao = false, emUso = false, naoEhBanco = false, senha = false,
         servidor = false, travas = false;
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        const ISC_STATUS valor = *p++;
        if (tipo == isc_arg_gds) {
            if (valor == isc_already_opened) emUso = true;
            else if (valor == isc_bad_db_format) naoEhBanco = true;
            else if (valor == isc_login) senha = true;
            else if (valor == isc_network_error || valor == isc_net_connect_err || valor == isc_unavailable ||
                     (valor == isc_connect_reject && esgotouEspera))
                servidor = true;
            else if (valor == isc_lock_dir_access) travas = true;
        } else if (tipo == isc_arg_unix) {
            if (valor == ENOENT) arquivoAusente = true;
            else if (valor == EACCES || valor == EPERM) permissao = true;
            else if (valor == EAGAIN || valor == EWOULDBLOCK) emUso = true;
        } else if (tipo == isc_arg_cstring) {
            ++p;  // comprimento e texto
        }
    }
    // Sem o motor embarcado, o cliente tenta um caminho local por "localhost" e falha na rede.
    if (servidor && !BancoNoServidor(local) && !MotorEmbarcadoPresente())
        return MotivoSemMotorEmbarcado();
    QStringList linhas;
    char texto[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(texto, sizeof texto, &cursor) > 0)
        linhas << QString::fromLocal8Bit(texto).trimmed();
    QString motivo;
    if (emUso) motivo = QStringLiteral("o banco está em uso por outro programa (outra geração ou a janela do sistema aberta)");
    else if (travas) motivo = QStringLiteral("sem acesso à pasta de travas do Firebird (FIREBIRD_LOCK)");
    else if (senha) motivo = QStringLiteral("usuário ou senha do banco recusados");
    else if (servidor) motivo = QStringLiteral("o servidor do banco não responde");
    else if (naoEhBanco) motivo = QStringLiteral("o arquivo não é um banco de dados Firebird");
    else if (permissao) motivo = QStringLiteral("permissão negada");
    else if (arquivoAusente) motivo = QStringLiteral("o arquivo não existe");
    const QString motor = linhas.join(QStringLiteral(" / "));
    // Arquivo vazio ou cortado: o motor só diz que leu menos que o esperado.
    if (motivo.isEmpty() && motor.contains(QStringLiteral("size is less than expected")))
        motivo = QStringLiteral("o arquivo não é um banco de dados Firebird (vazio ou incompleto)");
    if (motivo.isEmpty()) return motor.isEmpty() ? QStringLiteral("falha desconhecida do motor do banco") : motor;
    return motor.isEmpty() ? motivo : motivo + QStringLiteral(" (") + motor + QChar(u')');
}

// Conexão descartável direto pela biblioteca cliente (a mesma que o driver do Qt carrega):
// só ela aceita um limite de espera, e um servidor inalcançável não prende a abertura do
// programa pelos 180 s padrão do Firebird. Falha: o motivo em `motivo`.
bool AbreEFecha(const QString& local, QString* motivo = nullptr)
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
    QElapsedTimer relogio;
    relogio.start();
    isc_attach_database(status, 0, caminho.constData(), &db, short(dpb.size()), dpb.constData());
    const bool ok = !(status[0] == 1 && status[1] > 0);
    // Um servidor que aceita a ligação mas não responde (parado, travado) acaba recusado pelo
    // limite de espera, com o texto de uma recusa.
    if (!ok && motivo)
        *motivo = MotivoStatus(status, local, relogio.elapsed() >= (SEGUNDOS_ESPERA - 1) * 1000);
    if (db) {
        ISC_STATUS_ARRAY fecha;
        isc_detach_database(fecha, &db);
    }
    return ok;
}

// A mensagem do sistema na primeira linha; o banco tentado e o motivo na segunda. Sem
// `avisoDoSistema` (a conexão da geração, que não encerra o programa), só a segunda.
ErroBanco ErroConexao(const QString& local, const QString& motivo, bool avisoDoSistema = true)
{
    const QString banco = QStringLiteral("Banco: ") + local + QStringLiteral(" — ") + motivo;
    return ErroBanco(avisoDoSistema ? MensagemBaseNaoEncontrada() + QChar(u'\n') + banco : banco);
}

// Abre `db` em `local`. Com `diagnostico`, um servidor é testado antes (recusa em segundos, não
// nos 180 s padrão do Firebird) e a falha de um arquivo local pede o motivo à biblioteca
// cliente; sem ele (banco fixado pelos testes) vale o texto do driver.
void AbreNoLocal(QSqlDatabase& db, const QString& local, bool diagnostico, bool avisoDoSistema)
{
    QString motivo;
    // O motor embutido sem uma pasta de travas segura: recusa com o motivo verdadeiro, antes
    // que ele caia na pasta padrão e acuse permissões lá.
    if (!BancoNoServidor(local) && !MotivoPastaTravas().isEmpty())
        throw ErroConexao(local, MotivoPastaTravas(), avisoDoSistema);
    if (diagnostico && BancoNoServidor(local) && !AbreEFecha(local, &motivo))
        throw ErroConexao(local, motivo, avisoDoSistema);
    ConfiguraConexao(db, local);
    if (db.open()) {
        lembraConexao(db);
        return;
    }
    if (diagnostico && !BancoNoServidor(local) && !AbreEFecha(local, &motivo))
        throw ErroConexao(local, motivo, avisoDoSistema);
    motivo = db.lastError().text().trimmed();
    throw ErroConexao(local, motivo.isEmpty() ? QStringLiteral("falha desconhecida do motor do banco") : motivo,
                      avisoDoSistema);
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
        const QString ini = QDir::toNativeSeparators(CaminhoVoraIni());
        if (!QFileInfo::exists(CaminhoVoraIni())) {
            const BuscaInstalacao busca = LocalizaInstalacao();
            if (busca.pelaVariavel)
                throw ErroConexao(arquivo, QStringLiteral("o arquivo %1 não existe (pasta da variável VORA_DIR)").arg(ini));
            // Nenhum lugar tem a instalação: diz onde procurou e como apontá-la.
            throw ErroBanco(MensagemBaseNaoEncontrada() + QChar(u'\n') + TextoInstalacaoNaoEncontrada(busca));
        }
        if (ano.trimmed().isEmpty())
            throw ErroConexao(arquivo, QStringLiteral("falta a chave Ano na seção VORA de %1").arg(ini));
        if (ano.trimmed().size() != 4 || !ano.trimmed().toInt())
            throw ErroConexao(arquivo, QStringLiteral("o Ano \"%1\" da seção VORA de %2 não é um ano de quatro dígitos")
                                           .arg(ano, ini));
        if (const QString falta = FaltaNoVoraIni(); !falta.isEmpty())
            throw ErroConexao(arquivo, falta);
        try {
            local = CaminhoSistema(QStringLiteral("B")) + arquivo;
        } catch (const Erro& e) {
            throw ErroConexao(arquivo, e.texto());
        }
    }
    m_emTransacao = false;
    AbreNoLocal(db, local, m_localFixo.isEmpty(), true);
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
    esqueceConexao(db);
    db.close();
}

void Tdm::encerra()
{
    fecha();
    QSqlDatabase::removeDatabase(QString::fromLatin1(NOME_CONEXAO));
    fb_shutdown(10000, fb_shutrsn_app_stopped);
}

QString Tdm::localConexao() const
{
    return m_localFixo.isEmpty() ? LocalBanco() : m_localFixo;
}

QSqlDatabase AbreConexaoNomeada(const QString& nome, const QString& local)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(DRIVER), nome);
    if (!db.isValid())
        throw ErroBanco(QStringLiteral("Driver do Firebird (QIBASE) não disponível."));
    AbreNoLocal(db, local, true, false);
    return db;
}

void FechaConexaoNomeada(const QString& nome)
{
    if (!QSqlDatabase::contains(nome))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        esqueceConexao(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

QString Tdm::anoInstalacao() const
{
    return m_localFixo.isEmpty() ? LeVora(QStringLiteral("Ano")).trimmed() : QString();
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

quint64 IdConexaoBanco(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return 0;
    const QVariant h = db.driver()->handle();
    if (h.metaType() != QMetaType::fromType<isc_db_handle>())
        return 0;
    return quint64(*static_cast<const isc_db_handle*>(h.constData()));
}

void CancelaComandoBanco(quint64 id)
{
    if (!id)
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = isc_db_handle(id);
    fb_cancel_operation(status, &h, fb_cancel_raise);
    std::thread([id] {
        std::this_thread::sleep_for(ESPERA_CANCELAMENTO);
        const std::lock_guard<std::mutex> trava(g_travaConexoes);
        if (!conexoesAbertas().count(id))
            return;
        ISC_STATUS_ARRAY s;
        isc_db_handle h = isc_db_handle(id);
        fb_cancel_operation(s, &h, fb_cancel_abort);
    }).detach();
}
