// Relacionamento das entidades (TABEMPRESA.CODAUDESP) e o caminho do editor de texto.
#include "ApoioJanelas.h"
#include "db/Tdm.h"
#include "relacionamentos/Entidades.h"
#include "relacionamentos/janelas/TFSIGFISEntidade.h"
#include "siga/engine/Mensagens.h"
#include "utilitarios/CaminhoEditor.h"
#include "utilitarios/janelas/TfrmCaminhoNotas.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads TABEMPRESA.CODAUDESP for one company through the shared connection. A missing company
// gives "<sem linha>", while a NULL code comes back as empty text. That keeps "no row" apart from
// "no relationship".
QString CodigoNoBanco(InstalacaoTeste& inst, int empresa)
{
    Consulta q(Tdm::instancia().conexao(), QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :E"),
               {{QStringLiteral(":E"), empresa}});
    (void)inst;
    return q.vazia() ? QStringLiteral("<sem linha>") : TextoCodigo(q.valor(QStringLiteral("CODAUDESP")));
}

// Finds a company's row by linear scan and returns -1 when it is absent. The tests look rows up by
// company number instead of relying on load order.
int Linha(const ModeloEntidades& m, qint64 empresa)
{
    for (int i = 0; i < m.linhas().size(); ++i)
        if (m.linhas()[i].empresa == empresa)
            return i;
    return -1;
}

} // namespace

TEST(RelacionamentoEntidades, JanelaMostraAsColunasEGravaComOk)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    TFSIGFISEntidade j(msg);
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Relacionamento das Entidades Contábeis (VORA - SIGA)"));
    ModeloEntidades* m = j.modelo();
    // The test installation holds three companies, and each one is a row.
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Empresa"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Descrição da Unidade"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Código SIGA"));
    EXPECT_EQ(j.grade()->currentIndex().row(), 0);
    // Só o código é editável.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    // Rows cannot be added. The list comes only from TABEMPRESA.
    EXPECT_FALSE(m->insertRows(0, 1));
    // Cores: registro ímpar #EFEFE6, par #F7F7EF, selecionado #F7DE9C.
    EXPECT_EQ(j.grade()->palette().color(QPalette::Base), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(j.grade()->palette().color(QPalette::AlternateBase), QColor(0xF7, 0xF7, 0xEF));
    EXPECT_EQ(j.grade()->palette().color(QPalette::Highlight), QColor(0xF7, 0xDE, 0x9C));

    // Company 2 is the one edited here. The search test further down shows it starting with no
    // code.
    const int camara = Linha(*m, 2);
    ASSERT_GE(camara, 0);
    // Texto que não é número inteiro é recusado.
    for (const char* ruim : {"12a", "1.5", "abc", "99999999999"})
        EXPECT_FALSE(m->setData(m->index(camara, 2), QString::fromLatin1(ruim), Qt::EditRole)) << ruim;
    // Rejected text leaves no pending change behind.
    EXPECT_FALSE(m->pendente());

    // Digitado pelo editor da grade e gravado com "&OK" (o editor aberto é confirmado antes).
    j.grade()->setCurrentIndex(m->index(camara, 2));
    // edit() opens the delegate's QLineEdit as a child of the grid, which is how findChild reaches
    // it.
    j.grade()->edit(m->index(camara, 2));
    auto* editor = j.grade()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("1234"));
    // The typed text is still only in the open editor. The OK click must commit it to the model
    // before saving, or the database would keep the old code.
    j.botaoOk()->click();
    // Exactly one message is shown, and it is the success notice.
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].texto, QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(CodigoNoBanco(inst, 2), QStringLiteral("1234"));
    EXPECT_FALSE(m->pendente());
    EXPECT_TRUE(j.isVisible());  // OK grava e a janela continua aberta

    // Apagar o código desfaz o relacionamento (NULL no banco).
    EXPECT_TRUE(m->setData(m->index(camara, 2), QString(), Qt::EditRole));
    // salva saves directly, with no button involved. An empty code is written as NULL, which
    // CodigoNoBanco reports as an empty string.
    EXPECT_TRUE(j.salva());
    EXPECT_EQ(CodigoNoBanco(inst, 2), QString());
}

