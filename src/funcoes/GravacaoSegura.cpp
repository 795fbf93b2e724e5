/*
 * Writes files so that a failure leaves a clear error instead of a half-written file, and
 * publishes whole sets of files into a destination folder through a preparation folder.
 * GravaArquivoSeguro hands the bytes to plataforma::GravaSubstituindo and turns each failing stage
 * into an ErroArquivo whose text comes from CausaErroSistema. PastaPreparo is created first; the
 * caller fills its folder, then publica writes a "+name"/"-name" list, moves the current targets
 * into ".anteriores" and the new files into the destination, and finally deletes the preparation
 * folder. If a run dies after the list is written, the next PastaPreparo on the same destination
 * replays the list through terminaPublicacao before starting fresh.
 */
#include "funcoes/GravacaoSegura.h"

#include "funcoes/Erro.h"
#include "plataforma/Arquivos.h"
#include "plataforma/Sinais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>

namespace {

// Test hook kept in a function-local static; empty unless DefineFalhaGravacaoTeste set it.
std::function<int(const QString&)>& falhaTeste() {
    static std::function<int(const QString&)> f;
    return f;
}

// Being [[noreturn]] is what keeps the cases of the switch in GravaArquivoSeguro from falling
// through into one another.
[[noreturn]] void falha(const QString& caminho, const QString& causa) {
    throw ErroArquivo(QDir::toNativeSeparators(caminho) + QStringLiteral(": ") + causa);
}

}  // namespace

QString CausaErroSistema(int numeroErro) {
    switch (numeroErro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("a cota de disco do usuário acabou");
#endif
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case EIO: return QStringLiteral("erro de entrada/saída no disco");
    case EFBIG: return QStringLiteral("o arquivo ficou grande demais");
    // Any other errno falls back to the C library's message, decoded as local 8-bit text.
    default: return QString::fromLocal8Bit(std::strerror(numeroErro));
    }
}

QString MotivoArquivoIlegivel(const QString& caminho) {
    const int erro = plataforma::ConfereLeitura(caminho.toStdString());
    // A missing file is not reported here, so the empty string covers both "readable" and
    // "absent".
    if (erro == 0 || erro == ENOENT) return QString();
    return erro == EISDIR ? QStringLiteral("é uma pasta") : CausaErroSistema(erro);
}

void DefineFalhaGravacaoTeste(std::function<int(const QString&)> f) { falhaTeste() = std::move(f); }

void GravaArquivoSeguro(const QString& caminho, const QByteArray& bytes) {
    const QFileInfo info(caminho);
    // The hook receives the absolute path, and its result goes to the platform call as `simulado`;
    // with no hook it is 0.
    const int simulado = falhaTeste() ? falhaTeste()(info.absoluteFilePath()) : 0;
    const plataforma::Gravacao g =
        plataforma::GravaSubstituindo(info.absolutePath().toStdString(), info.fileName().toStdString(),
                                      bytes.constData(), size_t(bytes.size()), simulado);
    switch (g.etapa) {
    case plataforma::Gravacao::Ok: return;
    case plataforma::Gravacao::Criacao:
        falha(caminho, QStringLiteral("não foi possível criar o arquivo (%1)").arg(CausaErroSistema(g.erro)));
    case plataforma::Gravacao::Escrita:
        falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(g.erro)));
    case plataforma::Gravacao::Incompleta:
        // The message compares what reached the disk (g.noDisco) with the full size of `bytes`.
        falha(caminho, QStringLiteral("o disco recebeu %1 de %2 bytes").arg(g.noDisco).arg(qint64(bytes.size())));
    case plataforma::Gravacao::NomeFinal:
        falha(caminho, QStringLiteral("não foi possível dar o nome final (%1)").arg(CausaErroSistema(g.erro)));
    }
}

