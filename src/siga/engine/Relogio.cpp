#include "siga/engine/Relogio.h"

#include <QByteArray>
#include <QTimeZone>

namespace {

// Segundos de SOURCE_DATE_EPOCH; false quando a variável não existe ou não é um número válido.
bool Epoca(qint64& segundos, bool& definida) {
    const QByteArray epoca = qgetenv("SOURCE_DATE_EPOCH").trimmed();
    definida = qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH");
    if (!definida) return false;
    bool ok = false;
    segundos = epoca.toLongLong(&ok);
    // O cabeçalho tem o ano com quatro dígitos: até 31/12/9999 23:59:59 UTC.
    constexpr qint64 FIM_DO_ANO_9999 = 253402300799;
    return ok && segundos >= 0 && segundos <= FIM_DO_ANO_9999;
}

}  // namespace

QDateTime AgoraGeracao() {
    qint64 segundos = 0;
    bool definida = false;
    // A hora da reprodução é a do UTC, como pede a convenção de builds reproduzíveis.
    if (Epoca(segundos, definida)) return QDateTime::fromSecsSinceEpoch(segundos, QTimeZone::utc());
    return QDateTime::currentDateTime();
}

QString ErroRelogioGeracao() {
    qint64 segundos = 0;
    bool definida = false;
    if (Epoca(segundos, definida) || !definida) return QString();
    // Pela convenção, um valor inválido é erro: a hora atual daria outros bytes sem aviso.
    return QStringLiteral("SOURCE_DATE_EPOCH inválido: \"%1\". Informe os segundos desde 01/01/1970 (UTC), até o "
                          "fim do ano 9999, ou remova a variável.")
        .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH"));
}
