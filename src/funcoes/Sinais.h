#pragma once
// Ctrl+C (SIGINT) e SIGTERM: bloqueados em todas as threads desde o começo do main e recebidos
// por uma thread de vigia (sigwait). Assim o motor do banco, que instala os próprios tratadores,
// nunca se desliga no meio de uma abertura, e o programa encerra na ordem: o primeiro sinal só
// é anotado (a geração para no próximo limite de arquivo, a janela fecha); o segundo apaga os
// temporários em gravação e sai na hora. Código de saída: 128 + sinal (130, 143).
#include <functional>

// Chamar no começo do main, antes de criar qualquer thread (QCoreApplication, banco).
void InstalaSinais();
// 0 enquanto nenhum sinal chegou; senão SIGINT ou SIGTERM (o primeiro).
int SinalRecebido();
int CodigoSaidaSinal(int sinal);
// Chamada na thread de vigia quando o primeiro sinal chega (a janela agenda o fechamento).
void AoReceberSinal(std::function<void(int sinal)> acao);
// Temporários em gravação, apagados se o processo sair por um segundo sinal.
void LembraTemporario(const char* caminho);
void EsqueceTemporario(const char* caminho);
// Máscara de sinais normal na thread atual enquanto `acao` roda: um programa iniciado dali
// (editor, visualizador de ajuda) não herda os sinais bloqueados.
void ComSinaisLiberados(const std::function<void()>& acao);
