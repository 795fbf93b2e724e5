#include "siga/arquivos/PrevisaoDotacao.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <cmath>

namespace {

// As fichas orçamentárias da unidade gestora cuja natureza tem conta no plano.
QString SqlDotacaoFichas() {
    return QStringLiteral(
        "SELECT DISTINCT   A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO, A.FUNCAO,"
        "   A.SUBFUNCAO, A.PROGRAMA, A.DOTAC,(A.PODER||A.ORGAO) AS ORGAO, A.UNIDADE, C.TIPO FROM   DESDIS A"
        "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
        "   INNER JOIN CONPLA_TCE C ON C.BALCO = (3||A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO||A.DESDOBRO)"
        " WHERE    (Z.CODAUDESP = :UG) ");
}

// Janeiro: o orçamento inteiro, mais uma linha de valor zero para cada natureza que fica sob
// uma ficha feita num título (N1 ... N6) de contas analíticas.
QString SqlDotacaoJaneiro() {
    return SqlDotacaoFichas()
        + QStringLiteral("AND (A.EXTRA = 'N') "
                         " "
                         "UNION "
                         " "
                         "SELECT DISTINCT "
                         "  Y.EMPRESA, T.CATEC, Y.CODLO, Y.PROJATIV, Y.FONCODIGO, Y.FUNCAO, "
                         "  Y.SUBFUNCAO, Y.PROGRAMA, 0 AS DOTAC,(Y.PODER||Y.ORGAO) AS ORGAO, Y.UNIDADE, X.TIPO "
                         "FROM "
                         "  TABCATEC T "
                         "  INNER JOIN CONPLA_TCE X ON SUBSTRING(X.BALCO FROM 1 FOR 7) = (3||T.CATEGORIA||T.GRUPO||T.MODALIDADE||T.ELEMENTO) "
                         "  INNER JOIN DESDIS     Y ON "
                         "                          (((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N6) OR "
                         "                           ((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N5) OR "
                         "                           ((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N4) OR "
                         "                           ((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N3) OR "
                         "                           ((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N2) OR "
                         "                           ((3||Y.CATEGORIA||Y.GRUPO||Y.MODALIDADE||Y.ELEMENTO||Y.DESDOBRO) = X.N1)) "
                         "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = Y.EMPRESA "
                         "WHERE "
                         "  (Z.CODAUDESP = :UG) "
                         "  AND (X.TIPO <> 'S') "
                         "ORDER BY 1");
}

// Outros meses: só as fichas criadas no mês.
QString SqlDotacaoMes() {
    return SqlDotacaoFichas()
        + QStringLiteral("  AND (A.DT_INSERIR>= :DI AND A.DT_INSERIR<= :DF) "
                         "  AND (A.EXTRA = 'N') "
                         "ORDER BY 1");
}


void GravaDotacao(Geracao& g, const Consulta& q) {
    Registro r;                                                 //  1 tipo "1"
    r.n(4, g.UnidadeGestora)                                    //  2 unidade gestora
        .classificacao(8, SoNumeros(q.texto("CATEC")).left(8))  //  3 natureza da despesa
        .n(4, q.texto("UNIDADE").left(4))                       //  4 unidade orçamentária
        .x(4, g.AnoReferencia())                                //  5 ano de referência
        .x(1, TipoProjetoAtividade(q.texto("PROJATIV")))        //  6 tipo do projeto/atividade
        .n(4, q.texto("PROJATIV"))                              //  7 projeto/atividade
        .n(4, g.FonteTCE(q.texto("FONCODIGO")))                 //  8 fonte de recurso do TCM
        .n(2, q.texto("FUNCAO"))                                //  9 função
        .n(4, q.texto("SUBFUNCAO"))                             // 10 subfunção
        .n(4, q.texto("PROGRAMA"))                              // 11 programa
        .v16(q.numero("DOTAC"))                                 // 12 dotação (nula: zero)
        .brancos(1)                                             // 13 branco
        .x(6, QStringLiteral("000000"))                         // 14 código fixo
        .x(6, QStringLiteral("000000"))                         // 15 código fixo
        .n(4, q.texto("ORGAO"));                                // 16 órgão
    g.grava(r);                                                 // 17 número do registro
}

} // namespace

void GeraPrevRec(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   B.CODRE, SUM(B.TOTOR) AS TOTOR FROM   RECDIS B"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       " WHERE   Z.CODAUDESP = :UG AND B.EXTRA = 'N' "
                       "GROUP BY B.CODRE"),
        {},
        [&](Consulta& q) {
            Registro r;                                         // 1 tipo "1"
            r.n(4, g.AnoReferencia())                           // 2 ano de referência
                .n(4, g.UnidadeGestora)                         // 3 unidade gestora
                .classificacao(8, SoNumeros(q.texto("CODRE")))  // 4 item de receita local
                .v16(std::fabs(q.numero("TOTOR")));             // 5 previsão, sem sinal (nula: zero)
            g.grava(r);                                         // 6 número do registro
        });
}

void GeraDotacao(Geracao& g) {
    if (!g.IniciaArquivo()) return;

    const QString sql = g.MesReferencia() == QLatin1String("01") ? SqlDotacaoJaneiro()
                                                                  : SqlDotacaoMes();
    Consulta& q = g.AbreConsulta(sql, {});
    if (q.vazia()) {
        g.ArquivoVazio();
    } else {
        g.IniciaLeitura();
        // Até 4900 registros, um arquivo só; acima, partes de 4900 com cabeçalho, numeração e
        // rodapé próprios (a última leva o resto; múltiplo exato não deixa parte vazia).
        const bool emPartes = q.quantidade() > REGISTROS_POR_PARTE_DOTACAO;
        for (int parte = 1; !q.fim(); ++parte) {
            if (emPartes) g.IniciaParte(QStringLiteral("Dotacao_%1.txt").arg(parte));
            g.GravaCabecalho();
            for (int n = 0; n < REGISTROS_POR_PARTE_DOTACAO && !q.fim(); ++n, g.ProximoRegistro())
                GravaDotacao(g, q);
            g.GravaRodape();
        }
    }
    g.FinalizaArquivo();
}
