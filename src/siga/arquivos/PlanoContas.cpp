#include "siga/arquivos/PlanoContas.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"

namespace {

// Uma conta do diário com lançamento no mês MM de qualquer ano (EXTRACT(MONTH ...) = MM), ou num
// mês anterior a MM de qualquer ano (EXTRACT(MONTH ...) < MM), na forma que usa o índice
// (BALCO, DATAE): dentro do ano da referência o mês vira uma faixa de datas (DATAE é DATE, sem
// hora, então "<= último dia" é o mês inteiro); fora dele, e só lá, fica o EXTRACT original.
// Lançamento com DATAE nulo não entra em nenhuma das duas formas. O ORDER BY não muda o que o
// EXISTS responde: faz o Firebird percorrer o índice e parar no primeiro lançamento, em vez de
// montar o mapa de todos os da faixa (o ano inteiro de uma conta movimentada).
QString ExisteLancamento(const QString& conta, const QString& condicao) {
    return QStringLiteral("EXISTS (SELECT 1 FROM CONDIA_TCE L WHERE L.BALCO = ") + conta + condicao +
           QStringLiteral(" ORDER BY L.BALCO, L.DATAE)");
}

// As datas e o mês vêm ligados: :DI, :DF, :MM (o mês como número), :INICIO_ANO e
// :INICIO_ANO_SEGUINTE (ParametrosContaCont).
QString LancamentoNoMes(const QString& conta) {
    return QStringLiteral("(") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE >= :DI AND L.DATAE <= :DF")) +
           QStringLiteral(" OR ") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE < :INICIO_ANO AND EXTRACT(MONTH FROM L.DATAE) = :MM")) +
           QStringLiteral(" OR ") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE >= :INICIO_ANO_SEGUINTE AND EXTRACT(MONTH FROM L.DATAE) = :MM")) +
           QStringLiteral(")");
}

QString LancamentoAntesDoMes(const QString& conta) {
    return QStringLiteral("(") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE >= :INICIO_ANO AND L.DATAE < :DI")) +
           QStringLiteral(" OR ") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE < :INICIO_ANO AND EXTRACT(MONTH FROM L.DATAE) < :MM")) +
           QStringLiteral(" OR ") +
           ExisteLancamento(conta, QStringLiteral(" AND L.DATAE >= :INICIO_ANO_SEGUINTE AND EXTRACT(MONTH FROM L.DATAE) < :MM")) +
           QStringLiteral(")");
}

} // namespace

// As subcontas bancárias cuja conta contábil tem o primeiro lançamento no mês, ou que foram
// cadastradas no mês; mais as contas analíticas com o primeiro lançamento no mês.
// Forma equivalente à do sistema (regra em Execucao.cpp): mesmas colunas, UNION e ORDER BY; os
// EXISTS sem DISTINCT e com as datas do diário pela faixa do índice (LancamentoNoMes).
ParametrosSql ParametrosContaCont(const Periodo& periodo) {
    const int ano = periodo.fim.year();
    return {{QStringLiteral(":DI"), periodo.inicio},
            {QStringLiteral(":DF"), periodo.fim},
            {QStringLiteral(":MM"), periodo.inicio.month()},
            {QStringLiteral(":INICIO_ANO"), QDate(ano, 1, 1)},
            {QStringLiteral(":INICIO_ANO_SEGUINTE"), QDate(ano + 1, 1, 1)}};
}

QString SqlContaCont(const QString& F) {
    const QString novaNoMes = LancamentoNoMes(QStringLiteral("A.BALCO")) + QStringLiteral(" AND NOT ") +
                              LancamentoAntesDoMes(QStringLiteral("A.BALCO"));
    return QStringLiteral(
               "SELECT DISTINCT   CASE COALESCE(C.BANCO,'000')     WHEN '000' THEN A.BALCO     ELSE (A.BALCO||'-'||C.CONTA)   END AS BALCO,"
               "   A.CODIGO_TCE,   A.SEQ_TCE,   COALESCE(C.NOME_COMPLETO, A.TITCO) AS TITCO,   A.D_C,   C.FONCODIGO,"
               "   COALESCE(C.BANCO,'000') AS BANCO,   C.AGENCIA,   C.CONTA FROM   CONPLA_TCE A"
               "   LEFT  JOIN DESCON C ON C.BALCO_TCE = A.BALCO WHERE   (A.BALCO IS NOT NULL) AND (A.TIPO = 'A') ")
        + F
        + QStringLiteral("  AND (COALESCE(C.BANCO,'000') <> '000') AND ((")
        + novaNoMes
        + QStringLiteral(") OR (C.DT_INSERIR >= :DI      AND C.DT_INSERIR <= :DF)) "
                         "UNION "
                         "SELECT DISTINCT "
                         "  A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C, "
                         "  NULL, '000' AS BANCO, NULL, NULL "
                         "  FROM CONPLA_TCE A "
                         "  WHERE (A.BALCO IS NOT NULL)  AND (A.TIPO = 'A') ")
        + F
        + QStringLiteral(" AND ")
        + novaNoMes
        + QStringLiteral(" ORDER BY 1");
}

