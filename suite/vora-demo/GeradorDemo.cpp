/*
 * Sets up the generator and the lookup, date, money and journal helpers that every area step uses.
 * The constructor fixes the random seed from the scale, so the same database and scale always
 * produce the same rows. gera runs the area steps in a fixed order: later steps read the fichas,
 * suppliers, accounts and counters that earlier steps left in memory, and the three March case
 * steps run last. Each table must be registered with define before tabela can return it, and
 * contagens reports the tables in that registration order.
 */
#include "GeradorDemo.h"

#include "ModeloDemo.h"

#include "funcoes/Erro.h"

GeradorDemo::GeradorDemo(QSqlDatabase db, int escala)
    : m_db(db), m_escala(escala < 1 ? 1 : escala), m_rnd(0x5EED2013ull + quint64(escala) * 7919ull)
{
}

GeradorDemo::~GeradorDemo() = default;

void GeradorDemo::gera()
{
    geraEntidades();
    geraEstrutura();
    geraFontesNaturezas();
    geraPlanoContas();
    geraTesouraria();
    geraFornecedores();
    geraFichasDespesa();
    geraReceitaOrcada();
    geraAlteracoes();
    geraPlanejamento();
    geraLicitacoes();
    geraContratosConvenios();
    geraAberturaExercicio();
    geraRestosAPagar();
    geraExecucao();
    geraCasosDeMarco();
    geraArrecadacao();
    geraTransferencias();
    geraObras();
    geraPatrimonio();
    geraFrota();
    // The case steps look up fichas and suppliers created above, such as m_fichaPraca and the JOSE
    // supplier, and throw Erro when one is missing, so they must stay after the steps that create
    // them.
    geraCasosMensais();
    geraCasosExecucaoDeMarco();
    geraCasosContratosSaldos();
}

QVector<ContagemTabela> GeradorDemo::contagens() const
{
    QVector<ContagemTabela> r;
    for (const QString& nome : m_ordemTabelas)
        r.push_back({nome, m_tabelas.at(nome)->linhas()});
    return r;
}

void GeradorDemo::define(const QString& nome, const QStringList& colunas)
{
    // A repeated name throws instead of replacing the existing inserter and losing its rows.
    if (m_tabelas.count(nome))
        throw Erro(QStringLiteral("Tabela %1 definida duas vezes no gerador.").arg(nome));
    m_tabelas.emplace(nome, std::make_unique<TabelaInsercao>(m_db, nome, colunas));
    m_ordemTabelas << nome;
}

TabelaInsercao& GeradorDemo::tabela(const QString& nome)
{
    const auto it = m_tabelas.find(nome);
    if (it == m_tabelas.end())
        throw Erro(QStringLiteral("Tabela %1 não definida no gerador.").arg(nome));
    return *it->second;
}

const GeradorDemo::Ficha& GeradorDemo::fichaDe(int ficha) const
{
    const auto it = m_indiceFicha.find(ficha);
    if (it == m_indiceFicha.end())
        throw Erro(QStringLiteral("Ficha %1 inexistente no gerador.").arg(ficha));
    return m_fichas.at(it.value());
}

QDate GeradorDemo::dia(int mes, int diaDoMes) const
{
    const QDate primeiro(Demo::ANO, mes, 1);
    // The day is clamped to the month's length, so dia(2, 31) gives the last day of February of
    // Demo::ANO.
    return QDate(Demo::ANO, mes, qMin(diaDoMes, primeiro.daysInMonth()));
}

QDate GeradorDemo::diaAleatorio(int mes, int primeiro, int ultimo)
{
    return dia(mes, int(m_rnd.entre(primeiro, ultimo)));
}

qint64 GeradorDemo::valorAleatorio(qint64 minimo, qint64 maximo)
{
    // Valores em centavos, sem centavos "quebrados" demais: múltiplos de 1 centavo, mas
    // com a maior parte arredondada a dezenas de centavos.
    qint64 v = m_rnd.entre(minimo, maximo);
    // In 70% of draws the last digit is dropped, so 12347 becomes 12340. qMax turns a result of 0,
    // such as a draw of 5 trimmed down, into 1 cent.
    if (m_rnd.chance(70))
        v -= v % 10;
    return qMax<qint64>(v, 1);
}

// The counter is incremented before use, so the first cheque number is 850001.
QString GeradorDemo::cheque() { return QString::number(++m_cheque); }

