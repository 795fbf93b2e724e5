#pragma once
// Convênios assinados no mês, seus partícipes e os aditivos lançados no mês.
class Geracao;

void GeraConvenio(Geracao& g);
void GeraPartConv(Geracao& g);
void GeraAdConv(Geracao& g);
