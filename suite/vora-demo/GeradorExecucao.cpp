// Execução do exercício: empenhos, liquidações, pagamentos com rateio e retenções,
// arrecadação, transferências, o livro da tesouraria (ORDCAI) e o diário contábil.
//
// Lançamentos contábeis (CONDIA_TCE), por tipo IE:
//   1  abertura: saldos bancários, cauções, restos a pagar, orçamento aprovado
//   5  arrecadação: D banco, C receita (ou consignação)
//   8  empenho: D crédito disponível, C crédito empenhado (anulação ao contrário)
//  10  liquidação: D despesa, C fornecedores
//  12  pagamento: D fornecedores (ou restos, consignações, cauções), C banco e retenções
//  20  transferências entre contas
#include "GeradorDemo.h"

#include "ModeloDemo.h"

#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

namespace {

// Indexed from 0 to 11, so callers must subtract one from the month.
const char* const NOMES_MESES[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                   "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
// mes must be 1 to 12; callers that pass mes - 1 only do so when mes >= 2.
QString NomeMes(int mes) { return QString::fromUtf8(NOMES_MESES[mes - 1]); }

// Liquidations and payments of the monthly execution stop at this date, so nothing spills into the
// next year.
const QDate FIM_DO_ANO(Demo::ANO, 12, 31);

}  // namespace

// ------------------------------------------------------------------------------------------
// Passos compartilhados

GeradorDemo::Empenho GeradorDemo::empenha(const Ficha& f, int codif, const QDate& data, qint64 valor,
                                          const QString& tpem, const QString& produ, const QString& proclic,
                                          const QString& proc, const QString& contrato, int vingrupo, int vincodigo)
{
    // pkemp and nempg come from separate counters: reforca and anula advance m_pkemp only, so
    // reinforcements and cancellations keep the original commitment number. The returned copy
    // points at f, which must outlive it.
    Empenho e;
    e.pkemp = ++m_pkemp;
    e.nempg = ++m_nempg;
    e.ficha = &f;
    e.codif = codif;
    e.data = data;
    e.valor = valor;
    e.tpem = tpem;
    // Only global ("GL") commitments carry SUBEM 1; others store null there.
    e.subem = tpem == QLatin1String("GL") ? 1 : 0;
    // A new commitment has a null PKEMPA and REFORCO "N", and its last five columns (the
    // restos-a-pagar fields) are null.
    tabela(QStringLiteral("DESPES"))
        .insere({e.pkemp, QVariant(), e.nempg, f.ficha, codif, data, Dinheiro(valor), QStringLiteral("N"), tpem,
                 e.subem ? QVariant(e.subem) : QVariant(), TextoOuNulo(f.catec), produ, TextoOuNulo(proclic),
                 TextoOuNulo(proc), TextoOuNulo(contrato), vingrupo ? QVariant(vingrupo) : QVariant(),
                 vincodigo ? QVariant(vincodigo) : QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant()});
    // Extra-budget fichas get no IE 8 budget entry; their accounting is booked by the restos
    // inscription or by paga.
    if (!f.extra)
        partida(f.empresa, QStringLiteral("622110100"), QStringLiteral("622130100"), data, 8, valor,
                T("Empenho nº %1").arg(e.nempg));
    return e;
}

int GeradorDemo::reforca(const Empenho& e, const QDate& data, qint64 valor)
{
    // A reinforcement is a separate DESPES row with its own key but the same nempg and REFORCO
    // "S". The passed Empenho's valor is not changed, so callers track the new total themselves.
    const int pk = ++m_pkemp;
    tabela(QStringLiteral("DESPES"))
        .insere({pk, QVariant(), e.nempg, e.ficha->ficha, e.codif, data, Dinheiro(valor), QStringLiteral("S"), e.tpem,
                 e.subem ? QVariant(e.subem) : QVariant(), TextoOuNulo(e.ficha->catec),
                 T("Reforço do empenho nº %1").arg(e.nempg), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    partida(e.ficha->empresa, QStringLiteral("622110100"), QStringLiteral("622130100"), data, 8, valor,
            T("Reforço do empenho nº %1").arg(e.nempg));
    return pk;
}

int GeradorDemo::anula(const Empenho& e, const QDate& data, qint64 valor)
{
    // A cancellation row points at the original through PKEMPA and stores a negative value. For
    // extra fichas it also records the previous year and the fonte in ANO_RESTO and FRC.
    const int pk = ++m_pkemp;
    const Ficha& f = *e.ficha;
    tabela(QStringLiteral("DESPES"))
        .insere({pk, e.pkemp, e.nempg, f.ficha, e.codif, data, Dinheiro(-valor), QStringLiteral("N"), e.tpem,
                 QVariant(), TextoOuNulo(f.catec), T("Anulação parcial do empenho nº %1").arg(e.nempg), QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant(), f.extra ? QVariant(Demo::ANO - 1) : QVariant(),
                 f.extra ? QVariant(f.fonte) : QVariant(), QVariant(), QVariant(), QVariant()});
    // For restos this books the opposite of the inscription entry in geraRestosAPagar (which
    // debits 241110100 and credits 212110100); for budget fichas it swaps the two accounts used by
    // empenha.
    if (f.extra)
        partida(f.empresa, QStringLiteral("212110100"), QStringLiteral("241110100"), data, 12, valor,
                T("Cancelamento de restos a pagar - empenho nº %1").arg(e.nempg));
    else
        partida(f.empresa, QStringLiteral("622130100"), QStringLiteral("622110100"), data, 8, valor,
                T("Anulação do empenho nº %1").arg(e.nempg));
    return pk;
}

void GeradorDemo::liquida(const Empenho& e, const QDate& data, qint64 valor, const QString& nota,
                          const QString& serie, bool valorNulo)
{
    // valorNulo only nulls NOTA.VALOR; the IE 10 entry below still posts the full valor.
    tabela(QStringLiteral("NOTA"))
        .insere({++m_nota, e.pkemp, nota, TextoOuNulo(serie), data, valorNulo ? QVariant() : Dinheiro(valor)});
    if (!e.ficha->extra)
        partida(e.ficha->empresa, contaLancamentoDespesa(*e.ficha), QStringLiteral("212210100"), data, 10, valor,
                T("Liquidação do empenho nº %1").arg(e.nempg));
}

void GeradorDemo::arrecada(int fichaRec, const QString& conta, const QDate& data, qint64 valor, int pkemp, int numsub,
                           const QString& historico, bool tesouraria)
{
    // The search goes through all receita fichas and the last match wins; an unknown ficha throws
    // Erro before anything is written.
    const FichaReceita* fr = nullptr;
    for (const FichaReceita& r : m_fichasReceita)
        if (r.ficha == fichaRec)
            fr = &r;
    if (!fr)
        throw Erro(QStringLiteral("Ficha de receita %1 inexistente no gerador.").arg(fichaRec));
    // The history is cut to 200 characters, and pkemp or numsub of zero is stored as null.
    tabela(QStringLiteral("RECEIT"))
        .insere({++m_pkrec, fichaRec, conta, data, Dinheiro(valor), pkemp ? QVariant(pkemp) : QVariant(),
                 numsub ? QVariant(numsub) : QVariant(), historico.left(200)});
    // An extra-budget item credits its own balcoTce and the others credit Demo::ContaReceita. If
    // no item has this codre, the account stays empty.
    QString contaCredito;
    for (const Demo::ItemReceita& item : Demo::ItensReceita())
        if (item.codre == fr->codre)
            contaCredito = item.extra ? item.balcoTce : Demo::ContaReceita(item.codre);
    // A negative amount swaps sides: an estorno of -15000 credits the bank 15000 in the diário and
    // moves 15000 out in ORDCAI. Retentions call this with tesouraria false, because paga moves
    // only the net amount through the bank.
    if (tesouraria) {
        diario(empresaDaConta(conta), contaTceDe(conta), data, 5, valor > 0 ? valor : 0, valor < 0 ? -valor : 0,
               historico);
        caixa(conta, data, QString(), historico, valor < 0 ? -valor : 0, valor > 0 ? valor : 0,
              int(m_rnd.entre(0, 2)), QStringLiteral("RECEITA"));
    }
    // The revenue side is always posted under the receita ficha's own entity, which may differ
    // from the bank account's entity.
    diario(fr->empresa, contaCredito, data, 5, valor < 0 ? -valor : 0, valor > 0 ? valor : 0, historico);
}

int GeradorDemo::paga(const QVector<ParcelaPagamento>& parcelas, const QDate& data, const QString& conta,
                      const QString& cheqn, const QString& historico, int diasConciliacao)
{
    // One ORDPAG row is written per call whatever the number of parcels; bruto and retido are
    // summed first because the order and the bank entry need the totals.
    const int ordpg = ++m_ordpg;
    qint64 bruto = 0;
    qint64 retido = 0;
    for (const ParcelaPagamento& p : parcelas) {
        bruto += p.valor;
        for (const Retencao& r : p.retencoes)
            retido += r.valor;
    }
    // parcelas must not be empty. The order's entity and CODIF come from the first parcel only.
    const Empenho& primeiro = *parcelas.front().empenho;
    tabela(QStringLiteral("ORDPAG"))
        .insere({ordpg, primeiro.ficha->empresa, conta, data, data, Dinheiro(bruto), cheqn, QStringLiteral("S"),
                 primeiro.codif, historico.left(200)});
    for (const ParcelaPagamento& p : parcelas) {
        const Empenho& e = *p.empenho;
        const Ficha& f = *e.ficha;
        // Global commitments are tracked by the parcel's subcommitment number; the others use
        // nempg as NUMSUB.
        const int numsub = e.tpem == QLatin1String("GL") ? p.numsub : e.nempg;
        tabela(QStringLiteral("RATEIO_PAGAMENTO"))
            .insere({++m_rateio, ordpg, ordpg, e.pkemp, e.nempg, numsub, data, Dinheiro(p.valor), conta,
                     TextoOuNulo(cheqn)});
        // The debit clears the account that the commitment was credited to: 212210100 from liquida
        // by default, and for the three balco codes the accounts used by the restos inscription
        // and the opening balances.
        QString debito = QStringLiteral("212210100");
        if (f.balco == QLatin1String("321101"))
            debito = QStringLiteral("212110100");
        else if (f.balco == QLatin1String("323701"))
            debito = QStringLiteral("211110400");
        else if (f.balco == QLatin1String("322101"))
            debito = QStringLiteral("211110100");
        diario(f.empresa, debito, data, 12, p.valor, 0, T("Pagamento do empenho nº %1").arg(e.nempg));
        // Each retention becomes revenue through arrecada without a treasury row. Codes starting
        // with 9111 go to the ficha's entity and are summed in m_inssRetido under entity × 100 +
        // month, for example 303 for entity 3 in March; all other codes go to entity 1.
        for (const Retencao& r : p.retencoes) {
            const bool consignacao = r.codre.startsWith(QLatin1String("9111"));
            const int empresaReceita = consignacao ? f.empresa : 1;
            arrecada(fichaReceita(empresaReceita, r.codre), conta, data, r.valor, e.pkemp, numsub,
                     T("Retenção s/ pagamento do empenho nº %1").arg(e.nempg), false);
            if (consignacao)
                m_inssRetido[f.empresa * 100 + data.month()] += r.valor;
        }
    }
    // Only the net leaves the bank, so the entry stays balanced: bruto is debited, and the net
    // plus each retention are credited. A payroll parcel of 100,000 with 11,000 and 7,500 retained
    // sends 81,500 out.
    const qint64 liquido = bruto - retido;
    diario(empresaDaConta(conta), contaTceDe(conta), data, 12, 0, liquido, historico);
    caixa(conta, data, cheqn, historico, liquido, 0, diasConciliacao, QStringLiteral("PAGAMENTO"));
    return ordpg;
}

int GeradorDemo::pagaSimples(const Empenho& e, qint64 valor, const QDate& data, const QString& cheqn,
                             const QVector<Retencao>& retencoes, int numsub, int diasConciliacao)
{
    // A negative diasConciliacao is replaced by a random 1 to 6, and numsub 0 becomes 1. The
    // paying account comes from contaPagadora of the ficha.
    if (diasConciliacao < 0)
        diasConciliacao = int(m_rnd.entre(1, 6));
    return paga({{&e, valor, numsub ? numsub : 1, retencoes}}, data, contaPagadora(*e.ficha), cheqn,
                T("Pagamento do empenho nº %1").arg(e.nempg), diasConciliacao);
}

// ------------------------------------------------------------------------------------------
// Abertura do exercício

void GeradorDemo::geraAberturaExercicio()
{
    // Every execution table is declared here, so this generator must run before the others in this
    // file, which insert into DESPES, NOTA, ORDPAG and the rest.
    define(QStringLiteral("DESPES"),
           {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "REFORCO", "TPEM", "SUBEM", "CATEC", "PRODU",
            "PROCLIC", "PROC", "CONTRATO", "VINGRUPO", "VINCODIGO", "ANO_RESTO", "FRC", "CFPRO_ANT", "CATEC_ANT",
            "CODLO_ANT"});
    define(QStringLiteral("NOTA"), {"IDNOTA", "PKEMP", "NOTA", "SERIE", "DTLAN", "VALOR"});
    define(QStringLiteral("ORDPAG"),
           {"ORDPG", "EMPRESA", "CONTA", "DTEMI", "DTPAG", "VALOR", "CHEQN", "COMP", "CODIF", "HISTORICO"});
    define(QStringLiteral("RATEIO_PAGAMENTO"),
           {"ID", "ORDPG", "ORDPGSEQ", "PKEMP", "NEMPG", "NUMSUB", "DTLAN", "VALOR", "CONTA", "CHEQN"});
    define(QStringLiteral("RECEIT"), {"PKREC", "FICHA", "CONTA", "DTLAN", "VAREC", "PKEMP", "NUMSUB", "HISTORICO"});
    define(QStringLiteral("TRANSFERENCIA"),
           {"NTRANSF", "DTLAN", "CONTAORIGEM", "CONTADESTINO", "VALOR", "NOME", "CHEQN", "TIPODOCFINAN"});
    define(QStringLiteral("ORDCAI"),
           {"REG", "CONTA", "DTLAN", "CHEQN", "NOME", "CREDI", "DEBIT", "CONCILIADO", "DTCONCILIA", "ORIGEM"});
    define(QStringLiteral("CONDIA_TCE"), {"ID", "UG", "BALCO", "DATAE", "IE", "DEBIT", "CREDI", "HISTORICO"});

    const QDate abertura = dia(1, 1);
    // Saldos bancários do exercício anterior. A conta do SUS só recebe o primeiro repasse em
    // março e as contas novas de março não têm movimento.
    const struct {
        // reais is in whole reais and is scaled by 100 and by m_escala, so 1,250,000 at scale 1
        // opens with 125,000,000 cents.
        const char* conta;
        qint64 reais;
    } saldos[] = {
        {"12345-6", 1250000}, {"23456-7", 380000}, {"7890-1", 210000}, {"34567-8", 640000},
        {"98765-4", 95000},   {"11224-1", 150000},
    };
    // Each balance gets an IE 1 entry against 241110100 and an ORDCAI inflow row with zero days to
    // conciliation.
    for (const auto& s : saldos) {
        const QString conta = QString::fromLatin1(s.conta);
        const qint64 valor = s.reais * 100 * m_escala;
        partida(empresaDaConta(conta), contaTceDe(conta), QStringLiteral("241110100"), abertura, 1, valor,
                T("Saldo do exercício anterior - conta %1").arg(conta));
        caixa(conta, abertura, QString(), T("SALDO DO EXERCÍCIO ANTERIOR"), 0, valor, 0, QStringLiteral("ABERTURA"));
    }
    partida(1, QStringLiteral("241110100"), QStringLiteral("211110400"), abertura, 1, 4500000,
            T("Saldo de cauções recebidas em exercícios anteriores"));

    // Orçamento aprovado, por entidade.
    QMap<int, qint64> orcamento;
    // Only budget fichas count toward the approved budget. QMap keeps the keys sorted, so the
    // entries are posted in ascending entity order.
    for (const Ficha& f : m_fichas)
        if (!f.extra)
            orcamento[f.empresa] += f.dotac;
    for (auto it = orcamento.cbegin(); it != orcamento.cend(); ++it)
        partida(it.key(), QStringLiteral("522110100"), QStringLiteral("622110100"), abertura, 1, it.value(),
                T("Registro da dotação inicial - LOA %1").arg(Demo::ANO));
}

// ------------------------------------------------------------------------------------------
// Restos a pagar de 2012 (fichas extraorçamentárias 3211)

void GeradorDemo::geraRestosAPagar()
{
    // Every inscribed rest shares ficha 9001, so pagamento and anula take the extra-budget
    // branches for them.
    const Ficha& f = fichaDe(9001);
    struct Resto {
        const char* fornecedor;
        qint64 reais;
        const char* fonte;
        const char* cfpro;
        const char* catec;
        const char* codlo;
        const char* produ;
    };
    static const Resto restos[] = {
        {"CONSTRUTORA", 185000, "0001", "15.451.0005.1002", "4.4.90.51.00", "020501",
         "Pavimentação da Rua da Feira - medição final de 2012"},
        {"PAPELARIA", 12450, "0001", "04.122.0002.2003", "3.3.90.30.00", "020201",
         "Material de expediente - dezembro de 2012"},
        {"TRANSPORTE", 46800, "0002", "12.361.0003.2010", "3.3.90.39.00", "020301",
         "Transporte escolar - dezembro de 2012"},
        {"COELBA", 31870, "0001", "25.752.0005.2051", "3.3.90.39.00", "020501",
         "Energia da iluminação pública - dezembro de 2012"},
    };
    QVector<Empenho> inscritos;
    int sequencia = 0;
    // The list is repeated m_escala times. nempg is made from its own sequence, 20120000 + seq × 7
    // (20120007, 20120014, ...), so m_nempg is untouched while m_pkemp still advances.
    for (int repeticao = 0; repeticao < m_escala; ++repeticao) {
        for (const Resto& r : restos) {
            Empenho e;
            e.pkemp = ++m_pkemp;
            e.nempg = 20120000 + (++sequencia) * 7;
            e.ficha = &f;
            e.codif = m_fornecedor.value(QString::fromLatin1(r.fornecedor));
            e.data = dia(1, 2);
            e.valor = r.reais * 100;
            e.tpem = QStringLiteral("OR");
            const QString catec = QString::fromLatin1(r.catec);
            // Unlike empenha, the row fills ANO_RESTO, FRC and the _ANT columns, and the same
            // catec goes into both CATEC and CATEC_ANT.
            tabela(QStringLiteral("DESPES"))
                .insere({e.pkemp, QVariant(), e.nempg, f.ficha, e.codif, e.data, Dinheiro(e.valor), QStringLiteral("N"),
                         e.tpem, QVariant(), catec, T(r.produ), QVariant(), QVariant(), QVariant(), QVariant(),
                         QVariant(), Demo::ANO - 1, QString::fromLatin1(r.fonte), QString::fromLatin1(r.cfpro), catec,
                         QString::fromLatin1(r.codlo)});
            partida(1, QStringLiteral("241110100"), QStringLiteral("212110100"), e.data, 1, e.valor,
                    T("Inscrição de restos a pagar processados - empenho nº %1").arg(e.nempg));
            // inscritos keeps copies, and pagaSimples and anula get references into it, which stay
            // valid because the vector is not resized during the second loop.
            inscritos.push_back(e);
        }
    }
    // Pagamentos em fevereiro e março, um cancelamento em março; o resto fica a pagar.
    for (int i = 0; i < inscritos.size(); ++i) {
        const Empenho& e = inscritos[i];
        // Index mod 4 picks the fate: 0 pays half in February and a quarter in March, leaving a
        // quarter open; 1 pays in full in March; 2 cancels a tenth; 3 stays unpaid. For i = 4 the
        // payments fall on days 18 and 16.
        switch (i % 4) {
        case 0:
            pagaSimples(e, e.valor / 2, dia(2, 14 + i % 5), cheque());
            pagaSimples(e, e.valor / 4, dia(3, 12 + i % 5), cheque());
            break;
        case 1:
            pagaSimples(e, e.valor, dia(3, 6 + i % 7), cheque());
            break;
        case 2:
            anula(e, dia(3, 25), e.valor / 10);
            break;
        default:
            break;
        }
    }
}

// ------------------------------------------------------------------------------------------
// Execução mensal das fichas orçamentárias

void GeradorDemo::geraExecucao()
{
    struct FornecedorNatureza {
        const char* fornecedor;
        const char* produto;
    };
    auto fornecedorPara = [&](const Ficha& f, int sorteio) -> FornecedorNatureza {
        const QString n = f.catec;
        if (n.startsWith(QLatin1String("3.3.90.30"))) {
            if (f.empresa == 3)
                return {"MEDICAMENTOS", "Aquisição de medicamentos e material hospitalar"};
            if (f.fonte == QLatin1String("0002"))
                return {"ALIMENTOS", "Aquisição de gêneros alimentícios para a merenda escolar"};
            if (f.projativ == QLatin1String("2002") || f.projativ == QLatin1String("2050"))
                return {"POSTO", "Aquisição de combustíveis para a frota municipal"};
            return sorteio % 2 ? FornecedorNatureza{"PAPELARIA", "Aquisição de material de expediente e limpeza"}
                               : FornecedorNatureza{"AUTOPECAS", "Aquisição de peças para veículos"};
        }
        if (n.startsWith(QLatin1String("3.3.90.39"))) {
            if (f.empresa == 3)
                return {"CLINICA", "Prestação de serviços médicos especializados"};
            if (f.fonte == QLatin1String("0002"))
                return {"TRANSPORTE", "Serviços de transporte escolar - rota São João - Oeste"};
            if (f.fonte == QLatin1String("0042"))
                return {"COELBA", "Fornecimento de energia para a iluminação pública"};
            if (f.projativ == QLatin1String("2050"))
                return {"LIMPEZA", "Serviços de coleta de lixo e limpeza urbana"};
            return sorteio % 3 == 0   ? FornecedorNatureza{"EMBASA", "Fornecimento de água e esgoto"}
                   : sorteio % 3 == 1 ? FornecedorNatureza{"INFORMATICA", "Locação e manutenção de sistemas"}
                                      : FornecedorNatureza{"GRAFICA", "Serviços gráficos e impressos"};
        }
        if (n.startsWith(QLatin1String("3.3.90.36")))
            return sorteio % 2 ? FornecedorNatureza{"JOSE", "Serviços de manutenção predial - pessoa física"}
                               : FornecedorNatureza{"MARIA", "Serviços de digitação e apoio administrativo"};
        if (n.startsWith(QLatin1String("3.3.90.14")))
            return {"SERVIDOR", "Diárias para viagem a Salvador a serviço do município"};
        if (n.startsWith(QLatin1String("3.3.50.43")))
            return {"APAE", "Subvenção social à APAE - convênio de atendimento"};
        if (n.startsWith(QLatin1String("4.4.90.51")))
            return {"CONSTRUTORA", "Execução de obras de pavimentação e urbanização"};
        if (n.startsWith(QLatin1String("4.4.90.52")))
            return {"INFORMATICA", "Aquisição de computadores e impressoras"};
        if (n.startsWith(QLatin1String("4.6.90.71")))
            return {"BANCO", "Amortização de financiamento - parcela trimestral"};
        return {"PAPELARIA", "Despesa diversa"};
    };

    for (int mes = 1; mes <= 12; ++mes) {
        // Folha: empenho estimativo no dia 5, liquidação no dia 25 e um pagamento por
        // entidade e conta no dia 28, rateado entre os empenhos.
        QMap<QString, QVector<ParcelaPagamento>> folhas;
        // The parcels built below hold pointers into this vector, so it must not grow after the
        // first pointer is taken; all push_backs finish before that loop starts.
        QVector<Empenho> empenhosFolha;
        empenhosFolha.reserve(m_fichas.size() * m_escala);
        for (const Ficha& f : m_fichas) {
            if (f.extra || !f.folha || mes < f.mesInicio)
                continue;
            // Each part varies by a whole percent from -3 to 3 of the monthly share: with a dotac
            // of 12,000,000 and scale 1, a draw of -2 gives 1,000,000 - 20,000 = 980,000.
            const qint64 mensal = f.dotac / 12 / m_escala;
            for (int parte = 0; parte < m_escala; ++parte) {
                const qint64 valor = mensal + mensal * m_rnd.entre(-3, 3) / 100;
                const QString setor = m_escala > 1 ? T(" - lote %1").arg(parte + 1) : QString();
                empenhosFolha.push_back(empenha(f, m_fornecedor.value(QStringLiteral("FOLHA")), dia(mes, 5), valor,
                                                QStringLiteral("ES"),
                                                T("Folha de pagamento do mês de %1/%2%3 - %4")
                                                    .arg(NomeMes(mes))
                                                    .arg(Demo::ANO)
                                                    .arg(setor, Demo::NomeNatureza(f.catec))));
            }
        }
        for (const Empenho& e : empenhosFolha) {
            // Payroll is liquidated in full on day 25 with an all-zero note number and no series.
            liquida(e, dia(mes, 25), e.valor, QStringLiteral("000000000000"), QString());
            QVector<Retencao> retencoes;
            if (e.ficha->catec.startsWith(QLatin1String("3.1.90.11"))) {
                retencoes.push_back({QStringLiteral("9111.01.00.00"), e.valor * 11 / 100});
                retencoes.push_back({QStringLiteral("1112.04.31.00"), e.valor * 75 / 1000});
            }
            // Grouping by paying account makes one payment order per account on day 28, with one
            // parcel per payroll commitment.
            folhas[contaPagadora(*e.ficha)].push_back({&e, e.valor, 1, retencoes});
        }
        // The document is "OB" followed by mes × 1000 + the counter mod 1000: in March, with the
        // counter at 57, it is OB3057. Conciliation takes 5 days in March and 2 in other months.
        for (auto it = folhas.cbegin(); it != folhas.cend(); ++it)
            paga(it.value(), dia(mes, 28), it.key(), QStringLiteral("OB%1").arg(mes * 1000 + (++m_cheque % 1000)),
                 T("Pagamento da folha de %1/%2").arg(NomeMes(mes)).arg(Demo::ANO), mes == 3 ? 5 : 2);

        // Demais fichas: empenhos ordinários ou globais ao longo do mês.
        for (const Ficha& f : m_fichas) {
            if (f.extra || f.folha || mes < f.mesInicio)
                continue;
            // The random draws are always made, even when the 4.6 rule below overrides the count,
            // so the random sequence does not depend on that rule.
            int quantidade = 0;
            for (int i = 0; i < m_escala; ++i)
                quantidade += int(m_rnd.entre(0, 2));
            if (f.catec.startsWith(QLatin1String("4.6")))
                quantidade = (mes % 3 == 0) ? m_escala : 0;  // amortização trimestral
            // A ficha without a dotac uses 30,000,000 cents, so its base is 2,500,000 at scale 1;
            // qMax guards against a zero scale.
            const qint64 base = (f.dotac > 0 ? f.dotac : 30000000) / 12 / qMax(1, m_escala);
            for (int i = 0; i < quantidade; ++i) {
                const int sorteio = int(m_rnd.entre(0, 5));
                const FornecedorNatureza fn = fornecedorPara(f, sorteio);
                const int codif = m_fornecedor.value(QString::fromLatin1(fn.fornecedor));
                // The amount lies between 40% of the base and the base, with floors of 10,000 and
                // 20,000 cents for small bases.
                const qint64 valor = valorAleatorio(qMax<qint64>(base * 4 / 10, 10000), qMax<qint64>(base, 20000));
                const bool servicoPj = f.catec.startsWith(QLatin1String("3.3.90.39"));
                const bool global = servicoPj && f.empresa == 1 && sorteio % 2 == 0;
                const QDate data = diaAleatorio(mes, 1, 20);
                // Transport commitments carry the grupo 1 and código 4 pair of the first CADCONV
                // agreement.
                const bool transporte = f.fonte == QLatin1String("0002") && servicoPj;
                const Empenho e =
                    empenha(f, codif, data, valor, global ? QStringLiteral("GL") : QStringLiteral("OR"),
                            T(fn.produto) + T(" - %1/%2").arg(NomeMes(mes)).arg(Demo::ANO),
                            sorteio == 1 ? QStringLiteral("2/2013") : QString(),
                            sorteio == 1 ? QString() : QStringLiteral("%1/%2").arg(10 + mes).arg(Demo::ANO),
                            QString(), transporte ? 1 : 0, transporte ? 4 : 0);
                // A global commitment is split into two parcels, and the last takes the remainder:
                // 100,001 becomes 50,000 and 50,001.
                const int parcelas = global ? 2 : 1;
                QDate dataLiq = data.addDays(m_rnd.entre(0, 6));
                for (int p = 1; p <= parcelas; ++p) {
                    const qint64 parte = p < parcelas ? e.valor / parcelas : e.valor - e.valor / parcelas * (parcelas - 1);
                    // Parcels are liquidated 15 days apart; a liquidation past the year end is
                    // dropped together with the parcels after it.
                    if (dataLiq > FIM_DO_ANO)
                        break;
                    // The note number is m_nota + 4001 padded to twelve digits; liquida increments
                    // m_nota, so the next call gets a new number.
                    liquida(e, dataLiq, parte, QStringLiteral("%1").arg(m_nota + 4001, 12, 10, QLatin1Char('0')),
                            sorteio % 2 ? QStringLiteral("1") : QStringLiteral("A"));
                    const QDate dataPag = dataLiq.addDays(m_rnd.entre(1, 9));
                    // A payment that would fall after the year end is skipped, leaving that parcel
                    // liquidated but unpaid.
                    if (dataPag <= FIM_DO_ANO) {
                        QVector<Retencao> retencoes;
                        if (servicoPj) {
                            retencoes.push_back({QStringLiteral("1112.04.31.00"), parte * 15 / 1000});
                            retencoes.push_back({QStringLiteral("1113.05.01.00"), parte * 5 / 100});
                        } else if (f.catec.startsWith(QLatin1String("3.3.90.36"))) {
                            retencoes.push_back({QStringLiteral("9111.01.00.00"), parte * 11 / 100});
                            retencoes.push_back({QStringLiteral("1112.04.31.00"), parte * 75 / 1000});
                        }
                        const bool debito = fn.fornecedor == QLatin1String("COELBA") ||
                                            fn.fornecedor == QLatin1String("EMBASA");
                        // The subcommitment is the parcel number. Conciliation usually takes 1 to
                        // 7 days, and 400 days when chance(4) fires.
                        pagaSimples(e, parte, dataPag, debito ? T("DÉBITO AUTOMÁTICO") : cheque(), retencoes, p,
                                    m_rnd.chance(4) ? 400 : int(m_rnd.entre(1, 7)));
                    }
                    dataLiq = dataLiq.addDays(15);
                }
            }
        }

        // Repasse do INSS retido no mês anterior (fichas extraorçamentárias de consignação).
        if (mes >= 2) {
            // Each consignação ficha repays what paga summed for its entity in the previous month,
            // so January amounts are repaid in February and December amounts are never repaid.
            const int fichas[] = {9003, 9004, 9005};
            for (int ficha : fichas) {
                const Ficha& f = fichaDe(ficha);
                // The key mirrors the one paga writes: entity 1 in April reads 103.
                const qint64 valor = m_inssRetido.value(f.empresa * 100 + mes - 1);
                if (valor <= 0)
                    continue;
                const Empenho e = empenha(f, m_fornecedor.value(QStringLiteral("INSS")), dia(mes, 15), valor,
                                          QStringLiteral("OR"),
                                          T("Repasse ao INSS das consignações de %1/%2").arg(NomeMes(mes - 1)).arg(Demo::ANO));
                // The document is "GPS" followed by mes × 100 + entity, for example GPS401.
                pagaSimples(e, valor, dia(mes, 20), QStringLiteral("GPS%1").arg(mes * 100 + f.empresa));
            }
        }
    }
}

// ------------------------------------------------------------------------------------------
// Casos de março da prefeitura: cada um exercita uma regra dos arquivos do mês

void GeradorDemo::geraCasosDeMarco()
{
    auto codif = [&](const char* chave) { return m_fornecedor.value(QString::fromLatin1(chave)); };
    // Pads to twelve digits, so 152 becomes "000000000152".
    auto numeroNota = [&](int numero) { return QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0')); };
    // An empty list, so the school-meals payment below goes out without retentions.
    const QVector<Retencao> retencaoPj = {};

    // Fornecedor com CNPJ inválido, vencedor de um lote da licitação 5/2013.
    const Empenho a = empenha(fichaDe(14), codif("HORTIFRUTI"), dia(3, 11), 1873450, QStringLiteral("OR"),
                              T("Aquisição de hortifrutigranjeiros para a merenda escolar - lote 2"),
                              QStringLiteral("5/2013"));
    liquida(a, dia(3, 15), a.valor, numeroNota(4711), QStringLiteral("1"));
    pagaSimples(a, a.valor, dia(3, 19), cheque());

    // Credor sem CPF/CNPJ, serviço de pessoa física com recibo (RPA) e retenção do INSS.
    const Empenho b = empenha(fichaDe(9), codif("SEM_DOCUMENTO"), dia(3, 6), 250000, QStringLiteral("OR"),
                              T("Serviços de pintura da Escola Municipal São João - Oeste"), QString(),
                              QStringLiteral("14/2013"));
    liquida(b, dia(3, 8), b.valor, numeroNota(152), QStringLiteral("RPA"));
    // 27,500 is 11% of 250,000, retained under the 9111 code, so it also enters m_inssRetido for
    // March.
    pagaSimples(b, b.valor, dia(3, 13), cheque(), {{QStringLiteral("9111.01.00.00"), 27500}});

    // Empenho que cita um contrato que não existe.
    const Empenho c = empenha(fichaDe(10), codif("INFORMATICA"), dia(3, 4), 1250000, QStringLiteral("GL"),
                              T("Manutenção do sistema de contabilidade pública"), QString(), QStringLiteral("9/2013"),
                              QStringLiteral("CT 999/2013"));
    // Half of the 1,250,000 global commitment is liquidated; the retentions are 1.5% (9,375) and
    // 5% (31,250) of 625,000.
    liquida(c, dia(3, 10), 625000, numeroNota(8810), QStringLiteral("A"));
    pagaSimples(c, 625000, dia(3, 14), cheque(),
                {{QStringLiteral("1112.04.31.00"), 9375}, {QStringLiteral("1113.05.01.00"), 31250}}, 1);

    // Empenho que cita uma licitação que não existe.
    const Empenho d = empenha(fichaDe(11), codif("INFORMATICA"), dia(3, 7), 2380000, QStringLiteral("OR"),
                              T("Aquisição de computadores para a Secretaria de Administração"),
                              QStringLiteral("99/2013"));
    // Saved for geraPatrimonio, which cites it on the equipment assets.
    m_nempgEquipamentos = d.nempg;
    liquida(d, dia(3, 20), d.valor, numeroNota(8843), QStringLiteral("A"));
    pagaSimples(d, d.valor, dia(3, 26), cheque());

    // Descrição maior que o campo (250 caracteres), contrato de limpeza de 2012, global.
    const QString longa =
        T("Empenho global para os serviços de coleta, transporte e destinação final dos resíduos sólidos urbanos, "
          "varrição de vias e logradouros públicos, capina e roçagem na sede do município e nos distritos de "
          "Salgadália, Bandiaçu e São João - Oeste, conforme contrato CT 012/2012 e seu primeiro termo aditivo, "
          "referente ao período de março a junho de 2013.");
    const Empenho e = empenha(fichaDe(19), codif("LIMPEZA"), dia(3, 1), 7800000, QStringLiteral("GL"), longa,
                              QStringLiteral("12/2012"), QString(), QStringLiteral("CT 012/2012"));
    // A quarter of the 7,800,000 is liquidated; 29,250 and 97,500 are 1.5% and 5% of 1,950,000.
    liquida(e, dia(3, 15), 1950000, numeroNota(3301), QStringLiteral("1"));
    pagaSimples(e, 1950000, dia(3, 20), cheque(),
                {{QStringLiteral("1112.04.31.00"), 29250}, {QStringLiteral("1113.05.01.00"), 97500}}, 1);

    // Contrato de combustível: empenho global de fevereiro, reforçado em março, pago em
    // duas parcelas (subempenhos 1 e 2).
    const Empenho f = empenha(fichaDe(4), codif("POSTO"), dia(2, 5), 1500000, QStringLiteral("GL"),
                              T("Fornecimento de combustível para os veículos do gabinete"), QStringLiteral("3/2013"),
                              QString(), QStringLiteral("CT 003/2013"));
    liquida(f, dia(2, 20), 600000, numeroNota(9101), QStringLiteral("1"));
    pagaSimples(f, 600000, dia(2, 26), cheque(), {}, 1, 9);
    // After the reinforcement 1,950,000 is committed, while f.valor still reads 1,500,000; the two
    // payments use subcommitments 1 and 2.
    reforca(f, dia(3, 10), 450000);
    liquida(f, dia(3, 18), 700000, numeroNota(9187), QStringLiteral("1"));
    pagaSimples(f, 700000, dia(3, 22), cheque(), {}, 2);

    // Anulações de março: de um empenho do próprio mês e de um empenho de fevereiro.
    const Empenho g = empenha(fichaDe(8), codif("PAPELARIA"), dia(3, 5), 980000, QStringLiteral("OR"),
                              T("Material de expediente para o setor de tributos"));
    // The cancellation comes first, so the later liquidation of 830,000 is exactly 980,000 -
    // 150,000.
    anula(g, dia(3, 27), 150000);
    liquida(g, dia(3, 27), 830000, numeroNota(5120), QStringLiteral("1"));
    const Empenho g2 = empenha(fichaDe(15), codif("TRANSPORTE"), dia(2, 4), 2200000, QStringLiteral("OR"),
                               T("Transporte escolar - fevereiro/2013"), QStringLiteral("3/2013"), QString(), QString(),
                               1, 4);
    liquida(g2, dia(2, 28), 1800000, numeroNota(6002), QStringLiteral("1"));
    pagaSimples(g2, 1800000, dia(3, 5), cheque(),
                {{QStringLiteral("1112.04.31.00"), 27000}, {QStringLiteral("1113.05.01.00"), 90000}});
    // After 1,800,000 is liquidated, the 400,000 cancelled is exactly the unliquidated rest of the
    // 2,200,000.
    anula(g2, dia(3, 15), 400000);

    // Duas notas do mesmo empenho, uma sem o valor informado. Só a nota com valor é paga em
    // março: a sem valor fica de fora da liquidação gerada, e pagá-la deixaria o pago acima do
    // liquidado nos arquivos do mês.
    const Empenho h = empenha(fichaDe(8), codif("PAPELARIA"), dia(3, 12), 564000, QStringLiteral("OR"),
                              T("Toner, papel A4 e pastas para a tesouraria"), QStringLiteral("2/2013"));
    liquida(h, dia(3, 14), 400000, numeroNota(12345), QStringLiteral("1"));
    // The two notes add up to the full 564,000, and the second is stored with a null value.
    liquida(h, dia(3, 14), 164000, numeroNota(12346), QStringLiteral("1"), true);
    pagaSimples(h, 400000, dia(3, 21), cheque());

    // Pagamento por desconto em folha: documento "DESCON..." fica fora do PagEmp2 e da folha.
    const Empenho i = empenha(fichaDe(6), codif("FOLHA"), dia(3, 26), 185000, QStringLiteral("ES"),
                              T("Pensão alimentícia descontada em folha - março/2013"));
    liquida(i, dia(3, 26), i.valor, QStringLiteral("000000000000"), QString());
    // The document text replaces a cheque number and is stored as given in ORDPAG,
    // RATEIO_PAGAMENTO and ORDCAI.
    pagaSimples(i, i.valor, dia(3, 28), QStringLiteral("DESCONTO FOLHA 03/13"));

    // A obra de pavimentação: contrato, licitação e convênio; a mobilização liquidada em março.
    const Empenho j = empenha(fichaDe(18), codif("CONSTRUTORA"), dia(3, 28), 142000000, QStringLiteral("GL"),
                              T("Pavimentação em paralelepípedo das ruas do bairro São João - Oeste - contrato "
                                "CT 015/2013"),
                              QStringLiteral("7/2013"), QString(), QStringLiteral("CT 015/2013"), 2, 24);
    // The 8,500,000 matches the first CADOBRA measurement, and the payment in April retains 1.5%
    // (127,500) and 5% (425,000).
    liquida(j, dia(3, 29), 8500000, numeroNota(221), QStringLiteral("1"));
    pagaSimples(j, 8500000, dia(4, 10), cheque(),
                {{QStringLiteral("1112.04.31.00"), 127500}, {QStringLiteral("1113.05.01.00"), 425000}}, 1);

    // Merenda escolar: contrato CT 010/2013 da licitação 5/2013.
    const Empenho k = empenha(fichaDe(14), codif("ALIMENTOS"), dia(3, 12), 9600000, QStringLiteral("GL"),
                              T("Gêneros alimentícios para a merenda escolar - contrato CT 010/2013"),
                              QStringLiteral("5/2013"), QString(), QStringLiteral("CT 010/2013"));
    liquida(k, dia(3, 20), 3200000, numeroNota(7730), QStringLiteral("1"));
    pagaSimples(k, 3200000, dia(3, 27), cheque(), retencaoPj, 1);

    // Cauções devolvidas (extraorçamentário 3237): uma por débito em conta, outra por cheque.
    const Empenho l1 = empenha(fichaDe(9002), codif("PEDRABRANCA"), dia(3, 8), 1500000, QStringLiteral("OR"),
                               T("Devolução de caução - contrato 021/2011"));
    // Ficha 9002 is extra-budget, so this return of a caução has no IE 8 or IE 10 entry and is
    // paid with no liquidation.
    pagaSimples(l1, l1.valor, dia(3, 11), T("DÉBITO EM CONTA"));
    const Empenho l2 = empenha(fichaDe(9002), codif("CONSTRUTORA"), dia(3, 20), 900000, QStringLiteral("OR"),
                               T("Devolução de caução - tomada de preços 4/2012"));
    pagaSimples(l2, l2.valor, dia(3, 22), cheque());

    // Adiantamento de diárias e a prestação de contas, no mesmo mês.
    partida(1, QStringLiteral("112110100"), QStringLiteral("111120100"), dia(3, 4), 10, 120000,
            T("Adiantamento de diárias ao servidor Carlos Eduardo Souza Lima"));
    // The ORDCAI outflow pairs with the advance entry above; the second entry moves the same
    // 120,000 back out of 112110100, so that account ends the month at zero.
    caixa(QStringLiteral("12345-6"), dia(3, 4), cheque(), T("Adiantamento de diárias"), 120000, 0, 2,
          QStringLiteral("ADIANTAMENTO"));
    partida(1, QStringLiteral("333901400"), QStringLiteral("112110100"), dia(3, 15), 10, 120000,
            T("Prestação de contas do adiantamento de diárias"));

    // Ordem de pagamento emitida no fim do mês e ainda não paga: sem rateio, não compensada.
    tabela(QStringLiteral("ORDPAG"))
        .insere({++m_ordpg, 1, QStringLiteral("12345-6"), dia(3, 29), dia(3, 29), Dinheiro(345000), cheque(),
                 QStringLiteral("N"), codif("GRAFICA"), T("Ordem de pagamento aguardando assinatura")});
}

// ------------------------------------------------------------------------------------------
// Arrecadação

void GeradorDemo::geraArrecadacao()
{
    for (int mes = 1; mes <= 12; ++mes) {
        for (const FichaReceita& fr : m_fichasReceita) {
            // Codes starting with 9 enter only through retentions or the explicit caução below;
            // fichas without a forecast or not yet started are skipped.
            if (fr.codre.startsWith(QLatin1Char('9')) || mes < fr.mesInicio || fr.totor <= 0)
                continue;
            if (fr.codre == QLatin1String("1112.04.31.00"))
                continue;  // o IRRF entra pelas retenções dos pagamentos
            QVector<int> dias;
            // Fixed calendars for specific codes: three, four or one receipt a month. The
            // 1721.01.05.00 code is received only in months 3, 6, 9 and 12, and the remaining
            // codes take two to four random days.
            if (fr.codre == QLatin1String("1721.01.02.00"))
                dias = {10, 20, 30};
            else if (fr.codre == QLatin1String("1722.01.01.00") || fr.codre == QLatin1String("1724.01.00.00"))
                dias = {6, 13, 20, 27};
            else if (fr.codre == QLatin1String("1721.01.05.00")) {
                if (mes % 3 != 0)
                    continue;
                dias = {15};
            } else if (fr.codre == QLatin1String("1325.01.00.00") || fr.codre == QLatin1String("1721.33.10.00"))
                dias = {mes == 2 ? 27 : 30};
            else {
                const int n = int(m_rnd.entre(2, 4));
                for (int i = 0; i < n; ++i)
                    dias.push_back(int(m_rnd.entre(2, 28)));
            }
            // The forecast is spread over the months from mesInicio on: mesInicio 3 divides by 10.
            const qint64 mensal = fr.totor / (13 - fr.mesInicio);
            // Each receipt varies from 85% to 115% of its share: with 1,200,000 a month, four days
            // and scale 1, the share is 300,000 and each receipt is 255,000 to 345,000.
            const qint64 porEntrada = mensal / (dias.size() * m_escala);
            QString nome;
            for (const Demo::ItemReceita& item : Demo::ItensReceita())
                if (item.codre == fr.codre)
                    nome = item.nome;
            for (int d : dias)
                for (int r = 0; r < m_escala; ++r)
                    arrecada(fr.ficha, fr.conta, dia(mes, d), valorAleatorio(porEntrada * 85 / 100, porEntrada * 115 / 100),
                             0, 0, T("Arrecadação - %1").arg(nome));
        }
    }
    // Um recebimento estornado no mesmo dia: a soma do dia é zero.
    const int taxas = fichaReceita(1, QStringLiteral("1122.90.00.00"));
    arrecada(taxas, QStringLiteral("7890-1"), dia(3, 14), 15000, 0, 0, T("Taxa de licença - alvará 112/2013"));
    // The same amount received and reversed on the same day and account nets to zero.
    arrecada(taxas, QStringLiteral("7890-1"), dia(3, 14), -15000, 0, 0, T("Estorno - alvará 112/2013 em duplicidade"));
    // Caução recebida em garantia do contrato de pavimentação.
    arrecada(fichaReceita(1, QStringLiteral("9112.01.00.00")), QStringLiteral("12345-6"), dia(3, 27), 7100000, 0, 0,
             T("Caução - contrato CT 015/2013 - Construtora Irmãos Araújo"));
}

// ------------------------------------------------------------------------------------------
// Transferências entre contas

void GeradorDemo::geraTransferencias()
{
    int ntransf = 0;
    // Each transfer writes a TRANSFERENCIA row, the diário entries and two ORDCAI rows, using its
    // own numbering in ntransf.
    auto transfere = [&](const QDate& data, const QString& origem, const QString& destino, qint64 valor,
                         const QString& nome, const QString& cheqn, int tipoDoc) {
        ++ntransf;
        tabela(QStringLiteral("TRANSFERENCIA"))
            .insere({ntransf, data, origem, destino, Dinheiro(valor), nome, TextoOuNulo(cheqn), tipoDoc});
        const int eo = empresaDaConta(origem);
        const int ed = empresaDaConta(destino);
        // Within one entity, a single IE 20 entry moves the balance; between entities each side
        // posts against 241110100, so each entity's books balance on their own.
        if (eo == ed) {
            partida(eo, contaTceDe(destino), contaTceDe(origem), data, 20, valor, nome);
        } else {
            partida(eo, QStringLiteral("241110100"), contaTceDe(origem), data, 20, valor, nome);
            partida(ed, contaTceDe(destino), QStringLiteral("241110100"), data, 20, valor, nome);
        }
        // Transfers without a cheque use their own number as the ORDCAI document.
        const QString doc = cheqn.isEmpty() ? QString::number(ntransf) : cheqn;
        caixa(origem, data, doc, nome, valor, 0, 1, QStringLiteral("TRANSFERENCIA"));
        caixa(destino, data, doc, nome, 0, valor, 1, QStringLiteral("TRANSFERENCIA"));
    };
    // The monthly transfer to the council is a twelfth of the council's budget dotac, truncated to
    // whole cents.
    qint64 camara = 0;
    for (const Ficha& f : m_fichas)
        if (f.empresa == 2 && !f.extra)
            camara += f.dotac;
    for (int mes = 1; mes <= 12; ++mes) {
        // The amounts grow slightly each month: in March, 6,500,000 + 3 × 12,345 = 6,537,035 and
        // 3,300,000 + 3 × 4,321 = 3,312,963.
        transfere(dia(mes, 10), QStringLiteral("12345-6"), QStringLiteral("23456-7"), 6500000 + mes * 12345,
                  T("Transferência para a conta da Educação (25%) - %1").arg(NomeMes(mes)), cheque(), 2);
        transfere(dia(mes, 12), QStringLiteral("12345-6"), QStringLiteral("11224-1"), 3300000 + mes * 4321,
                  T("Repasse ao Fundo Municipal de Saúde (15%) - %1").arg(NomeMes(mes)), QString(), 6);
        transfere(dia(mes, 20), QStringLiteral("12345-6"), QStringLiteral("98765-4"), camara / 12,
                  T("Repasse do duodécimo à Câmara Municipal - %1").arg(NomeMes(mes)), QString(), 3);
    }
    // A single transfer into the main account, in March.
    transfere(dia(3, 25), QStringLiteral("7890-1"), QStringLiteral("12345-6"), 12000000,
              T("Transferência da arrecadação própria para a conta movimento"), QString(), 4);
}
