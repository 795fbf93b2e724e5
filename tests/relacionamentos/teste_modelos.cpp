// Modelos das janelas de relacionamento, sem tela: listas, cores, digitação, escolha,
// gravação, arquivo de relacionamento, filtros do elenco e a classificação automática; e o
// efeito de um relacionamento gravado na geração (ESPREC, CONTACONT).
#include "apoio/ApoioGeracao.h"
#include "datapacket/PacoteDados.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "relacionamentos/ModeloTabelaTCE.h"
#include "relacionamentos/RelacionamentoFontes.h"
#include "relacionamentos/RelacionamentoPlano.h"
#include "relacionamentos/RelacionamentoReceita.h"

#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace {

LinhaTCE Conta(const char* codigo, const char* descricao, qint64 seq, const char* tipo)
{
    LinhaTCE l;
    l.ANO = QStringLiteral("2012");
    l.CODIGO = QString::fromUtf8(codigo);
    l.DESCRICAO = QString::fromUtf8(descricao);
    l.SEQ = seq;
    l.temSeq = seq >= 0;
    l.TIPO = QString::fromLatin1(tipo);
    return l;
}

// Elenco do tribunal fora de ordem de código, com títulos ("N").
TabelaTCE ElencoContas()
{
    return TabelaTCE({Conta("1.1.1.1.1.01.00", "CAIXA", 10, "S"), Conta("1.0.0.0.0.00.00", "ATIVO", 1, "N"),
                      Conta("1.1.1.1.1.02.00", "BANCOS CONTA MOVIMENTO", 11, "S"),
                      Conta("2.1.1.0.0.00.00", "PASSIVO CIRCULANTE", 20, "N"),
                      Conta("1.1.2.1.1.01.00", "Créditos a receber", 12, "S")});
}


class Relacionamentos : public GeracaoTeste {
protected:
    Relacionamentos() : GeracaoTeste({.instalacao = true}) {}

    void SetUp() override
    {
        GeracaoTeste::SetUp();
        // These three companies are the entities that RelacionamentoReceita::Entidades reads in
        // the revenue test. Companies 1 and 100 share CODAUDESP 123 and company 2 has 999. Company
        // 100 has a three-digit code, which the test uses to filter by entity.
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (100, 'FUNDO CEM', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA', 999)");
    }

    // Plano do razão: títulos 1 e 111 (grupos F e P) acima das contas do diário; 2 e 3
    // títulos que não estão acima de conta com lançamento; 11113 só numa conta bancária;
    // 9999 sem diário nem banco.
    void planoRazao()
    {
        // Each row holds BALCO, TITCO, TIPO, GRUPO, N1, N2 and CODIGO_TCE, and a nullptr is bound
        // as SQL NULL. 11114 has a code but no sequence. 11115 points at a tribunal title ("N" in
        // ElencoContas). 2 and 3 are titles with no posted account under them.
        const char* contas[][7] = {
            // BALCO, TITCO, TIPO, GRUPO, N1, N2, CODIGO_TCE|SEQ_TCE
            {"1", "ATIVO", "S", "F", nullptr, nullptr, nullptr},
            {"111", "DISPONIVEL", "S", "P", "1", nullptr, "1.1.1.1.1.01.00"},
            {"11111", "CAIXA", "A", "F", "1", "111", "1.1.1.1.1.01.00"},
            {"11112", "BANCO", "A", "F", "1", "111", nullptr},
            {"11113", "APLICACAO", "A", "F", "1", "111", nullptr},
            {"11114", "DIGITADA", "A", "F", "1", "111", "1.1.1.1.1.02.00"},
            {"11115", "NO TITULO", "A", "F", "1", "111", "1.0.0.0.0.00.00"},
            {"2", "PASSIVO", "S", "X", nullptr, nullptr, nullptr},
            {"3", "OUTRO TITULO", "S", "F", nullptr, nullptr, nullptr},
            {"9999", "ORFA", "A", "F", "1", nullptr, nullptr},
        };
        // Maps BALCO to SEQ_TCE. An account missing from this map, such as 11114, gets a NULL
        // sequence even when it has a code, and the views count that as not related.
        const QHash<QString, QString> seq{{"111", "10"}, {"11111", "10"}, {"11115", "1"}};
        for (const auto& c : contas)
            executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, GRUPO, N1, N2, CODIGO_TCE, SEQ_TCE) "
                    "VALUES (:B, :T, :TP, :G, :N1, :N2, :C, :S)",
                    {{":B", c[0]}, {":T", c[1]}, {":TP", c[2]}, {":G", c[3]},
                     {":N1", c[4] ? QVariant(c[4]) : QVariant()}, {":N2", c[5] ? QVariant(c[5]) : QVariant()},
                     {":C", c[6] ? QVariant(c[6]) : QVariant()},
                     {":S", seq.contains(c[0]) ? QVariant(seq.value(c[0])) : QVariant()}});
        // Diary IDs are numbered from 1 because each row needs its own ID. 11111 gets two entries,
        // and the expected lists still show it once.
        int id = 0;
        for (const char* b : {"11111", "11111", "11112", "11114", "11115"})
            executa("INSERT INTO CONDIA_TCE (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (:I, 1, :B, '10.03.2013', 5, 10, 0)",
                    {{":I", ++id}, {":B", b}});
        // The bank account is the only link to 11113, because 11113 has no diary entries. That is
        // why it appears only in the default view.
        executa("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO_TCE) VALUES ('1234', 1, '001', '0001', '11113')");
    }

    // Collects the BALCO column in list order, so tests can check both which accounts are listed
    // and their order.
    QStringList contas(const RelacionamentoPlano& r)
    {
        QStringList l;
        for (int i = 0; i < r.lista().linhas(); ++i)
            l << r.lista().texto(i, "BALCO");
        return l;
    }
    // Linear search that compares the column's text with v. It returns -1 when the value is
    // absent, which is how tests assert that an account is not listed.
    int linhaDe(const ListaEditavel& l, const char* coluna, const QVariant& v)
    {
        for (int i = 0; i < l.linhas(); ++i)
            if (l.texto(i, coluna) == v.toString())
                return i;
        return -1;
    }
    // Binds the key to :K and reads column V, so every query passed here must alias its result as
    // V. "<sem linha>" and "<nulo>" tell apart a missing row and a NULL value.
    QString noBanco(const QString& sql, const QVariant& chave)
    {
        Consulta q = consulta(sql, {{":K", chave}});
        if (q.vazia())
            return "<sem linha>";
        return q.nulo("V") ? "<nulo>" : q.texto("V");
    }
    // Opens a second connection, "outra_rel", to the same database file, or reuses it if already
    // registered. Tests use it to change rows behind a loaded list, as another user would. A
    // failed open is only an EXPECT, so the test goes on.
    QSqlDatabase outra()
    {
        QSqlDatabase o = QSqlDatabase::contains("outra_rel") ? QSqlDatabase::database("outra_rel", false)
                                                             : QSqlDatabase::addDatabase("QIBASE", "outra_rel");
        if (!o.isOpen()) {
            ConfiguraConexao(o, banco().arquivo());
            EXPECT_TRUE(o.open());
        }
        return o;
    }
    // The extra connection is closed before removeDatabase and before the base teardown.
    // database(..., false) only fetches the registered connection without reopening it.
    void TearDown() override
    {
        if (QSqlDatabase::contains("outra_rel")) {
            QSqlDatabase::database("outra_rel", false).close();
            QSqlDatabase::removeDatabase("outra_rel");
        }
        GeracaoTeste::TearDown();
    }
};

} // namespace

