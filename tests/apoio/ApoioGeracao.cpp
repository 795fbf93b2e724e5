/*
 * Test fixture that drives a real Geracao over the test database. SetUp builds it with a fixed
 * clock, a temporary output folder and every catalog entry selected, and optionally adds an
 * installation for tribunal tables. Tests call gera to run one catalog generator, then read the
 * written file back and check the header, the numbered detail records and the footer, or inspect
 * the file list and the error log. TearDown releases in the reverse order of SetUp and clears the
 * clock variable.
 */
#include "apoio/ApoioGeracao.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>

#include <algorithm>

void GeracaoTeste::SetUp()
{
    BaseTeste::SetUp();
    // Created only on request. tabelaTCE asserts that it exists.
    if (opcoes.instalacao)
        instalacao = std::make_unique<InstalacaoTeste>(false);
    // Set before the generation is built and run, so the header date and time are the ones
    // Cabecalho expects.
    qputenv("SOURCE_DATE_EPOCH", EPOCA_GERACAO);
    ASSERT_TRUE(saida.isValid());
    g = std::make_unique<Geracao>(db(), msg, obs, log);
    g->PastaDestino = saida.path() + "/";
    g->UnidadeGestora = opcoes.unidadeGestora;
    g->Exercicio = opcoes.exercicio;
    g->P.nomeEntidade = opcoes.nomeEntidade;
    // An empty cpf or dataMandato leaves whatever the generation already holds.
    if (!opcoes.cpf.isEmpty())
        g->P.cpf = opcoes.cpf;
    if (!opcoes.dataMandato.isEmpty())
        g->P.dataMandato = opcoes.dataMandato;
    for (const auto& e : Catalogo())
        g->P.selecionados.insert(e.catalogo);
    // The period is set last, once the generation exists. For example, month 2 gives 2013-02-01 to
    // 2013-02-28.
    mes(opcoes.mes);
}

void GeracaoTeste::TearDown()
{
    // The generation is dropped before the installation and before the clock variable is cleared.
    g.reset();
    instalacao.reset();
    qunsetenv("SOURCE_DATE_EPOCH");
    BaseTeste::TearDown();
}

void GeracaoTeste::mes(int m)
{
    const QDate ini(2013, m, 1);
    g->definePeriodo({ini, QDate(2013, m, ini.daysInMonth())});
}

void GeracaoTeste::gera(const QString& catalogo)
{
    // An ASSERT in a void helper returns only from this helper, and the test goes on.
    const EntradaCatalogo* e = EntradaPorNome(catalogo);
    ASSERT_NE(e, nullptr) << catalogo.toStdString();
    ASSERT_NE(e->gerador, nullptr) << catalogo.toStdString() << " sem gerador no catálogo";
    GeraArquivo(*g, *e);
}

void GeracaoTeste::tabelaTCE(const QString& arquivo, const QVector<LinhaTabelaTCE>& linhas)
{
    ASSERT_NE(instalacao, nullptr) << "tabela do TCM sem instalação de teste (opcoes.instalacao)";
    QVector<ItemTabelaTCE> itens;
    for (const LinhaTabelaTCE& l : linhas)
        itens.push_back({l.codigo, QString("Descricao ") + l.codigo, l.seq, l.tipo});
    GravaTabelaTCE(instalacao->pastaTabdef() + arquivo, itens);
}

QString GeracaoTeste::caminho(const QString& nome) const
{
    return QDir(saida.path()).filePath(nome);
}

bool GeracaoTeste::existe(const QString& nome) const
{
    return QFile::exists(caminho(nome));
}

