// A geração de ponta a ponta numa instalação de teste: verificações, grupos, cancelamento,
// falhas dentro de um gerador, log de erros.
#include "apoio/ObservadorGravador.h"
#include "apoio/apoio.h"
#include "datapacket/PacoteDados.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/GravacaoSegura.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Parametros.h"
#include "siga/engine/Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A data packet with three string fields (ANO, CODIGO, DESCRICAO) and no rows. SetUp writes it to
// every file in ArquivosTabelasTCE(), so the table checks find each table present and the
// generators read nothing from it.
const QByteArray PACOTE_VAZIO =
    "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"255\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>";

// Opening with WriteOnly truncates any previous content. If opening fails, ASSERT_TRUE fails the
// test but returns only from this helper, so the caller keeps running. The result of write is not
// checked.
void escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(bytes);
}

// A file that cannot be opened yields a fixed marker instead of an empty array. A missing file
// then fails a comparison against expected content rather than quietly matching it.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Each test gets its own InstalacaoTeste, an empty temporary output folder and parameters that
// pass every pre-generation check. Tests then break or narrow one thing and call roda().
class Execucao_ : public ::testing::Test {
protected:
    // The database rows, table files and parameters must agree. Entity 1 with CODAUDESP 123
    // matches p.entidade and p.unidade, and the client row supplies the municipality. The
    // verification test relies on this being a good baseline, so every case there starts without a
    // refusal.
    void SetUp() override {
        // A fixed SOURCE_DATE_EPOCH makes the generated date independent of the clock. The
        // verification test sets invalid values for some cases and puts this same value back
        // before each case.
        qputenv("SOURCE_DATE_EPOCH", "1364826896");
        inst.executa("INSERT INTO CADCLI (CODCLI, MEXER, CLNT1) VALUES (1, '2013', 'MUNICIPIO DE TESTE')");
        inst.executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 123)");
        // The "fonte", "despesa", "receita" and "plano" verification cases remove one of these
        // files each to trigger the missing-table message.
        for (const QString& t : ArquivosTabelasTCE()) escreve(inst.pastaTabdef() + t, PACOTE_VAZIO);
        ASSERT_TRUE(saida.isValid());
        p.mes = QStringLiteral("03 - Março");
        p.responsavel = QStringLiteral("JOSE DA SILVA");
        p.cpf = QStringLiteral("12345678909");
        // The trailing separator matters: the success and cancellation messages are compared
        // against p.pasta exactly as given here.
        p.pasta = saida.path() + QStringLiteral("/");
        p.entidade = QStringLiteral("1");
        p.unidade = QStringLiteral("123");
        p.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL");
        // Selects every file the selection list offers. Tests that want nothing generated clear
        // this set, and tests with their own order narrow it.
        for (const QString& n : ListaSelecao()) p.selecionados.insert(n);
    }
    // Removes the variable so a value set here, or a bad one left by a verification case, does not
    // reach other tests in the same process.
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    QString arquivoLog() const { return inst.pasta() + QStringLiteral("LOG_ERROS.XML"); }
    QString arquivoIni() const { return inst.pastaBanco() + QStringLiteral("TCEBAPARAM.INI"); }
    // Lists only files, hidden ones included, so leftover dot-temporaries show up. Directories
    // such as the staging folder are not listed; the publishing test uses AllEntries to see those.
    QStringList arquivosSaida() const { return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden); }

    // Builds a fresh Execucao on every call, so a second run in the same test starts with its own
    // state and shares only the files on disk, msg and obs. exec is kept so the test can inspect
    // geracao(), log(), foco() and erroFalha() afterwards. usaOrdem is called only when a test set
    // ordem, replacing the catalog's generators with the test ones.
    ResultadoExecucao roda() {
        exec = std::make_unique<Execucao>(Tdm::instancia().conexao(), msg, obs);
        if (ordem) exec->usaOrdem(ordem);
        return exec->executa(p);
    }

    InstalacaoTeste inst;
    QTemporaryDir saida;
    ParametrosGeracao p;
    MensagensGravador msg;
    ObservadorGravador obs;
    std::unique_ptr<Execucao> exec;
    // A non-owning pointer. It points at a vector local to the test body, which lives through
    // every roda() call in that test.
    const QVector<EntradaCatalogo>* ordem = nullptr;
};

// Messages use a bare carriage return as the line break, matching the texts the engine produces.
const QString SUCESSO_PREFIXO = QStringLiteral("Operação Concluida com Sucesso!\r\rArquivos Gerados em: ");
const QString CANCELADA = QStringLiteral("Operação Cancelada!!\r\rNenhum arquivo foi gravado: a pasta ");

// Geradores de teste, ligados por usaOrdem.
void GeraUmDetalhe(Geracao& g) {
    // The early return follows the engine's own pattern: when IniciaArquivo returns false, nothing
    // is written. Otherwise it writes a header, one detail record holding a 3-character field, and
    // a footer. The publishing and dead-run tests expect the output to start with "0" followed by
    // the file name, as the header writes it.
    if (!g.IniciaArquivo()) return;
    g.GravaCabecalho();
    Registro r;
    r.x(3, "ABC");
    g.grava(r);
    g.GravaRodape();
    g.FinalizaArquivo();
}

// Records one data error instead of any detail. The tests expect this to make the run end as
// ComErros, mark the file "COM ERROS!", and leave exactly one line in the error log with TIPO set
// to the first argument.
void GeraComErro(Geracao& g) {
    if (!g.IniciaArquivo()) return;
    g.GravaCabecalho();
    g.RegistraErro("CONTA CONTÁBIL", "1111", "INFORMAÇÃO INVÁLIDA", "CORRIJA NO MÓDULO CONTAS");
    g.GravaRodape();
    g.FinalizaArquivo();
}

// The query names a column that does not exist in CADCLI. The test expects this to stop the whole
// run as Falhou, with erroFalha naming the column and the SQL appearing in logConsultas().
void GeraFalhaDeBanco(Geracao& g) {
    if (!g.IniciaArquivo()) return;
    g.GravaCabecalho();
    g.AbreConsulta("SELECT NAO_EXISTE FROM CADCLI");
    g.GravaRodape();
    g.FinalizaArquivo();
}

