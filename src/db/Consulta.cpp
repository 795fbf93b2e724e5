#include "db/Consulta.h"

#include "funcoes/Erro.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

constexpr int CS_UTF8 = 4;  // id do conjunto de caracteres UTF8 no Firebird

QString ChaveParametro(const QString& nome)
{
    QString k = nome.trimmed();
    if (k.startsWith(u':'))
        k.remove(0, 1);
    return k.toUpper();
}

bool InicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Percorre o comando e chama `parametro(nome)` para cada ":NOME" fora de textos, nomes entre
// aspas e comentários; o resultado substitui o marcador. O resto do texto é copiado.
template <typename F>
QString TrocaParametros(const QString& sql, F parametro)
{
    QString r;
    r.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = sql.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            r += QStringView(sql).mid(i, ate - i);
            i = ate;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype fim = sql.indexOf(u'\n', i);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            r += QStringView(sql).mid(i, ate - i);
            i = ate;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            r += QStringView(sql).mid(i, ate - i);
            i = ate;
        } else if (c == u':' && i + 1 < n && InicioNome(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && ParteNome(sql[j]))
                ++j;
            r += parametro(sql.mid(i + 1, j - i - 1));
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

QHash<QString, QVariant> MapaParametros(const ParametrosSql& parametros)
{
    QHash<QString, QVariant> m;
    for (const auto& [nome, valor] : parametros)
        m.insert(ChaveParametro(nome), valor);
    return m;
}

QString Literal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return u'\'' + v.toDate().toString(QStringLiteral("dd.MM.yyyy")) + u'\'';
    case QMetaType::QDateTime:
        return u'\'' + v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")) + u'\'';
    case QMetaType::QByteArray:
        return u'\'' + QString::fromUtf8(v.toByteArray()).replace(u'\'', QLatin1String("''")) + u'\'';
    default:
        return u'\'' + v.toString().replace(u'\'', QLatin1String("''")) + u'\'';
    }
}

// QString nula chega ao Firebird como NULL no driver do Qt; texto vazio digitado é ''.
// Só QVariant() (inválido) representa NULL.
QVariant ValorLigado(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QVariant(QString(QLatin1String("")));
    return v;
}

struct ComandoPosicional {
    QString sql;
    QVector<QVariant> valores;
};

ComandoPosicional Posicional(const QString& sql, const ParametrosSql& parametros)
{
    ComandoPosicional c;
    if (parametros.isEmpty() && !sql.contains(u':')) {
        c.sql = sql;
        return c;
    }
    const auto mapa = MapaParametros(parametros);
    c.sql = TrocaParametros(sql, [&](const QString& nome) -> QString {
        const auto it = mapa.constFind(nome.toUpper());
        if (it == mapa.constEnd())
            throw ErroBanco(QStringLiteral("Parâmetro sem valor: :%1").arg(nome));
        c.valores.append(ValorLigado(*it));
        return QStringLiteral("?");
    });
    return c;
}

void Prepara(QSqlQuery& q, const QString& sql, const ParametrosSql& parametros)
{
    const ComandoPosicional c = Posicional(sql, parametros);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(c.sql))
        throw ErroBanco(TextoErroBanco(q.lastError()));
    for (const QVariant& v : c.valores)
        q.addBindValue(v);
    if (!q.exec())
        throw ErroBanco(TextoErroBanco(q.lastError()));
}

// Uma coluna do resultado como o próprio comando preparado a descreve.
struct Coluna {
    QString nome;
    int tipo = 0;      // SQL_TEXT, SQL_VARYING ... sem o bit de nulo
    int tamanho = 0;   // bytes
    int subtipo = 0;   // conjunto de caracteres dos textos, tipo dos BLOB
};

// Nomes e tipos das colunas pela descrição do comando (isc_dsql_describe). O QSqlQuery::record()
// do driver faria uma consulta ao catálogo do banco para cada coluna de tabela.
QVector<Coluna> Descricao(const QSqlQuery& q)
{
    QVector<Coluna> colunas;
    const QSqlResult* r = q.result();
    if (!r)
        throw ErroBanco(QStringLiteral("Comando sem resultado no driver"));
    const QVariant h = r->handle();
    if (h.metaType() != QMetaType::fromType<isc_stmt_handle>())
        throw ErroBanco(QStringLiteral("O driver não é o do Firebird"));
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(h.constData());
    if (!stmt)
        return colunas;
    short n = 16;
    std::unique_ptr<XSQLDA, decltype(&std::free)> da(nullptr, &std::free);
    for (;;) {
        da.reset(static_cast<XSQLDA*>(std::malloc(XSQLDA_LENGTH(n))));
        if (!da)
            throw std::bad_alloc();
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        da->sqld = 0;
        ISC_STATUS_ARRAY status;
        if (isc_dsql_describe(status, &stmt, SQL_DIALECT_V6, da.get()))
            throw ErroBanco(QStringLiteral("Não foi possível descrever as colunas do comando"));
        if (da->sqld <= n)
            break;
        n = da->sqld;
    }
    colunas.resize(da->sqld);
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& v = da->sqlvar[i];
        colunas[i].nome = QString::fromUtf8(v.aliasname, v.aliasname_length).simplified();
        colunas[i].tipo = v.sqltype & ~1;
        colunas[i].tamanho = v.sqllen;
        colunas[i].subtipo = v.sqlsubtype;
    }
    return colunas;
}

