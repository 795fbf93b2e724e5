// A instalação de demonstração: arquivos e pastas no lugar que o vora.ini indica, o banco
// preenchido de modo que as consultas do programa achem dados de março de 2013 para a
// prefeitura (unidade gestora 1101), coerência com as tabelas do tribunal, os problemas de
// propósito, e o determinismo.
#include "apoio/apoio.h"

#include "vora-demo/VoraDemo.h"

#include "config/ArquivoIni.h"
#include "config/CaminhoSistema.h"
#include "datapacket/PacoteDados.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>
#include <memory>

namespace {

// UG is the managing-unit code that the program's queries match against CODAUDESP. INICIO and FIM
// carry their own single quotes, so they splice into SQL as ready dd.mm.yyyy date literals
// covering March 2013.
const QString UG = QStringLiteral("1101");
const QString INICIO = QStringLiteral("'01.03.2013'");
const QString FIM = QStringLiteral("'31.03.2013'");

// Conexão própria com o banco de uma instalação.
class Banco {
public:
    // Opens a named connection to the given database file or throws ErroBanco with the driver's
    // message, so a constructed Banco always holds an open connection.
    explicit Banco(const QString& arquivo)
    {
        // Each object gets a fresh connection name. QSqlDatabase::addDatabase replaces any
        // connection with the same name, which would pull it from under another live Banco, as in
        // the determinism test that keeps two open at once.
        static std::atomic<int> contador{0};
        m_nome = QStringLiteral("demo_teste_%1").arg(++contador);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
        ConfiguraConexao(db, arquivo);
        if (!db.open())
            throw ErroBanco(db.lastError().text());
    }
    // The QSqlDatabase handle lives in its own block so that it is destroyed before
    // removeDatabase; Qt warns that the connection is still in use while any handle to it exists.
    ~Banco()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_nome, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_nome);
    }
    // Looks the connection up by name on every call. A query the server rejects surfaces as an
    // Erro exception, which the per-file query test catches.
    Consulta consulta(const QString& sql) const { return Consulta(QSqlDatabase::database(m_nome), sql); }

private:
    QString m_nome;
};

// Reads the whole file as raw bytes with no text decoding, so line endings and Windows-1252 bytes
// can be checked as written. A file that cannot be opened gives an empty array, which looks the
// same as an empty file.
QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scope guard for the VORA_DIR environment variable. It points the variable at a folder for the
// object's lifetime and restores the previous state when the object ends, so one test cannot leak
// its folder into the next.
class VoraDirPara {
public:
    // The old value and whether the variable was set are both captured before the body overwrites
    // it. qgetenv also returns an empty array for an unset variable, so m_tinha is what tells
    // unset apart from set-to-empty.
    explicit VoraDirPara(const QString& pasta) : m_anterior(qgetenv("VORA_DIR")), m_tinha(qEnvironmentVariableIsSet("VORA_DIR"))
    {
        qputenv("VORA_DIR", QFile::encodeName(pasta));
    }
    // Restores the exact previous state: the old value if there was one, otherwise the variable is
    // removed rather than left empty.
    ~VoraDirPara()
    {
        if (m_tinha)
            qputenv("VORA_DIR", m_anterior);
        else
            qunsetenv("VORA_DIR");
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

// One demo installation is built per test suite and shared, read-only, by every DemoTeste test.
// The three static pointers own the temporary folder, the creation summary and the connection.
class DemoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QTemporaryDir removes its folder and contents when deleted, so the installation lives
        // until TearDownTestSuite.
        s_temp = new QTemporaryDir;
        OpcoesDemo o;
        // The installation goes into a subfolder that does not exist yet.
        // RecusaPastaQueJaTemInstalacao later points a second creation at this same folder.
        o.pasta = s_temp->path() + QStringLiteral("/demo");
        s_resumo = new ResumoDemo(CriaInstalacaoDemo(o));
        s_banco = new Banco(s_resumo->arquivoBanco);
    }
    // Deletion order matters: the connection is closed first, then the summary is freed, and the
    // temporary folder holding the database file goes last.
    static void TearDownTestSuite()
    {
        delete s_banco;
        delete s_resumo;
        delete s_temp;
        s_banco = nullptr;
        s_resumo = nullptr;
        s_temp = nullptr;
    }
    // Dereferences s_resumo, so it may only be called between SetUpTestSuite and
    // TearDownTestSuite.
    static const ResumoDemo& resumo() { return *s_resumo; }
    static Consulta consulta(const QString& sql) { return s_banco->consulta(sql); }

    static QTemporaryDir* s_temp;
    static ResumoDemo* s_resumo;
    static Banco* s_banco;
};

QTemporaryDir* DemoTeste::s_temp = nullptr;
ResumoDemo* DemoTeste::s_resumo = nullptr;
Banco* DemoTeste::s_banco = nullptr;

// As consultas do programa, como ele as monta para março de 2013 e a unidade 1101.
QString SqlContaCont()
{
    // The month is spliced unquoted into each EXTRACT(MONTH ...) comparison, so "03" acts as the
    // number 3. The date-range literals come from INICIO and FIM.
    const QString mm = QStringLiteral("03");
    // The first branch lists analytic accounts tied to a bank (BANCO other than '000'), keyed as
    // BALCO-CONTA, when their first posting falls in the month (postings that month and none
    // earlier) or their DESCON row was inserted in March. The UNION branch lists analytic accounts
    // whose first posting is in the month under their bare BALCO, with '000' and NULL bank fields.
    // UNION drops duplicate rows, and ORDER BY 1 sorts by account.
    return QStringLiteral("SELECT DISTINCT   CASE COALESCE(C.BANCO,'000')     WHEN '000' THEN A.BALCO     ELSE "
                          "(A.BALCO||'-'||C.CONTA)   END AS BALCO,   A.CODIGO_TCE,   A.SEQ_TCE,   "
                          "COALESCE(C.NOME_COMPLETO, A.TITCO) AS TITCO,   A.D_C,   C.FONCODIGO,   "
                          "COALESCE(C.BANCO,'000') AS BANCO,   C.AGENCIA,   C.CONTA FROM   CONPLA_TCE A   LEFT  JOIN "
                          "DESCON C ON C.BALCO_TCE = A.BALCO WHERE   (A.BALCO IS NOT NULL) AND (A.TIPO = 'A') "
                          "  AND (COALESCE(C.BANCO,'000') <> '000')   AND ((EXISTS(     SELECT DISTINCT       L.BALCO "
                          "    FROM       CONDIA_TCE L     WHERE       EXTRACT(MONTH FROM L.DATAE) = ") +
           mm +
           QStringLiteral("      AND L.BALCO = A.BALCO)       AND NOT EXISTS (SELECT DISTINCT L.BALCO FROM CONDIA_TCE "
                          "L WHERE EXTRACT(MONTH FROM L.DATAE)<") +
           mm +
           QStringLiteral(" AND L.BALCO = A.BALCO))       OR (C.DT_INSERIR >= ") + INICIO +
           QStringLiteral("      AND C.DT_INSERIR <= ") + FIM +
           QStringLiteral(")) UNION SELECT DISTINCT   A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C,   NULL, '000' "
                          "AS BANCO, NULL, NULL   FROM CONPLA_TCE A   WHERE (A.BALCO IS NOT NULL)  AND (A.TIPO = 'A') "
                          "    AND EXISTS     (SELECT DISTINCT L.BALCO FROM CONDIA_TCE L WHERE "
                          "EXTRACT(MONTH FROM L.DATAE)=") +
           mm +
           QStringLiteral(" AND L.BALCO = A.BALCO)     AND NOT EXISTS (SELECT DISTINCT L.BALCO FROM CONDIA_TCE L "
                          "WHERE EXTRACT(MONTH FROM L.DATAE)<") +
           mm + QStringLiteral(" AND L.BALCO = A.BALCO) ORDER BY 1");
}

}  // namespace

