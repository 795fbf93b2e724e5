/*
 * Before the embedded Firebird engine starts, this code picks a lock folder that belongs only to
 * the current user and exports it as FIREBIRD_LOCK. Each candidate folder is created if missing
 * and then checked, and the first one that passes is used. If none passes, the collected reasons
 * are kept in a function-local static that MotivoPastaTravas returns, so PreparaMotorEmbutido must
 * run first. The code also looks for the engine plugin in the client library's plugin folder and
 * supplies the message to show when it is absent.
 */
#include "db/AmbienteFirebird.h"

#include "funcoes/GravacaoSegura.h"
#include "plataforma/Sistema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <firebird/Interface.h>

namespace {

// A function-local static keeps the reason between PreparaMotorEmbutido and later
// MotivoPastaTravas calls.
QString& motivoPastaTravas()
{
    static QString motivo;
    return motivo;
}

// Vazio quando a pasta é do próprio usuário, só dele (0700), e não um atalho plantado por
// outro; senão o que há de errado com ela. Cria a pasta quando falta.
QString problemaDaPasta(const QByteArray& caminho)
{
    // Only the first failing check is reported, in this order: creation, examination, link, type,
    // owner, mode.
    const plataforma::PastaPrivada p = plataforma::CriaEConferePastaPrivada(caminho.toStdString());
    if (p.erroCriacao)
        return QStringLiteral("não pôde ser criada (%1)").arg(CausaErroSistema(p.erroCriacao));
    if (p.erroExame)
        return QStringLiteral("não pôde ser examinada (%1)").arg(CausaErroSistema(p.erroExame));
    if (p.atalho)
        return QStringLiteral("é um atalho, não uma pasta");
    if (!p.pasta)
        return QStringLiteral("não é uma pasta");
    if (!p.doUsuario)
        return QStringLiteral("pertence a outro usuário (uid %1)").arg(p.dono);
    // The mode is shown as three octal digits, so 0755 prints as "755".
    if (!p.soDoUsuario)
        return QStringLiteral("pode ser usada por outros usuários (permissões %1)").arg(p.modo, 3, 8, QChar(u'0'));
    return QString();
}

}  // namespace

QString PreparaMotorEmbutido()
{
    motivoPastaTravas().clear();
    // A value already set in the environment is returned as it is, without these checks.
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return qEnvironmentVariable("FIREBIRD_LOCK");
    if (!plataforma::PrecisaPastaTravasMotor())
        return QString();
    QByteArrayList candidatas;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        candidatas << runtime + "/siga-tcmba-firebird";
    QByteArray temporaria = qgetenv("TMPDIR");
    if (temporaria.isEmpty())
        temporaria = "/tmp";
    // For example, uid 1000 with TMPDIR unset gives /tmp/siga-tcmba-firebird-1000, tried after the
    // XDG folder.
    candidatas << temporaria + "/siga-tcmba-firebird-" + QByteArray::number(plataforma::IdUsuario());
    QStringList problemas;
    for (const QByteArray& pasta : candidatas) {
        const QString problema = problemaDaPasta(pasta);
        if (problema.isEmpty()) {
            // The variable is set only for the first folder that passes, so the engine, started
            // later, reads that folder.
            qputenv("FIREBIRD_LOCK", pasta);
            return QFile::decodeName(pasta);
        }
        problemas << QStringLiteral("a pasta de travas do Firebird %1 %2").arg(QFile::decodeName(pasta), problema);
    }
    // Nenhuma serve: nenhuma é usada, nem a padrão do motor; a abertura do banco local diz por quê.
    motivoPastaTravas() = problemas.join(QStringLiteral("; ")) +
                          QStringLiteral(". Ela não é usada: apague-a ou defina FIREBIRD_LOCK com uma pasta só sua");
    return QString();
}

QString MotivoPastaTravas()
{
    return motivoPastaTravas();
}

bool MotorEmbarcadoPresente()
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    if (!mestre) return false;
    const char* plugins = mestre->getConfigManager()->getDirectory(Firebird::IConfigManager::DIR_PLUGINS);
    if (!plugins) return false;
    const QDir pasta(QFile::decodeName(plugins));
    // Either the Linux or the Windows plugin file name counts as present.
    return pasta.exists(QStringLiteral("libEngine12.so")) || pasta.exists(QStringLiteral("Engine12.dll"));
}

QString MotivoSemMotorEmbarcado()
{
    return QStringLiteral("o motor embarcado do Firebird não está instalado (pacote firebird3.0-server-core); "
                          "sem ele um banco local só abre por um servidor Firebird nesta máquina");
}
