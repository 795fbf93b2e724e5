/*
 * Loads the multi-year plan's programs, indicators and actions as they stand on a given date. A
 * law counts as in force when its PPA_CADASTRO.DTINIALT is on or before :DATA. Items come from the
 * base plan (TIPO_LANC 'NV') plus those included ('IN') by a law in force. Items marked 'EX' by a
 * law in force are left out. CarregaProgramasPPA adds each program's total, summed by TotaisAcoes
 * from three action queries. LeMetas adds each indicator's changes from AlteracoesMetas to its
 * base sums, matched by CODMETA. CarregaAcoesPPA keeps one action per project/activity.
 * GeraProgramaPPA and GeraIndProg each give GeraPorLista three callbacks: a loader, a setup step
 * that reads the plan years (and, for GeraIndProg, the indicators), and a writer called for each
 * program.
 */
#include "siga/arquivos/PlanoPPA.h"

#include "db/Consulta.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

#include <QSet>

namespace {

// As leis em vigor na data, como subconsulta.
// A data de referência vai ligada em :DATA.
const char* const LEIS_EM_VIGOR = "SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO WHERE PPA_CADASTRO.DTINIALT <= :DATA";

// Somas de ANO1..ANO4 por programa (nulo conta 0).
struct SomaAnos {
    // Slots 0..3 hold ANO1..ANO4 in that order. They start at zero so a program that shows up in
    // only some of the three queries still adds up correctly.
    double ano[4] = {0, 0, 0, 0};
    // For example, 10 + 20 + 0 + 5 gives 35.
    double total() const { return ano[0] + ano[1] + ano[2] + ano[3]; }
};

// Acumula numa tabela por programa o resultado de uma consulta agrupada por CODPROG.
void AcumulaPorPrograma(QSqlDatabase db, const QString& sql, const QDate& data, QHash<qint64, SomaAnos>& somas) {
    Consulta q(db, sql, {{":DATA", data}});
    for (; !q.fim(); q.proximo()) {
        // operator[] inserts a zeroed SomaAnos the first time a program appears, so each later
        // query adds to the same entry instead of replacing it.
        SomaAnos& s = somas[q.inteiro("CODPROG")];
        s.ano[0] += q.numero("ANO1");
        s.ano[1] += q.numero("ANO2");
        s.ano[2] += q.numero("ANO3");
        s.ano[3] += q.numero("ANO4");
    }
}

// As três somas das ações de cada programa: incluídas por lei em vigor, do plano-base e as
// alterações de leis em vigor; em todas, menos as ações excluídas por lei em vigor.
QHash<qint64, SomaAnos> TotaisAcoes(QSqlDatabase db, const QDate& data) {
    // Drops actions that any law in force marks 'EX'. All three sums use this filter.
    const QString naoExcluida =
        "a.codacao not in (select ppa_acaoalt.codacao from ppa_acaoalt "
        "where ppa_acaoalt.situacao = 'EX' "
        "and ppa_acaoalt.codlei in (select ppa_cadastro.codlei from ppa_cadastro "
        "where ppa_cadastro.dtinialt <= :DATA)) ";
    // This filter is added only to the 'IN' query and the changes query. Base-plan 'NV' actions
    // count whichever laws are in force.
    const QString leiEmVigor =
        "and a.codlei in (select ppa_cadastro.codlei from ppa_cadastro "
        "where ppa_cadastro.dtinialt <= :DATA) ";
    const QString somas =
        "select   a.codprog as codprog,   sum(a.ano1) as ano1,   sum(a.ano2) as ano2,"
        "   sum(a.ano3) as ano3,   sum(a.ano4) as ano4 from   ppa_acoes a where ";

    QHash<qint64, SomaAnos> totais;
    // For example, a program with 'IN' ano1 of 100, 'NV' ano1 of 50 and changes of -20 ends with
    // ano1 = 130.
    AcumulaPorPrograma(db, somas + "  a.tipo_lanc = 'IN' and " + naoExcluida + leiEmVigor +
                               "group by a.codprog", data, totais);
    AcumulaPorPrograma(db, somas + "  a.tipo_lanc = 'NV' and " + naoExcluida +
                               "group by a.codprog", data, totais);
    // Changes carry no program of their own, so they are grouped through the program of the action
    // they point to (b.codprog).
    AcumulaPorPrograma(db,
        "select b.codprog as codprog, sum(a.ano1) as ano1, sum(a.ano2) as ano2, "
        "sum(a.ano3) as ano3, sum(a.ano4) as ano4 from ppa_acaoalt a "
        "inner join ppa_acoes b on b.codacao = a.codacao where " +
            naoExcluida + leiEmVigor + "group by b.codprog", data, totais);
    return totais;
}

// Alterações dos indicadores por leis em vigor, menos os indicadores excluídos.
struct AlteracaoMeta {
    double INDICER = 0, INDICEF = 0, ANO1 = 0, ANO2 = 0, ANO3 = 0, ANO4 = 0;
};

QHash<qint64, AlteracaoMeta> AlteracoesMetas(QSqlDatabase db, const QDate& data) {
    // Sums the changes from every law in force, leaving out indicators that a law in force
    // excludes. COALESCE turns an all-null sum into 0.
    Consulta q(db,
        "SELECT A.CODMETA, COALESCE(SUM(A.INDICER),0) AS INDICER, COALESCE(SUM(A.INDICEF),0) AS INDICEF, "
        "COALESCE(SUM(A.ANO1),0) AS ANO1, COALESCE(SUM(A.ANO2),0) AS ANO2, COALESCE(SUM(A.ANO3),0) AS ANO3, "
        "COALESCE(SUM(A.ANO4),0) AS ANO4 FROM PPA_METAALT A "
        "WHERE A.CODLEI IN (" + QString::fromLatin1(LEIS_EM_VIGOR) + ") "
        "AND A.CODMETA NOT IN (SELECT Z.CODMETA FROM PPA_METAALT Z "
        "WHERE Z.SITUACAO = 'EX' "
        "AND Z.CODLEI IN (" + QString::fromLatin1(LEIS_EM_VIGOR) + ")) "
        "GROUP BY A.CODMETA",
        {{":DATA", data}});
    QHash<qint64, AlteracaoMeta> alt;
    alt.reserve(q.quantidade());
    for (; !q.fim(); q.proximo()) {
        // GROUP BY CODMETA returns one row per indicator, so plain assignment is enough here.
        AlteracaoMeta& a = alt[q.inteiro("CODMETA")];
        a.INDICER = q.numero("INDICER");
        a.INDICEF = q.numero("INDICEF");
        a.ANO1 = q.numero("ANO1");
        a.ANO2 = q.numero("ANO2");
        a.ANO3 = q.numero("ANO3");
        a.ANO4 = q.numero("ANO4");
    }
    return alt;
}

// Indicadores-base em vigor (plano-base ou incluídos por lei em vigor, sem os excluídos),
// agrupados por programa; `umPrograma` restringe a um programa (parâmetro :CODPROG).
template <typename Acrescenta>
void LeMetas(QSqlDatabase db, const QDate& data, const QVariant& umPrograma, Acrescenta acrescenta) {
    // The filter text and the :CODPROG binding are both added only when umPrograma is valid, so
    // the SQL and its parameters always match.
    const QString filtroPrograma = umPrograma.isValid() ? "A.CODPROG = :CODPROG AND " : "";
    ParametrosSql parametros{{":DATA", data}};
    if (umPrograma.isValid())
        parametros.push_back({":CODPROG", umPrograma});
    Consulta q(db,
        "SELECT A.CODPROG, A.CODMETA, A.DESCRICAO, A.UNIDADE, COALESCE(SUM(A.INDICER),0) AS INDICER, "
        "COALESCE(SUM(A.INDICEF),0) AS INDICEF, COALESCE(SUM(A.ANO1),0) AS ANO1, "
        "COALESCE(SUM(A.ANO2),0) AS ANO2, COALESCE(SUM(A.ANO3),0) AS ANO3, "
        "COALESCE(SUM(A.ANO4),0) AS ANO4 FROM PPA_METAS A "
        "INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG WHERE " + filtroPrograma +
        "(A.TIPO_LANC = 'NV' OR (A.TIPO_LANC = 'IN' AND A.CODLEI IN (" + QString::fromLatin1(LEIS_EM_VIGOR) + "))) "
        "AND A.CODMETA NOT IN (SELECT Z.CODMETA FROM PPA_METAALT Z "
        "WHERE Z.CODLEI IN (" + QString::fromLatin1(LEIS_EM_VIGOR) + ") "
        "AND Z.SITUACAO = 'EX') "
        "GROUP BY A.CODPROG, A.CODMETA, A.DESCRICAO, A.UNIDADE "
        "ORDER BY A.CODPROG, A.CODMETA, A.DESCRICAO, A.UNIDADE",
        parametros);
    // When there are no base indicators, the function returns before running the changes query.
    if (q.vazia())
        return;
    const QHash<qint64, AlteracaoMeta> alt = AlteracoesMetas(db, data);
    for (; !q.fim(); q.proximo()) {
        MetaPPA m;
        m.CODPROG = q.inteiro("CODPROG");
        m.CODMETA = q.inteiro("CODMETA");
        // The description is cut to 255 characters and the unit to 5.
        m.INDICADOR = q.texto("DESCRICAO").left(255);
        m.UNIDADEMEDIDA = q.texto("UNIDADE").left(5);
        // value() returns a zeroed AlteracaoMeta for an indicator with no changes, so its base
        // numbers pass through unchanged. For example, a base INDICER of 10 with a change of 2
        // gives 12.
        const AlteracaoMeta a = alt.value(m.CODMETA);
        m.INDICER = q.numero("INDICER") + a.INDICER;
        m.INDICEF = q.numero("INDICEF") + a.INDICEF;
        m.ANO1 = q.numero("ANO1") + a.ANO1;
        m.ANO2 = q.numero("ANO2") + a.ANO2;
        m.ANO3 = q.numero("ANO3") + a.ANO3;
        m.ANO4 = q.numero("ANO4") + a.ANO4;
        // Indicators are handed on in the query's ORDER BY order, so each program's list keeps
        // them sorted by CODMETA.
        acrescenta(m);
    }
}

// O código do programa como o banco o converteria para comparar com a coluna inteira.
bool CodigoPrograma(const QString& texto, qint64& codigo) {
    bool ok = false;
    // The text is trimmed first, so " 12 " gives 12. Text such as "12a" fails, and the caller
    // skips it.
    codigo = texto.trimmed().toLongLong(&ok);
    return ok;
}

// Primeiro e último ano do plano, lidos quando há programas, antes do cabeçalho.
struct AnosPlano {
    QString ANOINI, ANOFIM;
};

AnosPlano LeAnosPlano(Geracao& g) {
    // Only the current row of the result is read. When there is no row, both years are left empty.
    Consulta& q = g.AbreConsulta(
        "SELECT ANOINI, ANOFIM FROM PPA_CADASTRO WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV'");
    if (q.vazia())
        return {};
    return {q.texto("ANOINI"), q.texto("ANOFIM")};
}

}  // namespace

