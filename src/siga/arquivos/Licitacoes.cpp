#include "siga/arquivos/Licitacoes.h"

#include "funcoes/Funcoes.h"
#include "siga/arquivos/ApoioArquivos.h"
#include "siga/engine/Geracao.h"

namespace {

const QString TIPO_CONVIDADOS = QStringLiteral("LICITACOES CONVIDADOS");
const QString ERRO_DOCUMENTO = QStringLiteral("CPF/CNPJ INVALIDO");

QString CodigoModalidade(const QString& modlic) {
    // Comparação exata: um código fora da tabela fica sem modalidade (brancos), nunca com a
    // da linha anterior.
    static const QHash<QString, QString> modalidades = {
        {QStringLiteral("CCO2"), QStringLiteral("5")},  {QStringLiteral("TOM3"), QStringLiteral("10")},
        {QStringLiteral("CON4"), QStringLiteral("1")},  {QStringLiteral("CCO5"), QStringLiteral("6")},
        {QStringLiteral("TOM6"), QStringLiteral("12")}, {QStringLiteral("CON7"), QStringLiteral("2")},
        {QStringLiteral("PP01"), QStringLiteral("14")}, {QStringLiteral("PE01"), QStringLiteral("15")},
    };
    return modalidades.value(modlic);
}

QString CodigoCriterio(const QString& discr7) {
    // Texto exato, com maiúsculas e sem acentos, como o módulo de compras grava.
    static const QHash<QString, QString> criterios = {
        {QStringLiteral("Menor Preco Unitario"), QStringLiteral("3")},
        {QStringLiteral("Menor Preco Global"), QStringLiteral("2")},
        {QStringLiteral("Melhor Tecnica"), QStringLiteral("4")},
        {QStringLiteral("Tecnica e Preco"), QStringLiteral("7")},
    };
    return criterios.value(discr7);
}

QString SituacaoCotacao(double subem, double vaun1) {
    if (subem == 1) return QStringLiteral("1");  // cotação vencedora
    if (vaun1 == 0) return QStringLiteral("6");  // item não cotado
    return QStringLiteral("2");
}

}  // namespace

void GeraLicitaca(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.proclic as NUMLIC, A.MODLIC, A.DISCR7,A.DTPUB, A.NROPUBL, A.DISCR, A.NUMPRO,"
                       "   EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,   A.VALOR, A.DTHOM, A.DATAE"
                       " FROM   CADLIC A WHERE   (A.DTADJ IS NOT NULL) AND   (A.DTHOM >= :DI  AND A.DTHOM <= :DF)"),
        {},
        [&](Consulta& q) {
            Registro r;                                                     //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                        //  2 unidade gestora
                .x(36, q.texto("NUMLIC"))                                   //  3 número da licitação, como gravado
                .d8(q.data("DTPUB"))                                        //  4 data da publicação
                .brancos(8)                                                 //  5 reservado
                .x(40, LimpaTexto(q.texto("NROPUBL")))                      //  6 referência da publicação
                .brancos(50)                                                //  7 reservado
                .x(300, LimpaTexto(RemoveQuebras(q.texto("DISCR"))))        //  8 objeto
                .brancos(16)                                                //  9 reservado
                .n(2, CodigoModalidade(q.texto("MODLIC")))                  // 10 modalidade
                .brancos(18)                                                // 11 reservado
                .x(16, LimpaTexto(q.texto("NUMPRO")))                       // 12 processo administrativo
                .n(6, AnoMesConsulta(q))                                    // 13 ano e mês da licitação
                .v16(q.numero("VALOR"))                                     // 14 valor estimado
                .x(1, CodigoCriterio(q.texto("DISCR7")))                    // 15 critério de julgamento
                .x(1, QStringLiteral("9"))                                  // 16 código fixo
                .x(1, QStringLiteral("1"))                                  // 17 código fixo
                .brancos(16)                                                // 18 reservado
                .d8(q.data("DTHOM"))                                        // 19 homologação
                .brancos(50)                                                // 20 reservado
                .d8(q.data("DATAE"));                                       // 21 data da licitação
            g.grava(r);                                                     // 22 número do registro
        });
}

