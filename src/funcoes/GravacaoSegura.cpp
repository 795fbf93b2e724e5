#include "funcoes/GravacaoSegura.h"

#include "funcoes/Erro.h"
#include "funcoes/Sinais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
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
