/*
 * Reads and writes INI files as a list of lines kept verbatim, each with its own ending (none, LF
 * or CR LF). carrega picks the encoding (UTF-8 with BOM, valid UTF-8, otherwise Windows-1252) and
 * splits the lines. Lookups find a header, then scan keys up to the next header, ignoring case.
 * Every write rereads the file, refuses one that could not be read, edits the lines in memory
 * through altera, and salva rebuilds the bytes with the recorded endings and encoding before
 * writing through GravaArquivoSeguro.
 */
#include "config/ArquivoIni.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "funcoes/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Nome da seção de uma linha "[nome]", ou vazio (nulo) quando a linha não abre seção.
QStringView nomeSecao(QStringView linha)
{
    // Example: "  [ Geral ]  " gives "Geral"; a header with no "]" takes the rest of the line as
    // its name.
    const QStringView t = linha.trimmed();
    if (!t.startsWith(u'['))
        return QStringView();
    qsizetype fim = t.indexOf(u']');
    if (fim < 0)
        fim = t.size();
    const QStringView nome = t.mid(1, fim - 1).trimmed();
    // An empty name comes back non-null, so "[]" still counts as a header and stays apart from
    // lines that are not headers.
    return nome.isNull() ? QStringView(u"") : nome;
}

bool abreSecao(QStringView linha)
{
    return linha.trimmed().startsWith(u'[');
}

// Posição do "=" de uma linha chave=valor, ou -1 (comentário, linha em branco, sem "=").
qsizetype posicaoIgual(QStringView linha)
{
    const QStringView t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return -1;
    // The index is taken on the untrimmed line, so callers can cut that same line with it: "  k =
    // v" gives 4.
    return linha.indexOf(u'=');
}

bool mesmoNome(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// O Windows tira um par de aspas (simples ou duplas) em volta do valor.
QString valorDaLinha(QStringView linha, qsizetype igual)
{
    QStringView v = linha.mid(igual + 1).trimmed();
    // Example: "\"abc\"" becomes abc, while "\"abc'" and a lone quote are kept as they are.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

// Pure-ASCII files skip UTF-8 detection and stay Windows-1252, so later writes with accents go out
// in 1252.
bool contemNaoAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

ArquivoIni::ArquivoIni(const QString& caminho) : m_caminho(caminho)
{
    carrega();
}

void ArquivoIni::carrega()
{
    m_linhas.clear();
    // These are the defaults for an absent file: CR LF, Windows-1252, no BOM.
    m_crlf = true;
    m_utf8 = false;
    m_bom = false;
    m_ilegivel.clear();

    // Arquivo ausente ou ilegível: tudo lê o padrão; o ilegível fica anotado.
    QFile arquivo(m_caminho);
    if (!arquivo.exists())
        return;
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.readAll();
    // Covers both a failed open and a read error during readAll.
    if (!arquivo.isOpen() || arquivo.error() != QFileDevice::NoError) {
        m_ilegivel = MotivoArquivoIlegivel(m_caminho);
        if (m_ilegivel.isEmpty())
            m_ilegivel = arquivo.errorString();
        return;
    }
    arquivo.close();

    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_utf8 = true;
        m_bom = true;
        bytes.remove(0, 3);
        texto = QString::fromUtf8(bytes);
    } else if (contemNaoAscii(bytes)) {
        // Invalid UTF-8 falls back to Windows-1252. For example, a lone 0xE9 byte fails UTF-8
        // decoding and is read as 1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString decodificado = utf8.decode(bytes);
        if (!utf8.hasError()) {
            m_utf8 = true;
            texto = std::move(decodificado);
        } else {
            texto = DeWindows1252(bytes);
        }
    } else {
        texto = QString::fromLatin1(bytes);
    }

    bool primeiroFim = true;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    // "a\r\nb" gives "a" (CRLF) and "b" (Nenhum). A trailing newline adds no empty line, because
    // the loop ends when inicio reaches n.
    while (inicio < n) {
        qsizetype lf = texto.indexOf(u'\n', inicio);
        if (lf < 0) {
            m_linhas.append({texto.mid(inicio), Fim::Nenhum});
            break;
        }
        qsizetype fimTexto = lf;
        Fim fim = Fim::LF;
        // Only a CR right before the LF is taken as part of the ending; a lone CR stays in the
        // text.
        if (fimTexto > inicio && texto[fimTexto - 1] == u'\r') {
            --fimTexto;
            fim = Fim::CRLF;
        }
        // Only the first ending decides the style of new lines; existing lines keep their own.
        if (primeiroFim) {
            m_crlf = fim == Fim::CRLF;
            primeiroFim = false;
        }
        m_linhas.append({texto.mid(inicio, fimTexto - inicio), fim});
        inicio = lf + 1;
    }
}

void ArquivoIni::salva() const
{
    QString texto;
    for (const Linha& l : m_linhas) {
        texto += l.texto;
        if (l.fim == Fim::CRLF)
            texto += QLatin1String("\r\n");
        else if (l.fim == Fim::LF)
            texto += u'\n';
    }
    QByteArray bytes;
    if (m_utf8) {
        if (m_bom)
            bytes = "\xEF\xBB\xBF";
        bytes += texto.toUtf8();
    } else {
        // Anything not UTF-8 is written back as Windows-1252, including files that were pure
        // ASCII.
        bytes = ParaWindows1252(texto);
    }

    try {
        GravaArquivoSeguro(m_caminho, bytes);
    } catch (const ErroArquivo& e) {
        // The error is rethrown with a prefix that tells the user the write failed.
        throw ErroArquivo(QStringLiteral("Não é possível gravar o arquivo: ") + e.texto());
    }
}

qsizetype ArquivoIni::achaSecao(QStringView secao) const
{
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        const QStringView nome = nomeSecao(m_linhas[i].texto);
        // The first matching header wins; later duplicate sections are never read or written.
        if (!nome.isNull() && mesmoNome(nome, secao))
            return i;
    }
    return -1;
}

