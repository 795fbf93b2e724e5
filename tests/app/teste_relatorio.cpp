// O relatório de erros e a lista de importação gravados em PDF e lidos de volta (pdftotext).
#include "ApoioJanelas.h"
#include "siga/janelas/Relatorio.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixed client record shared by every test here; its first field is printed in the header as
// "Exercício: 2013", and the other three fields are searched for verbatim in the extracted PDF
// text.
DadosCliente Cliente()
{
    return {QStringLiteral("2013"), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO TESTE"),
            QStringLiteral("PRAÇA DA MATRIZ, 10"), QStringLiteral("13.927.801/0001-49")};
}

// Builds an error-log entry with STATUS always "E"; two entries may share a SEQ, as in the first
// test, where both "CONTA CONTÁBIL" entries use 2.
EntradaLog Entrada(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao)
{
    EntradaLog e;
    e.SEQ = seq;
    e.STATUS = QStringLiteral("E");
    e.TIPO = tipo;
    e.ID = id;
    e.ERRO = erro;
    e.SOLUCAO = solucao;
    return e;
}

// Runs pdfinfo on the file, waits up to 30 s and returns what it printed on stdout; if the tool
// cannot run the text is empty, so later contains() checks fail instead of crashing.
QString InfoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(RelatorioErros, PdfComCabecalhoGruposESolucaoInteira)
{
    // Uma solução de 300 caracteres: a grade mostra 250, o relatório imprime inteira.
    QString longa;
    // Each piece is 9 characters ("PASSO000 "), so the loop stops after 34 pieces (306
    // characters); cutting to 299 and adding "Z" gives exactly 300 with a marker as the last
    // character, so any truncation at the end is detectable.
    for (int i = 0; longa.size() < 300; ++i)
        longa += QStringLiteral("PASSO%1 ").arg(i, 3, 10, QLatin1Char('0'));
    longa = longa.left(299) + QStringLiteral("Z");
    ASSERT_EQ(longa.size(), 300);
    const QVector<EntradaLog> log{
        Entrada(2, QStringLiteral("CONTA CONTÁBIL"), QStringLiteral("111130300"),
                QStringLiteral("INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO"), longa),
        Entrada(2, QStringLiteral("CONTA CONTÁBIL"), QStringLiteral("112110100"), QStringLiteral("SEGUNDO ERRO"),
                QStringLiteral("Segunda solução")),
        Entrada(11, QStringLiteral("FONTE DE RECURSO"), QStringLiteral("0002"),
                QStringLiteral("NÃO EXISTE RELACIONAMENTO"), QStringLiteral("Relacione a fonte <0002> & salve")),
    };
    // CORRIGIR() caps the solution at 250 characters for the grid, while the PDF must carry all
    // 300.
    EXPECT_EQ(log[0].CORRIGIR().size(), 250);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("erros.pdf"));
    ASSERT_TRUE(SalvaRelatorioPdf(RelatorioErros(log, Cliente()), pdf));

    // TextoPdf returns empty text when pdftotext failed, which the next assertion reports.
    const QString texto = TextoPdf(pdf);
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext falhou";
    // Normaliza is applied to the page text and to the long solution alike, so both sides of
    // contains() are compared in the same form.
    const QString n = Normaliza(texto);
    // The header fields, the page number and one "Tipo: … ID: …" line per entry are expected; the
    // last solution checks that "<" and "&" come out as literal text.
    for (const QString& esperado :
         {QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SIGA"), QStringLiteral("Exercício: 2013"),
          QStringLiteral("PREFEITURA MUNICIPAL DE SÃO TESTE"), QStringLiteral("PRAÇA DA MATRIZ, 10"),
          QStringLiteral("13.927.801/0001-49"), QStringLiteral("Página: 1"),
          QStringLiteral("Tipo: CONTA CONTÁBIL ID: 111130300"), QStringLiteral("Tipo: CONTA CONTÁBIL ID: 112110100"),
          QStringLiteral("Tipo: FONTE DE RECURSO ID: 0002"),
          QStringLiteral("Erro: INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO"),
          QStringLiteral("Solução: Relacione a fonte <0002> & salve")})
        EXPECT_TRUE(n.contains(esperado)) << esperado.toStdString() << "\n" << n.toStdString();
    // A solução longa aparece inteira, até o último caractere.
    EXPECT_TRUE(n.contains(Normaliza(longa))) << n.toStdString();
    // Na ordem do log.
    EXPECT_LT(n.indexOf(QStringLiteral("111130300")), n.indexOf(QStringLiteral("112110100")));
    // Entries keep log order across groups: both SEQ 2 entries come before the SEQ 11 one.
    EXPECT_LT(n.indexOf(QStringLiteral("112110100")), n.indexOf(QStringLiteral("FONTE DE RECURSO")));

    const QString info = InfoPdf(pdf);
    // pdfinfo prints the paper name in parentheses on its page-size line.
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
}

