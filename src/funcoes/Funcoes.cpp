#include "funcoes/Funcoes.h"

#include "funcoes/Erro.h"

#include <QFile>
#include <cmath>

// Estas funções rodam em cada campo de cada registro: nada de expressões regulares,
// e no máximo uma alocação (a do resultado). Quando o texto já está na forma pedida,
// devolve-se o próprio QString (compartilhado, sem cópia).

namespace {

inline bool ehDigito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

qsizetype contaDigitos(QStringView texto)
{
    qsizetype n = 0;
    for (QChar c : texto)
        if (ehDigito(c))
            ++n;
    return n;
}

// Escreve em `destino` (já cheio de '0', `largura` posições) os últimos dígitos de `texto`,
// alinhados à direita: um número mais longo perde os dígitos da esquerda.
void poeDigitosDireita(QStringView texto, QChar* destino, qsizetype largura)
{
    qsizetype pos = largura;
    for (qsizetype i = texto.size() - 1; i >= 0 && pos > 0; --i) {
        const QChar c = texto[i];
        if (ehDigito(c))
            destino[--pos] = c;
    }
}

QString zerosEsquerda(QStringView texto, int largura)
{
    if (largura <= 0)
        return QString();
    QString r(largura, u'0');
    poeDigitosDireita(texto, r.data(), largura);
    return r;
}

// Tabela de RemoveAcentos para U+00C0..U+00FF; 0 mantém o caractere.
constexpr char16_t kSemAcento[64] = {
    // C0    C1    C2    C3    C4    C5    C6    C7
    u'A', u'A', u'A', u'A', u'A', u'A', 0, u'C',
    // C8    C9    CA    CB    CC    CD    CE    CF
    u'E', u'E', u'E', u'E', u'I', u'I', u'I', u'I',
    // D0    D1    D2    D3    D4    D5    D6    D7
    0, u'N', u'O', u'O', u'O', u'O', u'O', 0,
    // D8    D9    DA    DB    DC    DD    DE    DF
    0, u'U', u'U', u'U', u'U', u'Y', 0, 0,
    // E0    E1    E2    E3    E4    E5    E6    E7
    u'a', u'a', u'a', u'a', u'a', u'a', 0, u'c',
    // E8    E9    EA    EB    EC    ED    EE    EF
    u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i',
    // F0    F1    F2    F3    F4    F5    F6    F7
    0, u'n', u'o', u'o', u'o', u'o', u'o', 0,
    // F8    F9    FA    FB    FC    FD    FE    FF
    0, u'u', u'u', u'u', u'u', u'y', 0, u'y',
};

inline char16_t semAcento(char16_t c)
{
    if (c >= 0xC0 && c <= 0xFF) {
        const char16_t t = kSemAcento[c - 0xC0];
        if (t)
            return t;
    }
    return c;
}

inline char16_t maiuscula(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// Remove os caracteres para os quais `remove` é verdadeiro; sem nenhum, devolve o próprio texto.
template <typename Pred>
QString removeSe(const QString& texto, Pred remove)
{
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && !remove(p[i].unicode()))
        ++i;
    if (i == n)
        return texto;
    QString r;
    r.reserve(n - 1);
    r.append(p, i);
    for (++i; i < n; ++i)
        if (!remove(p[i].unicode()))
            r.append(p[i]);
    return r;
}

// Troca cada caractere por `f(c)`; sem nenhuma troca, devolve o próprio texto.
template <typename F>
QString trocaCada(const QString& texto, F f)
{
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && f(p[i].unicode()) == p[i].unicode())
        ++i;
    if (i == n)
        return texto;
    QString r = texto;
    QChar* d = r.data();
    for (; i < n; ++i)
        d[i] = QChar(f(d[i].unicode()));
    return r;
}

// Windows-1252: bytes 0x80..0x9F. Os cinco bytes sem caractere definido (81, 8D, 8F, 90, 9D)
// viram o controle C1 de mesmo número, como faz o Windows, para que a volta seja exata.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char byteWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    switch (c) {
    case 0x20AC: return char(0x80);
    case 0x0081: return char(0x81);
    case 0x201A: return char(0x82);
    case 0x0192: return char(0x83);
    case 0x201E: return char(0x84);
    case 0x2026: return char(0x85);
    case 0x2020: return char(0x86);
    case 0x2021: return char(0x87);
    case 0x02C6: return char(0x88);
    case 0x2030: return char(0x89);
    case 0x0160: return char(0x8A);
    case 0x2039: return char(0x8B);
    case 0x0152: return char(0x8C);
    case 0x008D: return char(0x8D);
    case 0x017D: return char(0x8E);
    case 0x008F: return char(0x8F);
    case 0x0090: return char(0x90);
    case 0x2018: return char(0x91);
    case 0x2019: return char(0x92);
    case 0x201C: return char(0x93);
    case 0x201D: return char(0x94);
    case 0x2022: return char(0x95);
    case 0x2013: return char(0x96);
    case 0x2014: return char(0x97);
    case 0x02DC: return char(0x98);
    case 0x2122: return char(0x99);
    case 0x0161: return char(0x9A);
    case 0x203A: return char(0x9B);
    case 0x0153: return char(0x9C);
    case 0x009D: return char(0x9D);
    case 0x017E: return char(0x9E);
    case 0x0178: return char(0x9F);
    default: return '?';
    }
}

} // namespace

