// O catálogo: uma tabela na ordem da geração; lista de seleção, descrições e grupos saem dela.
#include "apoio/apoio.h"  // PrintTo(QString) igual em todo o executável
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Ordem da geração, transcrita da tabela de ordem dos geradores.
const QStringList ORDEM = {
    "CARGO.TXT", "CONTACONT.TXT", "PROGRAMAPPA.TXT", "INDPROG.TXT", "ORGAO.TXT", "UNIDORCA.TXT",
    "PROGRAMA.TXT", "PROJATV.TXT", "ESPREC.TXT", "ESPDESP.TXT", "FONTE.TXT", "PREVREC.TXT",
    "DOTACAO.TXT", "LIMITECRED.TXT", "CONSUMO.TXT", "PATRIMONIO.TXT", "FROTA.TXT", "EMPRESUBVEN.TXT",
    "PROCESSO_LDO.TXT", "ALIENACAOBEM.TXT", "APLICACAO_ALIENACAO.TXT", "METASFISICAS.TXT",
    "RISCOSFISCAIS.TXT", "RENUNCIARECEITA.TXT", "METASANUAIS.TXT", "METASARRECADA.TXT",
    "CRONODESEMB.TXT", "LICITACA.TXT", "CONVLIC.TXT", "PUBLIC.TXT", "ITEMLIC.TXT", "PARTLIC.TXT",
    "CPARTLIC.TXT", "COTACAO.TXT", "DISPENSA.TXT", "ALTORC.TXT", "RECLANC2.TXT", "APREVREC.TXT",
    "MOVCONTA.TXT", "CONCILIA.TXT", "EMPENHO.TXT", "MOVEMP.TXT", "SUBEMPENHO.TXT", "ESTOREMP.TXT",
    "LIQEMP.TXT", "PAGEMP2.TXT", "RETENCAO.TXT", "PAGRETENCAO.TXT", "PAGEXTRAORC.TXT", "NOTAFISC.TXT",
    "FOLHAPGT.TXT", "DIARIA.TXT", "DOCDIVER.TXT", "PROCESSO.TXT", "CONTRATO.TXT", "CONTRATO2.TXT",
    "CERTCONT.TXT", "ADCONT.TXT", "CERTADITIVO.TXT", "RESCONT.TXT", "TERMOCONT.TXT", "DOTCONT.TXT",
    "DIVFUNDA.TXT", "MOVDIVID.TXT", "CONVENIO.TXT", "PARTCONV.TXT", "ADCONV.TXT", "DOTCONV.TXT",
    "BOLSA.TXT", "CONCURSO.TXT", "AREA.TXT", "RESCONC.TXT", "PESSOAL.TXT", "BENEFPEN.TXT", "PROVAPO.TXT",
    "FISCAL.TXT", "OBRA.TXT", "OBRAFIS.TXT", "OBRAMED.TXT", "CONTRATAMDO.TXT", "OBRACONTRATO.TXT",
    "REGULARIZA.TXT", "TERMOPARC.TXT", "PRORROGPARC.TXT", "DOTPARCERIA.TXT", "SALARIO2.TXT",
    "FAIXASALARIO2.TXT", "COMBUSTIVEL.TXT", "RESTOPAGAR.TXT", "MOVRESTOPAGAR.TXT", "MOVBANCARIA.TXT",
    "PAGEMPRESA.TXT", "PAGEXRTRAORC.TXT", "PUBLICIDADE.TXT", "EXECUTPUBLI.TXT", "PUBLICIDEMP.TXT",
    "EXECPUBLEMPI.TXT"};

// Os 41 arquivos sem fonte de dados na suíte.
const QStringList SEM_FONTE = {
    "CARGO.TXT", "LIMITECRED.TXT", "CONSUMO.TXT", "EMPRESUBVEN.TXT", "ALIENACAOBEM.TXT",
    "APLICACAO_ALIENACAO.TXT", "CPARTLIC.TXT", "DISPENSA.TXT", "SUBEMPENHO.TXT", "ESTOREMP.TXT",
    "DIARIA.TXT", "DOCDIVER.TXT", "PROCESSO.TXT", "CONTRATO2.TXT", "CERTCONT.TXT", "CERTADITIVO.TXT",
    "RESCONT.TXT", "TERMOCONT.TXT", "DOTCONT.TXT", "DIVFUNDA.TXT", "MOVDIVID.TXT", "DOTCONV.TXT",
    "BOLSA.TXT", "CONCURSO.TXT", "AREA.TXT", "RESCONC.TXT", "PESSOAL.TXT", "BENEFPEN.TXT", "PROVAPO.TXT",
    "CONTRATAMDO.TXT", "TERMOPARC.TXT", "PRORROGPARC.TXT", "DOTPARCERIA.TXT", "SALARIO2.TXT",
    "FAIXASALARIO2.TXT", "PAGEMPRESA.TXT", "PAGEXRTRAORC.TXT", "PUBLICIDADE.TXT", "EXECUTPUBLI.TXT",
    "PUBLICIDEMP.TXT", "EXECPUBLEMPI.TXT"};

