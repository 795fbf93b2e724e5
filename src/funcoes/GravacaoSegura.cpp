#include "funcoes/GravacaoSegura.h"

#include "funcoes/Erro.h"
#include "funcoes/Sinais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<int(const QString&)>& falhaTeste() {
    static std::function<int(const QString&)> f;
    return f;
}

// Fecha e apaga o temporário em qualquer saída antecipada.
struct Temporario {
    QByteArray nome;
    int fd = -1;
    bool renomeado = false;
    ~Temporario() {
        if (fd >= 0) ::close(fd);
        if (!renomeado && !nome.isEmpty()) ::unlink(nome.constData());
        if (!nome.isEmpty()) EsqueceTemporario(nome.constData());
    }
};

[[noreturn]] void falha(const QString& caminho, const QString& causa) {
    throw ErroArquivo(QDir::toNativeSeparators(caminho) + QStringLiteral(": ") + causa);
}

}  // namespace

QString CausaErroSistema(int numeroErro) {
    switch (numeroErro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco do usuário acabou");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case EIO: return QStringLiteral("erro de entrada/saída no disco");
    case EFBIG: return QStringLiteral("o arquivo ficou grande demais");
    default: return QString::fromLocal8Bit(std::strerror(numeroErro));
    }
}

namespace {
// A máscara só se lê trocando-a; lida uma vez ao carregar o programa, antes de haver threads
// (a geração e o motor do banco criam arquivos noutras threads, e a troca vale para o processo).
const mode_t MASCARA_USUARIO = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}();
}  // namespace

QString MotivoArquivoIlegivel(const QString& caminho) {
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? QString() : CausaErroSistema(errno);
    QString motivo;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        motivo = QStringLiteral("é uma pasta");
    } else {
        char bloco[8192];
        for (;;) {
            const ssize_t n = ::read(fd, bloco, sizeof bloco);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) motivo = CausaErroSistema(errno);
            break;
        }
    }
    ::close(fd);
    return motivo;
}

void DefineFalhaGravacaoTeste(std::function<int(const QString&)> f) { falhaTeste() = std::move(f); }

void GravaArquivoSeguro(const QString& caminho, const QByteArray& bytes) {
    const QFileInfo info(caminho);
    const QByteArray final = QFile::encodeName(info.absoluteFilePath());
    Temporario tmp;
    tmp.nome = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                 QStringLiteral(".XXXXXX"));
    tmp.fd = ::mkstemp(tmp.nome.data());
    if (tmp.fd < 0) {
        const int e = errno;
        tmp.nome.clear();
        falha(caminho, QStringLiteral("não foi possível criar o arquivo (%1)").arg(CausaErroSistema(e)));
    }
    LembraTemporario(tmp.nome.constData());
    // mkstemp cria com 0600; o arquivo final segue a máscara do usuário, como um arquivo novo.
    ::fchmod(tmp.fd, 0666 & ~MASCARA_USUARIO);

    const int simulado = falhaTeste() ? falhaTeste()(info.absoluteFilePath()) : 0;
    qint64 escritos = 0;
    const char* p = bytes.constData();
    const qint64 total = bytes.size();
    // Um erro simulado corta a gravação no meio, como um disco que enche.
    const qint64 limite = simulado ? total / 2 : total;
    while (escritos < limite) {
        const ssize_t n = ::write(tmp.fd, p + escritos, size_t(limite - escritos));
        if (n < 0) {
            if (errno == EINTR) continue;
            falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(errno)));
        }
        if (n == 0) falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(ENOSPC)));
        escritos += n;
    }
    if (simulado) falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(simulado)));
    if (::fsync(tmp.fd) != 0)
        falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(errno)));
    struct stat st {};
    if (::fstat(tmp.fd, &st) != 0)
        falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(errno)));
    if (qint64(st.st_size) != total)
        falha(caminho, QStringLiteral("o disco recebeu %1 de %2 bytes").arg(qint64(st.st_size)).arg(total));
    const int fd = tmp.fd;
    tmp.fd = -1;
    if (::close(fd) != 0)
        falha(caminho, QStringLiteral("erro de gravação (%1)").arg(CausaErroSistema(errno)));
    if (::rename(tmp.nome.constData(), final.constData()) != 0)
        falha(caminho, QStringLiteral("não foi possível dar o nome final (%1)").arg(CausaErroSistema(errno)));
    tmp.renomeado = true;
    // A troca de nome só está no disco quando a pasta também foi sincronizada.
    const int pasta = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}