// Copies the catalog entry by name and swaps in a test generator; a null generator makes the file
// produce no information. Setting tamanhoDetalhe to 0 lets the short test records through. The
// test that keeps the catalog value expects the run to fail for the record size.
EntradaCatalogo entrada(const char* catalogo, Gerador gerador) {
    EntradaCatalogo e = *EntradaPorNome(QString::fromLatin1(catalogo));
    e.gerador = gerador;
    e.tamanhoDetalhe = 0;
    return e;
}

}  // namespace

// Restricting to the BAS group leaves two files, started in catalog order. The overall maximum and
// final position both equal that count, so the progress bar reaches its end only on success.
TEST_F(Execucao_, SoBasicosDuasLinhasEMaximo2) {
    p.grupos = {"BAS"};
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    QStringList iniciados;
    for (const auto& l : obs.iniciados) iniciados << l.arquivo;
    EXPECT_EQ(iniciados, (QStringList{"Cargo.txt", "ContaCont.txt"}));
    EXPECT_EQ(obs.maximoGeral, 2);
    EXPECT_EQ(obs.posicaoGeral, 2);
    // The real generator for the first file finds nothing in this nearly empty database, so its
    // line reports SemInformacao.
    EXPECT_EQ(exec->geracao().linhas().value(0).status, StatusArquivo::SemInformacao);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Informacao);
    EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msg.itens[0].texto, SUCESSO_PREFIXO + p.pasta);
    // Os campos foram salvos e o log reiniciado vazio.
    const ParametrosGeracao salvo = LeParametros(arquivoIni());
    EXPECT_EQ(salvo.mes, QStringLiteral("03 - Março"));
    EXPECT_EQ(salvo.unidade, "123");
    EXPECT_TRUE(LePacote(arquivoLog()).linhas.isEmpty());
}

// The overall maximum counts every file in the marked groups, whether or not it is selected. The
// all-groups case is the sum of the others plus BAS: 2 + 2 + 23 + 70 = 97.
TEST_F(Execucao_, MaximoGeralPorGruposMarcados) {
    struct Caso {
        QSet<QString> grupos;
        int maximo;
    };
    const Caso casos[] = {{{"PRO"}, 2}, {{"ORC"}, 23}, {{"MEN"}, 70}, {{"BAS", "PRO", "ORC", "MEN"}, 97}};
    for (const Caso& c : casos) {
        p.grupos = c.grupos;
        p.selecionados.clear();  // nada marcado: nada é gerado, mas o máximo vale
        // obs is a fixture member reused by each roda(), so it is reset here. Otherwise
        // maximoGeral and the other fields would carry over from the previous case.
        obs = ObservadorGravador();
        EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
        EXPECT_EQ(obs.maximoGeral, c.maximo);
    }
}

// With the groups as SetUp leaves them and no file selected, no file starts and the output folder
// stays empty. The run still counts as Sucesso with the plain success message, and the log is
// reset empty.
TEST_F(Execucao_, TodosOsGruposENenhumArquivoMarcado) {
    p.selecionados.clear();
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    EXPECT_TRUE(obs.iniciados.isEmpty());
    EXPECT_TRUE(arquivosSaida().isEmpty());
    EXPECT_EQ(msg.textos(), QStringList{SUCESSO_PREFIXO + p.pasta});
    EXPECT_TRUE(LePacote(arquivoLog()).linhas.isEmpty());
}

