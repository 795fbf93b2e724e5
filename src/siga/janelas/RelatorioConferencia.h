#pragma once
// O relatório impresso de uma conferência ("Imprimir" da janela "Conferir"): os achados por
// pasta e por arquivo, como o relatório de erros agrupa por tipo e chave.
#include "siga/engine/Conferencia.h"
#include "siga/janelas/Relatorio.h"

Relatorio RelatorioConferencia(const ResultadoConferencia& r, const DadosCliente& cliente);