QString TipoConta(const QString& conta) {
    if (conta.startsWith(QLatin1String("1111"))) return QStringLiteral("1");
    switch (conta.isEmpty() ? u'\0' : conta.at(0).unicode()) {
    case u'1': return QStringLiteral("5");
    case u'2': return QStringLiteral("6");
    case u'3': return QStringLiteral("2");
    case u'4': return QStringLiteral("3");
    case u'5': return QStringLiteral("7");
    case u'6': return QStringLiteral("8");
    default: return QString();
    }
}

void GeraContaCont(Geracao& g) {
    const QString F = g.P.ignorarContasSemRelacionamento ? QStringLiteral(" AND (A.SEQ_TCE IS NOT NULL) ") : QString();
    // Sem o elenco do TCM (a geração nem começa sem ele) toda conta aceitaria lançamentos.
    const bool temElenco = ExisteTabelaTCE(ARQ_PLANO_CONTAS);
    const QString mesReferencia = g.AnoReferencia() + g.MesReferencia();  // aaaamm
    TabelaTCE* elenco = nullptr;  // carregado na primeira conta com sequência numérica
    GeraPorConsulta(g, SqlContaCont(F), ParametrosContaCont(g.periodo()),
        [&](Consulta& q) {
            const QString balco = q.texto("BALCO");
            const QString banco = q.texto("BANCO");
            const bool semBanco = banco == QLatin1String("000");
            const QString seqTce = q.texto("SEQ_TCE").trimmed();
            const bool temSeq = !seqTce.isEmpty();

            // Título do elenco do TCM ou conta fora dele: não vai para o arquivo.
            if (temSeq && temElenco) {
                bool numero = false;
                const qint64 seq = seqTce.toLongLong(&numero);
                if (numero && !elenco) elenco = &g.tabela(ARQ_PLANO_CONTAS);
                const LinhaTCE* conta = numero ? elenco->LocalizaSequencia(seq) : nullptr;
                if (!conta || conta->TIPO != QLatin1String("S")) return;
            }

            const QString tipo = balco.startsWith(QLatin1String("1111")) && semBanco ? QStringLiteral("4") : TipoConta(balco);
            const QString dc = q.texto("D_C").trimmed();
            const QString natureza = dc == QLatin1String("C") || dc == QLatin1String("D") ? dc : QStringLiteral("M");

            Registro r;                                                 //  1 tipo "1"
            r.n(4, g.AnoReferencia())                                   //  2 ano
                .n(4, g.UnidadeGestora)                                 //  3 unidade gestora
                .x(34, balco)                                           //  4 conta
                .n(1, tipo)                                             //  5 tipo da conta
                .n(6, mesReferencia)                                    //  6 mês de referência
                .brancos(34)                                            //  7 vazio
                .n(4, seqTce)                                           //  8 sequência do TCM
                .n(4, g.FonteTCE(q.texto("FONCODIGO")))                 //  9 fonte de recurso do TCM
                .x(50, LimpaTexto(q.texto("TITCO")))                    // 10 título
                .x(4, QStringLiteral("S"))                              // 11 constante
                .x(1, natureza)                                         // 12 natureza
                .x(1, QStringLiteral("1"))                              // 13 aceita lançamento
                .e(4, semBanco ? QString() : banco)                     // 14 banco
                .x(12, semBanco ? QString() : LimpaTexto(q.texto("AGENCIA")))  // 15 agência
                .x(10, semBanco ? QString() : LimpaTexto(q.texto("CONTA")));   // 16 conta bancária
            g.grava(r);                                                 // 17 número do registro

            if (!temSeq)
                g.RegistraErro(QStringLiteral("CONTA CONTÁBIL"), q.texto("CONTA"),
                               QStringLiteral("INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO"),
                               QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\" - "
                                              "\"RELACIONAMENTO DO PLANO DE CONTAS\""));
            if (TipoConta(balco) == QLatin1String("1") && !semBanco) {
                const QString chave = balco + QLatin1Char('-') + q.texto("CONTA");
                const QString solucao = QStringLiteral("INFORME NO MODULO CONTAS MENU \"CONTA CORRENTE\" - \"MANUTENCAOO\", ORCAMENTARIO");
                if (TextoEmBranco(q.texto("AGENCIA")))
                    g.RegistraErro(QStringLiteral("CONTA CONTABIL"), chave,
                                   QStringLiteral("INFORMAÇÃO DE AGENCIA INVÁLIDO"), solucao);
                if (TextoEmBranco(q.texto("CONTA")))
                    g.RegistraErro(QStringLiteral("CONTA CONTABIL"), chave,
                                   QStringLiteral("INFORMAÇÃO DE CONTA INVÁLIDO"), solucao);
            }
        });
}
