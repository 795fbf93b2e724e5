/*
 * Reads and writes XML data packets: a DATAPACKET root holding METADATA (FIELDS with one FIELD per
 * column, plus PARAMS) and ROWDATA with one ROW per record whose attributes carry the values.
 * Reading runs LePacote, LePacoteBytes, DecodificaXml (bytes to text, encoding declaration
 * removed), MarcaControles (control characters to internal marks), then Leitor. Leitor walks the
 * tree with QXmlStreamReader, converts each attribute with ConverteValor and restores the marks
 * with DesmarcaControles. Writing builds the text by hand in SerializaPacote, checking names and
 * types and formatting values with FormataValor and EscapaAtributo. GravaPacote passes the bytes
 * to GravaArquivoSeguro.
 */
#include "datapacket/PacoteDados.h"

#include "funcoes/Erro.h"
#include "funcoes/GravacaoSegura.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {

// Tabelas do tribunal têm poucos MB; acima disto é lixo ou erro de arquivo.
constexpr qint64 TAMANHO_MAXIMO = 256LL * 1024 * 1024;

// XML 1.0 não admite caracteres de controle nem como referência (&#1;). Para ler e gravar
// esses valores sem perda, eles passam pelo leitor do Qt trocados pelos não-caracteres
// U+FDD0..U+FDEF (reservados para uso interno) e voltam depois de lidos.
constexpr char16_t MARCA_CONTROLE = 0xFDD0;
// Thirty-two marks, one per code 0x00..0x1F: code c maps to MARCA_CONTROLE + c, so 0x01 becomes
// U+FDD1 and 0x1F becomes U+FDEF.
constexpr char16_t FIM_MARCA = MARCA_CONTROLE + 0x1F;

// TAB, LF and CR are legal XML characters, so they are not marked here; inside attribute values
// MarcaControles marks them separately.
bool ControleProibido(uint c) { return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D; }
bool EhMarca(uint c) { return c >= MARCA_CONTROLE && c <= FIM_MARCA; }
// With hexa false only 0-9 count; with hexa true a-f and A-F are added.
bool Digito(char16_t c, bool hexa)
{
    return (c >= u'0' && c <= u'9') || (hexa && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
}

// Indexed by byte minus 0x80, with one UTF-16 unit for each of the 32 bytes 0x80..0x9F; only
// DecodificaWindows1252 reads it, and only for that range.
const char16_t WIN1252_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every other byte keeps its own value as the code point, so the text has exactly as many
// characters as there are bytes, and the loop fills every slot left uninitialized.
QString DecodificaWindows1252(const QByteArray& bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* d = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(WIN1252_80_9F[b - 0x80]) : QChar(b);
    }
    return s;
}

[[noreturn]] void Falha(const QString& arquivo, const QString& problema)
{
    throw ErroArquivo(QStringLiteral("Erro no arquivo %1: %2").arg(arquivo, problema));
}

