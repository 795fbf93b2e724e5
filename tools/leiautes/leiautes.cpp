// siga-leiautes PASTA: grava em PASTA a referência dos leiautes (README.md e uma página por
// arquivo). Chamado por "make leiautes" com docs/leiautes.
#include "siga/engine/Leiaute.h"
#include "siga/engine/ReferenciaLeiautes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool grava(const QString& caminho, const QString& texto) {
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = texto.toUtf8();
    return f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: siga-leiautes PASTA\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    if (!pasta.exists() && !QDir().mkpath(pasta.path())) {
        std::fprintf(stderr, "siga-leiautes: não foi possível criar %s\n", argv[1]);
        return 3;
    }
    // As páginas de arquivos que deixaram de ter leiaute saem.
    for (const QString& antiga : pasta.entryList({QStringLiteral("*.md")}, QDir::Files)) QFile::remove(pasta.filePath(antiga));
    int paginas = 0;
    for (const Leiaute& l : Leiautes()) {
        if (!grava(pasta.filePath(NomePaginaLeiaute(l)), PaginaLeiaute(l))) {
            std::fprintf(stderr, "siga-leiautes: falha ao gravar %s\n", qPrintable(NomePaginaLeiaute(l)));
            return 3;
        }
        ++paginas;
    }
    if (!grava(pasta.filePath(QStringLiteral("README.md")), IndiceLeiautes())) {
        std::fprintf(stderr, "siga-leiautes: falha ao gravar README.md\n");
        return 3;
    }
    std::printf("%d leiautes em %s\n", paginas, qPrintable(QDir::toNativeSeparators(pasta.absolutePath())));
    return 0;
}
