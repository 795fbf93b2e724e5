/*
 * Reads the first worksheet of an Excel file into a Planilha, a list of rows holding each cell's
 * text as the sheet would display it. LePrimeiraPlanilha chooses the reader from the file's first
 * eight bytes: the OLE signature goes to LeXls through FreeXL, after rejecting encrypted packages,
 * and the ZIP signature goes to LeXlsx through minizip and QXmlStreamReader. LeXlsx reads
 * workbook.xml, its relationships, sharedStrings.xml and styles.xml before the sheet part, because
 * cell values need the shared strings, the date system and which styles are dates. Numbers become
 * text through TextoNumeroCelula or TextoDataSerial. Every failure is thrown as ErroArquivo
 * through Falha.
 */
#include "utilitarios/LeitorPlanilha.h"

#include "funcoes/Erro.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <QXmlStreamReader>

#include <freexl.h>
#include <unzip.h>

#include <cmath>
#include <memory>

namespace {

// Uma parte do .xlsx maior que isto não é planilha de tabela: é defeito ou arquivo forjado.
constexpr qint64 LIMITE_PARTE_XLSX = 256LL * 1024 * 1024;

// Every read error passes through here, so callers always get one message form: the path with
// native separators followed by the reason.
[[noreturn]] void Falha(const QString& caminho, const QString& motivo)
{
    throw ErroArquivo(QStringLiteral("Não foi possível ler a planilha %1: %2")
                          .arg(QDir::toNativeSeparators(caminho), motivo));
}

QString TextoData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Número de série do Excel (dias, fração = hora) como a célula de data mostra.
QString TextoDataSerial(double serial, bool sistema1904)
{
    // NaN, infinity and values outside this range are shown as plain numbers instead of dates.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return TextoNumeroCelula(serial);
    double dias = std::floor(serial);
    const double fracao = serial - dias;
    // The fraction is rounded to whole seconds, and a fraction close to 1 can round to 86400,
    // which is carried into the next day. E.g. 45000.9999999 gives 86400 s, so dias becomes 45001
    // at 00:00:00 and only the date is printed.
    qint64 segundos = qint64(std::llround(fracao * 86400.0));
    if (segundos >= 86400) {
        segundos -= 86400;
        dias += 1;
    }
    const QTime hora = QTime(0, 0).addSecs(int(segundos));
    // In the 1900 system a serial below 1 is a pure time, e.g. 0.5 gives "12:00:00"; in the 1904
    // system day 0 is a real date.
    if (dias == 0 && !sistema1904)
        return hora.toString(QStringLiteral("hh:mm:ss"));
    QDate base;
    if (sistema1904)
        base = QDate(1904, 1, 1);
    else
        // O Excel conta 29/02/1900, que não existiu: a partir do dia 61 a base recua um dia.
        base = dias >= 61 ? QDate(1899, 12, 30) : QDate(1899, 12, 31);
    // Worked: serial 1 gives 31/12/1899 + 1 = 01/01/1900; serial 61 gives 30/12/1899 + 61 =
    // 01/03/1900.
    const QDate d = base.addDays(qint64(dias));
    // A whole-day serial shows only the date, as a date-formatted cell does.
    if (segundos == 0)
        return TextoData(d);
    return TextoData(d) + u' ' + hora.toString(QStringLiteral("hh:mm:ss"));
}

QStringList SemVaziasNoFim(QStringList l)
{
    // Drops trailing empty cells so each row ends at its last filled column; a row with no filled
    // cell becomes an empty list.
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// ---------------------------------------------------------------------------------- .xls

QString TextoFreeXL(const FreeXL_CellValue& v)
{
    // FreeXL hands dates and times over as text; dates and date-times are rewritten as dd/MM/yyyy,
    // text that does not parse is kept as given, and empty or unknown cell types give empty text.
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return TextoNumeroCelula(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_DATE: {
        const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? TextoData(d) : QString::fromLatin1(v.value.text_value);
    }
    case FREEXL_CELL_DATETIME: {
        const QDateTime d = QDateTime::fromString(QString::fromLatin1(v.value.text_value),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return d.isValid() ? TextoData(d.date()) + u' ' + d.time().toString(QStringLiteral("hh:mm:ss"))
                           : QString::fromLatin1(v.value.text_value);
    }
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(v.value.text_value);
    default:
        return QString();
    }
}

QString MotivoFreeXL(int codigo)
{
    // Turns FreeXL error codes into reasons for the user; unlisted codes show the numeric code.
    switch (codigo) {
    case FREEXL_FILE_NOT_FOUND: return QStringLiteral("o arquivo não existe ou não pode ser aberto.");
    case FREEXL_INSUFFICIENT_MEMORY: return QStringLiteral("memória insuficiente.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("o arquivo não contém uma pasta de trabalho do Excel (ou está protegido por senha).");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return QStringLiteral("a planilha usa uma codificação de texto que não pode ser lida.");
    default: return QStringLiteral("o arquivo está corrompido ou não é uma planilha do Excel (código %1).").arg(codigo);
    }
}

Planilha LeXls(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    const void* h = nullptr;
    const int ret = freexl_open(nome.constData(), &h);
    // The guard is built before the result is checked, so any handle that was set is closed on
    // every exit, including the exceptions thrown by Falha.
    std::unique_ptr<const void, int (*)(const void*)> guarda(h, &freexl_close);
    if (ret != FREEXL_OK || !h)
        Falha(caminho, MotivoFreeXL(ret));
    unsigned int senha = 0;
    if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &senha) == FREEXL_OK && senha == FREEXL_BIFF_OBFUSCATED)
        Falha(caminho, QStringLiteral("o arquivo está protegido por senha."));
    unsigned int planilhas = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &planilhas) != FREEXL_OK || planilhas == 0)
        Falha(caminho, QStringLiteral("a pasta de trabalho não tem planilhas."));
    // Index 0 selects the first sheet; the others are never read.
    int r = freexl_select_active_worksheet(h, 0);
    if (r != FREEXL_OK)
        Falha(caminho, MotivoFreeXL(r));
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    r = freexl_worksheet_dimensions(h, &linhas, &colunas);
    if (r != FREEXL_OK)
        Falha(caminho, MotivoFreeXL(r));