TEST_F(Relacionamentos, PlanoListaAsTresVisoesEmOrdemDeConta)
{
    planoRazao();
    RelacionamentoPlano r;
    r.carrega(db());
    // The default view lists the accounts with diary entries, the titles above them, and 11113
    // through its bank account. 9999 has neither, and titles 2 and 3 are above no posted account,
    // so none of them appear.
    EXPECT_EQ(contas(r), QStringList({"1", "111", "11111", "11112", "11113", "11114", "11115"}));
    EXPECT_EQ(r.textoStatus(), "7 Registro Encontrados...");
    r.carrega(db(), RelacionamentoPlano::Visao::ComSinteticas);
    // This view drops 11113, which has no diary entry, and adds titles 2 and 3.
    EXPECT_EQ(contas(r), QStringList({"1", "111", "11111", "11112", "11114", "11115", "2", "3"}));
    r.carrega(db(), RelacionamentoPlano::Visao::SemRelacionamento);
    // Accounts with both code and sequence (11111, 11115) leave this view, while every title
    // listed, 111 included, stays.
    EXPECT_EQ(contas(r), QStringList({"1", "111", "11112", "11114", "2", "3"}));  // 11114 não tem sequência

    // Sem lançamentos no diário a lista inicial só tem a conta bancária.
    executa("DELETE FROM CONDIA_TCE");
    // Once the diary is empty, the titles have no posted account below them, so only the account
    // reached through DESCON remains.
    r.carrega(db());
    EXPECT_EQ(contas(r), QStringList({"11113"}));
}

