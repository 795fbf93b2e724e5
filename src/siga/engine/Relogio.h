#pragma once
#include <QDateTime>
#include <QString>

// O relógio da geração: SOURCE_DATE_EPOCH (segundos desde 1970, UTC) quando definido,
// para que os mesmos dados deem os mesmos bytes; senão a hora local.
QDateTime AgoraGeracao();
// Vazio quando SOURCE_DATE_EPOCH não está definido ou é válido; senão a mensagem do erro.
QString ErroRelogioGeracao();
