#pragma once
// Relacionamento da receita orçamentária: cada ficha de receita (RECDIS, EXTRA = 'N') com o
// item da especificação da receita do tribunal (COD_TCE) e a marca de envio (EXP_TCE).
// Filtro por entidade (o número vai como parâmetro), classificação automática pelo código da
// receita, cores das células e a descrição do código atual.
#include "db/ListaEditavel.h"
#include "siga/engine/TabelaTCE.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

struct EntidadeLista {
    qint64 empresa = 0;   // 0 = "<CONSOLIDADO>"
    QString texto;        // "1 - PREFEITURA MUNICIPAL"
};

class RelacionamentoReceita : public ListaEditavel {
    Q_OBJECT
public:
    enum Coluna { Codre, CodTce, Ficha, Nomre, Balco, ExpTce };
    enum Papel { Normal = 0, SemCodigo = 2 };

    explicit RelacionamentoReceita(QObject* pai = nullptr);

    // "<CONSOLIDADO>" e as entidades em ordem de nome.
    static QVector<EntidadeLista> Entidades(QSqlDatabase db);

    // As fichas de todas as entidades (empresa 0 ou nula) ou de uma. Descarta o pendente.
    void carrega(QSqlDatabase db, qint64 empresa = 0);
    qint64 empresaAtual() const { return m_empresa; }
    QString textoStatus() const;

    void defineReceitaTCE(std::optional<TabelaTCE> t) { m_receita = std::move(t); }
    bool temReceitaTCE() const { return m_receita.has_value(); }

    // Vermelho: código vazio, ou os dígitos dos 8 primeiros caracteres são um título ("N").
    int papel(int linha);
    // 17 brancos + COD_TCE + 2 brancos + descrição; vazio quando o código não está na tabela.
    QString descricao(int linha);

    // Para cada ficha sem código: os 10 primeiros caracteres de CODRE sem os pontos, e o
    // primeiro código do tribunal, em ordem de código, que começa com eles. Nunca sobrescreve
    // um código preenchido (nem um digitado e ainda não salvo). Devolve quantas recebeu.
    int classificaAutomatico(const TabelaTCE& receita);

    // EXP_TCE "S" ou "N" em todas as linhas listadas (pendente até salvar).
    void marcaTodos(bool marca);

private:
    std::optional<TabelaTCE> m_receita;
    qint64 m_empresa = 0;
};
