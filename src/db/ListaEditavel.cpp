/*
 * Qt table model over rows read by one query, edited in memory and written back as UPDATEs.
 * carrega fills m_atual and its copy m_original by column name. setData and define change only
 * m_atual, and alterada compares the two with MesmoValor, over columns whose grava() holds. aplica
 * writes each changed row with a WHERE built from the key and the old values, and copies m_atual
 * onto m_original only when every row succeeds. Calculated columns hold no data: their function
 * runs on each read. Every shown change keeps m_atual and m_original the same size.
 */
#include "db/ListaEditavel.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlError>

namespace {

bool Nulo(const QVariant& v)
{
    // An invalid QVariant and a null one both count as null.
    return !v.isValid() || v.isNull();
}

bool EhTexto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}


bool Vazio(const QVariant& v)
{
    // Null, or text that SemBrancosFinais reduces to empty; this is why NULL and blank text count
    // as the same value.
    return Nulo(v) || (EhTexto(v) && SemBrancosFinais(v.toString()).isEmpty());
}

// O valor que vai para o banco: texto vazio vira NULL nas colunas VazioNulo.
QVariant ValorGravado(const ColunaLista& c, const QVariant& v)
{
    if (Nulo(v))
        return QVariant();
    // In VazioNulo columns, blank text is written as NULL.
    if ((c.opcoes & ColunaLista::VazioNulo) && Vazio(v))
        return QVariant();
    return v;
}

QString TextoValor(const QVariant& v)
{
    // Used only for the key shown in failure messages: dates as dd/MM/yyyy, other values trimmed.
    if (Nulo(v))
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

} // namespace

ListaEditavel::ListaEditavel(const QString& tabela, const QVector<ColunaLista>& colunas, QObject* pai)
    : QAbstractTableModel(pai), m_tabela(tabela), m_colunas(colunas)
{
}

bool ListaEditavel::MesmoValor(const QVariant& a, const QVariant& b)
{
    // The checks run in order: two empty values are equal, and one empty value never equals a
    // filled one; text is compared after SemBrancosFinais, so "AB  " equals "AB"; a date is
    // compared through toDate; anything else uses QVariant equality.
    if (Vazio(a) || Vazio(b))
        return Vazio(a) && Vazio(b);
    if (EhTexto(a) || EhTexto(b))
        return SemBrancosFinais(a.toString()) == SemBrancosFinais(b.toString());
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    return a == b;
}

void ListaEditavel::carrega(QSqlDatabase db, const QString& sql, const ParametrosSql& parametros)
{
    // Every index is resolved before any row is read, so a missing column throws while the model
    // still holds its old data.
    Consulta q(db, sql, parametros);
    QVector<int> indices(m_colunas.size(), -1);
    for (int c = 0; c < m_colunas.size(); ++c) {
        if (m_colunas[c].calculo)
            continue;
        indices[c] = q.coluna(m_colunas[c].nome);
        if (indices[c] < 0)
            throw Erro(QStringLiteral("A consulta de %1 não tem a coluna %2.").arg(m_tabela, m_colunas[c].nome));
    }
    // Sem reservar pela quantidade: ela leria o resultado inteiro antes do laço.
    QVector<QVector<QVariant>> linhas;
    for (q.primeiro(); !q.fim(); q.proximo()) {
        QVector<QVariant> l(m_colunas.size());
        for (int c = 0; c < m_colunas.size(); ++c)
            if (indices[c] >= 0) {
                const QVariant v = q.valor(indices[c]);
                // Nulls are stored as QVariant(), so define and descarta can compare by equality.
                l[c] = Nulo(v) ? QVariant() : v;
            }
        linhas.push_back(std::move(l));
    }
    // Both copies are replaced and old failures cleared inside one reset, so views never see a
    // half-loaded table.
    beginResetModel();
    m_original = linhas;
    m_atual = std::move(linhas);
    m_falhas.clear();
    endResetModel();
}

void ListaEditavel::limpa()
{
    beginResetModel();
    m_original.clear();
    m_atual.clear();
    m_falhas.clear();
    endResetModel();
}

