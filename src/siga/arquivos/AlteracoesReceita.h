#pragma once
// Alterações orçamentárias e receita (grupo MEN): ALTORC.TXT, RECLANC2.TXT e APREVREC.TXT.
// Nenhum dos três registra erros.
class Geracao;

void GeraAltOrc(Geracao& g);
void GeraRecLanc2(Geracao& g);
void GeraAPrevRec(Geracao& g);
