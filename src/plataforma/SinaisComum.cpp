/*
 * Platform-independent half of the signal watch: accessors for the shared state, plus the count of
 * critical sections that saiAgora, in the POSIX and Windows halves, waits on under g_mutex.
 */
#include "plataforma/Sinais.h"
#include "plataforma/SinaisEstado.h"

#include <chrono>
#include <thread>

using namespace plataforma_sinais;

int SinalRecebido() { return g_sinal.load(); }

int CodigoSaidaSinal(int sinal) { return 128 + sinal; }

void AnotaCodigoSaida(int codigo) { g_codigoSaida = codigo; }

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

SecaoCritica::SecaoCritica() {
    std::unique_lock<std::mutex> trava(g_mutex);
    if (g_saindo) {
        // A saída à força já apaga o preparo: esta thread só espera o processo acabar.
        trava.unlock();
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    // Counted under the same lock saiAgora holds when it sets g_saindo, so each section is either
    // counted before the forced exit starts or never begins.
    ++g_secoesCriticas;
}

SecaoCritica::~SecaoCritica() {
    std::lock_guard<std::mutex> trava(g_mutex);
    --g_secoesCriticas;
}
