#pragma once
// A lista dos arquivos prontos para importar no SIGA ("Sequência de Importação").
#include <QString>

// Cabeçalho, depois uma linha por arquivo .txt da pasta (na ordem do sistema de arquivos):
// AlinhaDireita(nome, 20) + "|" + DescricaoArquivo(nome) e uma linha de 98 "-".
// Pasta vazia: a raiz do disco atual.
QString TextoSequenciaImportacao(const QString& pasta);