// With somentePreenchidos set, the two entries with a null generator produce no information. Their
// lines are removed from the grid (obs.removidas counts 2), so only the Orgao line and file
// remain. The catalog key is upper case, but the line and file use the catalog's mixed-case file
// name.
TEST_F(Execucao_, SemInformacaoComSomentePreenchidosNaoDeixaLinha) {
    p.grupos = {"ORC"};
    p.somentePreenchidos = true;
    const QVector<EntradaCatalogo> o = {entrada("CONSUMO.TXT", nullptr), entrada("LIMITECRED.TXT", nullptr),
                                        entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o;
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    ASSERT_EQ(exec->geracao().linhas().size(), 1);
    EXPECT_EQ(exec->geracao().linhas()[0].arquivo, "Orgao.txt");
    EXPECT_EQ(obs.removidas, 2);
    EXPECT_EQ(arquivosSaida(), QStringList{"Orgao.txt"});
}

// Four files are queued, and cancellation is requested from inside the progress callback once the
// second file has started. The expectations show the current file still finishes, no third file
// starts, and everything generated is discarded. The first line reads NaoGerado even though it was
// written, and progress stops at 2 of 4.
TEST_F(Execucao_, CancelarNoMeioParaNoProximoArquivo) {
    const QVector<EntradaCatalogo> o = {entrada("CARGO.TXT", GeraUmDetalhe), entrada("CONTACONT.TXT", GeraUmDetalhe),
                                        entrada("ORGAO.TXT", GeraUmDetalhe), entrada("UNIDORCA.TXT", GeraUmDetalhe)};
    ordem = &o;
    // "Cancelar" clicado enquanto o segundo arquivo começa.
    obs.aoProcessar = [&] {
        if (obs.iniciados.size() == 2) exec->cancela();
    };
    EXPECT_EQ(roda(), ResultadoExecucao::Cancelada);
    EXPECT_EQ(obs.iniciados.size(), 2);
    // O arquivo em andamento (já gravado sem linhas lidas) termina e fecha a linha.
    EXPECT_EQ(obs.concluidos.size(), 2);
    // Nada do que a geração cancelada gravou chega à pasta.
    EXPECT_TRUE(arquivosSaida().isEmpty()) << arquivosSaida().join(' ').toStdString();
    EXPECT_EQ(exec->geracao().linhas().value(0).status, StatusArquivo::NaoGerado);
    // Cancelada não é sucesso: nenhuma mensagem de conclusão, e o progresso não chega ao fim.
    EXPECT_EQ(msg.textos(), QStringList{CANCELADA + p.pasta + " ficou como estava."});
    EXPECT_EQ(obs.posicaoGeral, 2);
    EXPECT_EQ(obs.maximoGeral, 4);
    EXPECT_EQ(obs.iniciadas, 1);
    EXPECT_EQ(obs.terminadas, QVector<ResultadoExecucao>{ResultadoExecucao::Cancelada});
    EXPECT_TRUE(exec->cancelado());
}

// GeraPorLista drives the per-file steps around the item callback, writing one record per item.
// Each record advances the file's progress, which the next test uses to cancel partway through a
// file.
void GeraTresItens(Geracao& g) {
    GeraPorLista(
        g, [] { return QStringList{"A", "B", "C"}; },
        [&](const QString& item) {
            Registro r;
            r.x(3, item);
            g.grava(r);
        });
}

// A ContaCont.txt from an earlier run is seeded before the run starts. Cancelling after the first
// record of the second file must leave that file byte-for-byte intact and add nothing to the
// folder.
TEST_F(Execucao_, CancelarNoMeioDeUmArquivoDescartaOArquivo) {
    const QVector<EntradaCatalogo> o = {entrada("CARGO.TXT", GeraTresItens), entrada("CONTACONT.TXT", GeraTresItens),
                                        entrada("ORGAO.TXT", GeraTresItens)};
    ordem = &o;
    escreve(saida.path() + "/ContaCont.txt", "de uma geração anterior");
    // "Cancelar" clicado depois da primeira linha do segundo arquivo.
    obs.aoProgressoArquivo = [&](int pos) {
        if (obs.iniciados.size() == 2 && pos == 1) exec->cancela();
    };
    EXPECT_EQ(roda(), ResultadoExecucao::Cancelada);
    // Nada pela metade nem meses misturados: a pasta fica como estava, com o arquivo da
    // geração anterior inteiro.
    EXPECT_EQ(arquivosSaida(), QStringList{"ContaCont.txt"});
    EXPECT_EQ(le(saida.path() + "/ContaCont.txt"), QByteArray("de uma geração anterior"));
    // The observer still sees the first file concluded as Gerado, since it was completed before
    // the cancel. The grid line is reset to NaoGerado at the end because nothing was published.
    ASSERT_EQ(obs.concluidos.size(), 2);
    EXPECT_EQ(obs.concluidos[0].status, StatusArquivo::Gerado);
    EXPECT_EQ(obs.concluidos[1].arquivo, "ContaCont.txt");
    EXPECT_EQ(obs.concluidos[1].status, StatusArquivo::NaoGerado);
    EXPECT_EQ(exec->geracao().linhas().last().status, StatusArquivo::NaoGerado);
    EXPECT_EQ(msg.textos(), QStringList{CANCELADA + p.pasta + " ficou como estava."});
    EXPECT_EQ(obs.terminadas, QVector<ResultadoExecucao>{ResultadoExecucao::Cancelada});
}

// One file with a data error and one clean file: the run ends as ComErros with a single warning,
// and the clean file still reports Gerado. The second half reruns with a new Execucao to show the
// log is cleared when a new run starts.
TEST_F(Execucao_, ErroDeDadosTerminaComAvisoELog) {
    const QVector<EntradaCatalogo> o = {entrada("CONTACONT.TXT", GeraComErro), entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o;
    EXPECT_EQ(roda(), ResultadoExecucao::ComErros);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].texto, "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!");
    EXPECT_EQ(obs.concluidos.value(0).textoStatus, "COM ERROS!");
    EXPECT_EQ(obs.concluidos.value(1).status, StatusArquivo::Gerado);
    const PacoteDados log = LePacote(arquivoLog());
    ASSERT_EQ(log.linhas.size(), 1);
    EXPECT_EQ(log.valor(0, "TIPO").toString(), QStringLiteral("CONTA CONTÁBIL"));

    // A geração seguinte começa com o log vazio.
    const QVector<EntradaCatalogo> o2 = {entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o2;
    // msg accumulates across roda() calls, so it is cleared before the second run.
    msg.limpa();
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    EXPECT_TRUE(LePacote(arquivoLog()).linhas.isEmpty());
    EXPECT_TRUE(exec->log().vazio());
}

// A seeded Cargo.txt stands for the previous month's file. The first generator writes a new one,
// the second fails in the database, and the third never starts (two started). The failure must
// keep the old Cargo.txt and reset its line to NaoGerado.
TEST_F(Execucao_, FalhaDeBancoNumGeradorParaAGeracaoEDeixaAPastaComoEstava) {
    const QVector<EntradaCatalogo> o = {entrada("CARGO.TXT", GeraUmDetalhe), entrada("CONTACONT.TXT", GeraFalhaDeBanco),
                                        entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o;
    escreve(saida.path() + "/Cargo.txt", "fevereiro");
    EXPECT_EQ(roda(), ResultadoExecucao::Falhou);
    // O Cargo.txt de março foi gravado, mas não substitui o de fevereiro.
    EXPECT_EQ(arquivosSaida(), QStringList{"Cargo.txt"});
    EXPECT_EQ(le(saida.path() + "/Cargo.txt"), QByteArray("fevereiro"));
    EXPECT_EQ(exec->geracao().linhas().value(0).status, StatusArquivo::NaoGerado);
    EXPECT_EQ(obs.iniciados.size(), 2);
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Erro);
    // The single Erro message names the failing file at the start and ends with the same
    // folder-unchanged sentence used for cancellation.
    EXPECT_TRUE(msg.itens[0].texto.startsWith("Erro ao gerar o arquivo ContaCont.txt: ")) << msg.itens[0].texto.toStdString();
    EXPECT_TRUE(msg.itens[0].texto.endsWith("Nenhum arquivo foi gravado: a pasta " + p.pasta + " ficou como estava."))
        << msg.itens[0].texto.toStdString();
    EXPECT_TRUE(exec->erroFalha().contains("NAO_EXISTE")) << exec->erroFalha().toStdString();
    // A consulta que falhou aparece no log de consultas.
    EXPECT_TRUE(exec->geracao().logConsultas().contains("SELECT NAO_EXISTE FROM CADCLI"));
}

// Keeps the catalog's declared detail size instead of zeroing it, so the short record is checked.
// The run must fail with the file named and leave the output folder empty.
TEST_F(Execucao_, RegistroDeTamanhoErradoParaAGeracaoNomeandoOArquivo) {
    const QVector<EntradaCatalogo> o = {[] {
        EntradaCatalogo e = *EntradaPorNome("ORGAO.TXT");  // 101 caracteres declarados
        e.gerador = GeraUmDetalhe;                          // escreve 14
        return e;
    }()};
    ordem = &o;
    EXPECT_EQ(roda(), ResultadoExecucao::Falhou);
    EXPECT_TRUE(exec->erroFalha().contains("Orgao.txt"));
    EXPECT_TRUE(arquivosSaida().isEmpty());
}

// Only the last path level is missing, so the run creates it. The "pasta" verification case shows
// a deeper missing path is refused.
TEST_F(Execucao_, PastaNovaDeUmNivelECriada) {
    p.pasta = saida.path() + QStringLiteral("/nova");
    p.selecionados.clear();
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    EXPECT_TRUE(QFileInfo(p.pasta).isDir());
}

// Os arquivos da geração tomam o lugar dos do mês anterior todos de uma vez; os da seleção que
// não têm informação neste mês (e as partes que sobraram) saem, e o que não é da seleção fica.
TEST_F(Execucao_, PublicaJuntosERetiraOsSemInformacaoDaSelecao) {
    // Cargo and Dotacao have no information, and ContaCont and Orgao generate, but Orgao is left
    // out of the selection below. Of the six seeded files, Cargo.txt and Dotacao_1.txt are
    // removed, leaving 4 entries.
    const QVector<EntradaCatalogo> o = {entrada("CARGO.TXT", nullptr), entrada("CONTACONT.TXT", GeraUmDetalhe),
                                        entrada("ORGAO.TXT", GeraUmDetalhe), entrada("DOTACAO.TXT", nullptr)};
    ordem = &o;
    p.selecionados = {"CARGO.TXT", "CONTACONT.TXT", "DOTACAO.TXT"};
    const struct {
        const char* nome;
        QByteArray antes;
        QByteArray depois;  // vazio: não fica
    } casos[] = {
        {"Cargo.txt", "fevereiro", ""},             // selecionado, sem informação: sai
        {"ContaCont.txt", "fevereiro", "<novo>"},   // selecionado e gravado: substituído
        {"Orgao.txt", "fevereiro", "fevereiro"},    // fora da seleção: fica
        {"Dotacao_1.txt", "fevereiro", ""},         // parte de um arquivo selecionado sem informação
        {"Dotacao_x.txt", "outro", "outro"},        // não é uma parte
        {"Notas.txt", "do usuário", "do usuário"},  // não é do catálogo
    };
    // Each seeded file holds the previous month's content, so the checks can tell what was
    // replaced, what was removed and what was left alone.
    for (const auto& c : casos) escreve(saida.path() + "/" + c.nome, c.antes);
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    for (const auto& c : casos) {
        const QString caminho = saida.path() + "/" + c.nome;
        // An empty expected value means the file must be gone. The "<novo>" marker means the
        // freshly generated header must be present. Anything else must be unchanged.
        if (c.depois.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(caminho)) << c.nome;
        else if (c.depois == "<novo>")
            EXPECT_TRUE(le(caminho).startsWith("0ContaCont")) << c.nome;
        else
            EXPECT_EQ(le(caminho), c.depois) << c.nome;
    }
    // Sem sobras da geração: nem o preparo, nem a trava.
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4)
        << QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
    // The success message lists the removed files in the order the test expects them.
    EXPECT_EQ(msg.textos(), QStringList{SUCESSO_PREFIXO + p.pasta +
                                        "\r\rSem informação neste mês, saíram da pasta: Cargo.txt, Dotacao_1.txt."});
}

