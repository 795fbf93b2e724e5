#pragma once
// Ctrl+C (SIGINT) e SIGTERM: bloqueados em todas as threads desde o começo do main e recebidos
// por uma thread de vigia (sigwait). Assim o motor do banco, que instala os próprios tratadores,
// nunca se desliga no meio de uma abertura, e o programa encerra na ordem: o primeiro sinal é
// anotado e entregue a quem pediu (a geração cancela o comando do banco em andamento e para, a
// janela fecha). Se o processo ainda não saiu um segundo depois, ou se chega um segundo sinal,
// os temporários em gravação e as travas caem e o processo sai na hora. Código de saída:
// 128 + sinal (130, 143). Um SIGINT que o programa recebeu ignorado (tarefa em segundo plano de
// um script) continua ignorado; SIGTERM sempre para.
// No Windows a vigia é o tratador do console (SetConsoleCtrlHandler): Ctrl+C conta como SIGINT;
// Ctrl+Break, o fechamento do console, o fim da sessão e o desligamento, como SIGTERM. Os
// códigos de saída são os mesmos.
#include <functional>

// Os números que SinalRecebido devolve, os mesmos nas duas plataformas.
constexpr int SINAL_INTERRUPCAO = 2;  // SIGINT
constexpr int SINAL_TERMINO = 15;     // SIGTERM

// Chamar no começo do main, antes de criar qualquer thread (QCoreApplication, banco).
void InstalaSinais();
// 0 enquanto nenhum sinal chegou; senão SIGINT ou SIGTERM (o primeiro).
int SinalRecebido();
int CodigoSaidaSinal(int sinal);
// Chamada na thread de vigia quando o primeiro sinal chega (a janela agenda o fechamento).
void AoReceberSinal(std::function<void(int sinal)> acao);
// Temporários em gravação, arquivos de trava e a pasta de preparo de uma geração, apagados se o
// processo sair à força.
void LembraTemporario(const char* caminho);
void EsqueceTemporario(const char* caminho);
// Os arquivos da geração já estão na pasta: uma saída à força sai com `codigo` (o da geração),
// não com o do sinal, que diria que a pasta ficou como estava.
void AnotaCodigoSaida(int codigo);
// Enquanto existir, a saída à força espera: os arquivos de uma geração não ficam meio
// publicados.
class SecaoCritica {
public:
    SecaoCritica();
    ~SecaoCritica();
    SecaoCritica(const SecaoCritica&) = delete;
    SecaoCritica& operator=(const SecaoCritica&) = delete;
};
// Máscara de sinais normal na thread atual enquanto `acao` roda: um programa iniciado dali
// (editor, visualizador de ajuda) não herda os sinais bloqueados.
void ComSinaisLiberados(const std::function<void()>& acao);
