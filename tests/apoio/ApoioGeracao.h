#pragma once
// Geração de verdade dos arquivos: Geracao com gravador de mensagens, observador e log de
// erros sobre um banco novo, saída numa pasta temporária e o relógio parado em
// 01/04/2013 14:34:56 (SOURCE_DATE_EPOCH). Os registros esperados são escritos à mão, campo a
// campo, com os helpers daqui (que não usam as funções do programa).
//
//   class ContaCont : public GeracaoTeste {
//   protected:
//       ContaCont() : GeracaoTeste({.instalacao = true}) {}  // com TABDEF para as tabelas do TCM
//   };
//   TEST_F(ContaCont, Caso) {
//       tabelaTCE(ARQ_PLANO_CONTAS, {{"1.1.1.1.1", "S", 10}});
//       executa("INSERT INTO ...");
//       gera("CONTACONT.TXT");
//       confereArquivoNumerado("ContaCont.txt", {"1" + Esq("...", 10) + ...});
//   }
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Mensagens.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <functional>
#include <memory>

// 01/04/2013 14:34:56 UTC
inline constexpr const char* EPOCA_GERACAO = "1364826896";

// Campos esperados.
inline QString Esq(const QString& texto, int largura) {  // X(w): à esquerda, brancos à direita
    return texto + QString(largura - texto.size(), QChar(' '));
}
inline QString Dir(const QString& texto, int largura) {  // N(w): à direita, brancos à esquerda
    return QString(largura - texto.size(), QChar(' ')) + texto;
}
inline QString Brancos(int n) { return QString(n, QChar(' ')); }
inline QString Num(int n) { return Dir(QString::number(n), 10); }  // número do registro
// V(w) de um valor em centavos: dígitos com zeros à esquerda.
inline QString Valor(qint64 centavos, int largura = 16) {
    return QString::number(centavos).rightJustified(largura, QChar('0'));
}

// Uma linha de tabela do TCM: CODIGO, TIPO e, no elenco de contas, SEQ.
struct LinhaTabelaTCE {
    QString codigo;
    QString tipo;
    qint64 seq = -1;  // -1: sem SEQ
};

// Como cada suíte prepara a geração (lido no SetUp).
struct OpcoesGeracaoTeste {
    // InstalacaoTeste sem banco (VORA_DIR, pastas D e TABDEF); a geração usa o banco do teste.
    bool instalacao = false;
    QString unidadeGestora = QStringLiteral("0123");
    QString exercicio = QStringLiteral("2013");
    QString nomeEntidade = QStringLiteral("Prefeitura Municipal de Teste");
    QString cpf{};          // vazio: não preenchido
    QString dataMandato{};  // idem
    int mes = 3;          // o período: o mês de 2013
};

class GeracaoTeste : public BaseTeste {
protected:
    explicit GeracaoTeste(OpcoesGeracaoTeste opcoes = {}) : opcoes(std::move(opcoes)) {}

    void SetUp() override;
    void TearDown() override;

    // O período da geração: o mês m de 2013.
    void mes(int m);

    // Roda o gerador que o catálogo liga ao arquivo (nome de catálogo).
    void gera(const QString& catalogo);

    // Tabela do TCM (ANO 2012) na pasta TABDEF da instalação; pede opcoes.instalacao.
    void tabelaTCE(const QString& arquivo, const QVector<LinhaTabelaTCE>& linhas);

    QString caminho(const QString& nome) const;
    bool existe(const QString& nome) const;
    QStringList arquivosNaPasta() const;

    // As linhas do arquivo, sem CR LF; vazio quando o arquivo não existe.
    QStringList linhas(const QString& nome) const;
    // Só os registros de detalhe (os que começam com "1").
    QStringList detalhes(const QString& nome) const;

    // Cabeçalho esperado com as opções padrão (unidade 0123, entidade de teste).
    static QString Cabecalho(const QString& nomeSemExtensao);
    // Rodapé esperado de um arquivo com `total` registros (cabeçalho e rodapé incluídos).
    static QString Rodape(int total) { return "9" + Num(total); }

    // Cabeçalho, as linhas de detalhe dadas (inteiras, com o número do registro), rodapé.
    void confereArquivoLinhas(const QString& nome, const QStringList& esperadas);
    // Idem, com os detalhes sem o número do registro (acrescentado aqui: 2, 3, ...).
    void confereArquivoNumerado(const QString& nome, const QStringList& detalhes);
    // Idem, para consultas sem ORDER BY (ou ordenadas só em parte): os detalhes podem vir em
    // qualquer ordem, mas numerados 2, 3, ... na ordem em que vieram.
    void confereArquivoSemOrdem(const QString& nome, QStringList detalhes);

    // A linha da lista de arquivos da geração (nullptr sem linha) e o seu status.
    const LinhaArquivo* linhaLista(const QString& nome) const;
    QString status(const QString& nome) const;

    // Entradas do log como "SEQ|TIPO|ID|ERRO|SOLUCAO".
    QStringList entradasLog() const;

    // Muitas linhas de uma vez: comando preparado numa só transação.
    void insereMuitas(const QString& sql, int quantidade, const std::function<void(QSqlQuery&, int)>& liga);

    const OpcoesGeracaoTeste opcoes;
    std::unique_ptr<InstalacaoTeste> instalacao;  // só com opcoes.instalacao
    QTemporaryDir saida;
    MensagensGravador msg;
    ObservadorGravador obs;
    LogErros log;
    std::unique_ptr<Geracao> g;
};
