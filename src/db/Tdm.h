#pragma once
// O módulo de banco: a única conexão com o banco Firebird do exercício.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

struct CredenciaisBanco {
    QString usuario;
    QString senha;
};

// ISC_USER / ISC_PASSWORD do ambiente, senão as chaves Usuario_BD / Senha_BD da seção VORA do
// vora.ini, senão o padrão embutido (SYSDBA / masterkey, a convenção do Firebird); cada um
// independente. Nunca registrar nem mostrar a senha.
CredenciaisBanco LeCredenciais();

// "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."
// As falhas de conexão levam essa mensagem na primeira linha e, na segunda, o banco tentado e
// o motivo (arquivo ausente, não é banco, em uso por outro programa, permissão, senha, servidor,
// Ano do vora.ini); a senha nunca aparece.
QString MensagemBaseNaoEncontrada();
inline const char* TITULO_ERRO_BASE = "Erro na Base de Dados";

// Parâmetros fixos da conexão (driver QIBASE). O driver do Qt 6 sempre conecta com o conjunto de
// caracteres UTF8 e o servidor converte de/para o WIN1252 do banco; o papel vai como pedido.
// Configura usuário, senha, opções e o local (arquivo = motor embutido; "host:caminho" = servidor).
void ConfiguraConexao(QSqlDatabase& db, const QString& local);

// Verdadeiro quando o local do banco aponta um servidor ("host:caminho", \\host\...,
// "inet://..."), falso para um arquivo (inclusive C:\...).
bool BancoNoServidor(const QString& local);

// Uma conexão à parte com o nome dado, no banco `local` (o de Tdm::localConexao()), para quem
// roda noutra thread: uma conexão do Qt só vale na thread que a criou. Criada, usada, fechada e
// removida (FechaConexaoNomeada) na mesma thread. Falha: ErroBanco com o banco e o motivo, sem o
// aviso de que o sistema será finalizado (quem falha é só a geração).
QSqlDatabase AbreConexaoNomeada(const QString& nome, const QString& local);
void FechaConexaoNomeada(const QString& nome);

// O comando em andamento numa conexão, cancelado de outra thread (botão de parar, Ctrl+C,
// SIGTERM) pela chamada própria do motor: na hora o pedido de cancelamento; se a conexão
// continua aberta um instante depois (um servidor que parou de responder não atende o pedido),
// a conexão é fechada pelo lado do cliente e o comando que esperava o servidor volta com erro.
// O identificador é o da conexão aberta (0 quando não há), lido na thread dela.
quint64 IdConexaoBanco(const QSqlDatabase& db);
void CancelaComandoBanco(quint64 id);

class Tdm {
public:
    static Tdm& instancia();

    // A conexão aberta (abre na primeira vez, passando pelo passo antes de conectar).
    // Lança ErroBanco com "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."
    // quando o banco não responde.
    QSqlDatabase conexao();
    bool aberta() const;
    void fecha();
    // Fecha a conexão, descarta-a e desliga o motor do banco, na ordem; o último passo antes
    // de o processo sair (um desligamento fora de ordem derrubava o processo na saída).
    void encerra();
    // O Ano do vora.ini quando a conexão vem dele; vazio com um banco fixo (usaBanco).
    QString anoInstalacao() const;
    // O banco da conexão compartilhada: o fixo de usaBanco ou o do vora.ini.
    QString localConexao() const;

    // Nome do arquivo do banco ("VORA" + ano + ".FDB") e o local completo (CaminhoSistema("B") + nome).
    static QString NomeArquivoBanco();
    static QString LocalBanco();
    // Conexão de teste descartável no local do código dado ("D" vira "B"), com espera limitada
    // a 15 s por um servidor que não responde. A chave DLL do vora.ini é lida mas só informa:
    // aqui a biblioteca cliente é a libfbclient do sistema, carregada pelo driver do Qt.
    static bool TestaConexao(const QString& nomeArquivo, const QString& codigo);

    // Para testes e ferramentas: abre um arquivo de banco dado, sem o vora.ini (fecha a conexão
    // atual). Local vazio volta ao vora.ini.
    void usaBanco(const QString& local);

    // Convenção das janelas de edição: transação própria, confirma só se nada falhou.
    // transacao(): inicia quando não há transação ativa (true também se já havia uma).
    // confirma()/desfaz(): false quando não há transação ativa; erro do servidor lança ErroBanco.
    // O driver inicia as transações com o padrão do Firebird (SNAPSHOT, com espera); fora delas
    // cada comando roda e confirma na sua própria transação.
    bool transacao();
    bool confirma();
    bool desfaz();
    bool emTransacao() const { return m_emTransacao; }

private:
    Tdm() = default;
    QString m_localFixo;
    bool m_emTransacao = false;
};

inline const char* NOME_CONEXAO = "FBConnection";
