#pragma once
// Relacionamento do plano de contas do razão (CONPLA_TCE) com o elenco de contas do tribunal:
// a lista das contas (as do diário, as das contas bancárias e os títulos delas), o código e a
// sequência do tribunal de cada uma, as cores, a escolha pelo elenco (F2), o arquivo de
// relacionamento (exportar/importar) e a carga inicial do plano a partir do elenco.
#include "db/ListaEditavel.h"
#include "siga/engine/TabelaTCE.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class RelacionamentoPlano {
public:
    // Colunas da lista, na ordem da grade (as quatro primeiras aparecem).
    enum Coluna { Balco, CodigoTce, Titco, SeqTce, Tipo, Grupo };
    enum Papel { Normal = 0, Sintetica = 1, SemRelacionamento = 2 };
    enum class Visao { Inicial, SemRelacionamento, ComSinteticas };

    static QString SqlLista();
    static QString SqlSemRelacionamento();
    static QString SqlComSinteticas();

    RelacionamentoPlano();

    ListaEditavel& lista() { return m_lista; }
    const ListaEditavel& lista() const { return m_lista; }

    // Lê a lista (descarta o que está pendente). Lança ErroBanco.
    void carrega(QSqlDatabase db, Visao visao = Visao::Inicial);
    // O elenco do tribunal (nulo quando PLANO_CONTAS_2012_BA.XML não existe).
    void definePlanoTCE(std::optional<TabelaTCE> plano) { m_plano = std::move(plano); }
    // Carrega do arquivo quando existe; devolve se carregou.
    bool carregaPlanoTCE();
    bool temPlanoTCE() const { return m_plano.has_value(); }
    TabelaTCE* planoTCE() { return m_plano ? &*m_plano : nullptr; }

    // "<n> Registro Encontrados..."
    QString textoStatus() const;
    // A linha de título: 17 brancos, o código, 2 brancos e a descrição do tribunal; vazia
    // quando o código não está no elenco (ou sem o elenco).
    QString tituloLinha(int linha);
    int papel(int linha);

    // Código digitado na grade (a coluna "TCM - SIGA"). A sequência segue o código: a do elenco
    // quando o código existe e aceita lançamentos, senão fica vazia (a conta não leva a
    // sequência de outra conta do tribunal). Conta sintética: recusa.
    bool digitaCodigo(int linha, const QString& codigo);

    enum class ResultadoEscolha { Aceita, SemElenco, ContaSintetica, TituloTCE };
    // Teste do F2 antes de abrir o elenco: sem o arquivo, ou conta sintética (que perde o
    // relacionamento que tinha). Aceita: pode abrir.
    ResultadoEscolha antesDeEscolher(int linha);
    // A conta escolhida no elenco: título ("N") recusado; senão código e sequência na linha.
    ResultadoEscolha escolhe(int linha, const LinhaTCE& conta);

    bool salva(QSqlDatabase db) { return m_lista.aplica(db); }

    // Arquivo de relacionamento (BALCO 20, SIGFIS 30, SEQTCE 10) das linhas com código.
    // Lança ErroArquivo.
    void exporta(const QString& arquivo) const;
    // Lê o arquivo e aplica às contas listadas (pendente até salvar). Arquivo que não é um
    // pacote de relacionamento: ErroArquivo com o nome do arquivo, e nada muda. Devolve
    // quantas linhas do arquivo acharam a sua conta; -1 quando a lista ou o arquivo não tem
    // linhas (nada a fazer).
    int importa(const QString& arquivo);

private:
    QVariant sequenciaDe(const QString& codigo);
    ListaEditavel m_lista;
    std::optional<TabelaTCE> m_plano;
};

// Carga inicial do plano do razão a partir do elenco visível: cada conta do tribunal cujo número
// (os dígitos do CODIGO) ainda não está em CONPLA_TCE entra com TITCO = DESCRICAO e TIPO "S"
// (título "N" do tribunal) ou "A". Numa transação: confirma só se todas entraram. Devolve
// quantas entraram; -1 quando falhou (erro em `erro`).
int SemeiaPlanoContas(QSqlDatabase db, const TabelaTCE& elenco, const QVector<int>& ordem, QString* erro = nullptr);