// Decodifica os bytes conforme a declaração (ou a falta dela) e devolve o texto sem o
// pseudo-atributo encoding, pronto para o QXmlStreamReader em UTF-8.
QString DecodificaXml(const QByteArray& bytesOriginais, const QString& arquivo)
{
    QByteArray bytes = bytesOriginais;
    bool bomUtf8 = false;
    // A UTF-8 BOM is removed but remembered: it makes an undeclared file strictly UTF-8, and it
    // conflicts with a declared single-byte encoding. UTF-16 BOMs are rejected outright.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        bomUtf8 = true;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        Falha(arquivo, QStringLiteral("codificação UTF-16 não suportada"));
    }

    QString codificacao;
    qsizetype inicioDecl = -1, fimDecl = -1;
    // Only a declaration at the very start, after any BOM, is recognised.
    if (bytes.startsWith("<?xml")) {
        inicioDecl = 0;
        fimDecl = bytes.indexOf("?>");
        // "?>" must appear within the first 1024 bytes; fimDecl then points just past it.
        if (fimDecl < 0 || fimDecl > 1024)
            Falha(arquivo, QStringLiteral("declaração XML incompleta"));
        fimDecl += 2;
        // Rejecting non-ASCII bytes keeps the declaration the same length in bytes and in
        // characters, which the removal step below relies on.
        for (qsizetype i = 0; i < fimDecl; ++i)
            if (uchar(bytes[i]) >= 0x80)
                Falha(arquivo, QStringLiteral("declaração XML inválida"));
        const QString decl = QString::fromLatin1(bytes.left(fimDecl));
        // The captured value is lower-cased, so "UTF-8" and "utf-8" match alike.
        static const QRegularExpression reEnc(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const auto m = reEnc.match(decl);
        if (m.hasMatch())
            codificacao = m.captured(1).trimmed().toLower();
    }

    QString texto;
    // In strict mode invalid UTF-8 throws. Otherwise the lambda returns false so the caller can
    // fall back, leaving texto holding the failed decode until it is overwritten.
    auto decodificaUtf8 = [&](bool estrito) -> bool {
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texto = dec(bytes);
        if (dec.hasError()) {
            if (estrito)
                Falha(arquivo, QStringLiteral("texto não é UTF-8 válido, como declarado"));
            return false;
        }
        return true;
    };

    // Without a declaration, a BOM makes invalid UTF-8 an error; with no BOM the bytes fall back
    // to Windows-1252.
    if (codificacao.isEmpty()) {
        // Sem declaração: UTF-8 quando os bytes formam UTF-8 válido, senão Windows-1252
        // (a suíte grava acentos em bytes crus sem declarar).
        if (!decodificaUtf8(bomUtf8))
            texto = DecodificaWindows1252(bytes);
    } else if (codificacao == u"utf-8" || codificacao == u"utf8") {
        decodificaUtf8(true);
    } else if (codificacao == u"windows-1252" || codificacao == u"cp1252"
               || codificacao == u"iso-8859-1" || codificacao == u"iso8859-1"
               || codificacao == u"latin1" || codificacao == u"latin-1"
               || codificacao == u"us-ascii" || codificacao == u"ascii") {
        // ISO-8859-1 declarado na prática é Windows-1252 (o superconjunto).
        if (bomUtf8)
            Falha(arquivo, QStringLiteral("marca UTF-8 em arquivo declarado %1").arg(codificacao));
        texto = DecodificaWindows1252(bytes);
    } else {
        // Any other declared name, such as "utf-16", is refused.
        Falha(arquivo, QStringLiteral("codificação não suportada: %1").arg(codificacao));
    }

    // Leitor feeds QXmlStreamReader a UTF-8 re-encoding of this text, so a leftover
    // encoding="windows-1252" would mislead it. `<?xml version="1.0" encoding="windows-1252"?>`
    // becomes `<?xml version="1.0"?>`.
    if (inicioDecl >= 0) {
        // A declaração é ASCII: tem o mesmo tamanho em caracteres e em bytes.
        QString decl = texto.left(fimDecl);
        // The leading whitespace is part of the pattern, so no stray space remains before "?>".
        static const QRegularExpression reEnc(QStringLiteral("\\s+encoding\\s*=\\s*[\"'][^\"']*[\"']"));
        decl.remove(reEnc);
        texto.replace(0, fimDecl, decl);
    }
    return texto;
}

