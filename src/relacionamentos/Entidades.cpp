/*
 * Loads TABEMPRESA into two table models and writes edited CODAUDESP codes back. For each row,
 * ModeloEntidades keeps the value read and the value being edited. A row counts as changed when
 * the texts of those two values differ, and pendente, linhasAlteradas and salva all rest on that
 * comparison. salva updates each changed row with a check on its old value and makes the edited
 * values the new originals only after the data is committed. ModeloPesquisaEmpresas holds a
 * read-only text copy sorted by name.
 */
#include "relacionamentos/Entidades.h"

#include "db/Consulta.h"
#include "funcoes/Erro.h"

#include <QSqlError>

// Null and invalid values both give an empty string, so a null code compares equal to a blank one;
// otherwise " 42 " gives "42".
QString TextoCodigo(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    return v.toString().trimmed();
}

// Null, invalid, blank or non-numeric values read from the database become a null QVariant, so a
// column holding "abc" reads as unrelated. Others become qint64, the same type defineCodigo
// stores.
static QVariant CodigoDoBanco(const QVariant& v)
{
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

bool LinhaEntidade::alterada() const
{
    // Compares text, not QVariant, so 42 read from the database and "042" typed by the user both
    // give "42" and are not a change.
    return TextoCodigo(codaudesp) != TextoCodigo(codaudespOriginal);
}

ModeloEntidades::ModeloEntidades(QObject* pai) : QAbstractTableModel(pai) {}

void ModeloEntidades::carrega(QSqlDatabase db)
{
    Consulta q(db, QStringLiteral("select * from TABEMPRESA"));
    QVector<LinhaEntidade> linhas;
    for (q.primeiro(); !q.fim(); q.proximo()) {
        LinhaEntidade l;
        l.empresa = q.inteiro(QStringLiteral("EMPRESA"));
        l.nome = q.texto(QStringLiteral("NOME")).trimmed();
        l.codaudespOriginal = CodigoDoBanco(q.valor(QStringLiteral("CODAUDESP")));
        l.codaudesp = l.codaudespOriginal;
        linhas.push_back(l);
    }
    // The new rows are built before the reset, so views see the replacement and the cleared error
    // in a single reset.
    beginResetModel();
    m_linhas = std::move(linhas);
    m_ultimoErro.clear();
    endResetModel();
}

bool ModeloEntidades::pendente() const
{
    return linhasAlteradas() > 0;
}

int ModeloEntidades::linhasAlteradas() const
{
    int n = 0;
    for (const auto& l : m_linhas)
        if (l.alterada())
            ++n;
    return n;
}

bool ModeloEntidades::defineCodigo(int linha, const QString& texto)
{
    if (linha < 0 || linha >= m_linhas.size())
        return false;
    const QString t = texto.trimmed();
    // Empty text leaves novo null, which unlinks the entity. "12a" fails toLongLong and
    // "3000000000" exceeds INT32_MAX, so both are rejected with the row untouched.
    QVariant novo;
    if (!t.isEmpty()) {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        // Só dígitos (com sinal opcional) que caibam num INTEGER do banco.
        if (!ok || n < INT32_MIN || n > INT32_MAX)
            return false;
        novo = n;
    }
    // Typing "042" over 42 gives the same text: the call returns true without emitting
    // dataChanged.
    if (TextoCodigo(novo) == TextoCodigo(m_linhas[linha].codaudesp))
        return true;
    m_linhas[linha].codaudesp = novo;
    const QModelIndex i = index(linha, CodigoSiga);
    emit dataChanged(i, i);
    return true;
}

bool ModeloEntidades::salva(QSqlDatabase db)
{
    m_ultimoErro.clear();
    // Nothing changed: returns true without touching the database, with ultimoErro empty.
    if (!pendente())
        return true;
    // When transaction() fails, propria is false, and the updates run here without any commit or
    // rollback.
    const bool propria = db.transaction();
    bool falhou = false;
    // The loop does not stop at the first failure. Every changed row is tried, and ultimoErro
    // keeps the message of the last one that failed.
    for (const auto& l : std::as_const(m_linhas)) {
        if (!l.alterada())
            continue;
        QString sql = QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = :CODAUDESP WHERE EMPRESA = :EMPRESA");
        // A null code is bound as a typed null Int, so the driver sends SQL NULL for the integer
        // column.
        ParametrosSql p{{QStringLiteral(":CODAUDESP"),
                         l.codaudesp.isNull() ? QVariant(QMetaType(QMetaType::Int)) : l.codaudesp},
                        {QStringLiteral(":EMPRESA"), l.empresa}};
        // The old value has to match too. A null original needs IS NULL, because "= NULL" never
        // matches in SQL.
        if (l.codaudespOriginal.isNull()) {
            sql += QStringLiteral(" AND CODAUDESP IS NULL");
        } else {
            sql += QStringLiteral(" AND CODAUDESP = :ANTIGO");
            p.push_back({QStringLiteral(":ANTIGO"), l.codaudespOriginal});
        }
        try {
            // Nenhuma linha afetada: alguém mudou ou apagou a linha depois da leitura.
            if (Consulta::Executa(db, sql, p) != 1) {
                falhou = true;
                m_ultimoErro = QStringLiteral("A entidade %1 foi alterada por outro usuário.").arg(l.empresa);
            }
        } catch (const Erro& e) {
            falhou = true;
            m_ultimoErro = e.texto();
        }
    }
    // The originals are left untouched, so every edit stays pending; updates already executed are
    // undone only when the transaction is this method's own.
    if (falhou) {
        if (propria)
            db.rollback();
        return false;
    }
    if (propria && !db.commit()) {
        m_ultimoErro = db.lastError().text();
        db.rollback();
        return false;
    }
    // Only after the commit: every row's original now equals its edited value, so pendente()
    // becomes false.
    for (auto& l : m_linhas)
        l.codaudespOriginal = l.codaudesp;
    return true;
}

int ModeloEntidades::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloEntidades::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : 3;
}

