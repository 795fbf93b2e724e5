#pragma once
// Arquivos e pastas pelo sistema operacional, só com tipos std: a única parte do programa que
// conhece o POSIX (ArquivosPosix.cpp) ou o Windows (ArquivosWindows.cpp). Caminhos em UTF-8.
// Erros voltam como valores de errno (<cerrno>); a metade Windows traduz os códigos dela.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {

// O que há num caminho, sem seguir atalhos (um atalho conta como arquivo).
enum class Tipo { Nada, Arquivo, Pasta, Outro };
Tipo TipoNoCaminho(const std::string& caminho);

struct Gravacao {
    // Criacao: o temporário não foi criado. Escrita: write, fsync, fstat ou close falharam.
    // Incompleta: o disco recebeu `noDisco` bytes de menos. NomeFinal: o rename falhou.
    enum Etapa { Ok, Criacao, Escrita, Incompleta, NomeFinal } etapa = Ok;
    int erro = 0;
    std::int64_t noDisco = 0;
};
// Grava os bytes num temporário ".<nome>.XXXXXX" da `pasta` (cada escrita conferida), leva-o ao
// disco (fsync / FlushFileBuffers), confere o tamanho e dá a ele o nome `nome`, substituindo o
// anterior (rename / MoveFileExW com MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). Em
// qualquer falha o temporário some e o arquivo anterior fica intacto. `erroSimulado` (testes):
// a escrita para na metade e falha com esse errno. O temporário fica registrado em
// LembraTemporario enquanto existe.
Gravacao GravaSubstituindo(const std::string& pasta, const std::string& nome, const char* dados,
                           std::size_t tamanho, int erroSimulado);

// 0 quando o arquivo pode ser lido inteiro; senão o errno (ENOENT: não existe; EISDIR: é pasta).
int ConfereLeitura(const std::string& caminho);

// Nomes das entradas de uma pasta, sem "." e "..". Vazio quando não pode ser lida.
std::vector<std::string> EntradasDaPasta(const std::string& pasta);

// 0 ou o errno. Renomeia substitui um arquivo que exista no destino.
int Renomeia(const std::string& de, const std::string& para);
int ApagaArquivo(const std::string& caminho);
int ApagaPastaVazia(const std::string& pasta);
// Só o último nível; no POSIX com o modo 0700 (a pasta de preparo só do usuário). EEXIST quando
// já existe.
int CriaPastaPrivada(const std::string& pasta);
// Leva ao disco as trocas de nome feitas na pasta (no Windows o MoveFileExW já as leva).
void SincronizaPasta(const std::string& pasta);

// A máscara de permissões do usuário (umask), lida ao carregar o programa; 0 no Windows, que não
// tem máscara.
unsigned MascaraPermissoes();

// Trava exclusiva de um arquivo (flock / LockFileEx), solta pelo sistema quando o processo
// morre: a trava de um dono morto é simplesmente tomada. O arquivo guarda o número do processo
// dono, legível por quem encontra a trava ocupada.
enum class ResultadoTrava { Travada, EmUso, Falha };
struct Trava {
    ResultadoTrava resultado = ResultadoTrava::Falha;
    std::intptr_t alca = -1;  // descritor ou HANDLE; guardar para SoltaTrava
    std::string dono;         // EmUso: o que o arquivo diz (o número do processo), pode vir vazio
    int erro = 0;             // Falha: errno
};
// Cria o arquivo quando falta. Quando o dono anterior apaga o arquivo entre a abertura e a
// trava, trava o arquivo novo.
Trava TravaArquivo(const std::string& caminho);
// Solta a trava e apaga o arquivo: quem abriu o antigo percebe a troca e abre de novo. No POSIX
// apaga antes de soltar; no Windows fecha antes de apagar (um arquivo apagado e ainda aberto
// recusaria as aberturas dos outros).
void SoltaTrava(const std::string& caminho, std::intptr_t alca);

}  // namespace plataforma