// Indicators are grouped by CODPROG and kept in the order they arrive.
void MetasPPA::acrescenta(const MetaPPA& meta) { m_porPrograma[meta.CODPROG].push_back(meta); }

const QVector<MetaPPA>& MetasPPA::doPrograma(qint64 codigo) const {
    // A static empty vector lets an unknown code get a valid reference instead of a dangling one.
    static const QVector<MetaPPA> nenhuma;
    const auto it = m_porPrograma.constFind(codigo);
    return it == m_porPrograma.constEnd() ? nenhuma : *it;
}

QVector<ProgramaPPA> CarregaProgramasPPA(QSqlDatabase db, const QString& coluna, const QDate& data) {
    // A coluna entra no texto do comando: só as colunas de marcação conhecidas.
    const QString flag = coluna.trimmed().toUpper();
    if (flag != "PPA" && flag != "LDO")
        throw Erro("Coluna de marcação de programa inválida: " + coluna);

    // Leaves out programs that any law in force marks 'EX'. Both parts of the UNION use this.
    const QString naoExcluido =
        "AND A.CODPROG NOT IN (SELECT Y.CODPROG FROM PPA_PROGALT Y "
        "WHERE Y.codlei IN (SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO "
        "WHERE DTINIALT <=:DATA) "
        "AND Y.SITUACAO = 'EX') ";
    // UNION ALL joins base programs with programs included by a law in force. EMPRESA and LOCAL
    // come from one of the program's actions, and are null when it has none. The two long texts
    // are cut to 250 characters in the SQL.
    const QString sql =
        "SELECT A.CODPROG,A.PROGRAMA,B.NOME,"
        "       CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR 250) AS VARCHAR(250)) AS \"OBJETIVO\","
        "       CAST(SUBSTRING(A.JUSTIF FROM 1 FOR 250) AS VARCHAR(250)) AS \"JUSTIF\","
        "       (SELECT FIRST 1 Z.EMPRESA FROM PPA_ACOES Z WHERE Z.CODPROG = A.CODPROG) AS EMPRESA,"
        "       (SELECT FIRST 1 Z.PODER||Z.ORGAO||Z.UNIDADE FROM PPA_ACOES Z WHERE Z.CODPROG = A.CODPROG) AS LOCAL "
        "FROM PPA_PROGRAMA A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
        "WHERE A.TIPO_LANC = 'NV' AND A." + flag + " = 'S' " + naoExcluido +
        "UNION ALL "
        "SELECT  A.CODPROG,A.PROGRAMA,B.NOME, "
        "CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR 250) AS VARCHAR(250)) AS \"OBJETIVO\", "
        "CAST(SUBSTRING(A.JUSTIF FROM 1 FOR 250) AS VARCHAR(250)) AS \"JUSTIF\", "
        "(SELECT FIRST 1 Z.EMPRESA FROM PPA_ACOES Z WHERE Z.CODPROG = A.CODPROG) AS EMPRESA, "
        "(SELECT FIRST 1 Z.PODER||Z.ORGAO||Z.UNIDADE FROM PPA_ACOES Z WHERE Z.CODPROG = A.CODPROG) AS LOCAL "
        "FROM PPA_PROGRAMA A "
        "INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
        "WHERE A.TIPO_LANC = 'IN' "
        "AND A." + flag + " = 'S' "
        "AND A.CODLEI IN (SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO "
        "WHERE PPA_CADASTRO.DTINIALT <= :DATA) " + naoExcluido;

    Consulta q(db, sql, {{":DATA", data}});
    QVector<ProgramaPPA> programas;
    // When there are no programs, the three action-sum queries are not run.
    if (q.vazia())
        return programas;
    programas.reserve(q.quantidade());
    const QHash<qint64, SomaAnos> totais = TotaisAcoes(db, data);
    for (; !q.fim(); q.proximo()) {
        ProgramaPPA p;
        p.CODPROG = q.inteiro("CODPROG");
        p.PROGRAMA = q.texto("PROGRAMA").left(4);
        p.NOMEPROGRAMA = q.texto("NOME").left(100);
        // LOCAL holds poder, órgão and unidade joined together, cut to 6 characters.
        p.LOCAL = q.texto("LOCAL").left(6);
        p.EMPRESA = q.texto("EMPRESA");
        p.OBJETIVO = q.texto("OBJETIVO").left(255);
        p.JUSTIFICATIVA = q.texto("JUSTIF").left(255);
        // A program with no summed actions gets 0, because value() returns a zeroed SomaAnos.
        p.TOTALPROG = totais.value(p.CODPROG).total();
        programas.push_back(p);
    }
    return programas;
}

