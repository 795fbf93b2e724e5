#pragma once
// Geração de verdade dos arquivos das licitações, das alterações orçamentárias e da receita
// sobre um banco novo, na unidade gestora 0123 (" 123" nos registros), março de 2013.
#include "apoio/ApoioGeracao.h"

#include <QDate>
#include <QVariant>

// V(16) de um valor em centavos: dígitos com zeros à esquerda.
inline QString Valor(qint64 centavos) { return QString::number(centavos).rightJustified(16, QChar('0')); }
inline QString Zeros16() { return QString(16, QChar('0')); }
inline const QString UG = QStringLiteral(" 123");

class ArquivosMensais : public GeracaoTeste {};