// O que uma geração morta deixou na pasta: um preparo sem a lista de publicação (morreu
// gerando) é apagado; com a lista (morreu publicando), a publicação é terminada antes de a
// geração seguinte começar. Temporários abandonados dos arquivos do programa também saem.
TEST_F(Execucao_, PreparoETemporariosDeUmaGeracaoMorta) {
    // Two dead-run states are simulated in the same folder. A staging folder without a publication
    // list must be discarded: ContaCont stays at the old month and Cargo remains. With the list,
    // the staged ContaCont replaces the old one and the "-" entry removes Cargo, before the new
    // run generates Orgao.
    const QVector<EntradaCatalogo> o = {entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o;
    p.selecionados = {"ORGAO.TXT"};
    // The staging folder name is the hidden directory the engine uses inside the output folder.
    const QString preparo = saida.path() + "/.siga-tcmba.preparo";
    const struct {
        const char* nome;
        QByteArray lista;  // vazia: sem lista
        QByteArray contaContDepois;
    } casos[] = {
        {"morreu gerando", "", "fevereiro"},
        {"morreu publicando", "+ContaCont.txt\n-Cargo.txt\n", "março"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty set of files. The staging folder itself must already be
        // gone after the previous case, as checked at the end of each iteration.
        for (const QString& n : QDir(saida.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(saida.path() + "/" + n);
        escreve(saida.path() + "/ContaCont.txt", "fevereiro");
        escreve(saida.path() + "/Cargo.txt", "fevereiro");
        // Temporaries named after a catalog file are expected to be removed. The one named after
        // Notas.txt, which is not in the catalog, must survive. So must unrelated user files.
        escreve(saida.path() + "/.Orgao.txt.a1B2c3", "temporário de um kill -9");
        escreve(saida.path() + "/.Notas.txt.a1B2c3", "não é do programa");
        // A temporary of the error log sits in the installation folder, not the output folder. It
        // is expected to be removed as well.
        escreve(inst.pasta() + ".LOG_ERROS.XML.Zz9Yy8", "temporário do log");
        // mkpath creates the staging folder and its .anteriores subfolder in one call.
        ASSERT_TRUE(QDir().mkpath(preparo + "/.anteriores"));
        escreve(preparo + "/ContaCont.txt", "março");
        if (!c.lista.isEmpty()) escreve(preparo + "/.publicacao", c.lista);
        msg.limpa();
        EXPECT_EQ(roda(), ResultadoExecucao::Sucesso) << msg.textos().join('|').toStdString();
        EXPECT_EQ(le(saida.path() + "/ContaCont.txt"), c.contaContDepois);
        // Cargo.txt survives only in the case without a list; with the list, its "-" entry removes
        // it.
        EXPECT_EQ(QFileInfo::exists(saida.path() + "/Cargo.txt"), c.lista.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(preparo));
        EXPECT_FALSE(QFileInfo::exists(saida.path() + "/.Orgao.txt.a1B2c3"));
        EXPECT_TRUE(QFileInfo::exists(saida.path() + "/.Notas.txt.a1B2c3"));
        EXPECT_FALSE(QFileInfo::exists(inst.pasta() + ".LOG_ERROS.XML.Zz9Yy8"));
        EXPECT_TRUE(le(saida.path() + "/Orgao.txt").startsWith("0Orgao"));
    }
}

// Disco cheio (falha injetada) em qualquer ponto: a geração falha com a causa e nada muda na
// pasta de saída. O TCEBAPARAM.INI que não grava impede o começo, e então o log anterior fica;
// o log que não grava no fim é dito na mensagem.
TEST_F(Execucao_, DiscoCheioDeixaAPastaEOLogComoEstavam) {
    // The first generator records a data error, so a run that got that far would also write a line
    // to the log. That is why the log content differs in the failing cases.
    const QVector<EntradaCatalogo> o = {entrada("CONTACONT.TXT", GeraComErro), entrada("ORGAO.TXT", GeraUmDetalhe)};
    ordem = &o;
    const struct {
        const char* arquivo;  // o que falha ao gravar
        // Counts only writes whose path ends with the file name. For example, vez 2 on
        // LOG_ERROS.XML lets the reset at the start succeed and fails the write at the end.
        int vez;              // na n-ésima gravação desse arquivo
        QString mensagem;
        // Only the INI case keeps the old log: the run cannot start, so the log is never reset.
        // The other cases reset it first.
        bool logAnterior;     // o log ficou como estava antes da geração
    } casos[] = {
        {"Orgao.txt", 1, QStringLiteral("Erro ao gerar o arquivo Orgao.txt: "), false},
        {"TCEBAPARAM.INI", 1, QStringLiteral("A geração não pôde começar: "), true},
        {"LOG_ERROS.XML", 2, QStringLiteral("O log de erros não pôde ser gravado: "), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        escreve(saida.path() + "/ContaCont.txt", "fevereiro");
        escreve(saida.path() + "/Orgao.txt", "fevereiro");
        escreve(arquivoLog(), "log de fevereiro");
        int vezes = 0;
        // The hook returns an errno for a path and 0 for no failure. && short-circuits, so vezes
        // advances only on matching paths. vezes is declared inside the loop, so each case counts
        // from zero.
        DefineFalhaGravacaoTeste([&](const QString& caminho) {
            return caminho.endsWith(QString::fromLatin1(c.arquivo)) && ++vezes == c.vez ? ENOSPC : 0;
        });
        msg.limpa();
        EXPECT_EQ(roda(), ResultadoExecucao::Falhou);
        // Cleared before any ASSERT can return from the test, so an active hook never leaks into
        // the next case or another test.
        DefineFalhaGravacaoTeste({});
        ASSERT_EQ(msg.itens.size(), 1);
        EXPECT_TRUE(msg.itens[0].texto.contains(c.mensagem)) << msg.itens[0].texto.toStdString();
        EXPECT_TRUE(msg.itens[0].texto.contains(QStringLiteral("não há espaço livre no disco")));
        // Whatever the failure point, the output folder still holds exactly the two seeded files,
        // with the previous month's content.
        EXPECT_EQ(arquivosSaida(), (QStringList{"ContaCont.txt", "Orgao.txt"}));
        EXPECT_EQ(le(saida.path() + "/ContaCont.txt"), QByteArray("fevereiro"));
        EXPECT_EQ(le(saida.path() + "/Orgao.txt"), QByteArray("fevereiro"));
        if (c.logAnterior) {
            EXPECT_EQ(le(arquivoLog()), QByteArray("log de fevereiro"));
        } else {
            EXPECT_NE(le(arquivoLog()), QByteArray("log de fevereiro"));
            // Even after a failed final write, the log must be a complete, parseable packet.
            EXPECT_NO_THROW(LePacote(arquivoLog()));  // completo, nunca pela metade
        }
    }
}

// Um TCEBAPARAM.INI que não pode ser lido nunca é regravado: a geração diz e segue com os
// valores informados.
TEST_F(Execucao_, IniIlegivelNaoERegravadoEAGeracaoSegue) {
    // A directory at the INI path cannot be read as a file. The run must warn, keep going with the
    // given values, and leave the directory in place. The second message is the usual success.
    ASSERT_TRUE(QDir().mkpath(arquivoIni()));  // uma pasta no lugar do arquivo: não se lê
    p.selecionados.clear();
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso);
    ASSERT_EQ(msg.itens.size(), 2);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].texto, MensagemIniNaoRegravado(arquivoIni(), QStringLiteral("é uma pasta")));
    EXPECT_TRUE(QFileInfo(arquivoIni()).isDir());
}

// ------------------------------------------------------------------ verificações prévias

TEST_F(Execucao_, VerificacoesNaOrdemComSuasMensagens) {
    // Each case applies exactly one defect to a good installation. The expected outcome is
    // Recusada with a single message of the given type and text, plus the field the window should
    // focus (Nenhum for defects with no field).
    struct Caso {
        const char* nome;
        std::function<void(ParametrosGeracao&, InstalacaoTeste&)> prepara;
        Mensagens::Tipo tipo;
        QString texto;
        CampoFoco foco;
    };
    const QString semResponsavel = QStringLiteral("O Campo Nome do Responsável não pode Ficar em Branco!");
    // Taken without a trailing separator, so the cases can build paths and messages by appending
    // to it.
    const QString pasta = saida.path();
    const Caso casos[] = {
        {"mes", [](auto& p, auto&) { p.mes.clear(); }, Mensagens::Tipo::Informacao,
         QStringLiteral("Escolha o Mês de Referência!"), CampoFoco::Mes},
        {"responsavel", [](auto& p, auto&) { p.responsavel = "  "; }, Mensagens::Tipo::Informacao, semResponsavel,
         CampoFoco::Responsavel},
        {"cpf", [](auto& p, auto&) { p.cpf.clear(); }, Mensagens::Tipo::Informacao, semResponsavel, CampoFoco::Cpf},
        {"pasta", [&](auto& p, auto&) { p.pasta = pasta + "/nao/existe/"; }, Mensagens::Tipo::Informacao,
         "Caminho Inválido!\r\r" + pasta + "/nao/existe/\rA pasta " + pasta +
             "/nao não existe (só o último nível do caminho é criado).",
         CampoFoco::Pasta},
        {"pasta vazia", [](auto& p, auto&) { p.pasta.clear(); }, Mensagens::Tipo::Informacao,
         QStringLiteral("Caminho Inválido!\r\rInforme a pasta onde os arquivos serão gravados."), CampoFoco::Pasta},
        {"pasta é um arquivo", [&](auto& p, auto&) { p.pasta = pasta + "/arquivo"; escreve(pasta + "/arquivo", "x"); },
         Mensagens::Tipo::Informacao, "Caminho Inválido!\r\r" + pasta + "/arquivo\rO caminho é um arquivo, não uma pasta.",
         CampoFoco::Pasta},
        // Com o separador no fim (a linha de comando e o seletor de pastas o acrescentam), o
        // arquivo parecia uma pasta a criar: "sem permissão".
        {"pasta é um arquivo, com separador no fim",
         [&](auto& p, auto&) { p.pasta = pasta + "/arquivo/"; escreve(pasta + "/arquivo", "x"); },
         Mensagens::Tipo::Informacao, "Caminho Inválido!\r\r" + pasta + "/arquivo/\rO caminho é um arquivo, não uma pasta.",
         CampoFoco::Pasta},
        {"SOURCE_DATE_EPOCH inválido", [](auto&, auto&) { qputenv("SOURCE_DATE_EPOCH", "ontem"); },
         Mensagens::Tipo::Informacao,
         QStringLiteral("SOURCE_DATE_EPOCH inválido: \"ontem\". Informe os segundos desde 01/01/1970 (UTC), até o fim "
                        "do ano 9999, ou remova a variável."),
         CampoFoco::Nenhum},
        // 01/01/10000: o cabeçalho só tem quatro dígitos para o ano.
        {"SOURCE_DATE_EPOCH depois de 9999", [](auto&, auto&) { qputenv("SOURCE_DATE_EPOCH", "253402300800"); },
         Mensagens::Tipo::Informacao,
         QStringLiteral("SOURCE_DATE_EPOCH inválido: \"253402300800\". Informe os segundos desde 01/01/1970 (UTC), até "
                        "o fim do ano 9999, ou remova a variável."),
         CampoFoco::Nenhum},
        {"pasta é um dispositivo", [](auto& p, auto&) { p.pasta = "/dev/null/"; }, Mensagens::Tipo::Informacao,
         QStringLiteral("Caminho Inválido!\r\r/dev/null/\rO caminho existe, mas não é uma pasta."), CampoFoco::Pasta},
        {"pasta com bytes que não são texto", [&](auto& p, auto&) { p.pasta = pasta + QFile::decodeName("/nova\xff"); },
         Mensagens::Tipo::Informacao,
         "Caminho Inválido!\r\r" + pasta + QFile::decodeName("/nova\xff") +
             "\rO nome da pasta tem bytes que não formam texto (UTF-8); renomeie a pasta ou escolha outra.",
         CampoFoco::Pasta},
        {"entidade", [](auto& p, auto&) { p.entidade.clear(); }, Mensagens::Tipo::Informacao,
         QStringLiteral("Escolha uma Entidade Contábil!"), CampoFoco::Entidade},
        {"entidade com letras", [](auto& p, auto&) { p.entidade = "1 OR 1=1"; }, Mensagens::Tipo::Informacao,
         MensagemEntidadeInvalida("1 OR 1=1"), CampoFoco::Entidade},
        {"unidade", [](auto& p, auto&) { p.unidade.clear(); }, Mensagens::Tipo::Aviso, AvisoUnidadeGestoraGeracao(),
         CampoFoco::Unidade},
        {"unidade com letras", [](auto& p, auto&) { p.unidade = "12) OR (1=1"; }, Mensagens::Tipo::Informacao,
         MensagemUnidadeInvalida("12) OR (1=1"), CampoFoco::Unidade},
        {"fonte", [](auto&, auto& i) { QFile::remove(i.pastaTabdef() + "FONTE_RECURSO_2012_BA.XML"); },
         Mensagens::Tipo::Informacao, MensagemTabelaAusente("FONTE_RECURSO_2012_BA.XML"), CampoFoco::Nenhum},
        {"despesa", [](auto&, auto& i) { QFile::remove(i.pastaTabdef() + "ESP_DESPESA_2012_BA.XML"); },
         Mensagens::Tipo::Informacao, MensagemTabelaAusente("ESP_DESPESA_2012_BA.XML"), CampoFoco::Nenhum},
        {"receita", [](auto&, auto& i) { QFile::remove(i.pastaTabdef() + "ESP_RECEITA_2012_BA.XML"); },
         Mensagens::Tipo::Informacao, MensagemTabelaAusente("ESP_RECEITA_2012_BA.XML"), CampoFoco::Nenhum},
        {"plano", [](auto&, auto& i) { QFile::remove(i.pastaTabdef() + "PLANO_CONTAS_2012_BA.XML"); },
         Mensagens::Tipo::Informacao, MensagemTabelaAusente("PLANO_CONTAS_2012_BA.XML"), CampoFoco::Nenhum},
        {"pagamento sem rateio",
         [](auto&, auto& i) {
             // A committed payment dated in the reference month with no apportionment row triggers
             // the refusal. It uses the Simples message type, which carries no title.
             i.executa("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (7, 'S', '2013-03-31')");
         },
         Mensagens::Tipo::Simples,
         QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no "
                        "menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ "
                        "empenhos\"!"),
         CampoFoco::Nenhum},
        {"conta sem relacionamento",
         [](auto&, auto& i) {
             // An analytic ('A') account with a NULL sequence and a movement triggers the refusal.
             // The movement is dated in January, outside the reference month.
             i.executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, TITCO, SEQ_TCE) VALUES ('111110100', 'A', 'CAIXA', NULL)");
             i.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '111110100', '2013-01-10')");
         },
         Mensagens::Tipo::Informacao,
         QStringLiteral("Existem Contas não relacionadas!\rCorrija o Relacionamento Acessando o Menu: \r\r >   "
                        "\"Relacionamento das Tabelas\"\r > > \"Relacionamento do Plano de Contas\", antes de "
                        "Continuar!"),
         CampoFoco::Nenhum},
    };
    // Seeded so every case can confirm that a refused run leaves the previous log untouched.
    escreve(arquivoLog(), "log da geração anterior");
    // Cada caso parte de uma instalação boa e traz um só defeito.
    const ParametrosGeracao bons = p;
    for (const Caso& c : casos) {
        // The restoration undoes every defect a case can introduce: parameters, table files, the
        // three checked tables, the environment variable and the file that stands in for the
        // folder.
        p = bons;
        for (const QString& t : ArquivosTabelasTCE()) escreve(inst.pastaTabdef() + t, PACOTE_VAZIO);
        for (const char* t : {"ORDPAG", "CONDIA_TCE", "CONPLA_TCE"}) inst.executa(QStringLiteral("DELETE FROM ") + t);
        qputenv("SOURCE_DATE_EPOCH", "1364826896");
        QFile::remove(pasta + "/arquivo");
        c.prepara(p, inst);
        msg.limpa();
        obs = ObservadorGravador();
        EXPECT_EQ(roda(), ResultadoExecucao::Recusada) << c.nome;
        ASSERT_EQ(msg.itens.size(), 1) << c.nome;
        EXPECT_EQ(msg.itens[0].tipo, c.tipo) << c.nome;
        // Simples messages are shown without a title, so the title is compared only for the other
        // types.
        if (c.tipo != Mensagens::Tipo::Simples) {
            EXPECT_EQ(msg.itens[0].titulo, QStringLiteral("Atenção")) << c.nome;
        }
        EXPECT_EQ(msg.itens[0].texto, c.texto) << c.nome;
        EXPECT_EQ(exec->foco(), c.foco) << c.nome;
        // Nada foi escrito: nem arquivos, nem log, nem parâmetros.
        EXPECT_TRUE(obs.iniciados.isEmpty()) << c.nome;
        EXPECT_EQ(le(arquivoLog()), QByteArray("log da geração anterior")) << c.nome;
        // The INI does not exist, so the refusal came before the parameters were saved.
        // temGeracao() is false, so no Geracao was created.
        EXPECT_FALSE(QFileInfo::exists(arquivoIni())) << c.nome;
        EXPECT_FALSE(exec->temGeracao()) << c.nome;
    }
}