// ---------------------------------------------------------------- largura e preenchimento

QString PreencheDireita(int largura, const QString& texto)
{
    if (largura <= 0)
        return QString();
    return texto.leftJustified(largura, u' ', true);
}

QString PreencheEsquerda(int largura, const QString& texto)
{
    if (largura <= 0)
        return QString();
    // Texto maior é cortado à direita (ficam os primeiros caracteres), não alinhado.
    return texto.rightJustified(largura, u' ', true);
}

QString NumeroAlinhado(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    // Dígitos sem os zeros à esquerda; só zeros dão "0".
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype digitos = 0;
    bool temDigito = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (!ehDigito(c))
            continue;
        temDigito = true;
        if (digitos > 0 || c != u'0')
            ++digitos;
    }
    if (!temDigito)
        return Espacos(largura);
    if (digitos == 0)
        return PreencheEsquerda(largura, QStringLiteral("0"));

    QString r(largura, u' ');
    QChar* d = r.data();
    const qsizetype inicio = digitos < largura ? largura - digitos : 0;
    qsizetype pos = inicio;
    bool significativo = false;
    for (qsizetype i = 0; i < n && pos < largura; ++i) {
        const QChar c = p[i];
        if (!ehDigito(c))
            continue;
        if (!significativo && c == u'0')
            continue;
        significativo = true;
        d[pos++] = c;
    }
    return r;
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    if (largura > 0 && texto.size() == largura) {
        bool soDigitos = true;
        for (QChar c : texto)
            if (!ehDigito(c)) {
                soDigitos = false;
                break;
            }
        if (soDigitos)
            return texto;
    }
    return zerosEsquerda(texto, largura);
}

QString AlinhaDireita(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    if (texto.size() >= largura)
        return texto.size() == largura ? texto : texto.right(largura);
    return texto.rightJustified(largura, u' ');
}

QString Direita(const QString& texto, int n)
{
    if (n <= 0)
        return QString();
    return texto.size() <= n ? texto : texto.right(n);
}

QString Espacos(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

QString RepeteCaractere(int n, QChar c)
{
    return n > 0 ? QString(n, c) : QString();
}

// ---------------------------------------------------------------- números

QString FormataDecimal(int decimais, double valor)
{
    if (decimais < 0)
        decimais = 0;
    QString r = QString::number(valor, 'f', decimais);
    QChar* d = r.data();
    bool zero = true;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (d[i] == u'.')
            d[i] = u',';
        else if (ehDigito(d[i]) && d[i] != u'0')
            zero = false;
    }
    // -0,001 com 2 decimais é zero: sem sinal.
    if (zero && r.startsWith(u'-'))
        r.remove(0, 1);
    return r;
}

QString FormataValor(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    // O primeiro caractere depois de tirar ".", "," e brancos decide o sinal.
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && (p[i] == u'.' || p[i] == u',' || p[i] == u' '))
        ++i;
    if (i < n && p[i] == u'-') {
        // Negativo: "0" na primeira posição, não o sinal.
        QString r(largura, u'0');
        poeDigitosDireita(QStringView(texto).mid(i + 1), r.data() + 1, largura - 1);
        return r;
    }
    return ZerosEsquerda(texto, largura);
}

QString SoNumeros(const QString& texto)
{
    const qsizetype n = contaDigitos(texto);
    if (n == texto.size())
        return texto;
    QString r(n, Qt::Uninitialized);
    QChar* d = r.data();
    for (QChar c : texto)
        if (ehDigito(c))
            *d++ = c;
    return r;
}

bool EhDigito(const QString& texto)
{
    return !texto.isEmpty() && QStringView(u"0123456789").contains(texto);
}

namespace {
// Trim do Delphi: tira das pontas todo caractere de código até 32.
QStringView aparaControles(QStringView t)
{
    qsizetype ini = 0, fim = t.size();
    while (ini < fim && t[ini].unicode() <= 32)
        ++ini;
    while (fim > ini && t[fim - 1].unicode() <= 32)
        --fim;
    return t.mid(ini, fim - ini);
}
} // namespace

