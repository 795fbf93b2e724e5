#pragma once
// Observador que guarda o que a geração relatou, para os testes.
#include "siga/engine/Geracao.h"

#include <QStringList>
#include <QVector>

#include <functional>

struct ObservadorGravador : ObservadorGeracao {
    QVector<LinhaArquivo> iniciados;
    QVector<LinhaArquivo> concluidos;
    int removidas = 0;
    int eventos = 0;
    int posicao = -1;  // progresso do arquivo atual
    int maximo = -1;
    int posicaoGeral = 0;
    int maximoGeral = -1;
    QStringList consultas;
    QStringList rotulos;
    int iniciadas = 0;
    QVector<ResultadoExecucao> terminadas;
    // Chamado a cada processamento de eventos (onde a janela deixaria clicar em "Cancelar").
    std::function<void()> aoProcessar;
    // Chamado a cada avanço do progresso do arquivo (uma linha lida).
    std::function<void(int)> aoProgressoArquivo;

    void execucaoIniciada() override { ++iniciadas; }
    void execucaoTerminada(ResultadoExecucao r) override { terminadas.push_back(r); }

    void rotuloStatus(const QString& t) override { rotulos << t; }
    void arquivoIniciado(const LinhaArquivo& l) override { iniciados.push_back(l); }
    void arquivoConcluido(const LinhaArquivo& l) override { concluidos.push_back(l); }
    void ultimaLinhaRemovida() override { ++removidas; }
    void progressoArquivo(int p, int m) override {
        posicao = p;
        maximo = m;
        if (aoProgressoArquivo) aoProgressoArquivo(p);
    }
    void progressoGeral(int p, int m) override {
        posicaoGeral = p;
        maximoGeral = m;
    }
    void processaEventos() override {
        ++eventos;
        if (aoProcessar) aoProcessar();
    }
    void consultaRegistrada(const QString& b) override { consultas << b; }

    QStringList arquivosConcluidos() const {
        QStringList l;
        for (const auto& c : concluidos) l << c.arquivo;
        return l;
    }
};