// CR LF line endings are required; a blank line written with a bare LF would show up as "\n\n".
// Servidor= with an empty value is part of the expected content.
TEST_F(DemoTeste, VoraIniApontaAsPastasDaInstalacao)
{
    const QByteArray ini = Bytes(resumo().arquivoIni);
    EXPECT_TRUE(ini.startsWith("[VORA]\r\n"));
    EXPECT_TRUE(ini.contains("Ano=2013\r\n"));
    EXPECT_TRUE(ini.contains("Servidor=\r\n"));
    EXPECT_FALSE(ini.contains("\n\n"));

    // CaminhoSistema and Tdm::LocalBanco are resolved while VORA_DIR points at the installation.
    // The guard restores the variable at the end of the test.
    const VoraDirPara voraDir(resumo().pasta);
    // resumo().pasta is joined to "VORA_8/..." without a separator, so the summary's folder must
    // end with one, even though the fixture passed it without.
    EXPECT_EQ(CaminhoSistema(QStringLiteral("B")), resumo().pasta + QStringLiteral("VORA_8/CIDADES/DEMO/ARQ2013/"));
    EXPECT_EQ(CaminhoSistema(QStringLiteral("D")), resumo().pastaDados);
    EXPECT_EQ(CaminhoSistema(QStringLiteral("TD")), resumo().pasta + QStringLiteral("VORA_8/TABDEF/"));
    EXPECT_EQ(Tdm::LocalBanco(), resumo().arquivoBanco);
    EXPECT_TRUE(QFile::exists(resumo().arquivoBanco));
    EXPECT_TRUE(QDir(resumo().pastaSaida).exists());
}

// For each of the four tribunal tables, the file must be listed in tabelasTce. Its fields and
// types must match exactly and in order, it must have more than five rows, and its CODIGO values
// must be unique.
TEST_F(DemoTeste, TabelasDoTribunalTemAsColunasQueOProgramaLe)
{
    struct Caso {
        const char* arquivo;
        QStringList campos;
        QStringList tipos;
    };
    const Caso casos[] = {
        {ARQ_FONTE_RECURSO, {"ANO", "CODIGO", "DESCRICAO"}, {"string", "i4", "string"}},
        {ARQ_ESP_DESPESA, {"ANO", "CODIGO", "DESCRICAO", "TIPO"}, {"string", "string", "string", "string"}},
        {ARQ_ESP_RECEITA, {"ANO", "CODIGO", "DESCRICAO", "TIPO"}, {"string", "string", "string", "string"}},
        {ARQ_PLANO_CONTAS, {"ANO", "CODIGO", "DESCRICAO", "SEQ", "TIPO"}, {"string", "string", "string", "i4", "string"}},
    };
    for (const Caso& c : casos) {
        const QString caminho = resumo().pastaTabdef + QLatin1String(c.arquivo);
        // ASSERT ends the test at the first table missing from the summary, before LePacote is
        // tried on it.
        ASSERT_TRUE(resumo().tabelasTce.contains(caminho)) << c.arquivo;
        const PacoteDados p = LePacote(caminho);
        QStringList campos, tipos;
        for (const CampoPacote& f : p.campos) {
            campos << f.nome;
            tipos << f.tipo;
        }
        EXPECT_EQ(campos, c.campos) << c.arquivo;
        EXPECT_EQ(tipos, c.tipos) << c.arquivo;
        EXPECT_GT(p.linhas.size(), 5) << c.arquivo;
        // Cada código uma vez; o plano tem títulos ("N") e contas que recebem lançamento ("S").
        QSet<QString> codigos;
        for (int i = 0; i < p.linhas.size(); ++i)
            codigos.insert(p.valor(i, QStringLiteral("CODIGO")).toString());
        // The set collapses duplicates, so its size equals the row count only when no CODIGO
        // repeats.
        EXPECT_EQ(codigos.size(), p.linhas.size()) << c.arquivo;
    }
    const PacoteDados plano = LePacote(resumo().pastaTabdef + QLatin1String(ARQ_PLANO_CONTAS));
    QSet<QString> tiposPlano;
    for (int i = 0; i < plano.linhas.size(); ++i)
        tiposPlano.insert(plano.valor(i, QStringLiteral("TIPO")).toString());
    // Set equality: the plan must contain both TIPO values and no other.
    EXPECT_EQ(tiposPlano, QSet<QString>({QStringLiteral("N"), QStringLiteral("S")}));
}

// Each LDO annex must have exactly the listed number of 2013 rows and at least one row from
// another year, so the year filter has something to drop.
TEST_F(DemoTeste, AnexosDaLdoTemLinhasDoExercicio)
{
    struct Caso {
        const char* arquivo;
        QStringList campos;
        int linhas2013;
    };
    const Caso casos[] = {
        {"LDORISCO.XML", {"COD", "DESC1", "VANO1", "DESC2", "VANO2", "ANO", "SQL", "TOT"}, 3},
        {"LDORENUNCIA.XML", {"ANO", "SQL", "TOT", "COD", "SETOR", "TRIBUTO", "VANO1", "VANO2", "VANO3", "COMPE"}, 3},
        {"LDOMETAS.XML",
         {"ANO", "SQL", "TOT", "COD", "ESP", "VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC",
          "VPIBC"},
         7},
    };
    for (const Caso& c : casos) {
        const QString caminho = resumo().pastaDados + QLatin1String(c.arquivo);
        ASSERT_TRUE(QFile::exists(caminho)) << c.arquivo;
        const PacoteDados p = LePacote(caminho);
        QStringList campos;
        for (const CampoPacote& f : p.campos)
            campos << f.nome;
        EXPECT_EQ(campos, c.campos) << c.arquivo;
        int doAno = 0;
        // ANO is converted with toLongLong, so a row counts whether the packet holds the year as
        // text or as a number.
        for (int i = 0; i < p.linhas.size(); ++i)
            if (p.valor(i, QStringLiteral("ANO")).toLongLong() == 2013)
                ++doAno;
        EXPECT_EQ(doAno, c.linhas2013) << c.arquivo;
        EXPECT_LT(doAno, p.linhas.size()) << c.arquivo << ": falta a linha de outro ano, que o filtro deixa de fora";
    }
}