// A lista de seleção na ordem da tela (PAGEXTRAORC.TXT incluída, depois de PAGEXRTRAORC.TXT).
const QStringList SELECAO = {
    "ADCONT.TXT", "ADCONV.TXT", "ALIENACAOBEM.TXT", "ALTORC.TXT", "APLICACAO_ALIENACAO.TXT",
    "APREVREC.TXT", "AREA.TXT", "BENEFPEN.TXT", "BOLSA.TXT", "CARGO.TXT", "CERTADITIVO.TXT",
    "CERTCONT.TXT", "COMBUSTIVEL.TXT", "CONCILIA.TXT", "CONCURSO.TXT", "CONSUMO.TXT", "CONTACONT.TXT",
    "CONTRATAMDO.TXT", "CONTRATO.TXT", "CONTRATO2.TXT", "CONVENIO.TXT", "CONVLIC.TXT", "COTACAO.TXT",
    "CPARTLIC.TXT", "CRONODESEMB.TXT", "DIARIA.TXT", "DISPENSA.TXT", "DIVFUNDA.TXT", "DOCDIVER.TXT",
    "DOTACAO.TXT", "DOTCONT.TXT", "DOTCONV.TXT", "DOTPARCERIA.TXT", "EMPENHO.TXT", "EMPRESUBVEN.TXT",
    "ESPDESP.TXT", "ESPREC.TXT", "ESTOREMP.TXT", "EXECPUBLEMPI.TXT", "EXECUTPUBLI.TXT",
    "FAIXASALARIO2.TXT", "FISCAL.TXT", "FOLHAPGT.TXT", "FONTE.TXT", "FROTA.TXT", "INDPROG.TXT",
    "ITEMLIC.TXT", "LICITACA.TXT", "LIMITECRED.TXT", "LIQEMP.TXT", "METASANUAIS.TXT",
    "METASARRECADA.TXT", "METASFISICAS.TXT", "MOVCONTA.TXT", "MOVDIVID.TXT", "MOVEMP.TXT",
    "MOVRESTOPAGAR.TXT", "MOVBANCARIA.TXT", "NOTAFISC.TXT", "OBRA.TXT", "OBRACONTRATO.TXT",
    "OBRAFIS.TXT", "OBRAMED.TXT", "ORGAO.TXT", "PAGEMP2.TXT", "PAGEMPRESA.TXT", "PAGEXRTRAORC.TXT",
    "PAGEXTRAORC.TXT", "PAGRETENCAO.TXT", "PARTCONV.TXT", "PARTLIC.TXT", "PATRIMONIO.TXT", "PESSOAL.TXT",
    "PREVREC.TXT", "PROCESSO.TXT", "PROCESSO_LDO.TXT", "PROGRAMA.TXT", "PROGRAMAPPA.TXT", "PROJATV.TXT",
    "PRORROGPARC.TXT", "PROVAPO.TXT", "PUBLIC.TXT", "PUBLICIDADE.TXT", "PUBLICIDEMP.TXT", "RECLANC2.TXT",
    "REGULARIZA.TXT", "RENUNCIARECEITA.TXT", "RESCONC.TXT", "RESCONT.TXT", "RESTOPAGAR.TXT",
    "RETENCAO.TXT", "RISCOSFISCAIS.TXT", "SALARIO2.TXT", "SUBEMPENHO.TXT", "TERMOCONT.TXT",
    "TERMOPARC.TXT", "UNIDORCA.TXT"};

}  // namespace

// The names must match ORDEM exactly, and ordem must be the 1-based position: the first entry is
// 1, the second 2, and so on.
TEST(Catalogo, NoventaESeteArquivosNaOrdemDaGeracao) {
    QStringList nomes;
    for (const auto& e : Catalogo()) nomes << e.catalogo;
    EXPECT_EQ(nomes, ORDEM);
    for (int i = 0; i < Catalogo().size(); ++i) EXPECT_EQ(Catalogo()[i].ordem, i + 1);
}

// nomeGravado is the mixed-case name written to disk. In upper case it must equal the catalog key,
// for example "ContaCont.txt" and "CONTACONT.TXT". The set checks that no key repeats.
TEST(Catalogo, NomeDeCatalogoEONomeGravadoEmMaiusculas) {
    QSet<QString> vistos;
    for (const auto& e : Catalogo()) {
        EXPECT_EQ(Maiusculas(e.nomeGravado), e.catalogo);
        EXPECT_TRUE(e.nomeGravado.endsWith(".txt")) << e.nomeGravado.toStdString();
        EXPECT_FALSE(vistos.contains(e.catalogo));
        vistos.insert(e.catalogo);
    }
}