qsizetype ArquivoIni::achaChave(qsizetype inicioSecao, QStringView chave) const
{
    for (qsizetype i = inicioSecao + 1; i < m_linhas.size(); ++i) {
        const QString& linha = m_linhas[i].texto;
        if (abreSecao(linha))
            break;
        const qsizetype igual = posicaoIgual(linha);
        // Example: the line " Porta =1" matches the key "porta".
        if (igual >= 0 && mesmoNome(QStringView(linha).left(igual).trimmed(), chave))
            return i;
    }
    return -1;
}

bool ArquivoIni::procura(const QString& secao, const QString& chave, QString* valor) const
{
    const qsizetype s = achaSecao(QStringView(secao).trimmed());
    if (s < 0)
        return false;
    const qsizetype k = achaChave(s, QStringView(chave).trimmed());
    if (k < 0)
        return false;
    const QString& linha = m_linhas[k].texto;
    *valor = valorDaLinha(linha, posicaoIgual(linha));
    return true;
}

QString ArquivoIni::le(const QString& secao, const QString& chave, const QString& padrao) const
{
    QString valor;
    return procura(secao, chave, &valor) ? valor : padrao;
}

bool ArquivoIni::leBool(const QString& secao, const QString& chave, bool padrao) const
{
    QString valor;
    // Example: "2" gives true, "0" gives false, and "sim" gives padrao.
    if (!procura(secao, chave, &valor) || valor.isEmpty())
        return padrao;
    if (valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (valor.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = valor.toLongLong(&ok);
    return ok ? n != 0 : padrao;
}

bool ArquivoIni::existeSecao(const QString& secao) const
{
    return achaSecao(QStringView(secao).trimmed()) >= 0;
}

void ArquivoIni::grava(const QString& secao, const QString& chave, const QString& valor)
{
    // Rereading keeps what others wrote since construction; it must also come before
    // recusaIlegivel so the check sees the current state.
    carrega();
    // Without this check, an unreadable file would be replaced by a file holding only the new key.
    recusaIlegivel();
    altera(secao, chave, valor);
    salva();
}

void ArquivoIni::gravaVarios(const QString& secao, const QVector<QPair<QString, QString>>& pares)
{
    if (pares.isEmpty())
        return;
    carrega();
    recusaIlegivel();
    for (const auto& [chave, valor] : pares)
        altera(secao, chave, valor);
    salva();
}

void ArquivoIni::recusaIlegivel() const
{
    if (!m_ilegivel.isEmpty())
        throw ErroArquivo(QStringLiteral("O arquivo %1 não pôde ser lido (%2) e não foi regravado, para não perder o "
                                         "que ele contém.")
                              .arg(QDir::toNativeSeparators(m_caminho), m_ilegivel));
}

void ArquivoIni::altera(const QString& secao, const QString& chave, const QString& valorDado)
{
    const QString nomeSecaoDado = QStringView(secao).trimmed().toString();
    const QString nomeChave = QStringView(chave).trimmed().toString();
    // Uma quebra de linha no valor criaria outra linha no arquivo.
    QString valor = valorDado;
    // Example: "a\r\nb" becomes "a  b".
    valor.replace(u'\r', u' ').replace(u'\n', u' ');

    const Fim fim = fimPadrao();
    const qsizetype s = achaSecao(nomeSecaoDado);
    // A missing section goes at the end. The last line gets an ending if it has none, and a blank
    // line separates it unless that line is already blank. The new lines end with the file's
    // style, so the file then ends with a newline.
    if (s < 0) {
        if (!m_linhas.isEmpty()) {
            if (m_linhas.last().fim == Fim::Nenhum)
                m_linhas.last().fim = fim;
            if (!m_linhas.last().texto.trimmed().isEmpty())
                m_linhas.append({QString(), fim});
        }
        m_linhas.append({u'[' + nomeSecaoDado + u']', fim});
        m_linhas.append({nomeChave + u'=' + valor, fim});
        return;
    }

    const qsizetype k = achaChave(s, nomeChave);
    if (k >= 0) {
        // Mantém a grafia da chave e o que houver até o "=" e logo depois dele.
        QString& linha = m_linhas[k].texto;
        // Example: "Porta = 80" with valor 90 keeps "Porta = " and becomes "Porta = 90"; quotes
        // around the old value are dropped.
        qsizetype corte = posicaoIgual(linha) + 1;
        while (corte < linha.size() && (linha[corte] == u' ' || linha[corte] == u'\t'))
            ++corte;
        linha.truncate(corte);
        linha += valor;
        return;
    }

    // Chave nova: depois da última chave da seção (ou do cabeçalho), antes de comentários
    // e linhas em branco que separam a próxima seção.
    qsizetype apos = s;
    // apos ends on the section's last key line, or on its header, so comments and blank lines
    // after that line stay after the new key.
    for (qsizetype i = s + 1; i < m_linhas.size(); ++i) {
        if (abreSecao(m_linhas[i].texto))
            break;
        if (posicaoIgual(m_linhas[i].texto) >= 0)
            apos = i;
    }
    Fim fimNova = fim;
    if (m_linhas[apos].fim == Fim::Nenhum) {
        // Era a última linha, sem fim de linha: o arquivo continua terminando assim.
        m_linhas[apos].fim = fim;
        fimNova = Fim::Nenhum;
    }
    m_linhas.insert(apos + 1, {nomeChave + u'=' + valor, fimNova});
}

QString ArquivoIni::Le(const QString& caminho, const QString& secao, const QString& chave,
                       const QString& padrao)
{
    // The file is read on every call; Grava reads it twice, once in the constructor and again in
    // grava.
    return ArquivoIni(caminho).le(secao, chave, padrao);
}

void ArquivoIni::Grava(const QString& caminho, const QString& secao, const QString& chave,
                       const QString& valor)
{
    ArquivoIni(caminho).grava(secao, chave, valor);
}
