#pragma once
// O log de erros da geração (LOG_ERROS.XML na pasta da instalação).
#include <QSet>
#include <QString>
#include <QVector>

struct EntradaLog {
    int SEQ = 0;
    QString STATUS;   // sempre "E"
    QString TIPO;     // até 60
    QString ID;       // até 60
    QString ERRO;     // até 256
    QString SOLUCAO;  // memo
    QString CORRIGIR() const { return SOLUCAO.left(250); }
};

class LogErros {
public:
    LogErros() = default;
    explicit LogErros(const QString& caminhoArquivo) : m_caminho(caminhoArquivo) {}

    void defineArquivo(const QString& caminho) { m_caminho = caminho; }
    const QString& arquivo() const { return m_caminho; }

    // Apaga o arquivo, recria a tabela vazia e grava na hora. Lança ErroArquivo.
    void reinicia();
    // Uma entrada por TIPO e ID (sem distinção de maiúsculas); devolve true quando acrescentou.
    bool registra(int seq, const QString& tipo, const QString& id, const QString& erro,
                  const QString& solucao);
    // Grava quando há entradas ainda não salvas.
    void salva();
    void salvaSePendente();

    const QVector<EntradaLog>& entradas() const { return m_entradas; }
    bool vazio() const { return m_entradas.isEmpty(); }

    static LogErros Carrega(const QString& caminho);  // para relatórios e testes

private:
    QString m_caminho;
    QVector<EntradaLog> m_entradas;
    QSet<QString> m_chaves;  // TIPO e ID já registrados, sem distinção de maiúsculas
    bool m_pendente = false;
};