// O Qt 6 conecta sempre em UTF8, e o Firebird descreve um texto mais largo que 8.191 caracteres
// (32.764 bytes em UTF8) com esse tamanho: um valor maior, de uma coluna mais larga na base do
// cliente, pararia a leitura com "string right truncation". Essas colunas passam por SUBSTRING
// numa tabela derivada e chegam com os primeiros 8.191 caracteres, mais que qualquer campo dos
// arquivos; as demais chegam como estão. Vazio quando nenhuma coluna é assim.
constexpr int TEXTO_MAXIMO = 8191;

QString ComTextosLongosCortados(const QString& sql, const QVector<Coluna>& colunas)
{
    const auto longo = [](const Coluna& c) {
        return (c.tipo == SQL_VARYING || c.tipo == SQL_TEXT) && c.tamanho >= 4 * TEXTO_MAXIMO;
    };
    if (std::none_of(colunas.begin(), colunas.end(), longo))
        return QString();
    QStringList saida, derivadas;
    for (int i = 0; i < colunas.size(); ++i) {
        // Nomes próprios na tabela derivada: o resultado pode repetir um nome (ORGAO duas vezes).
        const QString derivada = QStringLiteral("\"C%1\"").arg(i + 1);
        derivadas << derivada;
        QString coluna = longo(colunas[i])
            ? QStringLiteral("SUBSTRING(X.%1 FROM 1 FOR %2)").arg(derivada).arg(TEXTO_MAXIMO)
            : QStringLiteral("X.") + derivada;
        if (!colunas[i].nome.isEmpty())
            coluna += QStringLiteral(" AS \"") + QString(colunas[i].nome).replace(u'"', QLatin1String("\"\"")) + u'"';
        saida << coluna;
    }
    // A ordem do comando original vale: a tabela derivada é lida na ordem em que sai.
    return QStringLiteral("SELECT ") + saida.join(QStringLiteral(", ")) + QStringLiteral(" FROM (\n") + sql
        + QStringLiteral("\n) X (") + derivadas.join(QStringLiteral(", ")) + u')';
}

// Prepara um comando de leitura; com textos longos no resultado, a forma que os corta.
void PreparaLeitura(QSqlQuery& q, const QString& sql)
{
    if (!q.prepare(sql))
        throw ErroBanco(TextoErroBanco(q.lastError()));
    const QString cortado = ComTextosLongosCortados(sql, Descricao(q));
    if (!cortado.isEmpty() && !q.prepare(cortado))
        throw ErroBanco(TextoErroBanco(q.lastError()));
}

constexpr int LOTE = 256;  // linhas lidas de uma vez; um resultado menor é lido na abertura

RegistroComandos& Registro()
{
    static RegistroComandos r;
    return r;
}
// Também contada pela thread da geração da janela.
std::atomic<qint64> g_linhasLidas{0};

}  // namespace

struct Consulta::Estado {
    QSqlDatabase db;
    QString sql;
    ParametrosSql parametros;
    ComandosPreparados* preparados = nullptr;
    std::shared_ptr<QSqlQuery> q;
    QStringList campos;
    QHash<QString, int> indice;
    QVector<int> tamanhoChar;  // CHAR em UTF8: tamanho declarado, para tirar o enchimento
    QVector<bool> textoBlob;
    std::deque<QVector<QVariant>> linhas;
    qint64 base = 0;  // posição de linhas.front()
    qint64 pos = 0;
    bool acabou = true;
    bool guardaTudo = true;  // coube no primeiro lote: primeiro() não precisa executar de novo
    QString textoLog;

    void executa();
    void leLote();
    void garante(qint64 p)
    {
        while (!acabou && base + qint64(linhas.size()) <= p)
            leLote();
    }
    void libera()
    {
        if (q) {
            q->finish();
            q.reset();
        }
        acabou = true;
    }
};

std::shared_ptr<QSqlQuery> ComandosPreparados::obtem(QSqlDatabase db, const QString& sql)
{
    auto& lista = m_comandos[db.connectionName() + QChar(u'\n') + sql];
    for (const auto& q : lista)
        if (q.use_count() == 1)
            return q;
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    PreparaLeitura(*q, sql);
    lista.append(q);
    return q;
}

