// Acerto da referência de envio de programas, ações, unidades e fichas: cada caso do
// "Executar" com a mensagem certa e o banco alterado só quando deve; a pesquisa dos cadastros.
#include "apoio/apoio.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/AcertoInformacoes.h"

#include <gtest/gtest.h>

namespace {

// Actions 1SA2 and 2sa3 differ only in case for the search test. Unit 0201001 has two DESORC rows
// to check that the join does not repeat it. Ficha 17 has a date and ficha 18 does not.
class Acerto : public BaseTeste {
protected:
    void SetUp() override
    {
        BaseTeste::SetUp();
        executa("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Gestão Administrativa')");
        executa("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'Saúde')");
        executa("INSERT INTO PPATABPROGRAMAS (PROGRAMA, NOME, OBJETIVOS) VALUES ('0001', 'Gestão', 'Manter')");
        executa("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'Manutenção')");
        executa("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1SA2', 'Obra da Saúde')");
        executa("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2sa3', 'Posto de saúde')");
        executa("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0201001', 'Gabinete')");
        executa("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0202001', 'Secretaria')");
        executa("INSERT INTO DESORC (ID, CODLO) VALUES (1, '0201001')");
        executa("INSERT INTO DESORC (ID, CODLO) VALUES (2, '0201001')");
        executa("INSERT INTO DESDIS (FICHA, CATEC, DT_INSERIR) VALUES (17, '3.1.90.11.00', '01.01.2013')");
        executa("INSERT INTO DESDIS (FICHA, CATEC) VALUES (18, '3.3.90.39.00')");
    }