// Troca caracteres de controle (crus ou como referência numérica) pelas marcas internas.
// Dentro de valores de atributo, também TAB, CR e LF crus: o XML os trocaria por espaço, e um
// memo gravado sem escapar as quebras de linha as perderia.
// Não-caracteres U+FDD0..U+FDEF vindos do arquivo viram U+FFFD para não se confundirem.
QString MarcaControles(const QString& texto)
{
    // The states track only enough structure to know whether a character lies inside a quoted
    // attribute value; comments, CDATA and processing instructions are copied through copiaAte.
    enum Estado { Fora, Tag, Aspas, Comentario, Instrucao, Cdata };
    Estado estado = Fora;
    char16_t aspa = 0;
    QString r;
    r.reserve(texto.size());
    const QStringView t(texto);
    const qsizetype n = t.size();
    // Copies up to and including the terminator, or to the end of the text when it is missing,
    // marking controls as the main loop does. i is then stepped back one because the outer loop
    // increments it.
    auto copiaAte = [&](qsizetype& i, QStringView fim) {
        const qsizetype k = t.indexOf(fim, i);
        const qsizetype ate = k < 0 ? n : k + fim.size();
        for (; i < ate; ++i) {
            const char16_t c = t[i].unicode();
            r += ControleProibido(c) ? QChar(char16_t(MARCA_CONTROLE + c)) : EhMarca(c) ? QChar(0xFFFD) : QChar(c);
        }
        --i;
        estado = Fora;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        switch (estado) {
        case Fora:
            if (c == u'<') {
                const QStringView resto = t.mid(i);
                if (resto.startsWith(u"<!--")) {
                    estado = Comentario;
                    copiaAte(i, u"-->");
                    continue;
                }
                if (resto.startsWith(u"<![CDATA[")) {
                    estado = Cdata;
                    copiaAte(i, u"]]>");
                    continue;
                }
                if (resto.startsWith(u"<?")) {
                    estado = Instrucao;
                    copiaAte(i, u"?>");
                    continue;
                }
                // Any other "<", end tags included, enters Tag.
                estado = Tag;
            }
            break;
        case Tag:
            if (c == u'"' || c == u'\'') {
                estado = Aspas;
                aspa = c;
            } else if (c == u'>') {
                estado = Fora;
            }
            break;
        case Aspas:
            if (c == aspa) {
                estado = Tag;
            } else if (c == u'\t' || c == u'\n' || c == u'\r') {
                r += QChar(char16_t(MARCA_CONTROLE + c));
                continue;
            }
            break;
        default:
            break;
        }
        // Applies in every state, so a raw forbidden control is marked wherever it appears.
        if (ControleProibido(c)) {
            r += QChar(char16_t(MARCA_CONTROLE + c));
            continue;
        }
        // A U+FDD0..U+FDEF character from the file becomes U+FFFD, so DesmarcaControles cannot
        // turn it into a control.
        if (EhMarca(c)) {
            r += QChar(0xFFFD);
            continue;
        }
        // "&#x1F;" gives hexa true, digits from '1' to the ';', valor 0x1F, and so the mark
        // U+FDEF, with i moved to the ';'. References to mark code points become "&#65533;". All
        // others, such as "&#9;" or "&#233;", are copied for the reader to resolve.
        if (c == u'&' && i + 2 < n && t[i + 1] == u'#') {
            qsizetype j = i + 2;
            const bool hexa = t[j] == u'x';
            if (hexa)
                ++j;
            const qsizetype inicio = j;
            // At most 10 digits are read, so a long digit run is left as text for the reader to
            // judge.
            while (j < n && j - inicio < 10 && Digito(t[j].unicode(), hexa))
                ++j;
            if (j < n && t[j] == u';' && j > inicio) {
                bool ok = false;
                const uint valor = t.mid(inicio, j - inicio).toUInt(&ok, hexa ? 16 : 10);
                if (ok && ControleProibido(valor)) {
                    r += QChar(char16_t(MARCA_CONTROLE + valor));
                    i = j;
                    continue;
                }
                if (ok && EhMarca(valor)) {
                    r += QStringLiteral("&#65533;");
                    i = j;
                    continue;
                }
            }
        }
        r += QChar(c);
    }
    return r;
}

// Undoes MarcaControles on a value the reader has already delivered: U+FDD0 + c becomes c again.
QString DesmarcaControles(QString s)
{
    for (QChar& ch : s) {
        if (EhMarca(ch.unicode()))
            ch = QChar(char16_t(ch.unicode() - MARCA_CONTROLE));
    }
    return s;
}

bool TipoConhecido(const QString& tipo)
{
    static const QStringList tipos = {
        QStringLiteral("string"), QStringLiteral("string.uni"), QStringLiteral("fixed"),
        QStringLiteral("i2"),     QStringLiteral("i4"),         QStringLiteral("i8"),
        QStringLiteral("r8"),     QStringLiteral("boolean"),    QStringLiteral("date"),
        QStringLiteral("dateTime"), QStringLiteral("bin.hex")};
    // The comparison is case-sensitive, so "datetime" is unknown while "dateTime" is accepted.
    return tipos.contains(tipo);
}

bool TipoTexto(const CampoPacote& c)
{
    // A fixed field without DECIMALS (decimais -1) is kept as text, and bin.hex stays as the text
    // read.
    return c.tipo == u"string" || c.tipo == u"string.uni" || c.tipo == u"bin.hex"
           || (c.tipo == u"fixed" && c.decimais < 0);
}

