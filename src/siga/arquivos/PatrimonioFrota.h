#pragma once
// Cadastros de bens patrimoniais adquiridos no mês e da frota de veículos.
#include <QString>

class Geracao;

// Código do combustível do TCM pela letra do cadastro do veículo.
QString CodigoCombustivel(const QString& combustivel);

void GeraPatrimonio(Geracao& g);
void GeraFrota(Geracao& g);
