#pragma once
// As mensagens de erro do QCommandLineParser ("Unknown option", "Missing value after") em
// português: a tradução do próprio Qt é um pacote opcional e nem sempre está no sistema.
#include <QString>

// Instala a tradução na aplicação (uma vez; precisa de uma QCoreApplication).
void InstalaTraducaoOpcoes();

// O texto em português de uma mensagem do analisador, ou vazio quando não é uma delas.
QString TraduzMensagemOpcoes(const char* fonte);
