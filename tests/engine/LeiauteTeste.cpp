// Os leiautes como dado: o tamanho de cada registro é o das tabelas de leiaute, o catálogo o tira
// dali, e a gravação recusa um registro cujos campos não são os do leiaute.
#include "apoio/apoio.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Leiaute.h"
#include "siga/engine/ReferenciaLeiautes.h"
#include "siga/engine/Registro.h"

#include <QDir>
#include <QFile>

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// O tamanho do registro de detalhe de cada arquivo, transcrito das tabelas de leiaute.
const struct {
    const char* catalogo;
    int tamanho;
} TAMANHOS[] = {
    {"CONTACONT.TXT", 184},   {"PROGRAMAPPA.TXT", 219},     {"INDPROG.TXT", 185},      {"ORGAO.TXT", 101},
    {"UNIDORCA.TXT", 83},     {"PROGRAMA.TXT", 211},        {"PROJATV.TXT", 655},      {"ESPREC.TXT", 86},
    {"ESPDESP.TXT", 136},     {"FONTE.TXT", 107},           {"PREVREC.TXT", 43},       {"DOTACAO.TXT", 83},
    {"PATRIMONIO.TXT", 251},  {"FROTA.TXT", 150},           {"PROCESSO_LDO.TXT", 95},  {"METASFISICAS.TXT", 630},
    {"RISCOSFISCAIS.TXT", 561}, {"RENUNCIARECEITA.TXT", 557}, {"METASANUAIS.TXT", 195}, {"METASARRECADA.TXT", 243},
    {"CRONODESEMB.TXT", 239}, {"LICITACA.TXT", 616},        {"CONVLIC.TXT", 130},      {"PUBLIC.TXT", 121},
    {"ITEMLIC.TXT", 150},     {"PARTLIC.TXT", 138},         {"COTACAO.TXT", 126},      {"ALTORC.TXT", 237},
    {"RECLANC2.TXT", 215},    {"APREVREC.TXT", 50},         {"MOVCONTA.TXT", 92},      {"CONCILIA.TXT", 202},
    {"EMPENHO.TXT", 500},     {"MOVEMP.TXT", 317},          {"LIQEMP.TXT", 77},        {"PAGEMP2.TXT", 141},
    {"RETENCAO.TXT", 115},    {"PAGRETENCAO.TXT", 288},     {"PAGEXTRAORC.TXT", 443},  {"NOTAFISC.TXT", 302},
    {"FOLHAPGT.TXT", 203},    {"CONTRATO.TXT", 390},        {"ADCONT.TXT", 312},       {"CONVENIO.TXT", 488},
    {"PARTCONV.TXT", 286},    {"ADCONV.TXT", 628},          {"FISCAL.TXT", 111},       {"OBRA.TXT", 794},
    {"OBRAFIS.TXT", 73},      {"OBRAMED.TXT", 240},         {"OBRACONTRATO.TXT", 47},  {"REGULARIZA.TXT", 207},
    {"COMBUSTIVEL.TXT", 61},  {"RESTOPAGAR.TXT", 87},       {"MOVRESTOPAGAR.TXT", 67}, {"MOVBANCARIA.TXT", 202},
};

}  // namespace

// Um leiaute por arquivo com gerador, nenhum para os sem fonte de dados; o tamanho é o das
// tabelas, as posições seguem umas às outras e o catálogo declara o mesmo tamanho.
TEST(Leiaute, UmPorGeradorComOTamanhoDasTabelas) {
    QSet<QString> comTamanho;
    for (const auto& t : TAMANHOS) {
        SCOPED_TRACE(t.catalogo);
        comTamanho.insert(QString::fromLatin1(t.catalogo));
        const Leiaute* l = LeiautePorNome(QString::fromLatin1(t.catalogo));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->tamanho, t.tamanho);
        EXPECT_EQ(EntradaPorNome(QString::fromLatin1(t.catalogo))->tamanhoDetalhe, t.tamanho);
        int posicao = 1;
        for (const CampoLeiaute& c : l->campos) {
            EXPECT_EQ(c.inicio, posicao) << c.numero;
            posicao += c.largura;
        }
        EXPECT_EQ(l->campos.first().papel, Papel::TipoRegistro);
        EXPECT_EQ(l->campos.last().papel, Papel::NumeroRegistro);
        EXPECT_EQ(l->campos.last().textoNotacao(), "N(10)");
    }
    EXPECT_EQ(Leiautes().size(), int(std::size(TAMANHOS)));
    for (const EntradaCatalogo& e : Catalogo()) {
        SCOPED_TRACE(e.catalogo.toStdString());
        EXPECT_EQ(e.gerador != nullptr, comTamanho.contains(e.catalogo));
        EXPECT_EQ(LeiautePorNome(e.catalogo) != nullptr, e.gerador != nullptr);
    }
    // O nome gravado e as partes de DOTACAO levam ao mesmo leiaute.
    EXPECT_EQ(LeiautePorNome("Empenho.txt"), LeiautePorNome("EMPENHO.TXT"));
    EXPECT_EQ(LeiautePorNome("Dotacao_2.txt"), LeiautePorNome("DOTACAO.TXT"));
    EXPECT_EQ(LeiautePorNome("Empenho_2.txt"), nullptr);
    EXPECT_EQ(LeiautePorNome("CARGO.TXT"), nullptr);
}

