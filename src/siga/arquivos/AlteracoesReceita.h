#pragma once
// Alterações orçamentárias e receita (grupo MEN): ALTORC.TXT, RECLANC2.TXT e APREVREC.TXT.
// Nenhum dos três registra erros.
#include <QString>

class Geracao;

void GeraAltOrc(Geracao& g);
void GeraRecLanc2(Geracao& g);
void GeraAPrevRec(Geracao& g);

// Tipo de alteração de ALTORC (IE, dotação da ficha diferente de zero, soma da alteração);
// vazio quando IE não está na tabela. Exposto para os testes.
QString TipoAlteracao(const QString& ie, bool dotacaoNaoZero, double valor);