// Each row varies one condition of the two refusals: payment date, apportionment, commitment flag,
// account movements, sequence and account type. Account '3' is type 'S' with a NULL sequence and a
// March movement, yet it does not refuse.
TEST_F(Execucao_, PagamentosERelacionamentosQueNaoRecusam) {
    // Pagamento de outro mês, pagamento com rateio, pagamento não comprometido, conta sem
    // lançamentos e conta relacionada: nada disso impede a geração.
    inst.executa("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (1, 'S', '2013-02-28')");
    inst.executa("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (2, 'S', '2013-03-01')");
    inst.executa("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, VALOR) VALUES (1, 2, 10)");
    inst.executa("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (3, 'N', '2013-03-15')");
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, SEQ_TCE) VALUES ('1', 'A', NULL)");
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, SEQ_TCE) VALUES ('2', 'A', '15')");
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, SEQ_TCE) VALUES ('3', 'S', NULL)");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '2', '2013-03-10')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (2, '3', '2013-03-10')");
    p.selecionados.clear();
    EXPECT_EQ(roda(), ResultadoExecucao::Sucesso) << msg.textos().join("|").toStdString();
}

TEST_F(Execucao_, ContaComSequenciaEmBrancoRecusa) {
    // A sequence of spaces counts as blank, just like NULL. A movement dated in December, outside
    // the reference month, still triggers the refusal.
    inst.executa("INSERT INTO CONPLA_TCE (BALCO, TIPO, SEQ_TCE) VALUES ('2', 'A', '  ')");
    inst.executa("INSERT INTO CONDIA_TCE (ID, BALCO, DATAE) VALUES (1, '2', '2013-12-10')");
    EXPECT_EQ(roda(), ResultadoExecucao::Recusada);
    EXPECT_TRUE(msg.textos().value(0).startsWith(QStringLiteral("Existem Contas não relacionadas!")));
}

