// Versão, ajuda e programas externos.
#include "ApoioJanelas.h"
#include "app/Ambiente.h"
#include "app/Aplicacao.h"
#include "siga/engine/Mensagens.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(Ambiente, VersaoProgramaEmQuatroPartesSemZeros)
{
    EXPECT_EQ(VersaoPrograma(), QStringLiteral("8.21.16.145"));
}

TEST(Ambiente, AjudaSemOArquivoSoAvisa)
{
    // Without a database, the installation only points VORA_DIR at an empty temporary folder, so
    // the help file is missing.
    InstalacaoTeste inst(false);
    ASSERT_FALSE(QFile::exists(inst.pasta() + QStringLiteral("VORA9.chm")));
    MensagensGravador msg;
    AbreAjuda(QStringLiteral("::/IDH_Topic2080.htm"), msg);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("Arquivo de Ajuda"));
    EXPECT_EQ(msg.itens[0].texto,
              QStringLiteral("O Arquivo de Ajuda do VORA 8.0 (VORA9.chm), \r\nNão foi Encontrado, Faça uma "
                             "Atualização do Item \"Arquivo de Ajuda do VORA 8.0\"."));
}

TEST(Ambiente, VisualizadorDeAjudaRecebeArquivoETopicoSeparados)
{
    // Um kchmviewer falso no PATH: o arquivo e a página vão como argumentos próprios.
    QTemporaryDir bin;
    // An empty script is enough, since the test only checks how the program is found and which
    // arguments it gets.
    const QString falso = bin.filePath(QStringLiteral("kchmviewer"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray pathAnterior = qgetenv("PATH");
    // Put first so the fake shadows any real viewer. PATH is restored right after the call, before
    // any assertion can end the test early.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + pathAnterior);
    // The path contains a space and the topic starts with "::"; the expected list has the topic
    // with the leading colon removed after -showPage and the file as its own last argument.
    const auto cmd = VisualizadorAjuda(QStringLiteral("/opt/vora 8/VORA9.chm"), QStringLiteral("::/IDH_Topic2080.htm"));
    qputenv("PATH", pathAnterior);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(cmd->programa, falso);
    EXPECT_EQ(cmd->argumentos, (QStringList{QStringLiteral("-showPage"), QStringLiteral("/IDH_Topic2080.htm"),
                                            QStringLiteral("/opt/vora 8/VORA9.chm")}));
}

TEST(Ambiente, ExecutaProgramaPassaCadaArgumentoInteiroSemShell)
{
    QTemporaryDir tmp;
    const QString saida = tmp.filePath(QStringLiteral("argv.txt"));
    // This marker file could only appear if a shell ran the $(touch ...) in the argument.
    const QString marca = tmp.filePath(QStringLiteral("injetado"));
    const QString script = CriaScriptArgumentos(tmp.filePath(QStringLiteral("bin")), saida);
    // Brancos, aspas e uma tentativa de comando no nome: tudo chega como um único argumento.
    const QString arquivo = tmp.filePath(QStringLiteral("pasta \"com\" 'aspas' $(touch %1); x/Fonte.txt")).arg(marca);
    ASSERT_TRUE(ExecutaPrograma(script, {arquivo}));
    // The program runs on its own, so the test waits up to 10 s. Because the script renames its
    // output into place, a non-empty file is already complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(saida).size() > 0; }, 10000));
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(linhas, QStringList{arquivo});
    EXPECT_FALSE(QFile::exists(marca));

    // Both an empty program name and a path that does not exist have to report failure.
    EXPECT_FALSE(ExecutaPrograma(QString(), {arquivo}));
    EXPECT_FALSE(ExecutaPrograma(tmp.filePath(QStringLiteral("nao-existe")), {}));
}

TEST(Ambiente, TextosDoQtEmPortugues)
{
    // Os diálogos do próprio Qt (arquivo, impressão, botões padrão) falam português.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm")))
        GTEST_SKIP() << "tradução do Qt não instalada (qt6-translations-l10n)";
    ASSERT_TRUE(CarregaTraducaoQt());
    // A second call also returns true: a translation that is already loaded counts as success.
    EXPECT_TRUE(CarregaTraducaoQt());  // uma vez só
    QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(caixa.button(QDialogButtonBox::Save)->text(), QStringLiteral("Salvar"));
}
