#pragma once
// Arquivos da estrutura do orçamento (grupo ORC): ORGAO.TXT, UNIDORCA.TXT, PROGRAMA.TXT,
// PROJATV.TXT. Nenhum deles registra erros.
class Geracao;

void GeraOrgao(Geracao& g);
void GeraUnidOrca(Geracao& g);
void GeraPrograma(Geracao& g);
void GeraProjAtv(Geracao& g);