MetasPPA CarregaMetasPPA(QSqlDatabase db, const QDate& data) {
    MetasPPA metas;
    LeMetas(db, data, QVariant(), [&](const MetaPPA& m) { metas.acrescenta(m); });
    return metas;
}

QVector<MetaPPA> CarregaMetasPPA(QSqlDatabase db, const QString& codigoPrograma, const QDate& data) {
    QVector<MetaPPA> metas;
    qint64 codigo = 0;
    if (!CodigoPrograma(codigoPrograma, codigo))
        return metas;
    LeMetas(db, data, QVariant(codigo), [&](const MetaPPA& m) { metas.push_back(m); });
    return metas;
}

QString TipoAcao(const QString& projativ) {
    // A missing character is a null QChar. So "09.." gives "4", "05.." gives "3", "2..." gives
    // "2", and an empty or unknown first character gives empty text.
    const QChar c1 = projativ.size() > 0 ? projativ[0] : QChar();
    const QChar c2 = projativ.size() > 1 ? projativ[1] : QChar();
    if (c1 == u'0')
        return c2 == u'9' ? QStringLiteral("4") : QStringLiteral("3");
    if (c1 == u'1')
        return QStringLiteral("1");
    if (c1 == u'2')
        return QStringLiteral("2");
    if (c1 == u'9')
        return QStringLiteral("4");
    return QString();
}

