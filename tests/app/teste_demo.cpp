// A janela gera o mês da instalação de demonstração com os mesmos arquivos e bytes que a
// linha de comando.
#include "ApoioJanelas.h"
#include "vora-demo/VoraDemo.h"
#include "db/Tdm.h"
#include "siga/engine/Mensagens.h"
#include "siga/janelas/TfrmGeraArquivoTXT.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QMap<QString, QByteArray> Arquivos(const QString& pasta)
{
    QMap<QString, QByteArray> m;
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files)) {
        QFile a(f.filePath());
        if (a.open(QIODevice::ReadOnly))
            m.insert(f.fileName(), a.readAll());
    }
    return m;
}

// Variável de ambiente trocada enquanto o objeto existe.
class Ambiente {
public:
    Ambiente(const char* nome, const QByteArray& valor) : m_nome(nome)
    {
        if (qEnvironmentVariableIsSet(nome))
            m_anterior = qgetenv(nome);
        qputenv(nome, valor);
    }
    ~Ambiente()
    {
        if (m_anterior)
            qputenv(m_nome, *m_anterior);
        else
            qunsetenv(m_nome);
    }

private:
    const char* m_nome;
    std::optional<QByteArray> m_anterior;
};

} // namespace

TEST(Demonstracao, JanelaGeraOsMesmosBytesQueALinhaDeComando)
{
    QTemporaryDir tmp;
    OpcoesDemo opcoes;
    opcoes.pasta = tmp.filePath(QStringLiteral("demo"));
    const ResumoDemo demo = CriaInstalacaoDemo(opcoes);

    Ambiente voraDir("VORA_DIR", QFile::encodeName(demo.pasta));
    Ambiente relogio("SOURCE_DATE_EPOCH", "1364774400");  // 01/04/2013 00:00 UTC
    Tdm::instancia().usaBanco(QString());

    // A janela, com os campos que a demonstração deixou no TCEBAPARAM.INI.
    MensagensGravador msg;
    QMap<QString, QByteArray> daJanela;
    {
        TfrmGeraArquivoTXT janela(msg);
        janela.show();
        ASSERT_FALSE(janela.edPasta()->text().isEmpty());
        janela.edPasta()->setText(tmp.filePath(QStringLiteral("janela")) + QLatin1Char('/'));
        ASSERT_TRUE(GeraEEspera(janela, 100000));
        EXPECT_NE(janela.ultimoResultado(), ResultadoExecucao::Recusada) << msg.textos().join(u'|').toStdString();
        EXPECT_NE(janela.ultimoResultado(), ResultadoExecucao::Falhou) << msg.textos().join(u'|').toStdString();
        EXPECT_GT(janela.lvArquivos()->topLevelItemCount(), 0);
        daJanela = Arquivos(tmp.filePath(QStringLiteral("janela")));
        janela.close();
    }
    Tdm::instancia().usaBanco(QString());

    // A linha de comando, com os mesmos campos salvos (só a pasta muda).
    QProcess cli;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("VORA_DIR"), demo.pasta);
    amb.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1364774400"));
    cli.setProcessEnvironment(amb);
    cli.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"),
              {QStringLiteral("gerar"), QStringLiteral("--pasta"), tmp.filePath(QStringLiteral("cli")) + QLatin1Char('/')});
    ASSERT_TRUE(cli.waitForFinished(300000));
    const QMap<QString, QByteArray> daLinha = Arquivos(tmp.filePath(QStringLiteral("cli")));

    // A demonstração tem dados para os arquivos com fonte na suíte.
    EXPECT_GE(daJanela.size(), 10);
    EXPECT_EQ(daJanela.keys(), daLinha.keys()) << QString::fromUtf8(cli.readAllStandardError()).toStdString();
    for (auto it = daJanela.cbegin(); it != daJanela.cend(); ++it)
        EXPECT_TRUE(daLinha.value(it.key()) == it.value()) << it.key().toStdString();
}
