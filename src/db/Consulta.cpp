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

#include <cstdlib>
#include <memory>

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

// Subtipos das colunas, lidos do comando já preparado: o conjunto de caracteres dos textos
// (4 = UTF8, a conversão da conexão) e o tipo dos BLOB (1 = texto). Vazio se não der para ler.
QVector<short> Subtipos(const QSqlQuery& q, int colunas)
{
    QVector<short> subtipos;
    const QSqlResult* r = q.result();
    if (!r || colunas <= 0)
        return subtipos;
    const QVariant h = r->handle();
    if (h.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return subtipos;
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(h.constData());
    if (!stmt)
        return subtipos;
    std::unique_ptr<XSQLDA, decltype(&std::free)> da(static_cast<XSQLDA*>(std::malloc(XSQLDA_LENGTH(colunas))), &std::free);
    if (!da)
        return subtipos;
    da->version = SQLDA_VERSION1;
    da->sqln = short(colunas);
    da->sqld = 0;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe(status, &stmt, SQL_DIALECT_V6, da.get()) || da->sqld != colunas)
        return subtipos;
    subtipos.resize(colunas);
    for (int i = 0; i < colunas; ++i)
        subtipos[i] = da->sqlvar[i].sqlsubtype;
    return subtipos;
}

}  // namespace

QString TextoErroBanco(const QSqlError& e)
{
    const QString t = e.databaseText().trimmed();
    return t.isEmpty() ? e.text().trimmed() : t;
}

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

Consulta::Consulta(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros)
{
    abre(db, sql, parametros);
}

void Consulta::abre(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros)
{
    m_campos.clear();
    m_indice.clear();
    m_linhas.clear();
    m_pos = 0;
    m_textoLog = SqlComValores(sql, parametros);

    QSqlQuery q(db);
    Prepara(q, sql, parametros);

    const QSqlRecord rec = q.record();
    const int n = rec.count();
    m_campos.reserve(n);
    // Com a conexão em UTF8 o Firebird completa CHAR(n) com brancos até 4n bytes: o texto
    // volta ao tamanho declarado, mantendo os brancos que são do valor. CHAR sem conversão
    // (NONE, OCTETS) já vem no tamanho certo.
    QVector<int> tamanhoChar(n, -1);
    QVector<bool> textoBlob(n, false);
    bool descrever = false;
    for (int i = 0; i < n; ++i) {
        const QSqlField f = rec.field(i);
        const QString nome = f.name();
        m_campos.append(nome);
        if (!m_indice.contains(nome.toUpper()))
            m_indice.insert(nome.toUpper(), i);
        const int tipo = f.typeID() & ~1;
        descrever = descrever || tipo == SQL_TEXT || tipo == SQL_BLOB;
    }
    if (descrever) {
        const QVector<short> subtipos = Subtipos(q, n);
        for (int i = 0; i < n; ++i) {
            const QSqlField f = rec.field(i);
            const int tipo = f.typeID() & ~1;
            const int subtipo = subtipos.isEmpty() ? -1 : subtipos[i];
            if (tipo == SQL_TEXT && (subtipo < 0 || (subtipo & 0xFF) == CS_UTF8))
                tamanhoChar[i] = int(f.length() / 4);
            else if (tipo == SQL_BLOB)
                textoBlob[i] = subtipo == isc_blob_text;
        }
    }

    while (q.next()) {
        QVector<QVariant> linha(n);
        for (int i = 0; i < n; ++i) {
            QVariant v = q.value(i);
            if (tamanhoChar[i] >= 0 && v.typeId() == QMetaType::QString) {
                QString s = v.toString();
                qsizetype k = s.size();
                while (k > tamanhoChar[i] && s[k - 1] == u' ')
                    --k;
                if (k != s.size()) {
                    s.truncate(k);
                    v = s;
                }
            } else if (textoBlob[i] && v.typeId() == QMetaType::QByteArray) {
                v = v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(v.toByteArray()));
            }
            linha[i] = std::move(v);
        }
        m_linhas.append(std::move(linha));
    }
    if (q.lastError().isValid())
        throw ErroBanco(TextoErroBanco(q.lastError()));
}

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
    auto it = m_indice.constFind(nome);
    if (it == m_indice.constEnd())
        it = m_indice.constFind(nome.toUpper());
    return it == m_indice.constEnd() ? -1 : *it;
}

bool Consulta::temCampo(const QString& nome) const
{
    return coluna(nome) >= 0;
}

QVariant Consulta::valor(int coluna) const
{
    if (m_pos < 0 || m_pos >= m_linhas.size() || coluna < 0 || coluna >= m_campos.size())
        return QVariant();
    return m_linhas[m_pos][coluna];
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
