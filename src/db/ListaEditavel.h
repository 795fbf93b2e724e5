#pragma once
// Lista editável das janelas de relacionamento e de acerto: as linhas de uma consulta em
// memória, as mudanças pendentes até gravar, o papel de cor de cada linha e a gravação numa
// transação só, cada linha localizada pela chave e pelos valores antigos das colunas mudadas
// (outra pessoa que mudou a linha depois da leitura faz a linha falhar, em vez de ser
// sobrescrita). Não tem widget: a janela usa a lista como modelo da grade e pinta pelo papel.
//
//   ListaEditavel lista(QStringLiteral("FONCODIGO"), {
//       {QStringLiteral("FONCODIGO"), QStringLiteral("Código"), ColunaLista::Chave},
//       {QStringLiteral("FONCODIGODESC"), QStringLiteral("  Descrição")},
//       {QStringLiteral("FONCODIGOTCE"), QStringLiteral("Código do TCM"), ColunaLista::Editavel},
//   });
//   lista.carrega(db, QStringLiteral("select * from FONCODIGO where TIPO = :T"), {{":T", tipo}});
//   lista.definePapel([](const ListaEditavel& l, int linha, int) {
//       return l.texto(linha, QStringLiteral("FONCODIGOTCE")).trimmed().isEmpty() ? 1 : 0; });
//   lista.define(0, QStringLiteral("FONCODIGOTCE"), QStringLiteral("100"));   // pendente
//   if (!lista.aplica(db))                       // nada confirmado; tudo continua pendente
//       mensagens.erro(QStringLiteral("Atenção"), lista.textoFalhas());
//   lista.descarta();                            // volta aos valores lidos
//
// As linhas são as da consulta (o índice de linha é o da leitura); para filtrar em memória use
// um QSortFilterProxyModel por cima. Linhas não podem ser acrescentadas nem apagadas.
#include "datapacket/PacoteDados.h"
#include "db/Consulta.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class ListaEditavel;

struct ColunaLista {
    enum Opcao {
        Nenhuma = 0,
        Chave = 1,       // identifica a linha ao gravar (várias colunas formam uma chave composta)
        Editavel = 2,    // a grade deixa digitar
        NaoGrava = 4,    // vem de outra tabela ou é calculada: nunca vai para o UPDATE
        Direita = 8,     // alinhada à direita na grade
        VazioNulo = 16,  // texto vazio (ou só brancos) vai para o banco como NULL
    };
    QString nome;        // nome na consulta e na tabela
    QString titulo;      // cabeçalho da grade
    int opcoes = Nenhuma;
    // Coluna calculada em memória (nunca lida nem gravada): o valor a partir da linha.
    std::function<QVariant(const ListaEditavel&, int linha)> calculo = {};

    bool chave() const { return opcoes & Chave; }
    bool editavel() const { return opcoes & Editavel; }
    bool grava() const { return !(opcoes & NaoGrava) && !calculo; }
};

// Uma linha que não foi gravada: a chave em texto ("BALCO = 11110"), e o motivo.
struct FalhaGravacao {
    int linha = -1;
    QString chave;
    QString erro;
};

// Um campo do arquivo de exportação: nome e largura no pacote, e a coluna da lista de onde vem.
struct CampoExportacao {
    QString campo;
    int largura = 0;
    QString coluna;
};

