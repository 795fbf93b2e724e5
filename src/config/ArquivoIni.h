#pragma once
// Arquivos INI com a semântica das funções de perfil do Windows: seção e chave sem
// distinção de maiúsculas; arquivo, seção ou chave ausente lê o padrão; gravar uma chave
// cria o arquivo e a seção quando faltam e preserva todas as outras linhas (comentários
// inclusive), o fim de linha (CR LF ou LF) e a codificação (Windows-1252 ou UTF-8).
#include <QString>
#include <QStringList>

class ArquivoIni {
public:
    explicit ArquivoIni(const QString& caminho);

    const QString& caminho() const { return m_caminho; }
    QString le(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    bool leBool(const QString& secao, const QString& chave, bool padrao) const;
    // Lança ErroArquivo quando não consegue gravar.
    void grava(const QString& secao, const QString& chave, const QString& valor);
    bool existeSecao(const QString& secao) const;

    // Atalhos de uma chamada (o arquivo é lido a cada chamada).
    static QString Le(const QString& caminho, const QString& secao, const QString& chave,
                      const QString& padrao = QString());
    static void Grava(const QString& caminho, const QString& secao, const QString& chave,
                      const QString& valor);

private:
    void carrega();
    QString m_caminho;
    QStringList m_linhas;
    bool m_crlf = true;
    bool m_utf8 = false;
};
