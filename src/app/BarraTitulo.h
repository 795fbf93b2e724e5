#pragma once
// Os botões da barra de título que a janela pede. Para uma janela sem os botões de minimizar e
// maximizar o Qt, no X11, não declara as funções permitidas (as dicas do Motif ficam "todas"),
// e o gerenciador de janelas mostra minimizar e maximizar assim mesmo. Aqui as dicas vão
// explícitas: mover e redimensionar, mais os botões dos sinalizadores da janela.
#include <QtGlobal>
#include <qnamespace.h>

class QWidget;

// As cinco palavras de _MOTIF_WM_HINTS (sinalizadores, funções, decorações, entrada, estado).
struct DicasMotif {
    quint32 sinalizadores = 0;
    quint32 funcoes = 0;
    quint32 decoracoes = 0;
    quint32 entrada = 0;
    quint32 estado = 0;
};
inline constexpr quint32 MWM_FUNCOES = 1, MWM_DECORACOES = 2;
inline constexpr quint32 MWM_FUNC_REDIMENSIONAR = 2, MWM_FUNC_MOVER = 4, MWM_FUNC_MINIMIZAR = 8,
                         MWM_FUNC_MAXIMIZAR = 16, MWM_FUNC_FECHAR = 32;
inline constexpr quint32 MWM_DECOR_BORDA = 2, MWM_DECOR_ALCA = 4, MWM_DECOR_TITULO = 8, MWM_DECOR_MENU = 16,
                         MWM_DECOR_MINIMIZAR = 32, MWM_DECOR_MAXIMIZAR = 64;

DicasMotif DicasBarraTitulo(Qt::WindowFlags sinalizadores);

// Grava as dicas no X11 sempre que a janela aparece (antes de ser mapeada). Noutras plataformas
// os sinalizadores da janela já bastam e nada é feito.
void FixaBotoesBarraTitulo(QWidget* janela);
