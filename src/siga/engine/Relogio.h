#pragma once
#include <QDateTime>

// O relógio da geração: SOURCE_DATE_EPOCH (segundos desde 1970, UTC) quando definido,
// para que os mesmos dados deem os mesmos bytes; senão a hora local.
QDateTime AgoraGeracao();
