#pragma once
// Consulta com parâmetros ligados, todas as linhas em memória (como o conjunto de dados
// em cache do sistema): conta as linhas para a barra de progresso e lê colunas pelo nome.
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

class QSqlError;

using ParametrosSql = QVector<std::pair<QString, QVariant>>;  // (":NOME", valor)

class Consulta {
public:
    Consulta() = default;
    // Executa e carrega todas as linhas. Lança ErroBanco com o texto do Firebird.
    // Parâmetros ":NOME" (o mesmo nome pode repetir; sem distinção de maiúsculas): QVariant()
    // é NULL, QString vazia é ''. Textos, nomes entre aspas e comentários não são examinados.
    Consulta(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {});
    void abre(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {});

    // Executa um comando sem resultado; devolve as linhas afetadas.
    static int Executa(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {});

    int quantidade() const { return int(m_linhas.size()); }
    bool vazia() const { return m_linhas.isEmpty(); }
    bool fim() const { return m_pos >= m_linhas.size(); }
    void primeiro() { m_pos = 0; }
    void proximo() { ++m_pos; }
    int posicao() const { return int(m_pos); }

    bool temCampo(const QString& nome) const;
    // Índice da coluna (nome sem distinção de maiúsculas), -1 se não existe; valor pelo índice
    // evita procurar o nome a cada linha em laços longos.
    int coluna(const QString& nome) const;
    QVariant valor(int coluna) const;
    // Valor da coluna na linha atual (nome sem distinção de maiúsculas). Lança Erro se não existe.
    QVariant valor(const QString& nome) const;
    bool nulo(const QString& nome) const { return valor(nome).isNull(); }
    // Texto como o banco devolve (nulo = vazio; CHAR mantém os brancos, sem aparar).
    QString texto(const QString& nome) const;
    double numero(const QString& nome) const;  // nulo = 0
    qint64 inteiro(const QString& nome) const; // nulo = 0
    QDate data(const QString& nome) const;     // nulo = QDate()
    QStringList campos() const { return m_campos; }

    // O comando com os valores dos parâmetros no lugar, para o log de consultas.
    const QString& textoComValores() const { return m_textoLog; }

private:
    QStringList m_campos;
    QHash<QString, int> m_indice;
    QVector<QVector<QVariant>> m_linhas;
    qsizetype m_pos = 0;
    QString m_textoLog;
};

QString SqlComValores(const QString& sql, const ParametrosSql& parametros);

// O texto de um erro do banco: o do Firebird, ou o do Qt quando o Firebird não dá texto.
QString TextoErroBanco(const QSqlError& erro);