void GeraConvLic(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   CADLIC.PROCLIC AS NUMLIC, DESFOR.INSMF, DESFOR.NOME, CADLIC.DTPUB,"
                       "   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES,   DESFOR.CODIF"
                       " FROM   CADPRO   INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO"
                       "   INNER JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC"
                       " WHERE   (CADLIC.DTADJ IS NOT NULL)   AND (CADLIC.DTHOM >= :DI  AND CADLIC.DTHOM <= :DF) ORDER BY CADLIC.PROCLIC, DESFOR.CODIF"),
        {},
        [&](Consulta& q) {
            const QString documento = q.texto("INSMF");
            Registro r;                                                     // 1 tipo "1"
            r.x(36, q.texto("NUMLIC"))                                      // 2 número da licitação
                .n(4, g.UnidadeGestora)                                     // 3 unidade gestora
                .n(1, Geracao::TipoPessoa(documento, QStringLiteral("1"), QStringLiteral("2")))  // 4 pessoa física/jurídica
                .x(14, SoNumeros(documento))                                // 5 CPF/CNPJ do fornecedor
                .x(50, LimpaTexto(q.texto("NOME")))                         // 6 nome do fornecedor
                .d8(q.data("DTPUB"))                                        // 7 data da publicação
                .n(6, AnoMesConsulta(q));                                   // 8 ano e mês da licitação
            g.grava(r);                                                     // 9 número do registro
            if (!ValidaCpfCnpj(documento))
                g.RegistraErro(TIPO_CONVIDADOS, q.texto("CODIF"), ERRO_DOCUMENTO,
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\""));
        });
}

void GeraPubLic(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   A.PROCLIC AS NUMLIC, A.DTPUB, A.NOMPUBL,"
                       "   EXTRACT(YEAR FROM A.DTPUB) AS ANO, EXTRACT(MONTH FROM A.DTPUB) AS MES FROM   CADLIC A"
                       " WHERE   A.DTPUB IS NOT NULL AND   (A.DTPUB >= :DI AND A.DTPUB <= :DF)"),
        {},
        [&](Consulta& q) {
            // A sequência é a posição do registro no arquivo: o cabeçalho é o registro 1.
            const int sequencia = g.ContadorRegistros;
            Registro r;                                                     // 1 tipo "1"
            r.x(36, q.texto("NUMLIC"))                                      // 2 número da licitação
                .n(4, g.UnidadeGestora)                                     // 3 unidade gestora
                .d8(q.data("DTPUB"))                                        // 4 data da publicação
                .n(6, sequencia)                                            // 5 sequência da publicação
                .x(50, LimpaTexto(q.texto("NOMPUBL")))                      // 6 veículo da publicação
                .n(6, AnoMesConsulta(q));                                   // 7 ano e mês da publicação
            g.grava(r);                                                     // 8 número do registro
        });
}

void GeraItemLic(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT DISTINCT   L.PROCLIC AS NUMLIC, A.ITEM, E.DISC1,   L.DTHOM, A.QUAN1, E.UNID1,"
                       "   EXTRACT(YEAR FROM L.DTHOM) AS ANO, EXTRACT(MONTH FROM L.DTHOM) AS MES FROM   CADPRO A"
                       "   INNER JOIN CADEST E ON E.CADPRO = A.CADPRO   INNER JOIN CADLIC L ON L.NUMLIC = A.NUMLIC"
                       " WHERE   (L.DTHOM IS NOT NULL) AND   (L.DTHOM >= :DI AND L.DTHOM<= :DF)"),
        {},
        [&](Consulta& q) {
            Registro r;                                                     //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                                        //  2 unidade gestora
                .x(36, q.texto("NUMLIC"))                                   //  3 número da licitação
                .n(6, q.texto("ITEM"))                                      //  4 número do item
                .x(60, LimpaTexto(q.texto("DISC1")))                        //  5 descrição do item
                .d8(q.data("DTHOM"))                                        //  6 homologação
                .v16(q.numero("QUAN1"))                                     //  7 quantidade, duas decimais
                .n(6, AnoMesConsulta(q))                                    //  8 ano e mês da homologação
                .x(3, LimpaTexto(q.texto("UNID1")));                        //  9 unidade
            g.grava(r);                                                     // 10 número do registro
        });
}

