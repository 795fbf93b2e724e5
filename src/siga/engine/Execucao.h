#pragma once
// A geração de ponta a ponta: verificações, reinício do log, grupos BAS, PRO, ORC, MEN.
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"

#include <mutex>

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
    bool cancelado() const;
    // Outra tabela de ordem no lugar do Catalogo() (testes); nullptr volta ao catálogo.
    void usaOrdem(const QVector<EntradaCatalogo>* ordem) { m_ordem = ordem; }

    ResultadoExecucao executa(const ParametrosGeracao& p);
    Geracao& geracao() { return *m_geracao; }
    LogErros& log() { return m_log; }
    CampoFoco foco() const { return m_foco; }
    QString erroFalha() const { return m_erroFalha; }
    // O botão de parar (de qualquer thread): cancela o comando do banco em andamento e vale na
    // próxima linha lida; nada do que a geração gravou vai para a pasta de saída, e ela termina
    // Cancelada. Pedido antes de executa() começar, vale para a geração que começa (a janela
    // pode parar antes de a thread da geração chegar aqui).
    void cancela();

private:
    bool verifica(const ParametrosGeracao& p, Periodo& periodo);
    QStringList nomesDaSelecao(const ParametrosGeracao& p) const;
    QSqlDatabase m_db;
    Mensagens& m_msg;
    ObservadorGeracao& m_obs;
    quint64 m_idConexao = 0;  // para cancelar o comando em andamento
    LogErros m_log;
    std::unique_ptr<Geracao> m_geracao;
    std::atomic<bool> m_cancelado{false};  // pedido antes de a geração existir
    // cancela() vem de outra thread: a troca de m_geracao não pode acontecer no meio dele.
    mutable std::mutex m_travaGeracao;
    CampoFoco m_foco = CampoFoco::Nenhum;
    QString m_erroFalha;
    QString m_exercicio;
    QString m_anoInstalacao;
    const QVector<EntradaCatalogo>* m_ordem = nullptr;
};

// MEXER do registro do cliente (CADCLI).
QString LeExercicio(QSqlDatabase db);
// Vazio quando a pasta serve (criando o último nível, se faltar); senão, "Caminho Inválido!"
// com o caminho e o motivo.
QString MotivoPastaInvalida(const QString& pasta);
// Mensagens da geração
QString MensagemSucesso(const QString& pasta);
QString MensagemComErros();
QString MensagemCancelada();
// A geração falhou ou foi cancelada: nada do que ela gravou chegou à pasta.
QString MensagemPastaComoEstava(const QString& pasta);
// Os arquivos da seleção sem informação no mês que saíram da pasta ao publicar.
QString MensagemRetirados(const QStringList& nomes);
QString MensagemAnoDiferente(const QString& anoIni, const QString& anoBanco);

// As verificações antes da geração, na forma equivalente que roda (uma linha basta para recusar).
QString SqlPagamentoSemRateio();  // período em :DI e :DF
QString SqlContaSemRelacionamento();