class ListaEditavel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Papel de cor da linha (o número que a função de papel devolve); a janela decide as cores.
    static constexpr int PapelCor = Qt::UserRole + 1;
    // Máximo de caracteres de uma coluna de texto (0 = sem limite): o editor da grade para nele.
    static constexpr int PapelTamanho = Qt::UserRole + 2;

    // Decide o papel de cor de uma célula (0 = normal).
    using FuncaoPapel = std::function<int(const ListaEditavel&, int linha, int coluna)>;
    // Decide se a célula aceita o que se digita (além da coluna ser Editavel).
    using FuncaoPodeEditar = std::function<bool(const ListaEditavel&, int linha, int coluna)>;
    // Confere (e pode converter) um valor digitado na grade; false recusa.
    using FuncaoValida = std::function<bool(const ListaEditavel&, int linha, int coluna, QVariant& valor)>;

    ListaEditavel(const QString& tabela, const QVector<ColunaLista>& colunas, QObject* pai = nullptr);

    // Lê as linhas (parâmetros ligados). Descarta as mudanças pendentes e as falhas. Lança
    // ErroBanco; lança Erro quando falta na consulta uma coluna lida.
    void carrega(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros = {});
    void limpa();

    const QString& tabela() const { return m_tabela; }
    const QVector<ColunaLista>& colunas() const { return m_colunas; }
    int coluna(const QString& nome) const;   // sem distinção de maiúsculas; -1 se não existe
    int linhas() const { return int(m_atual.size()); }

    QVariant valor(int linha, int coluna) const;
    QVariant valor(int linha, const QString& coluna) const;
    QVariant original(int linha, const QString& coluna) const;  // o valor lido do banco
    QString texto(int linha, const QString& coluna) const;      // nulo = vazio, sem aparar

    // Muda um valor (pendente até aplica). Não passa pelas regras da grade (podeEditar, valida).
    bool define(int linha, int coluna, const QVariant& valor);
    bool define(int linha, const QString& coluna, const QVariant& valor);

    // A primeira linha cuja coluna tem exatamente esse valor; -1 se nenhuma.
    int procura(const QString& coluna, const QVariant& valor) const;

    bool alterada(int linha) const;
    bool pendente() const;
    int linhasAlteradas() const;
    // Volta todas as linhas aos valores lidos.
    void descarta();

    // Grava as mudanças pendentes: um UPDATE por linha alterada, só das colunas mudadas, a linha
    // localizada pela chave e pelos valores antigos dessas colunas. Usa uma transação própria
    // quando a conexão não tem uma ativa e confirma só quando nenhuma linha falhou; senão desfaz
    // e deixa tudo pendente. Nada pendente: true sem tocar no banco. falhas() é desta chamada.
    bool aplica(QSqlDatabase db);
    const QVector<FalhaGravacao>& falhas() const { return m_falhas; }
    // As falhas em texto para o usuário, uma por linha.
    QString textoFalhas() const;

    // O tamanho da coluna no banco: a grade não deixa digitar além dele e um texto maior é
    // recusado (sumiria em silêncio ao gravar, ou falharia no banco).
    void defineTamanho(const QString& coluna, int maximo);
    int tamanho(int coluna) const { return m_tamanhos.value(coluna, 0); }

    void definePapel(FuncaoPapel f) { m_papel = std::move(f); }
    void definePodeEditar(FuncaoPodeEditar f) { m_podeEditar = std::move(f); }
    void defineValida(FuncaoValida f) { m_valida = std::move(f); }
    int papel(int linha, int coluna = 0) const;

    // Exportação: um pacote com os campos dados (texto, largura), uma linha por linha da lista
    // em ordem que passe no filtro (sem filtro, todas). Valores como estão, pendentes incluídos.
    PacoteDados exporta(const QVector<CampoExportacao>& campos,
                        const std::function<bool(int linha)>& filtro = {}) const;
    // Importação: para cada linha do pacote, em ordem, a linha da lista cuja colunaChave é
    // igual (exatamente) ao campoChave recebe os campos de atribuicoes (campo do pacote ->
    // coluna); linhas do pacote sem linha na lista são ignoradas. Confere antes que o pacote
    // tem todos os campos: sem algum, lança ErroArquivo com o nome do arquivo e nada muda.
    // Devolve quantas linhas do pacote acharam a sua.
    int importa(const PacoteDados& pacote, const QString& campoChave, const QString& colunaChave,
                const QVector<std::pair<QString, QString>>& atribuicoes,
                const QString& nomeArquivo = QString());

    // Modelo da grade.
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }

    // Mesmo valor para gravar: nulo e texto vazio são iguais; textos sem os brancos finais
    // (como o Firebird compara CHAR).
    static bool MesmoValor(const QVariant& a, const QVariant& b);

private:
    QString textoChave(int linha) const;

    QString m_tabela;
    QVector<ColunaLista> m_colunas;
    QVector<QVector<QVariant>> m_original;
    QVector<QVector<QVariant>> m_atual;
    QVector<FalhaGravacao> m_falhas;
    FuncaoPapel m_papel;
    FuncaoPodeEditar m_podeEditar;
    FuncaoValida m_valida;
    QHash<int, int> m_tamanhos;
};