TEST_F(Relacionamentos, PlanoCoresETituloDaLinha)
{
    planoRazao();
    RelacionamentoPlano r;
    r.carrega(db());
    const ListaEditavel& l = r.lista();
    // Sem o elenco: a conta ligada a um título do tribunal não é reconhecida, e não há título.
    struct Caso { const char* balco; int semElenco; int comElenco; };
    const Caso casos[] = {
        {"1", RelacionamentoPlano::Sintetica, RelacionamentoPlano::Sintetica},
        {"111", RelacionamentoPlano::Sintetica, RelacionamentoPlano::Sintetica},  // mesmo relacionada
        {"11111", RelacionamentoPlano::Normal, RelacionamentoPlano::Normal},
        {"11112", RelacionamentoPlano::SemRelacionamento, RelacionamentoPlano::SemRelacionamento},
        {"11114", RelacionamentoPlano::SemRelacionamento, RelacionamentoPlano::SemRelacionamento},  // sem sequência
        {"11115", RelacionamentoPlano::Normal, RelacionamentoPlano::SemRelacionamento},  // título "N"
    };
    // The colour role is read at column 0 before the listing is loaded and at column 3 after.
    // 11115 moves from Normal to SemRelacionamento only once the listing shows its code is a
    // title.
    for (const Caso& c : casos)
        EXPECT_EQ(l.data(l.index(linhaDe(l, "BALCO", c.balco), 0), ListaEditavel::PapelCor).toInt(), c.semElenco) << c.balco;
    EXPECT_EQ(r.tituloLinha(linhaDe(l, "BALCO", "11111")), QString());
    r.definePlanoTCE(ElencoContas());
    for (const Caso& c : casos)
        EXPECT_EQ(l.data(l.index(linhaDe(l, "BALCO", c.balco), 3), ListaEditavel::PapelCor).toInt(), c.comElenco) << c.balco;
    // For a related account the title line is 17 spaces, the code, two spaces and the listing's
    // description. An unrelated account such as 11112 gets an empty string.
    EXPECT_EQ(r.tituloLinha(linhaDe(l, "BALCO", "11111")), QString(17, ' ') + "1.1.1.1.1.01.00  CAIXA");
    EXPECT_EQ(r.tituloLinha(linhaDe(l, "BALCO", "11112")), QString());
}

TEST_F(Relacionamentos, PlanoDigitacaoEscolhaEGravacao)
{
    planoRazao();
    RelacionamentoPlano r;
    r.carrega(db());
    r.definePlanoTCE(ElencoContas());
    ListaEditavel& l = r.lista();
    const int banco = linhaDe(l, "BALCO", "11112");
    const int titulo = linhaDe(l, "BALCO", "111");
    const int caixa = linhaDe(l, "BALCO", "11111");
    const QModelIndex codBanco = l.index(banco, RelacionamentoPlano::CodigoTce);

    // Só "TCM - SIGA" é editável, e não numa conta sintética.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(bool(l.flags(l.index(banco, c)) & Qt::ItemIsEditable), c == RelacionamentoPlano::CodigoTce) << c;
    EXPECT_FALSE(l.flags(l.index(titulo, RelacionamentoPlano::CodigoTce)) & Qt::ItemIsEditable);
    EXPECT_FALSE(r.digitaCodigo(titulo, "1.1.1.1.1.02.00"));
    // Rows cannot be inserted: the list's rows come only from carrega.
    EXPECT_FALSE(l.insertRows(0, 1));

    // Código digitado: a sequência vem do elenco quando o código aceita lançamentos; senão fica vazia.
    struct Caso { const char* codigo; const char* seq; int papel; };
    // The cases run in order on the same row, so each one overwrites the last. The final case
    // leaves 11112 with code 1.1.1.1.1.01.00 and sequence 10, which the save below checks.
    const Caso casos[] = {
        {"1.1.1.1.1.02.00", "11", RelacionamentoPlano::Normal},
        {"9.9.9", "", RelacionamentoPlano::SemRelacionamento},
        {"2.1.1.0.0.00.00", "", RelacionamentoPlano::SemRelacionamento},  // título do tribunal
        {"1.1.1.1.1.01.00", "10", RelacionamentoPlano::Normal},
    };
    for (const Caso& c : casos) {
        // setData accepts unknown codes and title codes too. Only SEQ_TCE and the role show the
        // difference.
        EXPECT_TRUE(l.setData(codBanco, QString(c.codigo), Qt::EditRole)) << c.codigo;
        EXPECT_EQ(l.texto(banco, "CODIGO_TCE"), c.codigo);
        EXPECT_EQ(l.texto(banco, "SEQ_TCE"), c.seq) << c.codigo;
        EXPECT_EQ(r.papel(banco), c.papel) << c.codigo;
    }

    // F2: conta sintética perde o relacionamento (pendente); título do tribunal recusado.
    EXPECT_EQ(r.antesDeEscolher(titulo), RelacionamentoPlano::ResultadoEscolha::ContaSintetica);
    EXPECT_EQ(l.texto(titulo, "CODIGO_TCE"), QString());
    EXPECT_EQ(l.texto(titulo, "SEQ_TCE"), QString());
    // antesDeEscolher is called before escolhe, as F2 would do. On a synthetic row it already
    // cleared the code and sequence.
    EXPECT_EQ(r.antesDeEscolher(caixa), RelacionamentoPlano::ResultadoEscolha::Aceita);
    // A title from the listing is refused with TituloTCE, and the row keeps its earlier code
    // 1.1.1.1.1.01.00.
    EXPECT_EQ(r.escolhe(caixa, Conta("1.0.0.0.0.00.00", "ATIVO", 1, "N")), RelacionamentoPlano::ResultadoEscolha::TituloTCE);
    EXPECT_EQ(l.texto(caixa, "CODIGO_TCE"), "1.1.1.1.1.01.00");
    // An accepted pick copies both the code and the sequence (12) from the chosen listing row.
    EXPECT_EQ(r.escolhe(caixa, Conta("1.1.2.1.1.01.00", "Créditos", 12, "S")), RelacionamentoPlano::ResultadoEscolha::Aceita);
    EXPECT_EQ(l.texto(caixa, "SEQ_TCE"), "12");

    // The saved values are read back from the database. 111 is stored as NULL because the F2
    // attempt on it cleared its code before saving.
    EXPECT_TRUE(r.salva(db()));
    const QString sql = "SELECT CODIGO_TCE || '|' || COALESCE(SEQ_TCE, '<nulo>') AS V FROM CONPLA_TCE WHERE BALCO = :K";
    EXPECT_EQ(noBanco(sql, "11112"), "1.1.1.1.1.01.00|10");
    EXPECT_EQ(noBanco(sql, "11111"), "1.1.2.1.1.01.00|12");
    EXPECT_EQ(noBanco("SELECT CODIGO_TCE AS V FROM CONPLA_TCE WHERE BALCO = :K", "111"), "<nulo>");

    // Sem o elenco, F2 não abre.
    r.definePlanoTCE(std::nullopt);
    EXPECT_EQ(r.antesDeEscolher(caixa), RelacionamentoPlano::ResultadoEscolha::SemElenco);
}

