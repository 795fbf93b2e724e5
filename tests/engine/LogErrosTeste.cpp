// Log de erros: uma entrada por tipo e chave, LOG_ERROS.XML no formato de pacote de dados.
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "datapacket/PacoteDados.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// registra returns true only when the pair of type and key is new. The second call differs from
// the first only in letter case and is refused, so case does not split entries. The entry keeps
// the SEQ and texts of the call that created it.
TEST(LogErros, MesmoTipoEChaveFicaUmaVezComOsTextosDoPrimeiro) {
    LogErros log;
    EXPECT_TRUE(log.registra(2, "CONTA CONTÁBIL", "1111", "ERRO A", "SOLUÇÃO A"));
    EXPECT_FALSE(log.registra(41, "conta contábil", "1111", "ERRO B", "SOLUÇÃO B"));
    // Sem acento é outro tipo.
    EXPECT_TRUE(log.registra(41, "CONTA CONTABIL", "1111", "ERRO C", "SOLUÇÃO C"));
    EXPECT_TRUE(log.registra(41, "CONTA CONTÁBIL", "1112", "ERRO D", "SOLUÇÃO D"));
    // The three entries come from the first call, the unaccented type and the key 1112; the
    // refused call adds nothing.
    ASSERT_EQ(log.entradas().size(), 3);
    const EntradaLog& e = log.entradas()[0];
    EXPECT_EQ(e.SEQ, 2);
    EXPECT_EQ(e.STATUS, "E");
    EXPECT_EQ(e.ERRO, "ERRO A");
    EXPECT_EQ(e.SOLUCAO, "SOLUÇÃO A");
}

// Each field is cut to its own width: 70 type characters become 60, 65 key characters become 60,
// and 300 error characters become 256.
TEST(LogErros, TextosLongosSaoCortados) {
    LogErros log;
    const QString solucao(300, QChar('s'));
    log.registra(1, QString(70, QChar('t')), QString(65, QChar('i')), QString(300, QChar('e')), solucao);
    const EntradaLog& e = log.entradas()[0];
    EXPECT_EQ(e.TIPO.size(), 60);
    EXPECT_EQ(e.ID.size(), 60);
    EXPECT_EQ(e.ERRO.size(), 256);
    EXPECT_EQ(e.SOLUCAO.size(), 300);  // memo: inteiro
    // CORRIGIR() is a method rather than a stored field, and from the 300-character solution it
    // gives 250 characters.
    EXPECT_EQ(e.CORRIGIR().size(), 250);
    // A mesma chave longa, com outro final, é a mesma entrada guardada.
    EXPECT_FALSE(log.registra(1, QString(70, QChar('t')), QString(61, QChar('i')) + "x", "", ""));
}

// Two files register the same type and key. The log keeps one entry, but both list lines must
// still end as ComErros.
TEST(LogErros, DoisArquivosComOMesmoItemTerminamAmbosComErros) {
    QTemporaryDir pasta;
    MensagensGravador msg;
    ObservadorGravador obs;
    LogErros log;
    // A default QSqlDatabase is enough here, because the steps below only write the header and
    // footer and run no query.
    Geracao g(QSqlDatabase(), msg, obs, log);
    g.PastaDestino = pasta.path();
    // Selecting every catalog entry lets IniciaArquivo accept both files.
    for (const auto& e : Catalogo()) g.P.selecionados.insert(e.catalogo);
    for (const char* nome : {"Cargo.txt", "Consumo.txt"}) {
        g.defineArquivo(*g.entrada(QString::fromLatin1(nome)));
        ASSERT_TRUE(g.IniciaArquivo());
        g.GravaCabecalho();
        // The file name goes in as the error text, so ERRO shows which file's call was kept.
        g.RegistraErro("CONTA CONTÁBIL", "1111", nome, "faça assim");
        g.GravaRodape();
        g.FinalizaArquivo();
    }
    ASSERT_EQ(obs.concluidos.size(), 2);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::ComErros);
    EXPECT_EQ(obs.concluidos[1].status, StatusArquivo::ComErros);
    ASSERT_EQ(log.entradas().size(), 1);
    EXPECT_EQ(log.entradas()[0].SEQ, 101);  // o de CARGO, o primeiro
    EXPECT_EQ(log.entradas()[0].ERRO, "Cargo.txt");
}

// LOG_ERROS.XML is written as a data packet: reinicia rewrites it with an empty table,
// salvaSePendente writes the entries, and Carrega reads them back.
TEST(LogErros, ArquivoXmlComOsSeisCamposEReinicio) {
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath("LOG_ERROS.XML");
    {
        // The leftover content must be fully replaced by reinicia and must not be parsed.
        QFile velho(arquivo);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("restos de outra geração");
    }
    LogErros log(arquivo);
    log.reinicia();
    // Uma geração sem erros deixa a tabela vazia no arquivo.
    PacoteDados vazio = LePacote(arquivo);
    ASSERT_EQ(vazio.campos.size(), 6);
    EXPECT_TRUE(vazio.linhas.isEmpty());
    struct Campo {
        const char* nome;
        const char* tipo;
        int largura;
    };
    // SOLUCAO is the one field without a fixed width: bin.hex with subtype Text, which is why its
    // text is kept whole.
    const Campo esperado[] = {{"SEQ", "i4", 0},   {"STATUS", "fixed", 1}, {"TIPO", "fixed", 60},
                              {"ID", "fixed", 60}, {"ERRO", "fixed", 256}, {"SOLUCAO", "bin.hex", 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(vazio.campos[i].nome, esperado[i].nome);
        EXPECT_EQ(vazio.campos[i].tipo, esperado[i].tipo);
        EXPECT_EQ(vazio.campos[i].largura, esperado[i].largura) << esperado[i].nome;
    }
    EXPECT_EQ(vazio.campos[5].subtipo, "Text");

    // Quotes and CR LF in the solution check that escaping survives the write and the read.
    log.registra(2, "CONTA CONTÁBIL", "1111-9", "INFORMAÇÃO INVÁLIDA", "INFORME NO MODULO \"CONTAS\"\r\nlinha 2");
    log.salvaSePendente();
    const LogErros lido = LogErros::Carrega(arquivo);
    ASSERT_EQ(lido.entradas().size(), 1);
    const EntradaLog& e = lido.entradas()[0];
    EXPECT_EQ(e.SEQ, 2);
    EXPECT_EQ(e.STATUS, "E");
    EXPECT_EQ(e.TIPO, "CONTA CONTÁBIL");
    EXPECT_EQ(e.ID, "1111-9");
    EXPECT_EQ(e.ERRO, "INFORMAÇÃO INVÁLIDA");
    EXPECT_EQ(e.SOLUCAO, "INFORME NO MODULO \"CONTAS\"\r\nlinha 2");

    // A second reinicia must clear both the memory and the file.
    log.reinicia();
    EXPECT_TRUE(log.vazio());
    EXPECT_TRUE(LePacote(arquivo).linhas.isEmpty());
}