TEST(RelatorioErros, MuitasEntradasQuebramPaginasComCabecalhoEmCada)
{
    QVector<EntradaLog> log;
    // 120 entries with IDs 1000 to 1119 under a single SEQ, so that one group has to span several
    // pages.
    for (int i = 0; i < 120; ++i)
        log << Entrada(41, QStringLiteral("EMPENHO"), QStringLiteral("%1").arg(1000 + i),
                       QStringLiteral("FORNECEDOR SEM CPF/CNPJ"), QStringLiteral("Corrija o cadastro %1").arg(i));
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("muitos.pdf"));
    ASSERT_TRUE(SalvaRelatorioPdf(RelatorioErros(log, Cliente()), pdf));
    const QString info = InfoPdf(pdf);
    // The page count comes from pdfinfo's "Pages:" line; without a match the test stops.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(m.hasMatch());
    const int paginas = m.captured(1).toInt();
    EXPECT_GE(paginas, 2);
    const QString n = Normaliza(TextoPdf(pdf));
    // The title occurs exactly once per page, which proves the header is repeated on every page,
    // and the last page prints its own number.
    EXPECT_EQ(n.count(QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SIGA")), paginas);
    EXPECT_TRUE(n.contains(QStringLiteral("Página: %1").arg(paginas)));
    // First, middle and last entries, so that no page is lost.
    for (int i : {0, 60, 119})
        EXPECT_TRUE(n.contains(QStringLiteral("Corrija o cadastro %1").arg(i))) << i;
}

TEST(RelatorioErros, PaginaA4ComMargensDe635mm)
{
    // ConfiguraPagina must set A4 and 6.35 mm on all four sides; the 0.01 tolerance absorbs
    // rounding when the margins are converted back to millimetres.
    QPrinter p(QPrinter::HighResolution);
    ConfiguraPagina(p);
    const QPageLayout l = p.pageLayout();
    EXPECT_EQ(l.pageSize().id(), QPageSize::A4);
    const QMarginsF m = l.margins(QPageLayout::Millimeter);
    for (qreal v : {m.left(), m.top(), m.right(), m.bottom()})
        EXPECT_NEAR(v, 6.35, 0.01);
}

TEST(RelatorioLista, SequenciaDeImportacaoTerminaComFim)
{
    // Two lines of list text: a separator heading and one file entry.
    const QString texto = QStringLiteral("====================== ARQUIVOS\n           Fonte.txt|Orçamento/Fontes de Recurso");
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("lista.pdf"));
    // With 2, RelatorioLista builds the import-sequence report, which ends with "F I M" after the
    // content.
    ASSERT_TRUE(SalvaRelatorioPdf(RelatorioLista(texto, 2, Cliente()), pdf));
    const QString n = Normaliza(TextoPdf(pdf));
    for (const char* esperado : {"SEQUENCIA DE IMPORTAÇÃO", "LISTA PARA IMPORTAÇÃO SIGFIS",
                                 "PREFEITURA MUNICIPAL DE SÃO TESTE", "Fonte.txt|Orçamento/Fontes de Recurso", "F I M"})
        EXPECT_TRUE(n.contains(QString::fromUtf8(esperado))) << esperado << "\n" << n.toStdString();
    EXPECT_LT(n.indexOf(QStringLiteral("Fonte.txt")), n.indexOf(QStringLiteral("F I M")));

    // With 1, the same text gives the inconsistency report; only its title and subtitle are
    // checked, without writing a PDF.
    const Relatorio inconsistencias = RelatorioLista(texto, 1, Cliente());
    EXPECT_EQ(inconsistencias.titulo, QStringLiteral("INCONSISTENCIAS - S I G A"));
    EXPECT_EQ(inconsistencias.subtitulo, QStringLiteral("PRINCIPAIS CORREÇÕES À SEREM FEITAS"));
}
