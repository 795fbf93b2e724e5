#include "siga/arquivos/Classificacao.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"

QString CodigoDespesaTCE(const QString& catec, TabelaTCE& despesa) {
    QString codigo = SoNumeros(catec).left(8);
    if (despesa.LocalizaCodigo(codigo)) return codigo;
    // A posição 1 (a categoria) nunca é zerada.
    for (qsizetype p = 8; p >= 2; --p) {
        if (p > codigo.size()) continue;
        codigo[p - 1] = u'0';
        if (despesa.LocalizaCodigo(codigo)) break;
    }
    return codigo.left(8);
}

void GeraEspRec(Geracao& g) {
    const QString solucao = QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", "
                                           "\"RELACIONAMENTO DA RECEITA ORÇAMENTÁRIA\"");
    TabelaTCE* receita = nullptr;  // carregada só quando há linhas
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   A.CODRE, B.NOMRE, A.COD_TCE FROM   RECDIS A"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA   INNER JOIN RECTAB B ON B.CODRE = A.CODRE"
                       " WHERE   A.EXTRA = 'N'   AND Z.CODAUDESP = :UG"),
        {},
        [&] { receita = &g.tabela(ARQ_ESP_RECEITA); },
        [&](Consulta& q) {
            const QString codigoTCE = q.texto("COD_TCE");  // como gravado
            const LinhaTCE* item = receita->LocalizaCodigo(SoNumeros(codigoTCE.left(8)));
            const QString lancamento = item && item->TIPO == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("2");

            Registro r;                                         // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                            // 2 unidade gestora
                .classificacao(8, SoNumeros(q.texto("CODRE")))   // 3 item de receita local
                .x(50, LimpaTexto(q.texto("NOMRE")))            // 4 nome do item
                .x(8, codigoTCE)                                // 5 código da receita no TCM
                .n(4, g.AnoReferencia())                        // 6 ano de referência
                .x(1, lancamento);                              // 7 aceita lançamento
            g.grava(r);                                         // 8 número do registro

            if (!receita->LocalizaCodigo(codigoTCE))
                g.RegistraErro(QStringLiteral("ESPECIFICACAO DA RECEITA"), codigoTCE,
                               QStringLiteral("CODIGO INVALIDO"), solucao);
            const LinhaTCE* aparado = receita->LocalizaCodigo(SoNumeros(codigoTCE.trimmed().left(8)));
            if (aparado && aparado->TIPO == QLatin1String("N"))
                g.RegistraErro(QStringLiteral("ESPECIFICACAO DA RECEITA"), codigoTCE,
                               QStringLiteral("CODIGO NÃO RECEBE LANÇAMENTO"), solucao);
        });
}

void GeraEspDesp(Geracao& g) {
    TabelaTCE* despesa = nullptr;  // carregada só quando há linhas
    // Natureza sem conta no plano ("3" + categoria ... desdobramento) conta como sintética.
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   A.CATEC, A.NOME, COALESCE(C.TIPO, 'S') AS TIPO FROM   TABCATEC A"
                       "   LEFT JOIN CONPLA_TCE C ON C.BALCO = (3||A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO||A.DESDOBRO)"),
        {},
        [&] { despesa = &g.tabela(ARQ_ESP_DESPESA); },
        [&](Consulta& q) {
            const QString catec = q.texto("CATEC");
            const QString codigoTCE = CodigoDespesaTCE(catec, *despesa);
            // Natureza que o TCM não conhece nem com zeros: fica fora do arquivo.
            if (!despesa->LocalizaCodigo(SoNumeros(codigoTCE).left(8))) {
                g.RegistraErro(QStringLiteral("ESPECIFICACAO DA DESPESA"),
                               codigoTCE + QStringLiteral(" - (") + catec + QLatin1Char(')'),
                               QStringLiteral("CODIGO INVALIDO"),
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\" - \"FICHA DA DESPESA\" - "
                                              "\"MANUTENCAO DAS FICHAS\", ORCAMENTARIO"));
                return;
            }
            QString lancamento = q.texto("TIPO").trimmed() == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1");
            if (catec.mid(9, 2) != QLatin1String("00")) lancamento = QStringLiteral("1");  // posições 10 e 11

            Registro r;                                         // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                            // 2 unidade gestora
                .classificacao(8, SoNumeros(catec).left(8))     // 3 natureza local
                .classificacao(8, codigoTCE)                    // 4 código da despesa no TCM
                .x(100, LimpaTexto(q.texto("NOME")))            // 5 nome da natureza
                .n(4, g.AnoReferencia())                        // 6 ano de referência
                .x(1, lancamento);                              // 7 aceita lançamento
            g.grava(r);                                         // 8 número do registro
        });
}

void GeraFonte(Geracao& g) {
    // Todas as fontes locais, sem restrição de unidade gestora.
    GeraPorConsulta(g, QStringLiteral("SELECT * FROM FONCODIGO"), {},
        [&](Consulta& q) {
            Registro r;                                         // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                            // 2 unidade gestora
                .n(4, q.texto("FONCODIGOTCE"))                  // 3 fonte de recurso do TCM
                .n(4, q.texto("FONCODIGO"))                     // 4 fonte de recurso local
                .x(80, LimpaTexto(q.texto("FONCODIGODESC")))    // 5 descrição
                .n(4, g.AnoReferencia());                       // 6 ano de referência
            g.grava(r);                                         // 7 número do registro

            if (TextoEmBranco(q.texto("FONCODIGOTCE")))
                g.RegistraErro(QStringLiteral("FONTE DE RECURSO"), q.texto("FONCODIGO"),
                               QStringLiteral("NÃO EXISTE RELACIONAMENTO ENTRE OS COGIDOS DO \"VORA\" COM O \"SIGA\""),
                               QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", "
                                              "\"RELACIONAMENTO DAS FONTES DE RECURSO\""));
        });
}