TEST_F(Relacionamentos, PlanoGravacaoFalhaQuandoOutroMudouALinha)
{
    planoRazao();
    RelacionamentoPlano r;
    r.carrega(db());
    r.definePlanoTCE(ElencoContas());
    ListaEditavel& l = r.lista();
    ASSERT_TRUE(r.digitaCodigo(linhaDe(l, "BALCO", "11112"), "1.1.1.1.1.02.00"));
    ASSERT_TRUE(r.digitaCodigo(linhaDe(l, "BALCO", "11113"), "1.1.1.1.1.02.00"));
    // 11113 is changed after the list loaded it, so the row the list saves no longer matches what
    // it read.
    Consulta::Executa(outra(), "UPDATE CONPLA_TCE SET CODIGO_TCE = 'X', SEQ_TCE = '99' WHERE BALCO = '11113'");
    // The save is all or nothing. 11112 was pending alongside 11113, yet it is still NULL in the
    // database. The failure text starts with the conflicting key, and both rows stay pending.
    EXPECT_FALSE(r.salva(db()));
    EXPECT_TRUE(l.textoFalhas().startsWith("BALCO = 11113: "));
    EXPECT_EQ(noBanco("SELECT COALESCE(CODIGO_TCE, '<nulo>') AS V FROM CONPLA_TCE WHERE BALCO = :K", "11112"), "<nulo>");
    EXPECT_EQ(l.linhasAlteradas(), 2);
}

TEST_F(Relacionamentos, PlanoExportaEImportaORelacionamento)
{
    planoRazao();
    RelacionamentoPlano r;
    r.carrega(db(), RelacionamentoPlano::Visao::SemRelacionamento);
    r.definePlanoTCE(ElencoContas());
    // Pendente e não salvo: sai no arquivo como está.
    ASSERT_TRUE(r.digitaCodigo(linhaDe(r.lista(), "BALCO", "11112"), "1.1.1.1.1.02.00"));
    // The pending code typed for 11112 goes into the file without being saved first.
    const QString arq = saida.filePath("rel.xml");
    r.exporta(arq);
    const PacoteDados p = LePacote(arq);
    // The file has three columns, BALCO (20), SIGFIS (30) and SEQTCE (10), which map to BALCO,
    // CODIGO_TCE and SEQ_TCE.
    ASSERT_EQ(p.campos.size(), 3);
    EXPECT_EQ(p.campos[0].nome, "BALCO");
    EXPECT_EQ(p.campos[0].largura, 20);
    EXPECT_EQ(p.campos[1].nome, "SIGFIS");
    EXPECT_EQ(p.campos[1].largura, 30);
    EXPECT_EQ(p.campos[2].nome, "SEQTCE");
    EXPECT_EQ(p.campos[2].largura, 10);
    // Só as contas listadas com código: 111 (título relacionado), 11112 e 11114 (sem sequência).
    ASSERT_EQ(p.linhas.size(), 3);
    EXPECT_EQ(p.valor(0, "BALCO").toString(), "111");
    EXPECT_EQ(p.valor(1, "BALCO").toString(), "11112");
    EXPECT_EQ(p.valor(2, "BALCO").toString(), "11114");
    EXPECT_TRUE(p.valor(2, "SEQTCE").isNull());
    EXPECT_EQ(p.valor(1, "SIGFIS").toString(), "1.1.1.1.1.02.00");
    EXPECT_EQ(p.valor(1, "SEQTCE").toString(), "11");

    // Numa lista nova: a conta listada recebe; uma conta do arquivo que não está listada e um
    // código fora do elenco (aceito sem conferir).
    PacoteDados q = p;
    // The file now has five rows. importa returns 4: the four accounts that are listed in the
    // default view (111, 11112, 11114, 11115). 9999 is not listed.
    q.linhas.push_back({{QString("9999"), QString("1.1.1.1.1.01.00"), QString("10")}, 0});
    q.linhas.push_back({{QString("11115"), QString("7.7.7"), QString("77")}, 0});
    GravaPacote(arq, q);
    RelacionamentoPlano n;
    n.carrega(db());
    EXPECT_EQ(n.importa(arq), 4);
    const ListaEditavel& l = n.lista();
    EXPECT_EQ(l.texto(linhaDe(l, "BALCO", "11112"), "SEQ_TCE"), "11");
    EXPECT_EQ(l.texto(linhaDe(l, "BALCO", "11115"), "CODIGO_TCE"), "7.7.7");
    EXPECT_EQ(linhaDe(l, "BALCO", "9999"), -1);
    // Only 11112 and 11115 change. 111 and 11114 arrive with the values they already have.
    EXPECT_EQ(l.linhasAlteradas(), 2);

    // Arquivo que não é pacote de relacionamento, ou não é pacote: erro com o nome, nada muda.
    n.lista().descarta();
    PacoteDados outro;
    outro.campos = {{"CONTA", "string", 20, -1, {}}};
    outro.linhas.push_back({{QString("11112")}, 0});
    const QString ruim = saida.filePath("outro.xml");
    GravaPacote(ruim, outro);
    const QString lixo = saida.filePath("lixo.xml");
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e xml");
    f.close();
    // Both a package with the wrong columns and a file that is not a package must throw
    // ErroArquivo, and its text must name the file.
    for (const QString& a : {ruim, lixo}) {
        try {
            n.importa(a);
            ADD_FAILURE() << a.toStdString();
        } catch (const ErroArquivo& e) {
            EXPECT_TRUE(e.texto().contains(QFileInfo(a).fileName())) << e.texto().toStdString();
        }
        EXPECT_FALSE(n.lista().pendente());
    }
    // Arquivo sem linhas: nada a fazer.
    PacoteDados vazio = p;
    vazio.linhas.clear();
    GravaPacote(arq, vazio);
    // A package without rows returns -1, which is distinct from 0 matched accounts.
    EXPECT_EQ(n.importa(arq), -1);
}

