#pragma once
// Os ícones do programa, desenhados em tempo de execução (nenhum arquivo de imagem).
#include <QIcon>
#include <QPixmap>

#include "siga/engine/StatusArquivo.h"

enum class IconeArquivo { SendoPreenchido = 0, Gerado = 1, Incorreto = 2, SemInformacao = 3, NaoGerado = 4 };

QIcon IconeStatusArquivo(IconeArquivo tipo);
QIcon IconeStatusArquivo(StatusArquivo status);
// Textos da legenda, na ordem dos ícones.
QString TextoLegenda(IconeArquivo tipo);

// A figura da faixa de título e os ícones da barra lateral.
QPixmap FiguraTitulo(int altura);
QIcon IconeGerarArquivos();
QIcon IconeAjuda();
QIcon IconeSair();
QIcon IconePasta();
QIcon IconePesquisa();
QIcon IconeImpressora();
QIcon IconePdf();