TEST(Catalogo, GruposEmBlocosComAsQuantidadesDaBarraGeral) {
    // The counts 2 + 2 + 23 + 70 add up to 97, the size of ORDEM.
    EXPECT_EQ(Grupos(), (QStringList{"BAS", "PRO", "ORC", "MEN"}));
    EXPECT_EQ(QuantidadeGrupo("BAS"), 2);
    EXPECT_EQ(QuantidadeGrupo("PRO"), 2);
    EXPECT_EQ(QuantidadeGrupo("ORC"), 23);
    EXPECT_EQ(QuantidadeGrupo("MEN"), 70);
    // Os grupos vêm em blocos seguidos, na ordem BAS, PRO, ORC, MEN.
    QStringList blocos;
    // A group name is added only when it differs from the one before, so a group split into two
    // runs would appear twice and the comparison would fail.
    for (const auto& e : Catalogo())
        if (blocos.isEmpty() || blocos.last() != e.grupo) blocos << e.grupo;
    EXPECT_EQ(blocos, Grupos());
}

TEST(Catalogo, ArquivosSemFonteDeDadosNaoTemGeradorNemDetalhe) {
    int semFonte = 0;
    for (const auto& e : Catalogo()) {
        // Every entry listed in SEM_FONTE must have no generator and a detail size of 0. The count
        // of 41 also shows that each name in SEM_FONTE exists in the catalog.
        if (!SEM_FONTE.contains(e.catalogo)) continue;
        ++semFonte;
        EXPECT_EQ(e.gerador, nullptr) << e.catalogo.toStdString();
        EXPECT_EQ(e.tamanhoDetalhe, 0) << e.catalogo.toStdString();
    }
    EXPECT_EQ(semFonte, 41);
    EXPECT_EQ(EntradaPorNome("CONTACONT.TXT")->tamanhoDetalhe, 184);
    // EntradaPorNome ignores case and returns nullptr for a name that is not catalogued.
    EXPECT_EQ(EntradaPorNome("ContaCont.txt")->catalogo, "CONTACONT.TXT");
    EXPECT_EQ(EntradaPorNome("NAOEXISTE.TXT"), nullptr);
}

// The comparison is exact and keeps the order, so a plain sort would not pass: MOVBANCARIA comes
// after MOVRESTOPAGAR in the list.
TEST(Catalogo, ListaDeSelecao) { EXPECT_EQ(ListaSelecao(), SELECAO); }

TEST(Catalogo, DescricaoArquivo) {
    // The lookup ignores case. MovBancaria is catalogued but has no description and gives "", the
    // same as an unknown name. The text is kept as written, including the spaces after "/" and
    // "-".
    EXPECT_EQ(DescricaoArquivo("Cargo.txt"), "Cadastro/Cargos");
    EXPECT_EQ(DescricaoArquivo("cargo.TXT"), "Cadastro/Cargos");
    EXPECT_EQ(DescricaoArquivo("MovBancaria.txt"), "");
    EXPECT_EQ(DescricaoArquivo("Outro.txt"), "");
    EXPECT_EQ(DescricaoArquivo("ContaCont.txt"), "Cadastro/Contas/Cadastro");
    EXPECT_EQ(DescricaoArquivo("Orgao.txt"), "Orçamento/Órgãos");
    EXPECT_EQ(DescricaoArquivo("MetasArrecada.txt"), "Cronograma/ Dados das Metas de Arrecadação");
    EXPECT_EQ(DescricaoArquivo("PagExrtraorc.txt"),
              "Informes Mensais/Pagamento de Despesa Extra- orçamentária - Outros");
}

TEST(Catalogo, SeqDoLogDeErros) {
    // Os números próprios dos arquivos; os demais, 100 mais a posição na geração (CONCILIA é o
    // 40.º e PAGEXTRAORC o 49.º: pela posição sozinha levariam os números de EMPENHO e NOTAFISC).
    const struct {
        const char* catalogo;
        int seq;
    } casos[] = {
        {"CONTACONT.TXT", 2},  {"ESPREC.TXT", 9},      {"ESPDESP.TXT", 10},  {"FONTE.TXT", 11},
        {"PROCESSO_LDO.TXT", 15}, {"CONVLIC.TXT", 28},  {"PARTLIC.TXT", 31},  {"EMPENHO.TXT", 40},
        {"NOTAFISC.TXT", 49},  {"CARGO.TXT", 101},     {"CONSUMO.TXT", 115}, {"RISCOSFISCAIS.TXT", 123},
        {"CONCILIA.TXT", 140}, {"PAGEXTRAORC.TXT", 149}, {"MOVBANCARIA.TXT", 191}, {"EXECPUBLEMPI.TXT", 197},
    };
    for (const auto& c : casos) EXPECT_EQ(EntradaPorNome(c.catalogo)->seqLog, c.seq) << c.catalogo;
    // Um SEQ nomeia um só arquivo no log.
    QHash<int, QString> dono;
    // dono maps each SEQ to the first file seen with it. gtest streams the failure message only
    // when the expectation fails, so outro is dereferenced only when it points to a real entry.
    for (const auto& e : Catalogo()) {
        EXPECT_GT(e.seqLog, 0) << e.catalogo.toStdString();
        const auto outro = dono.constFind(e.seqLog);
        EXPECT_TRUE(outro == dono.constEnd())
            << "SEQ " << e.seqLog << ": " << e.catalogo.toStdString() << " e " << outro->toStdString();
        dono.insert(e.seqLog, e.catalogo);
    }
}