TEST_F(Relacionamentos, SementeDoPlanoAcrescentaSoAsQueFaltam)
{
    executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('111110100', 'CAIXA JA EXISTE', 'A')");
    TabelaTCE e = ElencoContas();
    // Filtering the listing by prefix 1.1 leaves its three "S" accounts visible, and the titles
    // stay out.
    e.FiltraTabelaTCE("1.1", QString(), false);
    // The BALCO is the code's digits: 1.1.1.1.1.01.00 becomes 111110100. That one already exists,
    // so only 2 rows are added, with TIPO A and the listing's description.
    EXPECT_EQ(SemeiaPlanoContas(db(), e, e.visiveis()), 2);
    Consulta q = consulta("SELECT BALCO, TITCO, TIPO FROM CONPLA_TCE ORDER BY BALCO");
    QStringList l;
    for (q.primeiro(); !q.fim(); q.proximo())
        l << q.texto("BALCO") + "|" + q.texto("TITCO") + "|" + q.texto("TIPO");
    EXPECT_EQ(l, QStringList({"111110100|CAIXA JA EXISTE|A", "111110200|BANCOS CONTA MOVIMENTO|A",
                              "112110100|Créditos a receber|A"}));
    // Uma falha (título maior que a coluna) desfaz tudo.
    TabelaTCE longa({Conta("5.1", "A", 1, "N"), Conta("5.2", std::string(120, 'X').c_str(), 2, "S")});
    QString erro;
    EXPECT_EQ(SemeiaPlanoContas(db(), longa, longa.visiveis(), &erro), -1);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(consulta("SELECT COUNT(*) AS N FROM CONPLA_TCE WHERE BALCO STARTING WITH '5'").inteiro("N"), 0);
}

