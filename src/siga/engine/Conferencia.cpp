/*
 * Checks folders of generated SIGA text files against their layouts and against each other, and
 * returns findings with rule, severity, folder, file, record and field. ConferePastas first lists
 * each folder's files and votes the folder's unit, entity, year and month from the first lines of
 * its files. It then runs a ConferenteArquivo per file on worker threads in two phases: first the
 * files that define keys, then the files that cite them. Between the phases the defined keys and
 * the committed amount of each empenho go into a shared Contexto, which the second phase only
 * reads, apart from the locked sums. Finally, unresolved citations and per-empenho sums become
 * findings, grouped by folder.
 */
#include "siga/engine/Conferencia.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/ConferenciaRegistro.h"
#include "siga/engine/Leiaute.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <array>
#include <vector>
#include <thread>

// Any value outside the four cases gives an empty string.
QString NomeRegra(Regra r) {
    switch (r) {
    case Regra::Moldura: return QStringLiteral("MOLDURA");
    case Regra::Campos: return QStringLiteral("CAMPOS");
    case Regra::Referencias: return QStringLiteral("REFERÊNCIAS");
    case Regra::Somas: return QStringLiteral("SOMAS");
    }
    return QString();
}

// Anything other than Erro is written as AVISO.
QString TextoGravidade(Gravidade g) { return g == Gravidade::Erro ? QStringLiteral("ERRO") : QStringLiteral("AVISO"); }

namespace {

// ConferePastas drops every folder past this count, so bit i of a quint64 Mascara can stand for
// folder i.
constexpr int MAXIMO_PASTAS = 64;           // uma máscara de 64 bits diz em que pastas está uma chave
// A 1 MiB read block; a line that does not fit in one block is read as a long line.
constexpr qsizetype BLOCO = qsizetype(1) << 20;
// The number of bytes of a long line kept for its message; the rest of the line is skipped without
// being stored.
constexpr qsizetype GUARDA_LINHA_LONGA = 512;  // o começo de uma linha maior que o bloco, para a mensagem
// After this many findings reported one by one, the check of the file stops with one closing
// finding.
constexpr int LIMITE_ACHADOS_ARQUIVO = 40;

// ------------------------------------------------------------------ leitura em fluxo

enum class Terminador { CRLF, LF, CR, Nenhum };

// A line handed out by LeitorLinhas. d points into the reader's buffer, or into its copy of a long
// line's start, so it is valid only until the next call to proxima.
struct Linha {
    const char* d = nullptr;
    qsizetype n = 0;            // bytes disponíveis em d (o começo, numa linha longa)
    qint64 tamanho = 0;         // tamanho real da linha, sem o terminador
    Terminador t = Terminador::CRLF;
    bool longa = false;         // maior que o bloco: só o começo está em d
};

// As linhas de um arquivo, um bloco por vez. Aceita CR LF, LF e CR sozinhos como fim de linha.
class LeitorLinhas {
public:
    // `bloco`: quanto ler de cada vez (as linhas maiores que ele são "longas"). O bloco é da
    // linha de trabalho e serve a todos os arquivos que ela lê.
    explicit LeitorLinhas(QFile& f, qsizetype bloco = BLOCO) : m_f(f), m_buf(blocoDaLinha()), m_bloco(bloco) {
        // The buffer is one per thread and only grows, so every reader on a thread reuses it; only
        // one reader per thread may be alive at a time, or they would overwrite each other's
        // bytes.
        if (m_buf.size() < m_bloco) m_buf.resize(m_bloco);
    }

    bool erro() const { return m_erro; }
    qint64 bytes() const { return m_lidos; }

    // Looks for the first LF in the unread bytes and for a CR only before it, so the earliest
    // terminator wins. Example: with AB CR LF CD LF unread, the LF is at offset 3 and the CR at
    // offset 2, right before it. So AB comes out with terminator CR LF, and reading resumes at CD.
    bool proxima(Linha& l) {
        for (;;) {
            if (m_ini == m_fim && !enche()) return false;
            const char* b = m_buf.constData();
            const char* s = b + m_ini;
            const qsizetype disp = m_fim - m_ini;
            const char* lf = static_cast<const char*>(std::memchr(s, '\n', size_t(disp)));
            const qsizetype lim = lf ? lf - s : disp;
            const char* cr = static_cast<const char*>(std::memchr(s, '\r', size_t(lim)));
            if (cr) {
                const qsizetype k = cr - s;
                if (lf && k == lim - 1) {  // CR LF
                    entrega(l, s, k, Terminador::CRLF);
                    m_ini += lim + 1;
                    return true;
                }
                // Um CR no fim do que está lido pode ser o começo de um CR LF.
                if (!lf && k == disp - 1 && !m_eof && enche()) continue;
                // A CR not followed by LF, including one at end of file, ends a line with
                // terminator CR; the line still gets CR LF when the refill above brought the LF.
                const bool seguidoDeLf = k + 1 < disp && s[k + 1] == '\n';
                entrega(l, s, k, seguidoDeLf ? Terminador::CRLF : Terminador::CR);
                m_ini += k + (seguidoDeLf ? 2 : 1);
                return true;
            }
            if (lf) {
                entrega(l, s, lim, Terminador::LF);
                m_ini += lim + 1;
                return true;
            }
            // No terminator in the unread bytes: shift and refill while there is room. A block
            // that is full from its first byte holds a single line longer than the block.
            if (!m_eof) {
                if (m_ini > 0 || m_fim < m_bloco) {
                    if (enche()) continue;
                } else {
                    return linhaLonga(l);
                }
            }
            // At end of file, trailing bytes without a terminator come out as a last line marked
            // Nenhum.
            if (disp == 0) return false;
            entrega(l, s, disp, Terminador::Nenhum);
            m_ini = m_fim;
            return true;
        }
    }

private:
    static QByteArray& blocoDaLinha() {
        static thread_local QByteArray bloco;
        return bloco;
    }

    // tamanho equals n here; only a long line reports a size larger than the bytes in d.
    void entrega(Linha& l, const char* s, qsizetype n, Terminador t) {
        l.d = s;
        l.n = n;
        l.tamanho = n;
        l.t = t;
        l.longa = false;
    }

    // Traz mais bytes para o bloco; falso quando o arquivo acabou e nada veio.
    bool enche() {
        // Moves the unread tail to the front first, so a partial line keeps growing in place until
        // a terminator arrives or the block fills. Returns false without reading when the block is
        // already full, which is how proxima finds a long line. A read error sets both the error
        // flag and the end flag.
        if (m_eof) return false;
        if (m_ini > 0) {
            const qsizetype resto = m_fim - m_ini;
            if (resto > 0) std::memmove(m_buf.data(), m_buf.constData() + m_ini, size_t(resto));
            m_fim = resto;
            m_ini = 0;
        }
        if (m_fim >= m_bloco) return false;
        const qint64 n = m_f.read(m_buf.data() + m_fim, m_bloco - m_fim);
        if (n < 0) {
            m_erro = true;
            m_eof = true;
            return false;
        }
        if (n == 0) {
            m_eof = true;
            return false;
        }
        m_fim += n;
        m_lidos += n;
        return true;
    }

    // Uma linha maior que o bloco (um arquivo binário, um TXT sem quebras): guarda o começo
    // para a mensagem e descarta o resto até o fim da linha.
    bool linhaLonga(Linha& l) {
        // Only reached with a full block starting at offset 0, so the first 512 bytes are there to
        // copy. The loop adds each consumed stretch to tamanho and moves past the terminator, or
        // stops at end of file.
        m_guarda = QByteArray(m_buf.constData(), GUARDA_LINHA_LONGA);
        qint64 tamanho = 0;
        Terminador t = Terminador::Nenhum;
        for (;;) {
            const char* s = m_buf.constData() + m_ini;
            const qsizetype disp = m_fim - m_ini;
            const char* lf = static_cast<const char*>(std::memchr(s, '\n', size_t(disp)));
            const char* cr = static_cast<const char*>(std::memchr(s, '\r', size_t(lf ? lf - s : disp)));
            const char* fim = cr ? cr : lf;
            if (fim) {
                tamanho += fim - s;
                qsizetype pula = (fim - s) + 1;
                // A CR counts as CR LF only when the LF is in the same block; otherwise the line
                // ends in CR.
                if (cr && cr + 1 < s + disp && cr[1] == '\n') {
                    ++pula;
                    t = Terminador::CRLF;
                } else {
                    t = cr ? Terminador::CR : Terminador::LF;
                }
                m_ini += pula;
                break;
            }
            tamanho += disp;
            m_ini = m_fim;
            if (!enche()) break;
        }
        // The start now lives in m_guarda, which lasts until the next long line; tamanho keeps the
        // real length for the message.
        l.d = m_guarda.constData();
        l.n = m_guarda.size();
        l.tamanho = tamanho;
        l.t = t;
        l.longa = true;
        return true;
    }