namespace {

QByteArray nativo(const QString& caminho) { return QFile::encodeName(caminho); }

// Tipo do que há no caminho, sem seguir atalhos: 0 nada, 'f' arquivo ou atalho, 'd' pasta, 'o' outro.
char tipoNoCaminho(const QString& caminho) {
    struct stat st {};
    if (::lstat(nativo(caminho).constData(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return 'f';
    return S_ISDIR(st.st_mode) ? 'd' : 'o';
}

void sincronizaPasta(const QString& pasta) {
    const int fd = ::open(nativo(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Nomes das entradas de uma pasta (sem "." e "..").
QStringList entradas(const QString& pasta) {
    QStringList nomes;
    DIR* d = ::opendir(nativo(pasta).constData());
    if (!d) return nomes;
    while (const dirent* e = ::readdir(d)) {
        const QString nome = QFile::decodeName(e->d_name);
        if (nome != QLatin1String(".") && nome != QLatin1String("..")) nomes << nome;
    }
    ::closedir(d);
    return nomes;
}

// Apaga os arquivos da pasta e a pasta; só desce em ".anteriores" (o preparo não tem outras).
void apagaPasta(const QString& pasta) {
    for (const QString& nome : entradas(pasta)) {
        const QString caminho = pasta + QChar('/') + nome;
        if (tipoNoCaminho(caminho) == 'd') apagaPasta(caminho);
        else ::unlink(nativo(caminho).constData());
    }
    ::rmdir(nativo(pasta).constData());
}

void renomeia(const QString& de, const QString& para) {
    if (::rename(nativo(de).constData(), nativo(para).constData()) != 0)
        throw ErroArquivo(QStringLiteral("%1: não foi possível pôr o arquivo no lugar (%2)")
                              .arg(QDir::toNativeSeparators(para), CausaErroSistema(errno)));
}

const QString LISTA = QStringLiteral(".publicacao");
const QString ANTERIORES = QStringLiteral(".anteriores");

// Termina a publicação descrita na lista de um preparo: idempotente, pode ser repetida.
void terminaPublicacao(const QString& destino, const QString& preparo) {
    QFile lista(preparo + QChar('/') + LISTA);
    if (!lista.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> linhas = lista.readAll().split('\n');
    lista.close();
    for (const QByteArray& l : linhas) {
        if (l.size() < 2) continue;
        const QString nome = QString::fromUtf8(l.mid(1));
        const QString alvo = destino + QChar('/') + nome;
        if (l.at(0) == '+') {
            const QString novo = preparo + QChar('/') + nome;
            if (tipoNoCaminho(novo) == 'f') ::rename(nativo(novo).constData(), nativo(alvo).constData());
        } else if (l.at(0) == '-' && tipoNoCaminho(alvo) == 'f') {
            ::unlink(nativo(alvo).constData());
        }
    }
    sincronizaPasta(destino);
}

}  // namespace

void ApagaTemporariosAbandonados(const QString& pasta, const QStringList& nomes) {
    // ".<nome>.XXXXXX", com o nome de um arquivo da lista ou de uma parte dele.
    static const QRegularExpression temporario(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}$"));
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
        if (tipoNoCaminho(caminho) == 'f') ::unlink(nativo(caminho).constData());
    }
}

PastaPreparo::PastaPreparo(const QString& pastaDestino)
    : m_destino(QFileInfo(pastaDestino).absoluteFilePath()), m_preparo(m_destino + QChar('/') + Nome()) {
    const char tipo = tipoNoCaminho(m_preparo);
    if (tipo == 'd') {
        // De uma geração que morreu: termina a publicação que ela começou, ou só a apaga.
        terminaPublicacao(m_destino, m_preparo);
        apagaPasta(m_preparo);
    } else if (tipo) {
        ::unlink(nativo(m_preparo).constData());
    }
    if (::mkdir(nativo(m_preparo).constData(), 0700) != 0)
        throw ErroArquivo(QStringLiteral("%1: não foi possível criar a pasta de preparo (%2)")
                              .arg(QDir::toNativeSeparators(m_preparo), CausaErroSistema(errno)));
    // Numa saída à força por sinal o preparo também some (a publicação é uma seção crítica).
    LembraTemporario(nativo(m_preparo).constData());
}

PastaPreparo::~PastaPreparo() { descarta(); }

void PastaPreparo::descarta() {
    if (m_preparo.isEmpty()) return;
    apagaPasta(m_preparo);
    EsqueceTemporario(nativo(m_preparo).constData());
    m_preparo.clear();
}

QStringList PastaPreparo::publica(const QStringList& gravados, const QStringList& retirados) {
    const SecaoCritica secao;  // uma saída forçada espera a publicação acabar
    const auto alvo = [&](const QString& nome) { return m_destino + QChar('/') + nome; };
    const auto anterior = [&](const QString& nome) { return m_preparo + QChar('/') + ANTERIORES + QChar('/') + nome; };

    // O que existe no destino com os nomes envolvidos; só arquivos (ou atalhos) saem da frente.
    QStringList existentes, retiradosExistentes;
    for (const QStringList* lista : {&gravados, &retirados}) {
        for (const QString& nome : *lista) {
            const char tipo = tipoNoCaminho(alvo(nome));
            if (!tipo) continue;
            if (tipo != 'f')
                throw ErroArquivo(QStringLiteral("%1 não pode ser substituído: não é um arquivo%2.")
                                      .arg(QDir::toNativeSeparators(alvo(nome)),
                                           tipo == 'd' ? QStringLiteral(" (é uma pasta)") : QString()));
            if (!existentes.contains(nome)) existentes << nome;
            if (lista == &retirados) retiradosExistentes << nome;
        }
    }
    if (gravados.isEmpty() && existentes.isEmpty()) return {};

    QByteArray lista;
    for (const QString& nome : gravados) lista += '+' + nome.toUtf8() + '\n';
    for (const QString& nome : retirados) lista += '-' + nome.toUtf8() + '\n';
    if (::mkdir(nativo(m_preparo + QChar('/') + ANTERIORES).constData(), 0700) != 0 && errno != EEXIST)
        throw ErroArquivo(QStringLiteral("%1: não foi possível criar a pasta de preparo (%2)")
                              .arg(QDir::toNativeSeparators(m_preparo), CausaErroSistema(errno)));
    GravaArquivoSeguro(m_preparo + QChar('/') + LISTA, lista);

    QStringList afastados, colocados;
    try {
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
            ::rename(nativo(alvo(nome)).constData(), nativo(m_preparo + QChar('/') + nome).constData());
        for (const QString& nome : afastados)
            ::rename(nativo(anterior(nome)).constData(), nativo(alvo(nome)).constData());
        sincronizaPasta(m_destino);
        ::unlink(nativo(m_preparo + QChar('/') + LISTA).constData());
        throw;
    }
    sincronizaPasta(m_destino);
    descarta();
    return retiradosExistentes;
}