// ------------------------------------------------------------------ passos com banco

class GeracaoBanco : public BaseTeste {
protected:
    // The collaborators a Geracao is built with directly, bypassing Execucao. This lets these
    // tests call single steps against the test database.
    MensagensGravador msg;
    ObservadorGravador obs;
    LogErros log;
};

// A mapped code returns its TCE value, and a NULL mapping returns an empty string. A code not in
// the table, or an empty code, returns "0".
TEST_F(GeracaoBanco, FonteTCE) {
    executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGOTCE) VALUES ('0001', '19')");
    executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGOTCE) VALUES ('0002', NULL)");
    Geracao g(db(), msg, obs, log);
    EXPECT_EQ(g.FonteTCE("0001"), "19");
    EXPECT_EQ(g.FonteTCE("0002"), "");
    EXPECT_EQ(g.FonteTCE("0003"), "0");
    EXPECT_EQ(g.FonteTCE(""), "0");
    // Em cache durante a geração: a mesma resposta mesmo que a tabela mude.
    executa("UPDATE FONCODIGO SET FONCODIGOTCE = '20' WHERE FONCODIGO = '0001'");
    EXPECT_EQ(g.FonteTCE("0001"), "19");
    // A new Geracao reads the table again, so the cache lives only as long as one instance.
    Geracao nova(db(), msg, obs, log);
    EXPECT_EQ(nova.FonteTCE("0001"), "20");
}