    QFile& m_f;
    QByteArray& m_buf;
    const qsizetype m_bloco;
    QByteArray m_guarda;
    qsizetype m_ini = 0;
    qsizetype m_fim = 0;
    bool m_eof = false;
    bool m_erro = false;
    qint64 m_lidos = 0;
};

// ------------------------------------------------------------------ campos

inline bool digito(char c) { return c >= '0' && c <= '9'; }

bool soDigitos(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (!digito(p[i])) return false;
    return true;
}

bool soBrancos(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ') return false;
    return true;
}

// Assumes all n characters are digits; every caller checks them with soDigitos first.
int numero(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// Os dígitos de um campo N (brancos e depois dígitos); -1 quando não é assim; 0 em branco.
qint64 valorN(const char* p, int n, bool* vazio = nullptr) {
    // Skips leading blanks, then requires digits up to the end. Examples at width 4: "  12" gives
    // 12, " 1 2" gives -1, and four blanks give 0 with vazio true. Once the value reaches 2^58,
    // later digits are still checked but no longer added, so an overlong field cannot overflow
    // qint64.
    int i = 0;
    while (i < n && p[i] == ' ') ++i;
    if (vazio) *vazio = i == n;
    if (i == n) return 0;
    qint64 v = 0;
    for (; i < n; ++i) {
        if (!digito(p[i])) return -1;
        if (v < (qint64(1) << 58)) v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool anoBissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

bool dataValida(int d, int m, int a) {
    static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (a < 1 || m < 1 || m > 12 || d < 1) return false;
    // Example: 29/02/2023 fails because February 2023 has 28 days, while 29/02/2024 passes.
    return d <= dias[m - 1] + (m == 2 && anoBissexto(a) ? 1 : 0);
}

// Decodes raw bytes of the file as Windows-1252 for the texts of the findings.
QString texto(const char* p, qsizetype n) { return DeWindows1252(QByteArray(p, n)); }

// Formats an amount in centavos with a decimal comma: 12345 gives "123,45" and 5 gives "0,05".
QString centavos(qint64 c) {
    const QString s = QString::number(c / 100) + QChar(',') + QString::number(c % 100).rightJustified(2, QChar('0'));
    return s;
}

// Bytes sem caractere definido em Windows-1252.
inline bool indefinido1252(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// Uma sequência UTF-8 de vários bytes começando em p (o que o texto em UTF-8 deixa num arquivo
// que devia ser Windows-1252).
int sequenciaUtf8(const unsigned char* p, qsizetype resto) {
    // The lead byte fixes the length: C2-DF means two bytes, E0-EF three, F0-F4 four. Each
    // following byte must match 10xxxxxx. Returns 0 when the bytes are not such a sequence or it
    // would run past the line. Example: C3 A7 gives 2.
    const unsigned char c = p[0];
    int n = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    if (n == 0 || resto < n) return 0;
    for (int i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return n;
}

// ------------------------------------------------------------------ tabelas do TCM

struct TabelasCodigos {
    // While false, codigoTCM checks nothing.
    bool carregadas = false;
    QSet<qint64> fontes;
    QSet<QByteArray> receitas;  // os 8 primeiros dígitos
    QSet<QByteArray> despesas;
};

// Reduces a table code with SoNumeros and keeps its first eight characters as Latin-1 bytes, the
// same cut codigoTCM makes on the digits of a field.
QByteArray oitoDigitos(const QString& codigo) { return SoNumeros(codigo).left(8).toLatin1(); }

TabelasCodigos CarregaTabelas(const QString& pasta) {
    TabelasCodigos t;
    // All three tables or none: an empty folder, a missing file or any exception while loading
    // gives unloaded tables.
    if (pasta.isEmpty()) return t;
    const QDir dir(pasta);
    const QString fontes = dir.filePath(QString::fromLatin1(ARQ_FONTE_RECURSO));
    const QString receitas = dir.filePath(QString::fromLatin1(ARQ_ESP_RECEITA));
    const QString despesas = dir.filePath(QString::fromLatin1(ARQ_ESP_DESPESA));
    if (!QFileInfo(fontes).isFile() || !QFileInfo(receitas).isFile() || !QFileInfo(despesas).isFile()) return t;
    try {
        // A tabela fica numa variável: linhas() é uma referência para dentro dela.
        const TabelaTCE tf = CarregaTabelaTCECaminho(fontes);
        for (const LinhaTCE& l : tf.linhas()) {
            bool ok = false;
            // Source codes that do not parse as integers are left out. The others are stored as
            // numbers, so leading zeros make no difference in the lookup.
            const qint64 v = l.CODIGO.trimmed().toLongLong(&ok);
            if (ok) t.fontes.insert(v);
        }
        const TabelaTCE tr = CarregaTabelaTCECaminho(receitas);
        for (const LinhaTCE& l : tr.linhas()) t.receitas.insert(oitoDigitos(l.CODIGO));
        const TabelaTCE td = CarregaTabelaTCECaminho(despesas);
        for (const LinhaTCE& l : td.linhas()) t.despesas.insert(oitoDigitos(l.CODIGO));
        t.carregadas = true;
    } catch (const std::exception&) {
        return TabelasCodigos();
    }
    return t;
}

// ------------------------------------------------------------------ pastas e arquivos

struct ArquivoPasta {
    QString nome;
    QString caminho;
    // The catalogue entry, found by file name or through the catalogue name of the file's layout;
    // files without one are not kept.
    const EntradaCatalogo* entrada = nullptr;
    // The detail layout; null when none is declared, and then only the frame of the file is
    // checked.
    const Leiaute* leiaute = nullptr;
    int ordem = 0;   // na geração; as partes de DOTACAO ficam juntas
    qint64 tamanho = 0;
};

struct InfoPasta {
    QString pasta;      // como foi dada
    // The absolute path from QFileInfo.
    QString caminho;
    bool legivel = false;
    QString motivo;
    QVector<ArquivoPasta> arquivos;
    QVector<Achado> achados;   // da pasta e dos arquivos que não são lidos
    QString unidade;           // só os dígitos
    QString entidade;
    // Year and month voted by LeCabecalhos; 0 while unknown.
    int ano = 0;
    int mes = 0;
    // Set when a first detail read by LeCabecalhos had a Competencia field, valid or not; used to
    // warn when the month stayed unknown.
    bool temCompetencia = false;
};

QString semZeros(QString digitos) {
    while (digitos.size() > 1 && digitos.front() == QChar('0')) digitos.remove(0, 1);
    return digitos;
}

// O mais votado; no empate, o primeiro a aparecer.
QString maisVotado(const QStringList& votos) {
    // Blank votes are ignored. The result is the value that first reaches the highest count: [12,
    // 7, 7, 12] gives 7, because 7 gets its second vote before 12 does. An empty or all-blank list
    // gives an empty string.
    QHash<QString, int> conta;
    QString melhor;
    int maior = 0;
    for (const QString& v : votos) {
        if (v.isEmpty()) continue;
        const int c = ++conta[v];
        if (c > maior) {
            maior = c;
            melhor = v;
        }
    }
    return melhor;
}

// As duas primeiras linhas de cada arquivo: a unidade e a entidade do cabeçalho e, do primeiro
// detalhe, a competência e o exercício, para saber de que unidade, ano e mês é a pasta.
void LeCabecalhos(InfoPasta& p) {
    // Each file votes with its first line when that line looks like a header, and with its second
    // line when it is a detail of exactly the layout's length starting with "1".
    QStringList unidades, entidades, competencias, exercicios;
    for (const ArquivoPasta& a : p.arquivos) {
        QFile f(a.caminho);
        // A file that cannot be opened, or whose first line is long, gives no votes; the full
        // check reports it later.
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Só as duas primeiras linhas: um bloco pequeno basta.
        LeitorLinhas leitor(f, 4096);
        Linha l;
        if (!leitor.proxima(l) || l.longa) continue;
        // 152 bytes reach through the entity name: in the header layout the unit is at positions
        // 49-52 and the entity at 53-152.
        if (l.n >= 152 && l.d[0] == '0') {
            bool vazio = false;
            const qint64 ug = valorN(l.d + 48, 4, &vazio);
            if (ug >= 0 && !vazio) unidades << QString::number(ug);
            entidades << texto(l.d + 52, 100).trimmed();
        }
        // The detail must have exactly the layout's length, so the field offsets below fall inside
        // the line.
        if (!a.leiaute || !leitor.proxima(l) || l.longa || l.n != a.leiaute->tamanho || l.d[0] != '1') continue;
        for (const CampoLeiaute& c : a.leiaute->campos) {
            const char* v = l.d + c.inicio - 1;
            if (c.papel == Papel::Competencia) {
                p.temCompetencia = true;
                // The first Competencia with six digits and a month from 01 to 12 ends the loop,
                // so Exercicio fields after it in the same record are not collected.
                if (soDigitos(v, 6) && numero(v + 4, 2) >= 1 && numero(v + 4, 2) <= 12) {
                    competencias << QString::fromLatin1(v, 6);
                    break;
                }
            } else if (c.papel == Papel::Exercicio && soDigitos(v, 4)) {
                exercicios << QString::fromLatin1(v, 4);
            }
        }
    }
    p.unidade = maisVotado(unidades);
    p.entidade = maisVotado(entidades);
    const QString competencia = maisVotado(competencias);
    // A voted competência gives both year and month; otherwise only the voted Exercicio year is
    // known and the month stays 0.
    if (!competencia.isEmpty()) {
        p.ano = competencia.left(4).toInt();
        p.mes = competencia.mid(4, 2).toInt();
    } else {
        p.ano = maisVotado(exercicios).toInt();
    }
}

// ------------------------------------------------------------------ um arquivo

enum class Chave { Empenho, Licitacao, Contrato, Convenio, Obra, Nenhuma };

// Fields that define a key cited by other files. Chave::Nenhuma also serves as the number of key
// kinds, which sizes the arrays indexed by kind.
Chave chaveDefinida(Papel p) {
    switch (p) {
    case Papel::ChaveEmpenho: return Chave::Empenho;
    case Papel::ChaveLicitacao: return Chave::Licitacao;
    case Papel::ChaveContrato: return Chave::Contrato;
    case Papel::ChaveConvenio: return Chave::Convenio;
    case Papel::ChaveObra: return Chave::Obra;
    default: return Chave::Nenhuma;
    }
}

// Fields that cite a key; a citation is matched to a definition of the same Chave.
Chave chaveReferida(Papel p) {
    switch (p) {
    case Papel::RefEmpenho: return Chave::Empenho;
    case Papel::RefLicitacao: return Chave::Licitacao;
    case Papel::RefContrato: return Chave::Contrato;
    case Papel::RefConvenio: return Chave::Convenio;
    case Papel::RefObra: return Chave::Obra;
    default: return Chave::Nenhuma;
    }
}

// The defining file named in the text of reference findings.
const char* donoDaChave(Chave c) {
    switch (c) {
    case Chave::Empenho: return "EMPENHO.TXT";
    case Chave::Licitacao: return "LICITACA.TXT";
    case Chave::Contrato: return "CONTRATO.TXT";
    case Chave::Convenio: return "CONVENIO.TXT";
    case Chave::Obra: return "OBRA.TXT";
    case Chave::Nenhuma: break;
    }
    return "";
}

const char* nomeDaChave(Chave c) {
    switch (c) {
    case Chave::Empenho: return "EMPENHO";
    case Chave::Licitacao: return "LICITAÇÃO";
    case Chave::Contrato: return "CONTRATO";
    case Chave::Convenio: return "CONVÊNIO";
    case Chave::Obra: return "OBRA";
    case Chave::Nenhuma: break;
    }
    return "";
}

// One distinct unresolved citation in a file: its kind and value, the first record and field that
// cite it, and how many records cite it.
struct Referencia {
    Chave chave = Chave::Nenhuma;
    Janela janela = Janela::Nenhuma;
    QByteArray valor;
    int campo = 0;          // índice no leiaute
    qint64 registro = 0;    // o primeiro
    qint64 vezes = 0;
    int anoEmpenho = 0;     // do registro, quando o leiaute o traz
};

// Uma chave das regras 3 e 4 e as pastas em que ela foi definida (bit i: pasta i).
using Mascara = quint64;

// Um empenho de EMPENHO: em que pastas está e as somas da regra 4 de todas as pastas.
struct DadosEmpenho {
    // Committed and movement totals of one empenho number across all folders. The liquidation and
    // payment positions point at the latest record that added to those sums, for the sum findings.
    qint64 numero = 0;
    Mascara pastas = 0;       // escrito só antes da segunda fase; depois, só lido
    qint64 empenhado = 0, reforco = 0, anulado = 0, liquidado = 0, pago = 0;
    int pastaEmpenho = -1;    // a de mês mais antigo
    // -1 until some record adds to that sum.
    qint16 pastaLiquidacao = -1, arquivoLiquidacao = -1, pastaPagamento = -1, arquivoPagamento = -1;
    qint64 regLiquidacao = 0, regPagamento = 0;
};

// Os números dos empenhos -> posição em Contexto::dados e as pastas de cada um: endereçamento
// aberto, chave, posição e pastas lado a lado (cada registro que cita um empenho faz uma busca, e
// a tabela não cabe no cache). O espalhamento quase mantém a ordem dos números: os arquivos vêm
// quase em ordem de empenho, e as buscas seguidas caem perto umas das outras.
class IndiceEmpenhos {
public:
    struct Posicao {
        qint64 chave = -1;
        Mascara pastas = 0;
        int valor = -1;
    };
    // The table size is the first power of two that is at least twice n, with a minimum of 16; n =
    // 100 gives 256. Because the table is at most half full, a probe always meets an empty slot.
    // reserva must run before insere, the table never grows, and n must cover every distinct
    // number inserted.
    void reserva(qsizetype n) {
        qsizetype tamanho = 16;
        while (tamanho < n * 2) tamanho *= 2;
        m_posicoes.assign(size_t(tamanho), Posicao());
        m_mascara = quint64(tamanho - 1);
    }
    // A posição do empenho, criada com `nova` quando não existe.
    Posicao& insere(qint64 chave, int nova) {
        // Linear probing from the hash. An empty slot (chave -1) takes the number and the given
        // position, so numbers must be non-negative. The caller tells a new entry from an old one
        // by valor being equal to nova.
        for (quint64 i = espalha(chave);; i = (i + 1) & m_mascara) {
            Posicao& p = m_posicoes[i];
            if (p.chave == chave) return p;
            if (p.chave < 0) {
                p.chave = chave;
                p.valor = nova;
                return p;
            }
        }
    }
    const Posicao* procura(qint64 chave) const {
        // Before reserva there are no slots, so nothing is found.
        if (m_posicoes.empty()) return nullptr;
        for (quint64 i = espalha(chave);; i = (i + 1) & m_mascara) {
            const Posicao& p = m_posicoes[i];
            if (p.chave == chave) return &p;
            if (p.chave < 0) return nullptr;
        }
    }

private:
    // Folds bits 24 and above onto the low bits. Numbers that differ only in their low bits land
    // in nearby slots; for example, 1000 and 1001 fall next to each other.
    quint64 espalha(qint64 chave) const { return (quint64(chave) ^ (quint64(chave) >> 24)) & m_mascara; }
    std::vector<Posicao> m_posicoes;
    quint64 m_mascara = 0;
};

// O que a leitura dos arquivos que citam chaves consulta: as chaves definidas nas pastas (lidas
// antes, e só lidas depois) e os meses das pastas; e onde ela soma os valores por empenho.
struct Contexto {
    // Year and month per folder, indexed like the folders; the month is 0 when unknown.
    QVector<int> anos, meses;                        // por pasta
    IndiceEmpenhos indice;
    std::vector<DadosEmpenho> dados;
    // For each key kind, the mask of folders where each value was defined; filled between the
    // phases.
    QHash<QByteArray, Mascara> definidas[int(Chave::Nenhuma)];
    // Sixty-four locks chosen by empenho position modulo 64, so threads summing different empenhos
    // seldom wait on each other.
    std::array<std::mutex, 64> travas;               // por faixa de empenhos, ao somar

    // Year*100 + month. A folder of unknown month gives year*100, which sorts before every month
    // of that year.
    int chaveMes(int pasta) const { return anos[pasta] * 100 + meses[pasta]; }

    // Soma o valor de um registro no empenho; guarda onde está o último (pasta, arquivo, registro)
    // que mexeu no liquidado ou no pago, para o achado apontar o registro.
    void soma(int e, Papel p, char tipo, qint64 valor, int pasta, int arquivo, qint64 registro) {
        const std::lock_guard<std::mutex> trava(travas[size_t(e) % travas.size()]);
        DadosEmpenho& d = dados[size_t(e)];
        // A record counts as later when its folder's month is later, or the month is the same and
        // its record number is higher; the first record (antes -1) always counts. Example: record
        // 40 in month 202403 replaces record 90 in 202402.
        const auto maisTarde = [&](int antes, qint64 regAntes) {
            return antes < 0 || chaveMes(pasta) > chaveMes(antes) || (chaveMes(pasta) == chaveMes(antes) && registro > regAntes);
        };
        switch (p) {
        // Movement type 'D' adds to the annulled sum and 'A' to the reinforcements; any other type
        // is ignored. The committed value itself is summed between the phases, not here.
        case Papel::ValorMovimento:
            if (tipo == 'D') d.anulado += valor;
            else if (tipo == 'A') d.reforco += valor;
            break;
        case Papel::ValorLiquidado:
            d.liquidado += valor;
            if (maisTarde(d.pastaLiquidacao, d.regLiquidacao)) {
                d.pastaLiquidacao = qint16(pasta);
                d.arquivoLiquidacao = qint16(arquivo);
                d.regLiquidacao = registro;
            }
            break;
        case Papel::ValorPago:
            d.pago += valor;
            if (maisTarde(d.pastaPagamento, d.regPagamento)) {
                d.pastaPagamento = qint16(pasta);
                d.arquivoPagamento = qint16(arquivo);
                d.regPagamento = registro;
            }
            break;
        default: break;
        }
    }
};

// The result of one file's check. empenhados and definidas are emptied once merged into the
// Contexto, and pendentes once turned into findings.
struct ResultadoArquivo {
    QVector<Achado> achados;
    qint64 linhas = 0;
    qint64 bytes = 0;
    std::vector<std::pair<qint64, qint64>> empenhados;  // EMPENHO: número e valor empenhado, na ordem lida
    QSet<QByteArray> definidas[int(Chave::Nenhuma)];
    QHash<QByteArray, Referencia> pendentes;         // referências não achadas: a chave (um byte) e o valor
};

// Os campos do cabeçalho, para dar nome e posição aos achados.
const Leiaute& LeiauteCabecalho() {
    // Built once: nine fields laid end to end from position 1. The unit starts at 49, the entity
    // at 53 and the record number at 153, and tamanho comes out as 162.
    static const Leiaute l = [] {
        Leiaute c;
        c.catalogo = QStringLiteral("CABEÇALHO");
        const struct {
            int largura;
            const char* nome;
            Notacao n;
        } campos[] = {{1, "Tipo do registro (\"0\")", Notacao::X}, {15, "Nome do arquivo", Notacao::X},
                      {10, "Data da geração", Notacao::X},        {8, "Hora da geração", Notacao::X},
                      {4, "Constante \"1\"", Notacao::N},         {10, "Nome do sistema (\"SIGA\")", Notacao::X},
                      {4, "Unidade gestora", Notacao::N},         {100, "Nome da entidade", Notacao::X},
                      {10, "Número do registro (\"1\")", Notacao::N}};
        int posicao = 1, numeroCampo = 1;
        for (const auto& x : campos) {
            CampoLeiaute k;
            k.numero = numeroCampo++;
            k.nome = QString::fromUtf8(x.nome);
            k.largura = x.largura;
            k.notacao = x.n;
            k.inicio = posicao;
            posicao += x.largura;
            c.campos << k;
        }
        c.tamanho = posicao - 1;
        return c;
    }();
    return l;
}

// Os problemas, para contar repetições (um arquivo inteiro fora do padrão dá um achado por
// problema e campo, e não um por linha).
enum Problema {
    // A problem's numeric value is part of its repetition key, so reordering this list changes the
    // order of the summary findings.
    P_VAZIO, P_LEITURA, P_LINHA_LONGA, P_TERMINADOR_LF, P_TERMINADOR_CR, P_SEM_TERMINADOR, P_CONTROLE, P_UTF8,
    P_FORA_1252, P_CAB_TAMANHO, P_CAB_CAMPO, P_CAB_UNIDADE, P_CAB_ENTIDADE, P_TIPO, P_TAMANHO, P_NUMERO,
    P_SEQUENCIA, P_RODAPE, P_DEPOIS_RODAPE, P_SEM_RODAPE, P_SEM_DETALHE_LEIAUTE, P_NUMERICO, P_ALINHAMENTO,
    P_VALOR, P_DATA, P_DATA_BRANCO, P_COMPETENCIA, P_COMPETENCIA_MES, P_ANO, P_UNIDADE, P_FONTE, P_RECEITA,
    P_DESPESA, P_ZEROS, P_RESERVADO,
};

class ConferenteArquivo {
public:
    ConferenteArquivo(const InfoPasta& pasta, int indicePasta, const ArquivoPasta& arquivo, int indiceArquivo,
                      const TabelasCodigos& tabelas, Contexto& contexto, int repeticoes)
        : m_pasta(pasta), m_indice(indicePasta), m_arq(arquivo), m_indiceArquivo(indiceArquivo), m_tab(tabelas),
          m_ctx(contexto), m_repeticoes(repeticoes) {}

    // Opens the file, passes every line to linha, then adds read-error, empty-file and
    // missing-trailer findings; fecha appends the repetition summaries. A file that cannot be
    // opened gets only that one finding.
    ResultadoArquivo confere() {
        QFile f(m_arq.caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            acha(P_LEITURA, Gravidade::Erro, Regra::Moldura, 0, nullptr, QString(),
                 QStringLiteral("O ARQUIVO NÃO PODE SER LIDO: %1").arg(f.errorString().toUpper()),
                 QStringLiteral("CONFIRA AS PERMISSÕES DO ARQUIVO E CONFIRA DE NOVO"));
            return fecha();
        }
        if (!m_arq.leiaute)
            acha(P_SEM_DETALHE_LEIAUTE, Gravidade::Aviso, Regra::Campos, 0, nullptr, QString(),
                 QStringLiteral("O ARQUIVO NÃO TEM LEIAUTE DE DETALHE DECLARADO: SÓ A MOLDURA FOI CONFERIDA"),
                 QStringLiteral("NENHUMA; ESTE ARQUIVO NÃO TEM FONTE DE DADOS NA SUÍTE"));
        LeitorLinhas leitor(f);
        Linha l;
        qint64 n = 0;
        while (leitor.proxima(l)) {
            ++n;
            linha(l, n);
        }
        m_r.linhas = n;
        m_r.bytes = leitor.bytes();
        if (leitor.erro())
            acha(P_LEITURA, Gravidade::Erro, Regra::Moldura, n, nullptr, QString(),
                 QStringLiteral("ERRO DE LEITURA DEPOIS DA LINHA %1: %2").arg(n).arg(f.errorString().toUpper()),
                 QStringLiteral("COPIE O ARQUIVO DE NOVO PARA A PASTA E CONFIRA DE NOVO"));
        // An empty file gets no missing-trailer finding. A stopped file gets none either, because
        // its later lines, the trailer among them, were not looked at.
        if (n == 0) {
            acha(P_VAZIO, Gravidade::Erro, Regra::Moldura, 0, nullptr, QString(), QStringLiteral("ARQUIVO VAZIO"),
                 QStringLiteral("GERE O ARQUIVO DE NOVO OU RETIRE-O DA PASTA (UM ARQUIVO SEM INFORMAÇÃO NÃO É ENVIADO)"));
        } else if (!m_rodape && !m_parado) {
            acha(P_SEM_RODAPE, Gravidade::Erro, Regra::Moldura, n, nullptr, QString(),
                 QStringLiteral("ARQUIVO SEM O REGISTRO FINAL (TIPO 9): TERMINA NA LINHA %1, CORTADO?").arg(n),
                 QStringLiteral("GERE O ARQUIVO DE NOVO; UM ARQUIVO CORTADO NÃO É ACEITO PELO SIGA"));
        }
        return fecha();
    }

private:
    // Combines the problem with the start of the field. P_DATA is 24, so a bad date in a field
    // starting at 37 has key 24000037; problems without a field use start 0.
    static int chaveDe(Problema p, const CampoLeiaute* c) { return int(p) * 1000000 + (c ? c->inicio : 0); }

    // Conta mais uma vez o problema; devolve quantas vezes já apareceu.
    int conta(int chave, qint64 registro) {
        // Past the limit, keeps the record of the latest occurrence for the summary line.
        const int vezes = ++m_vezes[chave];
        if (vezes > m_repeticoes) m_ultima[chave] = registro;
        return vezes;
    }

    void acha(Problema p, Gravidade g, Regra r, qint64 registro, const CampoLeiaute* c, const QString& valor,
              const QString& erro, const QString& solucao) {
        const int chave = chaveDe(p, c);
        // Occurrences up to the repetition limit become findings, and the one at the limit is kept
        // as the model of the summary; later ones are only counted. With limit 3, occurrences 1 to
        // 3 are reported, and from the fourth on they feed one summary line.
        const int vezes = conta(chave, registro);
        if (vezes > m_repeticoes || m_parado) return;
        // The 41st individual finding is replaced by a stop finding, and m_parado silences the
        // rest of the file.
        if (++m_individuais > LIMITE_ACHADOS_ARQUIVO) {
            // Um arquivo que não é do SIGA (binário, outro formato) não vira uma lista sem fim.
            m_parado = true;
            Achado a;
            a.gravidade = Gravidade::Erro;
            a.regra = Regra::Moldura;
            a.pasta = m_pasta.pasta;
            a.arquivo = m_arq.nome;
            a.registro = registro;
            a.erro = QStringLiteral("MAIS DE %1 PROBLEMAS NESTE ARQUIVO: A CONFERÊNCIA DELE PAROU NA LINHA %2 (É MESMO UM "
                                    "TXT DO SIGA?)")
                         .arg(LIMITE_ACHADOS_ARQUIVO)
                         .arg(registro);
            a.solucao = QStringLiteral("GERE O ARQUIVO DE NOVO OU RETIRE-O DA PASTA");
            m_r.achados.push_back(std::move(a));
            return;
        }
        Achado a;
        a.gravidade = g;
        a.regra = r;
        a.pasta = m_pasta.pasta;
        a.arquivo = m_arq.nome;
        a.registro = registro;
        if (c) {
            a.campo = c->numero;
            a.nomeCampo = c->nome;
        }
        a.valor = valor;
        a.erro = erro;
        a.solucao = solucao;
        // Copied before the move below, as the template the summary in fecha reuses.
        if (vezes == m_repeticoes) m_modelo[chave] = a;
        m_r.achados.push_back(std::move(a));
    }

    // O achado, só enquanto o problema ainda aparece um a um: depois, só conta (sem montar os
    // textos, o que um arquivo inteiro fora do padrão faria a cada linha).
    template <typename Monta>
    void achaSe(Problema p, const CampoLeiaute* c, qint64 registro, Monta monta) {
        const int chave = chaveDe(p, c);
        // Once the limit is reached the texts are not built, but the occurrence is still counted.
        // Before that, monta must call acha for the same problem and field, since that call does
        // the counting.
        if (m_vezes.value(chave) >= m_repeticoes) {
            conta(chave, registro);
            return;
        }
        monta();
    }

    ResultadoArquivo fecha() {
        // Um problema repetido: uma linha com a contagem, depois dos que aparecem um a um (na
        // ordem do problema e do campo, a mesma a cada conferência).
        QList<int> chaves = m_vezes.keys();
        // Keys sort by problem first and field start second, so the order is the same on every
        // run. Example: limit 3 with 10 occurrences gives one line saying 7 more, pointing at the
        // last record.
        std::sort(chaves.begin(), chaves.end());
        for (const int chave : chaves) {
            const int vezes = m_vezes.value(chave);
            // A key past the limit without a model gets no summary; this happens when the file
            // stopped before the limit was reached.
            if (vezes <= m_repeticoes || !m_modelo.contains(chave)) continue;
            Achado a = m_modelo.value(chave);
            const int mais = vezes - m_repeticoes;
            a.registro = m_ultima.value(chave, a.registro);
            a.valor.clear();
            a.erro = QStringLiteral("O MESMO PROBLEMA SE REPETE EM MAIS %1 REGISTRO%2 (O ÚLTIMO NA LINHA %3): %4")
                         .arg(mais)
                         .arg(mais == 1 ? QString() : QStringLiteral("S"))
                         .arg(a.registro)
                         .arg(a.erro);
            m_r.achados.push_back(std::move(a));
        }
        return std::move(m_r);
    }

    void linha(const Linha& l, qint64 n) {
        if (m_parado) return;
        terminador(l, n);
        if (l.longa) {
            acha(P_LINHA_LONGA, Gravidade::Erro, Regra::Moldura, n, nullptr, texto(l.d, qMin<qsizetype>(l.n, 60)),
                 QStringLiteral("LINHA COM %1 CARACTERES SEM QUEBRA: O ARQUIVO NÃO É UM TXT DO SIGA OU PERDEU AS QUEBRAS DE LINHA")
                     .arg(l.tamanho),
                 QStringLiteral("GERE O ARQUIVO DE NOVO; CADA REGISTRO É UMA LINHA TERMINADA POR CR LF"));
            return;
        }
        bytesDaLinha(l, n);
        if (m_rodape) {
            acha(P_DEPOIS_RODAPE, Gravidade::Erro, Regra::Moldura, n, nullptr, texto(l.d, qMin<qsizetype>(l.n, 60)),
                 QStringLiteral("LINHA DEPOIS DO REGISTRO FINAL (TIPO 9)"),
                 QStringLiteral("APAGUE AS LINHAS DEPOIS DO REGISTRO FINAL OU GERE O ARQUIVO DE NOVO"));
            return;
        }
        if (n == 1) {
            cabecalho(l);
            return;
        }
        if (l.n > 0 && l.d[0] == '9') {
            rodape(l, n);
            return;
        }
        detalhe(l, n);
    }

    // CR LF passes. A missing terminator is always reported, and it can only occur on the last
    // line. A lone LF or CR counts toward the repetition limit.
    void terminador(const Linha& l, qint64 n) {
        if (l.t == Terminador::CRLF) return;
        if (l.t == Terminador::Nenhum) {
            acha(P_SEM_TERMINADOR, Gravidade::Erro, Regra::Moldura, n, nullptr, QString(),
                 QStringLiteral("A ÚLTIMA LINHA NÃO TERMINA COM CR LF: O ARQUIVO PODE TER SIDO CORTADO"),
                 QStringLiteral("GERE O ARQUIVO DE NOVO OU TERMINE A LINHA COM CR LF"));
            return;
        }
        const bool lf = l.t == Terminador::LF;
        achaSe(lf ? P_TERMINADOR_LF : P_TERMINADOR_CR, nullptr, n, [&] {
            acha(lf ? P_TERMINADOR_LF : P_TERMINADOR_CR, Gravidade::Erro, Regra::Moldura, n, nullptr, QString(),
                 lf ? QStringLiteral("LINHA TERMINADA SÓ POR LF (FIM DE LINHA DO LINUX); O SIGA PEDE CR LF")
                    : QStringLiteral("LINHA TERMINADA SÓ POR CR; O SIGA PEDE CR LF"),
                 QStringLiteral("SALVE O ARQUIVO COM FIM DE LINHA DO WINDOWS (CR LF) OU GERE-O DE NOVO"));
        });
    }

    // Caracteres de controle e codificação.
    void bytesDaLinha(const Linha& l, qint64 n) {
        const auto* p = reinterpret_cast<const unsigned char*>(l.d);
        unsigned char estranho = 0;
        // A quick pass first: a line made only of printable ASCII returns without the per-byte
        // loop.
        for (qsizetype i = 0; i < l.n; ++i) estranho |= (unsigned char)((p[i] < 0x20) | (p[i] >= 0x7F));
        if (!estranho) return;
        bool utf8 = false;
        for (qsizetype i = 0; i < l.n; ++i) {
            const unsigned char c = p[i];
            // Control bytes here are C0 and DEL; bytes 80-9F are Windows-1252 characters unless
            // undefined.
            if (c < 0x20 || c == 0x7F) {
                const CampoLeiaute* campo = campoNaPosicao(int(i) + 1, n);
                achaSe(P_CONTROLE, campo, n, [&] {
                    acha(P_CONTROLE, Gravidade::Erro, Regra::Moldura, n, campo, QString(),
                         QStringLiteral("CARACTERE DE CONTROLE (CÓDIGO %1) NA POSIÇÃO %2").arg(int(c)).arg(i + 1),
                         QStringLiteral("TROQUE O CARACTERE POR UM BRANCO (TABULAÇÕES E QUEBRAS NÃO SÃO ACEITAS DENTRO DO REGISTRO)"));
                });
            } else if (c >= 0x80) {
                // A valid multi-byte UTF-8 sequence is skipped whole and marks the line as UTF-8.
                // A high byte that starts no sequence is a Windows-1252 character, and an error
                // only when undefined.
                const int seq = sequenciaUtf8(p + i, l.n - i);
                if (seq > 0) {
                    utf8 = true;
                    i += seq - 1;
                } else if (indefinido1252(c)) {
                    const CampoLeiaute* campo = campoNaPosicao(int(i) + 1, n);
                    achaSe(P_FORA_1252, campo, n, [&] {
                        acha(P_FORA_1252, Gravidade::Erro, Regra::Moldura, n, campo, QString(),
                             QStringLiteral("BYTE %1 SEM CARACTERE NO WINDOWS-1252, NA POSIÇÃO %2")
                                 .arg(QString::number(c, 16).toUpper())
                                 .arg(i + 1),
                             QStringLiteral("TROQUE O CARACTERE POR UMA LETRA SEM ACENTO OU UM BRANCO"));
                    });
                }
            }
        }
        // At most one UTF-8 finding per line, however many sequences the line has.
        if (utf8)
            achaSe(P_UTF8, nullptr, n, [&] {
                acha(P_UTF8, Gravidade::Erro, Regra::Moldura, n, nullptr, texto(l.d, qMin<qsizetype>(l.n, 60)),
                     QStringLiteral("TEXTO EM UTF-8: O SIGA LÊ WINDOWS-1252, E CADA LETRA ACENTUADA OCUPA DOIS CARACTERES"),
                     QStringLiteral("SALVE O ARQUIVO NA CODIFICAÇÃO WINDOWS-1252 (ANSI) OU GERE-O DE NOVO"));
            });
    }

    const CampoLeiaute* campoNaPosicao(int posicao, qint64 n) const {
        if (n == 1) return LeiauteCabecalho().campoNaPosicao(posicao);
        return m_arq.leiaute ? m_arq.leiaute->campoNaPosicao(posicao) : nullptr;
    }

    void cabecalho(const Linha& l) {
        const Leiaute& cab = LeiauteCabecalho();
        const auto campo = [&](int i) { return &cab.campos[i]; };
        // Returns the field's bytes clipped to the line, or empty when the field starts past the
        // end, so a short header still gets values in its findings.
        const auto valor = [&](int i) {
            const CampoLeiaute& c = cab.campos[i];
            return c.inicio - 1 < l.n ? texto(l.d + c.inicio - 1, qMin<qsizetype>(c.largura, l.n - c.inicio + 1)) : QString();
        };
        const QString refazer = QStringLiteral("GERE O ARQUIVO DE NOVO; O CABEÇALHO É ESCRITO PELO PROGRAMA");
        // A first line not starting with "0" is not checked as a header; m_anterior stays 1, so
        // numbering still expects 2 next.
        if (l.n < 1 || l.d[0] != '0') {
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(0), valor(0),
                 QStringLiteral("A PRIMEIRA LINHA NÃO É UM CABEÇALHO (TIPO 0)"), refazer);
            return;
        }
        // A wrong length is reported once. At 152 bytes or more the fields through the entity are
        // still checked; the record number is checked only at full length.
        if (l.n != TAMANHO_CABECALHO) {
            acha(P_CAB_TAMANHO, Gravidade::Erro, Regra::Moldura, 1, nullptr, QString(),
                 QStringLiteral("CABEÇALHO COM %1 CARACTERES; O CABEÇALHO TEM %2").arg(l.n).arg(TAMANHO_CABECALHO), refazer);
            if (l.n < 152) return;
        }
        const char* d = l.d;
        // Nome: o do arquivo sem a extensão, nos 15 caracteres.
        QString esperado = m_arq.nome;
        // Example: file Empenho.txt expects "Empenho" in positions 2-16, compared without regard
        // to case.
        if (esperado.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) esperado.chop(4);
        esperado = esperado.left(15);
        const QString nome = valor(1).trimmed();
        if (nome.compare(esperado, Qt::CaseInsensitive) != 0)
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(1), valor(1),
                 QStringLiteral("O NOME NO CABEÇALHO (%1) NÃO É O DO ARQUIVO (%2)").arg(nome, esperado),
                 QStringLiteral("RENOMEIE O ARQUIVO PARA O NOME DO CABEÇALHO OU GERE-O DE NOVO"));
        // Positions 17-26 must read DD/MM/AAAA and be a real calendar date.
        const char* dt = d + 16;
        if (!(soDigitos(dt, 2) && dt[2] == '/' && soDigitos(dt + 3, 2) && dt[5] == '/' && soDigitos(dt + 6, 4) &&
              dataValida(numero(dt, 2), numero(dt + 3, 2), numero(dt + 6, 4))))
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(2), valor(2),
                 QStringLiteral("DATA DA GERAÇÃO INVÁLIDA (DD/MM/AAAA)"), refazer);
        // Positions 27-34 must read HH:MM:SS, with the hour below 24 and the minutes and seconds
        // below 60.
        const char* hr = d + 26;
        if (!(soDigitos(hr, 2) && hr[2] == ':' && soDigitos(hr + 3, 2) && hr[5] == ':' && soDigitos(hr + 6, 2) &&
              numero(hr, 2) < 24 && numero(hr + 3, 2) < 60 && numero(hr + 6, 2) < 60))
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(3), valor(3),
                 QStringLiteral("HORA DA GERAÇÃO INVÁLIDA (HH:MM:SS)"), refazer);
        if (std::memcmp(d + 34, "   1", 4) != 0)
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(4), valor(4),
                 QStringLiteral("A CONSTANTE DO CABEÇALHO DEVIA SER \"   1\""), refazer);
        if (std::memcmp(d + 38, "SIGA      ", 10) != 0)
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(5), valor(5),
                 QStringLiteral("O NOME DO SISTEMA NO CABEÇALHO DEVIA SER \"SIGA\""), refazer);
        bool vazio = false;
        const qint64 ug = valorN(d + 48, 4, &vazio);
        if (ug < 0 || vazio) {
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(6), valor(6),
                 QStringLiteral("UNIDADE GESTORA DO CABEÇALHO EM BRANCO OU NÃO NUMÉRICA"),
                 QStringLiteral("GERE O ARQUIVO DE NOVO COM O CÓDIGO DA UNIDADE GESTORA NO TCM"));
        } else {
            // The header's unit becomes the reference for every UnidadeGestora field in this
            // file's details.
            m_unidade = QString::number(ug);
            m_unidadeNumero = ug;
            // Compared only when the folder vote produced a unit. Both sides pass through valorN
            // and QString::number, so "0012" in the header matches a vote of "12".
            if (!m_pasta.unidade.isEmpty() && m_unidade != m_pasta.unidade)
                acha(P_CAB_UNIDADE, Gravidade::Erro, Regra::Moldura, 1, campo(6), valor(6),
                     QStringLiteral("ARQUIVO DA UNIDADE GESTORA %1; OS DEMAIS ARQUIVOS DA PASTA SÃO DA %2")
                         .arg(m_unidade, m_pasta.unidade),
                     QStringLiteral("RETIRE O ARQUIVO DA PASTA OU GERE-O DE NOVO PARA A UNIDADE %1").arg(m_pasta.unidade));
        }
        const QString entidade = valor(7).trimmed();
        if (entidade.isEmpty())
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(7), valor(7),
                 QStringLiteral("NOME DA ENTIDADE EM BRANCO NO CABEÇALHO"), refazer);
        else if (!m_pasta.entidade.isEmpty() && entidade != m_pasta.entidade)
            acha(P_CAB_ENTIDADE, Gravidade::Erro, Regra::Moldura, 1, campo(7), valor(7).trimmed(),
                 QStringLiteral("ENTIDADE DIFERENTE DA DOS DEMAIS ARQUIVOS DA PASTA (%1)").arg(m_pasta.entidade),
                 QStringLiteral("RETIRE O ARQUIVO DA PASTA OU GERE-O DE NOVO PARA A MESMA ENTIDADE"));
        if (l.n >= TAMANHO_CABECALHO && std::memcmp(d + 152, "         1", 10) != 0)
            acha(P_CAB_CAMPO, Gravidade::Erro, Regra::Moldura, 1, campo(8), valor(8),
                 QStringLiteral("O CABEÇALHO DEVIA SER O REGISTRO NÚMERO 1"), refazer);
        // Set after a header, so the first detail is expected to be number 2.
        m_anterior = 1;
    }

    void rodape(const Linha& l, qint64 n) {
        // Set before validation, so even a malformed trailer makes every later line an error.
        m_rodape = true;
        const QString valor = texto(l.d, qMin<qsizetype>(l.n, 40));
        bool vazio = false;
        // Exactly 11 bytes: "9" followed by the count right-aligned in 10 positions. The count
        // includes header and trailer, so a header, three details and the trailer give 5.
        const qint64 total = l.n == 11 ? valorN(l.d + 1, 10, &vazio) : -1;
        if (l.n != 11 || total < 0 || vazio) {
            acha(P_RODAPE, Gravidade::Erro, Regra::Moldura, n, nullptr, valor,
                 QStringLiteral("REGISTRO FINAL FORA DO PADRÃO: \"9\" E O TOTAL DE REGISTROS EM 10 POSIÇÕES (11 CARACTERES)"),
                 QStringLiteral("ESCREVA O REGISTRO FINAL COMO \"9\" E O TOTAL ALINHADO À DIREITA, OU GERE O ARQUIVO DE NOVO"));
            return;
        }
        if (total != n)
            acha(P_RODAPE, Gravidade::Erro, Regra::Moldura, n, nullptr, valor,
                 QStringLiteral("O REGISTRO FINAL DIZ %1 REGISTROS; O ARQUIVO TEM %2 (CABEÇALHO E FINAL INCLUÍDOS)").arg(total).arg(n),
                 QStringLiteral("CORRIJA O TOTAL DO REGISTRO FINAL PARA %1 OU GERE O ARQUIVO DE NOVO").arg(n));
    }

    void detalhe(const Linha& l, qint64 n) {
        const Leiaute* lei = m_arq.leiaute;
        // A wrong type is reported, but the line is still numbered and measured; its fields are
        // skipped below.
        if (l.n == 0 || l.d[0] != '1') {
            acha(P_TIPO, Gravidade::Erro, Regra::Moldura, n, lei ? &lei->campos[0] : nullptr,
                 texto(l.d, qMin<qsizetype>(l.n, 1)),
                 QStringLiteral("TIPO DE REGISTRO \"%1\" DESCONHECIDO; OS DETALHES COMEÇAM COM \"1\"").arg(texto(l.d, qMin<qsizetype>(l.n, 1))),
                 QStringLiteral("CORRIJA O PRIMEIRO CARACTERE DA LINHA OU GERE O ARQUIVO DE NOVO"));
        }
        // O número do registro, nas 10 últimas posições, com ou sem o tamanho certo.
        const CampoLeiaute* campoNumero = lei ? &lei->campos.last() : nullptr;
        // For any line of 11 bytes or more, the number is read from the last 10 bytes, so
        // numbering is checked even on lines of the wrong size.
        if (l.n >= 11) {
            bool vazio = false;
            const qint64 numeroLido = valorN(l.d + l.n - 10, 10, &vazio);
            if (numeroLido < 0 || vazio) {
                acha(P_NUMERO, Gravidade::Erro, Regra::Moldura, n, campoNumero, texto(l.d + l.n - 10, 10),
                     QStringLiteral("NÚMERO DO REGISTRO INVÁLIDO (ESPERADO %1)").arg(m_anterior + 1),
                     QStringLiteral("ESCREVA %1 ALINHADO À DIREITA NAS 10 ÚLTIMAS POSIÇÕES").arg(m_anterior + 1));
                // An unreadable number still moves the expected number on by one, so the next line
                // is not blamed as well.
                ++m_anterior;
            } else {
                // Example: after 4, reading 7 reports 5 and 6 missing, reading 6 reports 5
                // missing, and a number of 4 or less is repeated or out of order. The expected
                // number then follows the number read.
                if (numeroLido != m_anterior + 1) {
                    const QString erro =
                        numeroLido > m_anterior + 1
                            ? QStringLiteral("REGISTRO NÚMERO %1 DEPOIS DO %2: %3 FORA DA SEQUÊNCIA")
                                  .arg(numeroLido)
                                  .arg(m_anterior)
                                  .arg(numeroLido == m_anterior + 2 ? QStringLiteral("FALTA O %1").arg(m_anterior + 1)
                                                                    : QStringLiteral("FALTAM DO %1 AO %2").arg(m_anterior + 1).arg(numeroLido - 1))
                            : QStringLiteral("REGISTRO NÚMERO %1 DEPOIS DO %2: NÚMERO REPETIDO OU FORA DE ORDEM").arg(numeroLido).arg(m_anterior);
                    acha(P_SEQUENCIA, Gravidade::Erro, Regra::Moldura, n, campoNumero, texto(l.d + l.n - 10, 10), erro,
                         QStringLiteral("NUMERE OS REGISTROS EM SEQUÊNCIA (2, 3, ...) A PARTIR DO CABEÇALHO, OU GERE O ARQUIVO DE NOVO"));
                }
                m_anterior = numeroLido;
            }
        }
        // Without a layout, the first detail's length becomes the expected length; that first
        // detail itself is not checked.
        const int esperado = lei ? lei->tamanho : m_tamanhoSemLeiaute;
        if (!lei && m_tamanhoSemLeiaute == 0) m_tamanhoSemLeiaute = int(l.n);
        if (esperado > 0 && l.n != esperado) {
            acha(P_TAMANHO, Gravidade::Erro, Regra::Moldura, n, nullptr, QString(),
                 lei ? QStringLiteral("LINHA COM %1 CARACTERES; O REGISTRO DE %2 TEM %3").arg(l.n).arg(lei->catalogo).arg(esperado)
                     : QStringLiteral("LINHA COM %1 CARACTERES; AS DEMAIS TÊM %2").arg(l.n).arg(esperado),
                 QStringLiteral("COMPLETE OU CORTE A LINHA PARA %1 CARACTERES: UM CAMPO EDITADO PERDEU OU GANHOU POSIÇÕES").arg(esperado));
            return;  // os campos estão fora do lugar
        }
        // Fields are read only on a line of the right length that starts with "1", so every offset
        // is inside the line.
        if (lei && l.n > 0 && l.d[0] == '1') campos(*lei, l.d, n);
    }

    // Regra 2 e a coleta das chaves e valores das regras 3 e 4.
    void campos(const Leiaute& lei, const char* d, qint64 n) {
        qint64 empenho = -1;
        int campoEmpenho = -1;
        int anoEmpenho = 0;
        char tipoMovimento = 0;
        bool restos = false;
        Papel papelValor = Papel::Nenhum;
        qint64 valor = -1;
        // The list of fields to visit is built on the first checked detail and reused for the rest
        // of the file.
        if (m_visitar.isEmpty()) {
            // Só os campos com algo a conferir: um texto X sem papel não tem.
            for (int i = lei.primeiroDetalhe(); i <= lei.ultimoDetalhe(); ++i) {
                const CampoLeiaute& c = lei.campos[i];
                if (c.papel != Papel::Nenhum || (c.notacao != Notacao::X && c.notacao != Notacao::E)) m_visitar << i;
            }
        }
        for (const int i : std::as_const(m_visitar)) {
            const CampoLeiaute& c = lei.campos[i];
            const char* v = d + c.inicio - 1;
            const int w = c.largura;
            // A value outside its notation skips the role checks of that field.
            if (!notacao(c, v, n)) continue;
            switch (c.papel) {
            case Papel::Reservado:
                if (!soBrancos(v, w))
                    achaSe(P_RESERVADO, &c, n, [&] {
                        acha(P_RESERVADO, Gravidade::Aviso, Regra::Campos, n, &c, texto(v, w),
                             QStringLiteral("CAMPO RESERVADO COM TEXTO; O LEIAUTE O DEIXA EM BRANCO"),
                             QStringLiteral("APAGUE O TEXTO DESTAS POSIÇÕES (FICAM BRANCOS)"));
                    });
                break;
            case Papel::Nenhum:
            case Papel::TipoRegistro:
            case Papel::NumeroRegistro:
                break;
            case Papel::UnidadeGestora: {
                bool vazio = false;
                const qint64 ug = valorN(v, w, &vazio);
                // Skipped when the header gave no numeric unit; a blank field counts as different.
                if (m_unidadeNumero >= 0 && (vazio || ug != m_unidadeNumero))
                    achaSe(P_UNIDADE, &c, n, [&] {
                        acha(P_UNIDADE, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                             QStringLiteral("UNIDADE GESTORA DIFERENTE DA DO CABEÇALHO (%1)").arg(m_unidade),
                             QStringLiteral("ESCREVA A UNIDADE DO CABEÇALHO NESTE CAMPO OU GERE O ARQUIVO DE NOVO"));
                    });
                break;
            }
            case Papel::Exercicio:
                // Skipped while the folder year is unknown.
                if (m_pasta.ano > 0 && !(soDigitos(v, 4) && numero(v, 4) == m_pasta.ano))
                    achaSe(P_ANO, &c, n, [&] {
                        acha(P_ANO, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                             QStringLiteral("ANO FORA DO EXERCÍCIO DA PASTA (%1)").arg(m_pasta.ano),
                             QStringLiteral("CONFIRA SE O ARQUIVO É DESTA PASTA; SE FOR, GERE-O DE NOVO PARA %1").arg(m_pasta.ano));
                    });
                break;
            case Papel::Competencia:
            case Papel::AnoMes:
                competencia(c, v, n);
                break;
            case Papel::AnoEmpenho:
                // The last four characters of the field are taken as the year, when they are
                // digits.
                if (soDigitos(v + w - 4, 4)) anoEmpenho = numero(v + w - 4, 4);
                break;
            case Papel::ChaveEmpenho:
            case Papel::RefEmpenho: {
                bool vazio = false;
                const qint64 e = valorN(v, w, &vazio);
                // A blank or non-numeric number is ignored; if a layout has more than one such
                // field, the last valid one is kept.
                if (e >= 0 && !vazio) {
                    empenho = e;
                    campoEmpenho = i;
                }
                break;
            }
            case Papel::ChaveLicitacao:
            case Papel::ChaveContrato:
            case Papel::ChaveConvenio:
            case Papel::ChaveObra: {
                const QByteArray k = QByteArray(v, w).trimmed();
                // Stored in the file's own set, which is merged into the Contexto between the
                // phases.
                if (!k.isEmpty()) m_r.definidas[int(chaveDefinida(c.papel))].insert(k);
                break;
            }
            case Papel::RefLicitacao:
            case Papel::RefContrato:
            case Papel::RefConvenio:
            case Papel::RefObra: {
                // Sem cópia: só uma referência não achada é guardada.
                int a = 0, b = w;
                while (a < b && v[a] == ' ') ++a;
                while (b > a && v[b - 1] == ' ') --b;
                // Only the trimmed bytes are looked at; referencia copies them if the citation
                // stays unresolved.
                if (b > a) referenciaChave(chaveReferida(c.papel), c, i, QByteArray::fromRawData(v + a, b - a), n);
                break;
            }
            case Papel::FonteTCM:
            case Papel::ReceitaTCM:
            case Papel::DespesaTCM:
                codigoTCM(c, v, n);
                break;
            case Papel::TipoMovimento:
                tipoMovimento = v[0];
                break;
            case Papel::TipoPagamento:
                // Type "2" marks a payment of restos a pagar, which is excluded after the loop.
                restos = v[0] == '2';
                break;
            case Papel::ValorEmpenhado:
            case Papel::ValorMovimento:
            case Papel::ValorLiquidado:
            case Papel::ValorPago:
                papelValor = c.papel;
                // With several value fields the last one wins. valorN gives -1 for text that is
                // not blanks followed by digits, and then nothing is summed.
                valor = valorN(v, w);
                break;
            }
        }
        // Depois do laço: o ano do empenho e o tipo do pagamento podem vir depois do número.
        // Um pagamento de restos a pagar é de um empenho de outro exercício, fora de EMPENHO.
        if (empenho < 0 || restos) return;
        const CampoLeiaute& c = lei.campos[campoEmpenho];
        // In EMPENHO itself the number and its committed value are only collected; a value that is
        // missing or not positive counts as 0.
        if (c.papel == Papel::ChaveEmpenho) {
            m_r.empenhados.emplace_back(empenho, papelValor == Papel::ValorEmpenhado && valor > 0 ? valor : 0);
            return;
        }
        // Só os empenhos que estão em EMPENHO de alguma pasta somam para a regra 4.
        const IndiceEmpenhos::Posicao* pos = m_ctx.indice.procura(empenho);
        // A number missing from the index has an empty mask, so achaEmpenho never finds it.
        const Mascara m = pos ? pos->pastas : 0;
        const int e = pos ? pos->valor : -1;
        // Not found within the month window, so it becomes a pending citation carrying the
        // record's empenho year, which is checked against the folder year later.
        if (!achaEmpenho(m)) referencia(Chave::Empenho, c, campoEmpenho, QByteArray::number(empenho), n, anoEmpenho);
        // Sums whenever the number is in any folder's EMPENHO, whatever its month.
        if (e >= 0 && papelValor != Papel::Nenhum && valor >= 0)
            m_ctx.soma(e, papelValor, tipoMovimento, valor, m_indice, m_indiceArquivo, n);
    }

    // O empenho está em EMPENHO de uma pasta do mesmo mês ou de um anterior (ou de uma pasta de
    // mês desconhecido).
    bool achaEmpenho(Mascara m) const {
        // Walks the set bits. Example: this folder is 2024/03 and the number is in folders of
        // 2024/01 and 2024/05; the 2024/01 folder is enough. An unknown month on either side
        // counts as a match.
        const int ano = m_ctx.anos[m_indice], mes = m_ctx.meses[m_indice];
        for (int k = 0; m != 0 && k < MAXIMO_PASTAS; ++k, m >>= 1)
            if ((m & 1) && (mes == 0 || m_ctx.meses[k] == 0 || (m_ctx.anos[k] == ano && m_ctx.meses[k] <= mes))) return true;
        return false;
    }

    void referenciaChave(Chave chave, const CampoLeiaute& c, int indice, const QByteArray& valor, qint64 n) {
        // The mask of folders that define this value; empty when none does.
        Mascara m = m_ctx.definidas[int(chave)].value(valor);
        bool achou = false;
        // Same-month windows accept a definition in this folder, or in another folder with the
        // same known year and month; other windows accept any folder.
        if (c.janela == Janela::MesmoMes || c.janela == Janela::MesmoMesAdjudicada) {
            const int ano = m_ctx.anos[m_indice], mes = m_ctx.meses[m_indice];
            for (int k = 0; m != 0 && !achou; ++k, m >>= 1)
                achou = (m & 1) && (k == m_indice || (mes > 0 && m_ctx.anos[k] == ano && m_ctx.meses[k] == mes));
        } else {
            achou = m != 0;
        }
        if (!achou) referencia(chave, c, indice, valor, n, 0);
    }

    void referencia(Chave chave, const CampoLeiaute& c, int indice, const QByteArray& valor, qint64 n, int anoEmpenho) {
        // The key is one byte for the kind ('0' + kind) followed by the value, so equal values of
        // different kinds stay apart.
        Referencia& r = m_r.pendentes[char('0' + int(chave)) + valor];
        if (r.vezes++ == 0) {
            r.chave = chave;
            r.janela = c.janela;
            r.valor = QByteArray(valor.constData(), valor.size());  // o valor pode apontar para o bloco lido
            r.campo = indice;
            r.registro = n;
            r.anoEmpenho = anoEmpenho;
        } else if (anoEmpenho != 0 && r.anoEmpenho != anoEmpenho) {
            // Empenhos de anos diferentes com o mesmo número: vale o do ano da pasta.
            if (anoEmpenho == m_pasta.ano) r.anoEmpenho = anoEmpenho;
        }
    }

    // A notação do campo; falso quando o valor não está nela (os papéis não são conferidos).
    bool notacao(const CampoLeiaute& c, const char* v, qint64 n) {
        const int w = c.largura;
        switch (c.notacao) {
        case Notacao::X:
        case Notacao::E:
            return true;
        // Optional leading blanks, then digits up to the end. Examples at width 4: "  12" passes,
        // "12  " is an alignment error, and " 1A2" is a non-digit error. A field whose alternative
        // notation is X accepts anything.
        case Notacao::N: {
            int i = 0;
            while (i < w && v[i] == ' ') ++i;
            int j = i;
            while (j < w && digito(v[j])) ++j;
            if (j == w) return true;
            if (c.temAlternativa && c.alternativa == Notacao::X) return true;
            bool letra = false;
            for (int k = i; k < w; ++k) letra = letra || (v[k] != ' ' && !digito(v[k]));
            achaSe(letra ? P_NUMERICO : P_ALINHAMENTO, &c, n, [&] {
                acha(letra ? P_NUMERICO : P_ALINHAMENTO, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                     letra ? QStringLiteral("CARACTERE QUE NÃO É DÍGITO EM CAMPO NUMÉRICO %1").arg(c.textoNotacao())
                           : QStringLiteral("CAMPO NUMÉRICO %1 FORA DO ALINHAMENTO: OS DÍGITOS FICAM À DIREITA, BRANCOS À ESQUERDA")
                                 .arg(c.textoNotacao()),
                     QStringLiteral("ESCREVA SÓ DÍGITOS, ALINHADOS À DIREITA NAS %1 POSIÇÕES").arg(w));
            });
            return false;
        }
        // Every position must be a digit; a blank is an error too.
        case Notacao::V:
        case Notacao::Z:
            if (soDigitos(v, w)) return true;
            achaSe(c.notacao == Notacao::V ? P_VALOR : P_ZEROS, &c, n, [&] {
                acha(c.notacao == Notacao::V ? P_VALOR : P_ZEROS, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                     c.notacao == Notacao::V
                         ? QStringLiteral("VALOR %1 COM CARACTERE QUE NÃO É DÍGITO: O VALOR VAI EM CENTAVOS, SÓ DÍGITOS, SEM SINAL NEM VÍRGULA")
                               .arg(c.textoNotacao())
                         : QStringLiteral("CAMPO %1 COM CARACTERE QUE NÃO É DÍGITO").arg(c.textoNotacao()),
                     QStringLiteral("ESCREVA %1 DÍGITOS, COM ZEROS À ESQUERDA").arg(w));
            });
            return false;
        // Dates always take 8 positions as DDMMAAAA. All blanks pass unless the field is required.
        case Notacao::D: {
            if (soBrancos(v, 8)) {
                if (!c.obrigatorio) return true;
                achaSe(P_DATA_BRANCO, &c, n, [&] {
                    acha(P_DATA_BRANCO, Gravidade::Erro, Regra::Campos, n, &c, texto(v, 8),
                         QStringLiteral("DATA EM BRANCO NUM CAMPO QUE O LEIAUTE NÃO DEIXA VAZIO"),
                         QStringLiteral("INFORME A DATA (DDMMAAAA) NO CADASTRO DE ORIGEM E GERE O ARQUIVO DE NOVO"));
                });
                return false;
            }
            if (soDigitos(v, 8) && dataValida(numero(v, 2), numero(v + 2, 2), numero(v + 4, 4))) return true;
            achaSe(P_DATA, &c, n, [&] {
                acha(P_DATA, Gravidade::Erro, Regra::Campos, n, &c, texto(v, 8),
                     QStringLiteral("DATA INEXISTENTE OU FORA DO FORMATO DDMMAAAA"),
                     QStringLiteral("CORRIJA A DATA NO CADASTRO DE ORIGEM (DIA, MÊS E ANO DE CALENDÁRIO) E GERE O ARQUIVO DE NOVO"));
            });
            return false;
        }
        }
        return true;
    }

    void competencia(const CampoLeiaute& c, const char* v, qint64 n) {
        const int w = c.largura;
        // N(6) ou X(6): aaaamm nos seis caracteres.
        const bool vazio = soBrancos(v, w);
        // A blank AnoMes is allowed; a blank Competencia is not.
        if (vazio && c.papel == Papel::AnoMes) return;
        // Valid means width 6, six digits and a month from 01 to 12; for example, 202413 fails.
        const bool valida = w == 6 && soDigitos(v, 6) && numero(v + 4, 2) >= 1 && numero(v + 4, 2) <= 12;
        if (!valida) {
            achaSe(P_COMPETENCIA, &c, n, [&] {
                acha(P_COMPETENCIA, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                     QStringLiteral("ANO E MÊS (AAAAMM) INVÁLIDOS"),
                     QStringLiteral("ESCREVA O ANO COM QUATRO DÍGITOS E O MÊS DE 01 A 12"));
            });
            return;
        }
        // Only Competencia is compared with the folder, and only when the folder year is known.
        // With the month unknown only the year must match. Example: folder 2024/03 rejects both
        // 202402 and 202503.
        if (c.papel != Papel::Competencia || m_pasta.ano == 0) return;
        const int ano = numero(v, 4), mes = numero(v + 4, 2);
        const bool foraDoMes = m_pasta.mes > 0 && (ano != m_pasta.ano || mes != m_pasta.mes);
        if (ano != m_pasta.ano || foraDoMes)
            achaSe(P_COMPETENCIA_MES, &c, n, [&] {
                const QString pasta = m_pasta.mes > 0 ? QStringLiteral("%1%2").arg(m_pasta.ano).arg(m_pasta.mes, 2, 10, QChar('0'))
                                                      : QString::number(m_pasta.ano);
                acha(P_COMPETENCIA_MES, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                     m_pasta.mes > 0 ? QStringLiteral("COMPETÊNCIA FORA DO MÊS DA PASTA (%1)").arg(pasta)
                                     : QStringLiteral("COMPETÊNCIA FORA DO EXERCÍCIO DA PASTA (%1)").arg(pasta),
                     QStringLiteral("CONFIRA SE O ARQUIVO É DESTA PASTA; SE FOR, GERE-O DE NOVO PARA O MÊS %1").arg(pasta));
            });
    }

    void codigoTCM(const CampoLeiaute& c, const char* v, qint64 n) {
        if (!m_tab.carregadas) return;
        const int w = c.largura;
        QByteArray digitos;
        // Keeps every digit and drops other characters, so "1.2-3" gives "123"; a field with no
        // digits is skipped.
        for (int i = 0; i < w; ++i)
            if (digito(v[i])) digitos += v[i];
        if (digitos.isEmpty()) return;
        bool existe = true;
        Problema p = P_FONTE;
        QString tabela;
        if (c.papel == Papel::FonteTCM) {
            // The source is compared as a number, so leading zeros make no difference; revenue and
            // expense codes are compared by their first eight digits.
            existe = m_tab.fontes.contains(digitos.toLongLong());
            tabela = QStringLiteral("FONTE DE RECURSO");
        } else if (c.papel == Papel::ReceitaTCM) {
            p = P_RECEITA;
            existe = m_tab.receitas.contains(digitos.left(8));
            tabela = QStringLiteral("ESPECIFICAÇÃO DA RECEITA");
        } else {
            p = P_DESPESA;
            existe = m_tab.despesas.contains(digitos.left(8));
            tabela = QStringLiteral("ESPECIFICAÇÃO DA DESPESA");
        }
        if (existe) return;
        achaSe(p, &c, n, [&] {
            acha(p, Gravidade::Erro, Regra::Campos, n, &c, texto(v, w),
                 QStringLiteral("CÓDIGO %1 NÃO EXISTE NA TABELA \"%2\" DO TCM").arg(QString::fromLatin1(digitos), tabela),
                 c.papel == Papel::FonteTCM
                     ? QStringLiteral("RELACIONE A FONTE LOCAL À FONTE DO TCM NO MENU \"RELACIONAMENTO DAS TABELAS\" E GERE O ARQUIVO DE NOVO")
                     : QStringLiteral("RELACIONE O CÓDIGO LOCAL AO CÓDIGO DO TCM NO MENU \"RELACIONAMENTO DAS TABELAS\" E GERE O ARQUIVO DE NOVO"));
        });
    }

    // The folder, file, tables and context are held by reference and must outlive this object.
    const InfoPasta& m_pasta;
    const int m_indice;
    const ArquivoPasta& m_arq;
    const TabelasCodigos& m_tab;
    const int m_indiceArquivo;
    Contexto& m_ctx;
    // Always at least 1, as ConferePastas passes it.
    const int m_repeticoes;
    ResultadoArquivo m_r;
    // Occurrences per problem key; m_modelo holds the finding at the limit, and m_ultima the
    // record of the latest occurrence past it.
    QHash<int, int> m_vezes;
    QHash<int, Achado> m_modelo;
    QHash<int, qint64> m_ultima;
    QString m_unidade;
    qint64 m_unidadeNumero = -1;
    QVector<int> m_visitar;  // os campos do detalhe que a regra 2 lê
    // The number of the last record seen; it starts at 1 for the header.
    qint64 m_anterior = 1;
    bool m_rodape = false;
    // The detail length taken from the first detail when the file has no layout.
    int m_tamanhoSemLeiaute = 0;
    // Findings reported one by one; past the file limit the check stops.
    int m_individuais = 0;
    bool m_parado = false;
};

