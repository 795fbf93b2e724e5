// O estado da geração visto da janela: o que cada clique pode fazer em cada estado.
#include "siga/engine/ControleGeracao.h"

#include <gtest/gtest.h>

TEST(ControleGeracao, SegundoCliqueNaoComecaOutraGeracao) {
    ControleGeracao c;
    EXPECT_EQ(c.estado(), EstadoGeracao::Ocioso);
    EXPECT_FALSE(c.pedeCancelamento());  // parar sem geração: a janela fecha
    ASSERT_TRUE(c.inicia());
    EXPECT_FALSE(c.inicia());
    EXPECT_TRUE(c.anunciaInicio());
    EXPECT_FALSE(c.anunciaInicio());  // a lista é zerada uma vez só
    c.termina(ResultadoExecucao::Sucesso);
    EXPECT_EQ(c.estado(), EstadoGeracao::Terminada);
    EXPECT_FALSE(c.falhaPendente());
    EXPECT_TRUE(c.inicia());  // depois do fim, outra geração pode começar
    EXPECT_FALSE(c.iniciada());
}

TEST(ControleGeracao, CancelarEFecharDuranteAGeracao) {
    ControleGeracao c;
    c.inicia();
    c.anunciaInicio();
    EXPECT_TRUE(c.pedeCancelamento());
    EXPECT_EQ(c.estado(), EstadoGeracao::Cancelando);
    EXPECT_TRUE(c.emExecucao());  // "Gerar" continua bloqueado até a geração parar
    EXPECT_FALSE(c.inicia());
    EXPECT_TRUE(c.pedeCancelamento(true));
    EXPECT_TRUE(c.fecharAoTerminar());
    c.termina(ResultadoExecucao::Cancelada);
    EXPECT_EQ(c.resultado(), ResultadoExecucao::Cancelada);
    EXPECT_FALSE(c.emExecucao());
    EXPECT_FALSE(c.falhaPendente());
}

TEST(ControleGeracao, SoAFalhaDepoisDoInicioFicaPendente) {
    const struct {
        bool anunciada;
        ResultadoExecucao r;
        bool pendente;
    } casos[] = {
        {true, ResultadoExecucao::Falhou, true},
        {false, ResultadoExecucao::Falhou, false},  // falhou nas verificações: nada no disco
        {true, ResultadoExecucao::ComErros, false},
        {false, ResultadoExecucao::Recusada, false},
    };
    for (const auto& caso : casos) {
        ControleGeracao c;
        c.inicia();
        if (caso.anunciada) c.anunciaInicio();
        c.termina(caso.r);
        EXPECT_EQ(c.falhaPendente(), caso.pendente) << int(caso.r);
        c.reconheceFalha();
        EXPECT_FALSE(c.falhaPendente());
    }
}
