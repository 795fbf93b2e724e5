// Datas de envio das contas correntes (DESCON) e do elenco contábil (CONPLA_VORA): filtro por
// entidade e em memória, "Alterar Todas" só nas linhas mostradas, gravar/descartar, falhas de
// uma gravação e a correção de janeiro.
#include "apoio/apoio.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/AcertoContas.h"

#include <gtest/gtest.h>

namespace {

// Formats a date column value as ISO text, or as "-" when it is null, so expected lists can show a
// missing date briefly. For example, QDate(2013, 3, 1) becomes "2013-03-01".
QString Iso(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toDate().toString(Qt::ISODate); }

// The fixture creates entities 1, 3 and 100 and five DESCON accounts. Accounts 3003 and 1002 have
// no DT_INSERIR. The rows are inserted out of account order, so the tests show that the list sorts
// them and does not keep insertion order.
class ContasCorrentes : public BaseTeste {
protected:
    void SetUp() override
    {
        BaseTeste::SetUp();
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO DE SAUDE')");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CONSORCIO')");
        const struct {
            const char* conta;
            int empresa;
            const char* data;
        } contas[] = {
            {"3003", 3, nullptr}, {"1001", 1, "2013-01-01"}, {"3001", 3, "2013-02-01"},
            {"1002", 1, nullptr}, {"10001", 100, nullptr},
        };
        // A null data pointer becomes an empty QVariant, so DT_INSERIR stays NULL in the database
        // instead of holding an invalid date.
        for (const auto& c : contas)
            executa("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, DT_INSERIR) "
                    "VALUES (:C, :E, '001', '1234-5', 'FPM', '111111', :D)",
                    {{":C", c.conta}, {":E", c.empresa},
                     {":D", c.data ? QVariant(QDate::fromString(c.data, Qt::ISODate)) : QVariant()}});
    }

    // "CONTA=data" de cada conta do banco, em ordem de conta.
    QStringList banco()
    {
        QStringList l;
        Consulta q = consulta("SELECT CONTA, DT_INSERIR FROM DESCON ORDER BY CONTA");
        for (q.primeiro(); !q.fim(); q.proximo())
            l << q.texto("CONTA") + u'=' + Iso(q.valor("DT_INSERIR"));
        return l;
    }
    // Returns the CONTA text of each row now loaded in the editable list, in list order. The tests
    // use it to see what an entity filter loaded.
    QStringList contasDaLista()
    {
        QStringList l;
        for (int i = 0; i < a.lista()->linhas(); ++i)
            l << a.lista()->texto(i, "CONTA");
        return l;
    }
    // Returns every row index from 0 to linhas() - 1. It is used to apply alteraTodas to the whole
    // loaded list, in the same way as the rows a user would have selected.
    QVector<int> todas() const
    {
        QVector<int> v;
        for (int i = 0; i < a.lista()->linhas(); ++i)
            v << i;
        return v;
    }

    AcertoContasCorrentes a;
    // Records each message instead of showing it. The tests read kind, title and text from
    // msg.itens, or only the texts from msg.textos(), and call limpa() between steps.
    MensagensGravador msg;
};

TEST_F(ContasCorrentes, ListaDeEntidadesEFiltro)
{
    // CONSOLIDADO comes first as entity 00. The other entity numbers are padded to two digits, so
    // 1 becomes "01" and 3 becomes "03", while 100 keeps its three digits.
    EXPECT_EQ(ItensEntidades(db()),
              (QStringList{"00 - CONSOLIDADO", "01 - PREFEITURA", "03 - FUNDO DE SAUDE", "100 - CONSORCIO"}));
    const struct {
        const char* item;
        QStringList contas;  // vazio + mensagem: nada muda
    } casos[] = {
        {"03 - FUNDO DE SAUDE", {"3001", "3003"}},
        {"00 - CONSOLIDADO", {"10001", "1001", "1002", "3001", "3003"}},  // ordem do texto da conta
        {"100 - CONSORCIO", {"10001"}},
        {"01 - PREFEITURA", {"1001", "1002"}},
    };
    // Every case runs on the same object, one after another. The last case is PREFEITURA, so the
    // list holds 1001 and 1002 when the rejected items are tried below.
    a.abre(db());
    for (const auto& c : casos) {
        ASSERT_TRUE(a.aplicaEntidade(db(), QString::fromUtf8(c.item), msg)) << c.item;
        EXPECT_EQ(contasDaLista(), c.contas) << c.item;
    }
    EXPECT_TRUE(msg.itens.isEmpty());
    // An empty item, a name with no number and a text that starts with a quote are each refused.
    // Each gives one ATENÇÃO warning and leaves the PREFEITURA list as it was.
    for (const char* ruim : {"", "CONSOLIDADO", "'1 OR 1=1"}) {
        msg.limpa();
        EXPECT_FALSE(a.aplicaEntidade(db(), QString::fromUtf8(ruim), msg));
        EXPECT_EQ(msg.textos(), QStringList{"Selecione uma Entidade ..."});
        EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(contasDaLista(), (QStringList{"1001", "1002"}));
    }
}

