#pragma once
// Gerador pseudoaleatório de semente fixa (xorshift64*): os mesmos argumentos dão sempre os
// mesmos dados, em qualquer plataforma (não usa as distribuições da biblioteca padrão, cujo
// resultado muda de uma implementação para outra).
#include <cstdint>

class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semente) : m_estado(semente ? semente : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t proximo()
    {
        m_estado ^= m_estado >> 12;
        m_estado ^= m_estado << 25;
        m_estado ^= m_estado >> 27;
        return m_estado * 0x2545F4914F6CDD1Dull;
    }

    // Inteiro em [minimo, maximo].
    std::int64_t entre(std::int64_t minimo, std::int64_t maximo)
    {
        if (maximo <= minimo)
            return minimo;
        const std::uint64_t faixa = std::uint64_t(maximo - minimo) + 1;
        return minimo + std::int64_t(proximo() % faixa);
    }

    // Verdadeiro com a chance dada em porcentagem.
    bool chance(int porcento) { return entre(1, 100) <= porcento; }

private:
    std::uint64_t m_estado;
};
