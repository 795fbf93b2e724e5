#include "db/AmbienteFirebird.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "funcoes/GravacaoSegura.h"

#include <QStringList>

#include <firebird/Interface.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& motivoPastaTravas()
{
    static QString motivo;
    return motivo;
}

// Vazio quando a pasta é do próprio usuário, só dele (0700), e não um atalho plantado por
// outro; senão o que há de errado com ela. Cria a pasta quando falta.
QString problemaDaPasta(const QByteArray& caminho)
{
    if (::mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("não pôde ser criada (%1)").arg(CausaErroSistema(errno));
    struct stat st {};
    if (::lstat(caminho.constData(), &st) != 0)
        return QStringLiteral("não pôde ser examinada (%1)").arg(CausaErroSistema(errno));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("é um atalho, não uma pasta");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("não é uma pasta");
    if (st.st_uid != ::getuid())
        return QStringLiteral("pertence a outro usuário (uid %1)").arg(st.st_uid);
    if (st.st_mode & 0077)
        return QStringLiteral("pode ser usada por outros usuários (permissões %1)").arg(st.st_mode & 0777, 3, 8, QChar(u'0'));
    return QString();
}

}  // namespace

QString PreparaMotorEmbutido()
{
    motivoPastaTravas().clear();
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return qEnvironmentVariable("FIREBIRD_LOCK");
    QByteArrayList candidatas;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        candidatas << runtime + "/siga-tcmba-firebird";
    QByteArray temporaria = qgetenv("TMPDIR");
    if (temporaria.isEmpty())
        temporaria = "/tmp";
    candidatas << temporaria + "/siga-tcmba-firebird-" + QByteArray::number(::getuid());
    QStringList problemas;
    for (const QByteArray& pasta : candidatas) {
        const QString problema = problemaDaPasta(pasta);
        if (problema.isEmpty()) {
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
    return pasta.exists(QStringLiteral("libEngine12.so")) || pasta.exists(QStringLiteral("Engine12.dll"));
}

QString MotivoSemMotorEmbarcado()
{
    return QStringLiteral("o motor embarcado do Firebird não está instalado (pacote firebird3.0-server-core); "
                          "sem ele um banco local só abre por um servidor Firebird nesta máquina");
}
