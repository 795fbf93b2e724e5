#pragma once
// Gravação de um arquivo inteiro de uma vez, completo ou ausente: os bytes vão para um nome
// temporário na mesma pasta, direto no descritor (cada write conferido), fsync, o tamanho no
// disco é comparado com o produzido e só então o temporário toma o nome final. Qualquer falta
// (disco cheio, cota, erro de E/S) lança ErroArquivo com a causa e deixa o arquivo anterior
// intacto. Usada por todo arquivo que o programa grava (TXT do SIGA, INI, pacotes XML).
#include <QByteArray>
#include <QString>

#include <functional>

// Lança ErroArquivo("<caminho>: <causa>").
void GravaArquivoSeguro(const QString& caminho, const QByteArray& bytes);

// Texto da causa de um errno em português (ENOSPC: "não há espaço livre no disco").
QString CausaErroSistema(int numeroErro);

// Para testes: uma função chamada antes de cada gravação com o caminho final; devolve 0 para
// seguir ou um errno que a gravação passa a simular (ENOSPC, EIO). Vazia: sem falhas.
void DefineFalhaGravacaoTeste(std::function<int(const QString& caminho)> falha);
