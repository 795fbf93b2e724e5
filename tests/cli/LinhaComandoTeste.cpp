// `siga-tcmba gerar` de ponta a ponta: o executável numa instalação de teste, cada código de saída.
#include "apoio/apoio.h"
#include "siga/engine/Parametros.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/TravaGeracao.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;
};

QByteArray pacote(const QByteArray& campos, const QByteArray& linhas) {
    return "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + campos +
           "</FIELDS><PARAMS/></METADATA><ROWDATA>" + linhas + "</ROWDATA></DATAPACKET>";
}

const QByteArray CAMPOS_CODIGO =
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"255\"/>";

class LinhaComando : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(saida.isValid());
        inst.executa("INSERT INTO CADCLI (CODCLI, MEXER, CLNT1) VALUES (1, '2013', 'MUNICIPIO DE TESTE')");
        inst.executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, NOME_AUTORID, CPF_AUTORID) "
                     "VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 123, 'MARIA DA SILVA', '123.456.789-09')");
        escreve(ARQ_FONTE_RECURSO, pacote(CAMPOS_CODIGO, ""));
        escreve(ARQ_ESP_DESPESA, pacote(CAMPOS_CODIGO, ""));
        escreve(ARQ_ESP_RECEITA, pacote(CAMPOS_CODIGO, ""));
        escreve(ARQ_PLANO_CONTAS,
                pacote(CAMPOS_CODIGO + "<FIELD attrname=\"SEQ\" fieldtype=\"i4\"/>"
                                       "<FIELD attrname=\"TIPO\" fieldtype=\"string\" WIDTH=\"1\"/>",
                       "<ROW ANO=\"2012\" CODIGO=\"1.1.1.1.1.02\" DESCRICAO=\"Bancos\" SEQ=\"40\" TIPO=\"S\"/>"));
    }

    void escreve(const char* nome, const QByteArray& bytes) {
        QFile f(inst.pastaTabdef() + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    Resultado roda(const QStringList& argumentos, const std::function<void(QProcessEnvironment&)>& ajusta = {}) {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("VORA_DIR", inst.pasta());
        amb.insert("SOURCE_DATE_EPOCH", "1364826896");  // 01/04/2013 14:34:56 UTC
        amb.insert("LC_ALL", "C.UTF-8");
        if (ajusta) ajusta(amb);
        p.setProcessEnvironment(amb);
        p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), argumentos);
        Resultado r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            return r;
        }
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.saida = QString::fromUtf8(p.readAllStandardOutput());
        r.erros = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QStringList basicos() const {
        return {"gerar", "--mes", "3", "--entidade", "1", "--pasta", saida.path(), "--grupos", "BAS"};
    }

    InstalacaoTeste inst;
    QTemporaryDir saida;
};

}  // namespace

TEST_F(LinhaComando, AjudaEVersao) {
    const Resultado ajuda = roda({"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    for (const char* trecho : {"--mes", "--entidade", "--unidade", "--responsavel", "--cpf", "--ato", "--mandato",
                               "--pasta", "--grupos", "--arquivos", "--somente-preenchidos", "--json", "VORA_DIR",
                               "TCEBAPARAM.INI", "Códigos de saída"})
        EXPECT_TRUE(ajuda.saida.contains(QString::fromUtf8(trecho))) << trecho;
    // Depois do comando, a ajuda dele: gerar com as suas opções, importar-xls com a sua.
    const Resultado gerar = roda({"gerar", "--help"});
    EXPECT_EQ(gerar.codigo, 0);
    EXPECT_TRUE(gerar.saida.startsWith("Uso: siga-tcmba gerar")) << gerar.saida.toStdString();
    for (const char* trecho : {"--mes", "--entidade", "--pasta", "--json", "Códigos de saída", "VORA_DIR"})
        EXPECT_TRUE(gerar.saida.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_FALSE(gerar.saida.contains("importar-xls ARQUIVO")) << gerar.saida.toStdString();
    const Resultado importar = roda({"importar-xls", "--help"});
    EXPECT_EQ(importar.codigo, 0) << importar.erros.toStdString();
    EXPECT_TRUE(importar.saida.startsWith("Uso: siga-tcmba importar-xls ARQUIVO [--pasta DIR]")) << importar.saida.toStdString();
    EXPECT_TRUE(importar.saida.contains("ESP_RECEITA_2012_BA.XML"));
    EXPECT_FALSE(importar.saida.contains("--mes")) << importar.saida.toStdString();
    const Resultado versao = roda({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_EQ(versao.saida, QStringLiteral("siga-tcmba " SIGA_VERSAO "\n"));
}

// As mensagens do analisador de opções chegam em português, nos dois comandos.
TEST_F(LinhaComando, OpcaoErradaExplicadaEmPortugues) {
    const struct {
        QStringList argumentos;
        const char* trecho;
    } casos[] = {
        {{"gerar", "--mes"}, "falta o valor da opção --mes"},
        {{"gerar", "--json=sim"}, "a opção --json não aceita valor"},
        {{"importar-xls", "--pasta"}, "falta o valor da opção --pasta"},
        {{"importar-xls", "receita.xls", "--mes", "03"}, "Opção desconhecida: mes"},
    };
    for (const auto& c : casos) {
        const Resultado r = roda(c.argumentos);
        EXPECT_EQ(r.codigo, 2) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.trecho))) << r.erros.toStdString();
        for (const char* ingles : {"Unknown", "Missing", "Unexpected", "after"})
            EXPECT_FALSE(r.erros.contains(ingles)) << r.erros.toStdString();
    }
}

