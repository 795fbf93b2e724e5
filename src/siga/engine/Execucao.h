#pragma once
// A geração de ponta a ponta: verificações, reinício do log, grupos BAS, PRO, ORC, MEN.
#include "siga/engine/Catalogo.h"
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
    // LOG_ERROS.XML fica em PastaInstalacao(); TCEBAPARAM.INI em CaminhoSistema("D").
    Execucao(QSqlDatabase db, Mensagens& mensagens, ObservadorGeracao& observador);

    // Exercicio (MEXER do cliente). Vazio: lido do banco no início da geração.
    void defineExercicio(const QString& exercicio) { m_exercicio = exercicio; }
    const QString& exercicio() const { return m_exercicio; }
    // Ano do vora.ini: um banco de outro exercício (CADCLI.MEXER) é recusado antes da geração.
    void defineAnoInstalacao(const QString& ano) { m_anoInstalacao = ano.trimmed(); }
    bool temGeracao() const { return bool(m_geracao); }
    bool cancelado() const { return m_geracao && m_geracao->Cancelado; }
    // Outra tabela de ordem no lugar do Catalogo() (testes); nullptr volta ao catálogo.
    void usaOrdem(const QVector<EntradaCatalogo>* ordem) { m_ordem = ordem; }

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
    QString m_exercicio;
    QString m_anoInstalacao;
    const QVector<EntradaCatalogo>* m_ordem = nullptr;
};

// MEXER do registro do cliente (CADCLI).
QString LeExercicio(QSqlDatabase db);
// Mensagens da geração
QString MensagemSucesso(const QString& pasta);
QString MensagemComErros();
QString MensagemAnoDiferente(const QString& anoIni, const QString& anoBanco);

// As verificações antes da geração, na forma equivalente que roda (uma linha basta para recusar).
QString SqlPagamentoSemRateio(const QString& dataIni, const QString& dataFim);
QString SqlContaSemRelacionamento();
