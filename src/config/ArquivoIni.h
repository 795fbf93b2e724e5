#pragma once
// Arquivos INI com a semântica das funções de perfil do Windows: seção e chave sem
// distinção de maiúsculas; arquivo, seção ou chave ausente lê o padrão; valores sem os
// brancos das pontas (e sem um par de aspas em volta, como no Windows); gravar uma chave
// cria o arquivo e a seção quando faltam e preserva todas as outras linhas (comentários
// inclusive), o fim de linha (CR LF ou LF) e a codificação (Windows-1252 ou UTF-8, com ou
// sem BOM). Arquivo novo: Windows-1252 e CR LF. A gravação passa por um arquivo temporário
// renomeado no fim, de modo que uma queda no meio nunca perde o INI.
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class ArquivoIni {
public:
    // Lê o arquivo uma vez; `grava` relê antes de alterar, para não desfazer o que outro
    // gravou nesse meio tempo.
    explicit ArquivoIni(const QString& caminho);

    const QString& caminho() const { return m_caminho; }
    QString le(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    // "True"/"False" (qualquer caixa) ou um inteiro (diferente de zero é verdadeiro);
    // ausente, vazio ou outro texto lê o padrão.
    bool leBool(const QString& secao, const QString& chave, bool padrao) const;
    // Vazio quando o arquivo foi lido (ou não existe); senão por que não pôde ser lido. Um
    // arquivo que existe e não pôde ser lido nunca é regravado: gravar só as chaves conhecidas
    // perderia as outras seções.
    const QString& motivoIlegivel() const { return m_ilegivel; }
    // Lança ErroArquivo quando não consegue gravar, ou quando o arquivo existe e não pôde ser lido.
    void grava(const QString& secao, const QString& chave, const QString& valor);
    // Várias chaves da seção numa gravação só (uma leitura, uma troca do arquivo), com o mesmo
    // resultado de `grava` chamada para cada par, na ordem. Lista vazia não toca o arquivo.
    void gravaVarios(const QString& secao, const QVector<QPair<QString, QString>>& pares);
    bool existeSecao(const QString& secao) const;

    // Atalhos de uma chamada (o arquivo é lido a cada chamada).
    static QString Le(const QString& caminho, const QString& secao, const QString& chave,
                      const QString& padrao = QString());
    static void Grava(const QString& caminho, const QString& secao, const QString& chave,
                      const QString& valor);

private:
    enum class Fim : unsigned char { Nenhum, LF, CRLF };
    struct Linha {
        QString texto;
        Fim fim;
    };

    void carrega();
    void salva() const;
    void recusaIlegivel() const;
    // Altera a chave nas linhas em memória (sem ler nem gravar o arquivo).
    void altera(const QString& secao, const QString& chave, const QString& valor);
    qsizetype achaSecao(QStringView secao) const;
    // Índice da linha da chave dentro da seção que começa em `inicioSecao`, ou -1.
    qsizetype achaChave(qsizetype inicioSecao, QStringView chave) const;
    bool procura(const QString& secao, const QString& chave, QString* valor) const;
    Fim fimPadrao() const { return m_crlf ? Fim::CRLF : Fim::LF; }

    QString m_caminho;
    QList<Linha> m_linhas;
    bool m_crlf = true;
    bool m_utf8 = false;
    bool m_bom = false;
    QString m_ilegivel;
};