// The raw bytes are checked first, for the section header and for one line holding its accented
// letter in Windows-1252 with CR LF. ArquivoIni then reads the same file back, and PERIODO must
// decode to the accented text.
TEST_F(DemoTeste, ParametrosDaGeracaoProntosParaAPrefeitura)
{
    const QByteArray bytes = Bytes(resumo().arquivoParametros);
    EXPECT_TRUE(bytes.startsWith("[DOVAR]\r\n"));
    EXPECT_TRUE(bytes.contains("PERIODO=03 - Mar\xE7o\r\n")) << "Windows-1252 e CR LF";
    const ArquivoIni ini(resumo().arquivoParametros);
    const QString s = QStringLiteral("DOVAR");
    EXPECT_FALSE(ini.le(s, QStringLiteral("NOME")).isEmpty());
    // The CPF must pass ValidaCpf and also be exactly 11 characters long.
    EXPECT_TRUE(ValidaCpf(ini.le(s, QStringLiteral("CPF"))));
    EXPECT_EQ(ini.le(s, QStringLiteral("CPF")).size(), 11);
    EXPECT_EQ(ini.le(s, QStringLiteral("TIPO")), QStringLiteral("1 - Lei"));
    EXPECT_EQ(ini.le(s, QStringLiteral("DATA")), QStringLiteral("01/01/2013"));
    EXPECT_EQ(ini.le(s, QStringLiteral("CAMINHO")), resumo().pastaSaida);
    EXPECT_EQ(ini.le(s, QStringLiteral("UNIDADE")), UG);
    EXPECT_EQ(ini.le(s, QStringLiteral("COD_UNIDADE")), UG);
    EXPECT_EQ(ini.le(s, QStringLiteral("COD_ENT")), QStringLiteral("1"));
    EXPECT_EQ(ini.le(s, QStringLiteral("PERIODO")), QString::fromUtf8("03 - Março"));
    EXPECT_EQ(ini.le(s, QStringLiteral("CHEIO")), QStringLiteral("False"));
    // A entidade do arquivo é a que tem a unidade gestora.
    const Consulta e = consulta(QStringLiteral("SELECT NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = '1'"));
    // EMPRESA is matched with the quoted '1', the style the program's queries use. NOME_ENT must
    // equal that entity's NOME, and the entity must carry the managing-unit code.
    EXPECT_EQ(e.texto(QStringLiteral("NOME")), ini.le(s, QStringLiteral("NOME_ENT")));
    EXPECT_EQ(e.texto(QStringLiteral("CODAUDESP")), UG);
}

TEST_F(DemoTeste, PreVerificacoesDaGeracaoPassam)
{
    // Finds compensated payment orders of March that have no RATEIO_PAGAMENTO row. The LEFT JOIN
    // leaves RP columns NULL when nothing matches, and the bare ID resolves to RP.ID because
    // ORDPAG has no such column. The next query shows that an uncompensated order without
    // allocation does exist, so the empty result comes from the COMP filter rather than from a
    // lack of such orders.
    const Consulta pagamentos = consulta(
        QStringLiteral("SELECT   ORDPAG.ORDPG FROM   ORDPAG   LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
                       "WHERE   ID IS NULL   AND ORDPAG.COMP = 'S'   AND ORDPAG.DTPAG >= ") +
        INICIO + QStringLiteral("   AND ORDPAG.DTPAG <= ") + FIM);
    EXPECT_TRUE(pagamentos.vazia());
    // Há uma ordem de março sem rateio, mas não compensada.
    EXPECT_FALSE(consulta(QStringLiteral("SELECT O.ORDPG FROM ORDPAG O WHERE O.COMP = 'N' AND O.DTPAG >= ") + INICIO +
                          QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = O.ORDPG)"))
                     .vazia());

    // Every analytic account with postings in CONDIA_TCE must carry a non-blank SEQ_TCE.
    // ASSERT_FALSE makes sure the loop checks at least one row.
    Consulta contas = consulta(QStringLiteral(
        "SELECT DISTINCT  A.BALCO, A.CODIGO_TCE, A.SEQ_TCE, A.TITCO, A.D_C,  C.BANCO, C.AGENCIA, C.CONTA FROM   "
        "CONPLA_TCE A  INNER JOIN CONDIA_TCE E ON E.BALCO     = A.BALCO  LEFT  JOIN DESCON C     ON C.BALCO_TCE = "
        "A.BALCO WHERE   A.TIPO = 'A' "));
    ASSERT_FALSE(contas.vazia());
    for (contas.primeiro(); !contas.fim(); contas.proximo())
        EXPECT_FALSE(contas.texto(QStringLiteral("SEQ_TCE")).trimmed().isEmpty())
            << contas.texto(QStringLiteral("BALCO")).toStdString();
}

