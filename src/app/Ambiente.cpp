/*
 * Gathers helpers for the program's environment. VersaoPrograma normalises the version macro.
 * VisualizadorAjuda picks an external CHM viewer and its arguments. AbreAjuda checks that the help
 * file exists, warns through Mensagens if it is missing, tries the viewer and falls back to the
 * desktop's default handler. ExecutaPrograma starts a detached process and reports whether it
 * started.
 */
#include "app/Ambiente.h"

#include "app/MensagensJanela.h"
#include "config/CaminhoSistema.h"
#include "siga/engine/Mensagens.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include "plataforma/Sinais.h"
#include <QStandardPaths>
#include <QUrl>

#ifndef SIGA_VERSAO
#define SIGA_VERSAO "0.0.0.0"
#endif

QString VersaoPrograma()
{
    // Quatro partes decimais, cada uma sem zeros à esquerda.
    const QStringList partes = QString::fromLatin1(SIGA_VERSAO).split(u'.');
    QStringList saida;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint v = i < partes.size() ? partes[i].toUInt(&ok) : 0;
        saida << QString::number(ok ? (v & 0xFFFF) : 0);
    }
    return saida.join(u'.');
}

// Drops a leading "::" from the topic. kchmviewer is tried first and gets -showPage. xchm is tried
// next and gets a file: URL with a #xchm: page suffix. When neither is on PATH, the result is
// empty.
std::optional<ComandoAjuda> VisualizadorAjuda(const QString& arquivoChm, const QString& topico)
{
    QString pagina = topico;
    if (pagina.startsWith(QLatin1String("::")))
        pagina = pagina.mid(2);
    const QString kchm = QStandardPaths::findExecutable(QStringLiteral("kchmviewer"));
    if (!kchm.isEmpty()) {
        QStringList args;
        if (!pagina.isEmpty())
            args << QStringLiteral("-showPage") << pagina;
        args << arquivoChm;
        return ComandoAjuda{kchm, args};
    }
    const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm"));
    if (!xchm.isEmpty()) {
        const QString alvo = pagina.isEmpty()
            ? arquivoChm
            : QStringLiteral("file:") + arquivoChm + QStringLiteral("#xchm:") + pagina;
        return ComandoAjuda{xchm, {alvo}};
    }
    return std::nullopt;
}

void AbreAjuda(const QString& topico, Mensagens& mensagens)
{
    // The help file is looked up only in the installation folder. If it is missing, the user sees
    // a warning and nothing is opened.
    const QString arquivo = JuntaCaminho(PastaInstalacao(), QStringLiteral("VORA9.chm"));
    if (!QFileInfo::exists(arquivo)) {
        mensagens.aviso(QStringLiteral("Arquivo de Ajuda"),
                        QStringLiteral("O Arquivo de Ajuda do VORA 8.0 (VORA9.chm), \r\nNão foi Encontrado, "
                                       "Faça uma Atualização do Item \"Arquivo de Ajuda do VORA 8.0\"."));
        return;
    }
    // Falls back to the desktop's default handler both when no viewer is found and when the viewer
    // fails to start.
    if (const auto cmd = VisualizadorAjuda(arquivo, topico)) {
        if (ExecutaPrograma(cmd->programa, cmd->argumentos))
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void AbreAjuda(const QString& topico)
{
    MensagensJanela msg;
    AbreAjuda(topico, msg);
}

// A blank program name returns false without starting anything. Otherwise the result is whatever
// startDetached reports, captured by reference from inside ComSinaisLiberados.
bool ExecutaPrograma(const QString& programa, const QStringList& argumentos)
{
    if (programa.trimmed().isEmpty())
        return false;
    bool iniciado = false;
    ComSinaisLiberados([&] { iniciado = QProcess::startDetached(programa, argumentos); });
    return iniciado;
}