TEST_F(LinhaComando, GeracaoSemErrosSai0ComATabela) {
    const Resultado r = roda(basicos());
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList linhas = r.saida.split('\n');
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith("Arquivo "));
    for (const char* coluna : {"Tipo de Arquivo", "Registros", "Data", "Tamanho", "Status"})
        EXPECT_TRUE(linhas[0].contains(coluna)) << coluna;
    EXPECT_TRUE(linhas[2].startsWith("Cargo.txt")) << linhas[2].toStdString();
    EXPECT_TRUE(linhas[2].contains(QStringLiteral("Cadastro/Cargos")));
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("Nenhuma Informação Encontrada")));
    EXPECT_TRUE(linhas[3].startsWith("ContaCont.txt"));
    const QString pasta = QDir::toNativeSeparators(QFileInfo(saida.path()).absoluteFilePath()) + QDir::separator();
    EXPECT_TRUE(r.saida.endsWith(QStringLiteral("Operação Concluida com Sucesso!\n\nArquivos Gerados em: ") + pasta +
                                 "\n"))
        << r.saida.toStdString();
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();  // sem terminal, sem barra de progresso

    // Como a janela: os campos usados ficam no TCEBAPARAM.INI, o responsável vem da entidade.
    const ParametrosGeracao salvo = LeParametros(inst.pastaBanco() + "TCEBAPARAM.INI");
    EXPECT_EQ(salvo.mes, QStringLiteral("03 - Março"));
    EXPECT_EQ(salvo.entidade, "1");
    EXPECT_EQ(salvo.unidade, "123");
    EXPECT_EQ(salvo.nomeEntidade, "PREFEITURA MUNICIPAL DE TESTE");
    EXPECT_EQ(salvo.responsavel, "MARIA DA SILVA");
    EXPECT_EQ(salvo.cpf, "12345678909");
    EXPECT_EQ(salvo.pasta, pasta);

    // A segunda geração usa o que ficou salvo.
    const Resultado deNovo = roda({"gerar", "--grupos", "bas", "--arquivos", "cargo"});
    EXPECT_EQ(deNovo.codigo, 0) << deNovo.erros.toStdString();
    EXPECT_TRUE(deNovo.saida.contains("Cargo.txt"));
    EXPECT_FALSE(deNovo.saida.contains("ContaCont.txt"));
}

TEST_F(LinhaComando, ErrosDeDadosSai1ComOLog) {
    // Subconta bancária de uma conta 1111 sem agência, usada pela primeira vez em março.
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, CODIGO_TCE, SEQ_TCE) "
                 "VALUES ('11111020001', 'BANCO DO BRASIL', 'A', 'D', '1.1.1.1.1.02', '40')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '11111020001', '2013-03-05')");
    inst.executa("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO_TCE, NOME_COMPLETO) "
                 "VALUES ('12345', '001', NULL, '11111020001', 'BB MOVIMENTO')");
    const Resultado r = roda(basicos());
    ASSERT_EQ(r.codigo, 1) << r.erros.toStdString() << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains("COM ERROS!"));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Log de Erros (1):")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("INFORMAÇÃO DE AGENCIA INVÁLIDO")));
    // Sem botão no terminal: a última linha diz onde está o log.
    const QString fimComErros = "Arquivos Gerados Com Erro! O log de erros está em " + inst.pasta() + "LOG_ERROS.XML.";
    EXPECT_TRUE(r.saida.endsWith(fimComErros + "\n")) << r.saida.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(saida.path()).filePath("ContaCont.txt")));
    EXPECT_TRUE(QFileInfo::exists(inst.pasta() + "LOG_ERROS.XML"));

    const Resultado j = roda(basicos() << "--json");
    ASSERT_EQ(j.codigo, 1);
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(j.saida.toUtf8(), &erro);
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << j.saida.toStdString();
    const QJsonObject o = doc.object();
    EXPECT_EQ(o["resultado"].toString(), "com_erros");
    EXPECT_EQ(o["codigo"].toInt(), 1);
    ASSERT_EQ(o["arquivos"].toArray().size(), 2);
    const QJsonObject conta = o["arquivos"].toArray()[1].toObject();
    EXPECT_EQ(conta["arquivo"].toString(), "ContaCont.txt");
    EXPECT_EQ(conta["codigoStatus"].toString(), "2");
    EXPECT_EQ(conta["registros"].toInt(), 4);  // a conta e a sua subconta bancária
    ASSERT_EQ(o["erros"].toArray().size(), 1);
    EXPECT_EQ(o["erros"].toArray()[0].toObject()["tipo"].toString(), "CONTA CONTABIL");
    EXPECT_EQ(o["mensagem"].toString(), fimComErros);
    // Bytes e caminho completo ao lado do tamanho em texto.
    const QString caminhoConta = QDir(saida.path()).filePath("ContaCont.txt");
    EXPECT_EQ(conta["caminho"].toString(), caminhoConta);
    EXPECT_EQ(conta["bytes"].toInteger(), QFileInfo(caminhoConta).size());
    EXPECT_GT(conta["bytes"].toInteger(), 0);

    // A forma de um traço é a mesma opção, e um valor "--json" de outra opção não liga o JSON.
    const Resultado umTraco = roda(basicos() << "-json");
    ASSERT_EQ(umTraco.codigo, 1);
    EXPECT_TRUE(QJsonDocument::fromJson(umTraco.saida.toUtf8()).isObject()) << umTraco.saida.toStdString();
    const Resultado comoValor = roda(basicos() << "--ato" << "--json");
    ASSERT_EQ(comoValor.codigo, 1);
    EXPECT_TRUE(comoValor.saida.contains("COM ERROS!")) << comoValor.saida.toStdString();
}

