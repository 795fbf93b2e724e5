#include "siga/arquivos/Contratos.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

// As colunas de dotação e de empenho entram na consulta sem ir para o registro: o DISTINCT as
// inclui, e um contrato com empenhos em dotações diferentes sai uma vez por combinação. O
// importador do TCM recebe assim desde sempre; não se junta aqui.

QString TipoContratoTCE(const QString& tipoco) {
    static const QHash<QString, QString> tabela{
        {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("2"), QStringLiteral("14")},
        {QStringLiteral("3"), QStringLiteral("15")}, {QStringLiteral("4"), QStringLiteral("9")},
        {QStringLiteral("6"), QStringLiteral("4")}, {QStringLiteral("8"), QStringLiteral("3")},
    };
    return tabela.value(tipoco, QStringLiteral("17"));
}

void GeraContrato(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   A.NPROLI, A.CODIGO, A.OBJETO, B.INSMF, B.NOME, A.DTASSI,"
                       "   A.VIGENF, A.VEICPUB, A.DTPUBL, A.VALCON, A.VIGENI, A.TIPOCO, A.FLEGAL,   D.UNIDADE,"
                       " (D.PODER||D.ORGAO) AS ORGAO, D.PROGRAMA, D.PROJATIV, D.ELEMENTO,   D.FONCODIGO, D.FUNCAO,"
                       " D.SUBFUNCAO,   EXTRACT(YEAR FROM A.VIGENI) AS ANO, EXTRACT(MONTH FROM A.VIGENI) AS MES FROM"
                       "   CONTRATOS A   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
                       "   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   LEFT JOIN DESPES C ON C.CONTRATO = A.CODIGO"
                       "   LEFT JOIN DESDIS D ON D.FICHA = C.FICHA WHERE   (Z.CODAUDESP = :UG) AND "
                       "  (A.VIGENI >= :DI AND A.VIGENI <= :DF)"),
        {},
        [&](Consulta& q) {
            const QString documento = q.texto("INSMF");
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(36, LimpaTexto(q.texto("NPROLI")))                       //  3 processo licitatório
             .x(16, q.texto("CODIGO"))                                   //  4 número do contrato
             .n(2, QStringLiteral("1"))                                  //  5 código fixo
             .x(100, LimpaTexto(q.texto("OBJETO")))                      //  6 objeto
             .x(1, LimpaTexto(Geracao::TipoPessoa(documento, QStringLiteral("1"), QStringLiteral("2"))))  //  7 tipo de pessoa
             .x(14, SoNumeros(documento))                                //  8 CPF/CNPJ do contratado
             .x(50, LimpaTexto(q.texto("NOME")))                         //  9 nome do contratado
             .d8(q.data("DTASSI"))                                       // 10 assinatura
             .d8(q.data("VIGENF"))                                       // 11 fim da vigência
             .x(50, LimpaTexto(q.texto("VEICPUB")))                      // 12 veículo de publicação
             .d8(q.data("DTPUBL"))                                       // 13 data da publicação
             .v16(q.numero("VALCON"))                                    // 14 valor do contrato
             .n(6, AnoMesConsulta(q))                                    // 15 competência (início da vigência)
             .brancos(30)                                                // 16
             .d8(q.data("VIGENI"))                                       // 17 início da vigência
             .brancos(16)                                                // 18
             .x(1, QStringLiteral("1"))                                  // 19 código fixo
             .x(1, QStringLiteral("2"))                                  // 20 código fixo
             .n(2, TipoContratoTCE(q.texto("TIPOCO")))                   // 21 tipo de contrato
             .x(1, QStringLiteral("N"))                                  // 22 código fixo
             .x(1, QStringLiteral("N"));                                 // 23 código fixo
            g.grava(r);                                                  // 24 número do registro
        });
}

void GeraAdCont(Geracao& g) {
    // A entidade vem da dotação dos empenhos do contrato: aditivo de contrato sem empenho não sai.
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   AD.CONTRATO, AD.TERMO, AD.DESCRICAO, AD.DTLAN, AD.DATAENCERRAMENTO,"
                       "   CO.VEICPUB, CO.DTPUBL, AD.VALOR,   (DD.PODER||DD.ORGAO) AS ORGAO, DD.UNIDADE, DD.PROGRAMA,"
                       " TP.PROJATIV,   CO.FLEGAL,   DD.ACAO, DD.FUNCAO, DP.CATEC, DD.SUBFUNCAO,"
                       "   EXTRACT(YEAR FROM AD.DTLAN) AS ANO, EXTRACT(MONTH FROM AD.DTLAN) AS MES FROM"
                       "   CONTRATOSADITAMENTO AD   INNER JOIN CONTRATOS CO ON CO.CODIGO = AD.CONTRATO"
                       "   INNER JOIN DESPES DP ON DP.CONTRATO = CO.CODIGO   LEFT JOIN DESDIS DD ON DD.FICHA = DP.FICHA"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = DD.EMPRESA"
                       "   LEFT JOIN TABPROJATIV TP ON TP.PROJATIV = DD.PROJATIV"
                       "   LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO WHERE   (Z.CODAUDESP = :UG) AND "
                       "  (AD.DTLAN >= :DI AND AD.DTLAN <= :DF)"),
        {},
        [&](Consulta& q) {
            const QDate lancamento = q.data("DTLAN");
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(16, q.texto("CONTRATO"))                                 //  3 número do contrato
             .brancos(10)                                                //  4
             .x(16, LimpaTexto(q.texto("TERMO")))                        //  5 termo aditivo
             .x(50, LimpaTexto(q.texto("DESCRICAO")))                    //  6 descrição
             .brancos(50)                                                //  7
             .d8(lancamento)                                             //  8 data do aditivo
             .d8(q.data("DATAENCERRAMENTO"))                             //  9 encerramento
             .x(50, LimpaTexto(q.texto("VEICPUB")))                      // 10 veículo de publicação
             .d8(q.data("DTPUBL"))                                       // 11 data da publicação
             .v16(q.numero("VALOR"))                                     // 12 valor do aditivo
             .x(6, AnoMesConsulta(q))                                    // 13 competência (data do aditivo)
             .d8(lancamento)                                             // 14 data do aditivo
             .x(50, LimpaTexto(q.texto("FLEGAL")))                       // 15 fundamento legal
             .x(1, QStringLiteral("1"));                                 // 16 código fixo
            g.grava(r);                                                  // 17 número do registro
        });
}
