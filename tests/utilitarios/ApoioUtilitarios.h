#pragma once
// O que os testes dos utilitários compartilham.
#include "apoio/apoio.h"

#include <QString>

// Pasta de trabalho de tests/dados/planilhas (feitas pelo gera.py de lá).
inline QString Planilhas(const char* nome) { return DadosTeste(QStringLiteral("planilhas/") + QString::fromUtf8(nome)); }