// Runs each query the way the program builds it for March 2013 and unit 1101, and requires at
// least one row per file.
TEST_F(DemoTeste, ConsultasDosArquivosAchamDadosDeMarcoDaPrefeitura)
{
    struct Caso {
        const char* arquivo;
        QString sql;
    };
    const QString ug = UG;
    const Caso casos[] = {
        {"Orgao", QStringLiteral("SELECT DISTINCT   (A.PODER||A.ORGAO) AS ORGAO, A.NOME, B.EMPRESA, Z.TIPO FROM   "
                                 "TABORGAO A   INNER JOIN DESORC B ON B.PODER = A.PODER   INNER JOIN TABEMPRESA Z ON "
                                 "Z.EMPRESA = B.EMPRESA WHERE   (Z.CODAUDESP = ") +
                      ug + QStringLiteral(")")},
        {"ContaCont", SqlContaCont()},
        {"Dotacao", QStringLiteral("SELECT DISTINCT   A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO, A.FUNCAO,   "
                                   "A.SUBFUNCAO, A.PROGRAMA, A.DOTAC,(A.PODER||A.ORGAO) AS ORGAO, A.UNIDADE, C.TIPO "
                                   "FROM   DESDIS A   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA   INNER JOIN "
                                   "CONPLA_TCE C ON C.BALCO = (3||A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO||"
                                   "A.DESDOBRO) WHERE    (Z.CODAUDESP = ") +
                        ug + QStringLiteral(")   AND (A.DT_INSERIR>= ") + INICIO + QStringLiteral(" AND A.DT_INSERIR<= ") +
                        FIM + QStringLiteral(")   AND (A.EXTRA = 'N') ORDER BY 1")},
        {"MovConta", QStringLiteral("SELECT   A.BALCO, SUM(A.CREDI) AS CREDI, SUM(A.DEBIT) AS DEBIT, A.IE,   EXTRACT(YEAR "
                                    "FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES FROM   CONDIA_TCE A   "
                                    "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO   INNER JOIN TABEMPRESA Z ON Z.EMPRESA "
                                    "= A.UG WHERE   Z.CODAUDESP = ") +
                         ug + QStringLiteral("  AND A.DATAE >= ") + INICIO + QStringLiteral("  AND A.DATAE <= ") + FIM +
                         QStringLiteral("   AND B.TIPO = 'A' GROUP BY A.BALCO, A.IE, EXTRACT(YEAR FROM A.DATAE), "
                                        "EXTRACT(MONTH FROM A.DATAE) ORDER BY A.BALCO, A.IE")},
        {"Concilia", QStringLiteral("SELECT   CASE COALESCE(B.BANCO,'000')     WHEN '000' THEN B.BALCO_TCE     ELSE "
                                    "(B.BALCO_TCE||'-'||B.CONTA)   END AS CONTA,   COALESCE(A.REG, 0) AS REG, A.GRUPO, "
                                    "A.NOME, A.DTLAN, A.CHEQN,   COALESCE((A.CREDI+A.DEBIT), 0) AS VALOR, "
                                    "COALESCE(A.SALDO, 0) AS SALDO, A.ORIGEM_LANCAMENTO FROM   CONCILIA_TC(") +
                         FIM +
                         QStringLiteral(") A   INNER JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN TABEMPRESA Z ON "
                                        "Z.EMPRESA = B.EMPRESA   INNER JOIN CONPLA_TCE P ON P.BALCO   = B.BALCO_TCE "
                                        "WHERE   (Z.CODAUDESP = ") +
                         ug +
                         QStringLiteral(")   AND (A.GRUPO < 5)   AND (B.BALCO NOT LIKE '3111%')   AND "
                                        "(CAST(A.SALDO AS NUMERIC(14,2)) <> 0) ")},
        {"Empenho", QStringLiteral("SELECT A.NEMPG FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN "
                                   "TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
                                   "WHERE (Z.CODAUDESP = ") +
                        ug +
                        QStringLiteral(") AND (A.VADEM > 0) AND (B.EXTRA = 'N') AND ((A.REFORCO = 'N') OR (A.REFORCO "
                                       "IS NULL)) AND (A.DATAE >= ") +
                        INICIO + QStringLiteral(" AND A.DATAE <= ") + FIM + QStringLiteral(") ORDER BY A.NEMPG")},
        {"LiqEmp", QStringLiteral("SELECT    D.NEMPG, A.DATAE, (B.PODER||B.ORGAO) AS ORGAO, B.UNIDADE,    SUM(A.VADEM) AS "
                                  "VADEM  FROM   VIEWLIQ A     INNER JOIN DESPES     D ON D.PKEMP   = A.PKEMP   INNER "
                                  "JOIN DESDIS     B ON B.FICHA   = D.FICHA     INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                  "B.EMPRESA    INNER JOIN DESFOR     C ON C.CODIF   = D.CODIF   WHERE   (Z.CODAUDESP = ") +
                       ug + QStringLiteral(")   AND (A.DATAE >= ") + INICIO + QStringLiteral(" AND A.DATAE <= ") + FIM +
                       QStringLiteral(")   AND (B.EXTRA = 'N')   AND (A.VADEM > 0) GROUP BY D.NEMPG, A.DATAE, B.PODER, "
                                      "B.ORGAO, B.UNIDADE")},
        {"RestoPagar", QStringLiteral("SELECT DISTINCT   D.ANO_RESTO,   D.FRC AS \"FONCODIGO\",   "
                                      "SUBSTRING(COALESCE(D.CFPRO_ANT,'') FROM 1 FOR 2) AS FUNCAO,   "
                                      "SUBSTRING(COALESCE(D.CFPRO_ANT,'') FROM 4 FOR 3) AS SUBFUNCAO,   "
                                      "SUBSTRING(COALESCE(D.CATEC_ANT,'') FROM 3 FOR 1) AS NATUREZA,   SUM(D.VADEM) AS "
                                      "VALOR FROM   CALCULA_APAGAR(") +
                           INICIO +
                           QStringLiteral(") A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN DESPES D ON "
                                          "D.PKEMP = A.PKEMP WHERE   (B.BALCO LIKE '3211%')   AND (A.VADEM > 0) "
                                          "GROUP BY 1,2,3,4,5")},
        {"PagEmp2", QStringLiteral("SELECT R.NEMPG, SUM(R.VALOR) AS VALOR FROM RATEIO_PAGAMENTO R INNER JOIN DESPES B ON "
                                   "B.PKEMP = R.PKEMP INNER JOIN DESFOR D ON D.CODIF = B.CODIF INNER JOIN DESDIS C ON "
                                   "C.FICHA = B.FICHA INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA INNER JOIN DESCON "
                                   "E ON E.CONTA = R.CONTA WHERE (Z.CODAUDESP = ") +
                        ug + QStringLiteral(") AND ((R.DTLAN >= ") + INICIO + QStringLiteral(" AND R.DTLAN <= ") + FIM +
                        QStringLiteral(")) AND (NOT R.CHEQN LIKE 'DESCON%') AND ((C.EXTRA = 'N') OR (C.BALCO LIKE "
                                       "'3211%')) AND (B.VADEM > 0) GROUP BY R.NEMPG")},
        {"MovBancaria", QStringLiteral("SELECT T.NTRANSF, COALESCE(T.CHEQN, T.NTRANSF) AS CHEQUE, CASE T.TIPODOCFINAN "
                                       "WHEN 2 THEN 1 WHEN 3 THEN 2 ELSE 5 END AS TIPO FROM TRANSFERENCIA T INNER JOIN "
                                       "DESCON B ON B.CONTA = T.CONTAORIGEM INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                       "B.EMPRESA WHERE (Z.CODAUDESP = ") +
                            ug + QStringLiteral(") AND (T.DTLAN >= ") + INICIO + QStringLiteral(" AND T.DTLAN <= ") + FIM +
                            QStringLiteral(")")},
    };
    for (const Caso& c : casos) {
        // Default-constructed so that it can be assigned inside the try.
        Consulta r;
        // An Erro thrown by the database is recorded against the file name and the loop moves on,
        // so one malformed query does not hide the results of the others.
        try {
            r = consulta(c.sql);
        } catch (const Erro& e) {
            ADD_FAILURE() << c.arquivo << ": " << e.texto().toStdString();
            continue;
        }
        EXPECT_FALSE(r.vazia()) << c.arquivo;
    }
}

TEST_F(DemoTeste, ContaContDeMarcoTrazAsContasNovasComProblema)
{
    // Keys are the trimmed BALCO column, so bank accounts appear as BALCO-CONTA and others under
    // the bare code. For a key that occurs twice, QHash::insert keeps the last row.
    Consulta c = consulta(SqlContaCont());
    QHash<QString, std::pair<QString, QString>> porConta;  // BALCO -> (SEQ_TCE, AGENCIA)
    for (c.primeiro(); !c.fim(); c.proximo())
        porConta.insert(c.texto(QStringLiteral("BALCO")).trimmed(),
                        {c.texto(QStringLiteral("SEQ_TCE")).trimmed(), c.texto(QStringLiteral("AGENCIA")).trimmed()});
    // This bank account has no SEQ_TCE. Because the pre-check requires SEQ_TCE on every analytic
    // account with postings, it can only enter the list through the DT_INSERIR-in-March branch.
    ASSERT_TRUE(porConta.contains(QStringLiteral("111130300-45678-9")));
    EXPECT_TRUE(porConta.value(QStringLiteral("111130300-45678-9")).first.isEmpty()) << "conta sem relacionamento";
    ASSERT_TRUE(porConta.contains(QStringLiteral("111130100-56789-0")));
    EXPECT_TRUE(porConta.value(QStringLiteral("111130100-56789-0")).second.isEmpty()) << "conta sem agência";
    // Contas com o primeiro lançamento em março, entre elas a ligada (por engano) a um título.
    for (const char* conta : {"344905100", "333504300", "111130200", "112110100"})
        EXPECT_TRUE(porConta.contains(QLatin1String(conta))) << conta;
    // Conta com lançamentos desde janeiro fica fora.
    EXPECT_FALSE(porConta.contains(QStringLiteral("331901100")));
}

// Cross-checks the database's codes against the tribunal tables generated into TABDEF and requires
// that exactly the planted mismatches show up, and no others.
TEST_F(DemoTeste, CodigosDoBancoBatemComAsTabelasDoTribunal)
{
    // Plano: cada SEQ_TCE existe no elenco, com o mesmo código; só a conta de adiantamentos
    // aponta um título ("N").
    const PacoteDados plano = LePacote(resumo().pastaTabdef + QLatin1String(ARQ_PLANO_CONTAS));
    // Plan rows indexed by SEQ, each holding (CODIGO, TIPO).
    QHash<qlonglong, std::pair<QString, QString>> porSeq;
    for (int i = 0; i < plano.linhas.size(); ++i)
        porSeq.insert(plano.valor(i, QStringLiteral("SEQ")).toLongLong(),
                      {plano.valor(i, QStringLiteral("CODIGO")).toString(), plano.valor(i, QStringLiteral("TIPO")).toString()});
    Consulta contas = consulta(QStringLiteral("SELECT BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA_TCE WHERE TIPO = 'A'"));
    QStringList semRelacao, ligadasATitulo;
    for (contas.primeiro(); !contas.fim(); contas.proximo()) {
        const QString balco = contas.texto(QStringLiteral("BALCO"));
        const QString seq = contas.texto(QStringLiteral("SEQ_TCE"));
        // A blank SEQ_TCE is recorded as an account without relation instead of being looked up.
        if (seq.isEmpty()) {
            semRelacao << balco;
            continue;
        }
        // An unknown SEQ stops the test, because QHash::value would otherwise hand the checks
        // below a default-constructed pair.
        ASSERT_TRUE(porSeq.contains(seq.toLongLong())) << balco.toStdString();
        EXPECT_EQ(porSeq.value(seq.toLongLong()).first, contas.texto(QStringLiteral("CODIGO_TCE"))) << balco.toStdString();
        // Any TIPO other than "S" counts as linked to a title.
        if (porSeq.value(seq.toLongLong()).second != QLatin1String("S"))
            ligadasATitulo << balco;
    }
    // Exact list comparisons, so one more or one fewer mismatch in the generated data fails the
    // test.
    EXPECT_EQ(semRelacao, QStringList{QStringLiteral("111130300")});
    EXPECT_EQ(ligadasATitulo, QStringList{QStringLiteral("112110100")});

    // Fontes: todas no elenco, menos a que ainda não tem código.
    const PacoteDados fontes = LePacote(resumo().pastaTabdef + QLatin1String(ARQ_FONTE_RECURSO));
    // Codes go through toLongLong and QString::number, which drops leading zeros, so FONCODIGOTCE
    // must be stored without them to match. For example, a packet value read as 7 becomes "7" and
    // would not match a stored "07".
    QSet<QString> codigosFonte;
    for (int i = 0; i < fontes.linhas.size(); ++i)
        codigosFonte.insert(QString::number(fontes.valor(i, QStringLiteral("CODIGO")).toLongLong()));
    Consulta f = consulta(QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO"));
    QStringList fontesSemCodigo;
    for (f.primeiro(); !f.fim(); f.proximo()) {
        // A blank FONCODIGOTCE marks a source without a tribunal code; every other source must
        // appear in the table.
        if (f.texto(QStringLiteral("FONCODIGOTCE")).isEmpty())
            fontesSemCodigo << f.texto(QStringLiteral("FONCODIGO"));
        else
            EXPECT_TRUE(codigosFonte.contains(f.texto(QStringLiteral("FONCODIGOTCE"))));
    }
    EXPECT_EQ(fontesSemCodigo, QStringList{QStringLiteral("0042")});

    // Receita: o código de uma ficha falta na tabela, o de outra é um título.
    const PacoteDados receita = LePacote(resumo().pastaTabdef + QLatin1String(ARQ_ESP_RECEITA));
    QHash<QString, QString> tipoReceita;
    for (int i = 0; i < receita.linhas.size(); ++i)
        tipoReceita.insert(receita.valor(i, QStringLiteral("CODIGO")).toString(),
                           receita.valor(i, QStringLiteral("TIPO")).toString());
    Consulta r = consulta(QStringLiteral("SELECT DISTINCT COD_TCE FROM RECDIS WHERE EXTRA = 'N'"));
    QStringList ausentes, titulos;
    for (r.primeiro(); !r.fim(); r.proximo()) {
        const QString cod = r.texto(QStringLiteral("COD_TCE"));
        // A code missing from the revenue table and one present as a non-"S" entry are told apart,
        // and each list must hold only its single planted code.
        if (!tipoReceita.contains(cod))
            ausentes << cod;
        else if (tipoReceita.value(cod) != QLatin1String("S"))
            titulos << cod;
    }
    EXPECT_EQ(ausentes, QStringList{QStringLiteral("19909999")});
    EXPECT_EQ(titulos, QStringList{QStringLiteral("17210000")});

    // Despesa: toda natureza acha o código do tribunal trocando dígitos finais por zero,
    // menos a natureza provisória.
    const PacoteDados despesa = LePacote(resumo().pastaTabdef + QLatin1String(ARQ_ESP_DESPESA));
    // Codes are compared as strings here, with no numeric normalisation.
    QSet<QString> codigosDespesa;
    for (int i = 0; i < despesa.linhas.size(); ++i)
        codigosDespesa.insert(despesa.valor(i, QStringLiteral("CODIGO")).toString());
    Consulta n = consulta(QStringLiteral("SELECT CATEC FROM TABCATEC"));
    QStringList naturezasSemCodigo;
    for (n.primeiro(); !n.fim(); n.proximo()) {
        // The SoNumeros result is cut to eight characters and tried as is. Then positions 7, 6 … 1
        // are zeroed one by one, cumulatively, stopping at the first hit; position 0 is never
        // zeroed. For example, "33903912" is tried, then "33903910", "33903900", "33903000",
        // "33900000" (twice), "33000000" and "30000000".
        QString codigo = SoNumeros(n.texto(QStringLiteral("CATEC"))).left(8);
        bool achou = codigosDespesa.contains(codigo);
        for (int p = 7; !achou && p >= 1; --p) {
            codigo[p] = u'0';
            achou = codigosDespesa.contains(codigo);
        }
        if (!achou)
            naturezasSemCodigo << n.texto(QStringLiteral("CATEC"));
    }
    EXPECT_EQ(naturezasSemCodigo, QStringList{QStringLiteral("3.9.99.99.00")});
}

TEST_F(DemoTeste, ProblemasDePropositoNosDadosDeMarco)
{
    // Shared FROM/WHERE tail selecting March commitments of unit 1101 with positive value, a
    // non-extra budget line and a known supplier. Each check below prefixes its own SELECT.
    const QString empenhosDeMarco =
        QStringLiteral("FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                       "B.EMPRESA INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE Z.CODAUDESP = ") +
        UG + QStringLiteral(" AND A.VADEM > 0 AND B.EXTRA = 'N' AND A.DATAE >= ") + INICIO +
        QStringLiteral(" AND A.DATAE <= ") + FIM;
    // DISTINCT counts documents, not commitments: one blank and one invalid document are expected,
    // however many commitments share them.
    Consulta docs = consulta(QStringLiteral("SELECT DISTINCT C.INSMF ") + empenhosDeMarco);
    int invalidos = 0, vazios = 0;
    for (docs.primeiro(); !docs.fim(); docs.proximo()) {
        const QString d = docs.texto(QStringLiteral("INSMF"));
        // Blank documents are counted as empty and never reach ValidaCpfCnpj.
        if (d.trimmed().isEmpty())
            ++vazios;
        else if (!ValidaCpfCnpj(d))
            ++invalidos;
    }
    EXPECT_EQ(invalidos, 1);
    EXPECT_EQ(vazios, 1);
    // There must be a commitment referencing a CONTRATO absent from CONTRATOS; the next check
    // requires one referencing a PROCLIC absent from CADLIC.
    EXPECT_FALSE(consulta(QStringLiteral("SELECT A.CONTRATO ") + empenhosDeMarco +
                          QStringLiteral(" AND A.CONTRATO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CONTRATOS K WHERE "
                                         "K.CODIGO = A.CONTRATO)"))
                     .vazia());
    EXPECT_FALSE(consulta(QStringLiteral("SELECT A.PROCLIC ") + empenhosDeMarco +
                          QStringLiteral(" AND A.PROCLIC IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CADLIC K WHERE "
                                         "K.PROCLIC = A.PROCLIC)"))
                     .vazia());
    // Requires a note without VALOR whose commitment has a payment allocated in March.
    EXPECT_FALSE(consulta(QStringLiteral("SELECT N.IDNOTA FROM NOTA N INNER JOIN RATEIO_PAGAMENTO P ON P.PKEMP = N.PKEMP "
                                         "WHERE N.VALOR IS NULL AND P.DTLAN >= ") +
                          INICIO + QStringLiteral(" AND P.DTLAN <= ") + FIM)
                     .vazia());
    // Exactly one LDO record of launch type 'NV', with DTENVIO null but DTAPROV filled.
    const Consulta ldo = consulta(
        QStringLiteral("SELECT LEI, DTENVIO, DTAPROV FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV'"));
    ASSERT_EQ(ldo.quantidade(), 1);
    EXPECT_TRUE(ldo.nulo(QStringLiteral("DTENVIO")));
    EXPECT_FALSE(ldo.nulo(QStringLiteral("DTAPROV")));
    // Licitação homologada em março com o participante de CNPJ inválido.
    Consulta part = consulta(QStringLiteral("SELECT DESFOR.INSMF FROM PROLIC INNER JOIN CADLIC ON CADLIC.NUMLIC = "
                                            "PROLIC.NUMLIC INNER JOIN DESFOR ON DESFOR.CODIF = PROLIC.CODIF WHERE "
                                            "CADLIC.DTHOM >= ") +
                             INICIO + QStringLiteral(" AND CADLIC.DTHOM <= ") + FIM);
    bool algumInvalido = false;
    for (part.primeiro(); !part.fim(); part.proximo())
        algumInvalido = algumInvalido || !ValidaCpfCnpj(part.texto(QStringLiteral("INSMF")));
    EXPECT_TRUE(algumInvalido);
    // Os nomes com acentos e hífens chegam ao banco como foram escritos.
    EXPECT_FALSE(consulta(QString::fromUtf8("SELECT EMPRESA FROM TABEMPRESA WHERE NOME = "
                                            "'Câmara Municipal de Conceição do Coité'"))
                     .vazia());
}

// Creating again in the shared installation's folder must throw an Erro that points to
// --substituir. The existing database file must still be there afterwards, so the suite's other
// tests keep working.
TEST_F(DemoTeste, RecusaPastaQueJaTemInstalacao)
{
    OpcoesDemo o;
    o.pasta = resumo().pasta;
    try {
        CriaInstalacaoDemo(o);
        // Reached only if no exception was thrown; FAIL() ends the test at once.
        FAIL() << "deveria recusar a pasta ocupada";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("--substituir"))) << e.texto().toStdString();
    }
    EXPECT_TRUE(QFile::exists(resumo().arquivoBanco));
}

// Four rejected option sets: scale 0, one above ESCALA_MAXIMA, a path with a vora_8 component
// (lower case here) and an empty path.
TEST(DemoOpcoes, RecusaEscalaForaDaFaixaEPastaComVora8)
{
    QTemporaryDir temp;
    struct Caso {
        QString pasta;
        int escala;
    };
    const Caso casos[] = {
        {temp.path() + QStringLiteral("/a"), 0},
        {temp.path() + QStringLiteral("/b"), ESCALA_MAXIMA + 1},
        {temp.path() + QStringLiteral("/vora_8/c"), 1},
        {QString(), 1},
    };
    for (const Caso& c : casos) {
        OpcoesDemo o;
        o.pasta = c.pasta;
        o.escala = c.escala;
        EXPECT_THROW(CriaInstalacaoDemo(o), Erro) << c.pasta.toStdString() << " " << c.escala;
    }
    // The temporary folder must still be empty afterwards, so validation happens before anything
    // is written.
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "nada é criado quando as opções são recusadas";
}

// Builds a in /um and b in /dois with the same options, then recreates /dois with substituir. b
// and c must match a table by table in name, order and row count.
TEST(DemoDeterminismo, MesmosArgumentosDaoOsMesmosDadosESubstituirRefaz)
{
    QTemporaryDir temp;
    OpcoesDemo o;
    o.pasta = temp.path() + QStringLiteral("/um");
    const ResumoDemo a = CriaInstalacaoDemo(o);
    o.pasta = temp.path() + QStringLiteral("/dois");
    const ResumoDemo b = CriaInstalacaoDemo(o);
    o.substituir = true;
    const ResumoDemo c = CriaInstalacaoDemo(o);

    for (const ResumoDemo* r : {&b, &c}) {
        ASSERT_EQ(r->contagens.size(), a.contagens.size());
        for (int i = 0; i < a.contagens.size(); ++i) {
            EXPECT_EQ(r->contagens[i].tabela, a.contagens[i].tabela);
            EXPECT_EQ(r->contagens[i].linhas, a.contagens[i].linhas) << a.contagens[i].tabela.toStdString();
        }
    }
    // The tribunal tables and LDO annexes must be byte-identical between two fresh installations,
    // not just equivalent.
    for (int i = 0; i < a.tabelasTce.size(); ++i)
        EXPECT_EQ(Bytes(a.tabelasTce[i]), Bytes(b.tabelasTce[i])) << a.tabelasTce[i].toStdString();
    for (int i = 0; i < a.anexosLdo.size(); ++i)
        EXPECT_EQ(Bytes(a.anexosLdo[i]), Bytes(b.anexosLdo[i])) << a.anexosLdo[i].toStdString();

    // Os valores também: somas de controle das tabelas da execução.
    const QString controle = QStringLiteral(
        "SELECT (SELECT SUM(VADEM) FROM DESPES) AS EMP, (SELECT SUM(PKEMP * NEMPG) FROM DESPES) AS CHAVES, "
        "(SELECT SUM(DEBIT) - SUM(CREDI) FROM CONDIA_TCE) AS SALDO, (SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO) AS PAGO, "
        "(SELECT SUM(VAREC) FROM RECEIT) AS RECEITA, (SELECT MAX(DTCONCILIA) FROM ORDCAI) AS CONCILIACAO "
        "FROM RDB$DATABASE");
    const Banco ba(a.arquivoBanco);
    const Banco bb(b.arquivoBanco);
    // Scalar subqueries over RDB$DATABASE, which has one row, return all control sums in a single
    // row. SUM(PKEMP * NEMPG) depends on how keys pair up, not only on their totals.
    const Consulta ca = ba.consulta(controle);
    const Consulta cb = bb.consulta(controle);
    // Every control column must be equal across the two databases, compared as QVariant.
    for (const QString& campo : ca.campos())
        EXPECT_EQ(ca.valor(campo), cb.valor(campo)) << campo.toStdString();
    // Debits minus credits over CONDIA_TCE must be zero in the first installation.
    EXPECT_DOUBLE_EQ(ca.numero(QStringLiteral("SALDO")), 0.0) << "partidas dobradas";
}

// Scale 3 must at least double the execution tables, while the registry tables keep exactly the
// row counts of scale 1.
TEST(DemoEscala, EscalaMultiplicaSoAExecucao)
{
    QTemporaryDir temp;
    OpcoesDemo o;
    o.pasta = temp.path() + QStringLiteral("/um");
    const ResumoDemo um = CriaInstalacaoDemo(o);
    o.pasta = temp.path() + QStringLiteral("/tres");
    o.escala = 3;
    const ResumoDemo tres = CriaInstalacaoDemo(o);
    for (const char* t : {"DESPES", "RATEIO_PAGAMENTO", "CONDIA_TCE", "RECEIT", "NOTA"})
        EXPECT_GE(tres.linhas(QLatin1String(t)), 2 * um.linhas(QLatin1String(t))) << t;
    for (const char* t : {"TABEMPRESA", "DESDIS", "CONPLA_TCE", "CADLIC", "CONTRATOS", "VEICULO"})
        EXPECT_EQ(tres.linhas(QLatin1String(t)), um.linhas(QLatin1String(t))) << t;
    // As pré-verificações continuam passando com mais volume.
    const Banco b(tres.arquivoBanco);
    // The pre-checks run again, now without a date range, over the scaled database. COALESCE in
    // the second query makes NULL and empty SEQ_TCE both count as blank.
    EXPECT_TRUE(b.consulta(QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = "
                                          "ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP = 'S'"))
                    .vazia());
    EXPECT_TRUE(b.consulta(QStringLiteral("SELECT A.BALCO FROM CONPLA_TCE A INNER JOIN CONDIA_TCE E ON E.BALCO = A.BALCO "
                                          "WHERE A.TIPO = 'A' AND COALESCE(A.SEQ_TCE, '') = ''"))
                    .vazia());
}

// Drives the built vora-demo executable. The calls run in order, each depending on the folder
// state left by the previous one.
TEST(DemoExecutavel, CriaAInstalacaoERecusaRepetirSemSubstituir)
{
    const QString programa = QStringLiteral(SIGA_BINARIO_DIR "/vora-demo");
    ASSERT_TRUE(QFile::exists(programa));
    QTemporaryDir temp;
    const QString pasta = temp.path() + QStringLiteral("/inst");
    // Runs the program with a two-minute limit and returns its exit code, or -1 if it did not exit
    // normally. Both output streams are decoded as UTF-8.
    auto roda = [&](const QStringList& args, QString* saida, QString* erro) {
        QProcess p;
        p.start(programa, args);
        p.waitForFinished(120000);
        *saida = QString::fromUtf8(p.readAllStandardOutput());
        *erro = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QString saida, erro;
    // The first run creates the installation (0). A second run on the same folder without
    // --substituir is refused with code 1 and a message naming the flag.
    ASSERT_EQ(roda({QStringLiteral("--pasta"), pasta}, &saida, &erro), 0) << erro.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Instalação de demonstração criada"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("DESPES"))) << saida.toStdString();
    EXPECT_EQ(roda({QStringLiteral("--pasta"), pasta}, &saida, &erro), 1);
    EXPECT_TRUE(erro.contains(QStringLiteral("--substituir"))) << erro.toStdString();
    // With --substituir and --escala 2 it succeeds again and reports the installation as
    // recreated. A non-numeric scale and an empty command line both end with 2.
    EXPECT_EQ(roda({QStringLiteral("--pasta"), pasta, QStringLiteral("--substituir"), QStringLiteral("--escala"),
                    QStringLiteral("2")},
                   &saida, &erro),
              0)
        << erro.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Instalação de demonstração recriada"))) << saida.toStdString();
    EXPECT_EQ(roda({QStringLiteral("--pasta"), pasta, QStringLiteral("--escala"), QStringLiteral("x")}, &saida, &erro), 2);
    EXPECT_EQ(roda({}, &saida, &erro), 2);
}

// Uma instalação que o vora-demo não criou (sem a marca) nunca é apagada, nem com --substituir:
// nem a árvore VORA_8 nem os arquivos que a pessoa pôs ali.
TEST(DemoSubstituir, SoSubstituiPastaCriadaPeloVoraDemo)
{
    QTemporaryDir temp;
    // The path has a trailing slash, so the file names below are appended directly.
    const QString pasta = temp.path() + QStringLiteral("/real/");
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("VORA_8/CIDADES/X/ARQ2013")));
    // An ASSERT inside the lambda returns only from the lambda, so a file that cannot be written
    // is reported but the test goes on.
    const auto escreve = [](const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    escreve(pasta + QStringLiteral("vora.ini"), "[VORA]\r\nAno=2013\r\n");
    // Contents that imitate an existing installation: a vora.ini, a database file in the VORA_8
    // tree and an unrelated file, but no MARCA_DEMO marker.
    escreve(pasta + QStringLiteral("VORA_8/CIDADES/X/ARQ2013/VORA2013.FDB"), "dados de verdade");
    escreve(pasta + QStringLiteral("anotacoes.txt"), "da pessoa");
    OpcoesDemo o;
    o.pasta = pasta;
    o.substituir = true;
    try {
        CriaInstalacaoDemo(o);
        FAIL() << "deveria recusar a instalação que não é da demonstração";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.texto().contains(QString::fromUtf8("não foi criada pelo vora-demo"))) << e.texto().toStdString();
    }
    // After the refusal every file keeps its bytes and no marker was written, so a later
    // --substituir would still refuse the folder.
    EXPECT_EQ(Bytes(pasta + QStringLiteral("VORA_8/CIDADES/X/ARQ2013/VORA2013.FDB")), QByteArray("dados de verdade"));
    EXPECT_EQ(Bytes(pasta + QStringLiteral("vora.ini")), QByteArray("[VORA]\r\nAno=2013\r\n"));
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("anotacoes.txt")));
    EXPECT_FALSE(QFile::exists(pasta + QString::fromLatin1(MARCA_DEMO)));

    // A pasta criada por ele leva a marca e pode ser refeita; o resumo diz "recriada".
    o.pasta = temp.path() + QStringLiteral("/demo/");
    o.substituir = false;
    const ResumoDemo criada = CriaInstalacaoDemo(o);
    EXPECT_FALSE(criada.recriada);
    EXPECT_TRUE(QFile::exists(o.pasta + QString::fromLatin1(MARCA_DEMO)));
    o.substituir = true;
    const ResumoDemo recriada = CriaInstalacaoDemo(o);
    EXPECT_TRUE(recriada.recriada);
    EXPECT_TRUE(TextoResumo(recriada).startsWith(QString::fromUtf8("Instalação de demonstração recriada em")));
}

