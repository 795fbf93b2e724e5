#pragma once
// Arquivos dos valores do orçamento aprovado (grupo ORC): PREVREC.TXT e DOTACAO.TXT.
class Geracao;

void GeraPrevRec(Geracao& g);
// Janeiro leva o orçamento inteiro; os outros meses, só as fichas criadas no mês. Acima de
// 4900 registros o arquivo sai em partes Dotacao_1.txt, Dotacao_2.txt ... de até 4900 cada.
void GeraDotacao(Geracao& g);

inline constexpr int REGISTROS_POR_PARTE_DOTACAO = 4900;
