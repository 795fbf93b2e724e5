// Todo gerador contra o seu leiaute: a geração da demonstração escreve um arquivo de cada
// leiaute, e a gravação recusa (falha, código 3) qualquer registro fora do leiaute do arquivo.
#include "apoio/apoio.h"
#include "cli/ApoioDemoCli.h"
#include "siga/engine/Leiaute.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(LeiautesNaDemonstracao, CadaGeradorGravaSeuArquivoNoLeiaute) {
    const DemoGerada& demo = DemoComTresMeses();
    const SaidaSiga& marco = demo.geracoes.value(3);
    // 1: a demonstração tem erros de dados de propósito; 3 seria um registro fora do leiaute.
    ASSERT_EQ(marco.codigo, 1) << marco.erros.toStdString();
    for (const Leiaute& l : Leiautes()) {
        SCOPED_TRACE(l.catalogo.toStdString());
        QString gravado;
        for (const QFileInfo& f : QDir(demo.meses.value(3)).entryInfoList(QDir::Files))
            if (f.fileName().compare(l.catalogo, Qt::CaseInsensitive) == 0) gravado = f.absoluteFilePath();
        ASSERT_FALSE(gravado.isEmpty()) << "a demonstração de março não tem este arquivo";
        // Cabeçalho, ao menos um detalhe e o final; o detalhe com o tamanho do leiaute.
        QFile f(gravado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = f.readAll().split('\n');
        ASSERT_GE(linhas.size(), 4);
        EXPECT_EQ(linhas[1].size(), l.tamanho + 1);  // com o CR
    }
}