    Planilha p;
    p.linhas.reserve(int(linhas));
    // Every cell within the reported dimensions is read, and one unreadable cell aborts the whole
    // file. Rows keep their position: sheet row i+1 is p.linhas[i].
    for (unsigned int i = 0; i < linhas; ++i) {
        QStringList linha;
        for (unsigned short j = 0; j < colunas; ++j) {
            FreeXL_CellValue v;
            r = freexl_get_cell_value(h, i, j, &v);
            if (r != FREEXL_OK)
                Falha(caminho, QStringLiteral("célula da linha %1, coluna %2 ilegível (%3)")
                                   .arg(i + 1).arg(j + 1).arg(MotivoFreeXL(r)));
            linha << TextoFreeXL(v);
        }
        p.linhas.push_back(SemVaziasNoFim(linha));
    }
    return p;
}

// ---------------------------------------------------------------------------------- .xlsx

class ZipXlsx {
public:
    // Owns the minizip handle for the whole read; copying is deleted so the handle is closed only
    // once, by the destructor.
    explicit ZipXlsx(const QString& caminho) : m_caminho(caminho)
    {
        m_zip = unzOpen64(QFile::encodeName(caminho).constData());
        if (!m_zip)
            Falha(caminho, QStringLiteral("o arquivo compactado está corrompido."));
    }
    ~ZipXlsx()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipXlsx(const ZipXlsx&) = delete;
    ZipXlsx& operator=(const ZipXlsx&) = delete;

    // The argument 2 asks minizip for case-insensitive name matching; on success the found entry
    // becomes the current file, which le then inspects and opens.
    bool existe(const QString& parte) { return unzLocateFile(m_zip, parte.toUtf8().constData(), 2) == UNZ_OK; }

