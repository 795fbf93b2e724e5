#pragma once
// Acerto da referência (DT_INSERIR, dia 1 do mês) a partir da qual o SIGA recebe um programa,
// uma ação, uma unidade orçamentária ou uma ficha de dotação; e a pesquisa desses cadastros.
#include <QAbstractTableModel>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

class Mensagens;

enum class CadastroAcerto { Acao, Unidade, Programa, Ficha };

// Os doze meses "01.AAAA" a "12.AAAA" do exercício, só para 2007 a 2012; vazio nos outros
// anos (a referência é digitada).
QStringList ReferenciasExercicio(int exercicio);
// O exercício do banco (CADCLI.MEXER da primeira linha); 0 quando não é número.
int ExercicioBanco(QSqlDatabase db);

// "MM.AAAA" (mês com um ou dois dígitos, brancos em volta tolerados) -> dia 1 do mês.
std::optional<QDate> DataReferencia(const QString& referencia);

QString MensagemSemReferencia();       // "Selecione um Referência Antes de Executar ..."
QString MensagemSemCodigo(CadastroAcerto c);
QString MensagemNaoEncontrado(CadastroAcerto c);
QString MensagemAcertoEfetuado();      // "Operação Efetuada Com Sucesso!"
QString MensagemAcertoFalhou();        // "Ocorreram Alguns Erros, Operação Cancelada"

enum class ResultadoAcerto { SemReferencia, SemCodigo, NaoEncontrado, Efetuado, Falhou };

// "Executar" de um grupo: confere a referência e o código, procura o cadastro e grava a data.
// Código e data vão ao banco como parâmetros. Uma referência que não é um mês válido ou uma
// ficha que não é número dão MensagemAcertoFalhou() sem gravar nada.
ResultadoAcerto ExecutaAcerto(QSqlDatabase db, CadastroAcerto c, const QString& codigo, const QString& referencia,
                              Mensagens& msg);

// A pesquisa de um cadastro: consulta base, cláusula da busca e a coluna copiada no OK.
struct PesquisaCadastro {
    QString filtro;
    QString campo;    // termina com "LIKE "; a busca vai como parâmetro
    QString coluna;
};
PesquisaCadastro DefinicaoPesquisa(CadastroAcerto c);

// Linhas da pesquisa (somente leitura), com as colunas na ordem da consulta.
class ModeloPesquisaCadastro : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloPesquisaCadastro(QObject* pai = nullptr);

    // Texto vazio: a consulta base; senão as linhas cujo código (ou CATEC, nas fichas) contém
    // o texto, sem distinção de maiúsculas. Lança ErroBanco.
    void pesquisa(QSqlDatabase db, const PesquisaCadastro& p, const QString& texto);
    // O valor da coluna (pelo nome) na linha; vazio fora da lista.
    QString valor(int linha, const QString& coluna) const;
    QStringList colunas() const { return m_colunas; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QStringList m_colunas;
    QVector<QVector<QVariant>> m_linhas;
};