TEST(RelacionamentoEntidades, VoltarDescartaAsMudancas)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    {
        TFSIGFISEntidade j(msg);
        j.show();
        ModeloEntidades* m = j.modelo();
        ASSERT_TRUE(m->setData(m->index(Linha(*m, 1), 2), QStringLiteral("7777"), Qt::EditRole));
        EXPECT_TRUE(m->pendente());
        j.botaoVoltar()->click();
        // Voltar rejects the dialog. Leaving the block destroys it without saving, so company 1
        // keeps 1101 and no message is shown.
        EXPECT_EQ(j.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(CodigoNoBanco(inst, 1), QStringLiteral("1101"));
    EXPECT_TRUE(msg.itens.isEmpty());
}

TEST(RelacionamentoEntidades, GravacaoConfirmaSoQuandoNenhumaLinhaFalha)
{
    InstalacaoJanelas inst;
    ModeloEntidades m;
    QSqlDatabase db = Tdm::instancia().conexao();
    m.carrega(db);
    // Two valid edits are pending before the conflicting change below.
    ASSERT_TRUE(m.defineCodigo(Linha(m, 1), QStringLiteral("2001")));
    ASSERT_TRUE(m.defineCodigo(Linha(m, 3), QStringLiteral("2003")));
    EXPECT_EQ(m.linhasAlteradas(), 2);
    // Outro usuário mudou a entidade 3 depois da leitura: a linha não é mais a mesma.
    inst.executa(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 5555 WHERE EMPRESA = 3"));

    // The change to company 3 makes its row differ from what was loaded, so the save fails as a
    // whole. Company 1's valid change is not committed either, no transaction is left open, and
    // both edits stay pending.
    EXPECT_FALSE(m.salva(db));
    EXPECT_EQ(CodigoNoBanco(inst, 1), QStringLiteral("1101"));  // nada confirmado
    EXPECT_EQ(CodigoNoBanco(inst, 3), QStringLiteral("5555"));
    EXPECT_EQ(m.linhasAlteradas(), 2);  // as duas continuam pendentes
    EXPECT_FALSE(Tdm::instancia().emTransacao());

    // Recarregado e refeito, grava as duas juntas.
    m.carrega(db);
    EXPECT_FALSE(m.pendente());
    ASSERT_TRUE(m.defineCodigo(Linha(m, 1), QStringLiteral("2001")));
    ASSERT_TRUE(m.defineCodigo(Linha(m, 3), QStringLiteral("2003")));
    EXPECT_TRUE(m.salva(db));
    EXPECT_EQ(CodigoNoBanco(inst, 1), QStringLiteral("2001"));
    EXPECT_EQ(CodigoNoBanco(inst, 3), QStringLiteral("2003"));
}

TEST(RelacionamentoEntidades, PesquisaEmOrdemDeNome)
{
    InstalacaoJanelas inst;
    // The search model is ordered by name. Row 0 is the company with no code, and row 2 is company
    // 1 with 1101.
    ModeloPesquisaEmpresas m;
    m.abre(Tdm::instancia().conexao());
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.linha(0).nome, QStringLiteral("CAMARA MUNICIPAL"));
    EXPECT_EQ(m.linha(0).codaudesp, QString());
    EXPECT_EQ(m.linha(2).empresa, QStringLiteral("1"));
    EXPECT_EQ(m.linha(2).codaudesp, QStringLiteral("1101"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("SIGA"));
}

TEST(CaminhoNotas, GravaEMostraNaProximaAbertura)
{
    InstalacaoJanelas inst;
    MensagensGravador msg;
    {
        TfrmCaminhoNotas j(msg);
        j.show();
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
        EXPECT_EQ(j.edCaminho()->text(), QString());
        EXPECT_EQ(j.btnOK()->text(), QStringLiteral("&Salvar"));
        // The path contains a space, to check that it is stored and read back whole.
        j.edCaminho()->setText(QStringLiteral("/usr/bin/editor de texto"));
        j.btnOK()->click();
    }
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Simples);
    EXPECT_EQ(msg.itens[0].texto, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    // The editor parameter file sits in the installation's database folder.
    EXPECT_EQ(ArquivoParametrosEditor(), inst.pastaBanco() + QStringLiteral("TCMBAPARAM.ini"));
    EXPECT_EQ(LeCaminhoEditor(), QStringLiteral("/usr/bin/editor de texto"));

    // A second window reads the saved path when it is built.
    TfrmCaminhoNotas outra(msg);
    outra.show();
    EXPECT_EQ(outra.edCaminho()->text(), QStringLiteral("/usr/bin/editor de texto"));
}
