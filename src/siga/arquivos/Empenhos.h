#pragma once
// Empenhos do mês (grupo MEN): EMPENHO.TXT, MOVEMP.TXT e LIQEMP.TXT.
#include <QString>

class Geracao;

void GeraEmpenho(Geracao& g);
QString SqlEmpenho();  // unidade gestora em :UG
void GeraMovEmp(Geracao& g);
void GeraLiqEmp(Geracao& g);

// Tipo do empenho: "OR" ordinário "3", "GL" global "2", qualquer outro "1".
QString TipoEmpenho(const QString& tpem);
