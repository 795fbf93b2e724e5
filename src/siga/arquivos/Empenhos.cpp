#include "siga/arquivos/Empenhos.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

#include <QSet>
#include <cmath>

QString TipoEmpenho(const QString& tpem) {
    if (tpem == QLatin1String("OR")) return QStringLiteral("3");
    if (tpem == QLatin1String("GL")) return QStringLiteral("2");
    return QStringLiteral("1");
}

namespace {

// O banco compara textos sem levar em conta os brancos à direita; a busca em memória faz o
// mesmo para dar o resultado da consulta por código.
QString ChaveCodigo(QString texto) {
    while (!texto.isEmpty() && texto.back() == u' ') texto.chop(1);
    return texto;
}

// Os códigos existentes de uma coluna, lidos uma vez: a verificação de cada empenho é em
// memória, sem um comando por linha (e sem montar SQL com o texto do código).
QSet<QString> CodigosExistentes(Geracao& g, const QString& sql) {
    QSet<QString> codigos;
    Consulta q = g.consulta(sql);
    for (q.primeiro(); !q.fim(); q.proximo()) codigos.insert(ChaveCodigo(q.valor(0).toString()));
    return codigos;
}

// Descrição de empenho: sem quebras, limpa, nos primeiros 250 caracteres.
QString Descricao250(const QString& produ) { return LimpaTexto(RemoveQuebras(produ)).left(250); }

}  // namespace

// O comando de EMPENHO (unidade gestora em :UG).
// PRODU vem da própria linha pela chave (PKEMP é a chave de DESPES), mas depois da ordenação:
// lida direto, a descrição de mil caracteres ia para a ordenação de cada linha do mês e era a
// maior parte da memória da geração inteira. Mesmas linhas na mesma ordem (regra em Execucao.cpp).
QString SqlEmpenho() {
    return QStringLiteral("SELECT   B.UNIDADE, A.NEMPG, A.PROCLIC AS NUMLIC, (B.PODER||B.ORGAO) AS ORGAO,"
                          "   B.PROJATIV, B.FONCODIGO, A.CATEC, A.VADEM,"
                          "   (SELECT P.PRODU FROM DESPES P WHERE P.PKEMP = A.PKEMP) AS PRODU, A.TPEM, A.DATAE,"
                          "   A.CONTRATO, C.NOME, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,"
                          "   C.INSMF, B.ORGAO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, C.CODIF, A.PROC FROM   DESPES A"
                          "   INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                          "   INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE   (Z.CODAUDESP = :UG) "
                          "  AND (A.VADEM > 0) AND (B.EXTRA = 'N') "
                          "  AND ((A.REFORCO = 'N') OR (A.REFORCO IS NULL)) "
                          "  AND (A.DATAE >= :DI AND A.DATAE <= :DF) "
                         "ORDER BY A.NEMPG");
}