TEST_F(LinhaComando, RecusasSaem2ComAMensagem) {
    inst.executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA SEM UNIDADE')");
    struct Caso {
        QStringList extra;
        QString trecho;  // na saída de erros
    };
    const Caso casos[] = {
        {{"--mes", "13"}, QStringLiteral("Mês inválido")},
        {{"--mes", "3x"}, QStringLiteral("Mês inválido")},
        {{"--grupos", "BAS,XYZ"}, QStringLiteral("Grupo desconhecido")},
        {{"--arquivos", "NAOEXISTE.TXT"}, QStringLiteral("Arquivo desconhecido")},
        {{"--unidade", "12 OR 1=1"}, QStringLiteral("Unidade Gestora")},
        {{"--entidade", "1;DROP"}, QStringLiteral("Entidade Contábil")},
        {{"--entidade", "99"}, QStringLiteral("não foi encontrada")},
        {{"--entidade", "2"}, QStringLiteral("Antes de Gerar os Arquivos Certifique-se")},
        {{"--mandato", "31/02/2013"}, QStringLiteral("mandato inválida")},
        {{"--pasta", saida.path() + "/a/b"}, QStringLiteral("Caminho Inválido!")},
        // Um arquivo no lugar da pasta: diz que é um arquivo (era "sem permissão").
        {{"--pasta", inst.pasta() + "vora.ini"}, QStringLiteral("O caminho é um arquivo, não uma pasta.")},
        {{"--opcao-que-nao-existe"}, QStringLiteral("Opção desconhecida")},
        {{"--mes"}, QStringLiteral("Opção inválida")},
        {{"--cpf", "123.456.789-00"}, QStringLiteral("CPF inválido")},
        {{"--arquivos", "ORGAO"}, QStringLiteral("Nenhum arquivo a gerar")},  // ORGAO não é do grupo BAS
        {{"--somente-preenchidos=talvez"}, QStringLiteral("Valor inválido para --somente-preenchidos")},
        {{"--somente-preenchidos", "--todos"}, QStringLiteral("não os dois")},
        // Não cabe nos 4 dígitos dos arquivos (era gravada como 1234 sem aviso).
        {{"--unidade", "12345"}, QStringLiteral("não cabe no campo de 4 dígitos")},
        // Transbordava para a entidade 0.
        {{"--entidade", "99999999999999999999"}, QStringLiteral("grande demais")},
        // Gravaria numa pasta e guardaria outro nome no TCEBAPARAM.INI.
        {{"--pasta", saida.path() + "/a\nb"}, QStringLiteral("caractere de controle")},
    };
    for (const Caso& c : casos) {
        const Resultado r = roda(basicos() << c.extra);
        EXPECT_EQ(r.codigo, 2) << c.extra.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.trecho)) << c.extra.join(' ').toStdString() << ": " << r.erros.toStdString();
    }
    // Nada foi gerado nem salvo.
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(inst.pastaBanco() + "TCEBAPARAM.INI"));
}

TEST_F(LinhaComando, ComandoErradoOuAusenteSai2SemAbrirAJanela) {
    // Um comando com erro de digitação ou opções sem "gerar" explicam o que falta, sem abrir a janela.
    const struct {
        QStringList argumentos;
        QString trecho;
    } casos[] = {
        {{"gera", "--mes", "03"}, QStringLiteral("Comando desconhecido: \"gera\". Comandos: gerar")},
        {{"--mes", "03"}, QStringLiteral("Falta o comando gerar")},
        {{"gerar", "03"}, QStringLiteral("Argumento desconhecido: 03")},
    };
    for (const auto& c : casos) {
        const Resultado r = roda(c.argumentos);
        EXPECT_EQ(r.codigo, 2) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.trecho)) << r.erros.toStdString();
    }
}

// Sem VORA_DIR e sem vora.ini na pasta do programa: vale a pasta escolhida antes na janela (na
// configuração do usuário); sem ela, a mensagem diz onde procurou e como definir VORA_DIR.
TEST_F(LinhaComando, SemVoraDirUsaAPastaEscolhidaOuDizOndeProcurou) {
    QTemporaryDir config;
    const auto semVoraDir = [&](QProcessEnvironment& amb) {
        amb.remove("VORA_DIR");
        amb.insert("XDG_CONFIG_HOME", config.path());
    };
    const Resultado falta = roda(basicos(), semVoraDir);
    EXPECT_EQ(falta.codigo, 3);
    for (const char* trecho : {"variável VORA_DIR: não definida", "pasta do programa: ", "(sem vora.ini)",
                               "pasta escolhida antes na janela: nenhuma", "Defina VORA_DIR"})
        EXPECT_TRUE(falta.erros.contains(QString::fromUtf8(trecho))) << trecho << "\n" << falta.erros.toStdString();

    ASSERT_TRUE(QDir().mkpath(config.path() + "/siga-tcmba"));
    QFile conf(config.path() + "/siga-tcmba/siga-tcmba.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Instalacao]\nPasta=" + inst.pasta().toUtf8() + "\n");
    conf.close();
    const Resultado r = roda(basicos(), semVoraDir);
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst.pasta() + "LOG_ERROS.XML"));
}