// ------------------------------------------------------------------ as pastas

void LePasta(InfoPasta& p) {
    // Lists the folder and keeps the .txt files that match a catalogue entry, in generation order;
    // an unreadable folder gets one finding and no files.
    const QFileInfo info(p.pasta);
    p.caminho = info.absoluteFilePath();
    const auto ilegivel = [&](const QString& motivo) {
        p.legivel = false;
        p.motivo = motivo;
        Achado a;
        a.gravidade = Gravidade::Erro;
        a.regra = Regra::Moldura;
        a.pasta = p.pasta;
        a.erro = QStringLiteral("A PASTA NÃO PODE SER LIDA: %1").arg(motivo);
        a.solucao = QStringLiteral("CONFIRA O CAMINHO E AS PERMISSÕES DA PASTA");
        p.achados << a;
    };
    if (!info.exists()) return ilegivel(QStringLiteral("NÃO EXISTE"));
    if (!info.isDir()) return ilegivel(QStringLiteral("NÃO É UMA PASTA"));
    QDir dir(p.caminho);
    if (!info.isReadable() || !dir.isReadable()) return ilegivel(QStringLiteral("SEM PERMISSÃO DE LEITURA"));
    // Hidden and system files are included; sorting by name makes the stable sort below give the
    // same order every time.
    const QFileInfoList entradas = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    p.legivel = true;
    QSet<QString> vistos;
    for (const QFileInfo& e : entradas) {
        const QString nome = e.fileName();
        if (!nome.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) continue;
        ArquivoPasta a;
        a.nome = nome;
        a.caminho = e.absoluteFilePath();
        a.tamanho = e.size();
        a.entrada = EntradaPorNome(nome);
        a.leiaute = LeiautePorNome(nome);
        // A name the catalogue does not know may still match a layout, whose catalogue name then
        // gives the entry.
        if (!a.entrada && a.leiaute) a.entrada = EntradaPorNome(a.leiaute->catalogo);
        Achado x;
        x.pasta = p.pasta;
        x.arquivo = nome;
        x.regra = Regra::Moldura;
        if (!a.entrada) {
            x.gravidade = Gravidade::Aviso;
            x.erro = QStringLiteral("ARQUIVO DESCONHECIDO: O NOME NÃO É DE UM ARQUIVO DO SIGA; NÃO FOI LIDO");
            x.solucao = QStringLiteral("RETIRE O ARQUIVO DA PASTA OU DÊ A ELE O NOME DO CATÁLOGO (POR EXEMPLO EMPENHO.TXT)");
            p.achados << x;
            continue;
        }
        const QString chave = Maiusculas(nome);
        // Both files are kept and checked; only the later one with the same upper-case name gets
        // this error.
        if (vistos.contains(chave)) {
            x.gravidade = Gravidade::Erro;
            x.erro = QStringLiteral("DOIS ARQUIVOS COM O MESMO NOME, SÓ COM MAIÚSCULAS E MINÚSCULAS DIFERENTES");
            x.solucao = QStringLiteral("DEIXE SÓ UM DELES NA PASTA");
            p.achados << x;
        }
        vistos.insert(chave);
        a.ordem = a.entrada->ordem;
        p.arquivos << a;
    }
    // Stable, so files with the same generation order stay in name order.
    std::stable_sort(p.arquivos.begin(), p.arquivos.end(),
                     [](const ArquivoPasta& a, const ArquivoPasta& b) { return a.ordem < b.ordem; });
    if (p.arquivos.isEmpty()) {
        Achado a;
        a.gravidade = Gravidade::Aviso;
        a.regra = Regra::Moldura;
        a.pasta = p.pasta;
        a.erro = QStringLiteral("NENHUM ARQUIVO DO SIGA NA PASTA");
        a.solucao = QStringLiteral("CONFIRA SE ESTA É A PASTA DOS ARQUIVOS GERADOS");
        p.achados << a;
    }
}

