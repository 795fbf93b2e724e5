/*
 * Finds the installation folder, the one holding vora.ini, by trying VORA_DIR, then the program
 * folder, then a folder the user picked earlier. Each place tried is recorded in a BuscaInstalacao
 * that TextoInstalacaoNaoEncontrada can list. The picked folder is stored in an INI file under the
 * user's configuration location. When saving it fails, a process-wide static copy stands in, and
 * PastaInstalacaoEscolhida prefers that copy.
 */
#include "config/PastaInstalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* CHAVE_PASTA = "Instalacao/Pasta";

// A pasta desta execução, quando a configuração não pôde ser gravada.
QString& EscolhidaNestaExecucao()
{
    // Set only when LembraPastaInstalacao cannot save, and cleared at the start of each of its
    // calls.
    static QString pasta;
    return pasta;
}

QString ComSeparador(const QString& pasta)
{
    // Appends "/" even on Windows; an empty folder stays empty so that "not given" survives.
    if (pasta.isEmpty() || pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        return pasta;
    return pasta + u'/';
}

QString PastaPrograma()
{
    // Sem QCoreApplication não há pasta do executável: fica a pasta atual, nunca a raiz.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

}  // namespace

QString VoraIniDaPasta(const QString& pastaDada)
{
    if (pastaDada.isEmpty())
        return QString();
    const QString pasta = ComSeparador(pastaDada);
    // The exact name wins. Otherwise the listing, sorted by name, returns the first file whose
    // name matches when case is ignored, such as "VORA.INI".
    if (QFileInfo(pasta + QLatin1String("vora.ini")).isFile())
        return pasta + QLatin1String("vora.ini");
    const QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nome : nomes)
        if (nome.compare(QLatin1String("vora.ini"), Qt::CaseInsensitive) == 0)
            return pasta + nome;
    return QString();
}

// A non-empty VORA_DIR is taken even without vora.ini and sets pelaVariavel. Otherwise the first
// of the other two folders that holds vora.ini wins, and when none does, pasta stays empty.
// tentados always starts with the VORA_DIR entry and ends at the place that matched.
BuscaInstalacao LocalizaInstalacao(const QString& voraDir, const QString& pastaPrograma, const QString& escolhida)
{
    BuscaInstalacao b;
    const auto olha = [&](const QString& descricao, const QString& pasta) {
        LugarInstalacao l{descricao, ComSeparador(pasta), false};
        l.temVoraIni = !VoraIniDaPasta(pasta).isEmpty();
        b.tentados.push_back(l);
        return l;
    };
    // A variável manda: quem a definiu quer essa pasta, e o erro de conexão diz o que falta nela.
    const LugarInstalacao variavel = olha(QStringLiteral("variável VORA_DIR"), voraDir);
    if (!voraDir.isEmpty()) {
        b.pasta = variavel.pasta;
        b.pelaVariavel = true;
        return b;
    }
    for (const auto& [descricao, pasta] : {std::pair{QStringLiteral("pasta do programa"), pastaPrograma},
                                           std::pair{QStringLiteral("pasta escolhida antes na janela"), escolhida}}) {
        const LugarInstalacao l = olha(descricao, pasta);
        if (l.temVoraIni) {
            b.pasta = l.pasta;
            return b;
        }
    }
    return b;
}

BuscaInstalacao LocalizaInstalacao()
{
    return LocalizaInstalacao(qEnvironmentVariable("VORA_DIR"), PastaPrograma(), PastaInstalacaoEscolhida());
}

QString ArquivoConfiguracaoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/siga-tcmba/siga-tcmba.conf");
}

QString PastaInstalacaoEscolhida()
{
    if (!EscolhidaNestaExecucao().isEmpty())
        return EscolhidaNestaExecucao();
    const QString arquivo = ArquivoConfiguracaoUsuario();
    // A missing file means nothing was picked, and QSettings is never asked to read it.
    if (!QFileInfo(arquivo).isFile())
        return QString();
    return QSettings(arquivo, QSettings::IniFormat).value(QLatin1String(CHAVE_PASTA)).toString();
}

bool LembraPastaInstalacao(const QString& pastaDada, QString* erro)
{
    // A relative choice becomes absolute and tidied: "demo/../demo" run from "/home/u" gives
    // "/home/u/demo/".
    const QString pasta = ComSeparador(QDir::cleanPath(QDir(pastaDada).absolutePath()));
    // Cleared first so that after a successful save the file is the only source.
    EscolhidaNestaExecucao().clear();
    const QString arquivo = ArquivoConfiguracaoUsuario();
    QSettings s(arquivo, QSettings::IniFormat);
    s.setValue(QLatin1String(CHAVE_PASTA), pasta);
    // sync writes now, so status reports this write.
    s.sync();
    if (s.status() != QSettings::NoError) {
        EscolhidaNestaExecucao() = pasta;
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(arquivo));
        return false;
    }
    return true;
}

QString TextoInstalacaoNaoEncontrada(const BuscaInstalacao& busca)
{
    QString t = QStringLiteral("Nenhum destes lugares tem o arquivo vora.ini da instalação:\n");
    for (const LugarInstalacao& l : busca.tentados) {
        QString onde;
        if (l.pasta.isEmpty())  // o primeiro lugar é sempre a variável
            onde = &l == &busca.tentados.front() ? QStringLiteral("não definida") : QStringLiteral("nenhuma");
        else
            onde = QDir::toNativeSeparators(l.pasta) + (l.temVoraIni ? QString() : QStringLiteral(" (sem vora.ini)"));
        t += QStringLiteral("  %1: %2\n").arg(l.descricao, onde);
    }
    t += QStringLiteral(
        "Defina VORA_DIR com a pasta da instalação (a que tem o vora.ini), por exemplo:\n"
        "  VORA_DIR=$HOME/demo siga-tcmba gerar --mes 03\n"
        "ou abra a janela (siga-tcmba, sem argumentos) e escolha a pasta.\n"
        "Uma instalação de demonstração se cria com: vora-demo --pasta $HOME/demo");
    return t;
}
