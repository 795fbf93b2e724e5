/*
 * Draws every icon into a transparent pixmap at run time with QPainter. Desenho creates the pixmap
 * and an antialiased painter and hands the painter to a drawing lambda; Icone wraps that at 32
 * pixels. Status icons lay a seal from Selo over the sheet from Folha and add a white mark, and
 * the StatusArquivo overload and TextoLegenda map onto the same five IconeArquivo kinds.
 */
#include "app/Icones.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap Tela(int lado = 32)
{
    QPixmap p(lado, lado);
    // A new QPixmap's contents are uninitialized, so without this fill the area around each shape
    // would not be transparent.
    p.fill(Qt::transparent);
    return p;
}

// Folha de papel com a ponta dobrada.
void Folha(QPainter& g, const QColor& cor)
{
    // The outline starts at the top-left corner (6, 2) and cuts the top-right corner from (20, 2)
    // to (26, 8); the two lines after drawPath trace the fold inside that cut.
    QPainterPath folha;
    folha.moveTo(6, 2);
    folha.lineTo(20, 2);
    folha.lineTo(26, 8);
    folha.lineTo(26, 30);
    folha.lineTo(6, 30);
    folha.closeSubpath();
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(cor);
    g.drawPath(folha);
    g.drawLine(QPointF(20, 2), QPointF(20, 8));
    g.drawLine(QPointF(20, 8), QPointF(26, 8));
    g.setPen(QPen(QColor(160, 160, 160), 1));
    // Four grey text lines at y = 12, 16, 20 and 24, from x = 10 to 22.
    for (int y = 12; y <= 24; y += 4)
        g.drawLine(10, y, 22, y);
}

void Selo(QPainter& g, const QColor& cor)
{
    g.setPen(QPen(cor.darker(140), 1.2));
    g.setBrush(cor);
    // A 15-pixel circle in the lower-right quarter, overlapping the sheet, outlined darker than
    // its fill.
    g.drawEllipse(QRectF(15, 15, 15, 15));
}

// Uma tela transparente de lado x lado com o que `desenha(QPainter&)` pinta, com antialiasing.
template <typename Desenha>
QPixmap Desenho(int lado, Desenha desenha)
{
    QPixmap p = Tela(lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    desenha(g);
    // The painter is ended explicitly because the returned copy of p is made before g's destructor
    // would run.
    g.end();
    return p;
}

template <typename Desenha>
QIcon Icone(Desenha desenha)
{
    return QIcon(Desenho(32, desenha));
}

} // namespace

QIcon IconeStatusArquivo(IconeArquivo tipo)
{
    // The lambda runs inside Desenho before this function returns, so the captured reference to
    // tipo is still live.
    return Icone([&](QPainter& g) {
        switch (tipo) {
        case IconeArquivo::SendoPreenchido: {
            Folha(g, QColor(255, 250, 205));
            Selo(g, QColor(240, 180, 30));
            g.setPen(QPen(Qt::white, 2));
            g.drawLine(QPointF(22.5, 18), QPointF(22.5, 23));
            g.drawLine(QPointF(22.5, 23), QPointF(26, 25));
            break;
        }
        case IconeArquivo::Gerado: {
            Folha(g, Qt::white);
            Selo(g, QColor(40, 160, 60));
            g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF({QPointF(18.5, 22.5), QPointF(21.5, 26), QPointF(26.5, 19)}));
            break;
        }
        case IconeArquivo::Incorreto: {
            Folha(g, Qt::white);
            Selo(g, QColor(210, 40, 40));
            g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(19, 19), QPointF(26, 26));
            g.drawLine(QPointF(26, 19), QPointF(19, 26));
            break;
        }
        case IconeArquivo::SemInformacao: {
            // Only the sheet is faded to 55% opacity; the seal and its dash are drawn fully
            // opaque.
            g.setOpacity(0.55);
            Folha(g, QColor(235, 235, 235));
            g.setOpacity(1);
            Selo(g, QColor(120, 120, 120));
            g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(19, 22.5), QPointF(26, 22.5));
            break;
        }
        case IconeArquivo::NaoGerado: {
            // This kind has no sheet and no seal, only a dashed outline of the sheet's bounding
            // box, (6, 2) to (26, 30).
            g.setPen(QPen(QColor(150, 150, 150), 1.2, Qt::DashLine));
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRectF(6, 2, 20, 28));
            break;
        }
        }
    });
}

QIcon IconeStatusArquivo(StatusArquivo status)
{
    switch (status) {
    case StatusArquivo::SendoPreenchido: return IconeStatusArquivo(IconeArquivo::SendoPreenchido);
    case StatusArquivo::Gerado: return IconeStatusArquivo(IconeArquivo::Gerado);
    // ComErros is shown with the Incorreto icon.
    case StatusArquivo::ComErros: return IconeStatusArquivo(IconeArquivo::Incorreto);
    case StatusArquivo::SemInformacao: return IconeStatusArquivo(IconeArquivo::SemInformacao);
    }
    // Any value outside the four cases gets the dashed icon.
    return IconeStatusArquivo(IconeArquivo::NaoGerado);
}

