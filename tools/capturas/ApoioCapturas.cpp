/*
 * Helpers shared by the screenshot tests. Espera waits and then runs pending events so a window
 * finishes painting. ComTitulo paints a 26-pixel gradient bar, holding the window title and a
 * close mark, above a grab of the widget. Grava calls both and saves the result as a PNG in the
 * SIGA_CAPTURAS folder; a failed save fails the current test's expectation.
 */
#include "ApoioCapturas.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTextStream>
#include <QWidget>
#include <gtest/gtest.h>

void Espera(int ms)
{
    QTest::qWait(ms);
    QApplication::processEvents();
}

QImage ComTitulo(QWidget* w)
{
    const QPixmap conteudo = w->grab();
    const QString titulo = w->window()->windowTitle();
    // A widget whose top-level window has no title is returned as grabbed, with no bar and no
    // extra height.
    if (titulo.isEmpty())
        return conteudo.toImage();
    const int barra = 26;
    QImage img(conteudo.width(), conteudo.height() + barra, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, img.width(), 0);
    g.setColorAt(0, QColor(40, 60, 100));
    g.setColorAt(1, QColor(90, 115, 160));
    p.fillRect(QRect(0, 0, img.width(), barra), g);
    QFont f = QApplication::font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, img.width() - 40, barra), Qt::AlignVCenter | Qt::AlignLeft, titulo);
    p.drawText(QRect(img.width() - 26, 0, 20, barra), Qt::AlignCenter, QStringLiteral("✕"));
    p.drawPixmap(0, barra, conteudo);
    p.end();
    return img;
}

void Grava(QWidget* w, const QString& nome)
{
    Espera();
    const QString arquivo = QDir(qEnvironmentVariable("SIGA_CAPTURAS")).filePath(nome + QStringLiteral(".png"));
    EXPECT_TRUE(ComTitulo(w).save(arquivo)) << arquivo.toStdString();
    QTextStream(stdout) << "captura: " << arquivo << "\n";
}