TEST_F(ContasCorrentes, AlterarTodasNaEntidadeESalvar)
{
    // abre was not called first, so aplicaEntidade loads the list by itself. Row 0 is 3001
    // (2013-02-01) and row 1 is 3003, which has no date.
    ASSERT_TRUE(a.aplicaEntidade(db(), QStringLiteral("03 - FUNDO DE SAUDE"), msg));
    // A data vazia da conta 3003 pinta a célula da data.
    const ListaEditavel& l = *a.lista();
    // A papel of 1 marks the empty date cell of row 1. The date cell of row 0 and the CONTA cell
    // of the same row 1 keep papel 0.
    EXPECT_EQ(l.papel(1, l.coluna("DT_INSERIR")), 1);
    EXPECT_EQ(l.papel(0, l.coluna("DT_INSERIR")), 0);
    EXPECT_EQ(l.papel(1, l.coluna("CONTA")), 0);

    // An invalid QDate is refused with an Aviso before any cell changes, so nothing is left
    // pending.
    EXPECT_FALSE(a.alteraTodas(QDate(), todas(), msg));
    EXPECT_EQ(msg.textos(), QStringList{"Data Inválida!"});
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_FALSE(l.pendente());

    msg.limpa();
    ASSERT_TRUE(a.alteraTodas(QDate(2013, 3, 1), todas(), msg));
    // Once the date is filled, row 1 loses its mark.
    EXPECT_EQ(l.papel(1, l.coluna("DT_INSERIR")), 0);
    ASSERT_TRUE(a.salva(db(), msg));
    EXPECT_EQ(msg.textos(), QStringList{"Informações Salvas Com Sucesso!"});
    // The title of the success message is "Atenção", in different case from the "ATENÇÃO" title of
    // the entity warning.
    EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("Atenção"));
    // Only the two rows of entity 3 change to 2013-03-01. Accounts 1002 and 10001 keep NULL and
    // 1001 keeps its own date.
    EXPECT_EQ(banco(), (QStringList{"10001=-", "1001=2013-01-01", "1002=-", "3001=2013-03-01", "3003=2013-03-01"}));
}

TEST_F(ContasCorrentes, VoltarDescartaSemGravar)
{
    a.abre(db());
    const QStringList antes = banco();
    a.alteraTodas(QDate(2013, 5, 1), todas(), msg);
    // descarta drops the pending edits without writing them. The database must then match the
    // snapshot taken before alteraTodas.
    a.descarta();
    EXPECT_FALSE(a.lista()->pendente());
    EXPECT_EQ(banco(), antes);
}

// Uma gravação que falha mostra o erro do banco, não grava nada e deixa tudo pendente; a
// seguinte conta só as suas próprias falhas.
TEST_F(ContasCorrentes, FalhaNaGravacaoMantemPendentes)
{
    // The CHECK constraint refuses dates before 2000, so exactly one of the two edits below fails
    // in the database.
    executa("ALTER TABLE DESCON ADD CONSTRAINT CK_DESCON_DATA CHECK (DT_INSERIR IS NULL OR DT_INSERIR >= '01.01.2000')");
    a.abre(db());
    const QStringList antes = banco();
    ListaEditavel& l = *a.lista();
    const int c = l.coluna("DT_INSERIR");
    // procura finds the row index by CONTA, and define sets the cell directly, without going
    // through alteraTodas.
    l.define(l.procura("CONTA", "1002"), c, QDate(1999, 12, 1));  // recusada pelo banco
    l.define(l.procura("CONTA", "3003"), c, QDate(2013, 6, 1));
    EXPECT_FALSE(a.salva(db(), msg));
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
    // The error text must carry the database's message, which names the constraint, and the
    // account that failed.
    EXPECT_TRUE(msg.itens[0].texto.contains("CK_DESCON_DATA")) << msg.itens[0].texto.toStdString();
    EXPECT_TRUE(msg.itens[0].texto.contains("1002")) << msg.itens[0].texto.toStdString();
    // Account 3003 would have been accepted on its own, yet it is not written either. The save is
    // all or nothing, and both edits stay counted as changed.
    EXPECT_EQ(banco(), antes);
    EXPECT_EQ(l.linhasAlteradas(), 2);

    // Corrigida a data recusada, a mesma gravação passa.
    msg.limpa();
    l.define(l.procura("CONTA", "1002"), c, QDate(2013, 6, 1));
    ASSERT_TRUE(a.salva(db(), msg));
    EXPECT_EQ(msg.textos(), QStringList{"Informações Salvas Com Sucesso!"});
    // Both pending rows are written together. Account 3001 keeps 2013-02-01 because it was never
    // edited.
    EXPECT_EQ(banco(), (QStringList{"10001=-", "1001=2013-01-01", "1002=2013-06-01", "3001=2013-02-01", "3003=2013-06-01"}));

    // Nada pendente: sucesso, não a falha da gravação anterior.
    msg.limpa();
    EXPECT_TRUE(a.salva(db(), msg));
    EXPECT_EQ(msg.textos(), QStringList{"Informações Salvas Com Sucesso!"});
}