    // O conteúdo de uma parte; obrigatoria=false devolve vazio quando ela falta.
    QByteArray le(const QString& parte, bool obrigatoria = true)
    {
        // The existe call also positions the archive on the part, which the info and open calls
        // below depend on.
        if (!existe(parte)) {
            if (obrigatoria)
                Falha(m_caminho, QStringLiteral("o arquivo não é uma pasta de trabalho do Excel (falta %1).").arg(parte));
            return QByteArray();
        }
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            Falha(m_caminho, QStringLiteral("o arquivo compactado está corrompido."));
        // Bit 0 of the entry's general-purpose flag marks an encrypted entry.
        if (info.flag & 1)
            Falha(m_caminho, QStringLiteral("o arquivo está protegido por senha."));
        // The declared size is checked before inflating and the actual size again inside the loop,
        // so a part whose header understates its size is still stopped at the limit.
        if (qint64(info.uncompressed_size) > LIMITE_PARTE_XLSX)
            Falha(m_caminho, QStringLiteral("a parte %1 é grande demais para uma planilha.").arg(parte));
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            Falha(m_caminho, QStringLiteral("o arquivo compactado está corrompido."));
        QByteArray dados;
        dados.reserve(qsizetype(info.uncompressed_size));
        char buf[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(m_zip, buf, sizeof buf)) > 0) {
            dados.append(buf, n);
            if (dados.size() > LIMITE_PARTE_XLSX) {
                unzCloseCurrentFile(m_zip);
                Falha(m_caminho, QStringLiteral("a parte %1 é grande demais para uma planilha.").arg(parte));
            }
        }
        // unzCloseCurrentFile confere o CRC: dados truncados ou alterados aparecem aqui.
        const int fim = unzCloseCurrentFile(m_zip);
        // A negative n means the last read failed; either that or a failed close aborts with the
        // part's name.
        if (n < 0 || fim != UNZ_OK)
            Falha(m_caminho, QStringLiteral("o arquivo compactado está corrompido (parte %1).").arg(parte));
        return dados;
    }

private:
    QString m_caminho;
    unzFile m_zip = nullptr;
};

void ConfereXml(const QXmlStreamReader& x, const QString& caminho, const QString& parte)
{
    // Called after each parse loop; a reader that stopped on malformed XML is reported with its
    // line number and error text.
    if (x.hasError())
        Falha(caminho, QStringLiteral("XML inválido em %1 (linha %2: %3).")
                           .arg(parte).arg(x.lineNumber()).arg(x.errorString()));
}

// Atributo pelo nome local (ignora o prefixo: r:id, id).
QString Atributo(const QXmlStreamReader& x, QStringView nome, bool comNamespace = false)
{
    // With comNamespace only an attribute bound to a namespace matches, so in an element carrying
    // both id and r:id the namespaced one is returned.
    for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == nome && (!comNamespace || !a.namespaceUri().isEmpty()))
            return a.value().toString();
    return QString();
}

// "xl/" + destino relativo, ou o destino absoluto sem a barra inicial.
QString ResolveDestino(const QString& pastaBase, const QString& destino)
{
    QString d = destino;
    d.replace(u'\\', u'/');
    // E.g. "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
    // "/xl/worksheets/sheet1.xml" gives the same; cleanPath also folds "../" segments.
    const QString p = d.startsWith(u'/') ? d.mid(1) : pastaBase + d;
    return QDir::cleanPath(p);
}

// Textos de um <si> ou <is>: os <t> diretos e os das partes <r>, sem os de <rPh> (fonética).
QString TextoRico(QXmlStreamReader& x)
{
    // Must be called on the start tag; it reads up to the end tag of the same name, leaving the
    // reader there so the caller's loop goes on after the element.
    const QString fimElemento = x.name().toString();
    QString texto;
    // A counter instead of a flag, so nested rPh elements keep text suppressed until the outermost
    // one closes.
    int fonetica = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            // readElementText consumes the closing </t>, so the end branch below never sees a t.
            if (x.name() == u"rPh")
                ++fonetica;
            else if (x.name() == u"t" && fonetica == 0)
                texto += x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (x.isEndElement()) {
            if (x.name() == u"rPh")
                --fonetica;
            else if (x.name() == fimElemento)
                break;
        }
    }
    return texto;
}