QVariant ModeloEntidades::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= m_linhas.size())
        return {};
    const LinhaEntidade& l = m_linhas[i.row()];
    if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
        switch (i.column()) {
        case Empresa: return l.empresa;
        case Nome: return l.nome;
        case CodigoSiga: return TextoCodigo(l.codaudesp);
        }
    }
    // Empresa and Código SIGA are right-aligned; Nome keeps the default alignment.
    if (papel == Qt::TextAlignmentRole && i.column() != Nome)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool ModeloEntidades::setData(const QModelIndex& i, const QVariant& valor, int papel)
{
    if (!i.isValid() || papel != Qt::EditRole || i.column() != CodigoSiga)
        return false;
    // The value is turned into text, so an edit from a view goes through the same validation as
    // typed input.
    return defineCodigo(i.row(), valor.toString());
}

Qt::ItemFlags ModeloEntidades::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // Only the code column is editable; the other two stay read-only.
    if (i.isValid() && i.column() == CodigoSiga)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloEntidades::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, o, papel);
    switch (secao) {
    case Empresa: return QStringLiteral("Empresa");
    case Nome: return QStringLiteral("Descrição da Unidade");
    case CodigoSiga: return QStringLiteral("Código SIGA");
    }
    return {};
}

// ---------------------------------------------------------------------------------------

ModeloPesquisaEmpresas::ModeloPesquisaEmpresas(QObject* pai) : QAbstractTableModel(pai) {}

void ModeloPesquisaEmpresas::abre(QSqlDatabase db)
{
    Consulta q(db, QStringLiteral("select EMPRESA, NOME, CODAUDESP \r\nfrom TABEMPRESA \r\norder by NOME"));
    QVector<EmpresaEscolhida> linhas;
    for (q.primeiro(); !q.fim(); q.proximo()) {
        EmpresaEscolhida e;
        e.empresa = q.texto(QStringLiteral("EMPRESA")).trimmed();
        e.nome = q.texto(QStringLiteral("NOME")).trimmed();
        // CODAUDESP is kept as trimmed text, with no numeric check; a null code becomes an empty
        // string.
        e.codaudesp = TextoCodigo(q.valor(QStringLiteral("CODAUDESP")));
        linhas.push_back(e);
    }
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}

void ModeloPesquisaEmpresas::fecha()
{
    beginResetModel();
    m_linhas.clear();
    endResetModel();
}

EmpresaEscolhida ModeloPesquisaEmpresas::linha(int i) const
{
    // An out-of-range index gives an EmpresaEscolhida with every field empty.
    if (i < 0 || i >= m_linhas.size())
        return {};
    return m_linhas[i];
}

int ModeloPesquisaEmpresas::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloPesquisaEmpresas::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : 3;
}

QVariant ModeloPesquisaEmpresas::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= m_linhas.size())
        return {};
    const EmpresaEscolhida& e = m_linhas[i.row()];
    if (papel == Qt::DisplayRole) {
        switch (i.column()) {
        case 0: return e.empresa;
        case 1: return e.nome;
        case 2: return e.codaudesp;
        }
    }
    // Column 1 (NOME) keeps the default alignment; the other columns are right-aligned.
    if (papel == Qt::TextAlignmentRole && i.column() != 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloPesquisaEmpresas::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, o, papel);
    switch (secao) {
    case 0: return QStringLiteral("EMPRESA");
    case 1: return QStringLiteral("NOME");
    case 2: return QStringLiteral("SIGA");
    }
    return {};
}