// Converte o texto do atributo no valor do tipo do campo; texto inválido: mensagem em `erro`.
QVariant ConverteValor(const CampoPacote& campo, const QString& texto, QString& erro)
{
    // Text fields keep the raw text, untrimmed and with an empty string left empty; only non-text
    // fields turn a blank into null.
    if (TipoTexto(campo))
        return texto;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QVariant();  // vazio em campo não-texto vale nulo
    bool ok = false;
    if (campo.tipo == u"i2" || campo.tipo == u"i4" || campo.tipo == u"i8") {
        const qlonglong v = t.toLongLong(&ok);
        // toLongLong fails on overflow, so i8 covers the full 64-bit range; for i2, "32767" passes
        // while "32768" is an error.
        qlonglong minimo = std::numeric_limits<qlonglong>::min(), maximo = std::numeric_limits<qlonglong>::max();
        if (campo.tipo == u"i2") {
            minimo = -32768;
            maximo = 32767;
        } else if (campo.tipo == u"i4") {
            minimo = std::numeric_limits<qint32>::min();
            maximo = std::numeric_limits<qint32>::max();
        }
        if (ok && v >= minimo && v <= maximo)
            return v;
        erro = QStringLiteral("número inteiro inválido");
        return QVariant();
    }
    if (campo.tipo == u"r8" || campo.tipo == u"fixed") {
        // The decimal point must be ".", so "1,5" is rejected; isfinite also rejects "inf" and
        // "nan".
        const double v = t.toDouble(&ok);
        if (ok && std::isfinite(v))
            return v;
        erro = QStringLiteral("número inválido");
        return QVariant();
    }
    if (campo.tipo == u"boolean") {
        if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t == u"1")
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t == u"0")
            return false;
        erro = QStringLiteral("valor lógico inválido");
        return QVariant();
    }
    auto soDigitos = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    // Exactly eight digits, yyyymmdd; "20240230" builds an invalid QDate and fails.
    auto leData = [&](QStringView s) -> QDate {
        if (s.size() != 8 || !soDigitos(s))
            return QDate();
        return QDate(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
    };
    if (campo.tipo == u"date") {
        const QDate d = leData(t);
        if (d.isValid())
            return d;
        erro = QStringLiteral("data inválida");
        return QVariant();
    }
    if (campo.tipo == u"dateTime") {
        // yyyymmddThh:nn:ssmmm (milissegundos opcionais)
        const QStringView s(t);
        // In "20240315T14:30:05123" the date is 0-7, 'T' is at 8, hours 9-10, minutes 12-13,
        // seconds 15-16 and milliseconds 17-19. The 17-character form omits the milliseconds,
        // which then count as 0.
        if ((s.size() == 20 || s.size() == 17) && s[8] == u'T' && s[11] == u':' && s[14] == u':') {
            const QDate d = leData(s.left(8));
            const QStringView hh = s.mid(9, 2), nn = s.mid(12, 2), ss = s.mid(15, 2);
            const QStringView ms = s.size() == 20 ? s.mid(17, 3) : QStringView(u"0");
            if (d.isValid() && soDigitos(hh) && soDigitos(nn) && soDigitos(ss) && soDigitos(ms)) {
                // QTime rejects values such as 24:00:00 or 12:60:00, which then fall through to
                // the error.
                const QTime h(hh.toInt(), nn.toInt(), ss.toInt(), ms.toInt());
                if (h.isValid())
                    return QDateTime(d, h);
            }
        }
        erro = QStringLiteral("data e hora inválida");
        return QVariant();
    }
    erro = QStringLiteral("tipo de campo desconhecido");
    return QVariant();
}

// All methods share one QXmlStreamReader cursor over the UTF-8 form of the marked text, so the
// order of calls decides what each one sees; le reads the whole document once.
class Leitor {
public:
    Leitor(const QString& texto, const QString& arquivo) : m_xml(texto.toUtf8()), m_arquivo(arquivo) {}

    PacoteDados le()
    {
        PacoteDados p;
        if (!proximoElemento())
            falha(QStringLiteral("elemento DATAPACKET não encontrado"));
        if (m_xml.name() != u"DATAPACKET")
            falha(QStringLiteral("elemento raiz inesperado: %1").arg(m_xml.name().toString()));

        // The flags enforce one METADATA before at most one ROWDATA; a repeat, or a ROWDATA first,
        // falls into the error branch.
        bool temMetadados = false, temLinhas = false;
        while (proximoFilho()) {
            if (m_xml.name() == u"METADATA" && !temMetadados) {
                temMetadados = true;
                leMetadados(p);
            } else if (m_xml.name() == u"ROWDATA" && temMetadados && !temLinhas) {
                temLinhas = true;
                leLinhas(p);
            } else {
                falha(QStringLiteral("elemento inesperado: %1").arg(m_xml.name().toString()));
            }
        }
        if (!temMetadados)
            falha(QStringLiteral("METADATA ausente"));
        // Depois da raiz só pode haver comentários e espaços.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                falha(QStringLiteral("conteúdo depois do fim do pacote"));
        }
        verificaErro();
        return p;
    }

