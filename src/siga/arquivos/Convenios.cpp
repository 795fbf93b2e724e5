#include "siga/arquivos/Convenios.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

void GeraConvenio(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   A.NUMCONV, A.ESPECIF, A.DATA, A.DTVENC, A.LEGISLACAONUM, A.VALOR,"
                       " A.DTPUB,   EXTRACT(YEAR FROM A.DATA) AS ANO, EXTRACT(MONTH FROM A.DATA) AS MES FROM"
                       "   CADCONV A   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA WHERE   (Z.CODAUDESP = :UG) AND "
                       "  (A.DATA >= :DI AND A.DATA <= :DF)"),
        {},
        [&](Consulta& q) {
            const QDate assinatura = q.data("DATA");
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(16, LimpaTexto(q.texto("NUMCONV")))                      //  3 número do convênio
             .x(300, LimpaTexto(RemoveQuebras(q.texto("ESPECIF"))))      //  4 objeto
             .d8(assinatura)                                             //  5 assinatura
             .d8(q.data("DTVENC"))                                       //  6 vencimento
             .x(50, LimpaTexto(q.texto("LEGISLACAONUM")))                //  7 lei autorizativa
             .brancos(50)                                                //  8
             .d8(q.data("DTPUB"))                                        //  9 publicação
             .v16(q.numero("VALOR"))                                     // 10 valor
             .n(2, QStringLiteral("1"))                                  // 11 código fixo (branco e 1)
             .n(6, AnoMesConsulta(q))                                    // 12 competência (assinatura)
             .d8(assinatura)                                             // 13 assinatura
             .x(1, QStringLiteral("N"));                                 // 14 código fixo
            g.grava(r);                                                  // 15 número do registro
        });
}

void GeraPartConv(Geracao& g) {
    // O partícipe é o do cadastro do convênio; convênio sem partícipe em DESFOR não sai.
    GeraPorConsulta(g, QStringLiteral("SELECT   A.NUMCONV, B.INSMF, B.NOME, A.VALOR, A.DATA,"
                       "   EXTRACT(YEAR FROM A.DATA) AS ANO, EXTRACT(MONTH FROM A.DATA) AS MES,   A.DTVENC,"
                       " A.NOME AS FUNCAO FROM   CADCONV A   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
                       "   INNER JOIN DESFOR B ON A.CODIF = B.CODIF WHERE   (Z.CODAUDESP = :UG) AND "
                       "  (A.DATA >= :DI And A.DATA <= :DF) "),
        {},
        [&](Consulta& q) {
            const QString documento = q.texto("INSMF");
            Registro r;                                                  //  1 tipo "1"
            r.x(16, LimpaTexto(q.texto("NUMCONV")))                      //  2 número do convênio
             .n(4, g.UnidadeGestora)                                     //  3 unidade gestora
             .n(1, Geracao::TipoPessoa(documento, QStringLiteral("1"), QStringLiteral("2")))  //  4 tipo de pessoa
             .x(14, SoNumeros(documento))                                //  5 CPF/CNPJ: só os dígitos
             .x(50, LimpaTexto(q.texto("NOME")))                         //  6 nome do partícipe
             .v16(q.numero("VALOR"))                                     //  7 valor
             .brancos(112)                                               //  8
             .n(6, AnoMesConsulta(q))                                    //  9 competência (assinatura)
             .x(40, LimpaTexto(q.texto("FUNCAO")))                       // 10 papel do partícipe
             .d8(q.data("DATA"))                                         // 11 assinatura
             .d8(q.data("DTVENC"));                                      // 12 vencimento
            g.grava(r);                                                  // 13 número do registro
        });
}

void GeraAdConv(Geracao& g) {
    // A entidade vem da dotação dos empenhos ligados ao convênio (VINGRUPO/VINCODIGO); o campo
    // 3 leva a chave interna do convênio, não o número.
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   DD.EMPRESA, AD.CONVENIO, AD.TERMO, AD.DESCRICAO, AD.DTLAN,"
                       " AD.DATAENCERRAMENTO,   CO.LEGISLACAONUM, CO.DTPUB, AD.VALOR,"
                       "   EXTRACT(YEAR FROM AD.DTLAN) AS ANO, EXTRACT(MONTH FROM AD.DTLAN) AS MES FROM"
                       "   CADCONVADITAMENTO AD   INNER JOIN CADCONV CO ON CO.CONVENIO = AD.CONVENIO"
                       "   INNER JOIN DESPES DP ON  DP.VINGRUPO = CO.VINGRUPO AND DP.VINCODIGO = CO.VINCODIGO"
                       "   INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = DD.EMPRESA"
                       " WHERE   (Z.CODAUDESP = :UG) AND "
                       "  (AD.DTLAN >= :DI AND AD.DTLAN <= :DF)"),
        {},
        [&](Consulta& q) {
            const QDate lancamento = q.data("DTLAN");
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(16, LimpaTexto(q.texto("CONVENIO")))                     //  3 convênio (chave interna)
             .x(16, LimpaTexto(q.texto("TERMO")))                        //  4 termo aditivo
             .brancos(17)                                                //  5
             .x(300, LimpaTexto(q.texto("DESCRICAO")))                   //  6 descrição
             .brancos(50)                                                //  7
             .d8(lancamento)                                             //  8 data do aditivo
             .d8(q.data("DATAENCERRAMENTO"))                             //  9 encerramento (a data inteira)
             .x(100, LimpaTexto(q.texto("LEGISLACAONUM")))               // 10 lei autorizativa
             .brancos(8)                                                 // 11
             .brancos(50)                                                // 12
             .d8(q.data("DTPUB"))                                        // 13 publicação
             .v16(q.numero("VALOR"))                                     // 14 valor do aditivo
             .x(2, QStringLiteral("1"))                                  // 15 código fixo (1 e branco)
             .n(6, AnoMesConsulta(q))                                    // 16 competência (data do aditivo)
             .d8(lancamento);                                            // 17 data do aditivo
            g.grava(r);                                                  // 18 número do registro
        });
}
