#pragma once
// Preenche o banco do exercício com o município sintético. Tudo é derivado de uma semente fixa
// e da escala: os mesmos argumentos dão sempre as mesmas linhas.
//
// Áreas (uma função por área, em arquivos separados):
//   GeradorCadastros.cpp  entidades, estrutura do orçamento, plano de contas, fichas, receita
//                         orçada, PPA/LDO, contas correntes
//   GeradorExecucao.cpp   empenhos, liquidações, pagamentos, retenções, arrecadação,
//                         transferências, movimento da tesouraria e o diário contábil
//   GeradorDiversos.cpp   licitações, contratos, convênios, obras, patrimônio, frota e
//                         almoxarifado
#include "Aleatorio.h"
#include "Insercao.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <map>
#include <memory>

struct ContagemTabela {
    QString tabela;
    qint64 linhas = 0;
};

class GeradorDemo {
public:
    GeradorDemo(QSqlDatabase db, int escala);
    ~GeradorDemo();

    // Insere todas as linhas (o chamador abre e confirma a transação). Lança Erro/ErroBanco.
    void gera();

    // Linhas incluídas por tabela, na ordem de criação das tabelas.
    QVector<ContagemTabela> contagens() const;

    // Ficha da despesa, como o gerador a usa para a execução.
    struct Ficha {
        int ficha = 0;
        int empresa = 0;
        QString poder, orgao, unidade, codlo;
        QString funcao, subfuncao, programa, projativ;
        QString catec, fonte;
        qint64 dotac = 0;  // centavos
        bool extra = false;
        QString balco;      // conta da ficha (natureza, ou 3211/3237/3221 nas extraorçamentárias)
        QDate criacao;      // DT_INSERIR
        int mesInicio = 1;  // primeiro mês com empenhos
        bool folha = false;
    };

private:
    // Cadastros
    void geraEntidades();
    void geraEstrutura();
    void geraPlanoContas();
    void geraFontesNaturezas();
    void geraFichasDespesa();
    void geraReceitaOrcada();
    void geraAlteracoes();
    void geraPlanejamento();
    void geraTesouraria();
    void geraFornecedores();

    // Execução
    void geraAberturaExercicio();
    void geraExecucao();
    void geraRestosAPagar();
    void geraCasosDeMarco();
    void geraArrecadacao();
    void geraTransferencias();
    void geraCasosExecucaoDeMarco();  // GeradorCasosExecucao.cpp

    // Diversos
    void geraLicitacoes();
    void geraContratosConvenios();
    void geraObras();
    void geraPatrimonio();
    void geraFrota();

    // Casos de março das licitações, alterações orçamentárias e receita
    void geraCasosMensais();

    // Casos dos contratos, da tesouraria e dos restos (GeradorCasosContratosSaldos.cpp)
    void geraCasosContratosSaldos();

    // Passos de execução compartilhados
    struct Empenho {
        int pkemp = 0;
        int nempg = 0;
        const Ficha* ficha = nullptr;
        int codif = 0;
        QDate data;
        qint64 valor = 0;
        QString tpem;
        int subem = 0;
    };
    Empenho empenha(const Ficha& f, int codif, const QDate& data, qint64 valor, const QString& tpem,
                    const QString& produ, const QString& proclic = QString(), const QString& proc = QString(),
                    const QString& contrato = QString(), int vingrupo = 0, int vincodigo = 0);
    int reforca(const Empenho& e, const QDate& data, qint64 valor);
    int anula(const Empenho& e, const QDate& data, qint64 valor);
    // Liquidação: nota (NOTA "000000000000" sem nota fiscal) e o lançamento contábil.
    void liquida(const Empenho& e, const QDate& data, qint64 valor, const QString& nota, const QString& serie,
                 bool valorNulo = false);
    struct Retencao {
        QString codre;  // item de receita (orçamentário ou consignação)
        qint64 valor;
    };
    // Pagamento: ordem de pagamento, rateio, retenções, tesouraria e diário.
    struct ParcelaPagamento {
        const Empenho* empenho;
        qint64 valor;
        int numsub;
        QVector<Retencao> retencoes;
    };
    int paga(const QVector<ParcelaPagamento>& parcelas, const QDate& data, const QString& conta, const QString& cheqn,
             const QString& historico, int diasConciliacao);
    int pagaSimples(const Empenho& e, qint64 valor, const QDate& data, const QString& cheqn,
                    const QVector<Retencao>& retencoes = {}, int numsub = 0, int diasConciliacao = -1);

    // Tesouraria e contabilidade
    void diario(int ug, const QString& balco, const QDate& data, int ie, qint64 debito, qint64 credito,
                const QString& historico);
    void partida(int ug, const QString& debito, const QString& credito, const QDate& data, int ie, qint64 valor,
                 const QString& historico);
    void caixa(const QString& conta, const QDate& data, const QString& cheqn, const QString& nome, qint64 credito,
               qint64 debito, int diasConciliacao, const QString& origem);
    void arrecada(int fichaReceita, const QString& conta, const QDate& data, qint64 valor, int pkemp, int numsub,
                  const QString& historico, bool tesouraria = true);

    // Consultas ao modelo em memória
    const Ficha& fichaDe(int ficha) const;
    QString contaPagadora(const Ficha& f) const;
    QString contaTceDe(const QString& conta) const;
    int empresaDaConta(const QString& conta) const;
    int fichaReceita(int empresa, const QString& codre) const;
    QString contaLancamentoDespesa(const Ficha& f) const;
    QString cheque();
    QDate dia(int mes, int diaDoMes) const;
    QDate diaAleatorio(int mes, int primeiro = 1, int ultimo = 28);
    qint64 valorAleatorio(qint64 minimo, qint64 maximo);

    TabelaInsercao& tabela(const QString& nome);
    void define(const QString& nome, const QStringList& colunas);

    QSqlDatabase m_db;
    int m_escala;
    Aleatorio m_rnd;
    std::map<QString, std::unique_ptr<TabelaInsercao>> m_tabelas;
    QStringList m_ordemTabelas;

    QVector<Ficha> m_fichas;
    QHash<int, int> m_indiceFicha;
    struct FichaReceita {
        int ficha;
        int empresa;
        QString codre;
        qint64 totor;
        QString conta;  // conta corrente de arrecadação
        int mesInicio;
    };
    QVector<FichaReceita> m_fichasReceita;
    struct ContaCorrente {
        QString conta;
        int empresa;
        QString banco;
        QString balcoTce;
    };
    QVector<ContaCorrente> m_contas;
    int m_fichaPraca = 0;  // o crédito especial aberto em março
    int m_nempgEquipamentos = 0;  // empenho dos computadores comprados em março
    QHash<int, qint64> m_inssRetido;  // empresa * 100 + mês -> INSS retido (centavos)

    // Contadores das chaves
    int m_pkemp = 0;
    int m_nempg = 0;
    int m_nota = 0;
    int m_ordpg = 0;
    int m_rateio = 0;
    int m_pkrec = 0;
    int m_diario = 0;
    int m_regCaixa = 0;
    int m_cheque = 850000;
    int m_id = 0;  // chaves ID das demais tabelas

    // Fornecedores (códigos)
    QHash<QString, int> m_fornecedor;
};
