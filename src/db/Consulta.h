#pragma once
// Consulta com parâmetros ligados, lida só para a frente: as linhas chegam do banco em lotes
// pequenos, e a memória não cresce com o tamanho do resultado. Lê colunas pelo nome.
// Um resultado que cabe num lote é lido inteiro na abertura e o comando é liberado na hora.
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

class QSqlError;
class QSqlQuery;

using ParametrosSql = QVector<std::pair<QString, QVariant>>;  // (":NOME", valor)

// Comandos preparados uma vez e reaproveitados (uma geração guarda os seus): o mesmo texto
// volta a rodar sem nova preparação quando o anterior já terminou de ser lido.
class ComandosPreparados {
public:
    std::shared_ptr<QSqlQuery> obtem(QSqlDatabase db, const QString& sql);
    void limpa() { m_comandos.clear(); }

private:
    QHash<QString, QVector<std::shared_ptr<QSqlQuery>>> m_comandos;
};

class Consulta {
public:
    Consulta();
    // Executa e lê o primeiro lote. Lança ErroBanco com o texto do Firebird.
    // Parâmetros ":NOME" (o mesmo nome pode repetir; sem distinção de maiúsculas): QVariant()
    // é NULL, QString vazia é ''. Textos, nomes entre aspas e comentários não são examinados.
    Consulta(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {},
             ComandosPreparados* preparados = nullptr);
    ~Consulta();
    Consulta(Consulta&&) noexcept;
    Consulta& operator=(Consulta&&) noexcept;
    void abre(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {},
              ComandosPreparados* preparados = nullptr);

    // Executa um comando sem resultado; devolve as linhas afetadas.
    static int Executa(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {});

    // Sem nenhuma linha (não depende da posição).
    bool vazia() const;
    bool fim() const;
    void proximo();
    int posicao() const;
    // Volta à primeira linha; depois de avançar além do primeiro lote, executa de novo.
    void primeiro();
    // Lê o resto do resultado para contar (a memória cresce com ele): evitar em laços longos.
    int quantidade() const;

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
    QStringList campos() const;

    // O comando com os valores dos parâmetros no lugar, para o log de consultas.
    const QString& textoComValores() const;

private:
    struct Estado;
    std::unique_ptr<Estado> m_e;  // const não se propaga: ler o próximo lote não muda o valor lógico
};

// Para medir: cada comando aberto por uma Consulta (com os valores no lugar) vai a esta função,
// quando definida; e o total de linhas lidas do banco pelas Consultas do processo.
using RegistroComandos = std::function<void(const QString& comandoComValores)>;
void DefineRegistroComandos(RegistroComandos registro);
qint64 LinhasLidas();

QString SqlComValores(const QString& sql, const ParametrosSql& parametros);

// O texto de um erro do banco: o do Firebird, ou o do Qt quando o Firebird não dá texto; quando
// a causa é conhecida (a conexão caiu, o banco está danificado), uma primeira linha em
// português a diz.
QString TextoErroBanco(const QSqlError& erro);