void GeraEmpenho(Geracao& g) {
    QSet<QString> contratos, licitacoes;
    // ORGAO aparece duas vezes no resultado; vale a primeira (poder e órgão), lida pela posição.
    constexpr int COLUNA_ORGAO = 3;
    GeraPorConsulta(
        g,
        SqlEmpenho(),
        {},
        [&] {
            contratos = CodigosExistentes(g, QStringLiteral("SELECT CONTRATOS.CODIGO FROM CONTRATOS"));
            licitacoes = CodigosExistentes(g, QStringLiteral("SELECT CADLIC.PROCLIC AS NUMLIC FROM CADLIC"));
        },
        [&](Consulta& q) {
            const QString numlic = q.texto(QStringLiteral("NUMLIC"));
            const QString licitacao = NumeroAno(numlic, QStringLiteral("/"), g.Exercicio);
            const bool semLicitacao = licitacao.trimmed().isEmpty();
            const QString contrato = q.texto(QStringLiteral("CONTRATO"));
            const QString insmf = q.texto(QStringLiteral("INSMF"));
            const QString nempg = q.texto(QStringLiteral("NEMPG"));
            const QString ano = q.texto(QStringLiteral("ANO"));
            const QString projativ = q.texto(QStringLiteral("PROJATIV"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")))                                    //  3 unidade orçamentária
                .n(10, nempg)                                                                //  4 número do empenho
                .x(36, licitacao)                                                            //  5 processo licitatório
                .n(4, ano)                                                                   //  6 ano do empenho
                .x(1, TipoProjetoAtividade(projativ))                                        //  7 tipo do projeto/atividade
                .n(4, projativ)                                                              //  8 projeto/atividade
                .n(4, g.FonteTCE(q.texto(QStringLiteral("FONCODIGO"))))                     //  9 fonte do TCM
                .brancos(14)                                                                 // 10 reservado
                .classificacao(8, q.texto(QStringLiteral("CATEC")))                          // 11 natureza da despesa
                .v16(std::fabs(q.numero(QStringLiteral("VADEM"))))                           // 12 valor empenhado
                .x(255, Descricao250(q.texto(QStringLiteral("PRODU"))))                      // 13 descrição
                .x(1, TipoEmpenho(q.texto(QStringLiteral("TPEM"))))                          // 14 tipo do empenho
                .d8(q.data(QStringLiteral("DATAE")))                                         // 15 data do empenho
                .x(16, contrato)                                                             // 16 contrato, como gravado
                .x(50, LimpaTexto(q.texto(QStringLiteral("NOME"))))                          // 17 fornecedor
                .n(6, AnoMesConsulta(q))                                                     // 18 período
                .x(14, insmf.trimmed().isEmpty() ? QStringLiteral("11111111111") : SoNumeros(insmf))  // 19 CPF/CNPJ
                .x(1, Geracao::TipoPessoa(insmf, QStringLiteral("1"), QStringLiteral("2")))  // 20 tipo de pessoa
                .n(4, q.valor(COLUNA_ORGAO).toString().left(4))                              // 21 órgão
                .x(16, semLicitacao ? NumeroAno(q.texto(QStringLiteral("PROC")), QStringLiteral("/"), g.Exercicio)
                                    : QString())                                             // 22 processo de dispensa
                .x(1, QStringLiteral("0"))                                                   // 23 indicador fixo
                .n(2, q.texto(QStringLiteral("FUNCAO")))                                     // 24 função
                .n(4, q.texto(QStringLiteral("SUBFUNCAO")))                                  // 25 subfunção
                .n(4, q.texto(QStringLiteral("PROGRAMA")))                                   // 26 programa
                .x(1, contrato.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"))        // 27 tem contrato
                .x(1, numlic.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));         // 28 tem licitação
            g.grava(r);                                                                      // 29 número do registro

            // O registro sai mesmo com erro; o erro vai ao log depois dele.
            const QString tipo = QStringLiteral("EMPENHOS");
            if (!ValidaCpfCnpj(insmf))
                g.RegistraErro(tipo, QStringLiteral("(FORN. ") + q.texto(QStringLiteral("CODIF")) + QStringLiteral(" - EMP. ") + nempg + QStringLiteral(")"),
                               QStringLiteral("CPF/CNPJ INVALIDO"),
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\""));
            if (!contrato.isEmpty() && !contratos.contains(ChaveCodigo(contrato)))
                g.RegistraErro(tipo, QStringLiteral("(COD. ") + contrato + QStringLiteral(" - EMP. ") + nempg + QStringLiteral(")"),
                               QStringLiteral("NUMERO DO CONTRATO NAO ENCONTRADO"),
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\""));
            if (!numlic.isEmpty() && !licitacoes.contains(ChaveCodigo(numlic)))
                g.RegistraErro(tipo, QStringLiteral("(COD. ") + numlic + QStringLiteral(" - EMP. ") + nempg + QStringLiteral(")"),
                               QStringLiteral("NUMERO DA LICITACAO NAO ENCONTRADO"),
                               QStringLiteral("INFORME NO MODULO COMPRAS MENU \"LICITACOES\""));
        });
}