void GeraPartLic(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   CADLIC.PROCLIC AS NUMLIC,   DESFOR.INSMF, CAST('3' AS VARCHAR(1)) AS PARTC,"
                       "   PROLIC.NOME,   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES,"
                       "   PROLIC.STATUS, DESFOR.CODIF FROM    PROLIC   INNER JOIN CADLIC ON CADLIC.NUMLIC = PROLIC.NUMLIC"
                       "   INNER JOIN DESFOR ON DESFOR.CODIF= PROLIC.CODIF WHERE   (CADLIC.DTHOM IS NOT NULL) AND"
                       "   (CADLIC.DTHOM >= :DI AND CADLIC.DTHOM<= :DF) ORDER BY CADLIC.PROCLIC, DESFOR.CODIF"),
        {},
        [&](Consulta& q) {
            const QString documento = q.texto("INSMF");
            Registro r;                                                     //  1 tipo "1"
            r.x(36, q.texto("NUMLIC"))                                      //  2 número da licitação
                .n(4, g.UnidadeGestora)                                     //  3 unidade gestora
                .n(1, Geracao::TipoPessoa(documento, QStringLiteral("1"), QStringLiteral("2")))  //  4 pessoa física/jurídica
                .x(14, SoNumeros(documento))                                //  5 CPF/CNPJ do participante
                .n(1, q.texto("PARTC"))                                     //  6 tipo de participação, sempre "3"
                .x(50, LimpaTexto(q.texto("NOME")))                         //  7 nome como gravado no processo
                .brancos(14)                                                //  8 reservado
                .n(6, AnoMesConsulta(q))                                    //  9 ano e mês da licitação
                .x(1, q.texto("STATUS") == QLatin1String("A") ? QStringLiteral("S") : QStringLiteral("N"));  // 10 situação
            g.grava(r);                                                     // 11 número do registro
            // Fornecedor já registrado por CONVLIC não entra de novo no log, mas este arquivo
            // fica com erro do mesmo jeito (RegistraErro marca o status sempre).
            if (!ValidaCpfCnpj(documento))
                g.RegistraErro(TIPO_CONVIDADOS, q.texto("CODIF"), ERRO_DOCUMENTO,
                               QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES"));
        });
}

void GeraCotacao(Geracao& g) {
    GeraPorConsulta(g, QStringLiteral("SELECT   CADLIC.PROCLIC AS NUMLIC, DESFOR.INSMF, CADPRO.ITEM, COALESCE(CADPRO.SUBEM,0) AS SUBEM,"
                       "   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES,"
                       "   COALESCE(CADPRO.VAUN1,0) AS VAUN1 FROM   CADPRO   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC"
                       "   INNER JOIN CADEST ON CADPRO.CADPRO=CADEST.CADPRO   INNER JOIN DESFOR ON DESFOR.CODIF=CADPRO.CODIF"
                       " WHERE   (CADLIC.DTADJ IS NOT NULL) AND   (CADLIC.DTHOM >= :DI AND CADLIC.DTHOM <= :DF) ORDER BY CADLIC.PROCLIC, DESFOR.CODIF, CADPRO.ITEM"),
        {},
        [&](Consulta& q) {
            const double preco = q.numero("VAUN1");
            Registro r;                                                     //  1 tipo "1"
            r.x(36, q.texto("NUMLIC"))                                      //  2 número da licitação
                .n(4, g.UnidadeGestora)                                     //  3 unidade gestora
                .x(14, SoNumeros(q.texto("INSMF")))                         //  4 CPF/CNPJ do licitante
                .n(6, q.texto("ITEM"))                                      //  5 número do item
                .brancos(32)                                                //  6 reservado
                .x(1, SituacaoCotacao(q.numero("SUBEM"), preco))            //  7 situação da cotação
                .n(6, AnoMesConsulta(q))                                    //  8 ano e mês da licitação
                .v16(preco);                                                //  9 preço unitário cotado
            g.grava(r);                                                     // 10 número do registro
        });
}