// Static, so no database is needed. A CNPJ-formatted document gives the third argument; a
// CPF-formatted or empty one gives the second.
TEST_F(GeracaoBanco, TipoPessoa) {
    EXPECT_EQ(Geracao::TipoPessoa("12.345.678/0001-95", "1", "2"), "2");
    EXPECT_EQ(Geracao::TipoPessoa("123.456.789-09", "1", "2"), "1");
    EXPECT_EQ(Geracao::TipoPessoa("", "1", "2"), "1");
}

TEST_F(GeracaoBanco, LogDaConsultaComOsValores) {
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 123)");
    QTemporaryDir pasta;
    Geracao g(db(), msg, obs, log);
    // The destination, selection, unit and current file must be set before IniciaArquivo. The
    // entry is found here by its output file name.
    g.PastaDestino = pasta.path();
    g.P.selecionados.insert("ORGAO.TXT");
    g.UnidadeGestora = "0123";
    g.defineArquivo(*g.entrada("Orgao.txt"));
    ASSERT_TRUE(g.IniciaArquivo());
    // The bound value comes from UnidadeParametro. The row is found even though the unit text has
    // a leading zero.
    Consulta& q = g.AbreConsulta("SELECT NOME FROM TABEMPRESA WHERE CODAUDESP = :UG", {{":UG", g.UnidadeParametro()}});
    ASSERT_EQ(q.quantidade(), 1);  // "0123" chega como o número 123
    EXPECT_EQ(q.texto("NOME"), "PREFEITURA");
    // The log block opens with a banner naming the catalog file and its description. The SQL
    // follows with the placeholder replaced by the bound value, 123. The same block goes to the
    // observer.
    const QString bloco = QStringLiteral(" \n--############ ORGAO.TXT (Orçamento/Órgãos) ############\n \n"
                                         "SELECT NOME FROM TABEMPRESA WHERE CODAUDESP = 123\n");
    EXPECT_EQ(g.logConsultas(), bloco);
    EXPECT_EQ(obs.consultas, QStringList{bloco});
    g.ArquivoVazio();
}

