#pragma once
// Arquivo do plano de contas: CONTACONT.TXT (grupo BAS).
#include <QString>

class Geracao;

// As contas contábeis que passam a ser usadas no mês de referência, com o código do TCM.
void GeraContaCont(Geracao& g);

// Tipo da conta para o TCM pelo primeiro caractere do número ("1111..." é "1", outros "1" são
// "5", "2" é "6" ... "6" é "8"). Fora de 1..6 não há tipo: devolve vazio, e o campo sai em branco.
QString TipoConta(const QString& conta);

// A consulta do arquivo: F é o filtro opcional de contas relacionadas, MM o mês ("03"),
// dataInicial e dataFinal os literais do mês ('01.03.2013', '31.03.2013').
QString SqlContaCont(const QString& F, const QString& MM, const QString& dataInicial, const QString& dataFinal);