private:
    [[noreturn]] void falha(const QString& problema)
    {
        // The position reported is wherever the reader's cursor stands when the problem is
        // noticed.
        Falha(m_arquivo, QStringLiteral("%1 (linha %2, coluna %3)")
                             .arg(problema)
                             .arg(m_xml.lineNumber())
                             .arg(m_xml.columnNumber()));
    }

    void verificaErro()
    {
        if (m_xml.hasError()) {
            // A premature end is reported as truncation, separately from other malformed XML.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                falha(QStringLiteral("arquivo truncado"));
            falha(QStringLiteral("XML malformado: %1").arg(m_xml.errorString()));
        }
    }

    // Avança até o próximo elemento de abertura do documento.
    bool proximoElemento()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            // Refusing the DTD also refuses any internal entity declarations it could hold.
            if (m_xml.tokenType() == QXmlStreamReader::DTD)
                falha(QStringLiteral("DTD não é permitido"));
            if (m_xml.isStartElement())
                return true;
        }
        verificaErro();
        return false;
    }

    // Próximo filho do elemento atual; false ao chegar ao fim dele. Texto não branco é erro.
    bool proximoFilho()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            switch (m_xml.tokenType()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    falha(QStringLiteral("texto inesperado"));
                break;
            case QXmlStreamReader::Invalid:
                verificaErro();
                return false;
            case QXmlStreamReader::EntityReference:
                falha(QStringLiteral("entidade não declarada"));
            default:
                break;
            }
        }
        verificaErro();
        falha(QStringLiteral("arquivo truncado"));
    }

    // Pula o conteúdo do elemento atual (sem recursão: aninhamento fundo não estoura a pilha).
    void pulaElemento()
    {
        // Counting starts at 1 for the current element, and the loop returns with the reader on
        // its matching end tag: on `<ROW/>` the first readNext gives EndElement and depth 0.
        int profundidade = 1;
        while (profundidade > 0) {
            if (m_xml.atEnd()) {
                verificaErro();
                falha(QStringLiteral("arquivo truncado"));
            }
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++profundidade;
                break;
            case QXmlStreamReader::EndElement:
                --profundidade;
                break;
            case QXmlStreamReader::Invalid:
                verificaErro();
                falha(QStringLiteral("XML malformado"));
            case QXmlStreamReader::EntityReference:
                falha(QStringLiteral("entidade não declarada"));
            default:
                break;
            }
        }
    }

    void leMetadados(PacoteDados& p)
    {
        bool temCampos = false;
        while (proximoFilho()) {
            // FIELDS may appear once; PARAMS may repeat, each time appending its attributes and
            // overwriting CHANGE_LOG.
            if (m_xml.name() == u"FIELDS" && !temCampos) {
                temCampos = true;
                while (proximoFilho()) {
                    if (m_xml.name() != u"FIELD")
                        falha(QStringLiteral("elemento inesperado em FIELDS: %1").arg(m_xml.name().toString()));
                    leCampo(p);
                }
            } else if (m_xml.name() == u"PARAMS") {
                const auto atributos = m_xml.attributes();
                for (const auto& a : atributos) {
                    const QString valor = DesmarcaControles(a.value().toString());
                    if (a.name() == u"CHANGE_LOG")
                        p.changeLog = valor;
                    else
                        p.parametros.append({a.name().toString(), valor});
                }
                pulaElemento();
            } else {
                falha(QStringLiteral("elemento inesperado em METADATA: %1").arg(m_xml.name().toString()));
            }
        }
        if (!temCampos)
            falha(QStringLiteral("FIELDS ausente"));
    }

    void leCampo(PacoteDados& p)
    {
        // The attributes are read before pulaElemento moves the reader past this element.
        const auto a = m_xml.attributes();
        CampoPacote c;
        c.nome = a.value(QLatin1String("attrname")).toString();
        c.tipo = a.value(QLatin1String("fieldtype")).toString();
        c.subtipo = a.value(QLatin1String("SUBTYPE")).toString();
        if (c.nome.isEmpty())
            falha(QStringLiteral("campo sem attrname"));
        // RowState is reserved for ROW, and duplicates are found ignoring case, so "Valor" and
        // "VALOR" clash.
        if (c.nome == u"RowState" || p.indiceCampo(c.nome) >= 0)
            falha(QStringLiteral("campo repetido ou reservado: %1").arg(c.nome));
        if (!TipoConhecido(c.tipo))
            falha(QStringLiteral("tipo de campo desconhecido: %1 (%2)").arg(c.tipo, c.nome));
        // An absent attribute gives the default, and a negative or non-numeric one fails. DECIMALS
        // defaults to -1, which keeps a fixed field as text.
        auto inteiro = [&](QLatin1String nomeAtributo, int padrao) {
            if (!a.hasAttribute(nomeAtributo))
                return padrao;
            bool ok = false;
            const int v = a.value(nomeAtributo).toInt(&ok);
            if (!ok || v < 0)
                falha(QStringLiteral("%1 inválido no campo %2").arg(QString(nomeAtributo), c.nome));
            return v;
        };
        c.largura = inteiro(QLatin1String("WIDTH"), 0);
        c.decimais = inteiro(QLatin1String("DECIMALS"), -1);
        p.campos.append(c);
        // FIELD pode trazer PARAM com propriedades de exibição; não interessam aqui.
        pulaElemento();
    }

    void leLinhas(PacoteDados& p)
    {
        // Exact names are found through the hash; a name differing only in case is resolved once
        // through indiceCampo and cached.
        QHash<QString, int> indice;
        for (int i = 0; i < p.campos.size(); ++i)
            indice.insert(p.campos[i].nome, i);
        const int nCampos = int(p.campos.size());
        while (proximoFilho()) {
            if (m_xml.name() != u"ROW")
                falha(QStringLiteral("elemento inesperado em ROWDATA: %1").arg(m_xml.name().toString()));
            LinhaPacote linha;
            // Every row gets one slot per field, so fields missing from a ROW stay null.
            linha.valores.resize(nCampos);
            const auto atributos = m_xml.attributes();
            for (const auto& a : atributos) {
                const QStringView nome = a.name();
                if (nome == u"RowState") {
                    bool ok = false;
                    linha.rowState = a.value().toInt(&ok);
                    if (!ok)
                        falha(QStringLiteral("RowState inválido"));
                    continue;
                }
                auto it = indice.constFind(nome.toString());
                if (it == indice.constEnd()) {
                    // Nome com outra caixa ainda é o mesmo campo.
                    const int j = p.indiceCampo(nome.toString());
                    if (j < 0)
                        falha(QStringLiteral("atributo de campo desconhecido: %1").arg(nome.toString()));
                    it = indice.insert(nome.toString(), j);
                }
                const CampoPacote& campo = p.campos[*it];
                QString erro;
                QVariant v = ConverteValor(campo, DesmarcaControles(a.value().toString()), erro);
                // The message quotes at most 40 characters of the raw value.
                if (!erro.isEmpty())
                    falha(QStringLiteral("%1 no campo %2: \"%3\"").arg(erro, campo.nome, a.value().left(40).toString()));
                linha.valores[*it] = v;
            }
            p.linhas.append(std::move(linha));
            pulaElemento();
        }
    }

    QXmlStreamReader m_xml;
    QString m_arquivo;
};

