#pragma once
// Pagamentos e retenções do mês (grupo MEN): PAGEMP2.TXT, RETENCAO.TXT, PAGRETENCAO.TXT e
// PAGEXTRAORC.TXT. O pagamento vai a um só dos três arquivos de pagamento, pela ficha do
// empenho: orçamentária ou conta 3211 em PAGEMP2, extraorçamentária 3237 em PAGEXTRAORC, as
// demais extraorçamentárias em PAGRETENCAO.
#include <QString>

class Geracao;

QString SqlPagEmp2();      // unidade gestora em :UG
QString SqlPagRetencao();  // unidade gestora em :UG

void GeraPagEmp2(Geracao& g);
void GeraRetencao(Geracao& g);
void GeraPagRetencao(Geracao& g);
void GeraPagExtraorc(Geracao& g);
