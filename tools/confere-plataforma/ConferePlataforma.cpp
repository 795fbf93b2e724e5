// Programa de console que exercita a camada de plataforma só com a biblioteca padrão: roda no
// Linux como teste e é compilado pelo MinGW-w64 para conferir a metade Windows (make
// plataforma-windows; roda no Wine quando ele existe). Sai com 1 na primeira conferência que falha.
#include "plataforma/Arquivos.h"
#include "plataforma/Sinais.h"
#include "plataforma/Sistema.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Number of failed checks; main returns 1 when it is non-zero.
int g_falhas = 0;

// Prints one line per check and only counts failures, so every check runs and is reported.
void confere(bool ok, const char* oque) {
    std::printf("%s %s\n", ok ? "ok   " : "FALHA", oque);
    if (!ok) ++g_falhas;
}

// Reads the whole file in 256-byte blocks. A file that cannot be opened yields an empty string,
// which fails the comparisons that use it.
std::string le(const std::string& caminho) {
    std::string conteudo;
    if (std::FILE* f = std::fopen(caminho.c_str(), "rb")) {
        char bloco[256];
        std::size_t n;
        while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0) conteudo.append(bloco, n);
        std::fclose(f);
    }
    return conteudo;
}

// rfind(..., 0) == 0 is a prefix test. It counts the ".dados.txt." temporaries that must not
// remain after a replacement.
int temporarios(const std::string& pasta) {
    int n = 0;
    for (const std::string& nome : plataforma::EntradasDaPasta(pasta))
        if (nome.rfind(".dados.txt.", 0) == 0) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace plataforma;
    // Installed before the checks, so the SinalRecebido check at the end sees any signal that
    // arrived during the run.
    InstalaSinais();
    const std::string base = argc > 1 ? argv[1] : "confere-plataforma";
    const std::string pasta = base + "/pasta";
    // The result is ignored, because the base folder may remain from an earlier run.
    CriaPastaPrivada(base);
    // Passes when the folder is created now or already exists as a folder. The next call must then
    // report EEXIST.
    confere(CriaPastaPrivada(pasta) == 0 || TipoNoCaminho(pasta) == Tipo::Pasta, "cria a pasta");
    confere(CriaPastaPrivada(pasta) == EEXIST, "pasta existente: EEXIST");
    confere(TipoNoCaminho(pasta) == Tipo::Pasta, "tipo: pasta");
    confere(TipoNoCaminho(pasta + "/nada") == Tipo::Nada, "tipo: nada");

    const std::string arquivo = pasta + "/dados.txt";
    const std::string primeiro = "primeira versão\r\n";
    confere(GravaSubstituindo(pasta, "dados.txt", primeiro.data(), primeiro.size(), 0).etapa == Gravacao::Ok,
            "grava um arquivo novo");
    confere(le(arquivo) == primeiro, "o arquivo tem os bytes gravados");
    confere(TipoNoCaminho(arquivo) == Tipo::Arquivo, "tipo: arquivo");
    // 100000 bytes, much larger than the first version, so the replacement is checked with a
    // change of size.
    const std::string segundo(100000, 'x');
    confere(GravaSubstituindo(pasta, "dados.txt", segundo.data(), segundo.size(), 0).etapa == Gravacao::Ok,
            "substitui o arquivo existente");
    confere(le(arquivo) == segundo, "o arquivo tem os bytes novos");
    // The last argument makes the write fail as if with ENOSPC. The file must keep the second
    // version and no temporary may remain.
    const Gravacao cheio = GravaSubstituindo(pasta, "dados.txt", primeiro.data(), primeiro.size(), ENOSPC);
    confere(cheio.etapa == Gravacao::Escrita && cheio.erro == ENOSPC, "disco cheio simulado: erro de escrita");
    confere(le(arquivo) == segundo, "disco cheio: o arquivo anterior fica intacto");
    confere(temporarios(pasta) == 0, "nenhum temporário fica na pasta");
    // The target folder does not exist, so the failure must come at the creation step, with
    // ENOENT.
    const Gravacao semPasta = GravaSubstituindo(base + "/falta", "x.txt", "a", 1, 0);
    confere(semPasta.etapa == Gravacao::Criacao && semPasta.erro == ENOENT, "pasta que falta: ENOENT na criação");

    confere(ConfereLeitura(arquivo) == 0, "leitura completa");
    confere(ConfereLeitura(pasta + "/nada") == ENOENT, "leitura: ENOENT");
    confere(ConfereLeitura(pasta) == EISDIR, "leitura de pasta: EISDIR");

    confere(Renomeia(arquivo, pasta + "/outro.txt") == 0, "renomeia");
    confere(Renomeia(pasta + "/nada", pasta + "/x") == ENOENT, "renomeia o que não existe: ENOENT");
    const std::vector<std::string> nomes = EntradasDaPasta(pasta);
    // Exactly one entry named outro.txt: the rename left nothing under the old name, and no other
    // files are in the folder.
    confere(nomes.size() == 1 && nomes[0] == "outro.txt", "entradas da pasta");
    confere(ApagaArquivo(pasta + "/outro.txt") == 0, "apaga o arquivo");

    const std::string trava = pasta + "/.trava";
    const Trava primeira = TravaArquivo(trava);
    confere(primeira.resultado == ResultadoTrava::Travada, "trava a pasta");
    const Trava segunda = TravaArquivo(trava);
    confere(segunda.resultado == ResultadoTrava::EmUso, "segunda trava: em uso");
    // A second lock reports the holder's process number as text, which must parse to a positive
    // number.
    confere(!segunda.dono.empty() && std::atol(segunda.dono.c_str()) > 0, "o número do processo dono é legível");
    // Releasing the lock must remove the lock file, and the same path must then lock again.
    SoltaTrava(trava, primeira.alca);
    confere(TipoNoCaminho(trava) == Tipo::Nada, "a trava solta some");
    const Trava depois = TravaArquivo(trava);
    confere(depois.resultado == ResultadoTrava::Travada, "trava de novo depois de solta");
    SoltaTrava(trava, depois.alca);

    confere(ApagaPastaVazia(pasta) == 0, "apaga a pasta vazia");
    // Not checked, since the base folder may hold other entries.
    ApagaPastaVazia(base);
    confere(SinalRecebido() == 0, "nenhum sinal recebido");
    // Follows the shell convention of 128 plus the signal number.
    confere(CodigoSaidaSinal(SINAL_INTERRUPCAO) == 130 && CodigoSaidaSinal(SINAL_TERMINO) == 143,
            "códigos de saída 130 e 143");
    // Information only; these values are printed, not checked.
    std::printf("terminal: %s; dados do usuário: %s; máscara: %03o\n", SaidaErrosNoTerminal() ? "sim" : "não",
                PastaDadosUsuario().c_str(), MascaraPermissoes());
    return g_falhas ? 1 : 0;
}
