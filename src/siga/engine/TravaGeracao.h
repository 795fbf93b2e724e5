#pragma once
// A trava de uma geração: um arquivo ".siga-tcmba.trava" com o número do processo em cada pasta
// que ela grava (a de saída, a da instalação com LOG_ERROS.XML, a de dados com TCEBAPARAM.INI),
// preso com flock (LockFileEx no Windows). O sistema solta a trava em qualquer saída do processo, então a de um
// processo morto é simplesmente tomada; o arquivo some quando a geração termina, também numa
// saída à força por sinal.
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class TravaGeracao {
public:
    TravaGeracao() = default;
    ~TravaGeracao();
    TravaGeracao(const TravaGeracao&) = delete;
    TravaGeracao& operator=(const TravaGeracao&) = delete;

    // Trava todas as pastas (as repetidas uma vez só). Vazio quando conseguiu; senão a mensagem
    // para o usuário (outra geração usa a pasta) e nada fica travado. Lança ErroArquivo quando
    // não consegue criar o arquivo da trava.
    QString adquire(const QStringList& pastas);
    void solta();

    static QString NomeArquivo() { return QStringLiteral(".siga-tcmba.trava"); }

private:
    struct Trava {
        QString caminho;
        std::intptr_t alca = -1;
    };
    QVector<Trava> m_travas;
};
