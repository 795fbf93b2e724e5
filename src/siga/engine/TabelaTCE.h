#pragma once
// Tabelas de referência do TCM (arquivos XML de pacote de dados na pasta "TD").
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

inline const char* ARQ_FONTE_RECURSO = "FONTE_RECURSO_2012_BA.XML";
inline const char* ARQ_ESP_DESPESA = "ESP_DESPESA_2012_BA.XML";
inline const char* ARQ_ESP_RECEITA = "ESP_RECEITA_2012_BA.XML";
inline const char* ARQ_PLANO_CONTAS = "PLANO_CONTAS_2012_BA.XML";

struct LinhaTCE {
    QString ANO;
    QString CODIGO;      // o código do TCM como texto (fontes: número inteiro em texto)
    QString DESCRICAO;
    qint64 SEQ = 0;      // só no plano de contas
    bool temSeq = false;
    QString TIPO;        // "S" aceita lançamentos, "N" título
};

class TabelaTCE {
public:
    TabelaTCE() = default;
    explicit TabelaTCE(QVector<LinhaTCE> linhas);

    const QVector<LinhaTCE>& linhas() const { return m_linhas; }
    // Linhas visíveis (índices em m_linhas) após o filtro, na ordem do arquivo.
    const QVector<int>& visiveis() const { return m_visiveis; }
    int quantidadeVisivel() const { return int(m_visiveis.size()); }
    const LinhaTCE& visivel(int i) const { return m_linhas[m_visiveis[i]]; }

    // Primeira linha com CODIGO exatamente igual (com caixa e brancos), visível ou não; vira a
    // linha atual. nullptr quando não acha, sem mudar a linha atual. Os geradores procuram a
    // cada linha da consulta: a busca vai por índice.
    const LinhaTCE* LocalizaCodigo(const QString& codigo);
    // Primeira linha com SEQ igual (linhas sem SEQ não respondem), do mesmo modo.
    const LinhaTCE* LocalizaSequencia(qint64 seq);
    const LinhaTCE* atual() const { return m_atual >= 0 ? &m_linhas[m_atual] : nullptr; }

    // Filtra por prefixo do código e texto na descrição; devolve quantas linhas ficam visíveis.
    int FiltraTabelaTCE(const QString& prefixo, const QString& texto, bool ignoraCaixa);
    void FiltraTodos();

private:
    QVector<LinhaTCE> m_linhas;   // não muda depois da construção
    QVector<int> m_visiveis;
    // Índices em m_linhas (não ponteiros): cópias da tabela continuam válidas.
    QHash<QString, int> m_porCodigo;   // primeira linha de cada CODIGO
    QHash<qint64, int> m_porSequencia; // primeira linha de cada SEQ
    int m_atual = -1;
};

// Caminho do arquivo na pasta de definição de tabelas (CaminhoSistema("TD") + nome).
QString CaminhoTabelaTCE(const QString& arquivo);
bool ExisteTabelaTCE(const QString& arquivo);
// Lê o arquivo inteiro. Lança ErroArquivo quando falta ou não pode ser lido.
TabelaTCE CarregaTabelaTCE(const QString& arquivo);
TabelaTCE CarregaTabelaTCECaminho(const QString& caminhoCompleto);
// " Registro Encontrados" da barra de status das janelas.
QString TextoRegistrosEncontrados(int quantidade);
// Nome usado nas mensagens e a mensagem de ausência na checagem antes da geração.
QString NomeTabelaTCE(const QString& arquivo);
QString MensagemTabelaAusente(const QString& arquivo);
// Os quatro arquivos na ordem em que a geração confere a presença.
QStringList ArquivosTabelasTCE();
