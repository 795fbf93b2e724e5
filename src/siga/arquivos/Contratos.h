#pragma once
// Contratos de despesa com vigência iniciada no mês e os aditivos lançados no mês.
#include <QString>

class Geracao;

// Tipo de contrato do TCM pelo TIPOCO do cadastro ("17" para os que não têm equivalente).
QString TipoContratoTCE(const QString& tipoco);

void GeraContrato(Geracao& g);
void GeraAdCont(Geracao& g);
