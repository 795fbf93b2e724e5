// `siga-tcmba conferir` sobre os meses da demonstração, como gerados, e os códigos de saída.
#include "apoio/apoio.h"
#include "cli/ApoioDemoCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QStringList Erros(const QJsonObject& doc) {
    QStringList s;
    for (const QJsonValue& v : doc.value("achados").toArray()) {
        const QJsonObject a = v.toObject();
        if (a.value("gravidade").toString() != "erro") continue;
        s << QStringLiteral("%1 %2 %3 %4: %5")
                 .arg(a.value("nomeRegra").toString(), QFileInfo(a.value("pasta").toString()).fileName(),
                      a.value("arquivo").toString())
                 .arg(a.value("registro").toInt())
                 .arg(a.value("erro").toString());
    }
    return s;
}

QJsonObject Json(const SaidaSiga& r) { return QJsonDocument::fromJson(r.saida.toUtf8()).object(); }

}  // namespace

// Janeiro, fevereiro e março como a demonstração os gera. Os defeitos que a demonstração planta
// de propósito ficam no log da geração e não deixam pasta incoerente: a nota fiscal sem valor
// ("O VALOR DA NOTA FISCAL ESTA VÁZIO") é de um empenho pago só até a nota com valor. O único
// erro é o item de receita com código do TCM inexistente ("CODIGO INVALIDO"), que só aparece com
// as tabelas do TCM à mão.
TEST(ConferirDemonstracao, MesesGeradosSoTemOsProblemasPlantados) {
    const DemoGerada& demo = DemoComTresMeses();
    const QString jan = demo.meses.value(1), fev = demo.meses.value(2), mar = demo.meses.value(3);

    // A nota sem valor continua plantada: a geração de março a registra e termina com erros.
    const SaidaSiga& geracao = demo.geracoes.value(3);
    EXPECT_EQ(geracao.codigo, 1);
    QFile log(QDir(demo.pasta).filePath("LOG_ERROS.XML"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QString::fromUtf8("O VALOR DA NOTA FISCAL ESTA VÁZIO")));

    // Sem instalação (sem VORA_DIR): as tabelas do TCM não estão à mão.
    for (const QString& p : {jan, fev, mar}) {
        const SaidaSiga r = RodaSiga({"conferir", p});
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
        EXPECT_TRUE(r.saida.contains("Nenhum erro: os arquivos podem ser enviados.")) << r.saida.toStdString();
    }
    const SaidaSiga tres = RodaSiga({"conferir", jan, fev, mar, "--json"});
    EXPECT_EQ(tres.codigo, 0) << tres.saida.toStdString();
    const QJsonObject doc = Json(tres);
    EXPECT_EQ(doc.value("codigo").toInt(), 0);
    EXPECT_FALSE(doc.value("tabelasConferidas").toBool());
    EXPECT_EQ(Erros(doc), QStringList());
    QStringList referencias;
    for (const QJsonValue& v : doc.value("pastas").toArray()) referencias << v.toObject().value("referencia").toString();
    EXPECT_EQ(referencias, (QStringList{"2013/01", "2013/02", "2013/03"}));

    // Com a instalação, as tabelas do TCM vêm do TABDEF dela.
    const SaidaSiga comTabelas = RodaSiga({"conferir", jan, "--json"}, demo.pasta);
    EXPECT_EQ(comTabelas.codigo, 1);
    EXPECT_TRUE(Json(comTabelas).value("tabelasConferidas").toBool());
    EXPECT_EQ(Erros(Json(comTabelas)),
              QStringList{"CAMPOS mes01 EspRec.txt 11: CÓDIGO 19909999 NÃO EXISTE NA TABELA \"ESPECIFICAÇÃO DA RECEITA\" DO TCM"});
}

