#pragma once
// Documentos dos pagamentos do mês (grupo MEN): NOTAFISC.TXT e FOLHAPGT.TXT.
class Geracao;

void GeraNotaFisc(Geracao& g);
void GeraFolhaPgt(Geracao& g);
