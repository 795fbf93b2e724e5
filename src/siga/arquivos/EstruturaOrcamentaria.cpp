#include "siga/arquivos/EstruturaOrcamentaria.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"

namespace {

// O campo "Dt Ini. Mandato:" vazio mostra "00/00/0000"; o arquivo leva os dígitos do que se vê.
QString TextoDataMandato(const ParametrosGeracao& p) {
    return TextoEmBranco(p.dataMandato) ? QStringLiteral("00/00/0000") : p.dataMandato;
}

// Natureza da entidade: 1 e 2 ficam, qualquer outra (vazia inclusive) é 3.
QString TipoEntidade(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("2") ? t : QStringLiteral("3");
}

} // namespace

void GeraOrgao(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   (A.PODER||A.ORGAO) AS ORGAO, A.NOME, B.EMPRESA, Z.TIPO FROM   TABORGAO A"
                       "   INNER JOIN DESORC B ON B.PODER = A.PODER   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       " WHERE   (Z.CODAUDESP = :UG)"),
        {},
        [&](Consulta& q) {
            Registro r;                                         //  1 tipo "1"
            r.n(4, g.AnoReferencia())                           //  2 ano de referência
                .n(4, g.UnidadeGestora)                         //  3 unidade gestora
                .n(4, q.texto("ORGAO"))                         //  4 órgão (poder e órgão)
                .x(50, LimpaTexto(q.texto("NOME")))             //  5 nome do órgão
                .n(6, TipoEntidade(q.texto("TIPO")))            //  6 natureza da entidade
                .x(11, SoNumeros(g.P.cpf))                      //  7 CPF do responsável
                .x(1, QStringLiteral("1"))                      //  8 código fixo
                .x(8, SoNumeros(TextoDataMandato(g.P)))         //  9 início do mandato
                .n(2, QStringLiteral("1"));                     // 10 código fixo
            g.grava(r);                                         // 11 número do registro
        });
}

void GeraUnidOrca(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   DISTINCT (A.PODER||A.ORGAO) AS ORGAO, A.NOME, A.UNIDADE FROM   TABUNIDADE A"
                       "   INNER JOIN DESORC B ON B.CODLO = A.CODLO   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       " WHERE   (Z.CODAUDESP = :UG)"),
        {},
        [&](Consulta& q) {
            Registro r;                                         // 1 tipo "1"
            r.n(4, g.AnoReferencia())                           // 2 ano de referência
                .n(4, g.UnidadeGestora)                         // 3 unidade gestora
                .n(4, q.texto("UNIDADE"))                       // 4 unidade orçamentária
                .x(50, LimpaTexto(q.texto("NOME")))             // 5 nome da unidade
                .z(6, QStringLiteral("0"))                      // 6 código fixo "000000"
                .n(4, q.texto("ORGAO"));                        // 7 órgão
            g.grava(r);                                         // 8 número do registro
        });
}

void GeraPrograma(Geracao& g) {
    // Total das linhas do orçamento unido ao total das fichas: totais diferentes dão dois registros.
    GeraPorConsulta(g, QStringLiteral("SELECT   A.PROGRAMA, A.NOME, SUM(B.DOTAC) AS VALOR FROM   TABPROGRAMA A"
                       "   INNER JOIN DESORC B ON A.PROGRAMA = B.PROGRAMA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       " WHERE   Z.CODAUDESP = :UG "
                       "GROUP BY A.PROGRAMA, A.NOME "
                       " "
                       "UNION "
                       " "
                       "SELECT "
                       "  A.PROGRAMA, A.NOME, SUM(B.DOTAC) AS VALOR "
                       "FROM "
                       "  TABPROGRAMA A "
                       "  INNER JOIN DESDIS B ON A.PROGRAMA = B.PROGRAMA "
                       "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                       "WHERE "
                       "  Z.CODAUDESP = :UG  "
                       "GROUP BY A.PROGRAMA, A.NOME"),
        {},
        [&](Consulta& q) {
            Registro r;                                         //  1 tipo "1"
            r.n(4, q.texto("PROGRAMA"))                         //  2 programa
                .x(1, QStringLiteral("0"))                      //  3 código fixo
                .x(1, QStringLiteral("0"))                      //  4 código fixo
                .x(50, LimpaTexto(q.texto("NOME")))             //  5 nome do programa
                .n(4, g.UnidadeGestora)                         //  6 unidade gestora
                .n(4, g.AnoReferencia())                        //  7 ano de referência
                .brancos(120)                                   //  8 brancos
                .v16(q.numero("VALOR"));                        //  9 total do programa (nulo: zero)
            g.grava(r);                                         // 10 número do registro
        });
}

void GeraProjAtv(Geracao& g) {
    // As combinações das linhas do orçamento, mais as que só existem em fichas abertas no ano
    // (dotação inicial zero).
    GeraPorConsulta(g, QStringLiteral("SELECT    CASE     WHEN A.TIPO = '1' THEN '1'     WHEN A.TIPO = '2' THEN '2'"
                       "     WHEN A.TIPO IN ('3','4') THEN '3'   END AS TIPOATIV,"
                       "   A.PROJATIV, A.NOME, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA FROM   TABPROJATIV A"
                       "   INNER JOIN DESORC B ON B.PROJATIV = A.PROJATIV   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA"
                       " WHERE   Z.CODAUDESP = :UG "
                       "UNION "
                       " "
                       "SELECT "
                       "  CASE "
                       "    WHEN A.TIPO = '1' THEN '1' "
                       "    WHEN A.TIPO = '2' THEN '2' "
                       "    WHEN A.TIPO IN ('3','4') THEN '3' "
                       "  END AS TIPOATIV, "
                       "  A.PROJATIV, A.NOME, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA "
                       "FROM "
                       "  TABPROJATIV A "
                       "  INNER JOIN DESDIS B ON B.PROJATIV = A.PROJATIV "
                       "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                       "WHERE "
                       "  B.DOTAC = 0 "
                       "  AND B.EXTRA = 'N' "
                       "  AND Z.CODAUDESP = :UG "
                       "GROUP BY B.EMPRESA, A.PROJATIV, A.NOME, A.TIPO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA"),
        {},
        [&](Consulta& q) {
            Registro r;                                         //  1 tipo "1"
            r.n(4, g.AnoReferencia())                           //  2 ano de referência
                .n(4, g.UnidadeGestora)                         //  3 unidade gestora
                .n(1, q.texto("TIPOATIV"))                      //  4 tipo (branco quando vazio)
                .n(4, q.texto("PROJATIV"))                      //  5 projeto/atividade
                .x(255, LimpaTexto(q.texto("NOME")))            //  6 nome
                .brancos(120)                                   //  7 brancos
                .x(6, QStringLiteral("000000"))                 //  8 código fixo
                .n(2, q.texto("FUNCAO"))                        //  9 função
                .n(4, q.texto("SUBFUNCAO"))                     // 10 subfunção
                .n(4, q.texto("PROGRAMA"))                      // 11 programa
                .brancos(120)                                   // 12 brancos
                .brancos(120);                                  // 13 brancos
            g.grava(r);                                         // 14 número do registro
        });
}
