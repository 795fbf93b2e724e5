#pragma once
// Geração de verdade dos arquivos das licitações, das alterações orçamentárias e da receita
// sobre um banco novo, na unidade gestora 0123 (" 123" nos registros), março de 2013.
#include "apoio/ApoioGeracao.h"

#include <QDate>
#include <QVariant>

inline QString Zeros16() { return QString(16, QChar('0')); }
inline const QString UG = QStringLiteral(" 123");

class ArquivosMensais : public GeracaoTeste {};