// O achado como ele sai na tabela para pessoas: onde, o valor, o erro e o que corrigir. O defeito
// é feito à mão numa cópia de março: o pagamento do empenho 416 editado para 5.640,00, acima dos
// 4.000,00 liquidados.
TEST(ConferirDemonstracao, AchadoNaTabela) {
    const DemoGerada& demo = DemoComTresMeses();
    QTemporaryDir tmp;
    const QString marco = tmp.filePath("mes03");
    ASSERT_TRUE(QDir().mkpath(marco));
    for (const QFileInfo& f : QDir(demo.meses.value(3)).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.absoluteFilePath(), QDir(marco).filePath(f.fileName())));
    QFile pag(QDir(marco).filePath("PagEmp2.txt"));
    ASSERT_TRUE(pag.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = pag.readAll().split('\n');
    pag.close();
    ASSERT_GT(linhas.size(), 27);
    const QByteArray pago = "4162103201320130000000000400000";
    ASSERT_EQ(linhas[27].mid(16, pago.size()), pago) << linhas[27].toStdString();
    linhas[27].replace(16, pago.size(), "4162103201320130000000000564000");
    ASSERT_TRUE(pag.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(pag.write(linhas.join('\n')), qint64(linhas.join('\n').size()));
    pag.close();

    const SaidaSiga r = RodaSiga({"conferir", marco, "--tabelas", demo.tabdef});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.saida.contains(
        "  ERRO  SOMAS       PagEmp2.txt, registro 28, campo 7 (Valor pago): \"5640,00\"\n"
        "        EMPENHO 416: PAGO 5640,00 MAIOR QUE O LIQUIDADO 4000,00\n"
        "        Corrigir: CONFIRA OS PAGAMENTOS E AS LIQUIDAÇÕES DO EMPENHO NO MÓDULO CONTAS E GERE OS ARQUIVOS DE NOVO\n"))
        << r.saida.toStdString();
    // Sem janeiro e fevereiro, o empenho pago em março pode estar num mês não dado: aviso.
    EXPECT_TRUE(r.saida.contains("  AVISO REFERÊNCIAS LiqEmp.txt, registro 2, campo 3 (Número do empenho): \"40\"\n"
                                 "        EMPENHO 40 NÃO ENCONTRADO EM EMPENHO.TXT NAS PASTAS DADAS (PODE ESTAR NUM MÊS NÃO "
                                 "INFORMADO)\n"))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains("Códigos conferidos contra as tabelas do TCM."));
    EXPECT_TRUE(r.saida.contains("Corrija os erros antes de enviar os arquivos."));
}

TEST(ConferirDemonstracao, CodigosDeSaida) {
    const DemoGerada& demo = DemoComTresMeses();
    QTemporaryDir tmp;
    const struct {
        const char* descricao;
        QStringList argumentos;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {"sem pasta", {"conferir"}, 2, "Falta a pasta a conferir."},
        {"opção desconhecida", {"conferir", demo.meses.value(1), "--sem-isso"}, 2, "Opção desconhecida: sem-isso"},
        {"pasta das tabelas que não existe", {"conferir", demo.meses.value(1), "--tabelas", tmp.filePath("nada")}, 2,
         "A pasta das tabelas"},
        {"uma pasta ilegível entre as boas", {"conferir", demo.meses.value(1), tmp.filePath("nada")}, 3, ""},
        {"ajuda", {"conferir", "--help"}, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const SaidaSiga r = RodaSiga(c.argumentos);
        EXPECT_EQ(r.codigo, c.codigo) << r.saida.toStdString() << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.mensagem))) << r.erros.toStdString();
    }
    const SaidaSiga ilegivel = RodaSiga({"conferir", demo.meses.value(1), tmp.filePath("nada"), "--json"});
    EXPECT_EQ(Json(ilegivel).value("codigo").toInt(), 3);
    EXPECT_TRUE(RodaSiga({"--help"}).saida.contains("conferir PASTA [PASTA...] [--json] [--tabelas DIR]"));
}