QString TextoLegenda(IconeArquivo tipo)
{
    switch (tipo) {
    case IconeArquivo::SendoPreenchido: return TextoStatusArquivo(StatusArquivo::SendoPreenchido);
    case IconeArquivo::Gerado: return TextoStatusArquivo(StatusArquivo::Gerado);
    case IconeArquivo::Incorreto: return TextoStatusArquivo(StatusArquivo::ComErros);
    case IconeArquivo::SemInformacao: return TextoStatusArquivo(StatusArquivo::SemInformacao);
    // The only legend text not taken from TextoStatusArquivo.
    case IconeArquivo::NaoGerado: return QStringLiteral("Não Gerado");
    }
    return QString();
}

QPixmap FiguraTitulo(int altura)
{
    // Um selo azul e dourado com as letras do tribunal.
    const int lado = altura;
    return Desenho(lado, [&](QPainter& g) {
        // The circle is inset 2 pixels on each side, so a height of 48 gives a 44-pixel circle.
        const QRectF r(2, 2, lado - 4, lado - 4);
        QRadialGradient grad(r.center(), r.width() / 2);
        grad.setColorAt(0, QColor(60, 110, 200));
        grad.setColorAt(1, QColor(20, 45, 110));
        g.setPen(QPen(QColor(230, 190, 60), 2));
        g.setBrush(grad);
        g.drawEllipse(r);
        QFont f = g.font();
        f.setBold(true);
        // A quarter of the side but at least 8 pixels: a side of 48 gives 12, and any side below
        // 32 gives 8.
        f.setPixelSize(qMax(8, lado / 4));
        g.setFont(f);
        g.setPen(QColor(250, 230, 150));
        g.drawText(r, Qt::AlignCenter, QStringLiteral("TCM\nBA"));
    });
}

QIcon IconeGerarArquivos()
{
    return Icone([](QPainter& g) {
        Folha(g, Qt::white);
        // A vertical stroke ending at (16, 26) with a chevron meeting at that tip.
        g.setPen(QPen(QColor(30, 90, 180), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawLine(QPointF(16, 14), QPointF(16, 26));
        g.drawPolyline(QPolygonF({QPointF(11, 21), QPointF(16, 26), QPointF(21, 21)}));
    });
}

QIcon IconeAjuda()
{
    return Icone([](QPainter& g) {
        g.setPen(QPen(QColor(20, 70, 150), 1.5));
        g.setBrush(QColor(60, 130, 220));
        g.drawEllipse(QRectF(3, 3, 26, 26));
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(20);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon IconeSair()
{
    return Icone([](QPainter& g) {
        g.setPen(QPen(QColor(80, 50, 20), 1.5));
        g.setBrush(QColor(170, 110, 50));
        g.drawRect(QRectF(5, 3, 14, 26));
        // A red arrow pointing right from inside the brown rectangle past its right edge.
        g.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawLine(QPointF(14, 16), QPointF(29, 16));
        g.drawPolyline(QPolygonF({QPointF(24, 11), QPointF(29, 16), QPointF(24, 21)}));
    });
}

QIcon IconePasta()
{
    return Icone([](QPainter& g) {
        g.setPen(QPen(QColor(170, 120, 20), 1.2));
        g.setBrush(QColor(250, 205, 90));
        QPainterPath pasta;
        pasta.moveTo(3, 8);
        pasta.lineTo(12, 8);
        pasta.lineTo(15, 11);
        pasta.lineTo(29, 11);
        pasta.lineTo(29, 27);
        pasta.lineTo(3, 27);
        pasta.closeSubpath();
        g.drawPath(pasta);
    });
}

QIcon IconePesquisa()
{
    return Icone([](QPainter& g) {
        g.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(QColor(200, 230, 255));
        g.drawEllipse(QRectF(4, 4, 16, 16));
        // The handle starts at (18, 18), near the lens edge, and runs diagonally to (28, 28).
        g.drawLine(QPointF(18, 18), QPointF(28, 28));
    });
}

QIcon IconeImpressora()
{
    return Icone([](QPainter& g) {
        g.setPen(QPen(QColor(60, 60, 60), 1.2));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(9, 3, 14, 10));
        g.setBrush(QColor(120, 120, 130));
        // Drawn in order: paper tray, printer body, then the output sheet over the body's lower
        // part.
        g.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(9, 20, 14, 9));
    });
}

QIcon IconePdf()
{
    return Icone([](QPainter& g) {
        Folha(g, Qt::white);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 30, 30));
        // The red label runs from x = 2, past the sheet's left edge at 6.
        g.drawRoundedRect(QRectF(2, 16, 22, 11), 2, 2);
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(9);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRectF(2, 16, 22, 11), Qt::AlignCenter, QStringLiteral("PDF"));
    });
}