int ListaEditavel::coluna(const QString& nome) const
{
    // Linear, case-insensitive search; the first matching column wins.
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas[c].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QVariant ListaEditavel::valor(int linha, int c) const
{
    if (linha < 0 || linha >= m_atual.size() || c < 0 || c >= m_colunas.size())
        return QVariant();
    // A calculated column's function runs on every read and receives the model and the row.
    if (m_colunas[c].calculo)
        return m_colunas[c].calculo(*this, linha);
    return m_atual[linha][c];
}

QVariant ListaEditavel::valor(int linha, const QString& c) const
{
    return valor(linha, coluna(c));
}

QVariant ListaEditavel::original(int linha, const QString& nome) const
{
    const int c = coluna(nome);
    if (linha < 0 || linha >= m_original.size() || c < 0)
        return QVariant();
    return m_original[linha][c];
}

QString ListaEditavel::texto(int linha, const QString& c) const
{
    const QVariant v = valor(linha, c);
    if (Nulo(v))
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

bool ListaEditavel::define(int linha, int c, const QVariant& v)
{
    if (linha < 0 || linha >= m_atual.size() || c < 0 || c >= m_colunas.size() || m_colunas[c].calculo)
        return false;
    // Unlike setData, this checks no editable flag, size limit or validation, so importa can write
    // through it directly.
    QVariant& atual = m_atual[linha][c];
    const QVariant novo = Nulo(v) ? QVariant() : v;
    // Mesmo conteúdo exato: nada muda (um texto com outros brancos finais ainda é guardado
    // como digitado, mas não conta como alteração para gravar).
    if (Nulo(atual) == Nulo(novo) && atual == novo)
        return true;
    atual = novo;
    // Uma calculada pode depender desta coluna: a linha inteira é avisada.
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    return true;
}

bool ListaEditavel::define(int linha, const QString& c, const QVariant& v)
{
    return define(linha, coluna(c), v);
}

int ListaEditavel::procura(const QString& nome, const QVariant& v) const
{
    const int c = coluna(nome);
    if (c < 0)
        return -1;
    // Returns the first row. Text is compared after toString with no blank trimming, so "AB " does
    // not find "AB"; a null value matches only a null cell.
    for (int i = 0; i < m_atual.size(); ++i) {
        const QVariant& x = m_atual[i][c];
        if (Nulo(x) || Nulo(v)) {
            if (Nulo(x) && Nulo(v))
                return i;
        } else if (EhTexto(x) || EhTexto(v) ? x.toString() == v.toString() : x == v) {
            return i;
        }
    }
    return -1;
}

bool ListaEditavel::alterada(int linha) const
{
    if (linha < 0 || linha >= m_atual.size())
        return false;
    // Only columns with grava() count, so a change to another column never makes the row pending.
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas[c].grava() && !MesmoValor(m_atual[linha][c], m_original[linha][c]))
            return true;
    return false;
}

bool ListaEditavel::pendente() const
{
    // Each call runs alterada over every row and column; aplica calls it again for each row.
    for (int i = 0; i < m_atual.size(); ++i)
        if (alterada(i))
            return true;
    return false;
}

int ListaEditavel::linhasAlteradas() const
{
    int n = 0;
    for (int i = 0; i < m_atual.size(); ++i)
        if (alterada(i))
            ++n;
    return n;
}

void ListaEditavel::descarta()
{
    // Rows are never added or removed, so one dataChanged over the whole table is enough.
    if (m_atual == m_original)
        return;
    m_atual = m_original;
    if (!m_atual.isEmpty())
        emit dataChanged(index(0, 0), index(linhas() - 1, columnCount() - 1));
}

QString ListaEditavel::textoChave(int linha) const
{
    QStringList partes;
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas[c].chave())
            partes << m_colunas[c].nome + QStringLiteral(" = ") + TextoValor(m_original[linha][c]);
    return partes.join(QStringLiteral(", "));
}