TEST_F(LinhaComando, SomentePreenchidosLigaEDesliga) {
    const struct {
        QStringList extra;
        bool listaVazios;
    } casos[] = {
        {{"--somente-preenchidos"}, false}, {{"--somente-preenchidos=nao"}, true}, {{"--somente-preenchidos=sim"}, false},
        {{"--todos"}, true},                {{"--somente-preenchidos=0"}, true},
    };
    for (const auto& c : casos) {
        const Resultado r = roda(basicos() << c.extra);
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        // Cargo.txt não tem fonte de dados: sai "sem informação".
        EXPECT_EQ(r.saida.contains("Cargo.txt"), c.listaVazios) << c.extra.join(' ').toStdString();
        EXPECT_EQ(LeParametros(inst.pastaBanco() + "TCEBAPARAM.INI").somentePreenchidos, !c.listaVazios);
    }
}

TEST_F(LinhaComando, VerificacaoPreviaSai2) {
    inst.executa("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (7, 'S', '2013-03-31')");
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\n")));
    EXPECT_TRUE(r.saida.isEmpty());

    const Resultado j = roda(basicos() << "--json");
    EXPECT_EQ(j.codigo, 2);
    const QJsonObject o = QJsonDocument::fromJson(j.saida.toUtf8()).object();
    EXPECT_EQ(o["resultado"].toString(), "recusada");
    EXPECT_TRUE(o["mensagem"].toString().startsWith(QStringLiteral("Foram encontrados alguns pagamentos")));
    EXPECT_TRUE(o["arquivos"].toArray().isEmpty());
}

TEST_F(LinhaComando, FalhaDeGravacaoSai3NomeandoOArquivo) {
    // Uma pasta com o nome do arquivo impede apagar e gravar ContaCont.txt.
    ASSERT_TRUE(QDir(saida.path()).mkdir("ContaCont.txt"));
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.contains("ContaCont.txt")) << r.erros.toStdString();
    // A tabela mostra o que foi feito até a falha, e o arquivo que falhou não fica "Sendo Preenchido".
    EXPECT_TRUE(r.saida.contains("Cargo.txt"));
    EXPECT_FALSE(r.saida.contains("Sendo Preenchido")) << r.saida.toStdString();
}

TEST_F(LinhaComando, BancoInexistenteSai3) {
    inst.gravaIni("Ano", "2099");
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Base de Dados do sistema não encontrada"))) << r.erros.toStdString();
    const Resultado j = roda(basicos() << "--json");
    EXPECT_EQ(j.codigo, 3);
    EXPECT_EQ(QJsonDocument::fromJson(j.saida.toUtf8()).object()["resultado"].toString(), "falhou");
}

namespace {

// Um tmpfs minúsculo, já cheio: toda gravação nele falha com ENOSPC. Só onde montar funciona
// (root num contêiner que permite); senão o teste diz por que pulou.
class TmpfsCheio {
public:
    explicit TmpfsCheio(bool cheio = true) {
        if (!m_base.isValid()) return;
        m_ponto = m_base.path() + "/cheio";
        QDir().mkpath(m_ponto);
        if (::mount("tmpfs", QFile::encodeName(m_ponto).constData(), "tmpfs", 0, "size=12k") != 0) {
            m_motivo = QStringLiteral("não foi possível montar um tmpfs (%1)").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_montado = true;
        if (cheio) enche();
    }
    void enche() {
        QFile enche(m_ponto + "/.enche");
        if (enche.open(QIODevice::WriteOnly)) {
            const QByteArray bloco(1024, 'x');
            while (enche.write(bloco) == bloco.size() && enche.flush()) {
            }
        }
    }
    ~TmpfsCheio() {
        if (m_montado) ::umount2(QFile::encodeName(m_ponto).constData(), MNT_DETACH);
    }
    bool montado() const { return m_montado; }
    QString motivo() const { return m_motivo; }
    QString pasta() const { return m_ponto; }

private:
    QTemporaryDir m_base;
    QString m_ponto;
    QString m_motivo = QStringLiteral("sem pasta temporária");
    bool m_montado = false;
};

QStringList TodosArquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

// Disco cheio de verdade: código 3, a causa na mensagem, nenhum arquivo com o nome final (antes
// saíam arquivos de 0 byte listados como "Gerado com Sucesso").
TEST_F(LinhaComando, DiscoCheioSai3ComACausa) {
    TmpfsCheio cheio;
    if (!cheio.montado()) GTEST_SKIP() << cheio.motivo().toStdString();
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, CODIGO_TCE, SEQ_TCE) "
                 "VALUES ('11111020001', 'BANCO DO BRASIL', 'A', 'D', '1.1.1.1.1.02', '40')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '11111020001', '2013-03-05')");
    inst.executa("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO_TCE, NOME_COMPLETO) "
                 "VALUES ('12345', '001', '1234', '11111020001', 'BB MOVIMENTO')");
    const Resultado r = roda({"gerar", "--mes", "3", "--entidade", "1", "--pasta", cheio.pasta(), "--grupos", "BAS"});
    EXPECT_EQ(r.codigo, 3) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Erro ao gerar o arquivo"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("não há espaço livre no disco"))) << r.erros.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("Gerado com Sucesso"))) << r.saida.toStdString();
    EXPECT_EQ(TodosArquivos(cheio.pasta()), QStringList{".enche"});
}

