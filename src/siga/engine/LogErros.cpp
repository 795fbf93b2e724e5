#include "siga/engine/LogErros.h"

#include "datapacket/PacoteDados.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int LARGURA_STATUS = 1;
constexpr int LARGURA_TIPO = 60;
constexpr int LARGURA_ID = 60;
constexpr int LARGURA_ERRO = 256;

PacoteDados pacoteVazio() {
    PacoteDados p;
    p.campos = {
        {QStringLiteral("SEQ"), QStringLiteral("i4"), 0, -1, QString()},
        {QStringLiteral("STATUS"), QStringLiteral("fixed"), LARGURA_STATUS, -1, QString()},
        {QStringLiteral("TIPO"), QStringLiteral("fixed"), LARGURA_TIPO, -1, QString()},
        {QStringLiteral("ID"), QStringLiteral("fixed"), LARGURA_ID, -1, QString()},
        {QStringLiteral("ERRO"), QStringLiteral("fixed"), LARGURA_ERRO, -1, QString()},
        {QStringLiteral("SOLUCAO"), QStringLiteral("bin.hex"), 0, -1, QStringLiteral("Text")},
    };
    return p;
}

// Chave do índice: o mesmo critério da comparação sem distinção de maiúsculas do Qt.
QString chave(const QString& tipo, const QString& id) {
    const QString t = tipo.toCaseFolded();
    return QString::number(t.size()) + QLatin1Char(':') + t + id.toCaseFolded();
}

}  // namespace

void LogErros::reinicia() {
    m_entradas.clear();
    m_chaves.clear();
    m_pendente = false;
    if (m_caminho.isEmpty()) return;
    // O log vazio toma o lugar do anterior de uma vez: se a gravação falha, o anterior fica.
    salva();
}

bool LogErros::registra(int seq, const QString& tipo, const QString& id, const QString& erro,
                        const QString& solucao) {
    // Compara o que seria guardado: uma chave mais longa que o campo é cortada do mesmo jeito.
    const QString t = tipo.left(LARGURA_TIPO);
    const QString i = id.left(LARGURA_ID);
    // Um mês com muitos problemas de dados registra milhares de entradas: busca pelo índice.
    const QString k = chave(t, i);
    if (m_chaves.contains(k)) return false;
    m_chaves.insert(k);
    EntradaLog nova;
    nova.SEQ = seq;
    nova.STATUS = QStringLiteral("E");
    nova.TIPO = t;
    nova.ID = i;
    nova.ERRO = erro.left(LARGURA_ERRO);
    nova.SOLUCAO = solucao;
    m_entradas.push_back(nova);
    m_pendente = true;
    return true;
}

void LogErros::salva() {
    if (m_caminho.isEmpty()) return;
    PacoteDados p = pacoteVazio();
    p.linhas.reserve(m_entradas.size());
    for (const EntradaLog& e : m_entradas) {
        LinhaPacote l;
        l.valores = {QVariant(qlonglong(e.SEQ)), e.STATUS, e.TIPO, e.ID, e.ERRO, e.SOLUCAO};
        p.linhas.push_back(l);
    }
    GravaPacote(m_caminho, p);
    m_pendente = false;
}

void LogErros::salvaSePendente() {
    if (m_pendente) salva();
}

LogErros LogErros::Carrega(const QString& caminho) {
    LogErros log(caminho);
    const PacoteDados p = LePacote(caminho);
    const auto texto = [&](int linha, const char* campo) { return p.valor(linha, QString::fromLatin1(campo)).toString(); };
    for (int i = 0; i < p.linhas.size(); ++i) {
        EntradaLog e;
        e.SEQ = p.valor(i, QStringLiteral("SEQ")).toInt();
        e.STATUS = texto(i, "STATUS");
        e.TIPO = texto(i, "TIPO");
        e.ID = texto(i, "ID");
        e.ERRO = texto(i, "ERRO");
        e.SOLUCAO = texto(i, "SOLUCAO");
        log.m_chaves.insert(chave(e.TIPO, e.ID));
        log.m_entradas.push_back(e);
    }
    return log;
}