// The number before " - " is read as an optional. "7" alone also counts as a number. An empty
// number, letters or a quote give no entity, for example " - X", "AB - X" and "1' OR '1".
TEST(EntidadeDoItem, NumeroAntesDoTraco)
{
    const struct {
        const char* item;
        qint64 numero;  // -1: nenhum
    } casos[] = {{"03 - FUNDO", 3}, {"00 - CONSOLIDADO", 0}, {"100 - CONSORCIO", 100}, {"7", 7},
                 {"", -1}, {" - X", -1}, {"AB - X", -1}, {"1' OR '1", -1}};
    for (const auto& c : casos) {
        const auto n = EntidadeDoItem(QString::fromUtf8(c.item));
        // An empty optional is mapped to -1 so it can be compared with the table.
        EXPECT_EQ(n ? *n : -1, c.numero) << c.item;
    }
}

// ---------------------------------------------------------------------------------------

class ElencoContabil : public BaseTeste {
protected:
    // MEXER '2013' is the exercise year that corrigeJaneiro reads. The six CONPLA_VORA rows cover
    // entities 1, 2 and 100, and 2/111111 has no date. abre runs last, so each test starts with
    // the full list loaded.
    void SetUp() override
    {
        BaseTeste::SetUp();
        executa("INSERT INTO CADCLI (CODCLI, MEXER) VALUES (1, '2013')");
        const struct {
            int empresa;
            const char* balco;
            const char* data;
        } contas[] = {
            {1, "111111", "2013-01-15"}, {1, "111121", "2012-12-10"}, {1, "211111", "2013-02-01"},
            {2, "111111", nullptr},      {2, "311111", "2013-01-01"}, {100, "111199", "2013-01-31"},
        };
        for (const auto& c : contas)
            executa("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C, DT_INSERIR) VALUES (:E, :B, 'TITULO', 'D', :D)",
                    {{":E", c.empresa}, {":B", c.balco},
                     {":D", c.data ? QVariant(QDate::fromString(c.data, Qt::ISODate)) : QVariant()}});
        a.abre(db());
    }

    // "CONTA=data" das linhas que o filtro mostra, em ordem.
    QStringList visiveis()
    {
        QStringList l;
        // CONTA joins BALCO with the entity number, padded to at least two digits. For example,
        // 111111 of entity 1 gives 11111101 and 111199 of entity 100 gives 111199100. The result
        // is sorted, so the order of the filter does not matter.
        for (int i : a.filtro()->linhasVisiveis())
            l << a.lista()->texto(i, "CONTA") + u'=' + Iso(a.lista()->valor(i, "DT_INSERIR"));
        l.sort();
        return l;
    }
    QStringList banco()
    {
        QStringList l;
        // Shows the date and TITCO together, so a save can be checked for both the date edits and
        // the title edits.
        Consulta q = consulta("SELECT EMPRESA, BALCO, TITCO, DT_INSERIR FROM CONPLA_VORA ORDER BY EMPRESA, BALCO");
        for (q.primeiro(); !q.fim(); q.proximo())
            l << q.texto("EMPRESA") + u'/' + q.texto("BALCO") + u'=' + Iso(q.valor("DT_INSERIR")) + u'/' +
                     q.texto("TITCO");
        return l;
    }

    AcertoElencoContabil a;
    MensagensGravador msg;
};