// Only actions of programs with LDO = 'S' are read. The cutoff is the date formed by '01.01.'
// followed by CADCLI.MEXER, not a bound parameter.
QVector<AcaoPPA> CarregaAcoesPPA(QSqlDatabase db) {
    // Em empate de projeto/atividade vem antes a ação de menor código: a ação escolhida não
    // depende do plano de execução do banco.
    Consulta q(db,
        "SELECT A.CODACAO, A.PROJATIV, B.NOME, B.INDICADOR, B.UNIDADE FROM PPA_ACOES A "
        "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV "
        "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
        "WHERE A.TIPO_LANC = 'NV' AND C.LDO = 'S' "
        "AND A.CODACAO NOT IN (SELECT Z.CODACAO FROM PPA_ACAOALT Z"
        "                       WHERE Z.SITUACAO = 'EX'"
        "                       AND Z.CODLEI IN (SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO"
        "                                        WHERE PPA_CADASTRO.DTINIALT <= '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI))) "
        "UNION "
        "SELECT A.CODACAO, A.PROJATIV, B.NOME, B.INDICADOR, B.UNIDADE FROM PPA_ACOES A "
        "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV "
        "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
        "WHERE A.TIPO_LANC = 'IN' AND C.LDO = 'S' "
        "AND A.CODLEI IN (SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO"
        "                  WHERE PPA_CADASTRO.DTINIALT <= '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI)) "
        "AND A.CODACAO NOT IN (SELECT Z.CODACAO FROM PPA_ACAOALT Z"
        "                       WHERE Z.SITUACAO = 'EX'"
        "                       AND Z.CODLEI IN (SELECT PPA_CADASTRO.CODLEI FROM PPA_CADASTRO"
        "                                        WHERE PPA_CADASTRO.DTINIALT <= '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI))) "
        "ORDER BY 2 ASC, 1 ASC");
    QVector<AcaoPPA> acoes;
    acoes.reserve(q.quantidade());
    QSet<QString> vistos;  // só a primeira ação de cada projeto/atividade
    for (; !q.fim(); q.proximo()) {
        AcaoPPA a;
        // Duplicates are found by the first four characters, so two codes that share that prefix
        // count as the same project/activity.
        a.PROJATIV = q.texto("PROJATIV").left(4);
        if (vistos.contains(a.PROJATIV))
            continue;
        vistos.insert(a.PROJATIV);
        a.CODACAO = q.inteiro("CODACAO");
        a.NOME = q.texto("NOME").left(100);
        a.INDICADOR = q.texto("INDICADOR").left(100);
        a.UNIDADEMEDIDA = q.texto("UNIDADE").left(5);
        a.TIPOACAO = TipoAcao(a.PROJATIV);
        acoes.push_back(a);
    }
    return acoes;
}