QStringList GeracaoTeste::arquivosNaPasta() const
{
    return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList GeracaoTeste::linhas(const QString& nome) const
{
    QFile f(caminho(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Decoded from Windows-1252. The final CR LF is chopped so the split does not end in an empty
    // element. A missing CR LF is reported, but two characters are still chopped.
    QString texto = DeWindows1252(f.readAll());
    EXPECT_TRUE(texto.endsWith("\r\n")) << nome.toStdString();
    texto.chop(2);
    return texto.split("\r\n");
}

QStringList GeracaoTeste::detalhes(const QString& nome) const
{
    QStringList d;
    for (const QString& l : linhas(nome))
        if (l.startsWith('1'))
            d << l;
    return d;
}

QString GeracaoTeste::Cabecalho(const QString& nomeSemExtensao)
{
    // Matches only the default options. The file name is left-justified in 15 columns, for example
    // "Empenho" plus 8 spaces.
    return "0" + Esq(nomeSemExtensao, 15) + "01/04/2013" + "14:34:56" + "   1" + "SIGA      " + " 123" +
           Esq("PREFEITURA MUNICIPAL DE TESTE", 100) + Num(1);
}

void GeracaoTeste::confereArquivoLinhas(const QString& nome, const QStringList& esperadas)
{
    const QStringList l = linhas(nome);
    // Expected size is the details plus the header and the footer.
    ASSERT_EQ(l.size(), esperadas.size() + 2) << nome.toStdString() << "\n" << l.join("\n").toStdString();
    // The last four characters (".txt") are dropped to get the name in the header.
    EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4)));
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(l[i + 1], esperadas[i]) << nome.toStdString() << " registro " << i + 2;
    EXPECT_EQ(l.last(), Rodape(int(esperadas.size()) + 2));
}

void GeracaoTeste::confereArquivoNumerado(const QString& nome, const QStringList& detalhes)
{
    QStringList esperadas;
    for (int i = 0; i < detalhes.size(); ++i)
        esperadas << detalhes[i] + Num(i + 2);
    confereArquivoLinhas(nome, esperadas);
}

void GeracaoTeste::confereArquivoSemOrdem(const QString& nome, QStringList detalhes)
{
    const QStringList l = linhas(nome);
    ASSERT_EQ(l.size(), detalhes.size() + 2) << nome.toStdString() << "\n" << l.join("\n").toStdString();
    EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4)));
    QStringList corpos;
    // Checks each record's 10-column number in arrival order, strips it, then compares the sorted
    // bodies with the sorted expectations.
    for (int i = 1; i + 1 < l.size(); ++i) {
        EXPECT_EQ(l[i].right(10), Num(i + 1)) << nome.toStdString() << " registro " << i + 1;
        corpos << l[i].left(l[i].size() - 10);
    }
    EXPECT_EQ(l.last(), Rodape(int(detalhes.size()) + 2));
    std::sort(corpos.begin(), corpos.end());
    std::sort(detalhes.begin(), detalhes.end());
    EXPECT_EQ(corpos, detalhes) << nome.toStdString();
}

const LinhaArquivo* GeracaoTeste::linhaLista(const QString& nome) const
{
    // Returns a pointer to the first line with that file name, or null when there is none.
    for (const LinhaArquivo& l : g->linhas())
        if (l.arquivo == nome)
            return &l;
    return nullptr;
}

QString GeracaoTeste::status(const QString& nome) const
{
    const LinhaArquivo* l = linhaLista(nome);
    return l ? CodigoStatus(l->status) : QString("<sem linha>");
}

QStringList GeracaoTeste::entradasLog() const
{
    QStringList r;
    for (const EntradaLog& e : log.entradas())
        r << QString::number(e.SEQ) + "|" + e.TIPO + "|" + e.ID + "|" + e.ERRO + "|" + e.SOLUCAO;
    return r;
}

// Prepares the statement once and executes it quantidade times inside one transaction. An ASSERT
// failure returns before the commit.
void GeracaoTeste::insereMuitas(const QString& sql, int quantidade,
                                const std::function<void(QSqlQuery&, int)>& liga)
{
    QSqlDatabase base = db();
    ASSERT_TRUE(base.transaction()) << base.lastError().text().toStdString();
    {
        QSqlQuery q(base);
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (int i = 0; i < quantidade; ++i) {
            // liga binds the values for row i before each execution.
            liga(q, i);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    ASSERT_TRUE(base.commit()) << base.lastError().text().toStdString();
}
