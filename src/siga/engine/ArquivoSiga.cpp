#include "siga/engine/ArquivoSiga.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "funcoes/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool Controle(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Todo caractere de controle (C0, DEL e C1) vira branco: uma quebra partiria a linha do arquivo,
// e NUL, TAB e os demais não são texto para o TCM. Sem nenhum, o texto volta sem cópia.
QString ControlesEmBranco(const QString& linha) {
    const QChar* p = linha.constData();
    const qsizetype n = linha.size();
    qsizetype i = 0;
    while (i < n && !Controle(p[i].unicode())) ++i;
    if (i == n) return linha;
    QString r = linha;
    QChar* d = r.data();
    for (; i < n; ++i)
        if (Controle(d[i].unicode())) d[i] = u' ';
    return r;
}

}  // namespace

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
    m_buffer += ParaWindows1252(ControlesEmBranco(linha));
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