// ---------- gravação ----------

bool NomeXmlValido(const QString& nome)
{
    // The first character must be a letter or '_', and later ones may add digits, '-' and '.'; ':'
    // is refused. isLetter accepts any Unicode letter.
    if (nome.isEmpty())
        return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome[i];
        const bool inicio = c.isLetter() || c == u'_';
        const bool meio = inicio || c.isDigit() || c == u'-' || c == u'.';
        if (i == 0 ? !inicio : !meio)
            return false;
    }
    return true;
}

// Values are always written inside '"', so the apostrophe is left as is. Controls below 0x20, TAB,
// LF and CR included, become numeric references such as "&#1;", which MarcaControles turns back
// into marks on reading.
void EscapaAtributo(QString& saida, const QString& valor)
{
    const qsizetype n = valor.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = valor[i];
        const char16_t c = ch.unicode();
        switch (c) {
        case u'&': saida += QLatin1String("&amp;"); continue;
        case u'<': saida += QLatin1String("&lt;"); continue;
        case u'>': saida += QLatin1String("&gt;"); continue;
        case u'"': saida += QLatin1String("&quot;"); continue;
        default: break;
        }
        if (c < 0x20) {
            saida += QLatin1String("&#") + QString::number(c) + u';';
        } else if (EhMarca(c) || c == 0xFFFE || c == 0xFFFF) {
            saida += QChar(0xFFFD);
        } else if (ch.isHighSurrogate() && i + 1 < n && valor[i + 1].isLowSurrogate()) {
            saida += ch;
            saida += valor[++i];
        } else if (ch.isSurrogate()) {
            saida += QChar(0xFFFD);
        } else {
            saida += ch;
        }
    }
}

