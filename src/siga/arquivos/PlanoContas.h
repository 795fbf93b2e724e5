#pragma once
// Arquivo do plano de contas: CONTACONT.TXT (grupo BAS).
#include "db/Consulta.h"
#include "siga/engine/Periodo.h"

#include <QString>

class Geracao;

// As contas contábeis que passam a ser usadas no mês de referência, com o código do TCM.
void GeraContaCont(Geracao& g);

// Tipo da conta para o TCM pelo primeiro caractere do número ("1111..." é "1", outros "1" são
// "5", "2" é "6" ... "6" é "8"). Fora de 1..6 não há tipo: devolve vazio, e o campo sai em branco.
QString TipoConta(const QString& conta);

// A consulta do arquivo: F é o filtro opcional de contas relacionadas; o período e o mês vão
// ligados, com ParametrosContaCont.
QString SqlContaCont(const QString& F);
ParametrosSql ParametrosContaCont(const Periodo& periodo);