bool FormatoEhData(int id, const QHash<int, QString>& personalizados)
{
    // Built-in number-format ids that are treated as dates or times; other ids are judged by their
    // custom format code, and an id with no custom code is not a date.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    const auto it = personalizados.constFind(id);
    if (it == personalizados.constEnd())
        return false;
    // Tira textos entre aspas, [cor]/[$moeda] e caracteres escapados antes de procurar d, m, y, h, s.
    QString f = *it;
    static const QRegularExpression aspas(QStringLiteral("\"[^\"]*\"")), colchetes(QStringLiteral("\\[[^\\]]*\\]")),
        escapes(QStringLiteral("\\\\.|_.|\\*."));
    f.remove(aspas);
    f.remove(colchetes);
    f.remove(escapes);
    f = f.toLower();
    // A format containing General counts as non-date even if other date letters remain.
    if (f.contains(QLatin1String("general")))
        return false;
    // Any remaining d, m, y, h or s marks a date or time, e.g. "dd/mm/yyyy", or "[h]:mm" which
    // still has ":mm" after the brackets are removed; "0.00" has none and is a number.
    for (const QChar c : std::as_const(f))
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's')
            return true;
    return false;
}

// Coluna (1 = A) e linha de uma referência "AB12"; 0 quando não há.
void Referencia(QStringView ref, int& coluna, int& linha)
{
    // E.g. "AB12" gives coluna 1*26 + 2 = 28 and linha 12; "C" alone gives coluna 3 and linha 0.
    // Once the column passes 16384 the scan stops on a letter, so the row part fails to parse and
    // linha is 0.
    coluna = 0;
    linha = 0;
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        coluna = coluna * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (coluna > 16384)
            break;
        ++i;
    }
    bool ok = false;
    linha = ref.mid(i).toInt(&ok);
    if (!ok)
        linha = 0;
}

