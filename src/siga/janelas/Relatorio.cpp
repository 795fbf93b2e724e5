/*
 * Builds printable reports as HTML and lays them out on A4 pages, each with a repeated header.
 * RelatorioErros and RelatorioLista fill a Relatorio with title, client data and body.
 * DesenhaRelatorio paginates the body with QTextDocument and paints each slice under the header.
 * SalvaRelatorioPdf and MostraPreviaRelatorio both use ConfiguraPagina and DesenhaRelatorio, so
 * the saved PDF and the preview share one layout.
 */
#include "siga/janelas/Relatorio.h"

#include "app/Icones.h"
#include "siga/engine/Mensagens.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

QString Html(const QString& t)
{
    // Escaping comes first; doing it after inserting "<br>" would turn the tags into visible text.
    QString h = t.toHtmlEscaped();
    // "\r\n" is replaced before the lone characters, so a CRLF pair gives one "<br>" and not two.
    h.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    h.replace(u'\r', QLatin1String("<br>"));
    h.replace(u'\n', QLatin1String("<br>"));
    return h;
}

QString Apara(const QString& t)
{
    // Campos de tamanho fixo chegam completados com brancos.
    QString s = t;
    // Only trailing whitespace is removed; leading spaces are kept.
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QFont Fonte(qreal pontos, bool negrito = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

// Entries are grouped only when consecutive, with no sorting here. A grey band with type and ID
// starts whenever either changes, and an <hr> precedes each new type except the first. Example:
// types A, A, B with IDs 1, 2, 2 give band A/1, band A/2, a rule, band B/2.
Relatorio RelatorioErros(const QVector<EntradaLog>& entradas, const DadosCliente& cliente)
{
    Relatorio r;
    r.titulo = QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SIGA");
    r.cliente = cliente;
    r.nomeArquivoPadrao = QStringLiteral("RelatorioErrosSIGA.pdf");
    QString h;
    QString tipoAnterior, idAnterior;
    bool primeiro = true;
    for (const EntradaLog& e : entradas) {
        const QString tipo = Apara(e.TIPO);
        const QString id = Apara(e.ID);
        const bool novoTipo = primeiro || tipo != tipoAnterior;
        if (novoTipo || id != idAnterior) {
            if (novoTipo && !primeiro)
                h += QStringLiteral("<hr>");
            h += QStringLiteral("<p style=\"background-color:#e4e4e4; margin-top:8px; margin-bottom:2px\">"
                                "<b>Tipo:</b> %1&nbsp;&nbsp;&nbsp;&nbsp;<b>ID:</b> %2</p>")
                     .arg(Html(tipo), Html(id));
        }
        h += QStringLiteral("<p style=\"margin-left:12px; margin-top:1px; margin-bottom:1px\"><b>Erro:</b> %1</p>")
                 .arg(Html(Apara(e.ERRO)));
        h += QStringLiteral("<p style=\"margin-left:12px; margin-top:1px; margin-bottom:4px\"><b>Solução:</b> %1</p>")
                 .arg(Html(e.SOLUCAO));
        tipoAnterior = tipo;
        idAnterior = id;
        primeiro = false;
    }
    r.corpoHtml = h;
    return r;
}

Relatorio RelatorioLista(const QString& texto, int tag, const DadosCliente& cliente)
{
    Relatorio r;
    // Only tag 1 selects the inconsistency titles; any other value gives the import-sequence
    // titles. The default PDF name is the same either way.
    if (tag == 1) {
        r.titulo = QStringLiteral("INCONSISTENCIAS - S I G A");
        r.subtitulo = QStringLiteral("PRINCIPAIS CORREÇÕES À SEREM FEITAS");
    } else {
        r.titulo = QStringLiteral("SEQUENCIA DE IMPORTAÇÃO");
        r.subtitulo = QStringLiteral("LISTA PARA IMPORTAÇÃO SIGFIS");
    }
    r.cliente = cliente;
    r.mostraExercicio = false;
    r.mostraEnderecoCnpj = false;
    r.nomeArquivoPadrao = QStringLiteral("SequenciaImportacao.pdf");
    QString t = texto;
    // Line endings are normalised to "\n" so the <pre> block breaks once per line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    r.corpoHtml = QStringLiteral("<pre style=\"font-family:'DejaVu Sans Mono'; font-size:7pt\">%1</pre>"
                                 "<p align=\"center\" style=\"margin-top:12px; font-family:'DejaVu Sans Mono'; "
                                 "font-size:11pt; white-space:pre\"><b>F I M</b></p>")
                      .arg(t.toHtmlEscaped());
    return r;
}

void ConfiguraPagina(QPrinter& impressora)
{
    // A4 portrait with 6.35 mm margins on all four sides, used by both the PDF and the preview.
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

int DesenhaRelatorio(const Relatorio& r, QPrinter& impressora)
{
    QPainter p;
    // A painter that cannot start on the device returns 0 pages, which SalvaRelatorioPdf reports
    // as failure.
    if (!p.begin(&impressora))
        return 0;
    const QRectF area = impressora.pageLayout().paintRectPixels(impressora.resolution());
    const qreal largura = area.width();

    // Cabeçalho: dados do cliente à esquerda, exercício e página à direita, título ao centro.
    const QFont fNome = Fonte(10, true), fTexto = Fonte(8.5), fTitulo = Fonte(11, true), fSub = Fonte(9, true);
    const QFontMetricsF mNome(fNome, &impressora), mTexto(fTexto, &impressora), mTitulo(fTitulo, &impressora),
        mSub(fSub, &impressora);
    // The header height is computed once from the same metrics used to draw it, so the body starts
    // at the same y on every page.
    qreal alturaCab = mNome.height();
    if (r.mostraEnderecoCnpj)
        alturaCab += 2 * mTexto.height();
    alturaCab += mTitulo.height() * 1.5;
    if (!r.subtitulo.isEmpty())
        alturaCab += mSub.height();
    const qreal espaco = mTexto.height() * 0.8;
    const qreal inicioCorpo = alturaCab + espaco;

    QTextDocument doc;
    // Laying out against the printer makes the text metrics match the printer resolution and not
    // the screen's.
    doc.documentLayout()->setPaintDevice(&impressora);
    doc.setDefaultFont(Fonte(8.5));
    doc.setDocumentMargin(0);
    doc.setHtml(r.corpoHtml);
    const qreal alturaCorpo = area.height() - inicioCorpo;
    // Setting the page size makes QTextDocument break the body into slices of exactly the space
    // left under the header.
    doc.setPageSize(QSizeF(largura, alturaCorpo));
    // An empty body still prints one page carrying the header.
    const int paginas = qMax(1, doc.pageCount());

    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            impressora.newPage();
        qreal y = 0;
        p.setPen(Qt::black);
        p.setFont(fNome);
        p.drawText(QRectF(0, y, largura * 0.7, mNome.height()), Qt::AlignLeft | Qt::AlignVCenter, r.cliente.nome);
        p.setFont(fTexto);
        p.drawText(QRectF(largura * 0.7, y, largura * 0.3, mNome.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Página: %1").arg(i + 1));
        y += mNome.height();
        if (r.mostraEnderecoCnpj) {
            p.drawText(QRectF(0, y, largura * 0.7, mTexto.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       r.cliente.endereco);
            if (r.mostraExercicio)
                p.drawText(QRectF(largura * 0.7, y, largura * 0.3, mTexto.height()), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("Exercício: ") + r.cliente.exercicio);
            y += mTexto.height();
            p.drawText(QRectF(0, y, largura, mTexto.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("CNPJ: ") + r.cliente.cnpj);
            y += mTexto.height();
        }
        p.setFont(fTitulo);
        p.drawText(QRectF(0, y, largura, mTitulo.height() * 1.5), Qt::AlignHCenter | Qt::AlignVCenter, r.titulo);
        y += mTitulo.height() * 1.5;
        if (!r.subtitulo.isEmpty()) {
            p.setFont(fSub);
            p.drawText(QRectF(0, y, largura, mSub.height()), Qt::AlignHCenter | Qt::AlignVCenter, r.subtitulo);
            y += mSub.height();
        }
        // The pen scales with resolution: at 1200 dpi it is 8 device pixels, about 1/150 inch.
        p.setPen(QPen(Qt::black, impressora.resolution() / 150.0));
        // The rule sits a third of the gap below the header, at the same place on every page.
        p.drawLine(QPointF(0, alturaCab + espaco / 3), QPointF(largura, alturaCab + espaco / 3));

        // Corpo: a fatia i do documento paginado.
        p.save();
        // Example: with alturaCorpo 3000 px, page i = 1 takes the body from y 3000 to 6000; the
        // translation moves y 3000 to inicioCorpo, and the clip hides the lines of the
        // neighbouring slices.
        const QRectF fatia(0, i * alturaCorpo, largura, alturaCorpo);
        p.translate(0, inicioCorpo - fatia.top());
        p.setClipRect(fatia);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = fatia;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
    }
    p.end();
    return paginas;
}

bool SalvaRelatorioPdf(const Relatorio& r, const QString& arquivo)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    impressora.setCreator(QStringLiteral("TCM-BA"));
    impressora.setDocName(r.titulo);
    ConfiguraPagina(impressora);
    // The result is false when nothing was painted, for instance when the painter could not open
    // the output file.
    return DesenhaRelatorio(r, impressora) > 0;
}

void PreviaNoTopo(QPrintPreviewWidget* previa)
{
    // A vista do Qt centraliza a página quando ela é mais alta que a janela (a prévia abria uns
    // 185 pixels abaixo do título e de "Página: 1"). Fica no alto até a pessoa rolar.
    auto* vista = previa->findChild<QGraphicsView*>();
    if (!vista)
        return;
    QScrollBar* barra = vista->verticalScrollBar();
    // The flag is shared by both lambdas. actionTriggered fires on user scroll-bar actions, so
    // after one of them the preview stops jumping back to the top; the connections use previa as
    // context and end with it.
    auto rolou = std::make_shared<bool>(false);
    const auto sobe = [barra, rolou] {
        if (!*rolou)
            barra->setValue(barra->minimum());
    };
    QObject::connect(barra, &QAbstractSlider::actionTriggered, previa, [rolou](int) { *rolou = true; });
    QObject::connect(barra, &QAbstractSlider::rangeChanged, previa, sobe);
    QObject::connect(previa, &QPrintPreviewWidget::previewChanged, previa, sobe);
}

void MostraPreviaRelatorio(const Relatorio& r, QWidget* pai, Mensagens& mensagens)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraPagina(impressora);
    impressora.setDocName(r.titulo);
    // Imprimir vai para PDF por padrão (a impressora do sistema pode ser escolhida no diálogo).
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString pastaDocs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The default output goes to the user's Documents folder under the report's default name,
    // which is also where the save dialog starts.
    impressora.setOutputFileName(QDir(pastaDocs).filePath(r.nomeArquivoPadrao));

    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(QStringLiteral("Visualização - ") + r.titulo);
    // The lambdas capture r, impressora and mensagens by reference; this holds because exec()
    // below blocks until the dialog closes within this function.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&r](QPrinter* pr) { DesenhaRelatorio(r, *pr); });
    // If the preview has no toolbar, the extra "Salvar em PDF" action is simply not added.
    if (auto* barra = previa.findChild<QToolBar*>()) {
        barra->addSeparator();
        QAction* salvar = barra->addAction(IconePdf(), QStringLiteral("Salvar em PDF..."));
        salvar->setToolTip(QStringLiteral("Salvar em PDF"));
        if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(salvar)))
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QObject::connect(salvar, &QAction::triggered, &previa, [&previa, &r, &impressora, &mensagens] {
            QString nome = QFileDialog::getSaveFileName(&previa, QStringLiteral("Salvar em PDF"),
                                                        impressora.outputFileName(),
                                                        QStringLiteral("Arquivo PDF (*.pdf)"));
            if (nome.isEmpty())
                return;
            // The check ignores case, so "X.PDF" is kept as typed and "X" becomes "X.pdf".
            if (!nome.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                nome += QStringLiteral(".pdf");
            if (!SalvaRelatorioPdf(r, nome))
                mensagens.erro(QStringLiteral("Atenção"), QStringLiteral("Não foi possível gravar o arquivo ") + nome);
        });
    }
    previa.resize(900, 700);
    if (auto* w = previa.findChild<QPrintPreviewWidget*>())
        PreviaNoTopo(w);
    // Maximised previews also fit the page to the window width so whole lines are visible.
    if (r.previaMaximizada) {
        previa.setWindowState(Qt::WindowMaximized);
        if (auto* w = previa.findChild<QPrintPreviewWidget*>())
            w->fitToWidth();
    }
    previa.exec();
}
