#include "siga/engine/TravaGeracao.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Erro.h"
#include "funcoes/GravacaoSegura.h"
#include "funcoes/Sinais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TravaGeracao::~TravaGeracao() { solta(); }

void TravaGeracao::solta() {
    // Apaga antes de soltar: quem abriu o arquivo antigo percebe a troca e abre de novo.
    for (const Trava& t : m_travas) {
        const QByteArray nome = QFile::encodeName(t.caminho);
        ::unlink(nome.constData());
        ::close(t.fd);
        EsqueceTemporario(nome.constData());
    }
    m_travas.clear();
}

QString TravaGeracao::adquire(const QStringList& pastas) {
    solta();
    QStringList vistas;
    for (const QString& pasta : pastas) {
        if (pasta.trimmed().isEmpty()) continue;
        const QString real = QFileInfo(pasta).canonicalFilePath();
        if (real.isEmpty() || vistas.contains(real)) continue;
        vistas << real;
        const QString caminho = JuntaCaminho(real, NomeArquivo());
        const QByteArray nome = QFile::encodeName(caminho);
        for (;;) {
            const int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) {
                const int e = errno;
                solta();
                throw ErroArquivo(QStringLiteral("Não foi possível travar a pasta %1 para a geração: %2")
                                      .arg(QDir::toNativeSeparators(real), CausaErroSistema(e)));
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                char texto[32] = {};
                const ssize_t n = ::pread(fd, texto, sizeof texto - 1, 0);
                ::close(fd);
                solta();
                const QString processo = n > 0 ? QString::fromLatin1(texto, int(n)).trimmed() : QString();
                return QStringLiteral("A pasta %1 está em uso por outra geração%2.\rAguarde o fim dela ou escolha outra "
                                      "pasta; nada foi gravado.")
                    .arg(QDir::toNativeSeparators(real),
                         processo.isEmpty() ? QString() : QStringLiteral(" (processo %1)").arg(processo));
            }
            // O dono anterior pode ter apagado o arquivo entre o open e o flock: trava o atual.
            struct stat aberto {}, atual {};
            if (::fstat(fd, &aberto) == 0 && ::stat(nome.constData(), &atual) == 0 && aberto.st_ino == atual.st_ino &&
                aberto.st_dev == atual.st_dev) {
                const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
                if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size()) {
                    // Sem o número do processo a trava vale do mesmo jeito.
                }
                m_travas.push_back({caminho, fd});
                // Uma saída à força (segundo sinal, prazo da parada) também apaga a trava.
                LembraTemporario(nome.constData());
                break;
            }
            ::close(fd);
        }
    }
    return QString();
}