QString NumeroAno(const QString& texto, const QString& separador, const QString& exercicio)
{
    const QStringView aparado = aparaControles(texto);
    if (aparado.isEmpty())
        return QString();
    const qsizetype pos = separador.isEmpty() ? -1 : texto.indexOf(separador);
    QString r;
    r.reserve(7);
    if (pos >= 0) {
        r.append(zerosEsquerda(QStringView(texto).left(pos), 4));
        r.append(u'/');
        r.append(aparado.right(2));
    } else {
        r.append(zerosEsquerda(texto, 4));
        r.append(u'/');
        r.append(QStringView(exercicio).mid(2, 2));
    }
    return r;
}

QString FormataNumeroGeral(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (valor == 0.0)
        return QStringLiteral("0");
    // 15 algarismos significativos, sem zeros à direita; notação científica só abaixo de
    // 0,00001 ou com mais de 15 algarismos inteiros (forma geral do Delphi, não a do printf).
    const QString e = QString::number(valor, 'e', 14); // [-]d.ddddddddddddddde[+-]XX
    const bool negativo = e.startsWith(u'-');
    const QStringView m = QStringView(e).mid(negativo ? 1 : 0);
    const qsizetype posE = m.indexOf(u'e');
    QString digitos;
    digitos.reserve(15);
    for (QChar c : m.left(posE))
        if (ehDigito(c))
            digitos.append(c);
    while (digitos.size() > 1 && digitos.endsWith(u'0'))
        digitos.chop(1);
    const int expoente = m.mid(posE + 1).toInt();

    QString r;
    r.reserve(digitos.size() + 24);
    if (negativo)
        r.append(u'-');
    if (expoente < -5 || expoente >= 15) {
        r.append(digitos[0]);
        if (digitos.size() > 1) {
            r.append(u',');
            r.append(QStringView(digitos).mid(1));
        }
        r.append(u'E');
        r.append(QString::number(expoente));
    } else if (expoente < 0) {
        r.append(QLatin1String("0,"));
        r.append(QString(-expoente - 1, u'0'));
        r.append(digitos);
    } else {
        const qsizetype inteiros = expoente + 1;
        if (digitos.size() <= inteiros) {
            r.append(digitos);
            r.append(QString(inteiros - digitos.size(), u'0'));
        } else {
            r.append(QStringView(digitos).left(inteiros));
            r.append(u',');
            r.append(QStringView(digitos).mid(inteiros));
        }
    }
    return r;
}

// ---------------------------------------------------------------- textos

QString LimpaTexto(const QString& texto)
{
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    QString r(n, Qt::Uninitialized);
    QChar* d = r.data();
    qsizetype tam = 0;
    bool brancoPendente = false; // um branco visto, à espera de saber se forma par
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = p[i].unicode();
        switch (c) {
        case u'\'': case u'"': case u'\\': case u'/': case u'\r': case u'-':
            continue;
        default:
            break;
        }
        if (c == u' ') {
            // Cada par de brancos vira um, numa só passada: três viram dois.
            if (brancoPendente) {
                brancoPendente = false;
                if (tam > 0)
                    d[tam++] = QChar(u' ');
            } else {
                brancoPendente = true;
            }
            continue;
        }
        if (brancoPendente) {
            brancoPendente = false;
            if (tam > 0)
                d[tam++] = QChar(u' ');
        }
        if (tam == 0 && c <= 32)
            continue; // aparo do início
        d[tam++] = QChar(maiuscula(semAcento(c)));
    }
    while (tam > 0 && d[tam - 1].unicode() <= 32)
        --tam;
    r.truncate(tam);
    return r;
}

QString RemoveAcentos(const QString& texto)
{
    return trocaCada(texto, semAcento);
}

QString RemoveQuebras(const QString& texto)
{
    return removeSe(texto, [](char16_t c) { return c == u'\r' || c == u'\n'; });
}