// O registro montado pelo construtor contra o leiaute de LIQEMP (N4 N10 N4 D8 V16 N4 N6 N4 N10).
TEST(Leiaute, RegistroForaDoLeiauteEDefeitoDoGerador) {
    const Leiaute& liq = *LeiautePorNome("LIQEMP.TXT");
    const auto certo = [](Registro& r) {
        r.n(4, "12").n(10, "345").n(4, "1101").d8(QDate(2013, 3, 5)).v16(10.5).n(4, "2013").n(6, "201303").n(4, "0102");
    };
    struct Caso {
        const char* descricao;
        std::function<void(Registro&)> monta;
        const char* mensagem;  // vazio: aceito
    } casos[] = {
        {"os campos do leiaute", [&](Registro& r) { certo(r); r.n(10, "0"); }, ""},
        {"outra notação", [&](Registro& r) { r.x(4, "12"); }, "campo 2 (Unidade orçamentária, posição 2) escrito como X(4); o leiaute diz N(4)"},
        {"outra largura", [&](Registro& r) { r.n(4, "12").n(9, "345"); }, "campo 3 (Número do empenho, posição 6) escrito como N(9)"},
        {"um campo a menos", [&](Registro& r) { certo(r); }, "faltam campos a partir do campo 10 (Zero fixo, N(10))"},
        {"um campo a mais", [&](Registro& r) { certo(r); r.n(10, "0").x(1, "X"); }, "campo 11 escrito como X(1) depois do último campo"},
        {"um trecho literal", [&](Registro& r) { certo(r); r.literal("         0"); }, "literal"},
        {"data escrita como texto", [&](Registro& r) { r.n(4, "12").n(10, "345").n(4, "1101").x(8, "05032013"); }, "campo 5 (Data da liquidação, posição 20) escrito como X(8); o leiaute diz D(8)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Registro r;
        c.monta(r);
        if (!*c.mensagem) {
            EXPECT_NO_THROW(ConfereLeiaute(liq, r, "LiqEmp.txt"));
            continue;
        }
        try {
            ConfereLeiaute(liq, r, "LiqEmp.txt");
            ADD_FAILURE() << "aceito";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("LiqEmp.txt")) << e.what();
        }
    }
}

// Um campo com duas formas no leiaute (o número do documento de PAGEXTRAORC: N(8), ou X(8) de
// "0" sem documento) aceita as duas e só elas.
TEST(Leiaute, CampoComDuasNotacoes) {
    const Leiaute& pag = *LeiautePorNome("PAGEXTRAORC.TXT");
    const auto ate13 = [](Registro& r) {
        r.n(4, "1").x(1, "3").n(10, "1").d8(QDate(2013, 3, 1)).n(4, "2013").v16(1).x(255, "").x(50, "").x(14, "")
            .n(1, "1").x(34, "").x(1, "5");
    };
    for (const Notacao n : {Notacao::N, Notacao::X, Notacao::V}) {
        Registro r;
        ate13(r);
        if (n == Notacao::N) r.n(8, "12");
        else if (n == Notacao::X) r.x(8, "0");
        else r.v(8, 0);
        r.n(20, "1").n(6, "201303");
        if (n == Notacao::V)
            EXPECT_THROW(ConfereLeiaute(pag, r, "PagExtraorc.txt"), std::logic_error);
        else
            EXPECT_NO_THROW(ConfereLeiaute(pag, r, "PagExtraorc.txt"));
    }
    EXPECT_EQ(pag.campos[13].numero, 14);
    EXPECT_EQ(pag.campos[13].textoNotacao(), "N(8) ou X(8)");
}

// A referência de docs/leiautes ("make leiautes") está em dia com as tabelas.
TEST(Leiaute, ReferenciaEmDocsEstaEmDia) {
    const QDir docs(QStringLiteral(SIGA_TESTE_DADOS "/../../docs/leiautes"));
    const auto le = [&](const QString& nome) {
        QFile f(docs.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<sem o arquivo>");
    };
    EXPECT_EQ(le(QStringLiteral("README.md")), IndiceLeiautes()) << "rode make leiautes";
    for (const Leiaute& l : Leiautes())
        EXPECT_EQ(le(NomePaginaLeiaute(l)), PaginaLeiaute(l)) << NomePaginaLeiaute(l).toStdString() << ": rode make leiautes";
    EXPECT_EQ(docs.entryList({QStringLiteral("*.md")}, QDir::Files).size(), Leiautes().size() + 1);
}
