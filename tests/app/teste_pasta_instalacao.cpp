// A pasta da instalação pedida na abertura: sem VORA_DIR e sem vora.ini na pasta do programa
// (o programa do pacote, aberto pelo menu), a janela pede a pasta, confere que ela tem o
// vora.ini, lembra a escolha na configuração do usuário e o programa segue com ela.
#include "app/TfrmPastaInstalacao.h"
#include "config/CaminhoSistema.h"
#include "config/PastaInstalacao.h"
#include "siga/engine/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Uma variável de ambiente trocada enquanto o objeto vive.
class VariavelTrocada {
public:
    VariavelTrocada(const char* nome, const std::optional<QByteArray>& valor) : m_nome(nome)
    {
        if (qEnvironmentVariableIsSet(nome))
            m_antes = qgetenv(nome);
        if (valor)
            qputenv(nome, *valor);
        else
            qunsetenv(nome);
    }
    ~VariavelTrocada()
    {
        if (m_antes)
            qputenv(m_nome, *m_antes);
        else
            qunsetenv(m_nome);
    }

private:
    const char* m_nome;
    std::optional<QByteArray> m_antes;
};

}  // namespace

TEST(PastaInstalacao, JanelaConfereAPastaLembraESegue)
{
    QTemporaryDir temp;
    const QString raiz = temp.path() + QStringLiteral("/");
    const VariavelTrocada semVoraDir("VORA_DIR", std::nullopt);
    const VariavelTrocada config("XDG_CONFIG_HOME", QFile::encodeName(raiz + QStringLiteral("config")));
    ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("outra")));
    ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("demo")));
    {
        QFile ini(raiz + QStringLiteral("demo/vora.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[VORA]\r\nAno=2013\r\n");
    }

    // A pasta do executável dos testes não tem vora.ini: nada encontrado, a janela é pedida.
    const BuscaInstalacao antes = LocalizaInstalacao();
    ASSERT_TRUE(antes.pasta.isEmpty());
    MensagensGravador msg;
    TfrmPastaInstalacao j(antes, msg);
    j.show();
    EXPECT_TRUE(j.findChild<QLabel*>(QStringLiteral("lblExplica"))->text().contains(QStringLiteral("vora.ini")));
    EXPECT_FALSE(j.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Uma pasta sem o vora.ini é recusada com o motivo; a janela continua.
    j.edPasta()->setText(raiz + QStringLiteral("outra"));
    j.btnOK()->click();
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_TRUE(msg.itens[0].texto.contains(QStringLiteral("não tem o arquivo vora.ini"))) << msg.itens[0].texto.toStdString();
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(PastaInstalacaoEscolhida().isEmpty());

    // A da demonstração: aceita, lembrada na configuração do usuário, e vale dali em diante.
    j.edPasta()->setText(raiz + QStringLiteral("demo"));
    j.btnOK()->click();
    EXPECT_EQ(j.result(), int(QDialog::Accepted));
    EXPECT_EQ(msg.itens.size(), 1);
    EXPECT_TRUE(QFile::exists(raiz + QStringLiteral("config/siga-tcmba/siga-tcmba.conf")));
    EXPECT_EQ(PastaInstalacaoEscolhida(), raiz + QStringLiteral("demo/"));
    EXPECT_EQ(PastaInstalacao(), raiz + QStringLiteral("demo/"));
    EXPECT_EQ(CaminhoVoraIni(), raiz + QStringLiteral("demo/vora.ini"));
    EXPECT_TRUE(GarantePastaInstalacao(msg));  // na próxima abertura não pergunta
}
