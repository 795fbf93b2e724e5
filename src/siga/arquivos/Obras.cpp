#include "siga/arquivos/Obras.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

// A obra entra pelo mês da data do contrato (DATACON); fiscais, medições e contratos entram
// pelo mês da data da obra (DATA), quaisquer que sejam as datas deles. É o que o TCM recebe.

QString TipoObraTCE(const QString& tipo) {
    const QString inicio = tipo.left(2);
    bool ok = false;
    const int n = inicio.size() == 2 && inicio[0].isDigit() && inicio[1].isDigit() ? inicio.toInt(&ok) : 0;
    if (ok && n >= 25 && n <= 32) return QString::number(n - 24);
    return QStringLiteral("8");
}

QString SituacaoObra(const QString& situacao) {
    const QString s = situacao.trimmed();
    return s.isEmpty() ? QString() : NumeroAlinhado(s.left(1), 1);
}

QString UnidadeObra(const QString& unidade) {
    // Vazio ou não numérico: o campo fica em branco, como um código ausente.
    const QString inicio = unidade.left(2).trimmed();
    if (inicio.isEmpty()) return QString();
    for (const QChar c : inicio)
        if (!c.isDigit()) return QString();
    return QString::number(inicio.toInt());
}

namespace {

QString FiltroObrasDoMes(const Geracao& g, const QString& coluna) {
    return QStringLiteral(" WHERE   (Z.CODAUDESP = :UG) AND   (") + coluna + QStringLiteral(" >= :DI AND ") + coluna + QStringLiteral(" <= :DF)");
}
}  // namespace

void GeraFiscal(Geracao& g) {
    // Todos os fiscais do banco, em todo mês e para toda entidade.
    GeraPorConsulta(g, QStringLiteral("SELECT * FROM CADFISCAL"), {},
        [&](Consulta& q) {
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(10, LimpaTexto(q.texto("CODIGO")))                       //  3 código do fiscal
             .x(50, LimpaTexto(q.texto("NOME")))                         //  4 nome
             .x(16, LimpaTexto(q.texto("CREA")))                         //  5 registro profissional
             .x(20, SoNumeros(q.texto("CPF")));                          //  6 CPF
            g.grava(r);                                                  //  7 número do registro
        });
}

void GeraObra(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.* FROM   CADOBRA A   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA") +
                           FiltroObrasDoMes(g, QStringLiteral("A.DATACON")),
        {},
        [&](Consulta& q) {
            const QDate inicio = q.data("DATAINI");
            // Quantidade com três decimais como número inteiro, sem os zeros à esquerda.
            const QString quantidade = SoNumeros(FormataValor(FormataDecimal(3, q.numero("QUANT")), 16));
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(10, LimpaTexto(q.texto("NUMERO")))                       //  3 número da obra
             .d8(q.data("DATA"))                                         //  4 data da obra
             .x(255, LimpaTexto(RemoveQuebras(q.texto("DESCRICAO"))))    //  5 descrição
             .n(6, q.texto("PRAZO"))                                     //  6 prazo
             .d8(q.data("DATACON"))                                      //  7 data do contrato
             .d8(q.data("DATAREC"))                                      //  8 recebimento
             .d8(inicio)                                                 //  9 início
             .d8(inicio)                                                 // 10 início, de novo
             .n(1, SituacaoObra(q.texto("SITUACAO")))                    // 11 situação
             .v16(q.numero("VALOR"))                                     // 12 valor
             .brancos(16)                                                // 13
             .x(36, LimpaTexto(q.texto("NUMLIC")))                       // 14 licitação
             .brancos(9)                                                 // 15
             .x(255, LimpaTexto(RemoveQuebras(q.texto("JUSTIFICATIVA"))))  // 16 justificativa
             .x(1, QStringLiteral("N"))                                  // 17 código fixo
             .x(1, LimpaTexto(q.texto("CONTRATO")))                      // 18 indicador de contrato
             .x(50, LimpaTexto(q.texto("LOCALIZACAO")))                  // 19 localização
             .x(8, LimpaTexto(q.texto("CEP")))                           // 20 CEP
             .x(50, LimpaTexto(q.texto("BAIRRO")))                       // 21 bairro
             .x(6, LimpaTexto(q.texto("FUNCAO").left(5)))                // 22 função
             .x(1, TipoObraTCE(q.texto("TIPO")))                         // 23 tipo de obra
             .n(2, UnidadeObra(q.texto("UNIDADE")))                      // 24 unidade de medida
             .n(16, quantidade);                                         // 25 quantidade (x 1000)
            g.grava(r);                                                  // 26 número do registro
        });
}