// Uma pasta com arquivos de outra pessoa e sem a marca é recusada, com ou sem --substituir:
// nada é apagado nem criado nela (a marca gravada ali faria o próximo --substituir apagar a
// saida/ e o LOG_ERROS.XML que já eram dela).
TEST(DemoSubstituir, PastaNaoVaziaSemMarcaERecusada)
{
    // Runs once without and once with substituir, each in a fresh temporary folder, so the first
    // pass cannot leave anything behind for the second.
    for (const bool substituir : {false, true}) {
        QTemporaryDir temp;
        const QString pasta = temp.path() + QStringLiteral("/dela/");
        // The folder holds a saida/ output and a LOG_ERROS.XML of its own, and no marker.
        ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("saida")));
        for (const QString& nome : {QStringLiteral("saida/Orgao.txt"), QStringLiteral("LOG_ERROS.XML")}) {
            QFile f(pasta + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("da pessoa");
        }
        OpcoesDemo o;
        o.pasta = pasta;
        o.substituir = substituir;
        try {
            CriaInstalacaoDemo(o);
            // ADD_FAILURE instead of FAIL keeps the loop running, so the substituir = true pass is
            // still checked when the first pass fails.
            ADD_FAILURE() << "deveria recusar a pasta com arquivos (substituir = " << substituir << ")";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8("não está vazia"))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8("Nada foi apagado"))) << e.texto().toStdString();
        }
        EXPECT_EQ(Bytes(pasta + QStringLiteral("saida/Orgao.txt")), QByteArray("da pessoa"));
        EXPECT_EQ(Bytes(pasta + QStringLiteral("LOG_ERROS.XML")), QByteArray("da pessoa"));
        // Neither the marker nor a vora.ini may appear, so the refusal must happen before anything
        // is written.
        EXPECT_FALSE(QFile::exists(pasta + QString::fromLatin1(MARCA_DEMO)));
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("vora.ini")));
    }
}
