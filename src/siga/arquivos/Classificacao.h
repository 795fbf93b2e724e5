#pragma once
// Arquivos das classificações do orçamento (grupo ORC): ESPREC.TXT, ESPDESP.TXT, FONTE.TXT,
// cada código local ao lado do código do TCM.
#include <QString>

class Geracao;
class TabelaTCE;

void GeraEspRec(Geracao& g);
void GeraEspDesp(Geracao& g);
void GeraFonte(Geracao& g);

// Código de 8 dígitos do TCM para uma natureza de despesa local: os 8 primeiros dígitos de
// `catec`; se a tabela de despesa do TCM não os tem, zera da direita para a esquerda (posição 8
// até 2) até achar. Devolve o último código tentado, achado ou não. Com menos de 8 dígitos só
// as posições existentes são zeradas.
QString CodigoDespesaTCE(const QString& catec, TabelaTCE& despesa);