namespace {

// Caminhos para a camada do sistema: UTF-8.
std::string nativo(const QString& caminho) { return caminho.toStdString(); }

// Tipo do que há no caminho, sem seguir atalhos: 0 nada, 'f' arquivo ou atalho, 'd' pasta, 'o' outro.
char tipoNoCaminho(const QString& caminho) {
    switch (plataforma::TipoNoCaminho(nativo(caminho))) {
    case plataforma::Tipo::Nada: return 0;
    case plataforma::Tipo::Arquivo: return 'f';
    case plataforma::Tipo::Pasta: return 'd';
    case plataforma::Tipo::Outro: return 'o';
    }
    // Reached only if the platform returns a value outside the four listed, which is then treated
    // as "other".
    return 'o';
}

void sincronizaPasta(const QString& pasta) { plataforma::SincronizaPasta(nativo(pasta)); }

// Nomes das entradas de uma pasta (sem "." e "..").
QStringList entradas(const QString& pasta) {
    QStringList nomes;
    for (const std::string& nome : plataforma::EntradasDaPasta(nativo(pasta))) nomes << QString::fromStdString(nome);
    return nomes;
}

// Apaga os arquivos da pasta e a pasta; só desce em ".anteriores" (o preparo não tem outras).
void apagaPasta(const QString& pasta) {
    // The recursion goes only into entries that are folders; every other entry is removed as a
    // file before the now-empty folder itself.
    for (const QString& nome : entradas(pasta)) {
        const QString caminho = pasta + QChar('/') + nome;
        if (tipoNoCaminho(caminho) == 'd') apagaPasta(caminho);
        else plataforma::ApagaArquivo(nativo(caminho));
    }
    plataforma::ApagaPastaVazia(nativo(pasta));
}

void renomeia(const QString& de, const QString& para) {
    // A non-zero return is the errno of the failed rename; throwing ErroArquivo is what lets the
    // catch in publica undo the moves.
    if (const int erro = plataforma::Renomeia(nativo(de), nativo(para)))
        throw ErroArquivo(QStringLiteral("%1: não foi possível pôr o arquivo no lugar (%2)")
                              .arg(QDir::toNativeSeparators(para), CausaErroSistema(erro)));
}

const QString LISTA = QStringLiteral(".publicacao");
const QString ANTERIORES = QStringLiteral(".anteriores");

// Termina a publicação descrita na lista de um preparo: idempotente, pode ser repetida.
void terminaPublicacao(const QString& destino, const QString& preparo) {
    QFile lista(preparo + QChar('/') + LISTA);
    if (!lista.open(QIODevice::ReadOnly)) return;
    // Splitting on '\n' leaves an empty final piece, which the size check below skips along with
    // any other line too short to hold a name.
    const QList<QByteArray> linhas = lista.readAll().split('\n');
    lista.close();
    for (const QByteArray& l : linhas) {
        if (l.size() < 2) continue;
        const QString nome = QString::fromUtf8(l.mid(1));
        const QString alvo = destino + QChar('/') + nome;
        if (l.at(0) == '+') {
            const QString novo = preparo + QChar('/') + nome;
            // A "+" entry still in the preparation folder has not been moved yet; one already
            // moved is skipped, so running the list twice does no harm. Rename failures are
            // ignored here.
            if (tipoNoCaminho(novo) == 'f') plataforma::Renomeia(nativo(novo), nativo(alvo));
        } else if (l.at(0) == '-' && tipoNoCaminho(alvo) == 'f') {
            plataforma::ApagaArquivo(nativo(alvo));
        }
    }
    sincronizaPasta(destino);
}

}  // namespace

void ApagaTemporariosAbandonados(const QString& pasta, const QStringList& nomes) {
    // ".<nome>.XXXXXX", com o nome de um arquivo da lista ou de uma parte dele.
    static const QRegularExpression temporario(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}$"));
    // Matches a part name such as "dados_2.txt", capturing "dados" and ".txt" so that
    // ".dados_2.txt.a1B2c3" is removed when "dados.txt" is in `nomes`.
    static const QRegularExpression parte(QStringLiteral("^(.+)_[0-9]+(\\.[^.]*)$"));
    const QSet<QString> proprios(nomes.begin(), nomes.end());
    for (const QString& nome : entradas(pasta)) {
        const QRegularExpressionMatch m = temporario.match(nome);
        if (!m.hasMatch()) continue;
        QString original = m.captured(1);
        if (!proprios.contains(original)) {
            const QRegularExpressionMatch p = parte.match(original);
            if (!p.hasMatch() || !proprios.contains(p.captured(1) + p.captured(2))) continue;
        }
        const QString caminho = pasta + QChar('/') + nome;
        // Only entries that are files are deleted; a folder with a matching name is left alone.
        if (tipoNoCaminho(caminho) == 'f') plataforma::ApagaArquivo(nativo(caminho));
    }
}

PastaPreparo::PastaPreparo(const QString& pastaDestino)
    : m_destino(QFileInfo(pastaDestino).absoluteFilePath()), m_preparo(m_destino + QChar('/') + Nome()) {
    const char tipo = tipoNoCaminho(m_preparo);
    // An existing folder here belongs to a run that ended early: its list, if any, is finished
    // first, and whatever it left, including ".anteriores", is deleted.
    if (tipo == 'd') {
        // De uma geração que morreu: termina a publicação que ela começou, ou só a apaga.
        terminaPublicacao(m_destino, m_preparo);
        apagaPasta(m_preparo);
    } else if (tipo) {
        plataforma::ApagaArquivo(nativo(m_preparo));
    }
    if (const int erro = plataforma::CriaPastaPrivada(nativo(m_preparo)))
        throw ErroArquivo(QStringLiteral("%1: não foi possível criar a pasta de preparo (%2)")
                              .arg(QDir::toNativeSeparators(m_preparo), CausaErroSistema(erro)));
    // Numa saída à força por sinal o preparo também some (a publicação é uma seção crítica).
    LembraTemporario(nativo(m_preparo).c_str());
}

