#pragma once
// Fechamento do mês: regularizações da conciliação bancária, consumo de combustível, restos a
// pagar e suas movimentações, transferências entre contas.
#include <QString>

class Geracao;

// Código do combustível deste arquivo pela letra do veículo: vazio fora da tabela (a frota
// tem regra própria, CodigoCombustivel).
QString CodigoCombustivelConsumo(const QString& combustivel);
// Quantidade com três decimais arredondada a centavos, metade para longe do zero, sobre os
// milésimos exatos (2,675 dá 2,68; o double 2,675 é 2,67499...).
double ArredondaCentesimos(double valor);

void GeraRegulariza(Geracao& g);
void GeraCombustivel(Geracao& g);
void GeraRestoPagar(Geracao& g);
void GeraMovRestoPagar(Geracao& g);
void GeraMovBancaria(Geracao& g);
