/*
 * Turns a folder code such as "B", "DA3" or "TD" into a path built from the keys of the VORA
 * section of vora.ini. leConfiguracao gathers those keys, with their defaults, into a
 * ConfiguracaoVora. RegraCaminhoSistema upper-cases the code and hands it to caminhoServidor when
 * the Servidor key is non-empty, and to caminhoLocal otherwise. Either builder may name, through
 * its criar argument, a folder that must exist: RegraCaminhoSistema only reports it, while
 * CaminhoSistema creates it with criaPasta. vora.ini is found through LocalizaInstalacao and
 * VoraIniDaPasta and is read again on every call.
 */
#include "config/CaminhoSistema.h"

#include "config/ArquivoIni.h"
#include "config/PastaInstalacao.h"
#include "funcoes/Erro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool terminaComSeparador(const QString& pasta)
{
    // Um vora.ini vindo do Windows traz "\"; aqui a pasta da estação usa "/".
    return pasta.endsWith(u'/') || pasta.endsWith(u'\\');
}

// Raiz da instalação: até o primeiro "VORA_8" (sem distinção de maiúsculas), escrito em
// maiúsculas e sem separador final; sem "VORA_8", o caminho inteiro.
QString raizInstalacao(const QString& caminho)
{
    // The match ignores case but the kept tail is rewritten: "c:\vora_8\dados\" has pos 3 and
    // yields "c:\VORA_8", dropping everything after it.
    const qsizetype pos = caminho.indexOf(QLatin1String("VORA_8"), 0, Qt::CaseInsensitive);
    if (pos < 0)
        return caminho;
    return caminho.left(pos) + QLatin1String("VORA_8");
}

// Raw key values. ano stays text and is converted only when a code points to an earlier year, so a
// bad Ano fails only for those codes.
struct ConfiguracaoVora {
    QString ano;
    QString servidor;
    QString servidorTabdef;
    QString sep; // separador do servidor (o caminho que o servidor lê)
    QString caminhoBase;
    QString diretorioServidor;
    QString caminhoBaseTabdef;
    QString diretorioServidorTabdef;
};

