#include "funcoes/Sinais.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> g_sinal{0};
std::mutex g_mutex;
std::function<void(int)> g_acao;
std::set<std::string>& temporarios() {
    static std::set<std::string> t;
    return t;
}

void vigia(sigset_t conjunto) {
    for (;;) {
        int sinal = 0;
        if (sigwait(&conjunto, &sinal) != 0) continue;
        int esperado = 0;
        if (g_sinal.compare_exchange_strong(esperado, sinal)) {
            std::function<void(int)> acao;
            {
                std::lock_guard<std::mutex> trava(g_mutex);
                acao = g_acao;
            }
            if (acao) acao(sinal);
            continue;
        }
        // Segundo sinal: nada de arquivo pela metade com o nome final; só os temporários caem.
        {
            std::lock_guard<std::mutex> trava(g_mutex);
            for (const std::string& t : temporarios()) ::unlink(t.c_str());
        }
        ::_exit(CodigoSaidaSinal(g_sinal.load()));
    }
}

}  // namespace

void InstalaSinais() {
    static bool instalado = false;
    if (instalado) return;
    instalado = true;
    sigset_t conjunto;
    sigemptyset(&conjunto);
    sigaddset(&conjunto, SIGINT);
    sigaddset(&conjunto, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &conjunto, nullptr);
    // Um SIGINT herdado como ignorado (processo em segundo plano de um script) seria descartado
    // antes de chegar à vigia: volta ao padrão, que com o sinal bloqueado só o deixa pendente.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::thread(vigia, conjunto).detach();
}

int SinalRecebido() { return g_sinal.load(); }

int CodigoSaidaSinal(int sinal) { return 128 + sinal; }

void AoReceberSinal(std::function<void(int)> acao) {
    std::lock_guard<std::mutex> trava(g_mutex);
    g_acao = std::move(acao);
}

void LembraTemporario(const char* caminho) {
    std::lock_guard<std::mutex> trava(g_mutex);
    temporarios().insert(caminho);
}

void EsqueceTemporario(const char* caminho) {
    std::lock_guard<std::mutex> trava(g_mutex);
    temporarios().erase(caminho);
}

void ComSinaisLiberados(const std::function<void()>& acao) {
    sigset_t conjunto, anterior;
    sigemptyset(&conjunto);
    sigaddset(&conjunto, SIGINT);
    sigaddset(&conjunto, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &conjunto, &anterior);
    acao();
    pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
}