void GeraObraFis(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.NUMERO, B.NUMFISCAL, B.DTINI, B.DTFIM,   EXTRACT(YEAR FROM A.DATA) AS ANO,"
                       " EXTRACT(MONTH FROM A.DATA) AS MES FROM   CADOBRA A"
                       "   INNER JOIN CADOBRAFISCAL B ON B.NUMOBRA = A.NUMERO"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA") +
                           FiltroObrasDoMes(g, QStringLiteral("A.DATA")),
        {},
        [&](Consulta& q) {
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(10, LimpaTexto(q.texto("NUMERO")))                       //  3 número da obra
             .brancos(16)                                                //  4
             .x(10, LimpaTexto(q.texto("NUMFISCAL")))                    //  5 código do fiscal
             .n(6, AnoMesConsulta(q))                                    //  6 competência (data da obra)
             .d8(q.data("DTINI"))                                        //  7 início da fiscalização
             .d8(q.data("DTFIM"));                                       //  8 fim da fiscalização
            g.grava(r);                                                  //  9 número do registro
        });
}

void GeraObraMed(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.NUMERO, B.NUMMED,   EXTRACT(YEAR FROM A.DATA) AS ANO,"
                       " EXTRACT(MONTH FROM A.DATA) AS MES,   B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.NOTA, B.DTNOTA,"
                       " B.NUMFISCAL1,   B.NUMFISCAL2, B.CPF, B.NOME FROM   CADOBRA A"
                       "   INNER JOIN CADOBRAMEDICAO B ON B.NUMOBRA = A.NUMERO"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA") +
                           FiltroObrasDoMes(g, QStringLiteral("A.DATA")),
        {},
        [&](Consulta& q) {
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(10, LimpaTexto(q.texto("NUMERO")))                       //  3 número da obra
             .x(10, LimpaTexto(q.texto("NUMMED")))                       //  4 número da medição
             .n(6, AnoMesConsulta(q))                                    //  5 competência (data da obra)
             .d8(q.data("DTINI"))                                        //  6 início do período medido
             .d8(q.data("DTFIM"))                                        //  7 fim do período medido
             .d8(q.data("DTMED"))                                        //  8 data da medição
             .v16(q.numero("VALOR"))                                     //  9 valor medido
             .x(20, LimpaTexto(q.texto("NOTA")))                         // 10 nota fiscal
             .d8(q.data("DTNOTA"))                                       // 11 data da nota
             .x(10, LimpaTexto(q.texto("NUMFISCAL1")))                   // 12 primeiro fiscal
             .x(10, LimpaTexto(q.texto("NUMFISCAL2")))                   // 13 segundo fiscal
             .x(11, SoNumeros(q.texto("CPF")))                           // 14 CPF: só os dígitos
             .x(100, LimpaTexto(q.texto("NOME")));                       // 15 nome do responsável
            g.grava(r);                                                  // 16 número do registro
        });
}

void GeraObraContrato(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.NUMERO, B.CODIGO,   EXTRACT(YEAR FROM A.DATA) AS ANO,"
                       " EXTRACT(MONTH FROM A.DATA) AS MES FROM   CADOBRA A"
                       "   INNER JOIN CONTRATOS B ON B.NUMOBRA = A.NUMERO"
                       "   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA") +
                           FiltroObrasDoMes(g, QStringLiteral("A.DATA")),
        {},
        [&](Consulta& q) {
            Registro r;                                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                     //  2 unidade gestora
             .x(10, LimpaTexto(q.texto("NUMERO")))                       //  3 número da obra
             .x(16, LimpaTexto(q.texto("CODIGO")))                       //  4 número do contrato
             .n(6, AnoMesConsulta(q));                                   //  5 competência (data da obra)
            g.grava(r);                                                  //  6 número do registro
        });
}