// The lookup is by EMPRESA number. The expectations show no row is found for a missing number, a
// non-numeric text or an empty text.
TEST_F(GeracaoBanco, EntidadePeloNumero) {
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, NOME_AUTORID, CPF_AUTORID) "
            "VALUES (1, 'PREFEITURA', 123, 'MARIA', '123.456.789-09')");
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')");
    const auto e = LocalizaEntidade(db(), "1");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->nome, "PREFEITURA");
    EXPECT_EQ(e->codaudesp, "123");
    EXPECT_EQ(e->nomeAutoridade, "MARIA");
    EXPECT_EQ(e->cpfAutoridade, "123.456.789-09");
    const auto semUnidade = LocalizaEntidade(db(), "2");
    ASSERT_TRUE(semUnidade.has_value());
    EXPECT_TRUE(semUnidade->codaudesp.isEmpty());
    EXPECT_FALSE(LocalizaEntidade(db(), "3").has_value());
    EXPECT_FALSE(LocalizaEntidade(db(), "1 OR 1=1").has_value());
    EXPECT_FALSE(LocalizaEntidade(db(), "").has_value());
}

// Choosing an entity overwrites the typed responsible, CPF and unit with the values from its row.
// The formatted CPF arrives as digits only, and the unit comes from CODAUDESP.
TEST_F(GeracaoBanco, SaidaDoCampoEntidade) {
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, NOME_AUTORID, CPF_AUTORID) "
            "VALUES (1, 'PREFEITURA', 123, 'MARIA', '123.456.789-09')");
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID) VALUES (2, 'CAMARA', '  ')");
    ParametrosGeracao p;
    p.responsavel = "JOSE";
    p.cpf = "111";
    p.unidade = "999";
    p.entidade = "1";
    ASSERT_TRUE(SaidaCampoEntidade(db(), p, msg));
    EXPECT_EQ(p.nomeEntidade, "PREFEITURA");
    EXPECT_EQ(p.responsavel, "MARIA");
    EXPECT_EQ(p.cpf, "12345678909");
    EXPECT_EQ(p.unidade, "123");
    EXPECT_TRUE(msg.itens.isEmpty());

    // Sem unidade gestora: a unidade fica vazia, o responsável digitado fica, e vem o aviso.
    p.entidade = "2";
    ASSERT_TRUE(SaidaCampoEntidade(db(), p, msg));
    EXPECT_EQ(p.nomeEntidade, "CAMARA");
    EXPECT_EQ(p.responsavel, "MARIA");
    EXPECT_TRUE(p.unidade.isEmpty());
    ASSERT_EQ(msg.itens.size(), 1);
    EXPECT_EQ(msg.itens[0].tipo, Mensagens::Tipo::Aviso);
    EXPECT_EQ(msg.itens[0].texto, AvisoUnidadeGestoraCampo());

    // A number with no row returns false. A blank entity returns true and clears both the entity
    // name and the unit.
    p.entidade = "3";  // inexistente: a janela abre a pesquisa
    EXPECT_FALSE(SaidaCampoEntidade(db(), p, msg));
    p.entidade = " ";
    p.unidade = "5";
    EXPECT_TRUE(SaidaCampoEntidade(db(), p, msg));
    EXPECT_TRUE(p.nomeEntidade.isEmpty());
    EXPECT_TRUE(p.unidade.isEmpty());
}