void GeraProgramaPPA(Geracao& g) {
    AnosPlano anos;
    // The plan is evaluated on the last day of the period, using the PPA flag column.
    GeraPorLista(g, [&] { return CarregaProgramasPPA(g.db(), QStringLiteral("PPA"), g.periodo().fim); },
        [&] { anos = LeAnosPlano(g); },
        [&](const ProgramaPPA& p) {
            Registro r;                                                    //  1 tipo "1"
            r.n(4, p.PROGRAMA)                                             //  2 programa
             .brancos(2)                                                   //  3
             .x(50, LimpaTexto(p.NOMEPROGRAMA))                            //  4 nome
             .n(4, g.UnidadeGestora)                                       //  5 unidade gestora
             .brancos(4)                                                   //  6
             .x(120, LimpaTexto(RemoveQuebras(p.OBJETIVO)))              //  7 objetivo
             .v16(p.TOTALPROG)                                             //  8 total dos quatro anos
             .n(4, anos.ANOINI)                                            //  9 primeiro ano do plano
             .n(4, anos.ANOFIM);                                           // 10 último ano do plano
            g.grava(r);                                                    // 11 número do registro
        });
}

void GeraIndProg(Geracao& g) {
    AnosPlano anos;
    MetasPPA metas;
    GeraPorLista(g, [&] { return CarregaProgramasPPA(g.db(), QStringLiteral("PPA"), g.periodo().fim); },
        [&] {
            // The plan years and the whole indicator table are loaded once. The writer then looks
            // up indicators for each program.
            anos = LeAnosPlano(g);
            metas = CarregaMetasPPA(g.db(), g.periodo().fim);
        },
        [&](const ProgramaPPA& p) {
            // Os indicadores são procurados pelo código orçamentário do programa (PROGRAMA).
            qint64 codigo = 0;
            // A PROGRAMA that is not numeric writes no indicator records for that program.
            if (CodigoPrograma(p.PROGRAMA, codigo)) {
                for (const MetaPPA& m : metas.doPrograma(codigo)) {
                    Registro r;                                  //  1 tipo "1"
                    r.n(6, m.CODMETA)                            //  2 indicador
                     .n(4, g.UnidadeGestora)                     //  3 unidade gestora
                     .n(4, m.CODPROG)                            //  4 programa
                     .x(120, LimpaTexto(m.INDICADOR))            //  5 descrição
                     .v16(m.INDICER)                             //  6 índice de referência
                     .v16(m.INDICEF)                             //  7 índice final
                     .n(4, anos.ANOINI)                          //  8 primeiro ano do plano
                     .n(4, anos.ANOFIM);                         //  9 último ano do plano
                    g.grava(r);                                  // 10 número do registro
                }
            }
        });
}
