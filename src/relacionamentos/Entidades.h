#pragma once
// As entidades contábeis (TABEMPRESA) e o código do tribunal de cada uma (CODAUDESP).
// ModeloEntidades: a lista editável da janela de relacionamento; só "Código SIGA" muda, as
// mudanças ficam pendentes até salvar, e salvar confirma só quando nenhuma linha falhou.
// ModeloPesquisaEmpresas: a lista somente leitura da pesquisa, em ordem de nome.
#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

struct LinhaEntidade {
    qint64 empresa = 0;
    QString nome;
    QVariant codaudesp;          // nulo quando a entidade não está relacionada
    QVariant codaudespOriginal;  // o valor lido do banco (para identificar a linha ao salvar)
    bool alterada() const;
};

class ModeloEntidades : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Empresa = 0, Nome = 1, CodigoSiga = 2 };
    explicit ModeloEntidades(QObject* pai = nullptr);

    // "select * from TABEMPRESA". Descarta as mudanças pendentes.
    void carrega(QSqlDatabase db);
    // Grava as mudanças pendentes numa transação própria: um UPDATE por linha alterada, a linha
    // identificada por EMPRESA e pelo valor antigo de CODAUDESP. Confirma só quando nenhuma
    // falhou; senão desfaz e deixa tudo pendente. Devolve true quando confirmou.
    bool salva(QSqlDatabase db);
    bool pendente() const;
    int linhasAlteradas() const;
    QString ultimoErro() const { return m_ultimoErro; }

    const QVector<LinhaEntidade>& linhas() const { return m_linhas; }
    // Aceita só números inteiros (ou vazio, que desfaz o relacionamento).
    bool defineCodigo(int linha, const QString& texto);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    // Linhas não podem ser acrescentadas.
    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }

private:
    QVector<LinhaEntidade> m_linhas;
    QString m_ultimoErro;
};

struct EmpresaEscolhida {
    QString empresa;
    QString nome;
    QString codaudesp;  // vazio quando a entidade não está relacionada
};

class ModeloPesquisaEmpresas : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloPesquisaEmpresas(QObject* pai = nullptr);
    // "select EMPRESA, NOME, CODAUDESP \r\nfrom TABEMPRESA \r\norder by NOME"
    void abre(QSqlDatabase db);
    void fecha();
    EmpresaEscolhida linha(int i) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QVector<EmpresaEscolhida> m_linhas;
};

// O texto de CODAUDESP como o banco devolve (nulo = vazio).
QString TextoCodigo(const QVariant& v);
