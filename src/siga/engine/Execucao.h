#pragma once
// A geração de ponta a ponta: verificações, reinício do log, grupos BAS, PRO, ORC, MEN.
#include "siga/engine/Geracao.h"

enum class ResultadoExecucao {
    Sucesso,     // todos os arquivos sem erros de dados
    ComErros,    // arquivos gerados, erros de dados no log
    Recusada,    // uma verificação prévia recusou (mensagem já mostrada)
    Falhou,      // erro de banco ou de E/S durante a geração (mensagem já mostrada)
};

// Campo que recebe o foco quando uma verificação recusa a geração.
enum class CampoFoco { Nenhum, Mes, Responsavel, Cpf, Pasta, Entidade, Unidade };

class Execucao {
public:
    // `pastaInstalacao` guarda LOG_ERROS.XML; `caminhoParametros` é o TCEBAPARAM.INI.
    Execucao(QSqlDatabase db, Mensagens& mensagens, ObservadorGeracao& observador);

    ResultadoExecucao executa(const ParametrosGeracao& p);
    Geracao& geracao() { return *m_geracao; }
    LogErros& log() { return m_log; }
    CampoFoco foco() const { return m_foco; }
    QString erroFalha() const { return m_erroFalha; }
    // O botão de parar: vale no próximo limite de arquivo.
    void cancela();

private:
    bool verifica(const ParametrosGeracao& p, QString& dataIni, QString& dataFim);
    QSqlDatabase m_db;
    Mensagens& m_msg;
    ObservadorGeracao& m_obs;
    LogErros m_log;
    std::unique_ptr<Geracao> m_geracao;
    CampoFoco m_foco = CampoFoco::Nenhum;
    QString m_erroFalha;
};
