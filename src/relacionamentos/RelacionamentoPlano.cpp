/*
 * Backs the chart-of-accounts relationship screen. Three SQL views load CONPLA_TCE rows into an
 * editable list. An optional tribunal account table (m_plano) drives the colour role, the title
 * line, the sequence that follows a typed code, and the F2 choice. Edits stay pending in the list
 * until salva applies them. exporta and importa move code and sequence through a packet file keyed
 * by BALCO. SemeiaPlanoContas goes the other way: it inserts tribunal accounts missing from
 * CONPLA_TCE inside one transaction.
 */
#include "relacionamentos/RelacionamentoPlano.h"

#include "datapacket/PacoteDados.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlError>

namespace {

// Select list for SqlLista. The other two views spell the same six columns out inline.
const QString CAMPOS = QStringLiteral("A.BALCO, A.TITCO, A.CODIGO_TCE, A.SEQ_TCE, A.TIPO, A.GRUPO");

// The order here must match the Coluna enum in the header (Balco, CodigoTce, Titco, SeqTce, Tipo,
// Grupo), because define() is called with those enum values as column numbers. BALCO is the key
// and only CODIGO_TCE is editable.
QVector<ColunaLista> Colunas()
{
    return {
        {QStringLiteral("BALCO"), QStringLiteral("CONTA"), ColunaLista::Chave},
        {QStringLiteral("CODIGO_TCE"), QStringLiteral("TCM - SIGA"), ColunaLista::Editavel | ColunaLista::VazioNulo},
        {QStringLiteral("TITCO"), QStringLiteral("DESCRIÇÃO"), ColunaLista::Nenhuma},
        {QStringLiteral("SEQ_TCE"), QStringLiteral("SEQ. TCM"), ColunaLista::VazioNulo | ColunaLista::Direita},
        {QStringLiteral("TIPO"), QStringLiteral("TIPO"), ColunaLista::NaoGrava},
        {QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), ColunaLista::NaoGrava},
    };
}

