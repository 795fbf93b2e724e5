#pragma once
// Estado da vigia de sinais que as duas metades (POSIX e Windows) compartilham: o sinal
// recebido, a ação registrada, os temporários a apagar e as publicações em andamento.
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace plataforma_sinais {

inline std::atomic<int> g_sinal{0};
inline std::atomic<int> g_codigoSaida{-1};  // o da geração que publicou
inline std::mutex g_mutex;
// Com g_mutex: publicações em andamento e a saída à força já começada.
inline int g_secoesCriticas = 0;
inline bool g_saindo = false;
inline std::function<void(int)> g_acao;

inline std::set<std::string>& temporarios() {
    // Nunca destruído: a vigia pode precisar dele enquanto o processo sai.
    static auto* t = new std::set<std::string>;
    return *t;
}

}  // namespace plataforma_sinais
