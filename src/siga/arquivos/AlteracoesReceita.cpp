#include "siga/arquivos/AlteracoesReceita.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <cmath>

namespace {

// Primeiro caractere do projeto/atividade; "0" é atividade ("3"). N(1) deixa em branco o
// que não for dígito.
QString TipoProjAtivAlteracao(const QString& projativ) {
    const QString limpo = LimpaTexto(projativ);
    if (limpo.isEmpty()) return QString();
    return limpo.at(0) == u'0' ? QStringLiteral("3") : limpo.left(1);
}

QString TipoAlteracao(const QString& ie, bool dotacaoNaoZero, double valor) {
    // O sinal só aparece aqui: o valor vai sem sinal.
    if (ie == QLatin1String("1")) {
        if (valor > 0) return dotacaoNaoZero ? QStringLiteral("6") : QStringLiteral("4");
        return QStringLiteral("19");
    }
    if (ie == QLatin1String("2")) return dotacaoNaoZero ? QStringLiteral("9") : QStringLiteral("7");
    if (ie == QLatin1String("3")) return dotacaoNaoZero ? QStringLiteral("12") : QStringLiteral("10");
    if (ie == QLatin1String("4")) return dotacaoNaoZero ? QStringLiteral("15") : QStringLiteral("13");
    if (ie == QLatin1String("5")) return QStringLiteral("12");
    if (ie == QLatin1String("8") || ie == QLatin1String("9"))
        return valor > 0 ? QStringLiteral("20") : QStringLiteral("19");
    return QString();
}

}  // namespace

void GeraAltOrc(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   C.PROJATIV, B.IE, B.DECRETO, C.UNIDADE, C.CATEC, C.FONCODIGO, C.FUNCAO,"
                       "   C.SUBFUNCAO, C.PROGRAMA, B.DTLAN AS ALT, SUM((B.VALOR)) AS VALOR, C.DOTAC, C.FICHA,"
                       "   D.DTLAN, D.HISTORICO, B.DECRETO AS LEI, B.DTLAN AS DTLEI,   (C.PODER||C.ORGAO) AS ORGAO,"
                       " D.DTLAN AS PUBLICACAO,   EXTRACT(YEAR FROM B.DTLAN) AS ANO, EXTRACT(MONTH FROM B.DTLAN) AS MES"
                       " FROM   DESDIS C   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA"
                       "   INNER JOIN DESALD B ON B.FICHA = C.FICHA   INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO"
                       " WHERE  (Z.CODAUDESP = :UG) AND   (B.DTLAN >= :DI AND B.DTLAN <= :DF) GROUP BY   C.PROJATIV, B.IE, B.DECRETO, C.UNIDADE, C.CATEC, C.FONCODIGO, C.FUNCAO, "
                                        "  C.SUBFUNCAO, C.PROGRAMA, B.DTLAN, D.DTLAN, C.DOTAC, C.FICHA, D.HISTORICO, B.DECRETO,"
                                        " B.DTLAN, C.ORGAO, C.PODER"),
        {},
        [&](Consulta& q) {
            const double valor = q.numero("VALOR");
            const QString tipo = TipoAlteracao(q.texto("IE"), q.numero("DOTAC") != 0, valor);
            Registro r;                                                     //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                        //  2 unidade gestora
                .n(4, q.texto("PROJATIV"))                                  //  3 projeto/atividade
                .n(1, TipoProjAtivAlteracao(q.texto("PROJATIV")))           //  4 tipo do projeto/atividade
                .n(1, QStringLiteral("1"))                                  //  5 código fixo
                .n(2, tipo)                                                 //  6 tipo de alteração
                .n(16, q.texto("DECRETO"))                                  //  7 número do decreto
                .n(4, q.texto("UNIDADE"))                                   //  8 unidade orçamentária
                .classificacao(8, SoNumeros(q.texto("CATEC")).left(8))      //  9 natureza da despesa
                .n(4, g.FonteTCE(q.texto("FONCODIGO")))                     // 10 fonte de recurso do TCM
                .n(2, q.texto("FUNCAO"))                                    // 11 função
                .n(4, q.texto("ANO"))                                       // 12 ano da alteração
                .n(4, q.texto("SUBFUNCAO"))                                 // 13 subfunção
                .n(4, q.texto("PROGRAMA"))                                  // 14 programa
                .d8(q.data("ALT"))                                          // 15 data da alteração
                .v16(std::fabs(valor))                                      // 16 valor, sem sinal
                .n(6, AnoMesConsulta(q))                                    // 17 ano e mês da alteração
                .d8(q.data("DTLAN"))                                        // 18 data do decreto
                .x(100, LimpaTexto(RemoveQuebras(q.texto("HISTORICO"))))    // 19 texto do decreto
                .n(10, SoNumeros(q.texto("LEI")))                           // 20 número da lei
                .d8(q.data("DTLEI"))                                        // 21 data da lei
                .n(4, q.texto("ORGAO").left(4))                             // 22 órgão
                .d8(q.data("PUBLICACAO"));                                  // 23 publicação
            g.grava(r);                                                     // 24 número do registro
        });
}

