#pragma once
// Um arquivo do SIGA em gravação: Windows-1252, CR LF, em memória até fechar; gravado com
// nome temporário e renomeado quando completo, de modo que uma geração interrompida nunca
// deixa arquivo pela metade. Falhas de E/S lançam ErroArquivo com o nome do arquivo.
#include <QByteArray>
#include <QString>

class ArquivoSiga {
public:
    ArquivoSiga() = default;
    ~ArquivoSiga();
    ArquivoSiga(const ArquivoSiga&) = delete;
    ArquivoSiga& operator=(const ArquivoSiga&) = delete;

    // Apaga o arquivo existente com esse nome e começa um novo (vazio).
    void cria(const QString& caminhoCompleto);
    // Acrescenta CR LF; um caractere de controle dentro da linha (CR, LF, NUL, TAB...) vira branco.
    // Devolve os bytes gravados da linha, sem o CR LF.
    qsizetype gravaLinha(const QString& linha);
    void fecha();                            // grava no disco e renomeia
    void descarta();                         // apaga (ArquivoVazio) sem deixar nada
    bool aberto() const { return m_aberto; }
    const QString& caminho() const { return m_caminho; }
    qint64 bytes() const { return m_buffer.size(); }

private:
    QString m_caminho;
    QByteArray m_buffer;
    bool m_aberto = false;
};