QString GeradorDemo::contaTceDe(const QString& conta) const
{
    for (const ContaCorrente& c : m_contas)
        if (c.conta == conta)
            return c.balcoTce;
    throw Erro(QStringLiteral("Conta corrente %1 inexistente no gerador.").arg(conta));
}

int GeradorDemo::empresaDaConta(const QString& conta) const
{
    for (const ContaCorrente& c : m_contas)
        if (c.conta == conta)
            return c.empresa;
    throw Erro(QStringLiteral("Conta corrente %1 inexistente no gerador.").arg(conta));
}

int GeradorDemo::fichaReceita(int empresa, const QString& codre) const
{
    for (const FichaReceita& r : m_fichasReceita)
        if (r.empresa == empresa && r.codre == codre)
            return r.ficha;
    throw Erro(QStringLiteral("Ficha de receita %1 da entidade %2 inexistente no gerador.").arg(codre).arg(empresa));
}

QString GeradorDemo::contaPagadora(const Ficha& f) const
{
    // Entities 2 and 3 always pay from their own accounts. Every other entity, including entity 1,
    // picks the account by the ficha's fonte, with 12345-6 as the fallback.
    switch (f.empresa) {
    case 2:
        return QStringLiteral("98765-4");
    case 3:
        return f.fonte == QLatin1String("0014") ? QStringLiteral("11223-3") : QStringLiteral("11224-1");
    default:
        break;
    }
    if (f.fonte == QLatin1String("0002"))
        return QStringLiteral("23456-7");
    if (f.fonte == QLatin1String("0019"))
        return QStringLiteral("34567-8");
    if (f.fonte == QLatin1String("0042"))
        return QStringLiteral("7890-1");
    return QStringLiteral("12345-6");
}

QString GeradorDemo::contaLancamentoDespesa(const Ficha& f) const
{
    const QString conta = Demo::ContaNatureza(f.catec);
    // Only the title account 333903000 is split into analytic accounts, by fonte first and then by
    // projativ. Every other natureza is returned unchanged.
    if (conta == QLatin1String("333903000")) {
        // A natureza é uma conta-título: o lançamento vai para a analítica do material.
        if (f.fonte == QLatin1String("0002") || f.fonte == QLatin1String("0019"))
            return QStringLiteral("33390300002");
        if (f.projativ == QLatin1String("2050") || f.projativ == QLatin1String("2002"))
            return QStringLiteral("33390300003");
        return QStringLiteral("33390300001");
    }
    return conta;
}

// ------------------------------------------------------------------------------------------
// Diário e tesouraria

void GeradorDemo::diario(int ug, const QString& balco, const QDate& data, int ie, qint64 debito, qint64 credito,
                         const QString& historico)
{
    // The plan is checked before the insert, so an unknown account throws and leaves no row in
    // CONDIA_TCE.
    if (!Demo::ExisteContaTce(balco))
        throw Erro(QStringLiteral("Lançamento na conta %1, que não existe no plano.").arg(balco));
    tabela(QStringLiteral("CONDIA_TCE"))
        .insere({++m_diario, ug, balco, data, ie, Dinheiro(debito), Dinheiro(credito), historico.left(200)});
}

void GeradorDemo::partida(int ug, const QString& debito, const QString& credito, const QDate& data, int ie,
                          qint64 valor, const QString& historico)
{
    // Both rows share the same date, ie and history, with the same amount as a debit on one
    // account and a credit on the other, so the pair balances.
    diario(ug, debito, data, ie, valor, 0, historico);
    diario(ug, credito, data, ie, 0, valor, historico);
}

void GeradorDemo::caixa(const QString& conta, const QDate& data, const QString& cheqn, const QString& nome,
                        qint64 credito, qint64 debito, int diasConciliacao, const QString& origem)
{
    QVariant conciliado = QStringLiteral("N");
    QVariant dtConcilia;
    // A negative diasConciliacao leaves the row unreconciled. A reconciliation date that lands in
    // the next year does too, for example a row on the 30th of December with 5 days, which gets
    // "N" and no date.
    if (diasConciliacao >= 0) {
        const QDate d = data.addDays(diasConciliacao);
        if (d.year() == Demo::ANO) {
            conciliado = QStringLiteral("S");
            dtConcilia = d;
        }
    }
    tabela(QStringLiteral("ORDCAI"))
        .insere({++m_regCaixa, conta, data, TextoOuNulo(cheqn), nome.left(100), Dinheiro(credito), Dinheiro(debito),
                 conciliado, dtConcilia, origem});
}