void Consulta::Estado::executa()
{
    linhas.clear();
    base = 0;
    pos = 0;
    acabou = true;
    const ComandoPosicional c = Posicional(sql, parametros);
    if (preparados) {
        q = preparados->obtem(db, c.sql);
    } else {
        q = std::make_shared<QSqlQuery>(db);
        q->setForwardOnly(true);
        q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        PreparaLeitura(*q, c.sql);
    }
    for (int i = 0; i < c.valores.size(); ++i)
        q->bindValue(i, c.valores[i]);
    if (!q->exec()) {
        const QString erro = TextoErroBanco(q->lastError());
        libera();
        throw ErroBanco(erro);
    }
    acabou = false;

    if (campos.isEmpty()) {
        const QVector<Coluna> colunas = Descricao(*q);
        const int n = int(colunas.size());
        tamanhoChar = QVector<int>(n, -1);
        textoBlob = QVector<bool>(n, false);
        for (int i = 0; i < n; ++i) {
            const Coluna& col = colunas[i];
            campos.append(col.nome);
            if (!indice.contains(col.nome.toUpper()))
                indice.insert(col.nome.toUpper(), i);
            // Com a conexão em UTF8 o Firebird completa CHAR(n) com brancos até 4n bytes: o texto
            // volta ao tamanho declarado, mantendo os brancos que são do valor. CHAR sem conversão
            // (NONE, OCTETS) já vem no tamanho certo.
            if (col.tipo == SQL_TEXT && (col.subtipo & 0xFF) == CS_UTF8)
                tamanhoChar[i] = col.tamanho / 4;
            else if (col.tipo == SQL_BLOB)
                textoBlob[i] = col.subtipo == isc_blob_text;
        }
    }
}

void Consulta::Estado::leLote()
{
    const int n = int(campos.size());
    for (int k = 0; k < LOTE; ++k) {
        if (!q->next()) {
            const QSqlError erro = q->lastError();
            libera();
            if (erro.isValid())
                throw ErroBanco(TextoErroBanco(erro));
            return;
        }
        QVector<QVariant> linha(n);
        for (int i = 0; i < n; ++i) {
            QVariant v = q->value(i);
            if (tamanhoChar[i] >= 0 && v.typeId() == QMetaType::QString) {
                QString s = v.toString();
                qsizetype t = s.size();
                while (t > tamanhoChar[i] && s[t - 1] == u' ')
                    --t;
                if (t != s.size()) {
                    s.truncate(t);
                    v = s;
                }
            } else if (textoBlob[i] && v.typeId() == QMetaType::QByteArray) {
                v = v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(v.toByteArray()));
            }
            linha[i] = std::move(v);
        }
        linhas.push_back(std::move(linha));
        ++g_linhasLidas;
    }
}

QString TextoErroBanco(const QSqlError& e)
{
    const QString t = e.databaseText().trimmed();
    const QString motor = t.isEmpty() ? e.text().trimmed() : t;
    // O texto do motor vem em inglês: a causa em português na primeira linha, quando é conhecida.
    static const struct {
        const char* trecho;
        const char* causa;
    } causas[] = {
        {"error reading data from the connection", "queda"},
        {"error writing data to the connection", "queda"},
        {"connection lost to database", "queda"},
        {"connection shutdown", "queda"},
        {"unable to complete network request", "queda"},
        {"database file appears corrupt", "dano"},
        {"wrong page type", "dano"},
        {"is of wrong type", "dano"},
        {"checksum error on database page", "dano"},
        {"consistency check", "dano"},
    };
    for (const auto& c : causas) {
        if (!motor.contains(QLatin1String(c.trecho), Qt::CaseInsensitive))
            continue;
        const QString causa = qstrcmp(c.causa, "queda") == 0
                                  ? QStringLiteral("A conexão com o servidor do banco caiu (o servidor parou ou a rede "
                                                   "caiu).")
                                  : QStringLiteral("O banco de dados está danificado (uma página não pôde ser lida como "
                                                   "deveria): faça a verificação e o conserto do banco antes de usá-lo.");
        return causa + QChar(u'\n') + motor;
    }
    return motor;
}

void DefineRegistroComandos(RegistroComandos registro) { Registro() = std::move(registro); }

qint64 LinhasLidas() { return g_linhasLidas; }

QString SqlComValores(const QString& sql, const ParametrosSql& parametros)
{
    if (parametros.isEmpty())
        return sql;
    const auto mapa = MapaParametros(parametros);
    return TrocaParametros(sql, [&](const QString& nome) -> QString {
        const auto it = mapa.constFind(nome.toUpper());
        return it == mapa.constEnd() ? u':' + nome : Literal(*it);
    });
}

