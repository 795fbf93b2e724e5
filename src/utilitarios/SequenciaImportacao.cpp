/*
 * Builds the "import sequence" listing for a folder as one text block. It writes a header that
 * names the folder, then adds a name/description line and a dashed separator for each .txt file
 * found there.
 */
#include "utilitarios/SequenciaImportacao.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"

#include <QDir>
#include <QFileInfo>

QString TextoSequenciaImportacao(const QString& pasta)
{
    QStringList linhas;
    linhas << QStringLiteral("====================== ARQUIVOS ENCONTRADOS NO DIRETORIO  "
                             "========================================")
           << QStringLiteral("====================== ") + pasta << RepeteCaractere(98, u'=') << QString();
    // A blank or all-space folder name lists the root of the current drive instead of the working
    // directory.
    const QDir dir(pasta.trimmed().isEmpty() ? QDir::rootPath() : pasta);
    // Hidden and system files are included, and no sorting is asked for.
    const QFileInfoList arquivos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& f : arquivos) {
        // The suffix check ignores case, so "CONTAS.TXT" is listed but "contas.txt.bak" is not.
        if (f.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
            continue;
        linhas << AlinhaDireita(f.fileName(), 20) + QStringLiteral("|") + DescricaoArquivo(f.fileName());
        linhas << RepeteCaractere(98, u'-');
    }
    // The lines are joined with no final newline. With no .txt files, the text ends at the empty
    // line after the header.
    return linhas.join(u'\n');
}