TEST(FiltroElencoTCE, CadaEvento)
{
    using E = EventoFiltroTCE;
    struct Caso {
        E evento;
        const char* pesquisa;
        bool usarFiltro, porConta;
        bool filtra, escolhe;
        const char* prefixo;
        const char* texto;
        bool ignoraCaixa, contagem;
    };
    const Caso casos[] = {
        {E::UsarFiltro, "caixa", true, false, true, false, "1", "caixa", false, true},
        {E::UsarFiltro, "", true, false, true, false, "1", "", false, true},
        {E::UsarFiltro, "caixa", false, false, true, false, "", "caixa", false, true},
        {E::UsarFiltro, "", false, true, true, false, "", "", false, true},
        {E::TextoMudou, "caixa", false, false, true, false, "", "caixa", true, true},
        {E::TextoMudou, "caixa", true, false, true, false, "1", "caixa", true, true},
        {E::TextoMudou, "", true, false, true, false, "1", "", true, true},
        {E::TextoMudou, "", false, false, true, false, "", "", true, true},
        {E::TextoMudou, "1.1", false, true, false, false, "", "", false, true},  // só no Enter
        {E::EnterPesquisa, "1.1", false, true, true, false, "1.1", "", false, false},
        {E::EnterPesquisa, "a.b", true, true, true, false, "A.B", "", false, false},
        {E::EnterPesquisa, "", false, true, true, false, "", "", false, false},
        {E::EnterPesquisa, "caixa", false, false, false, true, "", "", false, true},  // escolhe
    };
    for (const Caso& c : casos) {
        // The current prefix "1" is passed in every case, so the cases show when it is kept,
        // replaced by the typed text or cleared.
        const FiltroTCE f = FiltroElencoTCE(c.evento, "1", c.pesquisa, c.usarFiltro, c.porConta);
        // The case label combines the event number, the search text and both flags, so a failure
        // names its case.
        const std::string nome = std::to_string(int(c.evento)) + " '" + c.pesquisa + "' " + std::to_string(c.usarFiltro) +
                                 std::to_string(c.porConta);
        EXPECT_EQ(f.filtra, c.filtra) << nome;
        EXPECT_EQ(f.escolhe, c.escolhe) << nome;
        // The prefix, text, case and count fields are checked only when the case filters.
        if (!c.filtra)
            continue;
        EXPECT_EQ(f.prefixo, c.prefixo) << nome;
        EXPECT_EQ(f.texto, c.texto) << nome;
        EXPECT_EQ(f.ignoraCaixa, c.ignoraCaixa) << nome;
        EXPECT_EQ(f.atualizaContagem, c.contagem) << nome;
    }
    // Aplicado ao elenco: a descrição ignora maiúsculas só quando se digita.
    ModeloTabelaTCE m({{ModeloTabelaTCE::Codigo, "CODIGO"}}, true);
    m.defineTabela(ElencoContas());
    // defineTabela keeps rows in code order, so 1.0.0.0.0.00.00 comes first although it was given
    // second.
    EXPECT_EQ(m.linha(0).CODIGO, "1.0.0.0.0.00.00");  // em ordem de código
    // filtra returns the number of visible rows. Ignoring case, "CRÉDITOS" matches "Créditos a
    // receber". With case, nothing matches. Prefix 1.1 matches three codes.
    EXPECT_EQ(m.filtra("", "CRÉDITOS", true), 1);
    EXPECT_EQ(m.filtra("", "CRÉDITOS", false), 0);
    EXPECT_EQ(m.filtra("1.1", "", false), 3);
    // After the 1.1 filter, row 0 is an "S" account with role 0. After mostraTodos, row 0 is the
    // title 1.0.0.0.0.00.00 and has PapelTitulo.
    EXPECT_EQ(m.data(m.index(0, 0), ListaEditavel::PapelCor).toInt(), 0);
    m.mostraTodos();
    EXPECT_EQ(m.data(m.index(0, 0), ListaEditavel::PapelCor).toInt(), ModeloTabelaTCE::PapelTitulo);
}

TEST_F(Relacionamentos, FontesEscolhaGravacaoEFalha)
{
    executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('0001', 'ORDINARIOS', NULL)");
    executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) VALUES ('0002', 'SAUDE', '14')");
    RelacionamentoFontes f;
    f.carrega(db());
    ASSERT_EQ(f.linhas(), 2);
    EXPECT_EQ(f.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "  Descrição");
    const int ord = linhaDe(f, "FONCODIGO", "0001");
    EXPECT_TRUE(f.flags(f.index(ord, RelacionamentoFontes::CodigoTce)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.flags(f.index(ord, RelacionamentoFontes::Descricao)) & Qt::ItemIsEditable);
    // The TCE code column takes at most four characters, so "12345" is refused.
    EXPECT_FALSE(f.setData(f.index(ord, RelacionamentoFontes::CodigoTce), "12345", Qt::EditRole));  // 4 posições
    EXPECT_TRUE(f.escolhe(ord, "100"));
    EXPECT_TRUE(f.aplica(db()));
    const QString sql = "SELECT FONCODIGOTCE AS V FROM FONCODIGO WHERE FONCODIGO = :K";
    EXPECT_EQ(noBanco(sql, "0001"), "100");

    // Outro usuário mudou a fonte 0002: a gravação falha, nada entra e tudo continua pendente.
    EXPECT_TRUE(f.escolhe(ord, "101"));
    EXPECT_TRUE(f.escolhe(linhaDe(f, "FONCODIGO", "0002"), "102"));
    Consulta::Executa(outra(), "UPDATE FONCODIGO SET FONCODIGOTCE = '15' WHERE FONCODIGO = '0002'");
    EXPECT_FALSE(f.aplica(db()));
    // The failure text starts with the key of the conflicting row, then ": " and the message.
    EXPECT_EQ(f.textoFalhas().left(19), "FONCODIGO = 0002: a");
    EXPECT_EQ(noBanco(sql, "0001"), "100");
    EXPECT_EQ(f.linhasAlteradas(), 2);

    // FONTE.TXT escreve o código escolhido à direita nas suas quatro posições.
    f.carrega(db());
    EXPECT_TRUE(f.escolhe(linhaDe(f, "FONCODIGO", "0002"), "100"));
    EXPECT_TRUE(f.aplica(db()));
    // Code 100 is registered as an "S" code, and FONTE.TXT is expected to write it in each of its
    // two detail lines.
    tabelaTCE(ARQ_FONTE_RECURSO, {{"100", "S"}});
    gera("FONTE.TXT");
    const QStringList d = detalhes("Fonte.txt");
    ASSERT_EQ(d.size(), 2);
    for (const QString& linha : d)
        EXPECT_TRUE(linha.contains(" 100")) << linha.toStdString();
}