ConfiguracaoVora leConfiguracao(const LeitorVora& le)
{
    ConfiguracaoVora c;
    c.ano = le(QStringLiteral("Ano"), QString());
    c.servidor = le(QStringLiteral("Servidor"), QString());
    c.servidorTabdef = le(QStringLiteral("ServidorTABDEF"), c.servidor);
    const QString so = le(QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    // Only the exact upper-case "LINUX" gives "/"; "linux", a blank value or the WINDOWS default
    // all give "\".
    c.sep = so == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    c.caminhoBase = le(QStringLiteral("Caminho_Base_Dados"), QString());
    c.diretorioServidor = le(QStringLiteral("Diretorio_Servidor"), QString());
    // Without its own key, the TABDEF base is the installation root of Caminho_Base_Dados:
    // "D:\VORA_8\DADOS\" becomes "D:\VORA_8".
    c.caminhoBaseTabdef = le(QStringLiteral("Caminho_Base_Dados_TABDEF"), raizInstalacao(c.caminhoBase));
    c.diretorioServidorTabdef = le(QStringLiteral("Diretorio_Servidor_TABDEF"), QString());
    // Tested after reading, so a value that comes back blank or as spaces only also falls back to
    // Diretorio_Servidor.
    if (c.diretorioServidorTabdef.trimmed().isEmpty())
        c.diretorioServidorTabdef = c.diretorioServidor;
    return c;
}

// As chaves do vora.ini da instalação.
ConfiguracaoVora leConfiguracao()
{
    const ArquivoIni ini(CaminhoVoraIni());
    return leConfiguracao([&ini](const QString& chave, const QString& padrao) {
        return ini.le(QStringLiteral("VORA"), chave, padrao);
    });
}

int inteiroAno(const QString& ano)
{
    bool ok = false;
    // Surrounding spaces are dropped, so " 2024 " gives 2024; an empty or non-numeric Ano throws
    // Erro rather than becoming 0.
    const int n = ano.trimmed().toInt(&ok);
    if (!ok)
        throw Erro(QStringLiteral("O ano \"%1\" da seção VORA do arquivo vora.ini não é um número inteiro.")
                       .arg(ano));
    return n;
}

// Ano menos k, para os códigos que apontam um exercício anterior.
QString anoAnterior(const QString& ano, int k)
{
    // "2024" with k = 3 gives "2021".
    return QString::number(inteiroAno(ano) - k);
}

// k escrito depois das duas letras ("DA3" -> 3; "DA" -> 1).
int deslocamento(const QString& codigo)
{
    // Everything after the two letters is the year count: "DAX" throws Erro, and "DA0" gives 0,
    // the current year itself.
    const QString resto = codigo.mid(2);
    if (resto.isEmpty())
        return 1;
    bool ok = false;
    const int k = resto.trimmed().toInt(&ok);
    if (!ok)
        throw Erro(QStringLiteral("O número de anos \"%1\" do código de caminho \"%2\" não é um número inteiro.")
                       .arg(resto, codigo));
    return k;
}

// Cria só o último nível da pasta.
void criaPasta(const QString& pasta)
{
    // An existing directory returns early, so repeated calls for the same code do nothing; mkdir
    // fails when the parent is missing, and that is raised as Erro.
    if (QFileInfo(pasta).isDir())
        return;
    if (!QDir().mkdir(pasta))
        throw Erro(QStringLiteral("Não é possível criar o diretório: ") + pasta);
}

QString pastaTabdef(const QString& raiz, const QString& bs)
{
    // With raiz "C:\VORA_8" and bs "\" the result is "C:\VORA_8\TABDEF\"; a raiz already ending in
    // a separator gets none added.
    if (terminaComSeparador(raiz))
        return raiz + QLatin1String("TABDEF") + bs;
    return raiz + bs + QLatin1String("TABDEF") + bs;
}

QString comSeparadorFinal(const QString& pasta, const QString& bs)
{
    return terminaComSeparador(pasta) ? pasta : pasta + bs;
}

// Two kinds of path come out: folders as this station sees them, from Diretorio_Servidor joined
// with bs, and folders as the server sees them, "Servidor:Caminho_Base_Dados" joined with sep.
// With Servidor "SRV", base "D:\BASE\", Ano "2024" and sep "\", code "B" gives
// "SRV:D:\BASE\ARQ2024\". The prefix tests come first, so any code starting "DA" or "BA" is a year
// offset.
QString caminhoServidor(const QString& codigo, const ConfiguracaoVora& c, const QString& bs, QString& criar)
{
    const QString& sep = c.sep;
    const QString arq = QStringLiteral("ARQ");
    const QString remoto = c.servidor + u':' + c.caminhoBase;
    const QString pastaAno = c.diretorioServidor + arq + c.ano + bs;
    const QString baseAno = c.caminhoBase + arq + c.ano + sep;

    if (codigo == QLatin1String("D"))
        return pastaAno;
    if (codigo == QLatin1String("B"))
        return remoto + arq + c.ano + sep;
    if (codigo.startsWith(QLatin1String("DA")))
        return c.diretorioServidor + arq + anoAnterior(c.ano, deslocamento(codigo)) + bs;
    if (codigo.startsWith(QLatin1String("BA")))
        return remoto + arq + anoAnterior(c.ano, deslocamento(codigo)) + sep;
    // Only the digit sets the offset: "B3A" and "B3AX" both give Ano minus 3.
    for (int k = 2; k <= 4; ++k)
        if (codigo.startsWith(QStringLiteral("B%1A").arg(k)))
            return remoto + arq + anoAnterior(c.ano, k) + sep;
    if (codigo == QLatin1String("TD"))
        return pastaTabdef(raizInstalacao(c.diretorioServidorTabdef), bs);
    if (codigo == QLatin1String("TB")) {
        const QString inicio = c.servidorTabdef + u':' + c.caminhoBaseTabdef;
        if (terminaComSeparador(c.caminhoBaseTabdef))
            return inicio + QLatin1String("TABDEF") + sep;
        return inicio + sep + QLatin1String("TABDEF") + sep;
    }
    if (codigo == QLatin1String("BK"))
        return baseAno;
    if (codigo == QLatin1String("BKA"))
        return c.caminhoBase + arq + anoAnterior(c.ano, 1) + sep;
    if (codigo == QLatin1String("BKT"))
        return baseAno + QLatin1String("TEMP") + sep;
    // BKAD and BKAB both ask for the station-side BCK folder of the year; BKAD returns it, BKAB
    // returns the server's spelling of the same folder.
    if (codigo == QLatin1String("BKAD")) {
        const QString pasta = pastaAno + QLatin1String("BCK") + bs;
        criar = pasta;
        return pasta;
    }
    if (codigo == QLatin1String("BKAB")) {
        criar = pastaAno + QLatin1String("BCK") + bs;
        return baseAno + QLatin1String("BCK") + sep;
    }
    if (codigo == QLatin1String("AP"))
        return c.diretorioServidor;
    if (codigo == QLatin1String("TPD")) {
        const QString pasta = pastaAno + QLatin1String("TEMP") + bs;
        criar = pasta;
        return pasta;
    }
    if (codigo == QLatin1String("TPB")) {
        criar = pastaAno + QLatin1String("TEMP") + bs;
        return baseAno + QLatin1String("TEMP") + sep;
    }
    if (codigo == QLatin1String("DE") || codigo == QLatin1String("DI")) {
        const QString pasta =
            pastaAno + (codigo == QLatin1String("DE") ? QLatin1String("EXPORTA") : QLatin1String("IMPORTA")) + bs;
        criar = pasta;
        return pasta;
    }
    if (codigo == QLatin1String("RTM")) {
        const QString pasta = c.diretorioServidor + QLatin1String("RTM") + bs;
        criar = pasta;
        return pasta;
    }
    if (codigo == QLatin1String("EXE"))
        return comSeparadorFinal(raizInstalacao(c.diretorioServidor), bs);
    // An unknown code in server mode gives an empty path and creates nothing.
    return QString();
}

// Without a server every path hangs from Caminho_Base_Dados with the station separator bs, so B, D
// and BK give the same folder, and BA/DA codes likewise.
QString caminhoLocal(const QString& codigo, const ConfiguracaoVora& c, const QString& bs, QString& criar)
{
    const QString arq = QStringLiteral("ARQ");
    const QString pastaAno = c.caminhoBase + arq + c.ano + bs;

    if (codigo == QLatin1String("B") || codigo == QLatin1String("D") || codigo == QLatin1String("BK"))
        return pastaAno;
    if (codigo.startsWith(QLatin1String("BA")) || codigo.startsWith(QLatin1String("DA")))
        return c.caminhoBase + arq + anoAnterior(c.ano, deslocamento(codigo)) + bs;
    for (int k = 2; k <= 4; ++k)
        if (codigo.startsWith(QStringLiteral("B%1A").arg(k)))
            return c.caminhoBase + arq + anoAnterior(c.ano, k) + bs;
    if (codigo == QLatin1String("AP"))
        return c.caminhoBase;

    // Only the codes set here yield a folder to create; an empty pasta means the code is none of
    // them.
    QString pasta;
    if (codigo == QLatin1String("BKAD") || codigo == QLatin1String("BKAB"))
        pasta = pastaAno + QLatin1String("BCK") + bs;
    else if (codigo == QLatin1String("TPB") || codigo == QLatin1String("TPD"))
        pasta = pastaAno + QLatin1String("TEMP") + bs;
    else if (codigo == QLatin1String("DE"))
        pasta = pastaAno + QLatin1String("EXPORTA") + bs;
    else if (codigo == QLatin1String("DI"))
        pasta = pastaAno + QLatin1String("IMPORTA") + bs;
    else if (codigo == QLatin1String("RTM"))
        pasta = c.caminhoBase + QLatin1String("RTM") + bs;
    if (!pasta.isEmpty()) {
        criar = pasta;
        return pasta;
    }

    if (codigo == QLatin1String("EXE"))
        return comSeparadorFinal(raizInstalacao(c.caminhoBase), bs);
    // "TD" e qualquer outro código: a pasta de definição de tabelas.
    return pastaTabdef(raizInstalacao(c.caminhoBase), bs);
}

} // namespace