QString SemBrancosFinais(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

QString RemoveEspacos(const QString& texto)
{
    return removeSe(texto, [](char16_t c) { return c == u' '; });
}

bool TextoEmBranco(const QString& texto)
{
    for (QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

QString Maiusculas(const QString& texto)
{
    return trocaCada(texto, maiuscula);
}

// ---------------------------------------------------------------- datas

bool DataNula(const QDate& data)
{
    static const QDate nula(1899, 12, 30);
    return !data.isValid() || data == nula;
}

QString FormataData(const QDate& data)
{
    if (DataNula(data))
        return QString();
    QString r(8, Qt::Uninitialized);
    QChar* d = r.data();
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);  // uma conversão do dia juliano, não três
    if (ano < 0)
        ano = -ano;
    d[0] = QChar(u'0' + dia / 10);
    d[1] = QChar(u'0' + dia % 10);
    d[2] = QChar(u'0' + mes / 10);
    d[3] = QChar(u'0' + mes % 10);
    d[4] = QChar(u'0' + (ano / 1000) % 10);
    d[5] = QChar(u'0' + (ano / 100) % 10);
    d[6] = QChar(u'0' + (ano / 10) % 10);
    d[7] = QChar(u'0' + ano % 10);
    return r;
}

bool DataValida(const QDate& data)
{
    return !DataNula(data) && QDate::isValid(data.year(), data.month(), data.day());
}

int UltimoDiaMes(int mes, int ano)
{
    return QDate(ano, mes, 1).daysInMonth();
}

// ---------------------------------------------------------------- documentos

namespace {
bool soDigitos(const QString& t)
{
    for (QChar c : t)
        if (!ehDigito(c))
            return false;
    return true;
}

int digitoVerificador(const QString& d, const int* pesos, int quantos)
{
    int soma = 0;
    for (int i = 0; i < quantos; ++i)
        soma += (d[i].unicode() - u'0') * pesos[i];
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}
} // namespace

bool ValidaCpfCnpj(const QString& texto)
{
    // 10 ou 13 dígitos não chegam ao último dígito verificador: não são válidos.
    const QString d = SoNumeros(texto);
    switch (d.size()) {
    case 11: return ValidaCpf(d);
    case 14: return ValidaCnpj(d);
    default: return false;
    }
}

bool ValidaCpf(const QString& digitos)
{
    if (digitos.size() != 11 || !soDigitos(digitos))
        return false;
    static constexpr int p1[9] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int p2[10] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const int dv1 = digitoVerificador(digitos, p1, 9);
    if (dv1 != digitos[9].unicode() - u'0')
        return false;
    const int dv2 = digitoVerificador(digitos, p2, 10);
    return dv2 == digitos[10].unicode() - u'0';
}

bool ValidaCnpj(const QString& digitos)
{
    if (digitos.size() != 14 || !soDigitos(digitos))
        return false;
    static constexpr int p1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int p2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int dv1 = digitoVerificador(digitos, p1, 12);
    if (dv1 != digitos[12].unicode() - u'0')
        return false;
    const int dv2 = digitoVerificador(digitos, p2, 13);
    return dv2 == digitos[13].unicode() - u'0';
}

// ---------------------------------------------------------------- arquivo

int ContaLinhas(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroArquivo(QStringLiteral("Não é possível abrir o arquivo: ") + caminho);
    // Fim de linha: CR LF, LF ou CR sozinho. A última linha pode vir sem fim de linha.
    qint64 linhas = 0;
    bool conteudoPendente = false;
    bool crAnterior = false;
    char bloco[65536];
    for (;;) {
        const qint64 lidos = arquivo.read(bloco, sizeof bloco);
        if (lidos < 0)
            throw ErroArquivo(QStringLiteral("Não é possível ler o arquivo: ") + caminho);
        if (lidos == 0)
            break;
        for (qint64 i = 0; i < lidos; ++i) {
            const char c = bloco[i];
            if (c == '\n') {
                if (!crAnterior)
                    ++linhas;
                crAnterior = false;
                conteudoPendente = false;
            } else if (c == '\r') {
                ++linhas;
                crAnterior = true;
                conteudoPendente = false;
            } else {
                crAnterior = false;
                conteudoPendente = true;
            }
        }
    }
    if (conteudoPendente)
        ++linhas;
    return linhas > 0 ? int(linhas - 1) : 0;
}

// ---------------------------------------------------------------- Windows-1252

QByteArray ParaWindows1252(const QString& texto)
{
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    QByteArray r(n, Qt::Uninitialized);
    char* d = r.data();
    qsizetype tam = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        // Um caractere fora do plano básico (par de substitutos) vira um único '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode()))
            ++i;
        d[tam++] = byteWindows1252(c);
    }
    r.truncate(tam);
    return r;
}

QString CaracteresWindows1252(const QString& texto)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && !texto[i].isSurrogate())
        ++i;
    if (i == n)
        return texto;  // o caso comum, sem cópia
    QString r;
    r.reserve(n);
    r.append(QStringView(texto).left(i));
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < n && texto[i + 1].isLowSurrogate()) {
            r += u'?';
            ++i;
        } else {
            r += c;  // substituto solto: um byte ("?") também
        }
    }
    return r;
}

QString DeWindows1252(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    QString r(n, Qt::Uninitialized);
    QChar* d = r.data();
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = p[i];
        d[i] = QChar((b >= 0x80 && b <= 0x9F) ? kCp1252Alto[b - 0x80] : char16_t(b));
    }
    return r;
}