Planilha LeXlsx(const QString& caminho)
{
    // The archive stays open for the whole function, and each part is read fully into memory
    // before it is parsed.
    ZipXlsx zip(caminho);
    const QString pastaWorkbook = QStringLiteral("xl/");

    // A primeira planilha na ordem das abas e o sistema de datas.
    QString idPrimeira;
    bool sistema1904 = false;
    {
        const QByteArray wb = zip.le(QStringLiteral("xl/workbook.xml"));
        QXmlStreamReader x(wb);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == u"workbookPr") {
                const QString v = Atributo(x, u"date1904");
                // date1904 turns on the 1904 date system used by TextoDataSerial for every serial
                // in the sheet.
                sistema1904 = v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0;
            } else if (x.name() == u"sheet" && idPrimeira.isEmpty()) {
                idPrimeira = Atributo(x, u"id", true);
            }
        }
        ConfereXml(x, caminho, QStringLiteral("xl/workbook.xml"));
        if (idPrimeira.isEmpty())
            Falha(caminho, QStringLiteral("a pasta de trabalho não tem planilhas."));
    }
    QString partePlanilha;
    {
        const QByteArray rels = zip.le(QStringLiteral("xl/_rels/workbook.xml.rels"));
        QXmlStreamReader x(rels);
        while (!x.atEnd()) {
            x.readNext();
            // The loop does not stop on a match, so if several relationships share the id the last
            // one wins.
            if (x.isStartElement() && x.name() == u"Relationship" && Atributo(x, u"Id") == idPrimeira)
                partePlanilha = ResolveDestino(pastaWorkbook, Atributo(x, u"Target"));
        }
        ConfereXml(x, caminho, QStringLiteral("xl/_rels/workbook.xml.rels"));
        if (partePlanilha.isEmpty())
            Falha(caminho, QStringLiteral("a primeira planilha não foi encontrada no arquivo."));
    }

    QStringList compartilhados;
    {
        // sharedStrings.xml and styles.xml may be absent: an empty part skips its loop, and
        // ConfereXml then has nothing to report.
        const QByteArray ss = zip.le(QStringLiteral("xl/sharedStrings.xml"), false);
        QXmlStreamReader x(ss);
        while (!ss.isEmpty() && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si")
                compartilhados << TextoRico(x);
        }
        ConfereXml(x, caminho, QStringLiteral("xl/sharedStrings.xml"));
    }

    // Estilo de cada célula -> o formato de número diz se o número é data.
    QVector<bool> estiloData;
    {
        const QByteArray st = zip.le(QStringLiteral("xl/styles.xml"), false);
        QXmlStreamReader x(st);
        QHash<int, QString> personalizados;
        bool emCellXfs = false;
        while (!st.isEmpty() && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == u"numFmt")
                    personalizados.insert(Atributo(x, u"numFmtId").toInt(), Atributo(x, u"formatCode"));
                else if (x.name() == u"cellXfs")
                    emCellXfs = true;
                else if (emCellXfs && x.name() == u"xf")
                    estiloData << FormatoEhData(Atributo(x, u"numFmtId").toInt(), personalizados);
            } else if (x.isEndElement() && x.name() == u"cellXfs") {
                emCellXfs = false;
            }
        }
        ConfereXml(x, caminho, QStringLiteral("xl/styles.xml"));
    }

    Planilha p;
    const QByteArray folha = zip.le(partePlanilha);
    QXmlStreamReader x(folha);
    // Rows and cells may omit their r attribute; the counters then advance by one from the
    // previous element.
    int linhaAtual = 0;
    int colunaAtual = 0;
    // Cells are gathered by row number in a hash and laid out afterwards, because rows can be
    // skipped and a cell's own reference can move it to another row.
    QHash<int, QStringList> porLinha;
    int ultimaLinha = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            const int r = Atributo(x, u"r").toInt();
            linhaAtual = r > 0 ? r : linhaAtual + 1;
            colunaAtual = 0;
            // Rows beyond the Excel limit abort the read instead of allocating a huge list.
            if (linhaAtual > 1048576)
                Falha(caminho, QStringLiteral("linha %1 fora do limite do Excel.").arg(linhaAtual));
            ultimaLinha = qMax(ultimaLinha, linhaAtual);
        } else if (x.name() == u"c") {
            int col = 0, lin = 0;
            Referencia(Atributo(x, u"r"), col, lin);
            // A cell reference naming another row overrides the current row, e.g. a cell "B7"
            // inside row 5 is stored in row 7.
            if (lin > 0 && lin != linhaAtual) {
                linhaAtual = lin;
                ultimaLinha = qMax(ultimaLinha, linhaAtual);
            }
            colunaAtual = col > 0 ? col : colunaAtual + 1;
            if (colunaAtual > 16384 || linhaAtual <= 0)
                Falha(caminho, QStringLiteral("célula fora dos limites do Excel."));
            const QString tipo = Atributo(x, u"t");
            const int estilo = Atributo(x, u"s").toInt();
            QString valor;
            QString inline_;
            bool temInline = false;
            // Reads the cell's children up to its end tag: v holds the value, is holds an inline
            // rich string, and any other child, such as a formula, is skipped.
            while (!x.atEnd()) {
                x.readNext();
                if (x.isStartElement()) {
                    if (x.name() == u"v")
                        valor = x.readElementText(QXmlStreamReader::IncludeChildElements);
                    else if (x.name() == u"is") {
                        inline_ = TextoRico(x);
                        temInline = true;
                    } else
                        x.skipCurrentElement();
                } else if (x.isEndElement() && x.name() == u"c") {
                    break;
                }
            }
            QString texto;
            // s indexes the shared strings, inlineStr uses is (or v), str and e keep the raw text,
            // b becomes VERDADEIRO or FALSO, d is an ISO date; a cell with no type is a number,
            // shown as a date only when its style is a date format.
            if (tipo == u"s") {
                bool ok = false;
                const int i = valor.trimmed().toInt(&ok);
                // An index outside the shared strings aborts the read instead of giving an empty
                // cell.
                if (!ok || i < 0 || i >= compartilhados.size())
                    Falha(caminho, QStringLiteral("texto compartilhado inexistente na célula da linha %1.").arg(linhaAtual));
                texto = compartilhados[i];
            } else if (tipo == u"inlineStr") {
                texto = temInline ? inline_ : valor;
            } else if (tipo == u"str" || tipo == u"e") {
                texto = valor;
            } else if (tipo == u"b") {
                texto = valor.trimmed() == u"1" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
            } else if (tipo == u"d") {
                const QDateTime d = QDateTime::fromString(valor.trimmed(), Qt::ISODate);
                // An ISO date-time at midnight prints only the date; text that does not parse is
                // kept as written.
                texto = d.isValid() ? (d.time() == QTime(0, 0) ? TextoData(d.date())
                                                               : TextoData(d.date()) + u' ' + d.time().toString(QStringLiteral("hh:mm:ss")))
                                    : valor;
            } else if (!valor.trimmed().isEmpty()) {
                bool ok = false;
                const double n = valor.trimmed().toDouble(&ok);
                if (!ok)
                    texto = valor;
                else if (estilo >= 0 && estilo < estiloData.size() && estiloData[estilo])
                    texto = TextoDataSerial(n, sistema1904);
                else
                    texto = TextoNumeroCelula(n);
            }
            // Empty texts leave no entry, so a row of empty cells gets no hash slot and stays an
            // empty list.
            if (texto.isEmpty())
                continue;
            QStringList& l = porLinha[linhaAtual];
            // Pads with empty strings up to the column, e.g. a first cell in column D of a row
            // gives ["", "", "", text].
            while (l.size() < colunaAtual)
                l << QString();
            l[colunaAtual - 1] = texto;
        }
    }
    ConfereXml(x, caminho, partePlanilha);

    // Rows up to the highest one seen are created empty; rows with no stored cell stay empty
    // lists.
    p.linhas.resize(ultimaLinha);
    for (auto it = porLinha.cbegin(); it != porLinha.cend(); ++it)
        p.linhas[it.key() - 1] = SemVaziasNoFim(it.value());
    return p;
}