TEST_F(Relacionamentos, ReceitaEntidadesFiltroCoresEDescricao)
{
    // The table holds an IPTU item, a code that the TCE table below has as a title, a short code
    // with four parts, and a code with no item in that table.
    for (const auto& [c, n] : {std::pair{"1.1.1.2.02.00", "IPTU"}, {"1.1.1.3.00.00", "TITULO"}, {"4.1.2.3", "CURTA"},
                               {"1.9.9.9.99.99", "SEM ITEM"}})
        executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (:C, :N)", {{":C", c}, {":N", n}});
    // Fichas are inserted out of order with mixed entities. Ficha 5 is extra-budgetary and is the
    // one row the list must leave out.
    const struct { int ficha, empresa; const char* codre; QVariant cod; const char* extra; } fichas[] = {
        {3, 1, "1.1.1.2.02.00", QVariant(), "N"},
        {1, 100, "1.1.1.3.00.00", "11130000", "N"},
        {2, 1, "4.1.2.3", "99999999", "N"},
        {4, 1, "1.9.9.9.99.99", QVariant(), "N"},
        {5, 1, "1.1.1.2.02.00", QVariant(), "S"},  // extraorçamentária: fora
    };
    for (const auto& f : fichas)
        executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA, EXP_TCE) VALUES (:F, :E, :C, :T, :X, 'N')",
                {{":F", f.ficha}, {":E", f.empresa}, {":C", f.codre}, {":T", f.cod}, {":X", f.extra}});

    // The list has four entries, and "<CONSOLIDADO>" comes first. Each other entry pairs a company
    // code with its name, and empresa holds that code.
    const QVector<EntidadeLista> ent = RelacionamentoReceita::Entidades(db());
    ASSERT_EQ(ent.size(), 4);
    EXPECT_EQ(ent[0].texto, "<CONSOLIDADO>");
    EXPECT_EQ(ent[1].texto, "2 - CAMARA");
    EXPECT_EQ(ent[2].texto, "100 - FUNDO CEM");
    EXPECT_EQ(ent[2].empresa, 100);

    RelacionamentoReceita r;
    r.carrega(db());
    QStringList f;
    for (int i = 0; i < r.linhas(); ++i)
        f << r.texto(i, "FICHA");
    // The rows come back ordered by FICHA (1, 2, 3, 4), not in insert order.
    EXPECT_EQ(f, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(r.textoStatus(), "4 Registro Encontrados...");
    r.carrega(db(), 100);  // entidade de três dígitos
    ASSERT_EQ(r.linhas(), 1);
    EXPECT_EQ(r.texto(0, "FICHA"), "1");
    // Entity 0 lists all entities, the same as loading with no entity.
    r.carrega(db(), 0);
    EXPECT_EQ(r.linhas(), 4);

    // Cores: vazio vermelho; título "N" vermelho; código fora da tabela normal.
    TabelaTCE t({Conta("11120200", "IPTU TCM", -1, "S"), Conta("11130000", "IMPOSTOS", -1, "N"),
                 Conta("11120201", "IPTU OUTRO", -1, "S"), Conta("41230000", "CURTA TCM", -1, "S")});
    r.defineReceitaTCE(t);
    // Row 0 is ficha 1, whose code 11130000 is a title, so it is red. Row 1 is ficha 2, whose code
    // is unknown to the table, and it stays Normal.
    EXPECT_EQ(r.papel(0), RelacionamentoReceita::SemCodigo);  // ficha 1: título
    EXPECT_EQ(r.papel(1), RelacionamentoReceita::Normal);     // ficha 2: código desconhecido
    EXPECT_EQ(r.papel(2), RelacionamentoReceita::SemCodigo);  // ficha 3: vazio
    EXPECT_EQ(r.descricao(0), QString(17, ' ') + "11130000  IMPOSTOS");
    EXPECT_EQ(r.descricao(1), QString());

    // Classificação automática: prefixo achado (o primeiro em ordem de código), código já
    // preenchido intocado, CODRE curto, prefixo sem item.
    EXPECT_EQ(r.classificaAutomatico(t), 1);
    EXPECT_EQ(r.texto(2, "COD_TCE"), "11120200");
    EXPECT_EQ(r.papel(2), RelacionamentoReceita::Normal);
    EXPECT_EQ(r.texto(1, "COD_TCE"), "99999999");
    EXPECT_EQ(r.texto(3, "COD_TCE"), QString());  // 1999999 não existe
    r.define(1, RelacionamentoReceita::CodTce, QString());
    EXPECT_EQ(r.classificaAutomatico(t), 1);
    EXPECT_EQ(r.texto(1, "COD_TCE"), "41230000");  // 4.1.2.3 -> 4123
}