bool ListaEditavel::aplica(QSqlDatabase db)
{
    m_falhas.clear();
    // With nothing pending, the database is not touched and the result is true.
    if (!pendente())
        return true;
    bool temChave = false;
    for (const auto& c : std::as_const(m_colunas))
        temChave = temChave || c.chave();
    if (!temChave)
        throw Erro(QStringLiteral("A lista de %1 não tem chave para gravar.").arg(m_tabela));

    // Sem transação ativa, esta é a própria; com uma ativa, quem a abriu confirma ou desfaz.
    const bool propria = db.transaction();
    for (int i = 0; i < m_atual.size(); ++i) {
        if (!alterada(i))
            continue;
        QStringList sets;
        QStringList onde;
        ParametrosSql p;
        // A changed grava() column goes to SET and also to WHERE with its old value; an unchanged
        // key column goes only to WHERE. Example: key CODIGO at 0 and PRECO at 2 changed from 5 to
        // 6 give "UPDATE T SET PRECO = :N2 WHERE CODIGO = :A0 AND PRECO = :A2".
        for (int c = 0; c < m_colunas.size(); ++c) {
            const ColunaLista& col = m_colunas[c];
            const QVariant& antigo = m_original[i][c];
            if (col.grava() && !MesmoValor(m_atual[i][c], antigo)) {
                const QString n = QStringLiteral(":N%1").arg(c);
                sets << col.nome + QStringLiteral(" = ") + n;
                p.push_back({n, ValorGravado(col, m_atual[i][c])});
            } else if (!col.chave()) {
                continue;
            }
            // A chave e o valor antigo de cada coluna mudada localizam a linha como foi lida.
            if (Nulo(antigo)) {
                onde << col.nome + QStringLiteral(" IS NULL");
            } else if (EhTexto(antigo) && SemBrancosFinais(antigo.toString()).isEmpty()) {
                // A blank old value was equal to NULL by MesmoValor, so either form in the
                // database must match.
                onde << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(col.nome);
            } else {
                const QString a = QStringLiteral(":A%1").arg(c);
                onde << col.nome + QStringLiteral(" = ") + a;
                p.push_back({a, antigo});
            }
        }
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(m_tabela, sets.join(QStringLiteral(", ")), onde.join(QStringLiteral(" AND ")));
        try {
            const int n = Consulta::Executa(db, sql, p);
            // 0 rows means the old values no longer match; more than 1 means the key is not
            // unique. The loop goes on, so every failing row gets reported.
            if (n != 1)
                m_falhas.push_back({i, textoChave(i),
                                    n == 0 ? QStringLiteral("alterada ou excluída por outro usuário depois da leitura")
                                           : QStringLiteral("a chave localiza %1 linhas").arg(n)});
        } catch (const Erro& e) {
            m_falhas.push_back({i, textoChave(i), e.texto()});
        }
    }
    if (!m_falhas.isEmpty()) {
        // With an outer transaction nothing is undone here; m_original is kept either way, so the
        // rows stay pending.
        if (propria)
            db.rollback();
        return false;
    }
    if (propria && !db.commit()) {
        // Row -1 and an empty key mark a failure of the whole commit, which textoFalhas shows as
        // the bare error.
        m_falhas.push_back({-1, QString(), TextoErroBanco(db.lastError())});
        db.rollback();
        return false;
    }
    m_original = m_atual;
    return true;
}

QString ListaEditavel::textoFalhas() const
{
    QStringList t;
    for (const auto& f : m_falhas)
        t << (f.chave.isEmpty() ? f.erro : f.chave + QStringLiteral(": ") + f.erro);
    // Entries are joined with a carriage return.
    return t.join(u'\r');
}

int ListaEditavel::papel(int linha, int c) const
{
    // With no m_papel callback or an out-of-range row, the role is 0.
    if (!m_papel || linha < 0 || linha >= m_atual.size())
        return 0;
    return m_papel(*this, linha, c);
}

PacoteDados ListaEditavel::exporta(const QVector<CampoExportacao>& campos,
                                   const std::function<bool(int)>& filtro) const
{
    PacoteDados p;
    QVector<int> origem;
    for (const auto& c : campos) {
        CampoPacote cp;
        cp.nome = c.campo;
        // Every field is exported as text of the given width; an unknown column name gives -1,
        // which valor returns as null.
        cp.tipo = QStringLiteral("string");
        cp.largura = c.largura;
        p.campos.push_back(cp);
        origem.push_back(coluna(c.coluna));
    }
    for (int i = 0; i < m_atual.size(); ++i) {
        if (filtro && !filtro(i))
            continue;
        LinhaPacote l;
        for (int c : std::as_const(origem)) {
            const QVariant v = valor(i, c);
            l.valores.push_back(Nulo(v) ? QVariant() : QVariant(v.toString()));
        }
        p.linhas.push_back(std::move(l));
    }
    return p;
}

