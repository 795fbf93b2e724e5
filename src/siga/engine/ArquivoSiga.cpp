#include "siga/engine/ArquivoSiga.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ArquivoSiga::~ArquivoSiga() {
    // Um arquivo ainda aberto aqui é de uma geração interrompida: nada vai para o disco.
    if (m_aberto) descarta();
}

void ArquivoSiga::cria(const QString& caminhoCompleto) {
    if (m_aberto) descarta();
    m_caminho = caminhoCompleto;
    m_buffer.clear();
    const QFileInfo info(caminhoCompleto);
    if (info.exists() || info.isSymLink()) {
        if (!QFile::remove(caminhoCompleto))
            throw ErroArquivo(QStringLiteral("Não foi possível apagar o arquivo %1").arg(QDir::toNativeSeparators(caminhoCompleto)));
    }
    if (!info.absoluteDir().exists())
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo %1: a pasta não existe")
                              .arg(QDir::toNativeSeparators(caminhoCompleto)));
    m_aberto = true;
}

void ArquivoSiga::gravaLinha(const QString& linha) {
    if (!m_aberto)
        throw ErroArquivo(QStringLiteral("Gravação no arquivo %1 que não está aberto").arg(QDir::toNativeSeparators(m_caminho)));
    m_buffer += ParaWindows1252(linha);
    m_buffer += "\r\n";
}

void ArquivoSiga::fecha() {
    if (!m_aberto) return;
    // Nome temporário na mesma pasta, renomeado só quando tudo foi gravado.
    QSaveFile arquivo(m_caminho);
    arquivo.setDirectWriteFallback(false);
    const auto falha = [&](const QString& detalhe) {
        arquivo.cancelWriting();
        m_aberto = false;
        m_buffer.clear();
        return ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                               .arg(QDir::toNativeSeparators(m_caminho), detalhe));
    };
    if (!arquivo.open(QIODevice::WriteOnly)) throw falha(arquivo.errorString());
    if (arquivo.write(m_buffer) != m_buffer.size()) throw falha(arquivo.errorString());
    if (!arquivo.commit()) throw falha(arquivo.errorString());
    m_aberto = false;
    m_buffer.clear();
}

void ArquivoSiga::descarta() {
    m_aberto = false;
    m_buffer.clear();
}
