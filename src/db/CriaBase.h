#pragma once
// Criação de um banco vazio pelo motor embutido e execução de scripts SQL (esquema, dados).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Cria o arquivo (ou "host:caminho") com página de 8192, conjunto WIN1252 e dialeto 3, com as
// credenciais de LeCredenciais(). gravacaoForcada = false liga a gravação assíncrona (bancos
// de teste e de demonstração: muito mais rápido, sem garantia contra queda de energia).
// Lança ErroBanco com o texto do Firebird (arquivo existente, pasta inexistente ...).
void CriaBaseDados(const QString& arquivo, bool gravacaoForcada = true);

// Separa o script em comandos: ';' fora de textos e comentários; "SET TERM x ;" troca o
// terminador (procedimentos e gatilhos). Comandos próprios do isql (SET SQL DIALECT, SET NAMES,
// SET AUTODDL, COMMIT ...) são descartados. Devolve os comandos sem o terminador.
QStringList SeparaComandosSql(const QString& script);

// Executa o script comando a comando fora de transação explícita: cada comando (DDL inclusive)
// é confirmado ao terminar. Lança ErroBanco com o comando que falhou e o texto do Firebird.
void ExecutaScript(QSqlDatabase db, const QString& script);
