#pragma once
// Arquivos das licitações (grupo MEN): LICITACA.TXT, CONVLIC.TXT, PUBLIC.TXT, ITEMLIC.TXT,
// PARTLIC.TXT e COTACAO.TXT. Nenhuma consulta filtra pela entidade: todo processo do banco do
// exercício sai sob a unidade gestora da geração. CONVLIC e PARTLIC registram fornecedores com
// CPF/CNPJ inválido.
class Geracao;

void GeraLicitaca(Geracao& g);
void GeraConvLic(Geracao& g);
void GeraPubLic(Geracao& g);
void GeraItemLic(Geracao& g);
void GeraPartLic(Geracao& g);
void GeraCotacao(Geracao& g);