// Whitespace-only text counts as empty, so a code of "  " is treated as missing by papel and by
// exporta.
bool EmBranco(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

// A three-part UNION. The first part takes accounts used in CONDIA_TCE, the second takes accounts
// referenced by DESCON.BALCO_TCE, and the third takes synthetic accounts of group F or P whose
// BALCO appears in any N1 to N7 column of a CONDIA_TCE account. UNION drops rows repeated across
// the parts, and ORDER BY 1 sorts by BALCO.
QString RelacionamentoPlano::SqlLista()
{
    // As contas do diário, as das contas bancárias e os títulos (grupos F e P) acima das
    // contas do diário.
    return QStringLiteral("SELECT DISTINCT ") + CAMPOS +
           QStringLiteral(" FROM CONPLA_TCE A INNER JOIN CONDIA_TCE B ON B.BALCO = A.BALCO WHERE A.BALCO IS NOT NULL"
                          " UNION SELECT DISTINCT ") +
           CAMPOS +
           QStringLiteral(" FROM CONPLA_TCE A INNER JOIN DESCON B ON B.BALCO_TCE = A.BALCO WHERE A.BALCO IS NOT NULL"
                          " UNION SELECT DISTINCT ") +
           CAMPOS +
           QStringLiteral(" FROM CONPLA_TCE A WHERE (A.TIPO = 'S') AND (A.GRUPO IN('F','P')) AND EXISTS ("
                          "SELECT 1 FROM CONPLA_TCE C INNER JOIN CONDIA_TCE D ON D.BALCO = C.BALCO"
                          " WHERE A.BALCO IN (C.N1, C.N2, C.N3, C.N4, C.N5, C.N6, C.N7)) ORDER BY 1");
}

// Returns diary accounts whose SEQ_TCE is null or empty, plus every synthetic account of any
// group, sorted by BALCO.
QString RelacionamentoPlano::SqlSemRelacionamento()
{
    return QStringLiteral(
        "SELECT DISTINCT A.BALCO, A.TITCO, A.CODIGO_TCE, A.SEQ_TCE, A.TIPO, A.GRUPO FROM CONPLA_TCE A INNER JOIN "
        "CONDIA_TCE B ON B.BALCO = A.BALCO WHERE     A.BALCO IS NOT NULL  AND (A.SEQ_TCE IS NULL OR A.SEQ_TCE = '')"
        "UNION SELECT DISTINCT A.BALCO, A.TITCO, A.CODIGO_TCE, A.SEQ_TCE, A.TIPO, A.GRUPO FROM CONPLA_TCE A WHERE "
        "A.TIPO = 'S' ORDER BY 1");
}

// Returns all diary accounts plus every synthetic account, without the DESCON part or the F/P
// group filter used by SqlLista.
QString RelacionamentoPlano::SqlComSinteticas()
{
    return QStringLiteral(
        "SELECT DISTINCT A.BALCO, A.TITCO, A.CODIGO_TCE, A.SEQ_TCE, A.TIPO, A.GRUPO FROM CONPLA_TCE A INNER JOIN "
        "CONDIA_TCE B ON B.BALCO = A.BALCO WHERE     A.BALCO IS NOT NULL UNION SELECT DISTINCT A.BALCO, A.TITCO, "
        "A.CODIGO_TCE, A.SEQ_TCE, A.TIPO, A.GRUPO FROM CONPLA_TCE A WHERE A.TIPO = 'S' ORDER BY 1");
}

RelacionamentoPlano::RelacionamentoPlano() : m_lista(QStringLiteral("CONPLA_TCE"), Colunas())
{
    // The colour role depends only on the row; the column argument is ignored.
    m_lista.definePapel([this](const ListaEditavel&, int linha, int) { return papel(linha); });
    m_lista.defineTamanho(QStringLiteral("CODIGO_TCE"), 20);
    // Numa conta sintética tudo o que se digita é descartado.
    m_lista.definePodeEditar([](const ListaEditavel& l, int linha, int) { return l.texto(linha, QStringLiteral("TIPO")) != u"S"; });
    // A sequência acompanha o código digitado na grade; o código vai como digitado.
    m_lista.defineValida([this](const ListaEditavel& l, int linha, int, QVariant& v) {
        // Case trace: a changed code that exists in the tribunal table, has temSeq and is not TIPO
        // "N" writes its SEQ. A changed code that is unknown writes a null sequence. The same code
        // confirmed again with no sequence found leaves SEQ_TCE untouched. The typed code itself
        // is always accepted.
        const QVariant seq = sequenciaDe(v.toString());
        // O mesmo código de novo (ou o editor só aberto e fechado) não apaga a sequência.
        if (v.toString() != l.texto(linha, QStringLiteral("CODIGO_TCE")) || !seq.isNull())
            m_lista.define(linha, SeqTce, seq);
        return true;
    });
}

void RelacionamentoPlano::carrega(QSqlDatabase db, Visao visao)
{
    // Each view reads through the base list's carrega, which replaces the rows and discards
    // pending edits.
    switch (visao) {
    case Visao::Inicial: m_lista.carrega(db, SqlLista()); break;
    case Visao::SemRelacionamento: m_lista.carrega(db, SqlSemRelacionamento()); break;
    case Visao::ComSinteticas: m_lista.carrega(db, SqlComSinteticas()); break;
    }
}

bool RelacionamentoPlano::carregaPlanoTCE()
{
    // When the file is missing, any table loaded earlier is dropped. Colours, titles and F2 then
    // behave as if no tribunal table were present.
    if (!ExisteTabelaTCE(QString::fromLatin1(ARQ_PLANO_CONTAS))) {
        m_plano.reset();
        return false;
    }
    m_plano = CarregaTabelaTCE(QString::fromLatin1(ARQ_PLANO_CONTAS));
    return true;
}

QString RelacionamentoPlano::textoStatus() const
{
    return QString::number(m_lista.linhas()) + QStringLiteral(" Registro Encontrados...");
}

QString RelacionamentoPlano::tituloLinha(int linha)
{
    // A missing table or an out-of-range row gives an empty string instead of indexing the list.
    if (!m_plano || linha < 0 || linha >= m_lista.linhas())
        return QString();
    const QString codigo = m_lista.texto(linha, QStringLiteral("CODIGO_TCE"));
    const LinhaTCE* t = m_plano->LocalizaCodigo(codigo);
    if (!t)
        return QString();
    // Example: code 1111 described as X gives 17 spaces, "1111", two spaces and then X.
    return QString(17, u' ') + codigo + QStringLiteral("  ") + t->DESCRICAO;
}

int RelacionamentoPlano::papel(int linha)
{
    // The tests run in this order. TIPO "S" is synthetic, and any TIPO other than "A" is normal.
    // An analytic row with a blank code or sequence, or whose code is a tribunal title, is
    // unrelated. Without the table, only the blank checks apply.
    const QString tipo = m_lista.texto(linha, QStringLiteral("TIPO"));
    if (tipo == u"S")
        return Sintetica;
    if (tipo != u"A")
        return Normal;
    const QString codigo = m_lista.texto(linha, QStringLiteral("CODIGO_TCE"));
    if (EmBranco(codigo) || EmBranco(m_lista.texto(linha, QStringLiteral("SEQ_TCE"))))
        return SemRelacionamento;
    if (m_plano) {
        const LinhaTCE* t = m_plano->LocalizaCodigo(codigo);
        if (t && t->TIPO == u"N")
            return SemRelacionamento;
    }
    return Normal;
}

QVariant RelacionamentoPlano::sequenciaDe(const QString& codigo)
{
    // Returns null if the table is absent, the code is not found, the entry has no sequence, or
    // the entry is a title. Otherwise it returns SEQ as a decimal string.
    if (m_plano) {
        const LinhaTCE* t = m_plano->LocalizaCodigo(codigo);
        if (t && t->temSeq && t->TIPO != u"N")
            return QString::number(t->SEQ);
    }
    return QVariant();
}

bool RelacionamentoPlano::digitaCodigo(int linha, const QString& codigo)
{
    // Uses setData, the same path as grid editing, so the edit and validation hooks set in the
    // constructor apply here too.
    return m_lista.setData(m_lista.index(linha, CodigoTce), codigo, Qt::EditRole);
}

RelacionamentoPlano::ResultadoEscolha RelacionamentoPlano::antesDeEscolher(int linha)
{
    if (!m_plano)
        return ResultadoEscolha::SemElenco;
    // On a synthetic row, F2 clears both code and sequence right away, before any dialog opens.
    if (linha >= 0 && linha < m_lista.linhas() && m_lista.texto(linha, QStringLiteral("TIPO")) == u"S") {
        m_lista.define(linha, CodigoTce, QVariant());
        m_lista.define(linha, SeqTce, QVariant());
        return ResultadoEscolha::ContaSintetica;
    }
    return ResultadoEscolha::Aceita;
}

RelacionamentoPlano::ResultadoEscolha RelacionamentoPlano::escolhe(int linha, const LinhaTCE& conta)
{
    // A title is refused before the row is checked, so nothing is written. An out-of-range row is
    // reported as Aceita but nothing is written either.
    if (conta.TIPO == u"N")
        return ResultadoEscolha::TituloTCE;
    if (linha < 0 || linha >= m_lista.linhas())
        return ResultadoEscolha::Aceita;
    m_lista.define(linha, CodigoTce, conta.CODIGO);
    // Writes straight through define, bypassing the validation hook, so the sequence comes from
    // the chosen entry itself.
    m_lista.define(linha, SeqTce, conta.temSeq ? QVariant(QString::number(conta.SEQ)) : QVariant());
    return ResultadoEscolha::Aceita;
}

void RelacionamentoPlano::exporta(const QString& arquivo) const
{
    // Writes only rows whose CODIGO_TCE is not blank. Each entry gives the field name, its width
    // and the source column.
    const PacoteDados p = m_lista.exporta(
        {{QStringLiteral("BALCO"), 20, QStringLiteral("BALCO")},
         {QStringLiteral("SIGFIS"), 30, QStringLiteral("CODIGO_TCE")},
         {QStringLiteral("SEQTCE"), 10, QStringLiteral("SEQ_TCE")}},
        [this](int i) { return !EmBranco(m_lista.texto(i, QStringLiteral("CODIGO_TCE"))); });
    GravaPacote(arquivo, p);
}

int RelacionamentoPlano::importa(const QString& arquivo)
{
    const PacoteDados p = LePacote(arquivo);
    // The file is read before this check. When either side has no rows, it returns -1 without
    // matching anything.
    if (p.linhas.isEmpty() || m_lista.linhas() == 0)
        return -1;
    // File BALCO is matched against list BALCO. SIGFIS goes to CODIGO_TCE and SEQTCE to SEQ_TCE,
    // and the changes stay pending until salva.
    return m_lista.importa(p, QStringLiteral("BALCO"), QStringLiteral("BALCO"),
                           {{QStringLiteral("SIGFIS"), QStringLiteral("CODIGO_TCE")},
                            {QStringLiteral("SEQTCE"), QStringLiteral("SEQ_TCE")}},
                           arquivo);
}

int SemeiaPlanoContas(QSqlDatabase db, const TabelaTCE& elenco, const QVector<int>& ordem, QString* erro)
{
    QSet<QString> existentes;
    {
        // Existing numbers are read once. The inner scope ends this query before the transaction
        // begins.
        Consulta q(db, QStringLiteral("SELECT BALCO FROM CONPLA_TCE"));
        for (q.primeiro(); !q.fim(); q.proximo())
            existentes.insert(q.texto(QStringLiteral("BALCO")));
    }
    // transaction() returns false when the connection cannot start one. In that case, commit and
    // rollback are left to whoever opened it.
    const bool propria = db.transaction();
    int novas = 0;
    try {
        for (int i : ordem) {
            const LinhaTCE& l = elenco.linhas().at(i);
            // The account number is the digits of the tribunal code, so 1.1.2 becomes 112. A code
            // with no digits is skipped.
            const QString balco = SoNumeros(l.CODIGO);
            if (balco.isEmpty() || existentes.contains(balco))
                continue;
            Consulta::Executa(db, QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES (:B, :T, :TIPO)"),
                              {{QStringLiteral(":B"), balco},
                               {QStringLiteral(":T"), l.DESCRICAO},
                               {QStringLiteral(":TIPO"), l.TIPO == u"N" ? QStringLiteral("S") : QStringLiteral("A")}});
            // Adding the number to the set stops a second tribunal code with the same digits from
            // inserting again in the same run.
            existentes.insert(balco);
            ++novas;
        }
    } catch (const Erro& e) {
        // Any Erro from an insert rolls back everything inserted in this run (when the transaction
        // is ours) and returns -1 with the message.
        if (propria)
            db.rollback();
        if (erro)
            *erro = e.texto();
        return -1;
    }
    // A failed commit is reported with the database error text and then rolled back.
    if (propria && !db.commit()) {
        if (erro)
            *erro = TextoErroBanco(db.lastError());
        db.rollback();
        return -1;
    }
    return novas;
}