// TCEBAPARAM.INI num disco cheio: a gravação falha com a causa e o arquivo anterior fica inteiro
// (antes ficava com 0 byte e a geração seguinte era recusada por falta do responsável).
TEST_F(LinhaComando, IniNoDiscoCheioFicaComOConteudoAnterior) {
    TmpfsCheio outro(false);
    if (!outro.montado()) GTEST_SKIP() << outro.motivo().toStdString();
    // Um INI gravado antes de o disco encher.
    ParametrosGeracao p;
    p.responsavel = QStringLiteral("MARIA");
    GravaParametros(outro.pasta() + "/TCEBAPARAM.INI", p);
    const QByteArray antes = [&] {
        QFile f(outro.pasta() + "/TCEBAPARAM.INI");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(antes.contains("NOME=MARIA"));
    outro.enche();
    p.responsavel = QStringLiteral("JOAO DA SILVA SAURO");
    try {
        GravaParametros(outro.pasta() + "/TCEBAPARAM.INI", p);
        FAIL() << "o disco cheio passou como sucesso";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("não há espaço livre no disco"))) << e.texto().toStdString();
    }
    QFile f(outro.pasta() + "/TCEBAPARAM.INI");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(TodosArquivos(outro.pasta()), (QStringList{".enche", "TCEBAPARAM.INI"}));
}

namespace {

// O executável lançado direto (posix_spawn), sem saída, com o ambiente dado.
class Lancamento {
public:
    explicit Lancamento(const QProcessEnvironment& amb) {
        for (const QString& v : amb.toStringList()) m_variaveis << v.toLocal8Bit();
        for (QByteArray& v : m_variaveis) m_envp.push_back(v.data());
        m_envp.push_back(nullptr);
    }
    pid_t lanca(const QList<QByteArray>& argumentos) {
        std::vector<QByteArray> args = {QByteArray(SIGA_BINARIO_DIR "/siga-tcmba")};
        for (const QByteArray& a : argumentos) args.push_back(a);
        std::vector<char*> argv;
        for (QByteArray& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), m_envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&acoes);
        return pid;
    }

private:
    QList<QByteArray> m_variaveis;
    std::vector<char*> m_envp;
};

// Nome e conteúdo de cada arquivo da pasta, ocultos inclusive.
QMap<QString, QByteArray> Conteudo(const QString& pasta) {
    QMap<QString, QByteArray> m;
    for (const QString& nome : TodosArquivos(pasta)) {
        QFile f(pasta + "/" + nome);
        m[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegível>");
    }
    return m;
}

}  // namespace

// Ctrl+C ou SIGTERM em qualquer momento, inclusive enquanto o banco abre: sempre 130 ou 143,
// sem queda, e a pasta como estava, com os arquivos do mês anterior (antes uma parada no meio
// deixava arquivos de dois meses lado a lado). Se a geração terminou antes do sinal, todos os
// arquivos estão completos.
TEST_F(LinhaComando, SinalSempreSaiComOCodigoDoSinal) {
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("VORA_DIR", inst.pasta());
    amb.insert("LC_ALL", "C.UTF-8");
    Lancamento lancamento(amb);

    for (const int sinal : {SIGINT, SIGTERM}) {
        for (const int atrasoMs : {0, 5, 20, 40, 80, 150, 300}) {
            SCOPED_TRACE(QStringLiteral("sinal %1 após %2 ms").arg(sinal).arg(atrasoMs).toStdString());
            QTemporaryDir pasta;
            for (const char* nome : {"ContaCont.txt", "Empenho.txt"}) {
                QFile f(pasta.path() + "/" + nome);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("fevereiro\r\n");
            }
            const QMap<QString, QByteArray> antes = Conteudo(pasta.path());
            const pid_t pid =
                lancamento.lanca({"gerar", "--mes", "3", "--entidade", "1", "--pasta", QFile::encodeName(pasta.path())});
            ASSERT_GT(pid, 0);
            ::usleep(useconds_t(atrasoMs) * 1000);
            const bool entregue = ::kill(pid, sinal) == 0;
            int estado = 0;
            ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
            if (WIFSIGNALED(estado)) {
                // Só antes de o main instalar a vigia: o padrão do sinal, nunca uma queda.
                EXPECT_EQ(WTERMSIG(estado), sinal);
                EXPECT_EQ(Conteudo(pasta.path()), antes);
                continue;
            }
            ASSERT_TRUE(WIFEXITED(estado));
            // Uma geração pequena pode terminar antes de um sinal tardio chegar: então sai com o
            // código da geração (0 ou 1) e todos os arquivos completos; nos primeiros instantes
            // (banco abrindo) o código é sempre o do sinal.
            const int codigo = WEXITSTATUS(estado);
            const bool terminouAntes = atrasoMs >= 80 && (codigo == 0 || codigo == 1);
            if (entregue && !terminouAntes) {
                EXPECT_EQ(codigo, 128 + sinal);
                EXPECT_EQ(Conteudo(pasta.path()), antes);
                continue;
            }
            for (const QString& nome : TodosArquivos(pasta.path())) {
                EXPECT_TRUE(nome.endsWith(".txt")) << nome.toStdString();
                QFile f(pasta.path() + "/" + nome);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const QList<QByteArray> linhas = f.readAll().split('\n');
                ASSERT_GE(linhas.size(), 2) << nome.toStdString();
                EXPECT_TRUE(linhas[linhas.size() - 2].startsWith('9')) << nome.toStdString();
            }
        }
    }
}