QString FormataReal(double v)
{
    const double a = std::fabs(v);
    // Zero and magnitudes from 1e-4 up to, but not including, 1e17 use plain decimals with the
    // fewest digits, so 0.5 gives "0.5"; others use exponent form.
    if (a == 0.0 || (a >= 1e-4 && a < 1e17))
        return QString::number(v, 'f', QLocale::FloatingPointShortest);
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

[[noreturn]] void FalhaGravacao(const QString& problema)
{
    throw ErroArquivo(QStringLiteral("Pacote de dados inválido: %1").arg(problema));
}

QString FormataValor(const CampoPacote& campo, const QVariant& v)
{
    // Declared as returning QString only so it can sit in the ternaries; FalhaGravacao always
    // throws.
    auto invalido = [&]() -> QString {
        FalhaGravacao(QStringLiteral("valor \"%1\" não serve ao campo %2 (%3)")
                          .arg(v.toString().left(40), campo.nome, campo.tipo));
    };
    if (TipoTexto(campo))
        return v.toString();
    bool ok = false;
    if (campo.tipo == u"i2" || campo.tipo == u"i4" || campo.tipo == u"i8") {
        const qlonglong n = v.toLongLong(&ok);
        return ok ? QString::number(n) : invalido();
    }
    if (campo.tipo == u"r8" || campo.tipo == u"fixed") {
        const double d = v.toDouble(&ok);
        return ok && std::isfinite(d) ? FormataReal(d) : invalido();
    }
    if (campo.tipo == u"boolean") {
        // Written as "TRUE" or "FALSE", which ConverteValor accepts when reading back.
        if (v.typeId() == QMetaType::Bool || v.canConvert<bool>())
            return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return invalido();
    }
    if (campo.tipo == u"date") {
        // A QDateTime given for a date field keeps only its date, and years are limited to 1..9999
        // so the text is always eight digits.
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() && d.year() > 0 && d.year() <= 9999 ? d.toString(QStringLiteral("yyyyMMdd")) : invalido();
    }
    if (campo.tipo == u"dateTime") {
        // A QDate given for a dateTime field gets midnight; the output matches the 20-character
        // form ConverteValor reads.
        const QDateTime d = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (!d.isValid() || d.date().year() <= 0 || d.date().year() > 9999)
            return invalido();
        return d.date().toString(QStringLiteral("yyyyMMdd")) + u'T' + d.time().toString(QStringLiteral("hh:mm:sszzz"));
    }
    return invalido();
}

}  // namespace