    // DT_INSERIR de cada linha das quatro tabelas, para ver o que mudou.
    QStringList datas()
    {
        QStringList l;
        const char* consultas[] = {
            "SELECT PROGRAMA AS K, DT_INSERIR FROM TABPROGRAMA ORDER BY 1",
            "SELECT PROJATIV AS K, DT_INSERIR FROM TABPROJATIV ORDER BY 1",
            "SELECT CODLO AS K, DT_INSERIR FROM TABUNIDADE ORDER BY 1",
            "SELECT FICHA AS K, DT_INSERIR FROM DESDIS ORDER BY 1",
        };
        for (const char* sql : consultas) {
            // The key is trimmed, so the expected "CHAVE=aaaa-mm-dd" text compares without
            // surrounding blanks.
            Consulta q = consulta(QString::fromLatin1(sql));
            for (q.primeiro(); !q.fim(); q.proximo())
                l << q.texto("K").trimmed() + u'=' + q.data("DT_INSERIR").toString(Qt::ISODate);
        }
        return l;
    }
};

// Each case snapshots the four tables, runs ExecutaAcerto once and expects exactly one message. A
// valid reference "MM.YYYY" becomes the first day of that month, for example "03.2013" becomes
// 2013-03-01. A wrong month, a slash or a blank reference fails with ERRO. Codes containing a
// quote are not rejected as input; they are simply not found, except the ficha, which must be
// numeric.
TEST_F(Acerto, CasosDoExecutar)
{
    const QString ATENCAO = QStringLiteral("ATENÇÃO");
    const QString ERRO = QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada");
    const QString OK = QStringLiteral("Operação Efetuada Com Sucesso!");
    using T = Mensagens::Tipo;
    const struct Caso {
        const char* nome;
        CadastroAcerto cadastro;
        QString codigo;
        QString referencia;
        ResultadoAcerto resultado;
        T tipo;
        QString mensagem;
        const char* mudou;  // "CHAVE=aaaa-mm-dd" alterada, ou vazio
    } casos[] = {
        {"referência vazia", CadastroAcerto::Programa, "0001", "", ResultadoAcerto::SemReferencia, T::Simples,
         "Selecione um Referência Antes de Executar ...", ""},
        {"código vazio (unidade)", CadastroAcerto::Unidade, "", "03.2013", ResultadoAcerto::SemCodigo, T::Simples,
         "Digite uma Unidade Antes de Executar ...", ""},
        {"código vazio (ficha)", CadastroAcerto::Ficha, "", "03.2013", ResultadoAcerto::SemCodigo, T::Simples,
         "Digite uma Ficha Antes de Executar ...", ""},
        {"programa inexistente", CadastroAcerto::Programa, "0099", "03.2013", ResultadoAcerto::NaoEncontrado,
         T::Informacao, "Programa Não Encontrada, Verifique a Existencia dessa Conta", ""},
        {"ação inexistente", CadastroAcerto::Acao, "9999", "03.2013", ResultadoAcerto::NaoEncontrado, T::Informacao,
         "Ação Não Encontrada, Verifique a Existencia dessa Conta", ""},
        {"ficha inexistente", CadastroAcerto::Ficha, "99", "03.2013", ResultadoAcerto::NaoEncontrado, T::Informacao,
         "Ficha Não Encontrada, Verifique a Existencia dessa Ficha", ""},
        {"programa válido", CadastroAcerto::Programa, "0001", "03.2013", ResultadoAcerto::Efetuado, T::Informacao, OK,
         "0001=2013-03-01"},
        {"ação válida", CadastroAcerto::Acao, "2001", "12.2012", ResultadoAcerto::Efetuado, T::Informacao, OK,
         "2001=2012-12-01"},
        {"unidade válida", CadastroAcerto::Unidade, "0202001", "07.2013", ResultadoAcerto::Efetuado, T::Informacao, OK,
         "0202001=2013-07-01"},
        {"ficha válida", CadastroAcerto::Ficha, "18", "04.2013", ResultadoAcerto::Efetuado, T::Informacao, OK,
         "18=2013-04-01"},
        {"mês 13", CadastroAcerto::Programa, "0001", "13.2013", ResultadoAcerto::Falhou, T::Informacao, ERRO, ""},
        {"barra no lugar do ponto", CadastroAcerto::Programa, "0001", "3/2013", ResultadoAcerto::Falhou, T::Informacao,
         ERRO, ""},
        {"referência só com brancos", CadastroAcerto::Acao, "2001", "  ", ResultadoAcerto::Falhou, T::Informacao, ERRO,
         ""},
        {"ficha não numérica", CadastroAcerto::Ficha, "ABC", "03.2013", ResultadoAcerto::Falhou, T::Informacao, ERRO, ""},
        {"ficha com aspa", CadastroAcerto::Ficha, "17' OR '1'='1", "03.2013", ResultadoAcerto::Falhou, T::Informacao,
         ERRO, ""},
        {"código com aspa", CadastroAcerto::Programa, "0001' OR PROGRAMA <> '", "03.2013",
         ResultadoAcerto::NaoEncontrado, T::Informacao, "Programa Não Encontrada, Verifique a Existencia dessa Conta", ""},
        {"código maior que a coluna", CadastroAcerto::Acao, "2001XYZ", "03.2013", ResultadoAcerto::NaoEncontrado,
         T::Informacao, "Ação Não Encontrada, Verifique a Existencia dessa Conta", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList antes = datas();
        MensagensGravador msg;
        EXPECT_EQ(ExecutaAcerto(db(), c.cadastro, c.codigo, c.referencia, msg), c.resultado);
        ASSERT_EQ(msg.itens.size(), 1);
        EXPECT_EQ(msg.itens[0].tipo, c.tipo);
        EXPECT_EQ(msg.itens[0].texto, c.mensagem);
        // Only Informacao messages are checked for the ATENÇÃO title. Simples messages are
        // compared by text alone.
        if (c.tipo == T::Informacao) {
            EXPECT_EQ(msg.itens[0].titulo, ATENCAO);
        }
        QStringList esperado = antes;
        // Every snapshot line that starts with "CHAVE=" is replaced by the changed value. For
        // example, "0001=2013-03-01" replaces the "0001=" line. So each key must appear in only
        // one of the four tables.
        if (*c.mudou) {
            const QString mudou = QString::fromUtf8(c.mudou);
            const QString chave = mudou.section(u'=', 0, 0) + u'=';
            for (QString& l : esperado)
                if (l.startsWith(chave))
                    l = mudou;
        }
        EXPECT_EQ(datas(), esperado);
    }
}

TEST_F(Acerto, ReferenciasDoExercicio)
{
    // Years 2007 through 2012 give the twelve "MM.YYYY" references, and 2006 and 2013 give none.
    EXPECT_EQ(ReferenciasExercicio(2010),
              (QStringList{"01.2010", "02.2010", "03.2010", "04.2010", "05.2010", "06.2010", "07.2010", "08.2010",
                           "09.2010", "10.2010", "11.2010", "12.2010"}));
    EXPECT_EQ(ReferenciasExercicio(2007).size(), 12);
    EXPECT_EQ(ReferenciasExercicio(2012).last(), QStringLiteral("12.2012"));
    EXPECT_TRUE(ReferenciasExercicio(2013).isEmpty());
    EXPECT_TRUE(ReferenciasExercicio(2006).isEmpty());

    executa("INSERT INTO CADCLI (CODCLI, MEXER) VALUES (1, '2013')");
    // The exercise year is read from CADCLI.MEXER.
    EXPECT_EQ(ExercicioBanco(db()), 2013);
}

// The search matches any part of the code, in either case. A quote, or a text longer than the
// code, finds nothing. For fichas the text is matched against CATEC, not the ficha number.
TEST_F(Acerto, PesquisaPorTrechoDoCodigoSemDistinguirMaiusculas)
{
    ModeloPesquisaCadastro m;
    const struct {
        CadastroAcerto cadastro;
        QString texto;
        QStringList codigos;
    } casos[] = {
        {CadastroAcerto::Acao, "sa", {"1SA2", "2sa3"}},
        {CadastroAcerto::Acao, "", {"1SA2", "2001", "2sa3"}},
        {CadastroAcerto::Acao, "'", {}},
        {CadastroAcerto::Acao, "uma busca bem maior que o código", {}},
        {CadastroAcerto::Programa, "01", {"0001"}},
        {CadastroAcerto::Unidade, "0201", {"0201001"}},  // a junção com DESORC não repete a unidade
        {CadastroAcerto::Ficha, "3.3.90", {"18"}},        // fichas: pela natureza (CATEC)
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const PesquisaCadastro p = DefinicaoPesquisa(c.cadastro);
        m.pesquisa(db(), p, c.texto);
        QStringList codigos;
        for (int i = 0; i < m.rowCount(); ++i)
            codigos << m.valor(i, p.coluna);
        // The codes are sorted because the test does not check the order of the model.
        codigos.sort();
        EXPECT_EQ(codigos, c.codigos);
    }
    // A grade mostra a data de envio atual de cada linha.
    m.pesquisa(db(), DefinicaoPesquisa(CadastroAcerto::Ficha), QStringLiteral("3.1"));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.colunas(), (QStringList{"FICHA", "CATEC", "DT_INSERIR"}));
    // Column 2 is DT_INSERIR, shown as dd/MM/yyyy.
    EXPECT_EQ(m.data(m.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("01/01/2013"));
}

} // namespace
