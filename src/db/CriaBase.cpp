/*
 * Creates an empty Firebird database through the client API and runs SQL scripts through Qt.
 * CriaBaseDados builds a CREATE DATABASE statement with the path and credentials quoted, runs it
 * on zero handles, and, when forced writes are not wanted, attaches again with a parameter block
 * that turns them off. SeparaComandosSql walks the script one character at a time, skipping quoted
 * text and comments, and cuts at the current terminator, which SET TERM can replace. ExecutaScript
 * runs each resulting command in turn and stops at the first failure.
 */
#include "db/CriaBase.h"

#include "db/AmbienteFirebird.h"
#include "db/Consulta.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

namespace {

QString TextoStatus(const ISC_STATUS* status)
{
    QString msg;
    char buf[512];
    const ISC_STATUS* p = status;
    // fb_interpret advances p through the status vector and returns zero once no message is left,
    // so every message is collected and joined with " - ".
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!msg.isEmpty())
            msg += QLatin1String(" - ");
        msg += QString::fromUtf8(buf);
    }
    return msg;
}

// A status vector that starts with 1 and has a nonzero code in the second slot holds an error; on
// success the second slot is zero.
bool Falhou(const ISC_STATUS* status) { return status[0] == 1 && status[1] > 0; }

QByteArray Aspas(const QByteArray& texto)
{
    QByteArray r = texto;
    // Doubles inner quotes before wrapping, e.g. O'Neil becomes 'O''Neil', so the path, user and
    // password can sit inside the CREATE DATABASE text.
    r.replace('\'', "''");
    return '\'' + r + '\'';
}

// Fim do comentário ou texto que começa em i; -1 quando i não começa nenhum.
qsizetype PulaTextoOuComentario(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    // Precondition: i < s.size(). An unterminated text or comment runs to the end (n). A doubled
    // quote inside a text, as in 'it''s', is read as two adjacent texts, so the scan still ends
    // after the real closing quote.
    const QChar c = s[i];
    if (c == u'\'' || c == u'"') {
        const qsizetype fim = s.indexOf(c, i + 1);
        return fim < 0 ? n : fim + 1;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        const qsizetype fim = s.indexOf(u'\n', i);
        return fim < 0 ? n : fim + 1;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        const qsizetype fim = s.indexOf(QLatin1String("*/"), i + 2);
        return fim < 0 ? n : fim + 2;
    }
    return -1;
}

// Tira brancos e comentários do início.
QString SemPreambulo(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        if (s[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype fim = (s[i] == u'-' || s[i] == u'/') ? PulaTextoOuComentario(s, i) : -1;
        if (fim < 0)
            break;
        i = fim;
    }
    return s.mid(i).trimmed();
}

bool ComandoDoIsql(const QString& comando)
{
    static const QRegularExpression reSet(
        QStringLiteral("^SET\\s+(SQL|NAMES|AUTODDL|ECHO|LIST|BAIL|WARNINGS|WNG|HEADING|STATS|PLAN|"
                       "PLANONLY|COUNT|TIME|BLOB|BLOBDISPLAY|WIDTH|ROWCOUNT|KEEP_TRAN_PARAMS|"
                       "EXPLAIN|PER_TABLE_STATS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reCommit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The text has already lost its leading comments, so "SET NAMES" after a comment still
    // matches. COMMIT matches only as the whole command, so "COMMIT RETAIN" is kept and executed.
    return reSet.match(comando).hasMatch() || reCommit.match(comando).hasMatch();
}

}  // namespace

void CriaBaseDados(const QString& arquivo, bool gravacaoForcada)
{
    const CredenciaisBanco c = LeCredenciais();
    const QByteArray usuario = c.usuario.toUtf8();
    const QByteArray senha = c.senha.toUtf8();
    const QByteArray sql = "CREATE DATABASE " + Aspas(QFile::encodeName(arquivo)) + " USER " + Aspas(usuario)
                           + " PASSWORD " + Aspas(senha) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";
    auto falha = [&](const ISC_STATUS* status) {
        // Sem o motor embarcado o cliente tenta "localhost" e o motivo dele fala de rede.
        const bool semMotor = !BancoNoServidor(arquivo) && !MotorEmbarcadoPresente();
        // Without the embedded engine, a local path makes the client report a network reason, so
        // that reason is replaced by MotivoSemMotorEmbarcado.
        throw ErroBanco(QStringLiteral("Não foi possível criar a base de dados %1: %2")
                            .arg(arquivo, semMotor ? MotivoSemMotorEmbarcado() : TextoStatus(status)));
    };

    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // Both handles must start at zero; on success CREATE DATABASE leaves db attached, and it is
    // detached right away without checking the result.
    isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
    if (Falhou(status))
        falha(status);
    isc_detach_database(status, &db);
    if (gravacaoForcada)
        return;

    // Gravação assíncrona: grava no cabeçalho do banco, por isso vale também para as cópias.
    QByteArray dpb;
    // The block holds a version byte, then tag, one-byte length and value for each item; that is
    // why user and password are cut to 255 bytes.
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(qMin<qsizetype>(usuario.size(), 255))).append(usuario.left(255));
    dpb.append(char(isc_dpb_password)).append(char(qMin<qsizetype>(senha.size(), 255))).append(senha.left(255));
    // force_write with a one-byte value of 0 turns synchronous writes off.
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(0));
    const QByteArray local = QFile::encodeName(arquivo);
    // The earlier detach does not zero the handle here, and attach needs a zero handle.
    db = 0;
    isc_attach_database(status, 0, local.constData(), &db, short(dpb.size()), dpb.constData());
    if (Falhou(status))
        falha(status);
    isc_detach_database(status, &db);
}

QStringList SeparaComandosSql(const QString& script)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    static const QRegularExpression reSetTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const qsizetype n = script.size();
    qsizetype inicio = 0, i = 0;
    auto fechaComando = [&](qsizetype fim) {
        const QString comando = SemPreambulo(script.mid(inicio, fim - inicio));
        if (comando.isEmpty())
            return;
        // "SET TERM ^ ;" is cut at ";" as "SET TERM ^", so the terminator becomes "^"; later "SET
        // TERM ; ^" is cut at "^" and brings back ";". Neither is emitted as a command.
        const auto m = reSetTerm.match(comando);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        if (!ComandoDoIsql(comando))
            comandos.append(comando);
    };
    while (i < n) {
        // Texts and comments are skipped first, so a terminator inside them never splits a
        // command.
        const qsizetype pulo = PulaTextoOuComentario(script, i);
        if (pulo >= 0) {
            i = pulo;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminador)) {
            // The length is taken before fechaComando, which may change the terminator: closing
            // "SET TERM ^ ;" must still skip the one-character ";".
            const qsizetype tamanho = terminador.size();  // SET TERM troca o terminador
            fechaComando(i);
            i += tamanho;
            inicio = i;
            continue;
        }
        ++i;
    }
    // A last command with no terminator is still emitted.
    fechaComando(n);
    return comandos;
}

void ExecutaScript(QSqlDatabase db, const QString& script)
{
    const QStringList comandos = SeparaComandosSql(script);
    for (const QString& comando : comandos) {
        QSqlQuery q(db);
        if (!q.exec(comando)) {
            // Commands before the failing one are not undone here; the message shows at most the
            // first 500 characters of the failing command.
            throw ErroBanco(QStringLiteral("Erro no comando do script:\n%1\n%2")
                                .arg(comando.left(500), TextoErroBanco(q.lastError())));
        }
    }
}
