#pragma once
// O estado de uma geração vista de quem a dispara (a janela): um só lugar decide o que os
// botões podem fazer, no lugar de booleanos espalhados e guardas de reentrada.
#include "siga/engine/Geracao.h"

enum class EstadoGeracao {
    Ocioso,      // nenhuma geração (ou a anterior já foi reconhecida)
    Executando,  // entre o clique em "Gerar Arquivos" e o fim da geração
    Cancelando,  // o botão de parar foi clicado; espera a geração desfazer o arquivo atual
    Terminada,   // acabou; resultado() diz como
};

class ControleGeracao {
public:
    EstadoGeracao estado() const { return m_estado; }
    bool emExecucao() const { return m_estado == EstadoGeracao::Executando || m_estado == EstadoGeracao::Cancelando; }
    // Passou das verificações (a lista e as barras foram zeradas).
    bool iniciada() const { return m_iniciada; }
    ResultadoExecucao resultado() const { return m_resultado; }
    // Parou no meio por falha: o botão de parar ainda reconhece antes de "Gerar" voltar.
    bool falhaPendente() const { return m_estado == EstadoGeracao::Terminada && m_falhaPendente; }
    bool fecharAoTerminar() const { return m_fecharAoTerminar; }

    // false quando já há uma geração em andamento (um segundo clique não começa outra).
    bool inicia();
    // O observador anunciou o início; false quando não havia geração ou já tinha sido anunciado.
    bool anunciaInicio();
    // true quando havia geração para cancelar; `fechar` pede para fechar a janela no fim.
    bool pedeCancelamento(bool fechar = false);
    void termina(ResultadoExecucao r);
    // A falha pendente reconhecida pelo botão de parar.
    void reconheceFalha();

private:
    EstadoGeracao m_estado = EstadoGeracao::Ocioso;
    ResultadoExecucao m_resultado = ResultadoExecucao::Recusada;
    bool m_iniciada = false;
    bool m_falhaPendente = false;
    bool m_fecharAoTerminar = false;
};