Consulta::Consulta() : m_e(std::make_unique<Estado>()) {}

Consulta::Consulta(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros, ComandosPreparados* preparados)
    : Consulta()
{
    abre(db, sql, parametros, preparados);
}

Consulta::~Consulta()
{
    if (m_e)
        m_e->libera();
}

Consulta::Consulta(Consulta&& outra) noexcept : m_e(std::move(outra.m_e))
{
    outra.m_e = std::make_unique<Estado>();
}

Consulta& Consulta::operator=(Consulta&& outra) noexcept
{
    if (this != &outra) {
        if (m_e)
            m_e->libera();
        m_e = std::move(outra.m_e);
        outra.m_e = std::make_unique<Estado>();
    }
    return *this;
}

void Consulta::abre(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros, ComandosPreparados* preparados)
{
    m_e->libera();
    Estado& e = *m_e;
    e.campos.clear();
    e.indice.clear();
    e.tamanhoChar.clear();
    e.textoBlob.clear();
    e.linhas.clear();
    e.db = db;
    e.sql = sql;
    e.parametros = parametros;
    e.preparados = preparados;
    e.textoLog = SqlComValores(sql, parametros);
    if (Registro())
        Registro()(e.textoLog);
    e.executa();
    e.leLote();
    e.guardaTudo = e.acabou;
}

bool Consulta::vazia() const
{
    if (m_e->base > 0)
        return false;
    m_e->garante(0);
    return m_e->linhas.empty();
}

bool Consulta::fim() const
{
    m_e->garante(m_e->pos);
    return m_e->pos >= m_e->base + qint64(m_e->linhas.size());
}

void Consulta::proximo()
{
    Estado& e = *m_e;
    ++e.pos;
    if (!e.guardaTudo) {
        while (!e.linhas.empty() && e.base < e.pos) {
            e.linhas.pop_front();
            ++e.base;
        }
    }
}

int Consulta::posicao() const { return int(m_e->pos); }

void Consulta::primeiro()
{
    Estado& e = *m_e;
    if (e.base == 0) {
        e.pos = 0;
        return;
    }
    e.libera();
    e.executa();
    e.leLote();
}

int Consulta::quantidade() const
{
    while (!m_e->acabou)
        m_e->leLote();
    return int(m_e->base + qint64(m_e->linhas.size()));
}

QStringList Consulta::campos() const { return m_e->campos; }

const QString& Consulta::textoComValores() const { return m_e->textoLog; }

int Consulta::Executa(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros)
{
    QSqlQuery q(db);
    Prepara(q, sql, parametros);
    // O driver só sabe contar linhas de comandos de dados (DDL gera aviso).
    static const QRegularExpression reComando(
        QStringLiteral("^(?:\\s+|--[^\\n]*(?:\\n|$)|/\\*.*?\\*/)*(\\w+)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString verbo = reComando.match(sql).captured(1).toUpper();
    if (verbo == u"INSERT" || verbo == u"UPDATE" || verbo == u"DELETE" || verbo == u"MERGE"
        || verbo == u"EXECUTE")
        return q.numRowsAffected();
    return 0;
}

int Consulta::coluna(const QString& nome) const
{
    // Os nomes do Firebird já vêm em maiúsculas: a busca direta evita converter o nome.
    const QHash<QString, int>& indice = m_e->indice;
    auto it = indice.constFind(nome);
    if (it == indice.constEnd())
        it = indice.constFind(nome.toUpper());
    return it == indice.constEnd() ? -1 : *it;
}

bool Consulta::temCampo(const QString& nome) const
{
    return coluna(nome) >= 0;
}

QVariant Consulta::valor(int coluna) const
{
    const Estado& e = *m_e;
    if (coluna < 0 || coluna >= e.campos.size() || fim())
        return QVariant();
    return e.linhas[size_t(e.pos - e.base)][coluna];
}

QVariant Consulta::valor(const QString& nome) const
{
    const int c = coluna(nome);
    if (c < 0)
        throw Erro(QStringLiteral("Campo não encontrado: %1").arg(nome));
    return valor(c);
}

QString Consulta::texto(const QString& nome) const
{
    const QVariant v = valor(nome);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

double Consulta::numero(const QString& nome) const
{
    const QVariant v = valor(nome);
    return v.isNull() ? 0.0 : v.toDouble();
}

qint64 Consulta::inteiro(const QString& nome) const
{
    const QVariant v = valor(nome);
    return v.isNull() ? 0 : v.toLongLong();
}

QDate Consulta::data(const QString& nome) const
{
    const QVariant v = valor(nome);
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}
