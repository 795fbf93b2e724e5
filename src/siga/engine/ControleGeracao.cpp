/*
 * Tracks a generation for the window through Ocioso, Executando, Cancelando and Terminada. inicia
 * is refused while one runs. pedeCancelamento only acts while running. termina stores the result
 * and keeps a pending failure only when it came after the announced start.
 */
#include "siga/engine/ControleGeracao.h"

bool ControleGeracao::inicia() {
    if (emExecucao()) return false;
    m_estado = EstadoGeracao::Executando;
    m_iniciada = false;
    m_falhaPendente = false;
    m_fecharAoTerminar = false;
    return true;
}

bool ControleGeracao::anunciaInicio() {
    if (!emExecucao() || m_iniciada) return false;
    m_iniciada = true;
    return true;
}

bool ControleGeracao::pedeCancelamento(bool fechar) {
    if (!emExecucao()) return false;
    m_estado = EstadoGeracao::Cancelando;
    // A request to close made earlier stays set even if a later cancel does not repeat it.
    m_fecharAoTerminar = m_fecharAoTerminar || fechar;
    return true;
}

void ControleGeracao::termina(ResultadoExecucao r) {
    m_resultado = r;
    m_estado = EstadoGeracao::Terminada;
    // Só a falha depois do início deixa algo para reconhecer (arquivos já gravados no disco).
    m_falhaPendente = r == ResultadoExecucao::Falhou && m_iniciada;
}

void ControleGeracao::reconheceFalha() {
    if (falhaPendente()) m_falhaPendente = false;
}
