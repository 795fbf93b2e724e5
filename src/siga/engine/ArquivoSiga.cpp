#include "siga/engine/ArquivoSiga.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "funcoes/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

qsizetype ArquivoSiga::gravaLinha(const QString& linha) {
    if (!m_aberto)
        throw ErroArquivo(QStringLiteral("Gravação no arquivo %1 que não está aberto").arg(QDir::toNativeSeparators(m_caminho)));
    const qsizetype antes = m_buffer.size();
    m_buffer += ParaWindows1252(linha);
    // Uma quebra dentro do registro partiria a linha do arquivo: vira branco (CR e LF são os
    // mesmos bytes em Windows-1252).
    char* d = m_buffer.data();
    for (qsizetype i = antes; i < m_buffer.size(); ++i)
        if (d[i] == '\r' || d[i] == '\n') d[i] = ' ';
    const qsizetype bytes = m_buffer.size() - antes;
    m_buffer += "\r\n";
    return bytes;
}

void ArquivoSiga::fecha() {
    if (!m_aberto) return;
    // Temporário na mesma pasta, conferido no disco e renomeado só quando completo.
    m_aberto = false;
    const QByteArray bytes = std::move(m_buffer);
    m_buffer.clear();
    GravaArquivoSeguro(m_caminho, bytes);
}

void ArquivoSiga::descarta() {
    m_aberto = false;
    m_buffer.clear();
}
