#include "plataforma/Sinais.h"
#include "plataforma/SinaisEstado.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

static_assert(SIGINT == SINAL_INTERRUPCAO && SIGTERM == SINAL_TERMINO);

using namespace plataforma_sinais;

namespace {

bool g_intIgnorado = false;  // SIGINT chegou ignorado ao programa: a vigia o descarta
sigset_t g_conjunto;  // os sinais que a vigia atende

// Prazo entre o primeiro sinal e a saída à força: a geração cancela o comando do banco e sai
// bem antes; o prazo só vale quando algo não responde.
constexpr long PRAZO_MS = 1000;

// Apaga um arquivo, ou uma pasta com o que houver dentro (o preparo de uma geração) se `pastas`.
void apaga(const std::string& caminho, bool pastas) {
    if (::unlink(caminho.c_str()) == 0 || (errno != EISDIR && errno != EPERM) || !pastas) return;
    if (DIR* d = ::opendir(caminho.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string nome = e->d_name;
            if (nome != "." && nome != "..") apaga(caminho + '/' + nome, true);
        }
        ::closedir(d);
    }
    ::rmdir(caminho.c_str());
}

[[noreturn]] void saiAgora() {
    // Daqui em diante nenhuma publicação começa, e a que está em andamento termina (leva
    // milissegundos). Conferir a contagem sem barrar as novas deixava uma publicação começar
    // logo depois e ter o preparo, com os anteriores afastados, apagado no meio: pasta vazia.
    std::unique_lock<std::mutex> trava(g_mutex);
    g_saindo = true;
    for (int i = 0; i < 500 && g_secoesCriticas > 0; ++i) {
        trava.unlock();
        ::usleep(10000);
        trava.lock();
    }
    // Uma publicação que não acabou no prazo deixa o preparo: a lista dele faz a próxima geração
    // terminá-la, e apagá-lo levaria junto os anteriores já afastados.
    const bool pastas = g_secoesCriticas == 0;
    for (const std::string& t : temporarios()) apaga(t, pastas);
    const int codigo = g_codigoSaida.load();
    ::_exit(codigo >= 0 ? codigo : CodigoSaidaSinal(g_sinal.load()));
}

void vigia() {
    for (;;) {
        int sinal = 0;
        if (sigwait(&g_conjunto, &sinal) != 0) continue;
        if (sinal == SIGINT && g_intIgnorado) continue;
        int esperado = 0;
        if (!g_sinal.compare_exchange_strong(esperado, sinal)) saiAgora();
        std::function<void(int)> acao;
        {
            std::lock_guard<std::mutex> trava(g_mutex);
            acao = g_acao;
        }
        if (acao) acao(sinal);
        // Até o prazo, só um segundo sinal interessa; no fim dele o processo sai.
        timespec limite{};
        ::clock_gettime(CLOCK_MONOTONIC, &limite);
        limite.tv_sec += PRAZO_MS / 1000;
        limite.tv_nsec += (PRAZO_MS % 1000) * 1000000L;
        if (limite.tv_nsec >= 1000000000L) {
            limite.tv_sec += 1;
            limite.tv_nsec -= 1000000000L;
        }
        for (;;) {
            timespec agora{};
            ::clock_gettime(CLOCK_MONOTONIC, &agora);
            long restanteNs = (limite.tv_sec - agora.tv_sec) * 1000000000L + (limite.tv_nsec - agora.tv_nsec);
            if (restanteNs <= 0) saiAgora();
            const timespec espera{restanteNs / 1000000000L, restanteNs % 1000000000L};
            const int outro = sigtimedwait(&g_conjunto, nullptr, &espera);
            if (outro > 0 && !(outro == SIGINT && g_intIgnorado)) saiAgora();
        }
    }
}

}  // namespace

void InstalaSinais() {
    static bool instalado = false;
    if (instalado) return;
    instalado = true;
    sigemptyset(&g_conjunto);
    sigaddset(&g_conjunto, SIGTERM);
    sigaddset(&g_conjunto, SIGINT);
    // Um SIGINT herdado como ignorado (tarefa em segundo plano de um script) fica ignorado a
    // execução inteira, como o shell espera. Ele é bloqueado do mesmo jeito: o motor do banco
    // instala um tratador próprio que derrubaria a conexão; a vigia o recebe e descarta.
    struct sigaction atual {};
    g_intIgnorado = ::sigaction(SIGINT, nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN;
    pthread_sigmask(SIG_BLOCK, &g_conjunto, nullptr);
    // SIGTERM herdado como ignorado seria descartado antes de chegar à vigia: volta ao padrão,
    // que com o sinal bloqueado só o deixa pendente.
    std::signal(SIGTERM, SIG_DFL);
    if (!g_intIgnorado) std::signal(SIGINT, SIG_DFL);
    std::thread(vigia).detach();
}

void ComSinaisLiberados(const std::function<void()>& acao) {
    sigset_t anterior;
    pthread_sigmask(SIG_UNBLOCK, &g_conjunto, &anterior);
    acao();
    pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
}