QString PastaInstalacao()
{
    const BuscaInstalacao busca = LocalizaInstalacao();
    QString pasta = busca.pasta;
    if (pasta.isEmpty()) {
        // Nenhum lugar tem o vora.ini: fica a pasta do programa (a conexão diz o que foi tentado).
        // Sem QCoreApplication não há pasta do executável: fica a pasta atual, nunca a raiz.
        pasta = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                             : QDir::currentPath();
    }
    // No Windows a pasta do programa vem com "/" do Qt: volta ao separador do sistema.
    pasta = QDir::toNativeSeparators(pasta);
    // Found folders already end in "/", which becomes "\" on Windows; only the fallback folders
    // need a separator here, as "/opt/vora" becomes "/opt/vora/".
    if (!terminaComSeparador(pasta))
        pasta += QDir::separator();
    return pasta;
}

QString CaminhoVoraIni()
{
    const QString pasta = PastaInstalacao();
    // Instalação copiada do Windows: o nome pode vir com outra caixa (VORA.INI).
    const QString achado = VoraIniDaPasta(pasta);
    // When no vora.ini exists in any letter case, the plain name is still returned, so callers
    // always get a path to open or report.
    return achado.isEmpty() ? pasta + QLatin1String("vora.ini") : achado;
}

QString RegraCaminhoSistema(const QString& codigoDado, const LeitorVora& le, QChar separadorEstacao,
                            QString* pastaACriar)
{
    const QString codigo = codigoDado.toUpper();
    const ConfiguracaoVora c = leConfiguracao(le);
    const QString bs(separadorEstacao);
    QString criar;
    // An empty Servidor key selects the local rule.
    const QString caminho =
        c.servidor.isEmpty() ? caminhoLocal(codigo, c, bs, criar) : caminhoServidor(codigo, c, bs, criar);
    if (pastaACriar)
        *pastaACriar = criar;
    return caminho;
}

