#pragma once
// `siga-tcmba conferir PASTA [PASTA...] [--json] [--tabelas DIR]`: a conferência de pastas de
// arquivos do SIGA antes do envio (siga/engine/Conferencia.h), sem abrir a janela.
#include <QString>
#include <QStringList>

struct ResultadoConferencia;

// Roda o comando com os argumentos da aplicação (a QCoreApplication já existe); devolve o
// código de saída: 0 sem erros (avisos podem aparecer), 1 com erros, 2 uso errado, 3 uma pasta
// que não pôde ser lida.
int ExecutaConferir();

// O texto de ajuda do comando, para o --help geral.
QString AjudaConferir();

// O relatório para pessoas e o documento JSON (os mesmos que o comando escreve).
QString TextoConferencia(const QStringList& pastas, const ResultadoConferencia& r);
QByteArray JsonConferencia(const QStringList& pastas, const ResultadoConferencia& r, int codigo);
int CodigoSaidaConferencia(const ResultadoConferencia& r);