struct Tarefa {
    int pasta;
    int arquivo;
};

}  // namespace

ResultadoConferencia ConferePastas(const QStringList& pastasDadas, const OpcoesConferencia& opcoes,
                                   const std::function<void(const QString&, const QString&)>& progresso) {
    // Folders keep the order given. Unreadable ones stay in the list, with no files, so indexes
    // line up with the folders given.
    ResultadoConferencia res;
    QVector<InfoPasta> pastas;
    for (const QString& p : pastasDadas) {
        InfoPasta info;
        info.pasta = p;
        LePasta(info);
        if (!info.legivel) res.pastasIlegiveis << p;
        pastas << info;
    }
    // Folders past the 64th are dropped before any file is read, so each remaining folder has a
    // bit in the mask.
    const int np = int(qMin<qsizetype>(pastas.size(), MAXIMO_PASTAS));
    pastas.resize(np);
    for (InfoPasta& p : pastas)
        if (p.legivel) LeCabecalhos(p);

    // Loaded once and then only read, by every thread.
    const TabelasCodigos tabelas = CarregaTabelas(opcoes.pastaTabelas);
    res.tabelasConferidas = tabelas.carregadas;

    // A unidade e o exercício das pastas: os da maioria.
    {
        // Folders of unknown unit or year cast no vote.
        QStringList unidades, anos;
        for (const InfoPasta& p : pastas) {
            unidades << p.unidade;
            if (p.ano > 0) anos << QString::number(p.ano);
        }
        const QString unidade = maisVotado(unidades);
        const int ano = maisVotado(anos).toInt();
        QSet<QPair<int, int>> meses;
        for (InfoPasta& p : pastas) {
            const auto daPasta = [&](Gravidade g, const QString& erro, const QString& solucao) {
                Achado a;
                a.gravidade = g;
                a.regra = Regra::Moldura;
                a.pasta = p.pasta;
                a.erro = erro;
                a.solucao = solucao;
                p.achados << a;
            };
            if (!p.legivel) continue;
            if (!p.unidade.isEmpty() && !unidade.isEmpty() && p.unidade != unidade)
                daPasta(Gravidade::Erro,
                        QStringLiteral("PASTA DA UNIDADE GESTORA %1; AS DEMAIS PASTAS SÃO DA %2").arg(p.unidade, unidade),
                        QStringLiteral("CONFIRA SÓ PASTAS DA MESMA UNIDADE GESTORA JUNTAS"));
            if (p.ano > 0 && ano > 0 && p.ano != ano)
                daPasta(Gravidade::Erro, QStringLiteral("PASTA DO EXERCÍCIO %1; AS DEMAIS PASTAS SÃO DE %2").arg(p.ano).arg(ano),
                        QStringLiteral("CONFIRA SÓ PASTAS DO MESMO EXERCÍCIO JUNTAS"));
            // Two folders of the same month both add to the per-empenho sums, hence the warning;
            // the first folder of that month gets none.
            if (p.mes > 0) {
                if (meses.contains({p.ano, p.mes}))
                    daPasta(Gravidade::Aviso,
                            QStringLiteral("OUTRA PASTA DADA É DO MESMO MÊS (%1/%2): AS SOMAS POR EMPENHO CONTAM OS DOIS")
                                .arg(p.mes, 2, 10, QChar('0'))
                                .arg(p.ano),
                            QStringLiteral("DÊ UMA PASTA POR MÊS"));
                meses.insert({p.ano, p.mes});
            } else if (p.temCompetencia) {
                daPasta(Gravidade::Aviso, QStringLiteral("NÃO FOI POSSÍVEL SABER O MÊS DA PASTA: AS COMPETÊNCIAS NÃO FORAM CONFERIDAS"),
                        QStringLiteral("CONFIRA AS COMPETÊNCIAS (AAAAMM) DOS ARQUIVOS"));
            }
        }
    }
    // One reference text per folder, such as "2024/03", "2024", or empty when the year is unknown.
    for (const InfoPasta& p : pastas)
        res.referencias << (p.ano > 0 ? (p.mes > 0 ? QStringLiteral("%1/%2").arg(p.ano).arg(p.mes, 2, 10, QChar('0'))
                                                   : QString::number(p.ano))
                                      : QString());

    // Os arquivos, em paralelo, o maior primeiro, em duas fases: primeiro os donos das chaves
    // (EMPENHO, LICITACA, CONTRATO, CONVENIO, OBRA) de todas as pastas; depois os demais, que
    // procuram cada chave citada já ao ler o registro e só guardam as que não acharam. Assim a
    // memória fica nas chaves e nas somas por empenho, e não em cada referência lida.
    const auto dono = [](const ArquivoPasta& a) {
        if (!a.leiaute) return false;
        for (const CampoLeiaute& c : a.leiaute->campos)
            if (chaveDefinida(c.papel) != Chave::Nenhuma) return true;
        return false;
    };
    // One task list per phase, each task a folder index and a file index.
    QVector<Tarefa> fases[2];
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < pastas[i].arquivos.size(); ++j) fases[dono(pastas[i].arquivos[j]) ? 0 : 1].push_back({i, j});
    Contexto ctx;
    for (const InfoPasta& p : pastas) {
        ctx.anos << p.ano;
        ctx.meses << p.mes;
    }
    const auto chaveMes = [&](int i) { return pastas[i].ano * 100 + pastas[i].mes; };
    QVector<QVector<ResultadoArquivo>> resultados(np);
    for (int i = 0; i < np; ++i) resultados[i].resize(pastas[i].arquivos.size());
    // The thread count is the option when positive, otherwise the ideal thread count bounded to 1
    // through 4.
    int nLinhas = opcoes.linhas > 0 ? opcoes.linhas : qBound(1, QThread::idealThreadCount(), 4);
    for (QVector<Tarefa>& tarefas : fases) {
        // Largest files first, so the last tasks to start are short; the sort is stable, so equal
        // sizes keep folder and file order.
        std::stable_sort(tarefas.begin(), tarefas.end(), [&](const Tarefa& a, const Tarefa& b) {
            return pastas[a.pasta].arquivos[a.arquivo].tamanho > pastas[b.pasta].arquivos[b.arquivo].tamanho;
        });
        std::atomic<int> proxima{0};
        const auto trabalha = [&] {
            // The atomic counter hands each task to exactly one thread, which alone writes that
            // task's result slot.
            for (int t; (t = proxima++) < tarefas.size();) {
                const Tarefa& x = tarefas[t];
                const InfoPasta& p = pastas[x.pasta];
                const ArquivoPasta& a = p.arquivos[x.arquivo];
                if (progresso) progresso(p.pasta, a.nome);
                resultados[x.pasta][x.arquivo] =
                    ConferenteArquivo(p, x.pasta, a, x.arquivo, tabelas, ctx, qMax(1, opcoes.repeticoes)).confere();
            }
        };
        // Never more threads than tasks. The calling thread works too, so n = 1 starts no extra
        // thread.
        const int n = qMin(nLinhas, int(qMax<qsizetype>(1, tarefas.size())));
        std::vector<std::thread> linhas;
        for (int i = 1; i < n; ++i) linhas.emplace_back(trabalha);
        trabalha();
        for (std::thread& t : linhas) t.join();
        // After the second phase there is nothing to merge.
        if (&tarefas != &fases[0]) break;
        // Fim dos donos: as chaves e os empenhos de todas as pastas, para a segunda fase.
        qsizetype totalEmpenhos = 0;
        // Counting every collected number, duplicates included, makes the index at least twice the
        // number of distinct ones.
        for (const Tarefa& x : tarefas) totalEmpenhos += qsizetype(resultados[x.pasta][x.arquivo].empenhados.size());
        ctx.indice.reserva(totalEmpenhos);
        ctx.dados.reserve(size_t(totalEmpenhos));
        for (const Tarefa& x : tarefas) {
            ResultadoArquivo& r = resultados[x.pasta][x.arquivo];
            const Mascara bit = Mascara(1) << x.pasta;
            for (const auto& [numero, valor] : r.empenhados) {
                // insere returns the existing slot, or a new one whose position equals the current
                // size; that equality is how a new number is detected.
                IndiceEmpenhos::Posicao& pos = ctx.indice.insere(numero, int(ctx.dados.size()));
                if (pos.valor == int(ctx.dados.size())) ctx.dados.emplace_back().numero = numero;
                pos.pastas |= bit;
                DadosEmpenho& d = ctx.dados[size_t(pos.valor)];
                d.pastas |= bit;
                d.empenhado += valor;
                // The committed folder is the one with the earliest month; an empenho found in
                // folders 2024/02 and 2024/01 keeps 2024/01.
                if (d.pastaEmpenho < 0 || chaveMes(x.pasta) < chaveMes(d.pastaEmpenho)) d.pastaEmpenho = x.pasta;
            }
            // Freed once merged, like the sets of defined keys below.
            std::vector<std::pair<qint64, qint64>>().swap(r.empenhados);
            for (int k = 0; k < int(Chave::Nenhuma); ++k) {
                for (const QByteArray& v : std::as_const(r.definidas[k])) ctx.definidas[k][v] |= bit;
                r.definidas[k] = {};
            }
        }
    }

    // Regras 3 e 4: as referências que não acharam o dono e as somas por empenho.
    QSet<QPair<int, int>> mesesDados;
    // The months present among readable folders of known month.
    for (int i = 0; i < np; ++i)
        if (pastas[i].legivel && pastas[i].mes > 0) mesesDados.insert({pastas[i].ano, pastas[i].mes});
    // The latest year-month among folders of known month; 0 when there is none.
    int ultimoMes = 0;
    for (int i = 0; i < np; ++i)
        if (pastas[i].mes > 0) ultimoMes = qMax(ultimoMes, chaveMes(i));
    for (int i = 0; i < np; ++i) {
        for (const ResultadoArquivo& r : std::as_const(resultados[i])) {
            ++res.arquivos;
            res.registros += r.linhas;
            res.bytes += r.bytes;
        }
    }
    // Todos os meses de `de` a `ate` (aaaamm, do mesmo ano) estão entre as pastas dadas.
    const auto cobertos = [&](int de, int ate) {
        if (de <= 0 || ate <= 0 || de / 100 != ate / 100) return false;
        for (int m = de % 100; m <= ate % 100; ++m)
            if (!mesesDados.contains({de / 100, m})) return false;
        return true;
    };
    QVector<QVector<Achado>> depois(np);  // regras 3 e 4, depois dos achados de cada pasta
    for (int i = 0; i < np; ++i) {
        const InfoPasta& p = pastas[i];
        for (int j = 0; j < resultados[i].size(); ++j) {
            const ArquivoPasta& a = p.arquivos[j];
            // Na ordem dos registros: os primeiros aparecem um a um, os demais numa contagem.
            QVector<const Referencia*> refs;
            for (const Referencia& ref : std::as_const(resultados[i][j].pendentes)) refs << &ref;
            // Pending citations come out of a hash; sorting by record, field and value gives the
            // same order on every run.
            std::sort(refs.begin(), refs.end(), [](const Referencia* x, const Referencia* y) {
                return std::tie(x->registro, x->campo, x->valor) < std::tie(y->registro, y->campo, y->valor);
            });
            QHash<int, int> porGrupo;       // (campo, gravidade) -> achados
            QHash<int, Achado> ultimo;      // o último, modelo da contagem
            QHash<int, qint64> ocorrencias; // registros citando as referências contadas
            QVector<Achado> doArquivo;
            for (const Referencia* pr : refs) {
                const Referencia& ref = *pr;
                // An empenho citation is an error only with window AteOMes, and only when every
                // month from January to this folder's month was given; otherwise it is a warning.
                // For other keys only MesmoMes is an error.
                Gravidade g = Gravidade::Aviso;
                if (ref.chave == Chave::Empenho) {
                    // Um empenho de outro ano não está no EMPENHO deste exercício.
                    if (ref.anoEmpenho != 0 && p.ano > 0 && ref.anoEmpenho != p.ano) continue;
                    if (ref.janela == Janela::AteOMes && p.mes > 0 && cobertos(p.ano * 100 + 1, chaveMes(i)))
                        g = Gravidade::Erro;
                } else if (ref.janela == Janela::MesmoMes) {
                    g = Gravidade::Erro;
                }
                // The layout is present here, because only fields of a layout produce citations.
                const CampoLeiaute& c = a.leiaute->campos[ref.campo];
                Achado x;
                x.gravidade = g;
                x.regra = Regra::Referencias;
                x.pasta = p.pasta;
                x.arquivo = a.nome;
                x.registro = ref.registro;
                x.campo = c.numero;
                x.nomeCampo = c.nome;
                x.valor = QString::fromLatin1(ref.valor);
                const QString vezes = ref.vezes > 1 ? QStringLiteral(" (EM %1 REGISTROS DESTE ARQUIVO)").arg(ref.vezes) : QString();
                const QString dono = QString::fromLatin1(donoDaChave(ref.chave));
                const QString oque = QStringLiteral("%1 %2").arg(QString::fromUtf8(nomeDaChave(ref.chave)), x.valor);
                if (ref.janela == Janela::MesmoMes) {
                    x.erro = QStringLiteral("%1 NÃO ESTÁ EM %2 DA MESMA PASTA%3").arg(oque, dono, vezes);
                    x.solucao = QStringLiteral("INCLUA O REGISTRO EM %1 OU CORRIJA O NÚMERO NESTE ARQUIVO; GERE OS ARQUIVOS "
                                               "DO MÊS DE NOVO").arg(dono);
                } else if (ref.janela == Janela::MesmoMesAdjudicada) {
                    x.erro = QStringLiteral("%1 NÃO ESTÁ EM %2 DA MESMA PASTA: SÓ A LICITAÇÃO ADJUDICADA VAI PARA %2%3")
                                 .arg(oque, dono, vezes);
                    x.solucao = QStringLiteral("SE A LICITAÇÃO FOI ADJUDICADA, INFORME A DATA DE ADJUDICAÇÃO NO MÓDULO COMPRAS "
                                               "E GERE OS ARQUIVOS DO MÊS DE NOVO");
                } else if (g == Gravidade::Erro) {
                    x.erro = QStringLiteral("%1 NÃO ESTÁ EM %2 DE NENHUMA DAS PASTAS DADAS (DE JANEIRO ATÉ ESTE MÊS)%3")
                                 .arg(oque, dono, vezes);
                    x.solucao = QStringLiteral("INCLUA O REGISTRO EM %1 OU CORRIJA O NÚMERO NESTE ARQUIVO; GERE OS ARQUIVOS "
                                               "DO MÊS DE NOVO").arg(dono);
                } else {
                    x.erro = QStringLiteral("%1 NÃO ENCONTRADO EM %2 NAS PASTAS DADAS (PODE ESTAR NUM MÊS NÃO INFORMADO%3)%4")
                                 .arg(oque, dono,
                                      ref.chave == Chave::Empenho && ref.janela == Janela::Qualquer
                                          ? QStringLiteral(" OU SER DE OUTRA UNIDADE GESTORA")
                                          : QString(),
                                      vezes);
                    x.solucao = QStringLiteral("CONFIRA JUNTO COM AS PASTAS DOS MESES ANTERIORES: DÊ TODAS AS PASTAS DO ANO "
                                               "ATÉ ESTE MÊS");
                }
                // Grouped by field and severity. Past the limit, a group keeps its last finding as
                // the model and adds up the records that cite its values.
                const int grupo = ref.campo * 2 + (g == Gravidade::Erro ? 1 : 0);
                if (++porGrupo[grupo] <= qMax(1, opcoes.repeticoes)) {
                    doArquivo << x;
                } else {
                    ultimo[grupo] = x;
                    ocorrencias[grupo] += ref.vezes;
                }
            }
            QList<int> grupos = ultimo.keys();
            std::sort(grupos.begin(), grupos.end());
            for (const int grupo : grupos) {
                Achado x = ultimo.value(grupo);
                // Example: limit 3 and 8 citations in one group give a summary of 5 more numbers.
                const int mais = porGrupo.value(grupo) - qMax(1, opcoes.repeticoes);
                x.valor.clear();
                x.erro = QStringLiteral("E MAIS %1 NÚMERO%2 DESTE CAMPO NA MESMA SITUAÇÃO (EM %3 REGISTRO%4; O ÚLTIMO NA "
                                        "LINHA %5)")
                             .arg(mais)
                             .arg(mais == 1 ? QString() : QStringLiteral("S"))
                             .arg(ocorrencias.value(grupo))
                             .arg(ocorrencias.value(grupo) == 1 ? QString() : QStringLiteral("S"))
                             .arg(x.registro);
                doArquivo << x;
            }
            depois[i] += doArquivo;
            resultados[i][j].pendentes = {};
        }
    }
    QVector<QVector<Achado>> somasAchadas(np);
    for (const DadosEmpenho& s : ctx.dados) {
        const qint64 numero = s.numero;
        if (s.pastaEmpenho < 0) continue;
        // Net committed value is empenho plus reinforcements minus annulments. Example: 1000,00 +
        // 200,00 - 100,00 = 1100,00, so 1200,00 liquidated is a finding.
        const qint64 empenhado = s.empenhado + s.reforco - s.anulado;
        // Errors only when every month from the empenho's folder to the latest folder was given;
        // otherwise warnings, with a note that a month may be missing.
        const bool completo = cobertos(chaveMes(s.pastaEmpenho), ultimoMes);
        const auto achado = [&](int pasta, int arquivo, qint64 registro, Papel papel, const QString& valor, const QString& erro,
                                const QString& solucao) {
            const ArquivoPasta& a = pastas[pasta].arquivos[arquivo];
            Achado x;
            x.gravidade = completo ? Gravidade::Erro : Gravidade::Aviso;
            x.regra = Regra::Somas;
            x.pasta = pastas[pasta].pasta;
            x.arquivo = a.nome;
            x.registro = registro;
            // The reported field is the last one in the file's layout with the given role.
            for (const CampoLeiaute& c : a.leiaute->campos)
                if (c.papel == papel) {
                    x.campo = c.numero;
                    x.nomeCampo = c.nome;
                }
            x.valor = valor;
            x.erro = completo ? erro : erro + QStringLiteral(" NAS PASTAS DADAS (FALTA ALGUM MÊS ENTRE O EMPENHO E A ÚLTIMA PASTA)");
            x.solucao = solucao;
            somasAchadas[pasta] << x;
        };
        // Reported at the latest liquidation record; paid versus liquidated is handled the same
        // way at the latest payment record.
        if (s.liquidado > empenhado && s.pastaLiquidacao >= 0)
            achado(s.pastaLiquidacao, s.arquivoLiquidacao, s.regLiquidacao, Papel::ValorLiquidado, centavos(s.liquidado),
                   QStringLiteral("EMPENHO %1: LIQUIDADO %2 MAIOR QUE O EMPENHADO %3 (EMPENHO %4, REFORÇOS %5, ANULAÇÕES %6)")
                       .arg(numero)
                       .arg(centavos(s.liquidado), centavos(empenhado), centavos(s.empenhado), centavos(s.reforco),
                            centavos(s.anulado)),
                   QStringLiteral("CONFIRA AS LIQUIDAÇÕES E AS ANULAÇÕES DO EMPENHO NO MÓDULO CONTAS E GERE OS ARQUIVOS DE NOVO"));
        if (s.pago > s.liquidado && s.pastaPagamento >= 0)
            achado(s.pastaPagamento, s.arquivoPagamento, s.regPagamento, Papel::ValorPago, centavos(s.pago),
                   QStringLiteral("EMPENHO %1: PAGO %2 MAIOR QUE O LIQUIDADO %3").arg(numero).arg(centavos(s.pago), centavos(s.liquidado)),
                   QStringLiteral("CONFIRA OS PAGAMENTOS E AS LIQUIDAÇÕES DO EMPENHO NO MÓDULO CONTAS E GERE OS ARQUIVOS DE NOVO"));
    }

    // As somas saem de uma tabela sem ordem: na ordem dos registros.
    for (int i = 0; i < np; ++i) {
        // Ties on file and record fall back to the message text, so two findings on one record
        // always keep the same order.
        std::sort(somasAchadas[i].begin(), somasAchadas[i].end(), [](const Achado& a, const Achado& b) {
            return std::tie(a.arquivo, a.registro, a.erro) < std::tie(b.arquivo, b.registro, b.erro);
        });
        depois[i] += somasAchadas[i];
    }
    // Por pasta, na ordem dada: os da pasta, os dos arquivos na ordem da geração, os das regras 3 e 4.
    for (int i = 0; i < np; ++i) {
        res.achados += pastas[i].achados;
        for (ResultadoArquivo& r : resultados[i]) res.achados += r.achados;
        // Por arquivo (a ordem dentro de cada um já é a dos registros, com as contagens no fim).
        std::stable_sort(depois[i].begin(), depois[i].end(),
                         [&](const Achado& a, const Achado& b) { return a.arquivo < b.arquivo; });
        res.achados += depois[i];
    }
    // Each finding counts once, as either an error or a warning.
    for (const Achado& a : res.achados) (a.gravidade == Gravidade::Erro ? res.erros : res.avisos)++;
    return res;
}