TEST_F(ElencoContabil, FiltroPorPrefixoEDataPosterior)
{
    const struct {
        const char* conta;
        QDate data;
        QStringList esperado;
    } casos[] = {
        {"1111", QDate(), {"11111101=2013-01-15", "11111102=-", "11112101=2012-12-10", "111199100=2013-01-31"}},
        {"11111", QDate(), {"11111101=2013-01-15", "11111102=-"}},
        {"", QDate(2013, 1, 31), {"21111101=2013-02-01"}},
        {"1111", QDate(2013, 1, 14), {"11111101=2013-01-15", "111199100=2013-01-31"}},
        {"  ", QDate(),
         {"11111101=2013-01-15", "11111102=-", "11112101=2012-12-10", "111199100=2013-01-31", "21111101=2013-02-01",
          "31111102=2013-01-01"}},
        {"3", QDate(2013, 1, 1), {}},  // estritamente depois: o próprio dia não passa
    };
    // Each define replaces the previous prefix and date. A prefix of blanks shows everything. With
    // a date, only dates strictly after it pass, and rows without a date drop out: with
    // 2013-01-14, 11111102=- is gone.
    for (const auto& c : casos) {
        a.filtro()->define(QString::fromUtf8(c.conta), c.data);
        EXPECT_EQ(visiveis(), c.esperado) << c.conta << " " << c.data.toString().toStdString();
    }
}

TEST_F(ElencoContabil, AlterarTodasSoNasMostradasEEditarTitulo)
{
    a.filtro()->define(QStringLiteral("11111"), QDate());
    // Only the rows the filter shows get the date. These are 111111 of entities 1 and 2, matched
    // through CONTA 11111101 and 11111102, while 1/111121 keeps 2012-12-10.
    ASSERT_TRUE(a.alteraTodas(QDate(2013, 3, 1), a.filtro()->linhasVisiveis(), msg));
    ListaEditavel& l = *a.lista();
    // Título da conta 111121 da entidade 1 (fora do filtro) editado na grade.
    const int linha = l.procura("BALCO", "111121");
    ASSERT_TRUE(l.setData(l.index(linha, l.coluna("TITCO")), QStringLiteral("BANCO NOVO"), Qt::EditRole));
    // The title edit is accepted, but setData refuses the two-letter "DC" in D_C.
    EXPECT_FALSE(l.setData(l.index(linha, l.coluna("D_C")), QStringLiteral("DC"), Qt::EditRole));
    ASSERT_TRUE(a.salva(db(), msg));
    EXPECT_EQ(banco(), (QStringList{"1/111111=2013-03-01/TITULO", "1/111121=2012-12-10/BANCO NOVO",
                                    "1/211111=2013-02-01/TITULO", "2/111111=2013-03-01/TITULO",
                                    "2/311111=2013-01-01/TITULO", "100/111199=2013-01-31/TITULO"}));
}

TEST_F(ElencoContabil, CorrecaoDeJaneiroNumaTransacaoPropria)
{
    a.filtro()->define(QStringLiteral("2"), QDate());
    a.lista()->define(0, QStringLiteral("TITCO"), QStringLiteral("PENDENTE"));
    // The count is 3. Four rows have a date up to 31/01/2013, but 2/311111 already holds
    // 01/01/2013 and is not counted. The row without a date and the February row are left alone.
    EXPECT_EQ(a.corrigeJaneiro(db(), msg), 3);
    // The two lines of the message are joined by "\r".
    EXPECT_EQ(msg.textos(), QStringList{"Foi Corrigido as Datas Anteriores à 31/01/2013\r3 conta(s) alterada(s)."});
    // Até 31/01 (também de anos anteriores) vira 01/01/2013; 01/02 e sem data ficam.
    EXPECT_EQ(banco(), (QStringList{"1/111111=2013-01-01/TITULO", "1/111121=2013-01-01/TITULO",
                                    "1/211111=2013-02-01/TITULO", "2/111111=-/TITULO", "2/311111=2013-01-01/TITULO",
                                    "100/111199=2013-01-01/TITULO"}));
    // A lista foi relida sem filtro: a edição pendente se perdeu.
    EXPECT_EQ(a.filtro()->rowCount(), 6);
    EXPECT_FALSE(a.lista()->pendente());
    // commit fails when no transaction is active. That shows the correction closed its own
    // transaction.
    EXPECT_TRUE(db().commit() == false);  // nenhuma transação ficou aberta

    // Exercício que não é ano: erro, nada muda.
    msg.limpa();
    executa("UPDATE CADCLI SET MEXER = 'XX'");
    // A MEXER that is not a year makes the call return -1 with one Erro, before any date is
    // touched.
    EXPECT_EQ(a.corrigeJaneiro(db(), msg), -1);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
}

} // namespace