int PacoteDados::indiceCampo(const QString& nome) const
{
    // A linear search that ignores case and returns the first match, or -1.
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PacoteDados::valor(int linha, const QString& campo) const
{
    const int c = indiceCampo(campo);
    // An unknown field or row gives a null QVariant, and so does a row holding fewer values than
    // fields.
    if (c < 0 || linha < 0 || linha >= linhas.size())
        return QVariant();
    const auto& valores = linhas[linha].valores;
    return c < valores.size() ? valores[c] : QVariant();
}

PacoteDados LePacoteBytes(const QByteArray& bytes, const QString& nomeArquivo)
{
    // Size and blank checks come before decoding; a file of whitespace only counts as empty.
    if (bytes.size() > TAMANHO_MAXIMO)
        Falha(nomeArquivo, QStringLiteral("arquivo grande demais"));
    if (bytes.trimmed().isEmpty())
        Falha(nomeArquivo, QStringLiteral("arquivo vazio"));
    // Decoding must come before marking, and marking before parsing, since MarcaControles works on
    // characters and the reader must never see raw controls.
    const QString texto = MarcaControles(DecodificaXml(bytes, nomeArquivo));
    Leitor leitor(texto, nomeArquivo);
    return leitor.le();
}

PacoteDados LePacote(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        Falha(caminho, QStringLiteral("não foi possível abrir (%1)").arg(f.errorString()));
    // The size is checked from the file before readAll, so an oversized file is never loaded.
    if (f.size() > TAMANHO_MAXIMO)
        Falha(caminho, QStringLiteral("arquivo grande demais"));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        Falha(caminho, QStringLiteral("erro de leitura (%1)").arg(f.errorString()));
    return LePacoteBytes(bytes, caminho);
}

QByteArray SerializaPacote(const PacoteDados& pacote)
{
    QString x;
    x.reserve(256 + pacote.linhas.size() * 64);
    // Everything goes on one line except for the CRLF after the declaration and at the end.
    x += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                       "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (int i = 0; i < pacote.campos.size(); ++i) {
        const CampoPacote& c = pacote.campos[i];
        if (!NomeXmlValido(c.nome) || c.nome == u"RowState")
            FalhaGravacao(QStringLiteral("nome de campo inválido: \"%1\"").arg(c.nome));
        // Fields "Cod" and "COD": at i = 1 indiceCampo returns 0, so the repeat is refused.
        if (pacote.indiceCampo(c.nome) != i)
            FalhaGravacao(QStringLiteral("campo repetido: %1").arg(c.nome));
        if (!TipoConhecido(c.tipo))
            FalhaGravacao(QStringLiteral("tipo de campo desconhecido: %1 (%2)").arg(c.tipo, c.nome));
        // Names need no escaping because NomeXmlValido has already excluded every special
        // character.
        x += QLatin1String("<FIELD attrname=\"") + c.nome + QLatin1String("\" fieldtype=\"") + c.tipo + u'"';
        // DECIMALS appears only when it is 0 or more and WIDTH only when above 0, matching the
        // reader's defaults of -1 and 0.
        if (c.decimais >= 0)
            x += QLatin1String(" DECIMALS=\"") + QString::number(c.decimais) + u'"';
        if (c.largura > 0)
            x += QLatin1String(" WIDTH=\"") + QString::number(c.largura) + u'"';
        if (!c.subtipo.isEmpty()) {
            x += QLatin1String(" SUBTYPE=\"");
            EscapaAtributo(x, c.subtipo);
            x += u'"';
        }
        x += QLatin1String("/>");
    }
    // PARAMS is always written, even with no attributes.
    x += QLatin1String("</FIELDS><PARAMS");
    if (!pacote.changeLog.isEmpty()) {
        x += QLatin1String(" CHANGE_LOG=\"");
        EscapaAtributo(x, pacote.changeLog);
        x += u'"';
    }
    for (const auto& [nome, valor] : pacote.parametros) {
        // CHANGE_LOG is refused here because it is written from changeLog.
        if (!NomeXmlValido(nome) || nome == u"CHANGE_LOG")
            FalhaGravacao(QStringLiteral("nome de parâmetro inválido: \"%1\"").arg(nome));
        x += u' ' + nome + QLatin1String("=\"");
        EscapaAtributo(x, valor);
        x += u'"';
    }
    x += QLatin1String("/></METADATA><ROWDATA>");
    for (const LinhaPacote& l : pacote.linhas) {
        // A row may hold fewer values than there are fields; missing and null values are left out,
        // and the reader reads them back as null.
        if (l.valores.size() > pacote.campos.size())
            FalhaGravacao(QStringLiteral("linha com mais valores que campos"));
        x += QLatin1String("<ROW");
        if (l.rowState != 0)
            x += QLatin1String(" RowState=\"") + QString::number(l.rowState) + u'"';
        for (int i = 0; i < l.valores.size(); ++i) {
            const QVariant& v = l.valores[i];
            if (v.isNull())
                continue;
            const CampoPacote& c = pacote.campos[i];
            x += u' ' + c.nome + QLatin1String("=\"");
            EscapaAtributo(x, FormataValor(c, v));
            x += u'"';
        }
        x += QLatin1String("/>");
    }
    x += QLatin1String("</ROWDATA></DATAPACKET>\r\n");
    return x.toUtf8();
}

void GravaPacote(const QString& caminho, const PacoteDados& pacote)
{
    QByteArray bytes;
    // Only ErroArquivo is caught here, and it is raised again with the file name added.
    try {
        bytes = SerializaPacote(pacote);
    } catch (const ErroArquivo& e) {
        Falha(caminho, e.texto());
    }
    // Grava com nome temporário e renomeia: uma falha não deixa o arquivo pela metade.
    GravaArquivoSeguro(caminho, bytes);
}
