#include "db/AmbienteFirebird.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "plataforma/Sistema.h"

#include <firebird/Interface.h>

namespace {

// Uma pasta do próprio usuário, só dele (0700), que não seja um atalho plantado por outro.
bool pastaPropria(const QByteArray& caminho)
{
    return plataforma::CriaEConferePastaPrivada(caminho.toStdString()).serve();
}

}  // namespace

QString PreparaMotorEmbutido()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return qEnvironmentVariable("FIREBIRD_LOCK");
    if (!plataforma::PrecisaPastaTravasMotor())
        return QString();
    QByteArrayList candidatas;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        candidatas << runtime + "/siga-tcmba-firebird";
    candidatas << QByteArray("/tmp/siga-tcmba-firebird-") + QByteArray::number(plataforma::IdUsuario());
    for (const QByteArray& pasta : candidatas) {
        if (pastaPropria(pasta)) {
            qputenv("FIREBIRD_LOCK", pasta);
            return QFile::decodeName(pasta);
        }
    }
    return QString();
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