// Pacote de documento OLE com "EncryptedPackage": .xlsx protegido por senha.
bool XlsxCriptografado(const QByteArray& inicio)
{
    // Builds the marker as UTF-16LE bytes, each ASCII character followed by a zero byte, and
    // searches the given bytes for it.
    static const QByteArray marca = QString(QStringLiteral("EncryptedPackage")).toUtf8();
    QByteArray utf16;
    for (const char c : marca) {
        utf16.append(c);
        utf16.append('\0');
    }
    return inicio.contains(utf16);
}

} // namespace

QString Planilha::celula(int linha, int coluna) const
{
    // Indices are 1-based; anything outside the rows, or past the trimmed end of a row, gives
    // empty text instead of an error.
    if (linha < 1 || linha > linhas.size())
        return QString();
    const QStringList& l = linhas[linha - 1];
    if (coluna < 1 || coluna > l.size())
        return QString();
    return l[coluna - 1];
}

QString TextoNumeroCelula(double valor)
{
    if (!std::isfinite(valor))
        return QString();
    // Como a célula de formato geral num Windows em português: inteiro sem casas, vírgula
    // decimal, até 15 algarismos significativos.
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(qint64(valor));
    QString t = QString::number(valor, 'g', 15);
    if (!t.contains(u'e'))
        t.replace(u'.', u',');
    return t;
}

Planilha LePrimeiraPlanilha(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists() || !info.isFile())
        Falha(caminho, QStringLiteral("o arquivo não foi encontrado."));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        Falha(caminho, QStringLiteral("o arquivo não pode ser aberto (%1).").arg(f.errorString()));
    // Only these first eight bytes pick the reader; the file extension is never consulted.
    const QByteArray assinatura = f.read(8);
    static const QByteArray OLE("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    static const QByteArray ZIP("PK\x03\x04", 4);
    if (assinatura == OLE) {
        f.seek(0);
        // Reads up to 64 MiB from the start looking for the encrypted-package marker, because a
        // password-protected .xlsx also starts with the OLE signature and would otherwise go to
        // LeXls.
        if (XlsxCriptografado(f.read(64 * 1024 * 1024)))
            Falha(caminho, QStringLiteral("o arquivo está protegido por senha."));
        f.close();
        return LeXls(caminho);
    }
    if (assinatura.startsWith(ZIP)) {
        f.close();
        return LeXlsx(caminho);
    }
    // Zero bytes read means an empty file; any other unknown start is not treated as a workbook.
    if (assinatura.isEmpty())
        Falha(caminho, QStringLiteral("o arquivo está vazio."));
    // Falha is [[noreturn]], so no return statement is needed after it.
    Falha(caminho, QStringLiteral("o arquivo não é uma planilha do Excel (.xls ou .xlsx)."));
}
