/*
 * Shows and edits the dates on which bank accounts (DESCON) and chart-of-accounts entries
 * (CONPLA_VORA) go to SIGA. Both screens share AcertoDatasEnvio: a ListaEditavel loaded by a fixed
 * query, where "Alterar Todas" changes rows in memory and salva writes the pending changes. The
 * account screen reloads by entity, chosen from the items built by ItensEntidades and parsed back
 * by EntidadeDoItem. The chart screen puts a FiltroElencoContabil proxy over its list.
 * corrigeJaneiro updates the database directly, then drops the filter and reloads the list.
 */
#include "utilitarios/AcertoContas.h"

#include "db/Consulta.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/AcertoInformacoes.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {

const QString SQL_CONTAS_CORRENTES =
    QStringLiteral("SELECT C.BANCO, C.AGENCIA, C.CONTA, C.BALCO, C.RECUR, C.DT_INSERIR, C.EMPRESA, E.NOME "
                   "FROM DESCON C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA ");

const QString SQL_ELENCO = QStringLiteral(
    "SELECT\r\n      DISTINCT CONPLA_VORA.EMPRESA, CONPLA_VORA.BALCO, CONPLA_VORA.TITCO, CONPLA_VORA.D_C, "
    "CONPLA_VORA.DT_INSERIR\r\n             FROM CONPLA_VORA");

// Linha com DT_INSERIR vazia: papel 1 (a célula da data pintada de vermelho-claro).
ListaEditavel::FuncaoPapel PapelDataVazia()
{
    // Only the DT_INSERIR column can get role 1. A cell there gets it only when its value is null,
    // so a date later set by alteraTodas clears the mark.
    return [](const ListaEditavel& l, int linha, int coluna) {
        if (coluna != l.coluna(QStringLiteral("DT_INSERIR")))
            return 0;
        return l.valor(linha, coluna).isNull() ? 1 : 0;
    };
}

} // namespace

QString MensagemDataInvalida() { return QStringLiteral("Data Inválida!"); }
QString MensagemInformacoesSalvas() { return QStringLiteral("Informações Salvas Com Sucesso!"); }
QString MensagemSelecioneEntidade() { return QStringLiteral("Selecione uma Entidade ..."); }

// An empty row list changes nothing and still returns true. The rows are list rows, not view rows,
// so a filtered caller must map them first, for example through linhasVisiveis.
bool AcertoDatasEnvio::alteraTodas(const QDate& data, const QVector<int>& linhas, Mensagens& msg)
{
    if (!data.isValid()) {
        msg.aviso(QStringLiteral("Aviso"), MensagemDataInvalida());
        return false;
    }
    const int c = m_lista->coluna(QStringLiteral("DT_INSERIR"));
    for (int linha : linhas)
        m_lista->define(linha, c, data);
    return true;
}

bool AcertoDatasEnvio::salva(QSqlDatabase db, Mensagens& msg)
{
    // Both lambdas capture by reference, so they may only be called while salva runs: one writes
    // the list to db, the other gives the text of the failures.
    return GravaComAviso(
        msg, [&] { return m_lista->aplica(db); }, [&] { return m_lista->textoFalhas(); },
        TextosInformacoes());
}

// ---------------------------------------------------------------------------------------