void GeraRecLanc2(Geracao& g) {
    const QString conta = ContaCorrenteSql(QStringLiteral("DESCON"));
    // Mês de referência da geração, o mesmo em todos os registros.
    const QString referencia = g.AnoReferencia() + g.MesReferencia();
    GeraPorConsulta(g, QStringLiteral("SELECT   ") + conta
                       + QStringLiteral(" AS CONTA,   RECDIS.CODRE,   RECEIT.DTLAN,   SUM(RECEIT.VAREC) AS \"VALOR\" FROM   RECEIT"
                                        "   INNER JOIN RECDIS     ON RECEIT.FICHA       = RECDIS.FICHA"
                                        "   INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RECDIS.EMPRESA"
                                        "   INNER JOIN DESCON     ON DESCON.CONTA       = RECEIT.CONTA"
                                        " WHERE   (RECDIS.EXTRA='N')   AND (RECEIT.DTLAN >= :DI AND RECEIT.DTLAN <= :DF)   AND (TABEMPRESA.CODAUDESP = :UG) GROUP BY ") + conta
                       + QStringLiteral(" ,          RECDIS.CODRE, RECEIT.DTLAN   HAVING SUM(RECEIT.VAREC) <> 0"),
        {},
        [&](Consulta& q) {
            const QString codre = SoNumeros(q.texto("CODRE"));
            Registro r;                                                     //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                        //  2 unidade gestora
                .x(1, QStringLiteral("1"))                                  //  3 código fixo, qualquer que seja o sinal
                .classificacao(8, codre)                                    //  4 item de receita
                .n(6, referencia)                                           //  5 mês de referência
                .x(34, q.texto("CONTA"))                                    //  6 conta
                .brancos(34)                                                //  7 reservado
                .brancos(34)                                                //  8 reservado
                .classificacao(8, codre)                                    //  9 item de receita, de novo
                .brancos(8)                                                 // 10 reservado
                .brancos(8)                                                 // 11 reservado
                .x(1, QStringLiteral("2"))                                  // 12 código fixo
                .brancos(1)                                                 // 13 reservado
                .brancos(1)                                                 // 14 reservado
                .v16(std::fabs(q.numero("VALOR")))                          // 15 valor arrecadado, sem sinal
                .v16(0)                                                     // 16 valor zero
                .v16(0)                                                     // 17 valor zero
                .d8(q.data("DTLAN"));                                       // 18 data da arrecadação
            g.grava(r);                                                     // 19 número do registro
        });
}

void GeraAPrevRec(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.DTLAN, A.VALOR, B.EMPRESA, B.COD_TCE,   EXTRACT(YEAR FROM A.DTLAN) AS ANO,"
                       " EXTRACT(MONTH FROM A.DTLAN) AS MES FROM   RECALP A   INNER JOIN RECDIS B ON A.FICHA = B.FICHA"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA WHERE   (Z.CODAUDESP = :UG) AND   A.DTLAN >= :DI AND A.DTLAN <= :DF"),
        {},
        [&](Consulta& q) {
            const double valor = q.numero("VALOR");
            Registro r;                                                     // 1 tipo "1"
            r.n(4, g.AnoReferencia())                                       // 2 ano de referência
                .n(4, g.UnidadeGestora)                                     // 3 unidade gestora
                .x(8, SoNumeros(q.texto("COD_TCE")))                // 4 item de receita do TCM, à esquerda
                .x(1, valor > 0 ? QStringLiteral("1") : QStringLiteral("2"))  // 5 acréscimo ou redução
                .v16(valor)                                                 // 6 valor, sem sinal
                .n(6, AnoMesConsulta(q));                                   // 7 ano e mês da atualização
            g.grava(r);                                                     // 8 número do registro
        });
}