// Uma tarefa em segundo plano de um script começa com SIGINT ignorado: ele continua ignorado a
// geração inteira, em qualquer momento (antes valia ou não conforme o instante); SIGTERM para.
TEST_F(LinhaComando, SigintIgnoradoAoIniciarContinuaIgnorado) {
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("VORA_DIR", inst.pasta());
    amb.insert("LC_ALL", "C.UTF-8");
    Lancamento lancamento(amb);
    const struct {
        int sinal;
        int atrasoMs;
    } casos[] = {{SIGINT, 0}, {SIGINT, 5}, {SIGINT, 20}, {SIGINT, 50}, {SIGINT, 150}, {SIGTERM, 20}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("sinal %1 após %2 ms").arg(c.sinal).arg(c.atrasoMs).toStdString());
        QTemporaryDir pasta;
        // O filho herda o ignorado, como de um "comando &" do shell.
        struct sigaction ignora {}, anterior {};
        ignora.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &ignora, &anterior);
        const pid_t pid = lancamento.lanca(
            {"gerar", "--mes", "3", "--entidade", "1", "--grupos", "BAS", "--pasta", QFile::encodeName(pasta.path())});
        ::sigaction(SIGINT, &anterior, nullptr);
        ASSERT_GT(pid, 0);
        ::usleep(useconds_t(c.atrasoMs) * 1000);
        ::kill(pid, c.sinal);
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        if (c.sinal == SIGINT) {
            ASSERT_TRUE(WIFEXITED(estado)) << "morto pelo sinal " << WTERMSIG(estado);
            EXPECT_EQ(WEXITSTATUS(estado), 0);
        } else if (WIFEXITED(estado)) {
            EXPECT_TRUE(WEXITSTATUS(estado) == 143 || WEXITSTATUS(estado) == 0) << WEXITSTATUS(estado);
        } else {
            EXPECT_EQ(WTERMSIG(estado), SIGTERM);
        }
    }
}

// Disco cheio no meio da geração de março: os arquivos de fevereiro continuam na pasta, byte
// a byte (antes cada arquivo era apagado quando a sua geração começava).
TEST_F(LinhaComando, DiscoCheioDeixaOsArquivosDoMesAnterior) {
    TmpfsCheio disco(false);
    if (!disco.montado()) GTEST_SKIP() << disco.motivo().toStdString();
    for (const char* nome : {"Cargo.txt", "ContaCont.txt"}) {
        QFile f(disco.pasta() + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fevereiro\r\n");
    }
    disco.enche();
    const QMap<QString, QByteArray> antes = Conteudo(disco.pasta());
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, CODIGO_TCE, SEQ_TCE) "
                 "VALUES ('11111020001', 'BANCO DO BRASIL', 'A', 'D', '1.1.1.1.1.02', '40')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '11111020001', '2013-03-05')");
    const Resultado r = roda({"gerar", "--mes", "3", "--entidade", "1", "--pasta", disco.pasta(), "--grupos", "BAS"});
    EXPECT_EQ(r.codigo, 3) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("não há espaço livre no disco"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("ficou como estava"))) << r.erros.toStdString();
    EXPECT_EQ(Conteudo(disco.pasta()), antes);
}

// Uma geração em andamento trava a pasta de saída e a instalação: a segunda é recusada antes
// de gravar qualquer coisa. A trava de um processo que morreu é tomada.
TEST_F(LinhaComando, SegundaGeracaoNaMesmaPastaERecusada) {
    {
        TravaGeracao outra;
        ASSERT_TRUE(outra.adquire({saida.path()}).isEmpty());
        const Resultado r = roda(basicos());
        EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QStringLiteral("está em uso por outra geração"))) << r.erros.toStdString();
        EXPECT_EQ(TodosArquivos(saida.path()), QStringList{TravaGeracao::NomeArquivo()});
        EXPECT_FALSE(QFileInfo::exists(inst.pastaBanco() + "TCEBAPARAM.INI"));
    }
    {
        TravaGeracao instalacao;
        ASSERT_TRUE(instalacao.adquire({inst.pasta()}).isEmpty());
        const Resultado r = roda(basicos());
        EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QDir::toNativeSeparators(QFileInfo(inst.pasta()).canonicalFilePath())))
            << r.erros.toStdString();
    }
    // Arquivo de trava de um processo morto (sem flock): a geração segue e o arquivo some no fim.
    QFile velha(saida.path() + "/" + TravaGeracao::NomeArquivo());
    ASSERT_TRUE(velha.open(QIODevice::WriteOnly));
    velha.write("999999\n");
    velha.close();
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(velha.fileName()));
}