// descarta clears m_preparo, so a publica that ended in descarta leaves nothing for the destructor
// to do.
PastaPreparo::~PastaPreparo() { descarta(); }

void PastaPreparo::descarta() {
    if (m_preparo.isEmpty()) return;
    apagaPasta(m_preparo);
    EsqueceTemporario(nativo(m_preparo).c_str());
    m_preparo.clear();
}

QStringList PastaPreparo::publica(const QStringList& gravados, const QStringList& retirados) {
    const SecaoCritica secao;  // uma saída forçada espera a publicação acabar
    const auto alvo = [&](const QString& nome) { return m_destino + QChar('/') + nome; };
    const auto anterior = [&](const QString& nome) { return m_preparo + QChar('/') + ANTERIORES + QChar('/') + nome; };

    // O que existe no destino com os nomes envolvidos; só arquivos (ou atalhos) saem da frente.
    QStringList existentes, retiradosExistentes;
    // Every target is checked before anything moves, so a folder or special file under a listed
    // name aborts with the destination untouched.
    for (const QStringList* lista : {&gravados, &retirados}) {
        for (const QString& nome : *lista) {
            const char tipo = tipoNoCaminho(alvo(nome));
            if (!tipo) continue;
            if (tipo != 'f')
                throw ErroArquivo(QStringLiteral("%1 não pode ser substituído: não é um arquivo%2.")
                                      .arg(QDir::toNativeSeparators(alvo(nome)),
                                           tipo == 'd' ? QStringLiteral(" (é uma pasta)") : QString()));
            if (!existentes.contains(nome)) existentes << nome;
            // A retired name that is also among the written ones is kept once in `existentes` but
            // still recorded here.
            if (lista == &retirados) retiradosExistentes << nome;
        }
    }
    // With nothing to write and nothing to remove, it returns before writing the list, and the
    // preparation folder stays in place.
    if (gravados.isEmpty() && existentes.isEmpty()) return {};

    QByteArray lista;
    for (const QString& nome : gravados) lista += '+' + nome.toUtf8() + '\n';
    for (const QString& nome : retirados) lista += '-' + nome.toUtf8() + '\n';
    // EEXIST is accepted because an earlier publica that failed leaves ".anteriores" behind.
    if (const int erro = plataforma::CriaPastaPrivada(nativo(m_preparo + QChar('/') + ANTERIORES)); erro && erro != EEXIST)
        throw ErroArquivo(QStringLiteral("%1: não foi possível criar a pasta de preparo (%2)")
                              .arg(QDir::toNativeSeparators(m_preparo), CausaErroSistema(erro)));
    // The list is on disk before the first rename, so a crash from here on is completed by the
    // next constructor.
    GravaArquivoSeguro(m_preparo + QChar('/') + LISTA, lista);

    QStringList afastados, colocados;
    try {
        // Example: writing a.txt and retiring b.txt, with both in the destination, sends both to
        // ".anteriores", then moves the new a.txt in; descarta later deletes the old copies and
        // the call returns {b.txt}.
        for (const QString& nome : existentes) {
            renomeia(alvo(nome), anterior(nome));
            afastados << nome;
        }
        for (const QString& nome : gravados) {
            renomeia(m_preparo + QChar('/') + nome, alvo(nome));
            colocados << nome;
        }
    } catch (const ErroArquivo&) {
        // Desfaz na ordem inversa: os novos voltam ao preparo, os anteriores ao destino.
        for (const QString& nome : colocados)
            plataforma::Renomeia(nativo(alvo(nome)), nativo(m_preparo + QChar('/') + nome));
        // Undo errors are ignored so that the original ErroArquivo is the one rethrown.
        for (const QString& nome : afastados)
            plataforma::Renomeia(nativo(anterior(nome)), nativo(alvo(nome)));
        sincronizaPasta(m_destino);
        // Without the list, a later constructor will not replay this undone publication.
        plataforma::ApagaArquivo(nativo(m_preparo + QChar('/') + LISTA));
        throw;
    }
    sincronizaPasta(m_destino);
    descarta();
    return retiradosExistentes;
}