QString CaminhoSistema(const QString& codigo)
{
    const ArquivoIni ini(CaminhoVoraIni());
    const LeitorVora le = [&ini](const QString& chave, const QString& padrao) {
        return ini.le(QStringLiteral("VORA"), chave, padrao);
    };
    QString criar;
    const QString caminho = RegraCaminhoSistema(codigo, le, QDir::separator(), &criar);
    if (!criar.isEmpty())
        criaPasta(criar);
    return caminho;
}

QString FaltaNoVoraIni()
{
    const ConfiguracaoVora c = leConfiguracao();
    // The message is produced only when Servidor is non-blank and Diretorio_Servidor is blank;
    // every other combination counts as complete.
    if (c.servidor.trimmed().isEmpty() || !c.diretorioServidor.trimmed().isEmpty())
        return QString();
    return QStringLiteral("O arquivo %1 indica o servidor \"%2\" (chave Servidor), mas falta a chave "
                          "Diretorio_Servidor na seção VORA: a pasta dos bancos como esta estação a vê, de onde vêm "
                          "o TCEBAPARAM.INI e as tabelas do TCM. Informe-a no vora.ini.")
        .arg(QDir::toNativeSeparators(CaminhoVoraIni()), c.servidor.trimmed());
}

QString JuntaCaminho(const QString& pasta, const QString& nome)
{
    // An empty folder gives the bare name with no leading separator: ("", "a.xml") gives "a.xml",
    // while ("/x", "a.xml") gives "/x/a.xml" on Linux.
    if (pasta.isEmpty() || terminaComSeparador(pasta))
        return pasta + nome;
    return pasta + QDir::separator() + nome;
}
