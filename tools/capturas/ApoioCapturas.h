#pragma once
// O que as capturas de tela compartilham: a espera pelo desenho e o PNG com barra de título,
// gravado na pasta de SIGA_CAPTURAS.
#include <QImage>
#include <QString>

class QWidget;

// Deixa a janela terminar de se desenhar antes da captura.
void Espera(int ms = 50);

// A janela com uma barra de título desenhada (a plataforma offscreen não tem decoração).
QImage ComTitulo(QWidget* w);

// Grava <SIGA_CAPTURAS>/<nome>.png e anuncia a captura no log.
void Grava(QWidget* w, const QString& nome);
