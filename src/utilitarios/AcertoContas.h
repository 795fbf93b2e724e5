#pragma once
// Datas de envio ao SIGA das contas correntes (DESCON.DT_INSERIR) e do elenco contábil da
// suíte (CONPLA_VORA.DT_INSERIR): as linhas numa lista editável, "Alterar Todas", gravar com
// as falhas de cada gravação e, no elenco, o filtro em memória e a correção de janeiro.
#include "db/ListaEditavel.h"

#include <QDate>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Mensagens;

QString MensagemDataInvalida();        // "Data Inválida!"
QString MensagemInformacoesSalvas();   // "Informações Salvas Com Sucesso!"
QString MensagemSelecioneEntidade();   // "Selecione uma Entidade ..."

// Comum às duas janelas: a lista, "Alterar Todas" e a gravação.
class AcertoDatasEnvio {
public:
    virtual ~AcertoDatasEnvio() = default;
    ListaEditavel* lista() const { return m_lista.get(); }

    // Põe a data em DT_INSERIR das linhas dadas (da lista). Data vazia ou inválida: aviso
    // "Data Inválida!" e nada muda. As mudanças ficam pendentes.
    bool alteraTodas(const QDate& data, const QVector<int>& linhas, Mensagens& msg);
    // Grava as pendentes numa transação: sucesso -> "Informações Salvas Com Sucesso!"; falha
    // -> o erro do banco de cada linha, nada gravado e tudo continua pendente.
    bool salva(QSqlDatabase db, Mensagens& msg);
    // "&Voltar": volta aos valores lidos.
    void descarta() { m_lista->descarta(); }

protected:
    std::unique_ptr<ListaEditavel> m_lista;
};

// ---------------------------------------------------------------------- contas correntes

// "00 - CONSOLIDADO" e depois cada entidade (código com dois dígitos, " - ", nome), em ordem.
QStringList ItensEntidades(QSqlDatabase db);
// O número da entidade de um item ("03 - FUNDO" -> 3, "100 - X" -> 100); nada quando o item
// não começa por um número.
std::optional<qint64> EntidadeDoItem(const QString& item);

class AcertoContasCorrentes : public AcertoDatasEnvio {
public:
    AcertoContasCorrentes();
    // Entidade 0: todas; senão só as contas da entidade. Em ordem de conta; descarta as pendentes.
    void abre(QSqlDatabase db, qint64 entidade = 0);
    // "Aplicar" com o item escolhido na lista de entidades.
    bool aplicaEntidade(QSqlDatabase db, const QString& item, Mensagens& msg);
};

// ---------------------------------------------------------------------- elenco contábil

// O que a grade do elenco mostra: CONTA começando pelo texto e DT_INSERIR posterior à data.
class FiltroElencoContabil : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FiltroElencoContabil(QObject* pai = nullptr);
    // Texto vazio (sem brancos) e data inválida: tudo.
    void define(const QString& conta, const QDate& depoisDe);
    void remove() { define(QString(), QDate()); }
    bool aceita(int linhaLista) const;
    // As linhas da lista que o filtro mostra, na ordem da grade.
    QVector<int> linhasVisiveis() const;

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

private:
    QString m_conta;
    QDate m_data;
};

class AcertoElencoContabil : public AcertoDatasEnvio {
public:
    AcertoElencoContabil();
    FiltroElencoContabil* filtro() const { return m_filtro; }
    void abre(QSqlDatabase db);
    // "Corrigir Datas": numa transação própria, toda conta com DT_INSERIR até 31/01 do
    // exercício passa a 01/01 do exercício; relê a lista sem filtro e diz quantas mudaram.
    // Erro do banco: mensagem de erro, nada muda e a lista fica como estava. Devolve quantas
    // contas mudaram (-1 na falha).
    int corrigeJaneiro(QSqlDatabase db, Mensagens& msg);

private:
    FiltroElencoContabil* m_filtro;
};
