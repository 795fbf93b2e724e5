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
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    Resultado roda(const QStringList& argumentos) {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("VORA_DIR", inst.pasta());
        amb.insert("SOURCE_DATE_EPOCH", "1364826896");  // 01/04/2013 14:34:56 UTC
        amb.insert("LC_ALL", "C.UTF-8");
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
    EXPECT_EQ(roda({"gerar", "--help"}).saida, ajuda.saida);
    const Resultado versao = roda({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_EQ(versao.saida, QStringLiteral("siga-tcmba " SIGA_VERSAO "\n"));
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
        {{"--opcao-que-nao-existe"}, QStringLiteral("Opção desconhecida")},
        {{"--mes"}, QStringLiteral("Opção inválida")},
        {{"--cpf", "123.456.789-00"}, QStringLiteral("CPF inválido")},
        {{"--arquivos", "ORGAO"}, QStringLiteral("Nenhum arquivo a gerar")},  // ORGAO não é do grupo BAS
        {{"--somente-preenchidos=talvez"}, QStringLiteral("Valor inválido para --somente-preenchidos")},
        {{"--somente-preenchidos", "--todos"}, QStringLiteral("não os dois")},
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