// Outro programa com o banco aberto: a mensagem do sistema e, na linha seguinte, o banco e o
// motivo ("em uso por outro programa"), sem a senha.
TEST_F(LinhaComando, BancoEmUsoDizPorque) {
    BancoTeste aberto(inst.pastaBanco());  // copia de novo e abre neste processo
    aberto.db();
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\n"
                                                "Banco: ") + inst.arquivoBanco()))
        << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("em uso por outro programa"))) << r.erros.toStdString();
    EXPECT_FALSE(r.erros.contains(QStringLiteral("masterkey")));
}

// Um banco danificado no meio da geração (a página de ponteiros de TABORGAO trocada de tipo):
// a primeira linha diz a causa em português, o texto do motor vem depois.
TEST_F(LinhaComando, BancoDanificadoDizACausaEmPortugues) {
    inst.executa("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '01', 'CAMARA')");
    qint64 pagina = 0, tamanho = 0;
    {
        QSqlDatabase db = AbreConexaoNomeada(QStringLiteral("danifica"), inst.arquivoBanco());
        Consulta q(db, QStringLiteral("SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R ON "
                                      "R.RDB$RELATION_ID = P.RDB$RELATION_ID WHERE R.RDB$RELATION_NAME = 'TABORGAO' "
                                      "AND P.RDB$PAGE_TYPE = 4"));
        ASSERT_FALSE(q.vazia());
        pagina = q.numero(QStringLiteral("RDB$PAGE_NUMBER"));
        Consulta t(db, QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE"));
        tamanho = t.numero(QStringLiteral("MON$PAGE_SIZE"));
    }
    FechaConexaoNomeada(QStringLiteral("danifica"));
    ASSERT_GT(pagina, 0);
    ASSERT_GT(tamanho, 0);
    {
        QFile banco(inst.arquivoBanco());
        ASSERT_TRUE(banco.open(QIODevice::ReadWrite));
        ASSERT_TRUE(banco.seek(pagina * tamanho));
        ASSERT_EQ(banco.write("\x07", 1), 1);  // o tipo da página passa a "índice"
    }
    const Resultado r = roda({"gerar", "--mes", "3", "--entidade", "1", "--pasta", saida.path(), "--grupos", "ORC",
                              "--arquivos", "ORGAO"});
    EXPECT_EQ(r.codigo, 3) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Orgao.txt: O banco de dados está danificado"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("wrong type"))) << r.erros.toStdString();
}

// A pasta de travas do motor embutido que não é só do usuário (criada antes por outro, aberta a
// todos, um atalho) nunca é usada, e a mensagem diz o motivo verdadeiro (antes o programa caía
// na pasta padrão do Firebird e acusava permissões lá).
TEST_F(LinhaComando, PastaDeTravasDeOutroUsuarioNaoEUsada) {
    QTemporaryDir tmp;
    const QString travas = tmp.path() + "/siga-tcmba-firebird-" + QString::number(::getuid());
    struct Caso {
        const char* nome;
        std::function<bool()> prepara;
        QString motivo;
    };
    std::vector<Caso> casos = {
        {"aberta a todos", [&] { return QDir().mkpath(travas) && ::chmod(QFile::encodeName(travas), 0777) == 0; },
         QStringLiteral("pode ser usada por outros usuários (permissões 777)")},
        {"atalho", [&] { return QDir().mkpath(tmp.path() + "/alvo") && QFile::link(tmp.path() + "/alvo", travas); },
         QStringLiteral("é um atalho, não uma pasta")},
    };
    if (::geteuid() == 0)
        casos.push_back({"de outro usuário",
                         [&] { return QDir().mkpath(travas) && ::chown(QFile::encodeName(travas), 65534, 65534) == 0; },
                         QStringLiteral("pertence a outro usuário (uid 65534)")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(travas);
        QDir(travas).removeRecursively();
        ASSERT_TRUE(c.prepara());
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("VORA_DIR", inst.pasta());
        amb.insert("LC_ALL", "C.UTF-8");
        amb.insert("TMPDIR", tmp.path());
        amb.remove("XDG_RUNTIME_DIR");
        amb.remove("FIREBIRD_LOCK");
        p.setProcessEnvironment(amb);
        p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), basicos());
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 3) << erros.toStdString();
        EXPECT_TRUE(erros.contains(travas + " " + c.motivo)) << erros.toStdString();
        EXPECT_FALSE(erros.contains("/tmp/firebird")) << erros.toStdString();
        EXPECT_TRUE(TodosArquivos(saida.path()).isEmpty());
    }
}

// Servidor sem Diretorio_Servidor: a chave que falta é dita antes de ler qualquer coisa (antes o
// TCEBAPARAM.INI vinha da pasta atual e a recusa falava do responsável em branco).
TEST_F(LinhaComando, ServidorSemDiretorioServidorNomeiaAChave) {
    inst.gravaIni("Servidor", "127.0.0.1");
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("falta a chave Diretorio_Servidor na seção VORA"))) << r.erros.toStdString();
    EXPECT_FALSE(r.erros.contains(QStringLiteral("Responsável"))) << r.erros.toStdString();
    EXPECT_TRUE(TodosArquivos(saida.path()).isEmpty());
}

