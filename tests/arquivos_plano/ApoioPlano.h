#pragma once
// Geração de verdade dos arquivos do planejamento (PPA, LDO, cronogramas, bens).
#include "apoio/ApoioGeracao.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"

#include <QDir>
#include <QFile>

#include <utility>

class ArquivosPlano : public GeracaoTeste {
protected:
    explicit ArquivosPlano(OpcoesGeracaoTeste opcoes = {}) : GeracaoTeste(std::move(opcoes)) {}

    // Cabeçalho, os detalhes dados (linhas inteiras, com o número do registro), rodapé.
    void confereArquivo(const QString& nome, const QStringList& esperados) { confereArquivoLinhas(nome, esperados); }
};