int ListaEditavel::importa(const PacoteDados& pacote, const QString& campoChave, const QString& colunaChave,
                           const QVector<std::pair<QString, QString>>& atribuicoes, const QString& nomeArquivo)
{
    const int fChave = pacote.indiceCampo(campoChave);
    QStringList faltam;
    if (fChave < 0)
        faltam << campoChave;
    QVector<std::pair<int, int>> mapa;  // campo do pacote -> coluna da lista
    for (const auto& [campo, col] : atribuicoes) {
        const int f = pacote.indiceCampo(campo);
        if (f < 0)
            faltam << campo;
        // A list column that does not exist gives -1, and define then ignores the value.
        mapa.push_back({f, coluna(col)});
    }
    if (!faltam.isEmpty())
        throw ErroArquivo(QStringLiteral("O arquivo %1 não é um arquivo de relacionamento: faltam os campos %2.")
                              .arg(nomeArquivo.isEmpty() ? QStringLiteral("importado") : nomeArquivo,
                                   faltam.join(QStringLiteral(", "))));
    const int cChave = coluna(colunaChave);
    if (cChave < 0)
        return 0;

    // Índice da lista pela chave, em texto exato; a primeira linha com a chave vale.
    QHash<QString, int> porChave;
    // Walking backwards lets earlier rows overwrite later ones: with key "7" on rows 2 and 5, row
    // 2 wins.
    for (int i = m_atual.size() - 1; i >= 0; --i) {
        const QVariant& v = m_atual[i][cChave];
        if (!Nulo(v))
            porChave.insert(v.toString(), i);
    }
    int achadas = 0;
    for (const auto& l : pacote.linhas) {
        // A package line shorter than the key index counts as a null key and is skipped.
        const QVariant k = fChave < l.valores.size() ? l.valores[fChave] : QVariant();
        if (Nulo(k))
            continue;
        const auto it = porChave.constFind(k.toString());
        if (it == porChave.constEnd())
            continue;
        ++achadas;
        for (const auto& [f, c] : std::as_const(mapa))
            define(*it, c, f < l.valores.size() ? l.valores[f] : QVariant());
    }
    return achadas;
}

int ListaEditavel::rowCount(const QModelIndex& pai) const
{
    // Flat table: a valid parent has no children.
    return pai.isValid() ? 0 : int(m_atual.size());
}

int ListaEditavel::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ListaEditavel::data(const QModelIndex& i, int p) const
{
    if (!i.isValid() || i.row() >= m_atual.size() || i.column() >= m_colunas.size())
        return {};
    switch (p) {
    case Qt::DisplayRole: {
        const QVariant v = valor(i.row(), i.column());
        // Display and edit show NULL as empty text and text without trailing blanks; MesmoValor
        // treats those forms as unchanged.
        if (Nulo(v))
            return QString();
        if (EhTexto(v))
            return SemBrancosFinais(v.toString());
        return v;
    }
    case Qt::EditRole: {
        const QVariant v = valor(i.row(), i.column());
        if (Nulo(v))
            return QString();
        return EhTexto(v) ? QVariant(SemBrancosFinais(v.toString())) : v;
    }
    case Qt::TextAlignmentRole:
        if (m_colunas[i.column()].opcoes & ColunaLista::Direita)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case PapelCor:
        return papel(i.row(), i.column());
    case PapelTamanho:
        // PapelCor comes from the m_papel callback and PapelTamanho from the column's limit.
        return tamanho(i.column());
    }
    return {};
}

void ListaEditavel::defineTamanho(const QString& nome, int maximo)
{
    const int c = coluna(nome);
    // Unknown names are ignored.
    if (c >= 0)
        m_tamanhos.insert(c, maximo);
}

bool ListaEditavel::setData(const QModelIndex& i, const QVariant& v, int p)
{
    if (!i.isValid() || p != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable))
        return false;
    QVariant x = v;
    const int maximo = tamanho(i.column());
    // The limit applies only to text and counts characters; a longer entry is refused, not
    // truncated.
    if (maximo > 0 && EhTexto(x) && x.toString().size() > maximo)
        return false;
    if (m_valida && !m_valida(*this, i.row(), i.column(), x))
        return false;
    // Texto que a grade devolve vazio, numa coluna que estava nula, continua nulo.
    if (EhTexto(x) && x.toString().isEmpty() && Nulo(valor(i.row(), i.column())))
        return true;
    return define(i.row(), i.column(), x);
}

Qt::ItemFlags ListaEditavel::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (!i.isValid() || i.column() >= m_colunas.size())
        return f;
    const ColunaLista& c = m_colunas[i.column()];
    // A column is editable when it is marked editable, is not calculated, and m_podeEditar is
    // absent or accepts this cell.
    if (c.editavel() && !c.calculo && (!m_podeEditar || m_podeEditar(*this, i.row(), i.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ListaEditavel::headerData(int secao, Qt::Orientation o, int p) const
{
    if (o == Qt::Horizontal && p == Qt::DisplayRole && secao >= 0 && secao < m_colunas.size())
        return m_colunas[secao].titulo;
    return QAbstractTableModel::headerData(secao, o, p);
}
