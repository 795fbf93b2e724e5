#pragma once
// As tabelas do tribunal nas janelas de consulta (elenco de contas, fontes, itens de receita):
// as linhas visíveis depois do filtro, na ordem do arquivo ou por CODIGO, e o papel de cor
// (título "N" ou não). A regra dos filtros do elenco de contas também fica aqui.
#include "siga/engine/TabelaTCE.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class ModeloTabelaTCE : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Campo { Codigo, Descricao, Tipo, Seq };
    struct Coluna {
        Campo campo;
        QString titulo;
        bool centralizada = false;
    };
    // Papel de cor: 0 normal, PapelTitulo para as linhas de TIPO "N".
    static constexpr int PapelTitulo = 1;

    ModeloTabelaTCE(const QVector<Coluna>& colunas, bool ordenaPorCodigo, QObject* pai = nullptr);

    // Troca a tabela (todas as linhas visíveis).
    void defineTabela(const TabelaTCE& tabela);
    // Refiltra a partir da tabela inteira (como recarregar o arquivo e filtrar).
    int filtra(const QString& prefixo, const QString& texto, bool ignoraCaixa);
    int mostraTodos();
    bool carregada() const { return m_carregada; }
    TabelaTCE& tabela() { return m_tabela; }

    int quantidade() const { return int(m_ordem.size()); }
    // A linha da tabela na posição i da grade.
    const LinhaTCE& linha(int i) const { return m_tabela.linhas().at(m_ordem.at(i)); }
    // O índice em tabela().linhas() da posição i da grade.
    int indice(int i) const { return m_ordem.at(i); }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    void reordena();
    QVector<Coluna> m_colunas;
    bool m_ordenaPorCodigo;
    bool m_carregada = false;
    TabelaTCE m_tabela;
    QVector<int> m_ordem;  // índices em m_tabela.linhas(), os visíveis, na ordem da grade
};

// Os filtros do elenco de contas do tribunal (TFLTCE), um por evento.
enum class EventoFiltroTCE {
    UsarFiltro,     // "Usar Filtro (Conta)" marcada ou desmarcada
    TextoMudou,     // o texto da pesquisa mudou
    EnterPesquisa,  // Enter no campo de pesquisa
};
struct FiltroTCE {
    bool filtra = false;          // false: nada muda (e, no Enter, escolhe a linha)
    bool escolhe = false;         // Enter sem "Filtrar por Conta": escolhe a linha atual
    QString prefixo;
    QString texto;
    bool ignoraCaixa = false;
    bool atualizaContagem = true;
};
FiltroTCE FiltroElencoTCE(EventoFiltroTCE evento, const QString& filtroConta, const QString& pesquisa,
                          bool usarFiltro, bool filtrarPorConta);