TEST_F(Relacionamentos, ReceitaGravadaMudaOEspRecEOLog)
{
    executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2.02.00', 'IPTU')");
    // Ficha 7, for entity 1, has code 99, which is not in the TCE table. Ficha 8, for entity 2,
    // has no code.
    executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA, EXP_TCE) VALUES (7, 1, '1.1.1.2.02.00', '99', 'N', 'N')");
    executa("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE, EXTRA, EXP_TCE) VALUES (8, 2, '1.1.1.2.02.00', NULL, 'N', 'N')");
    tabelaTCE(ARQ_ESP_RECEITA, {{"11120200", "S"}, {"11130000", "N"}});
    mes(3);
    gera("ESPREC.TXT");
    ASSERT_EQ(detalhes("EspRec.txt").size(), 1);
    // The TCE code sits in the eight characters from offset 63 and is compared with Esq("99", 8).
    // Before the correction, the generation logs one entry.
    EXPECT_EQ(detalhes("EspRec.txt")[0].mid(63, 8), Esq("99", 8));
    EXPECT_EQ(entradasLog().size(), 1);

    // Marcar todas, corrigir o código e gravar pela lista da janela.
    RelacionamentoReceita r;
    r.carrega(db(), 1);
    ASSERT_EQ(r.linhas(), 1);
    // The code is cleared so that classificaAutomatico fills it from the ESP table, giving
    // 11120200.
    r.define(0, RelacionamentoReceita::CodTce, QString());
    r.classificaAutomatico(CarregaTabelaTCE(ARQ_ESP_RECEITA));
    // Marking all rows sets EXP_TCE to S on each loaded row. Ficha 8 was not loaded (entity 2), so
    // it keeps N.
    r.marcaTodos(true);
    EXPECT_TRUE(r.aplica(db()));
    EXPECT_EQ(noBanco("SELECT COD_TCE || EXP_TCE AS V FROM RECDIS WHERE FICHA = :K", 7), "11120200S");
    EXPECT_EQ(noBanco("SELECT COALESCE(EXP_TCE, '-') AS V FROM RECDIS WHERE FICHA = :K", 8), "N");  // outra entidade

    // The log is reset, so entradasLog shows only what the second generation writes.
    log = LogErros();
    gera("ESPREC.TXT");
    ASSERT_EQ(detalhes("EspRec.txt").size(), 1);
    EXPECT_EQ(detalhes("EspRec.txt")[0].mid(63, 8), "11120200");
    EXPECT_EQ(entradasLog(), QStringList());

    // Gravar sem nada pendente repete o sucesso; a contagem de falhas é de cada gravação.
    EXPECT_TRUE(r.aplica(db()));
    r.define(0, RelacionamentoReceita::ExpTce, QStringLiteral("N"));
    // The second connection changes ficha 7 after the list edited it, so the next apply hits a
    // conflict keyed FICHA = 7.
    Consulta::Executa(outra(), "UPDATE RECDIS SET EXP_TCE = 'X' WHERE FICHA = 7");
    EXPECT_FALSE(r.aplica(db()));
    EXPECT_EQ(r.falhas().size(), 1);
    EXPECT_EQ(r.falhas()[0].chave, "FICHA = 7");
    // Reloading clears the pending edit, and the next apply succeeds with an empty falhas(). The
    // failure list holds only the latest apply's failures.
    r.carrega(db(), 1);
    EXPECT_TRUE(r.aplica(db()));
    EXPECT_TRUE(r.falhas().isEmpty());
}

TEST_F(Relacionamentos, PlanoGravadoMudaOContaContEOLog)
{
    planoRazao();
    // The plan listing has two "S" codes with sequences 10 and 11 and one title. carregaPlanoTCE
    // loads it below.
    tabelaTCE(ARQ_PLANO_CONTAS, {{"1.1.1.1.1.01.00", "S", 10}, {"1.1.1.1.1.02.00", "S", 11}, {"1.0.0.0.0.00.00", "N", 1}});
    gera("CONTACONT.TXT");
    const QStringList antes = detalhes("ContaCont.txt");
    const QStringList logAntes = entradasLog();

    RelacionamentoPlano r;
    r.carrega(db());
    ASSERT_TRUE(r.carregaPlanoTCE());
    // Each of the four accounts gets 1.1.1.1.1.02.00, and its sequence 11 comes from the loaded
    // listing.
    for (const char* b : {"11112", "11113", "11114", "11115"})
        ASSERT_TRUE(r.digitaCodigo(linhaDe(r.lista(), "BALCO", b), "1.1.1.1.1.02.00"));
    ASSERT_TRUE(r.salva(db()));

    // The log is reset, so the empty result shows that the second generation logged nothing.
    log = LogErros();
    gera("CONTACONT.TXT");
    const QStringList depois = detalhes("ContaCont.txt");
    EXPECT_NE(antes, depois);
    EXPECT_FALSE(logAntes.isEmpty());
    EXPECT_EQ(entradasLog(), QStringList());
    bool achou = false;
    for (const QString& l : depois)
        achou = achou || (l.contains("11112") && l.contains("11"));
    EXPECT_TRUE(achou) << depois.join("\n").toStdString();
}
