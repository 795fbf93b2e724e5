#pragma once
// Os cronogramas mensais do orçamento: metas de arrecadação e desembolso.
class Geracao;
class Consulta;
class Registro;

// Os doze pares mês/valor (V + nome do mês), 216 caracteres.
void BlocoMeses(Registro& r, const Consulta& q);

void GeraMetasArrecada(Geracao& g);
void GeraCronoDesemb(Geracao& g);