// Bytes que não formam texto no nome da pasta (o argumento chega com o caractere de
// substituição): recusado, sem criar outra pasta ao lado.
TEST_F(LinhaComando, PastaComBytesQueNaoSaoTextoERecusada) {
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("VORA_DIR", inst.pasta());
    amb.insert("LC_ALL", "C.UTF-8");
    Lancamento lancamento(amb);
    const pid_t pid = lancamento.lanca(
        {"gerar", "--mes", "3", "--entidade", "1", "--grupos", "BAS", "--pasta", QFile::encodeName(saida.path()) + "/m\xe9s"});
    ASSERT_GT(pid, 0);
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 2);
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Um vora.ini com o Ano diferente do exercício do banco é recusado antes da geração.
TEST_F(LinhaComando, AnoDoBancoDiferenteDoVoraIniERecusado) {
    inst.executa("UPDATE CADCLI SET MEXER = '2012'");
    const Resultado r = roda(basicos());
    EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("O banco de dados é do exercício 2012, mas o vora.ini indica Ano=2013")))
        << r.erros.toStdString();
    EXPECT_TRUE(TodosArquivos(saida.path()).isEmpty());
}

// Quebras de linha nos textos do banco (nome da entidade, título da conta) viram branco em todos
// os arquivos: cada linha termina em CR LF e nenhuma tem CR ou LF no meio; a contagem de
// registros da tabela bate com o arquivo.
TEST_F(LinhaComando, QuebrasDeLinhaNuncaChegamAosArquivos) {
    inst.executa("UPDATE TABEMPRESA SET NOME = 'PREFEITURA' || ASCII_CHAR(10) || 'MUNICIPAL' || ASCII_CHAR(13) || "
                 "ASCII_CHAR(10) || 'DE TESTE'");
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, CODIGO_TCE, SEQ_TCE) "
                 "VALUES ('11111020001', 'BANCO' || ASCII_CHAR(10) || 'DO BRASIL', 'A', 'D', '1.1.1.1.1.02', '40')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '11111020001', '2013-03-05')");
    inst.executa("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO_TCE, NOME_COMPLETO) "
                 "VALUES ('12345', '001', '1234', '11111020001', 'BB' || ASCII_CHAR(10) || 'MOVIMENTO')");
    const Resultado r = roda(basicos());
    ASSERT_LE(r.codigo, 1) << r.erros.toStdString();
    const QStringList arquivos = QDir(saida.path()).entryList({"*.txt"}, QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString& nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        QFile f(saida.path() + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        QList<QByteArray> linhas = bytes.split('\n');
        linhas.removeLast();
        for (const QByteArray& l : linhas) {
            ASSERT_TRUE(l.endsWith('\r')) << l.constData();
            EXPECT_FALSE(l.left(l.size() - 1).contains('\r')) << l.constData();
        }
        EXPECT_EQ(linhas.first().size() - 1, 162) << "cabeçalho";
        EXPECT_TRUE(linhas.first().contains("PREFEITURA MUNICIPAL DE TESTE "));
        EXPECT_TRUE(linhas.last().startsWith("9" + QByteArray::number(linhas.size()).rightJustified(10, ' ')));
        EXPECT_TRUE(r.saida.contains(QRegularExpression(QRegularExpression::escape(nome) + ".*\\s" +
                                                        QString::number(linhas.size()) + "\\s")))
            << r.saida.toStdString();
    }
}

// A janela (sem argumentos) termina em ordem com SIGTERM, com o código 143; antes ignorava.
TEST_F(LinhaComando, JanelaFechaComSigterm) {
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("VORA_DIR", inst.pasta());
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    amb.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(amb);
    p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().constData();  // a janela ficou aberta
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000)) << "a janela ignorou o SIGTERM";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 143);
}

// `importar-xls`: a tabela de receita do TCM vai para a pasta TABDEF da instalação (ou --pasta);
// planilha ilegível sai 3 e deixa a tabela anterior.
TEST_F(LinhaComando, ImportarXlsGravaATabelaDeReceita) {
    const QString receita = inst.pastaTabdef() + QString::fromLatin1(ARQ_ESP_RECEITA);
    const QString planilhas = DadosTeste("planilhas/");

    Resultado r = roda({"importar-xls", planilhas + "lacuna_linha5.xls"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains("4 linhas")) << r.saida.toStdString();
    TabelaTCE t = CarregaTabelaTCECaminho(receita);
    ASSERT_EQ(t.linhas().size(), 4);
    EXPECT_EQ(t.linhas()[3].CODIGO, QStringLiteral("1112"));
    EXPECT_EQ(t.linhas()[3].ANO, QStringLiteral("2011"));

    QFile f(receita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    for (const char* ruim : {"corrompida.xlsx", "vazia.xlsx"}) {
        r = roda({"importar-xls", planilhas + ruim});
        EXPECT_EQ(r.codigo, 3) << ruim;
        EXPECT_TRUE(r.erros.contains(ruim)) << r.erros.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes) << ruim;
        f.close();
    }

    r = roda({"importar-xls", planilhas + "nao_existe.xls"});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!")));
    EXPECT_EQ(roda({"importar-xls"}).codigo, 2);

    r = roda({"importar-xls", planilhas + "tipos.xlsx", "--pasta", saida.path()});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(CarregaTabelaTCECaminho(saida.path() + "/" + ARQ_ESP_RECEITA).linhas().size(), 6);
}