QStringList ItensEntidades(QSqlDatabase db)
{
    // The consolidated item comes first. EntidadeDoItem turns it into 0, and abre treats 0 as "all
    // entities".
    QStringList l{QStringLiteral("00 - CONSOLIDADO")};
    Consulta q(db, QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    for (q.primeiro(); !q.fim(); q.proximo())
        l << QStringLiteral("%1 - %2").arg(q.inteiro(QStringLiteral("EMPRESA")), 2, 10, QChar(u'0'))
                 .arg(q.texto(QStringLiteral("NOME")).trimmed());
    return l;
}

std::optional<qint64> EntidadeDoItem(const QString& item)
{
    // Takes one to nine leading digits, followed by a blank, a hyphen or the end. For "03 - FUNDO"
    // the capture is "03", which gives 3. "ABC" and a ten-digit prefix such as "1234567890 X" give
    // nothing.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,9})(\\s|-|$)"));
    const auto m = re.match(item);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong();
}

AcertoContasCorrentes::AcertoContasCorrentes()
{
    m_lista = std::make_unique<ListaEditavel>(QStringLiteral("DESCON"), QVector<ColunaLista>
                                {
                                    {QStringLiteral("DT_INSERIR"), QStringLiteral("DATA"), ColunaLista::Editavel},
                                    {QStringLiteral("CONTA"), QStringLiteral("CONTA"), ColunaLista::Chave},
                                    {QStringLiteral("BANCO"), QStringLiteral("BC")},
                                    {QStringLiteral("AGENCIA"), QStringLiteral("AG")},
                                    {QStringLiteral("RECUR"), QStringLiteral("TITULO")},
                                    {QStringLiteral("BALCO"), QStringLiteral("PLANO")},
                                    {QStringLiteral("EMPRESA"), QStringLiteral("EP"), ColunaLista::Direita},
                                    {QStringLiteral("NOME"), QStringLiteral("ENTIDADE"), ColunaLista::NaoGrava},
                                });
    m_lista->definePapel(PapelDataVazia());
}

void AcertoContasCorrentes::abre(QSqlDatabase db, qint64 entidade)
{
    // Zero or a negative number loads every entity. The entity is bound as a parameter instead of
    // being pasted into the SQL.
    if (entidade > 0)
        m_lista->carrega(db, SQL_CONTAS_CORRENTES + QStringLiteral(" WHERE C.EMPRESA = :EMPRESA  order by C.CONTA"),
                         {{QStringLiteral(":EMPRESA"), entidade}});
    else
        m_lista->carrega(db, SQL_CONTAS_CORRENTES + QStringLiteral(" order by C.CONTA"));
}

bool AcertoContasCorrentes::aplicaEntidade(QSqlDatabase db, const QString& item, Mensagens& msg)
{
    const auto entidade = EntidadeDoItem(item);
    // An item without a leading number leaves the list exactly as it was loaded.
    if (!entidade) {
        msg.informacao(QStringLiteral("ATENÇÃO"), MensagemSelecioneEntidade());
        return false;
    }
    abre(db, *entidade);
    return true;
}

// ---------------------------------------------------------------------------------------

FiltroElencoContabil::FiltroElencoContabil(QObject* pai) : QSortFilterProxyModel(pai) {}

void FiltroElencoContabil::define(const QString& conta, const QDate& depoisDe)
{
    // Testado sem brancos, usado como digitado.
    m_conta = conta.trimmed().isEmpty() ? QString() : conta;
    m_data = depoisDe;
    // Re-runs filterAcceptsRow on every row, so the grid shows the new criteria at once.
    invalidateFilter();
}

bool FiltroElencoContabil::aceita(int linha) const
{
    const auto* l = qobject_cast<const ListaEditavel*>(sourceModel());
    // If the source is not a ListaEditavel, every row passes.
    if (!l)
        return true;
    // The prefix test is case-sensitive.
    if (!m_conta.isEmpty() && !l->texto(linha, QStringLiteral("CONTA")).startsWith(m_conta, Qt::CaseSensitive))
        return false;
    if (m_data.isValid()) {
        const QVariant d = l->valor(linha, QStringLiteral("DT_INSERIR"));
        // Strictly later: with the filter on 31/01/2010, a row dated 31/01/2010 is hidden and one
        // dated 01/02/2010 is shown. While a date filter is on, rows with no date are always
        // hidden.
        if (d.isNull() || !(d.toDate() > m_data))
            return false;
    }
    return true;
}

bool FiltroElencoContabil::filterAcceptsRow(int linha, const QModelIndex& pai) const
{
    // The list is flat, so only top-level rows are considered.
    return !pai.isValid() && aceita(linha);
}

QVector<int> FiltroElencoContabil::linhasVisiveis() const
{
    QVector<int> r;
    for (int i = 0; i < rowCount(); ++i)
        r << mapToSource(index(i, 0)).row();
    return r;
}

AcertoElencoContabil::AcertoElencoContabil()
{
    const auto conta = [](const ListaEditavel& l, int linha) -> QVariant {
        // CONTA is computed and never written: BALCO without trailing blanks, then EMPRESA padded
        // to two digits. BALCO "1110 " with EMPRESA 3 gives "111003".
        return SemBrancosFinais(l.texto(linha, QStringLiteral("BALCO"))) + QStringLiteral("%1").arg(l.valor(linha, QStringLiteral("EMPRESA")).toLongLong(), 2, 10, QChar(u'0'));
    };
    m_lista = std::make_unique<ListaEditavel>(QStringLiteral("CONPLA_VORA"), QVector<ColunaLista>
                                {
                                    {QStringLiteral("DT_INSERIR"), QStringLiteral("DATA"), ColunaLista::Editavel},
                                    {QStringLiteral("CONTA"), QStringLiteral("CONTA"), ColunaLista::NaoGrava, conta},
                                    {QStringLiteral("TITCO"), QStringLiteral("TITCO"), ColunaLista::Editavel},
                                    {QStringLiteral("D_C"), QStringLiteral("D_C"), ColunaLista::Editavel},
                                    {QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA"), ColunaLista::Chave},
                                    {QStringLiteral("BALCO"), QStringLiteral("BALCO"), ColunaLista::Chave},
                                });
    m_lista->definePapel(PapelDataVazia());
    m_lista->defineTamanho(QStringLiteral("TITCO"), 50);
    m_lista->defineTamanho(QStringLiteral("D_C"), 1);
    // The list is the filter's QObject parent, so the filter is destroyed together with the list.
    m_filtro = new FiltroElencoContabil(m_lista.get());
    m_filtro->setSourceModel(m_lista.get());
}

void AcertoElencoContabil::abre(QSqlDatabase db)
{
    m_lista->carrega(db, SQL_ELENCO);
}

int AcertoElencoContabil::corrigeJaneiro(QSqlDatabase db, Mensagens& msg)
{
    int alteradas = 0;
    QString ano;
    try {
        ano = LeExercicio(db);
        bool ok = false;
        const int exercicio = ano.toInt(&ok);
        // A year outside 1..9999 would make the QDate bounds below invalid, so it is reported as
        // an error and -1 is returned.
        if (!ok || exercicio < 1 || exercicio > 9999)
            throw Erro(QStringLiteral("O exercício do banco (CADCLI.MEXER = \"%1\") não é um ano.").arg(ano));
        // transaction() returns false when a transaction is already open on db. In that case this
        // method neither commits nor rolls back, and leaves that to whoever opened it.
        const bool propria = db.transaction();
        try {
            // Só as que mudam de fato, para a contagem dizer quantas foram corrigidas.
            alteradas = Consulta::Executa(
                db,
                QStringLiteral("UPDATE CONPLA_VORA SET DT_INSERIR = :INICIO WHERE CONPLA_VORA.DT_INSERIR <= :FIM "
                               "AND CONPLA_VORA.DT_INSERIR <> :INICIO"),
                {{QStringLiteral(":INICIO"), QDate(exercicio, 1, 1)}, {QStringLiteral(":FIM"), QDate(exercicio, 1, 31)}});
            if (propria && !db.commit())
                throw ErroBanco(TextoErroBanco(db.lastError()));
        } catch (...) {
            if (propria)
                db.rollback();
            // Rethrown so that the outer handler reports the error only after the rollback.
            throw;
        }
    } catch (const Erro& e) {
        msg.erro(QStringLiteral("Atenção"), e.texto());
        return -1;
    }
    // The filter is cleared before reloading, so every corrected row is visible afterwards.
    m_filtro->remove();
    try {
        abre(db);
    } catch (const Erro& e) {
        // A failed reload is reported, but the update is already committed, so the count is still
        // shown and returned.
        msg.erro(QStringLiteral("Atenção"), e.texto());
    }
    msg.simples(QStringLiteral("Foi Corrigido as Datas Anteriores à 31/01/") + ano +
                QStringLiteral("\r%1 conta(s) alterada(s).").arg(alteradas));
    return alteradas;
}