void GeraMovEmp(Geracao& g) {
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT   B.UNIDADE, A.NEMPG, A.FICHA, (B.PODER||B.ORGAO) AS ORGAO,"
                       "   A.DATAE, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,"
                       "   CAST('A' AS VARCHAR(1)) AS \"TIPO\","
                       "  (SELECT FIRST 1 H.PRODU FROM DESPES H WHERE H.NEMPG = A.NEMPG AND H.FICHA = A.FICHA) AS PRODU,"
                       "   SUM(A.VADEM) AS \"VADEM\" FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF"
                       " WHERE   (Z.CODAUDESP = :UG) "
                       "  AND (A.VADEM > 0) AND (B.EXTRA = 'N') "
                       "  AND (A.REFORCO = 'S') "
                       "  AND (A.DATAE >= :DI AND A.DATAE <= :DF) "
                             "GROUP BY 1,2,3,4,5,6,7,8 "
                             " "
                             "UNION "
                             " "
                             "SELECT "
                             "  B.UNIDADE, E.NEMPG, A.FICHA, (B.PODER||B.ORGAO) AS ORGAO, "
                             "  A.DATAE, EXTRACT(YEAR FROM A.DATAE) ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, "
                             "  CAST('D' AS VARCHAR(1)) AS \"TIPO\", "
                             " (SELECT FIRST 1 H.PRODU FROM DESPES H WHERE H.NEMPG = E.NEMPG AND H.FICHA = A.FICHA) AS PRODU, "
                             "  SUM(A.VADEM) AS \"VADEM\" "
                             "FROM "
                             "  DESPES A "
                             "  INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                             "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                             "  INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
                             "  INNER JOIN DESPES E ON E.PKEMP = A.PKEMPA "
                             "WHERE "
                             "  (Z.CODAUDESP =  :UG OR B.EMPRESA IS NULL) "
                             "  AND (A.VADEM < 0) "
                             "  AND (B.EXTRA = 'N') "
                             "  AND (A.DATAE >= :DI AND A.DATAE <= :DF) "
                             "GROUP BY 1,2,3,4,5,6,7,8 "
                             "ORDER BY 2,5"),
        {},
        [&](Consulta& q) {
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                                         //  2 unidade gestora
                .n(4, q.texto(QStringLiteral("UNIDADE")).left(4))                            //  3 unidade orçamentária
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  4 empenho (o anulado, em "D")
                .n(4, q.texto(QStringLiteral("ANO")))                                        //  5 ano do movimento
                .n(4, q.texto(QStringLiteral("ORGAO")).left(4))                              //  6 órgão
                .x(1, q.texto(QStringLiteral("TIPO")))                                       //  7 "A" reforço, "D" anulação
                .d8(q.data(QStringLiteral("DATAE")))                                         //  8 data do movimento
                .v16(std::fabs(q.numero(QStringLiteral("VADEM"))))                           //  9 valor, sem sinal
                .x(255, Descricao250(q.texto(QStringLiteral("PRODU"))));                     // 10 descrição
            g.grava(r);                                                                      // 11 número do registro
        });
}

void GeraLiqEmp(Geracao& g) {
    GeraPorConsulta(
        g,
        QStringLiteral("SELECT    D.NEMPG, A.DATAE, (B.PODER||B.ORGAO) AS ORGAO, B.UNIDADE,"
                       "    EXTRACT(YEAR FROM A.DATAE) AS ANO,    EXTRACT(MONTH FROM A.DATAE) AS MES,"
                       "    SUM(A.VADEM) AS VADEM  FROM   VIEWLIQ A     INNER JOIN DESPES     D ON D.PKEMP   = A.PKEMP"
                       "   INNER JOIN DESDIS     B ON B.FICHA   = D.FICHA     INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       "    INNER JOIN DESFOR     C ON C.CODIF   = D.CODIF   WHERE   (Z.CODAUDESP = :UG) "
                       "  AND (A.DATAE >= :DI AND A.DATAE <= :DF) "
                             "  AND (B.EXTRA = 'N') "
                             "  AND (A.VADEM > 0) "
                             "GROUP BY D.NEMPG, A.DATAE, B.PODER, B.ORGAO, B.UNIDADE"),
        {},
        [&](Consulta& q) {
            const QString ano = q.texto(QStringLiteral("ANO"));
            Registro r;                                                                      //  1 tipo "1"
            r.n(4, q.texto(QStringLiteral("UNIDADE")))                                       //  2 unidade orçamentária
                .n(10, q.texto(QStringLiteral("NEMPG")))                                     //  3 número do empenho
                .n(4, g.UnidadeGestora)                                                      //  4 unidade gestora
                .d8(q.data(QStringLiteral("DATAE")))                                         //  5 data da liquidação
                .v16(std::fabs(q.numero(QStringLiteral("VADEM"))))                           //  6 valor liquidado
                .n(4, ano)                                                                   //  7 ano
                .n(6, AnoMesConsulta(q))                                                     //  8 período
                .n(4, q.texto(QStringLiteral("ORGAO")).left(4))                              //  9 órgão
                .n(10, QStringLiteral("0"));                                                 // 10 zero fixo
            g.grava(r);                                                                      // 11 número do registro
        });
}
