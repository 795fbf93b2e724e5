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

// ISC_USER / ISC_PASSWORD do ambiente, senão as chaves do vora.ini, senão o padrão embutido.
// Nunca registrar nem mostrar a senha.
CredenciaisBanco LeCredenciais();

class Tdm {
public:
    static Tdm& instancia();

    // A conexão aberta (abre na primeira vez, passando pelo passo antes de conectar).
    // Lança ErroBanco com "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."
    // quando o banco não responde.
    QSqlDatabase conexao();
    bool aberta() const;
    void fecha();

    // Nome do arquivo do banco ("VORA" + ano + ".FDB") e o local completo (CaminhoSistema("B") + nome).
    static QString NomeArquivoBanco();
    static QString LocalBanco();
    // Conexão de teste descartável no local do código dado ("D" vira "B").
    static bool TestaConexao(const QString& nomeArquivo, const QString& codigo);

    // Para testes e ferramentas: abre um arquivo de banco dado, sem o vora.ini.
    void usaBanco(const QString& local);

    // Convenção das janelas de edição: transação própria, confirma só se nada falhou.
    bool transacao();
    bool confirma();
    bool desfaz();

private:
    Tdm() = default;
    QString m_localFixo;
};

inline const char* NOME_CONEXAO = "FBConnection";
