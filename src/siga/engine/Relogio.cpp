#include "siga/engine/Relogio.h"

#include <QByteArray>
#include <QTimeZone>

QDateTime AgoraGeracao() {
    const QByteArray epoca = qgetenv("SOURCE_DATE_EPOCH").trimmed();
    if (!epoca.isEmpty()) {
        bool ok = false;
        const qint64 segundos = epoca.toLongLong(&ok);
        // A hora da reprodução é a do UTC, como pede a convenção de builds reproduzíveis.
        if (ok && segundos >= 0) return QDateTime::fromSecsSinceEpoch(segundos, QTimeZone::utc());
    }
    return QDateTime::currentDateTime();
}
