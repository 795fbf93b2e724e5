#pragma once
// Geração de verdade dos arquivos do orçamento, com a instalação de teste (pasta TABDEF com
// as tabelas do TCM) e os dados do responsável preenchidos.
#include "apoio/ApoioGeracao.h"
#include "datapacket/PacoteDados.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>

class ArquivosOrcamento : public GeracaoTeste {
protected:
    ArquivosOrcamento()
        : GeracaoTeste({.instalacao = true, .cpf = "123.456.789-09", .dataMandato = "01/01/2013"}) {}

    // Cabeçalho, os detalhes na ordem dada (número do registro acrescentado aqui), rodapé.
    void confereArquivo(const QString& nome, const QStringList& detalhes) { confereArquivoNumerado(nome, detalhes); }
};
